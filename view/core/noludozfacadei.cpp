#include "noludozfacadei.h"

NoluDozFacadeI &NoluDozFacadeI::Instance()
{
    static NoluDozFacadeI facade;
    return facade;
}
