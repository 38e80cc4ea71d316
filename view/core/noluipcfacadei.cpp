#include "noluipcfacadei.h"

NoluIPCFacadeI &NoluIPCFacadeI::Instance()
{
    static NoluIPCFacadeI facade;
    return facade;
}
