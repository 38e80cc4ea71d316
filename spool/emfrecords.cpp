#include "emfrecords.h"

#include <cmath>
#include <cstring>

float EmfLe::F32(const char *p)
{
    const quint32 bits = U32(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

namespace {
EmfRectL readRect(const char *p)
{
    EmfRectL r;
    r.left = EmfLe::I32(p);
    r.top = EmfLe::I32(p + 4);
    r.right = EmfLe::I32(p + 8);
    r.bottom = EmfLe::I32(p + 12);
    return r;
}
} // namespace

bool EmfHeader::Read(const char *data, qint64 size)
{
    if (!data || size < MinimumSize)
        return false;
    iType = EmfLe::U32(data);
    nSize = EmfLe::U32(data + 4);
    rclBounds = readRect(data + 8);
    rclFrame = readRect(data + 24);
    dSignature = EmfLe::U32(data + 40);
    nVersion = EmfLe::U32(data + 44);
    nBytes = EmfLe::U32(data + 48);
    nRecords = EmfLe::U32(data + 52);
    nHandles = EmfLe::U16(data + 56);
    nDescription = EmfLe::U32(data + 60);
    offDescription = EmfLe::U32(data + 64);
    nPalEntries = EmfLe::U32(data + 68);
    szlDeviceCx = EmfLe::I32(data + 72);
    szlDeviceCy = EmfLe::I32(data + 76);
    szlMillimetersCx = EmfLe::I32(data + 80);
    szlMillimetersCy = EmfLe::I32(data + 84);
    return true;
}

bool EmfHeader::IsUsable(qint64 available) const
{
    if (iType != 1 || dSignature != Signature || nSize < MinimumSize || nSize > nBytes || nBytes < MinimumSize
        || qint64(nBytes) > available || szlDeviceCx <= 0 || szlDeviceCy <= 0 || szlMillimetersCx <= 0
        || szlMillimetersCy <= 0)
        return false;
    // Pages are laid out one below the other in page units: a page of more than about ten
    // kilometres is damage, and its sums would leave the range.
    const double limit = 1 << 30;
    auto fits = [&](double v) { return std::fabs(v) <= limit; };
    const double unitsPerPixelX = 100.0 * szlMillimetersCx / szlDeviceCx;
    const double unitsPerPixelY = 100.0 * szlMillimetersCy / szlDeviceCy;
    return fits(100.0 * szlMillimetersCx) && fits(100.0 * szlMillimetersCy) && fits(rclFrame.left)
        && fits(rclFrame.top) && fits(rclFrame.right) && fits(rclFrame.bottom)
        && fits(rclBounds.left * unitsPerPixelX) && fits(rclBounds.right * unitsPerPixelX)
        && fits(rclBounds.top * unitsPerPixelY) && fits(rclBounds.bottom * unitsPerPixelY);
}
