#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace DocTest {

// A PDF with one page per size (millimetres), each showing "PAGE n" in large letters and a red box.
QString WritePdf(const QString &path, const QList<QSizeF> &pages);
// A PDF of count A4 pages.
QString WriteA4Pdf(const QString &path, int count);
// Like WritePdf, with pages of count A4 pages and chars characters of text on the first.
QString WriteTextHeavyPdf(const QString &path, int pages, int chars);

// A PDF of A4 pages, one per list, each word of a list on a line of its own: word i of a page
// starts 20 mm from the left edge with its baseline at 40 + 30 i mm from the top.
QString WriteWordsPdf(const QString &path, const QList<QStringList> &pages);

} // namespace DocTest
