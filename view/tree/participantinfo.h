#pragma once

#include "addresssettings.h"
#include "iteminfo.h"
#include "nolu_view_global.h"

#include <QString>

class QTextStream;

// An objector or public agency of the project tree, with its address.
class NOLU_VIEW_EXPORT ParticipantInfo : public ItemInfo
{
public:
    ParticipantInfo();
    ParticipantInfo(const QString &description, int id, int parentId);
    ParticipantInfo(const ParticipantInfo *source, int *counter);
    ParticipantInfo(const ParticipantInfo *source, int id, int parentId, int *counter);
    ParticipantInfo(const ParticipantInfo &) = default;
    ParticipantInfo &operator=(const ParticipantInfo &) = default;

    // The names, address and contact texts; not the page file.
    void CopyParticipantInfo(const ParticipantInfo *source);

    // The whole item; the caller writes the "End of TreeItem:" line after it, which the reader
    // requires.
    void ToClipboard(const QString &indent, QTextStream &stream, int parentNumber) const override;
    bool FromClipboard(QTextStream &stream) override;

    QString Name1;
    QString Name2;
    AddressSettings Address;
    QString ContactPerson;
    QString Logo;
    QString Telephone;
    QString Telefax;
    QString EMail;
    QString Internet;
    // The participant's page file.
    QString HtmFile;
};
