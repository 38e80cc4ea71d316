#include "projectdbconstants.h"

#include "dozfirebird25driver.h"

QString ProjectDbAdminPassword()
{
    return DozFirebird25Driver::defaultAdministratorPassword();
}
