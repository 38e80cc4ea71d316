#pragma once

#include "nolu_view_global.h"

#include <QString>
#include <QStringList>

class GeoInfo;
class QDataStream;

// The geo reference of a sheet, kept with its file record in text form.
class NOLU_VIEW_EXPORT GeoData
{
public:
    bool HasAnyPoint() const;
    bool HasPoints() const;
    bool HasArea() const;
    bool IsEmpty() const;
    bool IsManual() const;

    // GeoDepends and GeoSource are not passed on.
    void ToGeoInfo(GeoInfo &geo) const;
    void FromGeoInfo(const GeoInfo &geo);

    // Lower-cased file names of the sheets that use this sheet's reference.
    QStringList GeoDepends;
    QString Point1;
    QString Point2;
    QString Area;
    // The sheet whose reference this sheet uses.
    QString GeoSource;
    // 0 set by hand.
    int Type = 0;
    int NorthCorner = 0;
    bool UseOffset = false;
    QString OffsetX;
    QString OffsetY;
    QString PageScaleID;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const GeoData &geo);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, GeoData &geo);
