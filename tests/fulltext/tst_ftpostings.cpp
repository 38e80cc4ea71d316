// Stored posting lists come from an index file that may be damaged: pages beyond the int range
// and spots that overflow are refused, and page lists of any spread come out in order.
#include "ftpostings.h"
#include "nolutestsupport.h"

#include <algorithm>
#include <vector>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<int>)

class TestFtPostings : public QObject
{
    Q_OBJECT
private slots:
    void soundListsDecode();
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
