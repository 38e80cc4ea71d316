#include "printgeometry.h"

#include "printinfo.h"
#include "printsettings.h"

#include <QFontMetricsF>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace PrintGeometry
{
long long RoundMillimetres(double value)
{
    return static_cast<long long>(std::floor(value + 0.5));
}

QSizeF PaperForDocument(double docWidthMM, double docHeightMM, const QList<QSize> &papers, double dpiX,
                        double dpiY)
{
    const bool wide = docWidthMM > docHeightMM;
    const double targetWidth = std::min(docWidthMM, docHeightMM) * PointsPerMillimetre;
    const double targetHeight = std::max(docWidthMM, docHeightMM) * PointsPerMillimetre;
    bool found = false;
    QSizeF chosen;
    for (const QSize &paper : papers) {
        const QSizeF points(paper.width() * 72.0 / 25.4 / 10, paper.height() * 72.0 / 25.4 / 10);
        if (std::abs(points.width() - targetWidth) <= 5 && std::abs(points.height() - targetHeight) <= 5) {
            chosen = points;
            found = true;
            break;
        }
        if (points.width() < targetWidth || points.height() < targetHeight)
            continue;
        if (!found || points.width() - targetWidth < chosen.width() - targetWidth
            || points.height() - targetHeight < chosen.height() - targetHeight) {
            chosen = points;
            found = true;
        }
    }
    if (!found)
        return QSizeF(docWidthMM / 25.4 * dpiX, docHeightMM / 25.4 * dpiY);
    const double width = (wide ? chosen.height() : chosen.width()) / PointsPerMillimetre / 25.4 * dpiX;
    const double height = (wide ? chosen.width() : chosen.height()) / PointsPerMillimetre / 25.4 * dpiY;
    return QSizeF(width, height);
}

MarginMaxima MarginMaximaFor(double paperWidthMM, double paperHeightMM, const MarginMaxima &current)
{
    MarginMaxima maxima;
    maxima.top = std::max(paperHeightMM / 50, current.top);
    maxima.bottom = std::max(paperHeightMM / 50, current.bottom);
    maxima.left = std::max(paperWidthMM / 50, current.left);
    maxima.right = std::max(paperWidthMM / 50, current.right);
    maxima.distance = paperWidthMM / 50;
    return maxima;
}

RectF ClipRegion(const RectF &region, const RectF &clip, int rotation, bool qpf)
{
    RectF r = region;
    const auto atLeast = [](double &v, double limit) { v = std::max(v, limit); };
    const auto atMost = [](double &v, double limit) { v = std::min(v, limit); };
    switch (rotation) {
    case 90:
        atMost(r.x1, clip.x2), atLeast(r.x2, clip.x1), atMost(r.y1, clip.y2), atLeast(r.y2, clip.y1);
        break;
    case 180:
        atMost(r.x1, clip.x2), atLeast(r.x2, clip.x1), atLeast(r.y1, clip.y1), atMost(r.y2, clip.y2);
        break;
    case 270:
        atLeast(r.x1, clip.x1), atMost(r.x2, clip.x2), atLeast(r.y1, clip.y1), atMost(r.y2, clip.y2);
        break;
    default:
        atLeast(r.x1, clip.x1), atMost(r.x2, clip.x2);
        if (qpf)
            atLeast(r.y1, clip.y1), atMost(r.y2, clip.y2);
        else
            atMost(r.y1, clip.y2), atLeast(r.y2, clip.y1);
        break;
    }
    return r;
}

DocumentFormat DocumentFormatFor(const RectF &requestedRegion, bool cropped, const RectF &contentBox,
                                 double pageWidth, double pageHeight, int rotation, bool qpf)
{
    DocumentFormat format;
    RectF clip;
    if (cropped) {
        format.pageWidth = contentBox.width();
        format.pageHeight = contentBox.height();
        clip = contentBox;
    } else {
        const double divisor = qpf ? 100 : 1;
        format.pageWidth = pageWidth / divisor;
        format.pageHeight = pageHeight / divisor;
        clip = RectF(PointF(0, 0), PointF(format.pageWidth, format.pageHeight));
    }
    format.region = ClipRegion(requestedRegion, clip, rotation, qpf);
    const bool turned = rotation == 90 || rotation == 270;
    format.docWidthMM = turned ? format.pageHeight : format.pageWidth;
    format.docHeightMM = turned ? format.pageWidth : format.pageHeight;
    return format;
}

void SetRegionExtents(PrintInfo &info, int rotation, bool qpf, bool cropped, double boxX1, double boxY1)
{
    const RectF &r = info.region;
    double width = std::abs(r.x2 - r.x1);
    double height = std::abs(r.y2 - r.y1);
    double left = 0;
    double top = 0;
    double addLeft = 0;
    double addTop = 0;
    switch (rotation) {
    case 90:
        std::swap(width, height);
        left = info.dPageHeight - r.y1;
        top = info.dPageWidth - r.x1;
        addLeft = boxY1;
        addTop = boxX1;
        break;
    case 180:
        left = info.dPageWidth - r.x1;
        top = r.y1;
        addLeft = boxX1;
        addTop = -boxY1;
        break;
    case 270:
        std::swap(width, height);
        left = r.y1;
        top = r.x1;
        addLeft = -boxY1;
        addTop = -boxX1;
        break;
    default:
        left = r.x1;
        top = qpf ? r.y1 : info.dPageHeight - r.y1;
        addLeft = -boxX1;
        addTop = boxY1;
        break;
    }
    if (cropped) {
        left += addLeft;
        top += addTop;
    }
    info.dRegionWidth = width / 25.4 * info.dDpiX;
    info.dRegionLeft = left / 25.4 * info.dDpiX;
    info.dRegionHeight = height / 25.4 * info.dDpiY;
    info.dRegionTop = top / 25.4 * info.dDpiY;
}

void SetPrintableSize(PrintInfo &info, const Margins &margins, bool originalSize, bool useDocumentFormat)
{
    double horizontal = 0;
    double vertical = 0;
    if (!(originalSize && useDocumentFormat)) {
        horizontal = margins.left + margins.right;
        vertical = margins.top + margins.bottom;
        if (!originalSize && margins.header)
            vertical += margins.headerHeight + margins.headerDistance;
        if (!originalSize && margins.footer)
            vertical += margins.footerHeight + margins.footerDistance;
    }
    info.dPrintableWidth = info.dPaperWidth - horizontal * 10 / 25.4 * info.dDpiX - 2 * info.dOffsetX;
    info.dPrintableHeight = info.dPaperHeight - vertical * 10 / 25.4 * info.dDpiY - 2 * info.dOffsetY;
}

double ScaleFactor(const PrintInfo &info, int printMode, double scaleBoxValue, double documentScale, int percent)
{
    if (info.dDocWidth == 0 || info.dDocHeight == 0 || info.dPrintableWidth == 0 || info.dPrintableHeight == 0
        || info.dRegionWidth == 0 || info.dRegionHeight == 0)
        return 0;
    switch (printMode) {
    case PrintSettings::ModeRegion:
        return std::max(info.dRegionWidth / info.dPrintableWidth, info.dRegionHeight / info.dPrintableHeight);
    case PrintSettings::ModeFit:
        return std::max(info.dDocWidth / info.dPrintableWidth, info.dDocHeight / info.dPrintableHeight);
    case PrintSettings::ModeScale:
        return scaleBoxValue / EffectiveDocumentScale(documentScale);
    case PrintSettings::ModeEnlargeReduce:
        return percent != 0 ? 100.0 / percent : 0;
    default:
        return 1;
    }
}

double ShownPrintScale(double printScale)
{
    if (printScale < 1)
        return 1;
    return std::round(printScale * 10) / 10;
}

double PrintScaleForPercent(double documentScale, int percent)
{
    return percent != 0 ? EffectiveDocumentScale(documentScale) * 100 / percent : 0;
}

bool PageFits(const PrintInfo &info, double printScale, double documentScale)
{
    const double f = printScale / EffectiveDocumentScale(documentScale);
    return !(info.dDocWidth / f > info.dPrintableWidth || info.dDocHeight / f > info.dPrintableHeight);
}

RectF RegionAtScale(const PrintInfo &info, int rotation, bool qpf, double printScale, double documentScale)
{
    RectF r = info.region;
    if (info.dDpiX <= 0 || info.dDpiY <= 0)
        return r;
    const double f = printScale / EffectiveDocumentScale(documentScale);
    const double w = f * info.dPrintableWidth / info.dDpiX * 25.4;
    const double h = f * info.dPrintableHeight / info.dDpiY * 25.4;
    switch (rotation) {
    case 90:
        r.x2 = r.x1 - h;
        r.y2 = r.y1 - w;
        break;
    case 180:
        r.x2 = r.x1 - w;
        r.y2 = r.y1 + h;
        break;
    case 270:
        r.x2 = r.x1 + h;
        r.y2 = r.y1 + w;
        break;
    default:
        r.x2 = r.x1 + w;
        r.y2 = qpf ? r.y1 + h : r.y1 - h;
        break;
    }
    return r;
}

double AutomaticHeight(const QString &expandedText, const QFont &font, int alignment, QPaintDevice *printer,
                       const PrintInfo &info, double marginLeftCm, double marginRightCm)
{
    const double left = marginLeftCm * 10 / 25.4 * info.dDpiX;
    const double right = marginRightCm * 10 / 25.4 * info.dDpiX;
    const QFontMetricsF metrics(font, printer);
    const QRectF bounds =
        metrics.boundingRect(QRectF(left, 0, info.dPaperWidth - (left + right), 1), alignment, expandedText);
    if (bounds.isEmpty() || info.dDpiY <= 0)
        return 0;
    return QString::number(bounds.height() / info.dDpiY * 25.4 / 10, 'f', 2).toDouble();
}
}
