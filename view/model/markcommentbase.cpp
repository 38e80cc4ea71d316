#include "markcommentbase.h"

#include "currentusername.h"
#include "ruvobjectid.h"

void MarkCommentBase::Stamp()
{
    modifier = CurrentUserName();
    modified = QDateTime::currentDateTime();
}

void MarkCommentBase::Renew()
{
    Ruv::ObjectId id;
    id.CreateId();
    uid = QString::fromLatin1(id.c_str());
    Stamp();
    creator = modifier;
    created = modified;
}
