#pragma once

#include "documentbackend.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

namespace Zedodi {

// Builds the two text answers of a page area: the bounds text (one line per non-space character) and
// the plain text, whose n-th non-space character belongs to the n-th bounds line.
class PageTextFormatter
{
public:
    PageTextFormatter(const QVector<PageChar> &chars, const QRectF &areaMm, double fraction);

    QByteArray BoundsText() const;
    QString PlainText() const;

private:
    bool Counts(const PageChar &c) const;

    const QVector<PageChar> &m_chars;
    QRectF m_area;
    double m_fraction;
};

} // namespace Zedodi
