// Search results against a plain reference: the fixture's text is split again, and every position
// of every page is tried against the query's terms. The fixture's word frequencies put lists into
// every place the index keeps them: kept in memory, in the row, and in a blob. The same holds for an
// index in the older layout, read as it is and extended in its own layout.
#include "ftpostings.h"
#include "ftsession.h"
#include "fttextreader.h"
#include "nolutestsupport.h"

#include <fbengine.h>
#include <ktdatabase.h>
#include <ktrecordset.h>
#include <ktstatement.h>

#include <QFile>

#include <map>
#include <vector>

namespace {

using Results = std::vector<std::pair<QByteArray, std::vector<int>>>;

// Deterministic text: a few very common words, fragments in several places of their words, and a
// long tail of words that occur once or twice.
QByteArray fixtureText(uint32_t seed, int pages)
{
    static const char *const common[] = {"der", "der", "der", "der", "schutz", "schutz", "wand", "l\xc3\xa4rmschutz",
                                         "schutzwand", "bau", "umbau", "schutzbau", "wand", ("stra\xc3\x9f" "e")};
    uint32_t state = seed;
    auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7fff;
    };
    QByteArray text;
    for (int page = 1; page <= pages; ++page) {
        text += "nolu_mark_pdf_page_" + QByteArray::number(page) + "\n";
        for (int w = 0; w < 160; ++w) {
            const uint32_t pick = next() % 20;
            if (pick < sizeof common / sizeof common[0])
                text += common[pick];
            else
                text += (pick % 2 ? "wort" : "schutzwort") + QByteArray::number(next() % 300);
            text += (w % 11 == 10) ? "\n" : " ";
        }
    }
    return text;
}

bool matchesTerm(const QString &term, const QString &word)
{
    return term.contains(QLatin1Char('*')) ? FtSession::WildcardMatch(term, word)
                                           : word == term.left(FtTextReader::MaxWordLength);
}

// Every file in index order (by name), every page ascending, every position tried.
Results reference(const QStringList &files, const QString &query)
{
    const QStringList terms = FtSession::QueryTerms(query);
    Results results;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        std::map<int, std::map<int, QString>> pages;
        const auto sink = [&pages](int page, int position, const QString &word) { pages[page][position] = word; };
        FtTextReader::SplitText(FtTextReader::Decode(file.readAll()), sink);
        std::vector<int> hits;
        for (const auto &page : pages)
            for (const auto &start : page.second) {
                bool hit = !terms.isEmpty();
                for (int t = 0; hit && t < terms.size(); ++t) {
                    const auto word = page.second.find(start.first + t);
                    hit = word != page.second.end() && matchesTerm(terms.at(t), word->second);
                }
                if (hit)
                    hits.push_back(page.first);
            }
        if (!hits.empty())
            results.emplace_back(QFile::encodeName(path), hits);
    }
    return results;
}

Results search(const QString &indexPath, const QString &query)
{
    FtSession session(1);
    Results results;
    int count = 0;
    if (session.OpenIndex(indexPath) != FT_OK || session.Search(query, &count, nullptr, nullptr) != FT_OK)
        return {{"failed", {}}};
    for (int i = 0; i < count; ++i) {
        char name[4096];
        std::vector<int> pages;
        if (session.GetMatch(i, name, sizeof name - 1, &pages) != FT_OK)
            return {{"no match", {}}};
        results.emplace_back(QByteArray(name), pages);
    }
    return results;
}

// Rewrites an index into the older layout: spot deltas, a 4000-byte inline column, format 3.
bool toOlderLayout(const QString &path)
{
    KTDatabase db(DBAD(KT_DB_FIREBIRD, std::string(), QFile::encodeName(path).toStdString(), std::string(),
                       std::string()));
    if (!db.Connect()
        || !db.Execute("ALTER TABLE FT_WORDS ALTER INLINE_POSTINGS TYPE VARCHAR(4000) CHARACTER SET OCTETS"))
        return false;
    std::vector<std::pair<int, std::string>> lists;
    {
        KTRecordset rs;
        if (!rs.Open(db, "SELECT ID, INLINE_POSTINGS, POSTINGS FROM FT_WORDS"))
            return false;
        while (rs.Next())
            lists.emplace_back(int(rs.GetInt(0)), rs.IsNull(2) ? rs.GetText(1) : rs.GetBlob(2));
    }
    if (!db.BeginTransaction())
        return false;
    KTStatement update;
    if (!update.Prepare(db, "UPDATE FT_WORDS SET INLINE_POSTINGS = ?, POSTINGS = ? WHERE ID = ?"))
        return false;
    for (const auto &list : lists) {
        std::string older;
        const bool intact = FtPostings::ForEachGroup(
            list.second, FtSpotCoding::PageSteps,
            [&older](uint32_t fileId, uint64_t count, const unsigned char *p, const unsigned char *end) {
                std::vector<FtSpot> spots;
                const bool read = FtPostings::DecodeGroup(p, end, count, FtSpotCoding::PageSteps,
                                                          [&spots](FtSpot spot) { spots.push_back(spot); });
                FtPostings::AppendGroup(older, fileId, spots, FtSpotCoding::SpotDeltas);
                return read;
            });
        const bool inRow = older.size() <= 4000;
        if (!intact || !(inRow ? update.BindText(1, older) && update.BindNull(2)
                               : update.BindNull(1) && update.BindBlob(2, older.data(), older.size()))
            || !update.BindInt(3, list.first) || !update.Execute())
            return false;
    }
    return db.Execute("UPDATE FT_META SET FORMAT = 3") && db.Commit();
}

long long storedFormat(const QString &path)
{
    KTDatabase db(DBAD(KT_DB_FIREBIRD, std::string(), QFile::encodeName(path).toStdString(), std::string(),
                       std::string()));
    KTRecordset rs;
    return db.Connect() && rs.Open(db, "SELECT FORMAT FROM FT_META") && rs.Next() ? rs.GetInt(0) : -1;
}

} // namespace

class TestFtQuery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void resultsMatchReference_data();
    void resultsMatchReference();
    void olderIndexIsExtendedInItsLayout();

private:
    NoluTest::TestFolder m_folder;
    QStringList m_files;
    QString m_current;
    QString m_older;
};

void TestFtQuery::initTestCase()
{
    // The last file ends with a new word, so that the vocabulary's last word is one that matches.
    for (int f = 0; f < 4; ++f)
        m_files << m_folder.write(QStringLiteral("docs/plan%1.txt").arg(f),
                                  fixtureText(uint32_t(17 + f), 5 + 2 * f) + (f == 3 ? "schlussschutz\n" : ""));
    m_current = m_folder.filePath(QStringLiteral("current.dbi"));
    m_older = m_folder.filePath(QStringLiteral("older.dbi"));
    FtSession builder(1);
    QCOMPARE(builder.AddDirectory(m_folder.filePath(QStringLiteral("docs"))), int(FT_OK));
    QCOMPARE(builder.CreateIndex(m_current, QStringLiteral("*.txt"), nullptr, false), int(FT_OK));
    QVERIFY(QFile::copy(m_current, m_older));
    QVERIFY(toOlderLayout(m_older));
    QCOMPARE(storedFormat(m_older), 3LL);
}

void TestFtQuery::cleanupTestCase()
{
    Fb::Shutdown();
}

void TestFtQuery::resultsMatchReference_data()
{
    QTest::addColumn<bool>("older");
    QTest::addColumn<QString>("query");
    const QStringList queries{QStringLiteral("*schutz*"),       QStringLiteral("schutz*"),
                              QStringLiteral("*schutz"),        QStringLiteral("schutz"),
                              QStringLiteral("*L\u00c4RM*"),   QStringLiteral("l*rm*"),
                              QStringLiteral("*wort1*"),        QStringLiteral("*"),
                              QStringLiteral("*z*"),            QStringLiteral("s*z"),
                              QStringLiteral("*u*a*"),          QStringLiteral("*sch*tz*"),
                              QStringLiteral("der *schutz"),    QStringLiteral("*schutz wand*"),
                              QStringLiteral("schutz* wand der"), QStringLiteral("*xyz*")};
    for (const bool older : {false, true})
        for (const QString &query : queries)
            QTest::addRow("%s %s", older ? "older" : "current", qPrintable(query)) << older << query;
}

void TestFtQuery::resultsMatchReference()
{
    QFETCH(bool, older);
    QFETCH(QString, query);
    const Results expected = reference(m_files, query);
    const Results found = search(older ? m_older : m_current, query);
    QCOMPARE(found.size(), expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
        QCOMPARE(found[i].first, expected[i].first);
        QVERIFY2(found[i].second == expected[i].second, found[i].first.constData());
    }
}

void TestFtQuery::olderIndexIsExtendedInItsLayout()
{
    const QString extended = m_folder.filePath(QStringLiteral("extended.dbi"));
    QVERIFY(QFile::copy(m_older, extended));
    const QStringList files =
        m_files + QStringList{m_folder.write(QStringLiteral("docs/plan9.txt"), fixtureText(99, 4))};
    FtSession builder(1);
    QCOMPARE(builder.AddDirectory(m_folder.filePath(QStringLiteral("docs"))), int(FT_OK));
    QCOMPARE(builder.CreateIndex(extended, QStringLiteral("*.txt"), nullptr, true), int(FT_OK));
    QCOMPARE(storedFormat(extended), 3LL);
    for (const QString &query : {QStringLiteral("*schutz*"), QStringLiteral("der schutz*")}) {
        const Results expected = reference(files, query);
        QVERIFY(!expected.empty());
        QCOMPARE(expected.back().first, QFile::encodeName(files.last()));
        QVERIFY(search(extended, query) == expected);
    }
    QVERIFY(QFile::remove(files.last()));
}

NOLU_TEST_MAIN(TestFtQuery)
#include "tst_ftquery.moc"
