#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

namespace QpfTest {

// One text run at a reference point in the page's pixels (100 dots per inch).
struct Run
{
    QPoint at;
    QString text;
};

struct Page
{
    QSize millimetres;
    QList<Run> runs;
};

// Writes a spool page document with the spool library's own writer; returns the path or an empty text.
QString WriteQpf(const QString &path, const QList<Page> &pages);

// Pixels darker than middle grey: how much a painted page shows.
int DarkPixels(const QImage &image);

} // namespace QpfTest
