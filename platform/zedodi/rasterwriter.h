#pragma once

#include "zedodi.h"

#include <QImage>
#include <QString>

#include <memory>

namespace Zedodi {

// Writes one raster page of a known size band after band, top to bottom, into a temporary file
// beside the target; Finish gives it the target's name (never replacing a file). TIFF streams its
// bands through libtiff; PNG and JPEG compose the page first, as their writers need it whole.
class RasterWriter
{
public:
    virtual ~RasterWriter() = default;

    static std::unique_ptr<RasterWriter> Create(VAD_DOCTYPE type, const QString &target);

    // Starts a page of size pixels at dpi; false with ErrorText on failure.
    virtual bool Begin(const QSize &size, double dpi) = 0;
    // The next rows of the page (opaque ARGB, as wide as the page).
    virtual bool WriteBand(const QImage &band) = 0;
    virtual bool Finish() = 0;
    QString ErrorText() const { return m_error; }

protected:
    explicit RasterWriter(const QString &target) : m_target(target) {}

    QString m_target;
    QString m_error;
};

} // namespace Zedodi
