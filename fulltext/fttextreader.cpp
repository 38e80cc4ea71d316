#include "fttextreader.h"

#include <QFile>
#include <QHash>
#include <QTextCodec>

namespace {

const QLatin1String PageMarker("nolu_mark_pdf_page_");

// The page number of a marker line, or 0 when the line is no marker.
int markerPage(const QStringRef &line)
{
    const QStringRef trimmed = line.trimmed();
    if (!trimmed.startsWith(PageMarker))
        return 0;
    const QStringRef digits = trimmed.mid(PageMarker.size());
    if (digits.isEmpty())
        return 0;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const int page = digits.toInt(&ok);
    return ok && page > 0 ? page : 0;
}

} // namespace

QString FtTextReader::Decode(const QByteArray &bytes)
{
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0)
        return text;
    if (QTextCodec *cp1252 = QTextCodec::codecForName("windows-1252"))
        return cp1252->toUnicode(bytes);
    return QString::fromLatin1(bytes);
}

QString FtTextReader::StripHtml(const QString &html)
{
    static const QHash<QString, QChar> entities{
        {QStringLiteral("amp"), QLatin1Char('&')},  {QStringLiteral("lt"), QLatin1Char('<')},
        {QStringLiteral("gt"), QLatin1Char('>')},   {QStringLiteral("quot"), QLatin1Char('"')},
        {QStringLiteral("nbsp"), QLatin1Char(' ')}, {QStringLiteral("auml"), QChar(0xe4)},
        {QStringLiteral("ouml"), QChar(0xf6)},      {QStringLiteral("uuml"), QChar(0xfc)},
        {QStringLiteral("Auml"), QChar(0xc4)},      {QStringLiteral("Ouml"), QChar(0xd6)},
        {QStringLiteral("Uuml"), QChar(0xdc)},      {QStringLiteral("szlig"), QChar(0xdf)}};
    QString out;
    out.reserve(html.size());
    int i = 0;
    while (i < html.size()) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            const int end = html.indexOf(QLatin1Char('>'), i);
            if (end < 0)
                break;
            out += QLatin1Char(' ');
            i = end + 1;
        } else if (c == QLatin1Char('&')) {
            const int end = html.indexOf(QLatin1Char(';'), i);
            if (end > i && end - i <= 10) {
                const QString name = html.mid(i + 1, end - i - 1);
                if (name.startsWith(QLatin1Char('#'))) {
                    bool ok = false;
                    const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                                          ? name.midRef(2).toUInt(&ok, 16)
                                          : name.midRef(1).toUInt(&ok, 10);
                    out += ok ? QString::fromUcs4(&code, 1) : QStringLiteral(" ");
                } else {
                    out += entities.value(name, QLatin1Char(' '));
                }
                i = end + 1;
            } else {
                out += c;
                ++i;
            }
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QByteArray FtTextReader::PrintableRuns(const QByteArray &bytes)
{
    QByteArray out;
    int start = -1;
    auto flush = [&](int end) {
        if (start >= 0 && end - start >= 3) {
            out += bytes.mid(start, end - start);
            out += '\n';
        }
        start = -1;
    };
    for (int i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes.at(i));
        const bool printable = (c >= 0x20 && c != 0x7f) || c == '\t';
        if (printable) {
            if (start < 0)
                start = i;
        } else {
            flush(i);
        }
    }
    flush(bytes.size());
    return out;
}

void FtTextReader::SplitText(const QString &text, const WordSink &sink)
{
    int page = 1;
    QHash<int, int> nextPosition; // per page, so a repeated marker continues its page
    int position = 0;
    int lineStart = 0;
    const int size = text.size();
    while (lineStart <= size) {
        int lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
        if (lineEnd < 0)
            lineEnd = size;
        const QStringRef line = text.midRef(lineStart, lineEnd - lineStart);
        const int marker = markerPage(line);
        if (marker > 0) {
            nextPosition.insert(page, position);
            page = marker;
            position = nextPosition.value(page, 0);
        } else {
            const QString lower = line.toString().toLower();
            const QChar *data = lower.constData();
            const int n = lower.size();
            int i = 0;
            while (i < n) {
                while (i < n && !data[i].isLetterOrNumber())
                    ++i;
                const int start = i;
                while (i < n && data[i].isLetterOrNumber())
                    ++i;
                if (i > start)
                    sink(page, position++, QString(data + start, qMin(i - start, MaxWordLength)));
            }
        }
        lineStart = lineEnd + 1;
    }
}

bool FtTextReader::ReadFile(const QString &path, const WordSink &sink)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const QString lowerPath = path.toLower();
    if (lowerPath.endsWith(QLatin1String(".doc")))
        SplitText(Decode(PrintableRuns(bytes)), sink);
    else if (lowerPath.endsWith(QLatin1String(".htm")))
        SplitText(StripHtml(Decode(bytes)), sink);
    else
        SplitText(Decode(bytes), sink);
    return true;
}
