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

inline int SpotPage(FtSpot spot)
{
    return int(spot >> 32);
}

// The occurrences of one word, stored as a sequence of file groups: file id, count, then the
// spots of that file as deltas. Groups of later files can be appended to a stored list as bytes.
class FtPostings
{
public:
    // Appends one file's group; spots must be sorted ascending.
    static void AppendGroup(std::string &encoded, uint32_t fileId, const std::vector<FtSpot> &spots);

    // Calls visit(fileId, spot) for every occurrence; false when the bytes are damaged.
    template <typename Visitor>
    static bool Decode(const std::string &encoded, Visitor visit);

    static bool ReadVarint(const unsigned char *&p, const unsigned char *end, uint64_t &value);
};

template <typename Visitor>
bool FtPostings::Decode(const std::string &encoded, Visitor visit)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(encoded.data());
    const unsigned char *end = p + encoded.size();
    while (p < end) {
        uint64_t fileId = 0;
        uint64_t count = 0;
        if (!ReadVarint(p, end, fileId) || !ReadVarint(p, end, count) || count > uint64_t(end - p))
            return false;
        FtSpot spot = 0;
        for (uint64_t i = 0; i < count; ++i) {
            uint64_t delta = 0;
            if (!ReadVarint(p, end, delta))
                return false;
            spot += delta;
            visit(uint32_t(fileId), spot);
        }
    }
    return true;
}
