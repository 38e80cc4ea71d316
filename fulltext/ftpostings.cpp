#include "ftpostings.h"

#include <algorithm>

namespace {

void writeVarint(std::string &out, uint64_t value)
{
    while (value >= 0x80) {
        out += char((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += char(value);
}

} // namespace

void FtPostings::AppendGroup(std::string &encoded, uint32_t fileId, const std::vector<FtSpot> &spots,
                             FtSpotCoding coding)
{
    std::string deltas;
    deltas.reserve(spots.size() * 2);
    FtSpot previous = 0;
    for (FtSpot spot : spots) {
        if (coding == FtSpotCoding::SpotDeltas) {
            writeVarint(deltas, spot - previous);
        } else if (SpotPage(spot) == SpotPage(previous)) {
            writeVarint(deltas, uint64_t(uint32_t(spot) - uint32_t(previous)) << 1);
        } else {
            writeVarint(deltas, (uint64_t(SpotPage(spot) - SpotPage(previous)) << 1) | 1);
            writeVarint(deltas, uint32_t(spot));
        }
        previous = spot;
    }
    if (coding == FtSpotCoding::SpotDeltas) {
        writeVarint(encoded, fileId);
        writeVarint(encoded, spots.size());
        writeVarint(encoded, deltas.size());
    } else {
        writeVarint(encoded, uint64_t(fileId) << 1 | (spots.size() == 1 ? 1 : 0));
        if (spots.size() != 1)
            writeVarint(encoded, spots.size());
    }
    encoded += deltas;
}

void FtPostings::AppendPagesInOrder(const FtSpot *begin, const FtSpot *end, std::vector<int> &pages)
{
    if (begin == end)
        return;
    // Pages of one file span a small range, so counting them is cheaper than sorting the spots.
    int low = SpotPage(*begin);
    int high = low;
    for (const FtSpot *p = begin; p != end; ++p) {
        low = std::min(low, SpotPage(*p));
        high = std::max(high, SpotPage(*p));
    }
    const size_t first = pages.size();
    const int64_t span = int64_t(high) - int64_t(low);
    if (span > (1 << 16)) {
        for (const FtSpot *p = begin; p != end; ++p)
            pages.push_back(SpotPage(*p));
        std::sort(pages.begin() + long(first), pages.end());
        return;
    }
    // Most files have few pages: their counts fit on the stack.
    size_t few[64] = {};
    std::vector<size_t> many;
    size_t *counts = few;
    if (span >= 64) {
        many.assign(size_t(span) + 1, 0);
        counts = many.data();
    }
    for (const FtSpot *p = begin; p != end; ++p)
        ++counts[size_t(int64_t(SpotPage(*p)) - low)];
    pages.resize(first + size_t(end - begin));
    int *out = pages.data() + first;
    for (int64_t i = 0; i <= span; ++i)
        for (size_t k = 0; k < counts[i]; ++k)
            *out++ = low + int(i);
}
