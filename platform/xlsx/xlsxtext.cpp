#include "xlsxtext.h"

namespace xlsx {

namespace {

bool isHex(QChar ch)
{
    return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
           || (ch >= QLatin1Char('A') && ch <= QLatin1Char('F'))
           || (ch >= QLatin1Char('a') && ch <= QLatin1Char('f'));
}

// Whether text[i] starts a "_xHHHH_" sequence.
bool isEscape(const QString &text, int i)
{
    if (i + 7 > text.size() || text[i] != QLatin1Char('_') || text[i + 1] != QLatin1Char('x')
        || text[i + 6] != QLatin1Char('_'))
        return false;
    for (int k = 2; k < 6; ++k) {
        if (!isHex(text[i + k]))
            return false;
    }
    return true;
}

bool isXmlChar(QChar ch)
{
    const ushort u = ch.unicode();
    return u >= 0x20 ? u != 0xfffe && u != 0xffff : u == 0x9 || u == 0xa || u == 0xd;
}

QString escape(ushort u)
{
    return QStringLiteral("_x%1_").arg(u, 4, 16, QLatin1Char('0')).toUpper().replace(
        QLatin1String("_X"), QLatin1String("_x"));
}

} // namespace

QString encodeText(const QString &text)
{
    int i = 0;
    for (; i < text.size(); ++i) {
        if (!isXmlChar(text[i]) || isEscape(text, i))
            break;
    }
    if (i == text.size())
        return text;
    QString out = text.left(i);
    for (; i < text.size(); ++i) {
        if (!isXmlChar(text[i]) || isEscape(text, i))
            out += escape(text[i].unicode());
        else
            out += text[i];
    }
    return out;
}

QString decodeText(const QString &text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (isEscape(text, i)) {
            out += QChar(ushort(text.midRef(i + 2, 4).toUInt(nullptr, 16)));
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace xlsx
