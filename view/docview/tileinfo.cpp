#include "tileinfo.h"

#include <atomic>
#include <cstring>

namespace {
std::atomic<int> g_liveTiles{0};
}

TileInfo::TileInfo()
{
    ++g_liveTiles;
}

TileInfo::TileInfo(const TileInfo &other) : rect(other.rect), state(other.state), name(other.name), image(other.image)
{
    ++g_liveTiles;
}

TileInfo &TileInfo::operator=(const TileInfo &other) = default;

TileInfo::~TileInfo()
{
    --g_liveTiles;
}

int TileInfo::LiveCount()
{
    return g_liveTiles.load();
}

void TileInfo::SetRect(const QRect &newRect)
{
    if (newRect == rect || newRect.width() <= 0 || newRect.height() <= 0)
        return;
    rect = newRect;
    image = QImage(rect.size(), QImage::Format_ARGB32);
    image.fill(0xFFFFFFFFu);
}

void TileInfo::SetBits(const unsigned char *bits)
{
    if (!bits || rect.width() <= 0 || rect.height() <= 0 || image.size() != rect.size())
        return;
    const int rowBytes = rect.width() * 4;
    if (image.bytesPerLine() == rowBytes) {
        std::memcpy(image.bits(), bits, size_t(rowBytes) * size_t(rect.height()));
        return;
    }
    for (int y = 0; y < rect.height(); ++y)
        std::memcpy(image.scanLine(y), bits + size_t(y) * size_t(rowBytes), size_t(rowBytes));
}
