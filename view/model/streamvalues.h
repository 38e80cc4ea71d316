#pragma once

#include "nolu_view_global.h"

#include <QDataStream>
#include <QMap>
#include <QString>
#include <QVariant>

class QDateTime;
class QFont;
class QStringList;

// Reading Qt values from stored blobs that may be damaged. Qt's own readers reserve room for any
// count they are told (a five-byte blob can end the process), and a date-time in a time zone this
// machine does not know reads back as an object that crashes when it is written again. These
// readers check every count against the bytes left and set the stream's error status instead.
namespace StreamValues {

// The element count just read fits in what is left when every element takes minimumBytes.
NOLU_VIEW_EXPORT bool countFits(QDataStream &stream, quint32 count, qint64 minimumBytes);

NOLU_VIEW_EXPORT void read(QDataStream &stream, QStringList &list);
// The family list (the last field of Qt's form) goes through the list reader above.
NOLU_VIEW_EXPORT void read(QDataStream &stream, QFont &font);
// A zone this machine does not know keeps the wall-clock date and time, in UTC.
NOLU_VIEW_EXPORT void read(QDataStream &stream, QDateTime &dateTime);
// Scalars, text lists, lists and maps of values; any other stored type is refused.
NOLU_VIEW_EXPORT void read(QDataStream &stream, QVariant &value);
NOLU_VIEW_EXPORT void read(QDataStream &stream, QMap<QString, QVariant> &map);

} // namespace StreamValues
