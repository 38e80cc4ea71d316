#include "ftpostings.h"
#include "ftsession.h"
#include "fttextreader.h"
#include "nolutestsupport.h"

using Words = QVector<QPair<int, QString>>; // page, word; positions are checked separately

static Words split(const QString &text, QVector<int> *positions = nullptr)
{
    Words words;
    FtTextReader::SplitText(text, [&](int page, int position, const QString &word) {
        words << qMakePair(page, word);
        if (positions)
            *positions << position;
    });
    return words;
}

class TestFtTextReader : public QObject
{
    Q_OBJECT
private slots:
    void splitting_data();
    void splitting();
    void positionsPerPage();
    void decoding();
    void htmlAndBinaryText();
    void wildcards_data();
    void wildcards();
    void queryTerms_data();
    void queryTerms();
    void postingsRoundTripAndDamage();
};

void TestFtTextReader::splitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Words>("expected");
    QTest::newRow("page 1 without marker") << "Lärm, Schutz!" << Words{{1, "lärm"}, {1, "schutz"}};
    QTest::newRow("markers") << "a\nnolu_mark_pdf_page_2\nb\n  nolu_mark_pdf_page_5  \r\nc"
                             << Words{{1, "a"}, {2, "b"}, {5, "c"}};
    QTest::newRow("not a marker") << "nolu_mark_pdf_page_x\nnolu_mark_pdf_page_\nx nolu_mark_pdf_page_3"
                                  << Words{{1, "nolu"}, {1, "mark"}, {1, "pdf"}, {1, "page"}, {1, "x"},
                                           {1, "nolu"}, {1, "mark"}, {1, "pdf"}, {1, "page"},
                                           {1, "x"}, {1, "nolu"}, {1, "mark"}, {1, "pdf"}, {1, "page"}, {1, "3"}};
    QTest::newRow("digits and letters") << "B-Plan 12a, §3" << Words{{1, "b"}, {1, "plan"}, {1, "12a"}, {1, "3"}};
    QTest::newRow("long word cut") << QString(70, QLatin1Char('x')) << Words{{1, QString(64, QLatin1Char('x'))}};
    QTest::newRow("empty") << "" << Words{};
}

void TestFtTextReader::splitting()
{
    QFETCH(QString, text);
    QFETCH(Words, expected);
    QCOMPARE(split(text), expected);
}

void TestFtTextReader::positionsPerPage()
{
    QVector<int> positions;
    split("a b\nnolu_mark_pdf_page_2\nc d\nnolu_mark_pdf_page_1\ne\nnolu_mark_pdf_page_2\nf", &positions);
    // Page 1: a0 b1 e2; page 2: c0 d1 f2 (a page that comes back continues its count).
    QCOMPARE(positions, QVector<int>({0, 1, 0, 1, 2, 2}));
}

void TestFtTextReader::decoding()
{
    QCOMPARE(FtTextReader::Decode(QByteArray("L\xc3\xa4rm")), QString::fromUtf8("Lärm"));
    QCOMPARE(FtTextReader::Decode(QByteArray("L\xe4rm \x80")), QString::fromUtf8("Lärm €"));
}

void TestFtTextReader::htmlAndBinaryText()
{
    QCOMPARE(split(FtTextReader::StripHtml("<p class=\"x\">L&auml;rm&amp;Schutz</p><br>&#252;ber")),
             (Words{{1, "lärm"}, {1, "schutz"}, {1, "über"}}));
    const char raw[] = "\x01\x02" "Wand\x00\x03" "ab\x00Schutz zone\x05";
    const QByteArray doc(raw, sizeof(raw) - 1);
    QCOMPARE(FtTextReader::PrintableRuns(doc), QByteArray("Wand\nSchutz zone\n"));
}

void TestFtTextReader::wildcards_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("matches");
    QTest::newRow("exact") << "wand" << "wand" << true;
    QTest::newRow("exact differs") << "wand" << "wände" << false;
    QTest::newRow("contains") << "*lärm*" << "lärmschutz" << true;
    QTest::newRow("contains at end") << "*lärm*" << "verkehrslärm" << true;
    QTest::newRow("suffix") << "*schutz" << "lärmschutz" << true;
    QTest::newRow("suffix not prefix") << "*schutz" << "schutzwand" << false;
    QTest::newRow("prefix") << "wand*" << "wandhöhe" << true;
    QTest::newRow("inner") << "w*d" << "wand" << true;
    QTest::newRow("inner backtracks") << "a*b*c" << "aXbYbZc" << true;
    QTest::newRow("inner fails") << "a*b*c" << "aXbYbZ" << false;
    QTest::newRow("star alone") << "*" << "anything" << true;
}

void TestFtTextReader::wildcards()
{
    QFETCH(QString, pattern);
    QFETCH(QString, word);
    QFETCH(bool, matches);
    QCOMPARE(FtSession::WildcardMatch(pattern, word), matches);
}

void TestFtTextReader::queryTerms_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("terms");
    QTest::newRow("blanks") << " *Schutz \t Wand*\r\n" << QStringList{"*schutz", "wand*"};
    QTest::newRow("punctuation splits like the text") << "*Lärm-Schutz*" << QStringList{"*lärm", "schutz*"};
    QTest::newRow("empty") << "  " << QStringList{};
}

void TestFtTextReader::queryTerms()
{
    QFETCH(QString, query);
    QFETCH(QStringList, terms);
    QCOMPARE(FtSession::QueryTerms(query), terms);
}

void TestFtTextReader::postingsRoundTripAndDamage()
{
    std::string encoded;
    FtPostings::AppendGroup(encoded, 3, {MakeSpot(1, 0), MakeSpot(1, 7), MakeSpot(4, 2)});
    FtPostings::AppendGroup(encoded, 900, {MakeSpot(70000, 123456)});
    std::vector<std::pair<uint32_t, FtSpot>> seen;
    QVERIFY(FtPostings::Decode(encoded, [&](uint32_t f, FtSpot s) { seen.emplace_back(f, s); }));
    const std::vector<std::pair<uint32_t, FtSpot>> expected{
        {3, MakeSpot(1, 0)}, {3, MakeSpot(1, 7)}, {3, MakeSpot(4, 2)}, {900, MakeSpot(70000, 123456)}};
    QVERIFY(seen == expected);
    QCOMPARE(SpotPage(MakeSpot(70000, 5)), 70000);
    const std::string cut = encoded.substr(0, encoded.size() - 2);
    QVERIFY(!FtPostings::Decode(cut, [](uint32_t, FtSpot) {}));
    QVERIFY(!FtPostings::Decode(std::string("\x01\xff\xff\xff\x0f", 5), [](uint32_t, FtSpot) {}));
}

NOLU_TEST_MAIN(TestFtTextReader)
#include "tst_fttextreader.moc"
