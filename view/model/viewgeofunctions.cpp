#include "viewgeofunctions.h"

#include <QSettings>
#include <QtMath>

#include <cmath>

namespace {

ViewGeoHooks hooks;

double heightForGroundWidth(double width)
{
    if (width <= 0)
        return 0;
    return width / (2.0 * std::tan(qDegreesToRadians(30.0)));
}

double geoDistance(const GeoPoint &a, const GeoPoint &b)
{
    return std::hypot(a.geoX - b.geoX, a.geoY - b.geoY);
}

} // namespace

void SetViewGeoHooks(const ViewGeoHooks &newHooks)
{
    hooks = newHooks;
}

bool NorthAngle(QWidget *view, double &angle)
{
    angle = 0;
    if (!hooks.NorthAngle || !hooks.NorthAngle(view, angle)) {
        angle = 0;
        return false;
    }
    return true;
}

double EstimatedHeightAboveGroundLevelS(QWidget *view)
{
    return hooks.VisibleGroundWidth ? heightForGroundWidth(hooks.VisibleGroundWidth(view, false)) : 0;
}

double EstimatedNativeHeightAboveGroundLevelS(QWidget *view)
{
    return hooks.VisibleGroundWidth ? heightForGroundWidth(hooks.VisibleGroundWidth(view, true)) : 0;
}

double EstimatedZoomRatioFromDesiredHeightAboveGroundLevelS(QWidget *view, double height)
{
    if (height <= 0)
        return 0;
    return EstimatedNativeHeightAboveGroundLevelS(view) / height;
}

int GetZoomFactorCorrectionForScaleValue(QSettings *settings, double xScale, double yScale)
{
    if (!settings)
        return 0;
    const int scale = qRound(qMax(xScale, yScale));
    int power = 0;
    settings->beginGroup(QStringLiteral("IPC"));
    const int count = settings->beginReadArray(QStringLiteral("HeightScaleFactor"));
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        if (settings->value(QStringLiteral("Scale")).toInt() == scale) {
            power = settings->value(QStringLiteral("Power")).toInt();
            break;
        }
    }
    settings->endArray();
    settings->endGroup();
    return power;
}

bool NorthMostGeoRefAid(const QList<GeoPoint> &corners, double scaleDenominator, int northCorner,
                        const PointF &origin, RectF &rect, int &first, int &second)
{
    if (corners.size() != 4 || scaleDenominator < 1 || northCorner < 0 || northCorner > 3 || origin.x < 0
        || origin.y < 0)
        return false;
    first = northCorner;
    second = (northCorner + 2) % 4;
    const double factor = 1000.0 / scaleDenominator;
    const double width = geoDistance(corners.at(first), corners.at((first + 1) % 4)) * factor;
    const double height = geoDistance(corners.at(first), corners.at((first + 3) % 4)) * factor;
    rect = RectF(PointF(origin.x, origin.y), PointF(origin.x + width, origin.y - height));
    return true;
}
