#pragma once

#include "nolu_view_global.h"

#include <QColor>
#include <QFont>

class QDataStream;

// Colours, widths, decimals and label switches of measuring objects.
class NOLU_VIEW_EXPORT MeasureProperties
{
public:
    MeasureProperties();

    QColor color1 = Qt::red;
    QColor color2 = Qt::blue;
    // The fill or area colour.
    QColor color3 = Qt::yellow;
    QColor color4 = Qt::magenta;
    // Distance, polyline and arc.
    int lineWidth1 = 2;
    int lineWidth2 = 2;
    int lineWidth3 = 2;
    // Distance, path length, area and angle.
    int decimals1 = 2;
    int decimals2 = 2;
    int decimals3 = 2;
    int decimals4 = 1;
    int alpha1 = 255;
    int alpha2 = 255;
    int alpha4 = 255;
    int alphaFill = 255;
    bool permanent = true;
    bool showId = true;
    bool captionId = true;
    bool showTitle = true;
    bool captionTitle = true;
    bool showCategory = true;
    bool captionCategory = true;
    bool showValue = true;
    bool captionValue = true;
    bool showFactor = true;
    bool captionFactor = true;
    QFont font;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const MeasureProperties &properties);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, MeasureProperties &properties);
