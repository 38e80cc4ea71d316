#pragma once

#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QVector>

namespace Zedodi {

// Everything that places the pages of one window in its device space.
struct GeometryParams
{
    double dpiX = 96.0;
    double dpiY = 96.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    int rotation = 0;
    QMargins borders;
    int anchorPage = 1;
    QVector<QSizeF> media;       // per page (index 0 = page 1), millimetres, overrides applied
    QVector<QPointF> offsets;    // per page content offset, millimetres
    QVector<QSizeF> ownMedia;    // per page media of the document itself
};

// Maps page millimetres (origin lower-left, y up) to absolute device pixels of a window and back.
// Pages are stacked top to bottom, left-aligned; the anchor page starts at device y 0.
class PageGeometry
{
public:
    explicit PageGeometry(const GeometryParams &params);

    static int PixelExtent(double mm, double pixelsPerMm);

    int PageCount() const { return m_params.media.size(); }
    double PixelsPerMmX() const;
    double PixelsPerMmY() const;
    // Unrotated content size in pixels.
    QSize UnrotatedSize(int page) const;
    // Content size as shown (rotation applied), without borders.
    QSize ContentSize(int page) const;
    QSize DeviceSize(int page) const;
    int PageTop(int page) const;
    QRect DeviceRect(int page) const;
    QRect ContentRect(int page) const;
    // The page whose device rows hold y (the nearest page when y lies above or below all pages).
    int PageAtY(int y) const;

    QPoint PageToDevice(int page, const QPointF &mm) const;
    QPointF DeviceToPage(int page, const QPointF &device) const;

    // The rectangle of the unrotated page rendering (pixels of the document page at this scale) that
    // a content-relative rectangle of the rotated page shows.
    QRect ContentToPagePixels(int page, const QRect &contentLocal) const;

    const GeometryParams &Params() const { return m_params; }

private:
    QPointF MediaPixelToContent(int page, const QPointF &mediaPixel) const;
    QPointF ContentToMediaPixel(int page, const QPointF &content) const;

    GeometryParams m_params;
    QVector<int> m_tops;
};

} // namespace Zedodi
