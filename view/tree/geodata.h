#pragma once

#include "nolu_view_global.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class DistrictPiece;
class FoundDistrictPiece;
class GeoInfo;
class GeoPoint;
class GeoPointEx;
class NodeFileInfo;
class PointF;
class QDataStream;
class QTextStream;

// The geo reference of a sheet, kept with its file record in text form.
class NOLU_VIEW_EXPORT GeoData
{
public:
    bool HasAnyPoint() const;
    bool HasPoints() const;
    bool HasArea() const;
    bool IsEmpty() const;
    bool IsManual() const;

    // GeoDepends and GeoSource are not passed on. The points and the area of geo are replaced,
    // so that an empty record leaves none behind.
    void ToGeoInfo(GeoInfo &geo) const;
    void FromGeoInfo(const GeoInfo &geo);

    // The geo lines of a file's clipboard block; GeoSource does not travel.
    void ToClipboard(QTextStream &stream) const;
    bool FromClipboard(QTextStream &stream);

    // Whether the sheet covers the point, which is first converted into the project's native system
    // in place. When it does, the point receives its page place, and so does every point of further
    // (converted as well), inside the area or not. A sheet without an area follows its GeoSource
    // through files; a chain that comes back to a sheet already visited gives false.
    bool ContainsGeoPoint(GeoPoint &point, const QMap<QString, NodeFileInfo> &files,
                          QList<GeoPoint> *further) const;
    // Whether an outer polygon of the piece meets the sheet's area (holes are not tested); found then
    // receives the piece's polygons and holes with their page places, and stays as it was otherwise.
    bool ContainsDistrictPiece(const DistrictPiece *piece, FoundDistrictPiece &found) const;
    // The page places of found's polygons and holes again, from their geo coordinates; false without
    // an area.
    bool RecalculateDistrictPiece(FoundDistrictPiece &found) const;
    // One list of geo points with page places per polygon; empty polygons are left out.
    static void PolygonListToGeoPolygonList(const GeoInfo &geo, const QList<QList<PointF>> &polygons,
                                            QList<QList<GeoPointEx>> &result);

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
