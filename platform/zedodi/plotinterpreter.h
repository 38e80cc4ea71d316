#pragma once

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

namespace Zedodi {

// Polylines of one pen and line style, cut into chunks of bounded size so that a tile draws only the
// chunks it touches. Plain point lists rather than painter paths: paths cache data on first use, and
// several render workers read the same list at once.
struct PlotStrokeChunk
{
    QVector<QPolygonF> lines;   // page millimetres, y up
    QRectF bounds;
    int points = 0;
};

struct PlotStrokeGroup
{
    QColor colour;
    double widthMm = 0.35;
    int lineType = 0;            // 0 solid, 1..8 the dash patterns, -1 dots only at the vertices
    double patternMm = 0.0;      // length of one dash pattern
    QVector<PlotStrokeChunk> chunks;
};

struct PlotFill
{
    QVector<QPolygonF> rings;   // page millimetres, y up
    QRectF bounds;
    QColor colour;
    bool evenOdd = true;
    int hatch = 0;               // 0 solid, 1 parallel lines, 2 crossed lines
    double spacingMm = 0.0;
    double angle = 0.0;          // degrees, counter-clockwise
    double lineWidthMm = 0.35;
};

// One label: its characters' cells in page millimetres, each drawn upright in its own direction.
struct PlotLabel
{
    QString text;                // without the line breaks; one cell per character
    QVector<QPointF> origins;    // lower-left corner of each character cell, y up
    QVector<bool> lineEnds;      // the character ends a line of the label
    QPointF run;                 // unit vector of the writing direction
    double widthMm = 2.85;       // character width
    double heightMm = 3.75;      // cap height
    QColor colour;
    QRectF bounds;

    QRectF CharBox(int index) const;
};

struct PlotPage
{
    QSizeF media;                // millimetres
    QRectF content;              // bounds of the drawing, page millimetres
    QVector<PlotFill> fills;
    QVector<PlotStrokeGroup> strokes;
    QVector<PlotLabel> labels;
};

struct PlotDocument
{
    QVector<PlotPage> pages;
    int skippedCommands = 0;     // commands read over without effect
    int skippedRaster = 0;       // raster blocks of a surrounding PCL stream, not drawn
    bool truncated = false;      // the data ended inside a command
    bool limited = false;        // a bound on points, labels or pages cut the drawing short
};

// Reads HP-GL and HP-GL/2 (also inside a PCL stream) into one display list per page. Plotter units
// are 0.025 mm, y grows upwards. Every number is range-checked, and the points, label characters and
// pages of one document are bounded, so that damaged or hostile data ends cleanly within bounded
// memory.
class PlotInterpreter
{
public:
    static const int kMaxPoints = 16 * 1024 * 1024;
    static const int kMaxLabelChars = 1024 * 1024;
    static const int kMaxPages = 10000;

    static PlotDocument Read(const QByteArray &data);
};

} // namespace Zedodi
