#pragma once

#include "documentbackend.h"

#include <QImage>
#include <QMap>
#include <QPointF>
#include <QRect>
#include <QVector>

namespace Zedodi {

class PageGeometry;

// The selected characters of one page of a window with the colours they are drawn in.
struct PageSelection
{
    QVector<PageChar> chars;
    unsigned int fill = 0;
    unsigned int outline = 0;
};

using WindowSelections = QMap<int, PageSelection>;   // by page

enum SelectionMode { SelectReadingOrder = 2, SelectInside = 4 };

// The characters a selection from first to second (page millimetres) takes: in reading order between
// the characters nearest to the two points (mode 2), else those whose centre lies inside the rectangle.
QVector<PageChar> SelectChars(const QVector<PageChar> &chars, const QPointF &first, const QPointF &second, int mode);

// The device pixels (absolute) that the selected characters of the pages cover.
QRect SelectionBounds(const WindowSelections &selections, const PageGeometry &geometry);

// An overlay for the tile at tileRect (absolute device pixels): transparent except for the selected
// characters, filled with the first colour and outlined with the second.
QImage DrawSelectionOverlay(const WindowSelections &selections, const PageGeometry &geometry, const QRect &tileRect);

} // namespace Zedodi
