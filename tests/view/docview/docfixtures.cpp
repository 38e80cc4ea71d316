#include "docfixtures.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace DocTest {

namespace {
const int kDpi = 254; // device units of 0.1 mm

// Page sizes are kept upright; a wider page is an upright one turned.
void SetPage(QPdfWriter &writer, const QSizeF &mm)
{
    const QSizeF upright(qMin(mm.width(), mm.height()), qMax(mm.width(), mm.height()));
    writer.setPageSize(QPageSize(upright, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    writer.setPageOrientation(mm.width() > mm.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
}
// An A4 writer in device units of 0.1 mm without margins.
void PrepareA4(QPdfWriter &writer)
{
    writer.setResolution(kDpi);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    SetPage(writer, QSizeF(210, 297));
}

QFont TextFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}
} // namespace

QString WritePdf(const QString &path, const QList<QSizeF> &pages)
{
    QPdfWriter writer(path);
    writer.setResolution(kDpi);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    SetPage(writer, pages.value(0, QSizeF(210, 297)));
    QPainter painter(&writer);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            SetPage(writer, pages.at(i));
            writer.newPage();
        }
        painter.fillRect(QRect(300, 400, 600, 250), Qt::red);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(100);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(200, 1000), QStringLiteral("PAGE %1").arg(i + 1));
    }
    return painter.end() ? path : QString();
}

QString WriteA4Pdf(const QString &path, int count)
{
    QList<QSizeF> pages;
    for (int i = 0; i < count; ++i)
        pages << QSizeF(210, 297);
    return WritePdf(path, pages);
}

QString WriteTextHeavyPdf(const QString &path, int pages, int chars)
{
    QPdfWriter writer(path);
    PrepareA4(writer);
    QPainter painter(&writer);
    painter.setFont(TextFont(12));
    const int perLine = 250;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        const int count = page == 1 ? chars : 10;
        QString line;
        int y = 20;
        for (int i = 0; i < count; ++i) {
            line += QChar(u'a' + i % 26);
            if (line.size() == perLine || i == count - 1) {
                painter.drawText(QPoint(20, y), line);
                line.clear();
                y += 14;
            }
        }
    }
    return painter.end() ? path : QString();
}

QString WriteWordsPdf(const QString &path, const QList<QStringList> &pages)
{
    QPdfWriter writer(path);
    PrepareA4(writer);
    QPainter painter(&writer);
    painter.setFont(TextFont(60));
    for (int page = 0; page < pages.size(); ++page) {
        if (page > 0)
            writer.newPage();
        const QStringList &words = pages.at(page);
        for (int i = 0; i < words.size(); ++i)
            painter.drawText(QPoint(200, 400 + 300 * i), words.at(i));
    }
    return painter.end() ? path : QString();
}

} // namespace DocTest
