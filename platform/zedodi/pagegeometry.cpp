#include "pagegeometry.h"

#include <QtMath>

namespace Zedodi {

namespace {
// Keeps size -> scale -> size stable against the last bits of floating-point error.
const double kRoundingSlack = 1e-6;
}

PageGeometry::PageGeometry(const GeometryParams &params) : m_params(params)
{
    const int count = m_params.media.size();
    m_params.offsets.resize(count);
    m_params.ownMedia.resize(count);
    if (m_params.anchorPage < 1 || m_params.anchorPage > count)
        m_params.anchorPage = 1;
    m_tops.resize(count);
    if (count == 0)
        return;
    const int anchor = m_params.anchorPage - 1;
    m_tops[anchor] = 0;
    for (int i = anchor + 1; i < count; ++i)
        m_tops[i] = m_tops[i - 1] + DeviceSize(i).height();
    for (int i = anchor - 1; i >= 0; --i)
        m_tops[i] = m_tops[i + 1] - DeviceSize(i + 1).height();
}

int PageGeometry::PixelExtent(double mm, double pixelsPerMm)
{
    return qMax(0, qFloor(mm * pixelsPerMm + kRoundingSlack));
}

double PageGeometry::PixelsPerMmX() const
{
    return m_params.dpiX / 25.4 * m_params.scaleX;
}

double PageGeometry::PixelsPerMmY() const
{
    return m_params.dpiY / 25.4 * m_params.scaleY;
}

QSize PageGeometry::UnrotatedSize(int page) const
{
    if (page < 1 || page > PageCount())
        return QSize();
    const QSizeF mm = m_params.media.at(page - 1);
    return QSize(PixelExtent(mm.width(), PixelsPerMmX()), PixelExtent(mm.height(), PixelsPerMmY()));
}

QSize PageGeometry::ContentSize(int page) const
{
    const QSize size = UnrotatedSize(page);
    return (m_params.rotation == 90 || m_params.rotation == 270) ? size.transposed() : size;
}

QSize PageGeometry::DeviceSize(int page) const
{
    const QSize content = ContentSize(page);
    const QMargins &b = m_params.borders;
    return QSize(content.width() + b.left() + b.right(), content.height() + b.top() + b.bottom());
}

int PageGeometry::PageTop(int page) const
{
    if (page < 1 || page > PageCount())
        return 0;
    return m_tops.at(page - 1);
}

QRect PageGeometry::DeviceRect(int page) const
{
    return QRect(QPoint(0, PageTop(page)), DeviceSize(page));
}

QRect PageGeometry::ContentRect(int page) const
{
    const QMargins &b = m_params.borders;
    return QRect(QPoint(b.left(), PageTop(page) + b.top()), ContentSize(page));
}

int PageGeometry::PageAtY(int y) const
{
    const int count = PageCount();
    if (count == 0)
        return 0;
    for (int page = 1; page <= count; ++page) {
        if (y < PageTop(page) + DeviceSize(page).height())
            return page;
    }
    return count;
}

QPointF PageGeometry::MediaPixelToContent(int page, const QPointF &p) const
{
    const QSize size = UnrotatedSize(page);
    const double w = size.width();
    const double h = size.height();
    switch (m_params.rotation) {
    case 90:
        return QPointF(h - p.y(), p.x());
    case 180:
        return QPointF(w - p.x(), h - p.y());
    case 270:
        return QPointF(p.y(), w - p.x());
    default:
        return p;
    }
}

QPointF PageGeometry::ContentToMediaPixel(int page, const QPointF &c) const
{
    const QSize size = UnrotatedSize(page);
    const double w = size.width();
    const double h = size.height();
    switch (m_params.rotation) {
    case 90:
        return QPointF(c.y(), h - c.x());
    case 180:
        return QPointF(w - c.x(), h - c.y());
    case 270:
        return QPointF(w - c.y(), c.x());
    default:
        return c;
    }
}

QPoint PageGeometry::PageToDevice(int page, const QPointF &mm) const
{
    if (page < 1 || page > PageCount())
        return QPoint();
    const QSizeF media = m_params.media.at(page - 1);
    const QPointF offset = m_params.offsets.at(page - 1);
    const QPointF mediaPixel((mm.x() + offset.x()) * PixelsPerMmX(),
                             (media.height() - (mm.y() + offset.y())) * PixelsPerMmY());
    const QPointF content = MediaPixelToContent(page, mediaPixel);
    const QRect rect = ContentRect(page);
    return QPoint(rect.left() + qFloor(content.x() + kRoundingSlack),
                  rect.top() + qFloor(content.y() + kRoundingSlack));
}

QPointF PageGeometry::DeviceToPage(int page, const QPointF &device) const
{
    if (page < 1 || page > PageCount())
        return QPointF();
    const QRect rect = ContentRect(page);
    const QPointF mediaPixel = ContentToMediaPixel(page, device - QPointF(rect.topLeft()));
    const QSizeF media = m_params.media.at(page - 1);
    const QPointF offset = m_params.offsets.at(page - 1);
    return QPointF(mediaPixel.x() / PixelsPerMmX() - offset.x(),
                   media.height() - mediaPixel.y() / PixelsPerMmY() - offset.y());
}

QRect PageGeometry::ContentToPagePixels(int page, const QRect &local) const
{
    const QSize size = UnrotatedSize(page);
    const int w = size.width();
    const int h = size.height();
    QRect unrotated;
    switch (m_params.rotation) {
    case 90:
        unrotated = QRect(local.y(), h - local.x() - local.width(), local.height(), local.width());
        break;
    case 180:
        unrotated = QRect(w - local.x() - local.width(), h - local.y() - local.height(), local.width(),
                          local.height());
        break;
    case 270:
        unrotated = QRect(w - local.y() - local.height(), local.x(), local.height(), local.width());
        break;
    default:
        unrotated = local;
        break;
    }
    // The media may differ from the document page (crop) and the content may be shifted: a media pixel
    // shows the document page pixel moved by the offset, measured from the top edge of each.
    const QSizeF media = m_params.media.at(page - 1);
    const QSizeF own = m_params.ownMedia.at(page - 1).isValid() ? m_params.ownMedia.at(page - 1) : media;
    const QPointF offset = m_params.offsets.at(page - 1);
    const int dx = qRound(-offset.x() * PixelsPerMmX());
    const int dy = qRound((own.height() - media.height() + offset.y()) * PixelsPerMmY());
    return unrotated.translated(dx, dy);
}

} // namespace Zedodi
