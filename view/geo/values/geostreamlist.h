#pragma once

#include "streamvalues.h"

#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QtGlobal>

// Reading lists from stored blobs. Qt's own list reader reserves room for the count it reads, so a
// damaged count can ask for gigabytes before the first element fails. These readers check the count
// against the bytes that are left (each element needs at least minimumBytes) before they reserve, and
// leave the list empty with the stream's error status when anything is wrong.
namespace GeoStream {

inline bool countFits(QDataStream &stream, quint32 count, qint64 minimumBytes)
{
    return StreamValues::countFits(stream, count, minimumBytes);
}

template <typename T, typename ReadOne>
void readList(QDataStream &stream, QList<T> &list, qint64 minimumBytes, ReadOne readOne)
{
    list.clear();
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return;
    if (!countFits(stream, count, minimumBytes)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    list.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        T item;
        readOne(stream, item);
        if (stream.status() != QDataStream::Ok) {
            list.clear();
            return;
        }
        list.append(item);
    }
}

template <typename T>
void readList(QDataStream &stream, QList<T> &list, qint64 minimumBytes)
{
    readList(stream, list, minimumBytes, [](QDataStream &in, T &item) { in >> item; });
}

// A list of point lists: a 32-bit count of lists, each list a 32-bit count and its points.
template <typename T>
void readListOfLists(QDataStream &stream, QList<QList<T>> &lists, qint64 minimumPointBytes)
{
    readList(stream, lists, 4, [minimumPointBytes](QDataStream &in, QList<T> &points) {
        readList(in, points, minimumPointBytes);
    });
}

// Smallest stream forms, for the count checks above.
constexpr qint64 PointFBytes = 17;
constexpr qint64 IntBytes = 4;
constexpr qint64 StringBytes = 4;

} // namespace GeoStream
