#pragma once

#include "documentbackend.h"
#include "plotinterpreter.h"

namespace Zedodi {

// HP-GL and HP-GL/2 plots: read once into display lists, then only read by every worker. The plot's
// rotation is already applied to the pages, so nothing is left for a caller to turn.
class PlotBackend : public DocumentBackend
{
public:
    // Plot files above this size are refused before they are read.
    static const qint64 kMaxFileBytes = qint64(1) << 30;

    bool Open(const QString &path, int workers, QString *error) override;
    int PageCount() const override { return m_document.pages.size(); }
    QSizeF PageSizeMm(int page) const override;
    QVector<PageChar> PageText(int page, const AbortCheck &abort) override;
    QRectF ContentBox(int page) override;
    int ImageCount(int) const override { return 0; }
    RenderResult Render(int worker, const RenderRequest &request) override;
    bool SnapPoint(int page, const QPointF &at, double radiusMm, QPointF *snapped) override;
    bool IsPlot() const override { return true; }

    // Draws the page with the painter set to page millimetres (y up); visible limits the work to the
    // display-list chunks that touch it. pixelsPerMm keeps the thinnest lines one pixel wide.
    static void Draw(const PlotPage &page, QPainter *painter, const QRectF &visible, double pixelsPerMm);

private:
    const PlotPage *Page(int page) const;

    PlotDocument m_document;
};

} // namespace Zedodi
