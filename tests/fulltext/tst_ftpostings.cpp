// Stored posting lists come from an index file that may be damaged: pages beyond the int range
// and spots that overflow are refused, and page lists of any spread come out in order.
#include "ftpostings.h"
#include "nolutestsupport.h"

#include <algorithm>
#include <vector>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<FtSpot>)
Q_DECLARE_METATYPE(FtSpotCoding)

class TestFtPostings : public QObject
{
    Q_OBJECT
private slots:
    void soundListsDecode();
    void codingsRoundTrip_data();
    void codingsRoundTrip();
    void damagedPageStepsAreRefused_data();
    void damagedPageStepsAreRefused();
    void damagedListsAreRefused_data();
    void damagedListsAreRefused();
    void pagesInOrder_data();
    void pagesInOrder();
};

namespace {

std::string varints(std::initializer_list<uint64_t> values)
{
    std::string out;
    for (uint64_t value : values) {
        while (value >= 0x80) {
            out += char((value & 0x7f) | 0x80);
            value >>= 7;
        }
        out += char(value);
    }
    return out;
}

std::string group(uint64_t fileId, const std::string &deltas, uint64_t count)
{
    return varints({fileId, count, deltas.size()}) + deltas;
}

} // namespace

void TestFtPostings::soundListsDecode()
{
    std::string encoded;
    const std::vector<FtSpot> spots{MakeSpot(0, 3), MakeSpot(1, 0), MakeSpot(INT32_MAX, UINT32_MAX)};
    FtPostings::AppendGroup(encoded, 4, spots);
    FtPostings::AppendGroup(encoded, 9, {MakeSpot(2, 7)});
    std::vector<std::pair<uint32_t, FtSpot>> read;
    QVERIFY(FtPostings::Decode(encoded, [&read](uint32_t file, FtSpot spot) { read.emplace_back(file, spot); }));
    const std::vector<std::pair<uint32_t, FtSpot>> expected{
        {4, spots[0]}, {4, spots[1]}, {4, spots[2]}, {9, MakeSpot(2, 7)}};
    QVERIFY(read == expected);
}

void TestFtPostings::codingsRoundTrip_data()
{
    QTest::addColumn<FtSpotCoding>("coding");
    QTest::addColumn<std::vector<FtSpot>>("spots");
    const std::vector<FtSpot> extremes{MakeSpot(0, 0),         MakeSpot(0, 1),        MakeSpot(0, 200),
                                       MakeSpot(1, 0),         MakeSpot(1, UINT32_MAX), MakeSpot(3, 5),
                                       MakeSpot(INT32_MAX, 0), MakeSpot(INT32_MAX, UINT32_MAX)};
    const std::vector<FtSpot> manyPages{MakeSpot(1, 299), MakeSpot(2, 0), MakeSpot(2, 63), MakeSpot(2, 64),
                                        MakeSpot(130, 7), MakeSpot(131, 7)};
    for (const FtSpotCoding coding : {FtSpotCoding::SpotDeltas, FtSpotCoding::PageSteps}) {
        const char *name = coding == FtSpotCoding::SpotDeltas ? "spot deltas" : "page steps";
        QTest::addRow("%s: extremes", name) << coding << extremes;
        QTest::addRow("%s: many pages", name) << coding << manyPages;
        QTest::addRow("%s: one spot", name) << coding << std::vector<FtSpot>{MakeSpot(7, 3)};
    }
}

void TestFtPostings::codingsRoundTrip()
{
    QFETCH(FtSpotCoding, coding);
    QFETCH(std::vector<FtSpot>, spots);
    std::string encoded;
    FtPostings::AppendGroup(encoded, 2, spots, coding);
    FtPostings::AppendGroup(encoded, 300, {MakeSpot(1, 1)}, coding);
    std::vector<std::pair<uint32_t, FtSpot>> read;
    QVERIFY(FtPostings::Decode(encoded, coding,
                               [&read](uint32_t file, FtSpot spot) { read.emplace_back(file, spot); }));
    std::vector<std::pair<uint32_t, FtSpot>> expected;
    for (FtSpot spot : spots)
        expected.emplace_back(2, spot);
    expected.emplace_back(300, MakeSpot(1, 1));
    QVERIFY(read == expected);
}

void TestFtPostings::damagedPageStepsAreRefused_data()
{
    QTest::addColumn<std::string>("encoded");
    // A group of file 1: one spot, or a count of spots.
    const std::string single = varints({3});
    const std::string two = varints({2, 2});
    QTest::newRow("page beyond the int range") << single + varints({(uint64_t(INT32_MAX) + 1) << 1 | 1, 0});
    QTest::newRow("pages that add up beyond the int range") << two + varints({uint64_t(INT32_MAX) << 1 | 1, 0, 3, 0});
    QTest::newRow("position beyond 32 bits") << single + varints({3, uint64_t(UINT32_MAX) + 1});
    QTest::newRow("positions that add up beyond 32 bits") << two + varints({3, UINT32_MAX, 2});
    QTest::newRow("step to the same page") << two + varints({3, 5, 1, 2});
    QTest::newRow("page step without its position") << single + varints({3});
    QTest::newRow("fewer steps than the count") << two + varints({3, 5});
    QTest::newRow("count beyond the bytes") << varints({2, UINT64_MAX / 2, 3, 5});
    QTest::newRow("count of zero") << varints({2, 0}) + single;
    QTest::newRow("file id beyond 32 bits") << varints({uint64_t(UINT32_MAX) * 4 + 1, 3, 5});
}

void TestFtPostings::damagedPageStepsAreRefused()
{
    QFETCH(std::string, encoded);
    std::vector<FtSpot> spots;
    QVERIFY(!FtPostings::Decode(encoded, FtSpotCoding::PageSteps,
                                [&spots](uint32_t, FtSpot spot) { spots.push_back(spot); }));
    for (FtSpot spot : spots)
        QVERIFY(SpotPage(spot) >= 0);
}

void TestFtPostings::damagedListsAreRefused_data()
{
    QTest::addColumn<std::string>("encoded");
    std::string beyondInt;
    FtPostings::AppendGroup(beyondInt, 1, {MakeSpot(uint32_t(INT32_MAX) + 1, 0)});
    QTest::newRow("page beyond the int range") << beyondInt;
    QTest::newRow("spots that wrap around") << group(1, varints({UINT64_MAX / 2, UINT64_MAX / 2 + 5}), 2);
    // The file that once ended the program: a page span the old int arithmetic overflowed.
    QTest::newRow("stored damage") << std::string("\x07\x02\x0b\x7c\xff\xff\xff\xff\xff\xff\xff\xff\xff\x00", 14);
    QTest::newRow("more spots than bytes") << group(1, varints({1}), 2);
    QTest::newRow("length beyond the end") << varints({1, 1, 50, 1});
}

void TestFtPostings::damagedListsAreRefused()
{
    QFETCH(std::string, encoded);
    std::vector<FtSpot> spots;
    QVERIFY(!FtPostings::Decode(encoded, [&spots](uint32_t, FtSpot spot) { spots.push_back(spot); }));
    for (FtSpot spot : spots)
        QVERIFY(SpotPage(spot) >= 0);
}

void TestFtPostings::pagesInOrder_data()
{
    QTest::addColumn<std::vector<int>>("pages");
    QTest::newRow("close pages") << std::vector<int>{3, 1, 2, 1};
    QTest::newRow("first and last int page") << std::vector<int>{INT32_MAX, 0, 5, 0, INT32_MAX};
    QTest::newRow("one page") << std::vector<int>{7};
}

void TestFtPostings::pagesInOrder()
{
    QFETCH(std::vector<int>, pages);
    std::vector<FtSpot> spots;
    for (size_t i = 0; i < pages.size(); ++i)
        spots.push_back(MakeSpot(uint32_t(pages[i]), uint32_t(i)));
    std::vector<int> ordered{-1};
    FtPostings::AppendPagesInOrder(spots.data(), spots.data() + spots.size(), ordered);
    std::vector<int> expected = pages;
    std::sort(expected.begin(), expected.end());
    expected.insert(expected.begin(), -1);
    QVERIFY(ordered == expected);
}

NOLU_TEST_MAIN(TestFtPostings)
#include "tst_ftpostings.moc"
