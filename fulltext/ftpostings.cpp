#include "ftpostings.h"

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

void FtPostings::AppendGroup(std::string &encoded, uint32_t fileId, const std::vector<FtSpot> &spots)
{
    writeVarint(encoded, fileId);
    writeVarint(encoded, spots.size());
    FtSpot previous = 0;
    for (FtSpot spot : spots) {
        writeVarint(encoded, spot - previous);
        previous = spot;
    }
}

bool FtPostings::ReadVarint(const unsigned char *&p, const unsigned char *end, uint64_t &value)
{
    value = 0;
    for (int shift = 0; shift < 64 && p < end; shift += 7) {
        const unsigned char byte = *p++;
        value |= uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}
