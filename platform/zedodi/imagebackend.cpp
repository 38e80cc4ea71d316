#include "imagebackend.h"

#include <QImageReader>
#include <QPainter>
#include <QtMath>

#include <new>

namespace Zedodi {

namespace {

const double kDefaultDpi = 96.0;

// Formats store dots per metre as whole numbers (96 dpi becomes 3780); a value within rounding of a
// whole dpi is taken as that dpi, so a 96 dpi picture at scale 1 keeps one device pixel per pixel.
double DotsPerMm(int dotsPerMetre)
{
    if (dotsPerMetre <= 0)
        return kDefaultDpi / 25.4;
    const double dpi = dotsPerMetre * 0.0254;
    const double whole = qRound(dpi);
    return (qAbs(dpi - whole) < 0.02 ? whole : dpi) / 25.4;
}

} // namespace

bool ImageBackend::Open(const QString &path, int, QString *error)
{
    try {
        QImageReader reader(path);
        if (!reader.read(&m_image)) {
            *error = reader.errorString();
            return false;
        }
    } catch (const std::bad_alloc &) {
        *error = QStringLiteral("Not enough memory!");
        return false;
    }
    if (m_image.isNull())
        return false;
    if (m_image.format() != QImage::Format_ARGB32)
        m_image = m_image.convertToFormat(QImage::Format_ARGB32);
    const double dpmmX = DotsPerMm(m_image.dotsPerMeterX());
    const double dpmmY = DotsPerMm(m_image.dotsPerMeterY());
    m_sizeMm = QSizeF(m_image.width() / dpmmX, m_image.height() / dpmmY);
    return true;
}

QSizeF ImageBackend::PageSizeMm(int page) const
{
    return page == 1 ? m_sizeMm : QSizeF();
}

QRectF ImageBackend::ContentBox(int page)
{
    return page == 1 ? QRectF(QPointF(0, 0), m_sizeMm) : QRectF();
}

RenderResult ImageBackend::Render(int, const RenderRequest &request)
{
    RenderResult result;
    if (request.page != 1)
        return result;
    const QSizeF full(m_sizeMm.width() * request.pixelsPerMmX, m_sizeMm.height() * request.pixelsPerMmY);
    QImage image;
    if (!BeginCanvas(request, m_sizeMm, request.background, &result, &image))
        return result;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, request.antialiasing);
        painter.drawImage(QRectF(QPointF(-result.pixels.x(), -result.pixels.y()), full), m_image);
    }
    // Opaque after the fill, so the conversion only relabels the pixels.
    result.image = image.convertToFormat(QImage::Format_ARGB32);
    return result;
}

} // namespace Zedodi
