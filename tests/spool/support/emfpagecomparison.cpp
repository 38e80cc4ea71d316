#include "emfpagecomparison.h"

#include "emfplayer.h"
#include "emfwriter.h"
#include "gdiemf.h"
#include "spldoc.h"

#include <QPainter>

namespace EmfPageComparison {

QImage filled(QSize size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QImage play(const QByteArray &emf, std::map<quint32, int> *skipped)
{
    SplDoc doc;
    GdiEmf &page = doc.AppendPage();
    QImage image = filled(kPage, Qt::white);
    if (!page.SetFromBits(emf.constData(), emf.size(), true, &doc))
        return image;
    doc.LayoutPages();
    QPainter painter(&image);
    GMatrix m;
    m.Scale(827.0 / 21000.0);
    page.Player()->PlayPage(&painter, nullptr, m, &doc, nullptr, 0, false);
    if (skipped)
        *skipped = page.Player()->SkippedRecords();
    return image;
}

QImage direct(const std::function<void(QPainter &)> &draw)
{
    QImage image = filled(kPage, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    draw(painter);
    return image;
}

QByteArray ints(std::initializer_list<qint32> values)
{
    QByteArray b;
    for (qint32 v : values)
        b += EmfWriter::le32(v);
    return b;
}

} // namespace EmfPageComparison
