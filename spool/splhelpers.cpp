#include "splhelpers.h"

#include <QFileInfo>
#include <QTextCodec>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

namespace Spl {

namespace {
std::atomic<long> g_osKind{0};

QTextCodec *ansiCodec()
{
    static QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}
} // namespace

long OsKindFromVersion(const OsVersion &v)
{
    switch (v.platformId) {
    case 0:
        return 1;
    case 1:
        return v.minor != 0 ? 3 : 2;
    case 2:
        if (v.major == 3 || v.major == 4)
            return 4;
        if (v.minor == 0)
            return 5;
        if (!v.extendedInfo)
            return 7;
        return (v.suiteMask & 0x200) ? 6 : 7;
    default:
        return 5;
    }
}

long GetOsKind()
{
    long kind = g_osKind.load();
    if (kind != 0)
        return kind;
    long expected = 0;
    g_osKind.compare_exchange_strong(expected, OsKindFromVersion(OsVersion()));
    return g_osKind.load();
}

void SetOsKind(long kind)
{
    g_osKind.store(kind);
}

int AnsiToWide(const QByteArray &bytes)
{
    // Windows-1252 has one byte per character.
    return bytes.size();
}

QString AnsiToWideString(const QByteArray &bytes)
{
    return ansiCodec()->toUnicode(bytes);
}

int WideToAnsiSize(const QString &text)
{
    return text.isEmpty() ? 0 : 2 * text.size() + 2;
}

QByteArray WideToAnsi(const QString &text)
{
    QTextCodec *codec = ansiCodec();
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (ch.isSurrogate() || !codec->canEncode(ch)) {
            out.append('_');
            continue;
        }
        const QByteArray one = codec->fromUnicode(QString(ch));
        out.append(one.isEmpty() ? QByteArray("_") : one);
    }
    return out;
}

QString GetFileExtension(const QString &path)
{
    const QString name = QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QString GetDirectoryOfPath(const QString &path)
{
    int cut = -1;
    for (int i = path.size() - 1; i >= 0; --i) {
        if (path.at(i) == QLatin1Char('/') || path.at(i) == QLatin1Char('\\')
            || (i == 1 && path.at(i) == QLatin1Char(':'))) {
            cut = i;
            break;
        }
    }
    return path.left(cut + 1);
}

qint32 ToInt32(double v)
{
    if (std::isnan(v))
        return 0;
    if (v <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (v >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(v);
}

void SwapBytes32(void *value)
{
    if (!value)
        return;
    unsigned char b[4];
    std::memcpy(b, value, 4);
    const unsigned char r[4] = {b[3], b[2], b[1], b[0]};
    std::memcpy(value, r, 4);
}

void SwapBytes16(void *value)
{
    if (!value)
        return;
    unsigned char b[2];
    std::memcpy(b, value, 2);
    const unsigned char r[2] = {b[1], b[0]};
    std::memcpy(value, r, 2);
}

} // namespace Spl
