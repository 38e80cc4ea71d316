#pragma once

#include "documentbackend.h"

namespace Zedodi {

// A single picture (JPEG, PNG, BMP, GIF) as a one-page document; its size in millimetres comes from the
// stored resolution, 96 dpi when none is stored.
class ImageBackend : public DocumentBackend
{
public:

    bool Open(const QString &path, int workers, QString *error) override;
    int PageCount() const override { return m_image.isNull() ? 0 : 1; }
    QSizeF PageSizeMm(int page) const override;
    QVector<PageChar> PageText(int, const AbortCheck &) override { return QVector<PageChar>(); }
    QRectF ContentBox(int page) override;
    int ImageCount(int page) const override { return page == 1 ? 1 : 0; }
    RenderResult Render(int worker, const RenderRequest &request) override;

private:
    QImage m_image;   // decoded once; only read afterwards, so the workers share it
    QSizeF m_sizeMm;
};

} // namespace Zedodi
