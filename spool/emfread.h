#pragma once

#include "emfrecords.h"

#include <QPointF>
#include <QRectF>

// Reads of geometry fields shared by the drawing records.
namespace EmfRead {

inline QPointF pointAt(const char *p)
{
    return QPointF(EmfLe::I32(p), EmfLe::I32(p + 4));
}

// Metafile rectangles are inclusive.
inline QRectF rectAt(const char *p)
{
    return QRectF(QPointF(EmfLe::I32(p), EmfLe::I32(p + 4)), QPointF(EmfLe::I32(p + 8), EmfLe::I32(p + 12)));
}

// Whether length bytes at offset lie inside a record of size bytes.
inline bool inside(qint64 offset, qint64 length, qint64 size)
{
    return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
}

} // namespace EmfRead
