#pragma once

#include "documentbackend.h"
#include "zedodi.h"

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

// Answers of UTF-16 text: *len counts units; a terminating zero is added when the buffer has room.
int WriteWide(const QString &text, int *len, VAD_WCHAR *buffer);
// The text answer of the characters in the area (page millimetres): the plain text in wide mode, the
// bounds text as UTF-8 in narrow mode, as the contract of the text functions describes.
int WriteTextAnswer(const QVector<PageChar> &chars, const QRectF &areaMm, double fraction, bool narrow, int *len,
                    VAD_WCHAR *buffer);

} // namespace Zedodi
