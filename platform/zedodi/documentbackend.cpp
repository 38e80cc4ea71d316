#include "documentbackend.h"

#include <QtMath>

namespace Zedodi {

bool BeginCanvas(const RenderRequest &request, const QSizeF &pageMm, unsigned int colour, RenderResult *result,
                 QImage *canvas)
{
    const QRect pageRect(0, 0, qCeil(pageMm.width() * request.pixelsPerMmX), qCeil(pageMm.height() * request.pixelsPerMmY));
    result->pixels = request.pixels.intersected(pageRect);
    if (result->pixels.isEmpty())
        return false;
    *canvas = QImage(result->pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (canvas->isNull()) {
        result->outOfMemory = true;
        return false;
    }
    canvas->fill(QColor::fromRgba(colour | 0xff000000u));
    return true;
}

} // namespace Zedodi
