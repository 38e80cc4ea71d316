#pragma once

#include "geopoint.h"
#include "nolu_view_global.h"
#include "pointf.h"
#include "rectf.h"

#include <QList>

class QSettings;
class QWidget;

// What the document views tell the geo functions below; the view code installs them. A null view
// stands for the document window's primary view.
struct NOLU_VIEW_EXPORT ViewGeoHooks
{
    // The view's north deviation in degrees; false when it cannot be found.
    bool (*NorthAngle)(QWidget *view, double &angle) = nullptr;
    // The ground width in metres that the view shows, at its zoom or at zoom 1; 0 or less when
    // it is not known.
    double (*VisibleGroundWidth)(QWidget *view, bool atNativeZoom) = nullptr;
};

NOLU_VIEW_EXPORT void SetViewGeoHooks(const ViewGeoHooks &hooks);

// False, with the angle 0, when the view cannot tell.
NOLU_VIEW_EXPORT bool NorthAngle(QWidget *view, double &angle);
// Camera heights in metres above ground from which a 60 degree view shows what the view shows,
// or what the document's native scale shows; 0 when unknown.
NOLU_VIEW_EXPORT double EstimatedHeightAboveGroundLevelS(QWidget *view);
NOLU_VIEW_EXPORT double EstimatedNativeHeightAboveGroundLevelS(QWidget *view);
// 0 or less when it cannot be estimated.
NOLU_VIEW_EXPORT double EstimatedZoomRatioFromDesiredHeightAboveGroundLevelS(QWidget *view, double height);
// The correction power for a scale from the "IPC" group's "HeightScaleFactor" array; 0 without one.
NOLU_VIEW_EXPORT int GetZoomFactorCorrectionForScaleValue(QSettings *settings, double xScale, double yScale);
// Places the sheet rectangle of four geo corners for the chosen north corner; page y grows upwards.
NOLU_VIEW_EXPORT bool NorthMostGeoRefAid(const QList<GeoPoint> &corners, double scaleDenominator, int northCorner,
                                         const PointF &origin, RectF &rect, int &first, int &second);
