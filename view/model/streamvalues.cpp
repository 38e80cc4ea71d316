#include "streamvalues.h"

#include <QDateTime>
#include <QFont>
#include <QIODevice>
#include <QStringList>
#include <QTimeZone>

namespace StreamValues {

namespace {

// Lists of values nest inside values; deeper nesting than this is no stored record of ours.
constexpr int MaxVariantDepth = 32;

// The smallest stream forms, for the count checks.
constexpr qint64 StringBytes = 4;
constexpr qint64 VariantBytes = 5;

bool ok(const QDataStream &stream)
{
    return stream.status() == QDataStream::Ok;
}

template <typename Container, typename ReadOne>
void readSequence(QDataStream &stream, Container &container, qint64 minimumBytes, ReadOne readOne)
{
    container.clear();
    quint32 count = 0;
    stream >> count;
    if (!ok(stream))
        return;
    if (!countFits(stream, count, minimumBytes)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    for (quint32 i = 0; i < count; ++i) {
        readOne(stream);
        if (!ok(stream)) {
            container.clear();
            return;
        }
    }
}

void readVariant(QDataStream &stream, QVariant &value, int depth);

void readVariantList(QDataStream &stream, QVariantList &list, int depth)
{
    readSequence(stream, list, VariantBytes, [&list, depth](QDataStream &in) {
        QVariant item;
        readVariant(in, item, depth + 1);
        list.append(item);
    });
}

void readVariantMap(QDataStream &stream, QVariantMap &map, int depth)
{
    // Qt writes a map's entries from the largest key down; reading them in that order and
    // inserting each keeps entries under one key in the order Qt's own reader gives them.
    readSequence(stream, map, StringBytes + VariantBytes, [&map, depth](QDataStream &in) {
        QString key;
        QVariant item;
        in >> key;
        readVariant(in, item, depth + 1);
        map.insertMulti(key, item);
    });
}

bool isPlainValue(quint32 type)
{
    switch (type) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QUuid:
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QRect:
    case QMetaType::QRectF:
    case QMetaType::QColor:
        return true;
    default:
        return false;
    }
}

void readVariant(QDataStream &stream, QVariant &value, int depth)
{
    value = QVariant();
    if (!ok(stream))
        return;
    if (depth > MaxVariantDepth || stream.version() < QDataStream::Qt_4_2) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // Qt's form: the type, a null flag, then the value as its own type writes it.
    quint32 type = 0;
    qint8 isNull = 0;
    stream >> type >> isNull;
    if (!ok(stream))
        return;
    if (isPlainValue(type)) {
        QVariant read(int(type), nullptr);
        if (type != QMetaType::UnknownType && !QMetaType::load(stream, int(type), read.data())) {
            stream.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        value = isNull ? QVariant(int(type), nullptr) : read;
        return;
    }
    switch (type) {
    case QMetaType::QStringList: {
        QStringList list;
        read(stream, list);
        value = list;
        break;
    }
    case QMetaType::QDateTime: {
        QDateTime dateTime;
        read(stream, dateTime);
        value = dateTime;
        break;
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        readVariantList(stream, list, depth);
        value = list;
        break;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        readVariantMap(stream, map, depth);
        value = map;
        break;
    }
    default:
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    if (!ok(stream))
        value = QVariant();
}

} // namespace

bool countFits(QDataStream &stream, quint32 count, qint64 minimumBytes)
{
    const QIODevice *device = stream.device();
    if (!device || device->isSequential())
        return true;
    return qint64(count) * minimumBytes <= device->bytesAvailable();
}

void read(QDataStream &stream, QStringList &list)
{
    readSequence(stream, list, StringBytes, [&list](QDataStream &in) {
        QString item;
        in >> item;
        list.append(item);
    });
}

void read(QDataStream &stream, QFont &font)
{
    if (stream.version() < QDataStream::Qt_5_13) {
        stream >> font;
        return;
    }
    // Qt 5.12's form is Qt 5.15's without the trailing family list.
    const int version = stream.version();
    stream.setVersion(QDataStream::Qt_5_12);
    stream >> font;
    stream.setVersion(version);
    QStringList families;
    read(stream, families);
    if (ok(stream))
        font.setFamilies(families);
}

void read(QDataStream &stream, QDateTime &dateTime)
{
    if (stream.version() < QDataStream::Qt_5_2) {
        stream >> dateTime;
        return;
    }
    QDate date;
    QTime time;
    qint8 spec = 0;
    stream >> date >> time >> spec;
    switch (spec) {
    case Qt::LocalTime:
        dateTime = QDateTime(date, time, Qt::LocalTime);
        break;
    case Qt::UTC:
        dateTime = QDateTime(date, time, Qt::UTC);
        break;
    case Qt::OffsetFromUTC: {
        qint32 offset = 0;
        stream >> offset;
        dateTime = QDateTime(date, time, Qt::OffsetFromUTC, offset);
        break;
    }
    case Qt::TimeZone: {
        QTimeZone zone;
        stream >> zone;
        dateTime = zone.isValid() ? QDateTime(date, time, zone) : QDateTime(date, time, Qt::UTC);
        break;
    }
    default:
        stream.setStatus(QDataStream::ReadCorruptData);
        break;
    }
    if (!ok(stream))
        dateTime = QDateTime();
}

void read(QDataStream &stream, QVariant &value)
{
    readVariant(stream, value, 0);
}

void read(QDataStream &stream, QMap<QString, QVariant> &map)
{
    readVariantMap(stream, map, 0);
}

} // namespace StreamValues
