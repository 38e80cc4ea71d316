#pragma once

#include "founddistrictpiece.h"
#include "geostreamlist.h"
#include "pointf.h"
#include "streamvalues.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QVariant>

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

// Records that list their fields once, as a tuple of references, compare, write and read them from
// that one list, so the three can never drift apart. Reading stops at the first failure: the fields
// after it keep the values they had, and lists never reserve room for a count they were told.
namespace RecordFields {

bool same(const FoundDistrictPiece &a, const FoundDistrictPiece &b);
template <typename T>
bool same(const QList<T> &a, const QList<T> &b);
template <typename T>
bool same(const T &a, const T &b);

inline bool same(const FoundDistrictPiece &a, const FoundDistrictPiece &b)
{
    return !(a != b);
}

template <typename T>
bool same(const QList<T> &a, const QList<T> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!same(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

template <typename T>
bool same(const T &a, const T &b)
{
    return a == b;
}

// The least number of bytes one element takes in a stream, for the count checks.
template <typename T>
constexpr qint64 minimumBytes()
{
    return 1;
}
template <>
constexpr qint64 minimumBytes<PointF>()
{
    return GeoStream::PointFBytes;
}

// A record about to be read: records whose default constructor does costly work that reading
// overwrites anyway (a new identifier) offer a constructor taking Qt::Uninitialized.
template <typename T>
T blank()
{
    if constexpr (std::is_constructible_v<T, Qt::Initialization>)
        return T(Qt::Uninitialized);
    else
        return T();
}

template <typename T>
void read(QDataStream &stream, QList<T> &list);
template <typename K, typename V>
void read(QDataStream &stream, QMap<K, V> &map);
template <typename K, typename V>
void read(QDataStream &stream, QMultiMap<K, V> &map);
template <typename T>
void read(QDataStream &stream, T &value);

template <typename T>
void read(QDataStream &stream, QList<T> &list)
{
    if (stream.status() == QDataStream::Ok)
        GeoStream::readList(stream, list, minimumBytes<T>(), [](QDataStream &in, T &item) { read(in, item); });
}

// Maps as Qt writes them; every entry read goes in, also under a key that is there already.
template <typename Map, typename Insert>
void readMap(QDataStream &stream, Map &map, Insert insert)
{
    if (stream.status() != QDataStream::Ok)
        return;
    map.clear();
    quint32 count = 0;
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        typename Map::key_type key;
        typename Map::mapped_type value = blank<typename Map::mapped_type>();
        read(stream, key);
        read(stream, value);
        if (stream.status() != QDataStream::Ok) {
            map.clear();
            return;
        }
        insert(map, key, value);
    }
}

// As Qt's own map reader does, an entry under a key that is there already goes in beside it.
template <typename K, typename V>
void read(QDataStream &stream, QMap<K, V> &map)
{
    readMap(stream, map,
            [](QMap<K, V> &m, const K &k, const V &v) { static_cast<QMultiMap<K, V> &>(m).insert(k, v); });
}

template <typename K, typename V>
void read(QDataStream &stream, QMultiMap<K, V> &map)
{
    readMap(stream, map, [](QMultiMap<K, V> &m, const K &k, const V &v) { m.insert(k, v); });
}

template <typename T>
void read(QDataStream &stream, T &value)
{
    if (stream.status() != QDataStream::Ok)
        return;
    // Qt's own readers of these trust the counts they are given.
    if constexpr (std::is_same_v<T, QStringList> || std::is_same_v<T, QFont> || std::is_same_v<T, QDateTime>
                  || std::is_same_v<T, QVariant>)
        StreamValues::read(stream, value);
    else
        stream >> value;
}

// Qt's container reading without reserving for the count: the container is emptied first and
// stays empty when the stream has failed before or fails while it is read.
template <typename Container>
void readContainer(QDataStream &stream, Container &container)
{
    container.clear();
    read(stream, container);
}

template <typename Tuple, std::size_t... I>
bool equalFields(const Tuple &a, const Tuple &b, std::index_sequence<I...>)
{
    return (same(std::get<I>(a), std::get<I>(b)) && ...);
}

template <typename... T>
bool equal(const std::tuple<T...> &a, const std::tuple<T...> &b)
{
    return equalFields(a, b, std::index_sequence_for<T...>{});
}

// Maps are written from the largest key down, as stored files have them; Qt's own map writer
// goes the other way once the deprecated Qt 5 behaviour is switched off, as it is in this build.
template <typename T>
void writeValue(QDataStream &stream, const T &value);
template <typename T>
void writeValue(QDataStream &stream, const QList<T> &list);
template <typename K, typename V>
void writeValue(QDataStream &stream, const QMap<K, V> &map);
template <typename K, typename V>
void writeValue(QDataStream &stream, const QMultiMap<K, V> &map);

template <typename T>
void writeValue(QDataStream &stream, const T &value)
{
    stream << value;
}

template <typename T>
void writeValue(QDataStream &stream, const QList<T> &list)
{
    stream << quint32(list.size());
    for (const T &item : list)
        writeValue(stream, item);
}

template <typename K, typename V>
void writeValue(QDataStream &stream, const QMap<K, V> &map)
{
    stream << quint32(map.size());
    for (auto it = map.constEnd(); it != map.constBegin();) {
        --it;
        writeValue(stream, it.key());
        writeValue(stream, it.value());
    }
}

template <typename K, typename V>
void writeValue(QDataStream &stream, const QMultiMap<K, V> &map)
{
    writeValue(stream, static_cast<const QMap<K, V> &>(map));
}

template <typename... T>
void write(QDataStream &stream, const std::tuple<T...> &fields)
{
    std::apply([&stream](const auto &...field) { (writeValue(stream, field), ...); }, fields);
}

template <typename... T>
void readAll(QDataStream &stream, const std::tuple<T...> &fields)
{
    std::apply([&stream](auto &...field) { (read(stream, field), ...); }, fields);
}

// A 32-bit count of records that the caller reads one by one, checked against the bytes left.
inline bool readCount(QDataStream &stream, qint32 &count, qint64 minimumRecordBytes)
{
    count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (count < 0 || !GeoStream::countFits(stream, quint32(count), minimumRecordBytes)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        count = 0;
        return false;
    }
    return true;
}

// A record's stream form as the bytes that database columns and settings keep.
template <typename T>
QByteArray toBytes(const T &record)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream << record;
    return bytes;
}

// Reads the record from the bytes a valid value holds; false, with the record unchanged, for a
// value without bytes. The stream's own status is the record reader's business.
template <typename T>
bool fromBytes(const QVariant &value, T &record)
{
    if (!value.isValid() || !value.canConvert<QByteArray>())
        return false;
    QByteArray bytes = value.toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream >> record;
    return true;
}

} // namespace RecordFields
