#include "participantinfo.h"

ParticipantInfo::ParticipantInfo()
{
    SetNodeType(itParticipant);
}

ParticipantInfo::ParticipantInfo(const QString &description, int id, int parentId)
    : ParticipantInfo()
{
    ID = id;
    qUuid = QUuid::createUuid();
    ParentID = parentId;
    Description = description;
    Order = 0;
}

ParticipantInfo::ParticipantInfo(const ParticipantInfo *source, int *counter)
    : ParticipantInfo()
{
    CopyParticipantInfo(source);
    CopyInfo(source, counter);
}

ParticipantInfo::ParticipantInfo(const ParticipantInfo *source, int id, int parentId, int *counter)
    : ParticipantInfo(source, counter)
{
    ID = id;
    qUuid = QUuid::createUuid();
    ParentID = parentId;
    Order = 0;
    New = true;
}

void ParticipantInfo::CopyParticipantInfo(const ParticipantInfo *source)
{
    Name1 = source->Name1;
    Name2 = source->Name2;
    Address = source->Address;
    ContactPerson = source->ContactPerson;
    Logo = source->Logo;
    Telephone = source->Telephone;
    Telefax = source->Telefax;
    EMail = source->EMail;
    Internet = source->Internet;
}
