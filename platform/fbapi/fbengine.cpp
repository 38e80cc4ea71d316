#include "fbengine.h"

#include <ibase.h>

namespace Fb {

void Shutdown()
{
    fb_shutdown(0, fb_shutrsn_app_stopped);
}

} // namespace Fb
