#pragma once

#include "pagespool_global.h"

#include <QtEndian>
#include <QtGlobal>

// Little-endian reads of enhanced-metafile data. Every field is a fixed-width integer read unaligned,
// because the data was written on a system whose long is 32 bits wide.
namespace EmfLe {
inline qint32 I32(const char *p) { return qFromLittleEndian<qint32>(p); }
inline quint32 U32(const char *p) { return qFromLittleEndian<quint32>(p); }
inline qint16 I16(const char *p) { return qFromLittleEndian<qint16>(p); }
inline quint16 U16(const char *p) { return qFromLittleEndian<quint16>(p); }
PAGESPOOL_EXPORT float F32(const char *p);
} // namespace EmfLe

struct EmfRectL
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};

// The fixed part of a metafile's header record.
struct PAGESPOOL_EXPORT EmfHeader
{
    enum { MinimumSize = 88, Signature = 0x464D4520 };

    quint32 iType = 0;
    quint32 nSize = 0;
    EmfRectL rclBounds;
    EmfRectL rclFrame;
    quint32 dSignature = 0;
    quint32 nVersion = 0;
    quint32 nBytes = 0;
    quint32 nRecords = 0;
    quint16 nHandles = 0;
    quint32 nDescription = 0;
    quint32 offDescription = 0;
    quint32 nPalEntries = 0;
    qint32 szlDeviceCx = 0;
    qint32 szlDeviceCy = 0;
    qint32 szlMillimetersCx = 0;
    qint32 szlMillimetersCy = 0;

    // Reads the header from the first bytes of a metafile; false when they are too few.
    bool Read(const char *data, qint64 size);
    // A header that a metafile can be built on: the right type and signature, a length that covers
    // the header and lies inside the given bytes, a device size in pixels and millimetres, and
    // rectangles that stay well inside the range of page units (0.01 mm) when converted.
    bool IsUsable(qint64 available) const;
};

// A world transform as a metafile stores it.
struct EmfXform
{
    float eM11 = 1.0f;
    float eM12 = 0.0f;
    float eM21 = 0.0f;
    float eM22 = 1.0f;
    float eDx = 0.0f;
    float eDy = 0.0f;

    static EmfXform Read(const char *p)
    {
        EmfXform x;
        x.eM11 = EmfLe::F32(p);
        x.eM12 = EmfLe::F32(p + 4);
        x.eM21 = EmfLe::F32(p + 8);
        x.eM22 = EmfLe::F32(p + 12);
        x.eDx = EmfLe::F32(p + 16);
        x.eDy = EmfLe::F32(p + 20);
        return x;
    }
};
