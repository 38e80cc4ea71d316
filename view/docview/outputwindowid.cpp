#include "outputwindowid.h"

namespace OutputWindowId {

int Allocate()
{
    static int next = 100000;
    return next++;
}

} // namespace OutputWindowId
