#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

namespace DocTest {

// A PDF with one page per size (millimetres), each showing "PAGE n" in large letters and a red box.
QString WritePdf(const QString &path, const QList<QSizeF> &pages);
// A PDF of count A4 pages.
QString WriteA4Pdf(const QString &path, int count);
// Like WritePdf, with pages of count A4 pages and chars characters of text on the first.
QString WriteTextHeavyPdf(const QString &path, int pages, int chars);

} // namespace DocTest
