#include "textsearch.h"

#include <QHash>
#include <QTextStream>

#include <limits>

namespace {
const QHash<QString, QChar> &Keywords()
{
    static const QHash<QString, QChar> keywords = {
        {"asciicircum", QChar(0x5E)}, {"one", QChar(0x31)},          {"two", QChar(0x32)},
        {"three", QChar(0x33)},       {"four", QChar(0x34)},         {"five", QChar(0x35)},
        {"six", QChar(0x36)},         {"seven", QChar(0x37)},        {"eight", QChar(0x38)},
        {"nine", QChar(0x39)},        {"zero", QChar(0x30)},         {"germandbls", QChar(0xDF)},
        {"acute", QChar(0xB4)},       {"degree", QChar(0xB0)},       {"exclam", QChar(0x21)},
        {"quotedblleft", QChar(0x22)}, {"quotedblright", QChar(0x22)}, {"quotedblbase", QChar(0x22)},
        {"section", QChar(0xA7)},     {"dollar", QChar(0x24)},       {"percent", QChar(0x25)},
        {"ampersand", QChar(0x26)},   {"slash", QChar(0x2F)},        {"parenleft", QChar(0x28)},
        {"parenright", QChar(0x29)},  {"equal", QChar(0x3D)},        {"question", QChar(0x3F)},
        {"grave", QChar(0x60)},       {"twosuperior", QChar(0xB2)},  {"threesuperior", QChar(0xB3)},
        {"braceleft", QChar(0x7B)},   {"bracketleft", QChar(0x5B)},  {"bracketright", QChar(0x5D)},
        {"braceright", QChar(0x7D)},  {"backslash", QChar(0x5C)},    {"plus", QChar(0x2B)},
        {"asterisk", QChar(0x2A)},    {"at", QChar(0x40)},
        // The euro sign itself: a no-break space would count as blank and shift every later box.
        {"Euro", QChar(0x20AC)},
        {"registered", QChar(0xAE)},  {"trademark", QChar(0x2122)},  {"asciitilde", QChar(0x7E)},
        {"numbersign", QChar(0x23)},  {"quoteleft", QChar(0x27)},    {"less", QChar(0x3C)},
        {"greater", QChar(0x3E)},     {"copyright", QChar(0xA9)},    {"mu", QChar(0xB5)},
        {"ellipsis", QChar(0x2026)},  {"Udieresis", QChar(0xDC)},    {"udieresis", QChar(0xFC)},
        {"Odieresis", QChar(0xD6)},   {"odieresis", QChar(0xF6)},    {"Adieresis", QChar(0xC4)},
        {"adieresis", QChar(0xE4)},   {"comma", QChar(0x2C)},        {"period", QChar(0x2E)},
        {"hyphen", QChar(0x2D)},      {"semicolon", QChar(0x3B)},    {"colon", QChar(0x3A)},
        {"underscore", QChar(0x5F)},  {"bar", QChar(0x7C)},          {"space", QChar(0x20)}};
    return keywords;
}

// A bounds line: token, x1, y1, x2, y2 and at least one further field, separated by single spaces.
bool ParseBoundsLine(const QString &line, QString &token, CharRect &rect)
{
    const QVector<QStringRef> fields = line.trimmed().splitRef(QLatin1Char(' '));
    if (fields.size() < 6 || fields.at(0).isEmpty())
        return false;
    bool ok[4];
    const double values[4] = {fields.at(1).toFloat(&ok[0]), fields.at(2).toFloat(&ok[1]),
                              fields.at(3).toFloat(&ok[2]), fields.at(4).toFloat(&ok[3])};
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3])
        return false;
    token = fields.at(0).toString();
    rect = CharRect(values[0], values[1], values[2], values[3]);
    return true;
}

int SpacesIn(const QString &text, int from, int to)
{
    int count = 0;
    for (int i = qMax(0, from); i < to && i < text.size(); ++i) {
        if (text.at(i).isSpace())
            ++count;
    }
    return count;
}

} // namespace

TextSearch::TextSearch(const QString &textBounds, const QString &text)
    : m_text(text)
    , m_textBounds(textBounds)
    , m_searchEnabled(true)
    , m_page(1)
{
}

TextSearch::TextSearch(const QString &text, const QMap<int, int> &indexMap, int page, QpfHelper *helper)
    : m_text(text)
    , m_indexMap(indexMap)
    , m_pageHelper(helper)
    , m_searchEnabled(false)
    , m_page(page)
{
}

void TextSearch::SetText(const QString &text)
{
    m_text = text;
    m_parsed = false;
}

void TextSearch::SetTextBounds(const QString &textBounds)
{
    m_textBounds = textBounds;
    m_parsed = false;
}

const QList<CharRect> &TextSearch::CharRects()
{
    EnsureParsed();
    return m_charRects;
}

const QString &TextSearch::ParsedChars()
{
    EnsureParsed();
    return m_parsedChars;
}

void TextSearch::EnsureParsed()
{
    if (m_parsed)
        return;
    ParseText(m_textBounds, m_parsedChars, m_charRects, m_text);
    m_searchPos = -1;
    m_parsed = true;
}

QChar TextSearch::GetChar(const QString &token)
{
    if (token.size() == 4) {
        bool ok = false;
        const ushort code = token.toUShort(&ok, 16);
        if (ok)
            return QChar(code);
    }
    if (token.size() == 1)
        return token.at(0);
    return Keywords().value(token, QLatin1Char('?'));
}

void TextSearch::ParseText(const QString &textBounds, QString &parsedChars, QList<CharRect> &rects, QString &text)
{
    rects.clear();
    parsedChars.clear();
    int i = 0;
    QString bounds = textBounds;
    QTextStream lines(&bounds, QIODevice::ReadOnly);
    QString token;
    CharRect rect;
    while (!lines.atEnd()) {
        if (!ParseBoundsLine(lines.readLine(), token, rect))
            continue;
        const QChar ch = GetChar(token);
        if (ch.isSpace())
            continue;
        parsedChars.append(ch);
        rects.append(rect);
        while (i < text.size() && text.at(i).isSpace())
            ++i;
        if (i < text.size() && text.at(i) != ch)
            text.insert(i, ch);
        ++i;
    }
}

bool TextSearch::FindDocText(const QString &text, bool forward, CharRect &rect, bool restart, bool tolerant)
{
    if (!m_searchEnabled)
        return false;
    EnsureParsed();
    if (QString::compare(text, m_lastSearch, Qt::CaseInsensitive) != 0 || restart)
        m_searchPos = -1;
    m_lastSearch = text;

    int hit;
    if (forward)
        hit = m_text.indexOf(text, m_searchPos + 1, Qt::CaseInsensitive);
    else if (m_searchPos == -1)
        hit = m_text.lastIndexOf(text, -1, Qt::CaseInsensitive);
    else if (m_searchPos == 0)
        hit = -1;
    else
        hit = m_text.lastIndexOf(text, m_searchPos - 1, Qt::CaseInsensitive);

    int first;
    int last;
    if (hit >= 0) {
        first = hit - SpacesIn(m_text, 0, hit);
        last = first + text.size() - SpacesIn(m_text, hit, hit + text.size()) - 1;
    } else {
        if (!tolerant)
            return false;
        QString working = m_text;
        working.replace(QLatin1Char('\n'), QLatin1Char(' '));
        hit = working.indexOf(text, m_searchPos + 1, Qt::CaseInsensitive);
        if (hit >= 0) {
            first = hit - SpacesIn(working, 0, hit);
            last = first + text.size() - SpacesIn(working, hit, hit + text.size()) - 1;
        } else {
            // Later stages drop characters from the working copy; each of its positions remembers
            // where it came from, so the hit's boxes are those of the characters really matched.
            QString copy = text;
            copy.remove(QLatin1Char('-'));
            QString reduced;
            QVector<int> origin;
            for (int i = 0; i < working.size(); ++i) {
                if (working.at(i) != QLatin1Char('-')) {
                    reduced.append(working.at(i));
                    origin.append(i);
                }
            }
            hit = reduced.indexOf(copy, m_searchPos + 1, Qt::CaseInsensitive);
            if (hit < 0) {
                copy.replace(QStringLiteral("  "), QStringLiteral(" "));
                QString collapsed;
                QVector<int> collapsedOrigin;
                for (int i = 0; i < reduced.size(); ++i) {
                    // One pass, like QString::replace: a pair becomes one blank, a third stays.
                    if (reduced.at(i) == QLatin1Char(' ') && i + 1 < reduced.size()
                        && reduced.at(i + 1) == QLatin1Char(' ')) {
                        collapsed.append(QLatin1Char(' '));
                        collapsedOrigin.append(origin.at(i));
                        ++i;
                        continue;
                    }
                    collapsed.append(reduced.at(i));
                    collapsedOrigin.append(origin.at(i));
                }
                reduced = collapsed;
                origin = collapsedOrigin;
                hit = reduced.indexOf(copy, m_searchPos + 1, Qt::CaseInsensitive);
            }
            if (hit < 0 || copy.isEmpty())
                return false;
            const int start = origin.at(hit);
            const int end = origin.at(hit + copy.size() - 1);
            first = start - SpacesIn(m_text, 0, start);
            last = end - SpacesIn(m_text, 0, end);
        }
    }
    m_searchPos = hit;
    if (m_charRects.isEmpty() || first < 0 || first >= m_charRects.size() || last < 0 || last >= m_charRects.size())
        return false;
    const CharRect &a = m_charRects.at(first);
    const CharRect &b = m_charRects.at(last);
    rect = CharRect(a.x1, qMin(a.y1, b.y1), b.x2, qMax(a.y2, b.y2));
    return true;
}

bool TextSearch::FindDocText(const QString &text, bool forward, CharRect &rect, bool restart, bool tolerant,
                             int hitIndex, QList<CharRect> &hits)
{
    hits.clear();
    QList<CharRect> found;
    CharRect current;
    CharRect chosen;
    int chosenPosition = -1;
    bool ok = FindDocText(text, forward, current, restart, tolerant);
    while (ok) {
        if (found.size() == hitIndex) {
            chosen = current;
            chosenPosition = m_searchPos;
        }
        found.append(current);
        ok = FindDocText(text, forward, current, false, tolerant);
    }
    if (hitIndex < 0 || hitIndex >= found.size())
        return false;
    rect = chosen;
    m_searchPos = chosenPosition;
    hits = found;
    return true;
}

void TextSearch::FindRegExpMatch(const QString &pattern, QList<CharRect> &rects, QStringList &matches,
                                 QString *text, QString *textBounds, bool plainText)
{
    if (!m_searchEnabled)
        return;
    QList<CharRect> localRects;
    QString localChars;
    const QList<CharRect> *boxes = &m_charRects;
    const QString *wholeText = &m_text;
    if (text && textBounds) {
        ParseText(*textBounds, localChars, localRects, *text);
        boxes = &localRects;
        wholeText = text;
    } else {
        EnsureParsed();
    }
    const QRegExp expression(pattern, plainText ? Qt::CaseInsensitive : Qt::CaseSensitive,
                             plainText ? QRegExp::FixedString : QRegExp::RegExp);
    QString copy = *wholeText;
    QTextStream lines(&copy, QIODevice::ReadOnly);
    int offset = 0;
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        int position = 0;
        while (position <= line.size()) {
            const int p = expression.indexIn(line, position);
            if (p < 0)
                break;
            const int n = expression.matchedLength();
            const int absolute = offset + p;
            const int first = absolute - SpacesIn(*wholeText, 0, absolute);
            const int last = first + n - SpacesIn(*wholeText, absolute, absolute + n) - 1;
            if (first >= 0 && first <= last && last < boxes->size()) {
                const CharRect &a = boxes->at(first);
                const CharRect &b = boxes->at(last);
                rects.append(CharRect(a.x1, a.y1, b.x2, b.y2));
                matches.append(expression.cap(0));
            }
            position = p + qMax(n, 1);
        }
        offset += line.size() + 1;
    }
}

CharRect TextSearch::GetClosestImageBox(const CharRect &rect, const QList<CharRect> &imageBoxes) const
{
    double bestDistance = std::numeric_limits<double>::max();
    CharRect best;
    QList<CharRect> candidates;
    for (const CharRect &box : imageBoxes) {
        if (rect.y2 > box.y1 || rect.y2 > box.y2 || box.x1 > rect.x2 || rect.x1 > box.x2)
            continue;
        bool textBetween = false;
        for (const CharRect &c : m_charRects) {
            if (c.y2 < box.y1 && c.y2 - rect.y2 > 1 && rect.x1 < c.x2 && c.x2 < rect.x2) {
                textBetween = true;
                break;
            }
        }
        if (textBetween)
            continue;
        candidates.append(box);
        if (box.y1 - rect.y2 < bestDistance) {
            bestDistance = box.y1 - rect.y2;
            best = box;
        }
    }
    for (const CharRect &candidate : qAsConst(candidates)) {
        if (candidate.x1 == best.x1 && candidate.x2 == best.x2) {
            best.y1 = qMin(best.y1, candidate.y1);
            best.y2 = qMax(best.y2, candidate.y2);
        }
    }
    return best;
}

void TextSearch::ExpandRect(CharRect &rect, const QList<CharRect> &imageBoxes)
{
    EnsureParsed();
    const CharRect box = GetClosestImageBox(rect, imageBoxes);
    if (box.IsNull())
        return;
    rect.x1 = qMin(rect.x1, box.x1);
    rect.x2 = qMax(rect.x2, box.x2);
    rect.y2 = box.y2 + 2;
}

void TextSearch::GetTextBounds(const QString &textBounds, CharRect &rect, bool unite)
{
    QString bounds = textBounds;
    QTextStream lines(&bounds, QIODevice::ReadOnly);
    QString token;
    CharRect box;
    bool haveFirst = false;
    CharRect first;
    CharRect last;
    while (!lines.atEnd()) {
        if (!ParseBoundsLine(lines.readLine(), token, box) || box.IsNull())
            continue;
        if (unite) {
            if (rect.IsNull())
                rect = box;
            else
                rect.EnlargeTo(box);
            continue;
        }
        if (!haveFirst) {
            first = box;
            haveFirst = true;
        }
        last = box;
    }
    if (!unite)
        rect = haveFirst ? CharRect(first.x1, first.y2, last.x2, last.y1) : CharRect();
}
