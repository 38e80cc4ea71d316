#include "currentusername.h"

#include "dozpathmanager.h"

#include <QString>

// Records stamp their modifier with the same name the rest of the system shows, so there is one
// source for it.
QString CurrentUserName()
{
    return Ruv::GetCurrentUserName();
}
