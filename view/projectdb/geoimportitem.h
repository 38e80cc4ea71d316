#pragma once

#include "geosystemsettings.h"
#include "nolu_view_global.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

class QDataStream;
class QVariant;

// Free settings of a shape import, stored as one blob.
class NOLU_VIEW_EXPORT GeoImportAttribs
{
public:
    void Init(const QVariant &value);
    QByteArray Save() const;

    QString text;
    QStringList list;
    QMap<QString, QString> map;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const GeoImportAttribs &attribs);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, GeoImportAttribs &attribs);

// One entry of a geo, district or shape import log.
class NOLU_VIEW_EXPORT GeoImportItem
{
public:
    // 1 import, 2 delete.
    static QString GetActionDescription(int action);

    int ID = -1;
    QString Path;
    QString Description;
    QString UserName;
    GeoSystemSettings GeoSystem;
    int ImportAction = 0;
    int DataCount = 0;
    int ImportTime = -1;
    int TotalCount = -1;
    int Duplicates = -1;
    int DataCount2 = 0;
    GeoImportAttribs Attribs;
    bool OverwriteDuplicates = false;
    int Theme = 0;
};
