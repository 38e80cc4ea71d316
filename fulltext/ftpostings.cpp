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
    std::string deltas;
    deltas.reserve(spots.size() * 2);
    FtSpot previous = 0;
    for (FtSpot spot : spots) {
        writeVarint(deltas, spot - previous);
        previous = spot;
    }
    writeVarint(encoded, fileId);
    writeVarint(encoded, spots.size());
    writeVarint(encoded, deltas.size());
    encoded += deltas;
}
