#include "pagetextformatter.h"

#include <QLocale>

#include <cstring>

namespace Zedodi {

PageTextFormatter::PageTextFormatter(const QVector<PageChar> &chars, const QRectF &areaMm, double fraction)
    : m_chars(chars), m_area(areaMm.normalized()), m_fraction(fraction)
{
}

bool PageTextFormatter::Counts(const PageChar &c) const
{
    const QRectF box = c.box.normalized();
    const double area = box.width() * box.height();
    if (area <= 0.0)
        return m_area.contains(box.center());
    const QRectF inside = box.intersected(m_area);
    return inside.width() * inside.height() >= m_fraction * area;
}

QByteArray PageTextFormatter::BoundsText() const
{
    const QLocale c = QLocale::c();
    QByteArray out;
    for (const PageChar &pc : m_chars) {
        if (pc.ch.isSpace() || !Counts(pc))
            continue;
        const QRectF b = pc.box.normalized();
        out += QString::number(pc.ch.unicode(), 16).rightJustified(4, QLatin1Char('0')).toLatin1();
        out += ' ' + c.toString(b.left(), 'f', 3).toLatin1();
        out += ' ' + c.toString(b.top(), 'f', 3).toLatin1();
        out += ' ' + c.toString(b.right(), 'f', 3).toLatin1();
        out += ' ' + c.toString(b.bottom(), 'f', 3).toLatin1();
        out += " 0\n";
    }
    return out;
}

QString PageTextFormatter::PlainText() const
{
    QString out;
    QChar pending;   // the separator owed after the last character written
    for (const PageChar &pc : m_chars) {
        const bool counts = !pc.ch.isSpace() && Counts(pc);
        if (counts) {
            if (!pending.isNull() && !out.isEmpty())
                out += pending;
            pending = QChar();
            out += pc.ch;
        }
        if (out.isEmpty())
            continue;
        if (pc.lineEnd)
            pending = QLatin1Char('\n');
        else if ((pc.spaceAfter || pc.ch.isSpace()) && pending != QLatin1Char('\n'))
            pending = QLatin1Char(' ');
    }
    return out;
}

int WriteWide(const QString &text, int *len, VAD_WCHAR *buffer)
{
    if (!len)
        return -1;
    const int needed = text.size();
    if (!buffer) {
        *len = needed;
        return 0;
    }
    const int capacity = *len;
    *len = needed;
    if (capacity < needed)
        return -1;
    std::memcpy(buffer, text.utf16(), size_t(needed) * sizeof(VAD_WCHAR));
    if (capacity > needed)
        buffer[needed] = 0;
    return 0;
}

int WriteTextAnswer(const QVector<PageChar> &chars, const QRectF &areaMm, double fraction, bool narrow, int *len,
                    VAD_WCHAR *buffer)
{
    if (!len)
        return -1;
    const PageTextFormatter formatter(chars, areaMm, fraction);
    if (!narrow)
        return WriteWide(formatter.PlainText(), len, buffer);
    const QByteArray bytes = formatter.BoundsText();
    const int needed = bytes.isEmpty() ? 0 : (bytes.size() + 2) / 2;
    if (!buffer) {
        *len = needed;
        return 0;
    }
    const int capacity = *len;
    *len = needed;
    if (capacity < needed)
        return -1;
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    if (capacity > 0)
        reinterpret_cast<char *>(buffer)[bytes.size()] = 0;
    return 0;
}

} // namespace Zedodi
