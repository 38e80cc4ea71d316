#include "emftxtlayer.h"

#include <vector>

void EmfTxtLayer::Merge(const EmfTxtInside &m)
{
    std::vector<EmfTxtInside> pieces{m};
    std::vector<std::set<EmfTxtInside>::iterator> removed;
    // Overlapping ranges count as the same key, so they sit next to each other in start order.
    auto it = ranges.lower_bound(m);
    for (; it != ranges.end() && it->Overlaps(m); ++it) {
        const EmfTxtInside &o = *it;
        if (o == m)
            continue;
        removed.push_back(it);
        if (o.start < m.start) {
            EmfTxtInside before = o;
            before.end = m.start - 1;
            pieces.push_back(before);
        }
        if (o.end > m.end) {
            EmfTxtInside after = o;
            after.start = m.end + 1;
            pieces.push_back(after);
        }
    }
    for (const auto &r : removed)
        ranges.erase(r);
    for (const EmfTxtInside &piece : pieces)
        ranges.insert(piece);
}
