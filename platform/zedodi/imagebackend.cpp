#include "imagebackend.h"

#include "tiffreader.h"

#include <QImageReader>
#include <QPainter>
#include <QtMath>

#include <new>

namespace Zedodi {

namespace {
const double kDefaultDotsPerMm = 96.0 / 25.4;
}

ImageBackend::ImageBackend(bool tiff) : m_tiff(tiff) {}

bool ImageBackend::Open(const QString &path, int, QString *error)
{
    try {
        if (m_tiff) {
            m_image = TiffReader::Read(path, error);
        } else {
            QImageReader reader(path);
            if (!reader.read(&m_image)) {
                *error = reader.errorString();
                return false;
            }
        }
    } catch (const std::bad_alloc &) {
        *error = QStringLiteral("Not enough memory!");
        return false;
    }
    if (m_image.isNull())
        return false;
    if (m_image.format() != QImage::Format_ARGB32)
        m_image = m_image.convertToFormat(QImage::Format_ARGB32);
    const double dpmmX = m_image.dotsPerMeterX() > 0 ? m_image.dotsPerMeterX() / 1000.0 : kDefaultDotsPerMm;
    const double dpmmY = m_image.dotsPerMeterY() > 0 ? m_image.dotsPerMeterY() / 1000.0 : kDefaultDotsPerMm;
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
    const QRect pageRect(0, 0, qCeil(full.width()), qCeil(full.height()));
    result.pixels = request.pixels.intersected(pageRect);
    if (result.pixels.isEmpty())
        return result;
    QImage image(result.pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        result.outOfMemory = true;
        return result;
    }
    image.fill(QColor::fromRgba(request.background | 0xff000000u));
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
