#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where a word occurs: page in the high and position in the low 32 bits, so that the positions of
// one file sort in reading order and the next word of a page is the value plus one.
using FtSpot = uint64_t;

inline FtSpot MakeSpot(uint32_t page, uint32_t position)
{
    return (FtSpot(page) << 32) | position;
}

// Pages are ints for the callers; a stored spot beyond the last one is damage.
constexpr FtSpot MaxSpot = (FtSpot(INT32_MAX) << 32) | UINT32_MAX;

inline int SpotPage(FtSpot spot)
{
    return int(spot >> 32);
}

// The occurrences of one word, stored as a sequence of file groups: file id, count, byte length,
// then the spots of that file as deltas. Groups of later files can be appended to a stored list as
// bytes, and a reader can skip or size a group from its header alone.
class FtPostings
{
public:
    // Appends one file's group; spots must be sorted ascending.
    static void AppendGroup(std::string &encoded, uint32_t fileId, const std::vector<FtSpot> &spots);

    // Calls visit(fileId, count, begin, end) for every group; false when the bytes are damaged.
    template <typename GroupVisitor>
    static bool ForEachGroup(const std::string &encoded, GroupVisitor visit);
    // Calls visit(spot) for the count spots of one group's bytes; false when they are damaged.
    template <typename Visitor>
    static bool DecodeGroup(const unsigned char *p, const unsigned char *end, uint64_t count, Visitor visit);
    // Calls visit(fileId, spot) for every occurrence; false when the bytes are damaged.
    template <typename Visitor>
    static bool Decode(const std::string &encoded, Visitor visit);

    // Appends the pages of a file's spots in ascending order, one entry per spot.
    static void AppendPagesInOrder(const FtSpot *begin, const FtSpot *end, std::vector<int> &pages);

    static bool ReadVarint(const unsigned char *&p, const unsigned char *end, uint64_t &value)
    {
        if (p < end && !(*p & 0x80)) {
            value = *p++;
            return true;
        }
        value = 0;
        for (int shift = 0; shift < 64 && p < end; shift += 7) {
            const unsigned char byte = *p++;
            value |= uint64_t(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return true;
        }
        return false;
    }
};

template <typename GroupVisitor>
bool FtPostings::ForEachGroup(const std::string &encoded, GroupVisitor visit)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(encoded.data());
    const unsigned char *end = p + encoded.size();
    while (p < end) {
        uint64_t fileId = 0;
        uint64_t count = 0;
        uint64_t length = 0;
        if (!ReadVarint(p, end, fileId) || !ReadVarint(p, end, count) || !ReadVarint(p, end, length)
            || length > uint64_t(end - p) || count > length)
            return false;
        if (!visit(uint32_t(fileId), count, p, p + length))
            return false;
        p += length;
    }
    return true;
}

template <typename Visitor>
bool FtPostings::DecodeGroup(const unsigned char *p, const unsigned char *end, uint64_t count, Visitor visit)
{
    FtSpot spot = 0;
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t delta = 0;
        if (!ReadVarint(p, end, delta) || delta > MaxSpot - spot)
            return false;
        spot += delta;
        visit(spot);
    }
    return p == end;
}

template <typename Visitor>
bool FtPostings::Decode(const std::string &encoded, Visitor visit)
{
    return ForEachGroup(encoded, [&visit](uint32_t fileId, uint64_t count, const unsigned char *p,
                                          const unsigned char *end) {
        return DecodeGroup(p, end, count, [&visit, fileId](FtSpot spot) { visit(fileId, spot); });
    });
}
