#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

// How a list is laid out. SpotDeltas (files of format 3): every group starts with its file id,
// count and byte length, and its spots follow as differences of the 64-bit spots, so that every
// change of page costs five bytes. PageSteps: a group starts with its file id times two, plus one
// for a group of a single spot, and otherwise the count; a step within the page is the position
// difference times two, a step to a later page the page difference times two plus one, followed by
// the new position. Words of one page lie close together and most words occur once in a file, so
// this takes about two thirds of the space; a group's end is found by walking its steps.
enum class FtSpotCoding { SpotDeltas, PageSteps };

class FtPostings
{
public:
    // Appends one file's group; spots must be sorted ascending.
    static void AppendGroup(std::string &encoded, uint32_t fileId, const std::vector<FtSpot> &spots,
                            FtSpotCoding coding = FtSpotCoding::SpotDeltas);

    // Calls visit(fileId, count, begin, end) for every group; false when the bytes are damaged.
    template <typename GroupVisitor>
    static bool ForEachGroup(std::string_view encoded, GroupVisitor visit)
    {
        return ForEachGroup(encoded, FtSpotCoding::SpotDeltas, visit);
    }
    template <typename GroupVisitor>
    static bool ForEachGroup(std::string_view encoded, FtSpotCoding coding, GroupVisitor visit);
    // Calls visit(spot) for the count spots of one group's bytes; false when they are damaged.
    template <typename Visitor>
    static bool DecodeGroup(const unsigned char *p, const unsigned char *end, uint64_t count, Visitor visit)
    {
        return DecodeGroup(p, end, count, FtSpotCoding::SpotDeltas, visit);
    }
    template <typename Visitor>
    static bool DecodeGroup(const unsigned char *p, const unsigned char *end, uint64_t count,
                            FtSpotCoding coding, Visitor visit);
    // Calls visit(fileId, spot) for every occurrence; false when the bytes are damaged.
    template <typename Visitor>
    static bool Decode(std::string_view encoded, Visitor visit)
    {
        return Decode(encoded, FtSpotCoding::SpotDeltas, visit);
    }
    template <typename Visitor>
    static bool Decode(std::string_view encoded, FtSpotCoding coding, Visitor visit);

    // Appends the pages of a file's spots in ascending order, one entry per spot.
    static void AppendPagesInOrder(const FtSpot *begin, const FtSpot *end, std::vector<int> &pages);

    // The parts of page-step lists, each checked against the bytes left and the spot's ranges.
    static bool ReadPageStepsHeader(const unsigned char *&p, const unsigned char *end, uint32_t &fileId,
                                    uint64_t &count);
    static bool ReadPageStep(const unsigned char *&p, const unsigned char *end, uint64_t &page, uint64_t &position);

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

inline bool FtPostings::ReadPageStepsHeader(const unsigned char *&p, const unsigned char *end, uint32_t &fileId,
                                            uint64_t &count)
{
    uint64_t value = 0;
    count = 1;
    if (!ReadVarint(p, end, value) || value > (uint64_t(UINT32_MAX) << 1 | 1))
        return false;
    if (!(value & 1) && (!ReadVarint(p, end, count) || count == 0 || count > uint64_t(end - p)))
        return false;
    fileId = uint32_t(value >> 1);
    return true;
}

inline bool FtPostings::ReadPageStep(const unsigned char *&p, const unsigned char *end, uint64_t &page,
                                     uint64_t &position)
{
    uint64_t step = 0;
    if (!ReadVarint(p, end, step))
        return false;
    if (step & 1) {
        if ((step >> 1) == 0 || (step >> 1) > uint64_t(INT32_MAX) - page || !ReadVarint(p, end, position)
            || position > UINT32_MAX)
            return false;
        page += step >> 1;
    } else {
        if ((step >> 1) > UINT32_MAX - position)
            return false;
        position += step >> 1;
    }
    return true;
}

template <typename GroupVisitor>
bool FtPostings::ForEachGroup(std::string_view encoded, FtSpotCoding coding, GroupVisitor visit)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(encoded.data());
    const unsigned char *end = p + encoded.size();
    while (p < end) {
        uint32_t fileId = 0;
        uint64_t count = 0;
        const unsigned char *groupEnd = p;
        if (coding == FtSpotCoding::SpotDeltas) {
            uint64_t id = 0;
            uint64_t length = 0;
            if (!ReadVarint(p, end, id) || !ReadVarint(p, end, count) || !ReadVarint(p, end, length)
                || length > uint64_t(end - p) || count > length)
                return false;
            fileId = uint32_t(id);
            groupEnd = p + length;
        } else {
            if (!ReadPageStepsHeader(p, end, fileId, count))
                return false;
            groupEnd = p;
            uint64_t page = 0;
            uint64_t position = 0;
            for (uint64_t i = 0; i < count; ++i)
                if (!ReadPageStep(groupEnd, end, page, position))
                    return false;
        }
        if (!visit(fileId, count, p, groupEnd))
            return false;
        p = groupEnd;
    }
    return true;
}

template <typename Visitor>
bool FtPostings::DecodeGroup(const unsigned char *p, const unsigned char *end, uint64_t count, FtSpotCoding coding,
                             Visitor visit)
{
    if (coding == FtSpotCoding::SpotDeltas) {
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
    uint64_t page = 0;
    uint64_t position = 0;
    for (uint64_t i = 0; i < count; ++i) {
        if (!ReadPageStep(p, end, page, position))
            return false;
        visit(MakeSpot(uint32_t(page), uint32_t(position)));
    }
    return p == end;
}

template <typename Visitor>
bool FtPostings::Decode(std::string_view encoded, FtSpotCoding coding, Visitor visit)
{
    if (coding == FtSpotCoding::SpotDeltas)
        return ForEachGroup(encoded, coding, [&visit](uint32_t fileId, uint64_t count, const unsigned char *p,
                                                      const unsigned char *end) {
            return DecodeGroup(p, end, count, FtSpotCoding::SpotDeltas,
                               [&visit, fileId](FtSpot spot) { visit(fileId, spot); });
        });
    // Groups of page steps end where their last step ends: one walk decodes them.
    const unsigned char *p = reinterpret_cast<const unsigned char *>(encoded.data());
    const unsigned char *end = p + encoded.size();
    while (p < end) {
        uint32_t fileId = 0;
        uint64_t count = 0;
        if (!ReadPageStepsHeader(p, end, fileId, count))
            return false;
        uint64_t page = 0;
        uint64_t position = 0;
        for (uint64_t i = 0; i < count; ++i) {
            if (!ReadPageStep(p, end, page, position))
                return false;
            visit(fileId, MakeSpot(uint32_t(page), uint32_t(position)));
        }
    }
    return true;
}
