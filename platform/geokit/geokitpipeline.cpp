#include "geokitpipeline.h"

#include "geokitframe.h"

#include <cmath>

namespace {

enum CoordinateSystem : quint16 { GaussKrueger = 2, Utm = 3, Geographic = 6 };

enum ReferenceSystem : quint16 {
    Etrs89 = 4,
    Wgs84 = 10,
    Dhdn90 = 126,
    Dhdn90Grid = 162,
    Etrs89Grid = 163,
    DbRef = 247
};

const char *ellipsoidOf(quint16 referenceSystem)
{
    switch (referenceSystem) {
    case Etrs89:
    case Etrs89Grid:
        return "GRS80";
    case Wgs84:
        return "WGS84";
    case Dhdn90:
    case Dhdn90Grid:
    case DbRef:
        return "bessel";
    default:
        return nullptr;
    }
}

// Seven-parameter shifts to ETRS89 of the EPSG data set: DHDN to ETRS89 (2) and DB_REF to
// ETRS89 (1); both stay within about a metre of the grid over Germany.
QString helmertToHub(quint16 referenceSystem)
{
    if (referenceSystem == Dhdn90)
        return QStringLiteral("+proj=helmert +x=598.1 +y=73.7 +z=418.2 +rx=0.202 +ry=0.045 +rz=-2.455 "
                              "+s=6.7 +convention=position_vector");
    if (referenceSystem == DbRef)
        return QStringLiteral("+proj=helmert +x=584.9636 +y=107.7175 +z=413.8067 +rx=-1.1155 "
                              "+ry=-0.2824 +rz=3.1384 +s=7.9922 +convention=coordinate_frame");
    return QString();
}

// Projected systems are transverse Mercator with the strip or zone number put in front of the
// false easting, so that east values carry it as the kit writes them (EPSG 31466-31469,
// 5682-5685 and 25831-25833 without that prefix).
QString projectionOf(const GeoKitFrame &frame)
{
    const QString ellipsoid = QString::fromLatin1(ellipsoidOf(frame.referenceSystem));
    if (frame.coordinateSystem == GaussKrueger) {
        if (frame.strip < 1 || frame.strip > 60)
            return QString();
        return QStringLiteral("+proj=tmerc +lat_0=0 +lon_0=%1 +k=1 +x_0=%2 +y_0=0 +ellps=%3")
            .arg(3 * frame.strip)
            .arg(qint64(frame.strip) * 1000000 + 500000)
            .arg(ellipsoid);
    }
    if (frame.coordinateSystem == Utm) {
        if (frame.strip < 1 || frame.strip > 60)
            return QString();
        return QStringLiteral("+proj=tmerc +lat_0=0 +lon_0=%1 +k=0.9996 +x_0=%2 +y_0=0 +ellps=%3")
            .arg(6 * int(frame.strip) - 183)
            .arg(qint64(frame.strip) * 1000000 + 500000)
            .arg(ellipsoid);
    }
    return QString();
}

QString quoted(const QString &path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

// Steps from geographic radians on the frame's datum to ETRS89 (forward) or back (inverse).
QString datumSteps(quint16 referenceSystem, const QString &gridFile, bool toHub)
{
    if (referenceSystem == Dhdn90Grid)
        return QStringLiteral(" +step %1+proj=hgridshift +grids=%2")
            .arg(toHub ? QString() : QStringLiteral("+inv "), quoted(gridFile));
    const QString helmert = helmertToHub(referenceSystem);
    if (helmert.isEmpty())
        return QString();
    const QString from = toHub ? QStringLiteral("bessel") : QStringLiteral("GRS80");
    const QString to = toHub ? QStringLiteral("GRS80") : QStringLiteral("bessel");
    return QStringLiteral(" +step +proj=push +v_3 +step +proj=cart +ellps=%1 +step %2%3"
                          " +step +inv +proj=cart +ellps=%4 +step +proj=pop +v_3")
        .arg(from, toHub ? QString() : QStringLiteral("+inv "), helmert, to);
}

bool isKnown(const GeoKitFrame &frame)
{
    if (!ellipsoidOf(frame.referenceSystem))
        return false;
    if (frame.coordinateSystem == Geographic)
        return true;
    return !projectionOf(frame).isEmpty();
}

} // namespace

quint16 GeoKitPipeline::StripOfEastValue(double east)
{
    if (!std::isfinite(east) || east < 1000000.0 || east >= 100000000.0)
        return 0;
    return quint16(std::floor(east / 1000000.0));
}

bool GeoKitPipeline::Build(const GeoKitFrame &from, const GeoKitFrame &to, const QString &gridFile,
                           QString *pipeline)
{
    if (!isKnown(from) || !isKnown(to))
        return false;
    const bool needsGrid = from.referenceSystem != to.referenceSystem
                           && (from.referenceSystem == Dhdn90Grid || to.referenceSystem == Dhdn90Grid);
    if (needsGrid && gridFile.isEmpty())
        return false;

    QString text = QStringLiteral("+proj=pipeline");
    if (from.coordinateSystem == Geographic)
        text += QStringLiteral(" +step +proj=unitconvert +xy_in=deg +xy_out=rad");
    else
        text += QStringLiteral(" +step +inv ") + projectionOf(from);
    if (from.referenceSystem != to.referenceSystem) {
        text += datumSteps(from.referenceSystem, gridFile, true);
        text += datumSteps(to.referenceSystem, gridFile, false);
    }
    if (to.coordinateSystem == Geographic)
        text += QStringLiteral(" +step +proj=unitconvert +xy_in=rad +xy_out=deg");
    else
        text += QStringLiteral(" +step ") + projectionOf(to);
    *pipeline = text;
    return true;
}
