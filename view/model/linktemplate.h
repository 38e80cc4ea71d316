#pragma once

#include "annobject.h"
#include "nolu_view_global.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

class QByteArray;
class QDataStream;
class QSettings;
class QVariant;

// A stored pattern for new links and bookmarks.
class NOLU_VIEW_EXPORT LinkTemplate
{
public:
    LinkTemplate();

    // "V" for links, "S" for bookmarks.
    QString CategoryShort() const;
    // "T", "G" or "ST"; empty for an unknown type.
    QString TypeShort() const;
    void CheckType();
    // Bit 0 adoptTarget, bit 1 syncName, bit 2 adoptName.
    unsigned GetProperties() const;
    void SetProperties(unsigned properties);
    QString GetQuickTemplateName() const;
    bool IsMatchType(const AnnObject &object) const;
    // The object still has the template's properties.
    bool Compare(const AnnObject &object) const;
    void GetTemplateData(AnnObject &object) const;
    void SetTemplateData(const AnnObject &object);
    void SetUpdated();

    // Compares the identifying fields only.
    bool operator==(const LinkTemplate &other) const;
    bool operator!=(const LinkTemplate &other) const;

    // The format number that begins the stored annotation; 1 without bytes.
    int InitData(const QVariant &value);
    QByteArray SaveData() const;

    static constexpr qint32 StreamFormat = 6;
    // The stream version of stored template data.
    static constexpr int DataStreamVersion = 19;

    // 0 link, 1 bookmark.
    int Category = 0;
    // 0 text based, 1 graphic, 2 visible text.
    int Type = 0;
    // -1 none, 0 to 9.
    int QuickTemplate = -1;
    QString Name;
    QString Description;
    QString project_number;
    QString MODIFIER;
    QUuid qUuid;
    AnnObject template_data;
    bool syncName = false;
    bool adoptName = true;
    bool adoptTarget = false;
    QDateTime DTMODIFIED;
};

// The viewer settings that new templates take their adopt and sync switches from; without a
// provider they keep their defaults.
NOLU_VIEW_EXPORT void SetLinkTemplateSettingsProvider(QSettings *(*provider)());

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const LinkTemplate &linkTemplate);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, LinkTemplate &linkTemplate);
