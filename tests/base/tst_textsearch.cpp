#include "nolutestsupport.h"

#include "textsearch.h"

namespace {
// Bounds lines for the non-blank characters of a text: 10 units per column, 20 per text line,
// each box 8 wide and 12 high; blanks advance the column but get no box.
QString BoundsFor(const QString &text)
{
    QString bounds;
    int column = 0;
    int row = 0;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n')) {
            ++row;
            column = 0;
            continue;
        }
        if (!ch.isSpace()) {
            const QString token = QStringLiteral("%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
            bounds += QStringLiteral("%1 %2 %3 %4 %5 f1\n")
                          .arg(token)
                          .arg(column * 10)
                          .arg(row * 20)
                          .arg(column * 10 + 8)
                          .arg(row * 20 + 12);
        }
        ++column;
    }
    return bounds;
}

QString Describe(const CharRect &r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x1).arg(r.y1).arg(r.x2).arg(r.y2);
}
} // namespace

class TestTextSearch : public QObject
{
    Q_OBJECT
private slots:
    void boundsLines_data();
    void boundsLines();
    void insertsMissingCharacters();
    void euroSignKeepsBoxesAligned();
    void hitSpanningBlank();
    void forwardAndBackwardWithoutWrap();
    void continuesAcrossLetterCase();
    void tolerantStages_data();
    void tolerantStages();
    void allHits();
    void regExpMatches();
    void expandRect();
    void textBounds();
    void charRect();
    void disabledForPageDocuments();
};

void TestTextSearch::boundsLines_data()
{
    QTest::addColumn<QString>("bounds");
    QTest::addColumn<QString>("chars");
    QTest::newRow("hex token") << "0041 1 2 3 4 x" << "A";
    QTest::newRow("one character") << "b 1 2 3 4 x y" << "b";
    QTest::newRow("keyword") << "less 1 2 3 4 x" << "<";
    QTest::newRow("euro") << "Euro 1 2 3 4 x" << QString(QChar(0x20AC));
    QTest::newRow("unknown word") << "blorp 1 2 3 4 x" << "?";
    QTest::newRow("space adds no box") << "space 1 2 3 4 x\n0020 1 2 3 4 x" << "";
    QTest::newRow("five fields skipped") << "a 1 2 3 4\nb 1 2 3 4 x" << "b";
    QTest::newRow("bad number skipped") << "a 1 2 z 4 x" << "";
    QTest::newRow("double blank skipped") << "a 1  2 3 4 x" << "";
}

void TestTextSearch::boundsLines()
{
    QFETCH(QString, bounds);
    QFETCH(QString, chars);
    TextSearch search(bounds, QString());
    QCOMPARE(search.ParsedChars(), chars);
    QCOMPARE(search.CharRects().size(), chars.size());
    if (!chars.isEmpty())
        QCOMPARE(Describe(search.CharRects().first()), QStringLiteral("1,2,3,4"));
}

void TestTextSearch::insertsMissingCharacters()
{
    TextSearch search(BoundsFor("ab cd"), "a cd");
    QCOMPARE(search.ParsedChars(), QStringLiteral("abcd"));
    // The missing b goes in before the next non-blank character of the text.
    QCOMPARE(search.GetTexts(), QStringLiteral("a bcd"));
    CharRect rect;
    QVERIFY(search.FindDocText("cd", true, rect, true, false));
    QCOMPARE(Describe(rect), QStringLiteral("30,0,48,12"));
}

void TestTextSearch::euroSignKeepsBoxesAligned()
{
    // The renderer names the euro sign by keyword; the word after it must still get its own boxes.
    const QString text = QString::fromUtf8("5 € Gebühr");
    const QString bounds = "0035 0 0 8 12 x\nEuro 20 0 28 12 x\n" + BoundsFor(QString::fromUtf8("    Gebühr"));
    TextSearch search(bounds, text);
    QCOMPARE(search.ParsedChars(), QString::fromUtf8("5€Gebühr"));
    QCOMPARE(search.GetTexts(), text);
    CharRect rect;
    QVERIFY(search.FindDocText(QString::fromUtf8("gebühr"), true, rect, true, false));
    QCOMPARE(Describe(rect), QStringLiteral("40,0,98,12"));
    QVERIFY(search.FindDocText(QString::fromUtf8("€"), true, rect, true, false));
    QCOMPARE(Describe(rect), QStringLiteral("20,0,28,12"));
}

void TestTextSearch::hitSpanningBlank()
{
    TextSearch search(BoundsFor("ab c"), "ab c");
    CharRect rect;
    QVERIFY(search.FindDocText("b c", true, rect, true, false));
    QCOMPARE(Describe(rect), QStringLiteral("10,0,38,12"));

    TextSearch lines(BoundsFor("xy\nzw"), "xy\nzw");
    QVERIFY(lines.FindDocText("y\nz", true, rect, true, false));
    // From the left edge of the first box to the right edge of the last, over both heights.
    QCOMPARE(Describe(rect), QStringLiteral("10,0,8,32"));
}

void TestTextSearch::forwardAndBackwardWithoutWrap()
{
    const QString text = "one two one";
    TextSearch search(BoundsFor(text), text);
    CharRect rect;
    QVERIFY(search.FindDocText("one", true, rect, true, false));
    QCOMPARE(rect.x1, 0.0);
    QVERIFY(search.FindDocText("one", true, rect, false, false));
    QCOMPARE(rect.x1, 80.0);
    QVERIFY(!search.FindDocText("one", true, rect, false, false));
    QCOMPARE(rect.x1, 80.0);

    QVERIFY(search.FindDocText("one", false, rect, true, false));
    QCOMPARE(rect.x1, 80.0);
    QVERIFY(search.FindDocText("one", false, rect, false, false));
    QCOMPARE(rect.x1, 0.0);
    QVERIFY(!search.FindDocText("one", false, rect, false, false));
}

void TestTextSearch::continuesAcrossLetterCase()
{
    const QString text = "Plan plan PLAN";
    TextSearch search(BoundsFor(text), text);
    CharRect rect;
    QVERIFY(search.FindDocText("plan", true, rect, false, false));
    QCOMPARE(rect.x1, 0.0);
    QVERIFY(search.FindDocText("PLAN", true, rect, false, false));
    QCOMPARE(rect.x1, 50.0);
    // Another word starts again from the beginning.
    QVERIFY(search.FindDocText("lan", true, rect, false, false));
    QCOMPARE(rect.x1, 10.0);
}

void TestTextSearch::tolerantStages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("expected");
    QTest::newRow("exact") << "a Flur b" << "Flur" << true << "20,0,58,12";
    QTest::newRow("phrase over two lines") << "x Flur\nstueck" << "Flur stueck" << true << "20,0,58,32";
    QTest::newRow("hyphenated word") << "die Flur-stueck da" << "Flurstueck" << true << "40,0,148,12";
    QTest::newRow("double blank") << "a Flur  stueck" << "Flur stueck" << true << "20,0,138,12";
    QTest::newRow("hyphen at line end stays apart") << "Grund-\nstueck" << "Grundstueck" << false << "";
}

void TestTextSearch::tolerantStages()
{
    QFETCH(QString, text);
    QFETCH(QString, searched);
    QFETCH(bool, found);
    QFETCH(QString, expected);
    TextSearch search(BoundsFor(text), text);
    CharRect rect;
    QCOMPARE(search.FindDocText(searched, true, rect, true, true), found);
    if (found)
        QCOMPARE(Describe(rect), expected);
    if (searched.contains(' ') || text.contains('-')) {
        TextSearch strict(BoundsFor(text), text);
        QVERIFY(!strict.FindDocText(searched, true, rect, true, false));
    }
}

void TestTextSearch::allHits()
{
    const QString text = "ab xx ab";
    TextSearch search(BoundsFor(text), text);
    CharRect rect;
    QList<CharRect> hits;
    QVERIFY(!search.FindDocText("ab", true, rect, true, false, 2, hits));
    QVERIFY(hits.isEmpty());
    QVERIFY(search.FindDocText("ab", true, rect, true, false, 0, hits));
    QCOMPARE(hits.size(), 2);
    QCOMPARE(rect.x1, 0.0);
    // The next single step continues after the chosen hit.
    QVERIFY(search.FindDocText("ab", true, rect, false, false));
    QCOMPARE(rect.x1, 60.0);
    QVERIFY(search.FindDocText("ab", true, rect, true, false, 1, hits));
    QCOMPARE(rect.x1, 60.0);
    QVERIFY(!search.FindDocText("ab", true, rect, false, false));
}

void TestTextSearch::regExpMatches()
{
    const QString text = "Flur 12\nflur 7";
    TextSearch search(BoundsFor(text), text);
    QList<CharRect> rects;
    QStringList matches;
    search.FindRegExpMatch("FLUR", rects, matches, nullptr, nullptr, true);
    QCOMPARE(matches, QStringList({"Flur", "flur"}));
    QCOMPARE(Describe(rects.at(1)), QStringLiteral("0,20,38,32"));

    rects.clear();
    matches.clear();
    search.FindRegExpMatch("\\d+", rects, matches, nullptr, nullptr, false);
    QCOMPARE(matches, QStringList({"12", "7"}));
    QCOMPARE(Describe(rects.at(0)), QStringLiteral("50,0,68,12"));

    // A pattern that matches the empty string still ends.
    rects.clear();
    matches.clear();
    search.FindRegExpMatch("x*", rects, matches, nullptr, nullptr, false);
    QVERIFY(matches.isEmpty());

    // Texts of another page leave this object's own state alone.
    QString other = "zz";
    QString otherBounds = BoundsFor("zz");
    search.FindRegExpMatch("z", rects, matches, &other, &otherBounds, true);
    QCOMPARE(matches, QStringList({"z", "z"}));
    QCOMPARE(search.CharRects().size(), 11);
}

void TestTextSearch::expandRect()
{
    const QString text = "ab";
    TextSearch search(BoundsFor(text), text);
    CharRect rect(0, 0, 18, 12);
    search.ExpandRect(rect, {CharRect(100, 50, 200, 80)});
    QCOMPARE(Describe(rect), QStringLiteral("0,0,18,12"));
    search.ExpandRect(rect, {CharRect(-5, 40, 30, 60), CharRect(-5, 60, 30, 90), CharRect(0, 100, 18, 120)});
    QCOMPARE(Describe(rect), QStringLiteral("-5,0,30,92"));
}

void TestTextSearch::textBounds()
{
    const QString bounds = "a 0 0 8 12 x\nb 10 20 18 32 x\nc 5 5 5 5 x";
    CharRect rect;
    TextSearch::GetTextBounds(bounds, rect, false);
    QCOMPARE(Describe(rect), QStringLiteral("0,12,18,20"));
    rect = CharRect();
    TextSearch::GetTextBounds(bounds, rect, true);
    QCOMPARE(Describe(rect), QStringLiteral("0,0,18,32"));
    rect = CharRect();
    TextSearch::GetTextBounds(QString(), rect, false);
    QVERIFY(rect.IsNull());
}

void TestTextSearch::charRect()
{
    QVERIFY(CharRect().IsNull());
    QVERIFY(!CharRect(1, 0, 1, 5).IsNull());
    QVERIFY(CharRect(10, 10, 0, 0).Contains(CharRect(2, 2, 8, 8)));
    QVERIFY(!CharRect(0, 0, 10, 10).Contains(CharRect(2, 2, 2, 8)));
    CharRect grown(0, 0, 10, 10);
    grown.EnlargeTo(CharRect(-5, 5, 20, 30));
    QCOMPARE(Describe(grown), QStringLiteral("-5,0,20,30"));
    CharRect point(3, 3, 3, 3);
    point.EnlargeTo(CharRect(0, 0, 10, 10));
    QCOMPARE(Describe(point), QStringLiteral("3,3,3,3"));
}

void TestTextSearch::disabledForPageDocuments()
{
    TextSearch search("ab", {{0, 1}}, 4, nullptr);
    search.SetTextBounds(BoundsFor("ab"));
    CharRect rect;
    QVERIFY(!search.FindDocText("ab", true, rect, true, false));
    QList<CharRect> rects;
    QStringList matches;
    search.FindRegExpMatch("ab", rects, matches, nullptr, nullptr, true);
    QVERIFY(matches.isEmpty());
    QCOMPARE(search.Page(), 4);
}

NOLU_TEST_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
