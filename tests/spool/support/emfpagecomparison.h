#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

#include <functional>
#include <initializer_list>
#include <map>

class QPainter;

// Plays small metafile pages and draws their expected look directly, for image comparisons.
namespace EmfPageComparison {

// The writer's default page (A4 at 100 dpi): logical units, device pixels and image pixels agree.
const QSize kPage(827, 1169);

QImage filled(QSize size, const QColor &color);
// The page played onto white; the record types it could not draw go to skipped.
QImage play(const QByteArray &emf, std::map<quint32, int> *skipped = nullptr);
// The expected drawing made on white with an antialiasing painter.
QImage direct(const std::function<void(QPainter &)> &draw);
QByteArray ints(std::initializer_list<qint32> values);

} // namespace EmfPageComparison
