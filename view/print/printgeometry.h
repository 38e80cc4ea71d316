#pragma once

#include "nolu_view_global.h"
#include "rectf.h"

#include <QList>
#include <QSizeF>
#include <QString>

class QFont;
class QPaintDevice;
struct PrintInfo;

// The sizes and scale of a print, free of the dialog's controls: plain inputs in, results out.
// Page coordinates are millimetres with y up, except spool page documents (y down).
namespace PrintGeometry
{
constexpr double PointsPerMillimetre = 2.83464566929;

// Whole millimetres, halves upward.
NOLU_VIEW_EXPORT long long RoundMillimetres(double value);

// The paper (device units) a document of the given size in millimetres prints on: a printer paper
// (tenths of millimetres, the printer's order) within 5 points, else the one with the least excess
// width, then height, else the document's own size; turned for a wider-than-high document.
NOLU_VIEW_EXPORT QSizeF PaperForDocument(double docWidthMM, double docHeightMM, const QList<QSize> &papers,
                                         double dpiX, double dpiY);

struct MarginMaxima
{
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
    double distance = 0;
};
// The boxes' maxima in centimetres: a fifth of the paper side, or the current value when larger.
NOLU_VIEW_EXPORT MarginMaxima MarginMaximaFor(double paperWidthMM, double paperHeightMM, const MarginMaxima &current);

struct DocumentFormat
{
    // Page coordinates, unrotated.
    double pageWidth = 0;
    double pageHeight = 0;
    // Millimetres in the view's rotation.
    double docWidthMM = 0;
    double docHeightMM = 0;
    RectF region;
};
// The document size and the clipped region: the content box when cropped, else the page size
// (hundredths of a millimetre in a spool page document).
NOLU_VIEW_EXPORT DocumentFormat DocumentFormatFor(const RectF &requestedRegion, bool cropped, const RectF &contentBox,
                                                  double pageWidth, double pageHeight, int rotation, bool qpf);

// The requested region clipped to the clip rectangle in the view's rotation (0, 90, 180, 270).
NOLU_VIEW_EXPORT RectF ClipRegion(const RectF &region, const RectF &clip, int rotation, bool qpf);

// Fills dRegionWidth, dRegionHeight, dRegionLeft and dRegionTop from region, dPageWidth,
// dPageHeight and the resolutions; boxX1, boxY1 are the content box's corner, used when cropped.
NOLU_VIEW_EXPORT void SetRegionExtents(PrintInfo &info, int rotation, bool qpf, bool cropped, double boxX1,
                                       double boxY1);

struct Margins
{
    // Centimetres.
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    double headerHeight = 0;
    double headerDistance = 0;
    double footerHeight = 0;
    double footerDistance = 0;
    bool header = false;
    bool footer = false;
};
// Fills dPrintableWidth and dPrintableHeight; originalSize is the mode "Print original size".
NOLU_VIEW_EXPORT void SetPrintableSize(PrintInfo &info, const Margins &margins, bool originalSize,
                                       bool useDocumentFormat);

// The shrink factor of a mode of "PrintMode"; 0 when a size it needs is 0.
NOLU_VIEW_EXPORT double ScaleFactor(const PrintInfo &info, int printMode, double scaleBoxValue, double documentScale,
                                    int percent);
// The print scale as the scale box takes it back: one decimal, at least 1.
NOLU_VIEW_EXPORT double ShownPrintScale(double printScale);
// The print scale a percentage gives; 0 for a percentage of 0.
NOLU_VIEW_EXPORT double PrintScaleForPercent(double documentScale, int percent);

// Whether the page fits the printable area at the print scale.
NOLU_VIEW_EXPORT bool PageFits(const PrintInfo &info, double printScale, double documentScale);
// The region from its near corner that covers the printable area at the print scale.
NOLU_VIEW_EXPORT RectF RegionAtScale(const PrintInfo &info, int rotation, bool qpf, double printScale,
                                     double documentScale);

// The height in centimetres (two decimals) that the expanded text needs in the font on the
// printer device between the margins (centimetres) of a paper dPaperWidth wide.
NOLU_VIEW_EXPORT double AutomaticHeight(const QString &expandedText, const QFont &font, int alignment,
                                        QPaintDevice *printer, const PrintInfo &info, double marginLeftCm,
                                        double marginRightCm);
}
