#pragma once

#include "nolu_base_global.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>
#include <QVariantMap>

class QIODevice;

// How a JSON document is stored in a file, decided by the file name's last suffix (case-sensitive).
enum class JsonFormat { Unknown = -1, Json = 1, Bson = 2, Compressed = 3 };

NOLU_BASE_EXPORT const QString &JsonFileExtension();
NOLU_BASE_EXPORT const QString &CompressedFileExtension();
NOLU_BASE_EXPORT const QString &BsonFileExtension();

NOLU_BASE_EXPORT JsonFormat FormatFromFileExtension(const QString &fileName);
NOLU_BASE_EXPORT bool ReadJsonFromDevice(QIODevice &device, JsonFormat format, QJsonDocument &document);
NOLU_BASE_EXPORT bool ReadJsonFromFile(const QString &fileName, QJsonDocument &document);
NOLU_BASE_EXPORT bool WriteJsonToDevice(QIODevice &device, JsonFormat format, const QJsonDocument &document);
NOLU_BASE_EXPORT bool WriteJsonToFile(const QString &fileName, const QJsonDocument &document);
NOLU_BASE_EXPORT bool WriteJsonToFile(const QString &fileName, const QByteArray &json);

NOLU_BASE_EXPORT QString JsonFileDescription();
NOLU_BASE_EXPORT QString MakeJsonFileFilter();
NOLU_BASE_EXPORT QString GetFileNameWithCorrectedSuffix(const QString &fileName, bool compressed);

NOLU_BASE_EXPORT QUuid GetUidFromObject(const QJsonObject &object, const QString &key);
NOLU_BASE_EXPORT QJsonArray MakeJsonArrayFromUidList(const QList<QUuid> &uids);
NOLU_BASE_EXPORT QList<QUuid> UidListFromJsonArrary(const QJsonArray &array);
NOLU_BASE_EXPORT QString VariantMapToJsonString(const QVariantMap &map);
NOLU_BASE_EXPORT QVariantMap VariantMapFromJsonString(const QString &text);

// The largest uncompressed size a compressed file may state; a larger one is refused unread.
constexpr quint32 MaxUncompressedJsonSize = 512u * 1024u * 1024u;
