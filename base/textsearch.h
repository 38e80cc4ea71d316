#pragma once

#include "charrect.h"
#include "nolu_base_global.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QpfHelper;

// Joins a page's plain text with its bounds text (one character box per line) so that text hits
// become rectangles: the n-th non-space character of the text belongs to the n-th box.
class NOLU_BASE_EXPORT TextSearch
{
public:
    TextSearch(const QString &textBounds, const QString &text);
    // Page documents carry no bounds text: text searches stay disabled.
    TextSearch(const QString &text, const QMap<int, int> &indexMap, int page, QpfHelper *helper);

    void SetText(const QString &text);
    void SetTextBounds(const QString &textBounds);
    const QString &GetTexts() const { return m_text; }
    int Page() const { return m_page; }
    const QList<CharRect> &CharRects();
    const QString &ParsedChars();

    // The next hit from the previous one; no wrap-around. Tolerant search also finds phrases
    // broken over lines and words written with hyphens.
    bool FindDocText(const QString &text, bool forward, CharRect &rect, bool restart, bool tolerant);
    // All hits; rect receives hit number hitIndex, and the search continues after it.
    bool FindDocText(const QString &text, bool forward, CharRect &rect, bool restart, bool tolerant, int hitIndex,
                     QList<CharRect> &hits);
    void FindRegExpMatch(const QString &pattern, QList<CharRect> &rects, QStringList &matches, QString *text,
                         QString *textBounds, bool plainText);
    // Widens the rectangle to the nearest image box below it.
    void ExpandRect(CharRect &rect, const QList<CharRect> &imageBoxes);
    static void GetTextBounds(const QString &textBounds, CharRect &rect, bool unite);

private:
    void EnsureParsed();
    static void ParseText(const QString &textBounds, QString &parsedChars, QList<CharRect> &rects, QString &text);
    static QChar GetChar(const QString &token);
    CharRect GetClosestImageBox(const CharRect &rect, const QList<CharRect> &imageBoxes) const;

    QString m_text;
    QString m_textBounds;
    bool m_parsed = false;
    QList<CharRect> m_charRects;
    QMap<int, int> m_indexMap;
    [[maybe_unused]] QpfHelper *m_pageHelper = nullptr; // not owned: kept for the page document's owner
    int m_searchPos = -1;
    bool m_searchEnabled;
    int m_page;
    QString m_lastSearch;
    QString m_parsedChars;
};
