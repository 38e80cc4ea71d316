#include "jsonutility.h"

#include "dozstringutility.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QtEndian>

namespace {

QString translate(const char *text)
{
    return QCoreApplication::translate("JsonUtility", text);
}

QByteArray uncompressBounded(const QByteArray &bytes)
{
    // qUncompress allocates what the first four bytes state before it looks at the data.
    if (bytes.size() < 4)
        return QByteArray();
    const quint32 stated = qFromBigEndian<quint32>(bytes.constData());
    if (stated > MaxUncompressedJsonSize)
        return QByteArray();
    return qUncompress(bytes);
}

} // namespace

const QString &JsonFileExtension()
{
    static const QString extension = QStringLiteral(".json");
    return extension;
}

const QString &CompressedFileExtension()
{
    static const QString extension = QStringLiteral(".qz");
    return extension;
}

const QString &BsonFileExtension()
{
    static const QString extension = QStringLiteral(".bson");
    return extension;
}

JsonFormat FormatFromFileExtension(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix == QLatin1String("json"))
        return JsonFormat::Json;
    if (suffix == QLatin1String("qz"))
        return JsonFormat::Compressed;
    if (suffix == QLatin1String("bson"))
        return JsonFormat::Bson;
    return JsonFormat::Unknown;
}

bool ReadJsonFromDevice(QIODevice &device, JsonFormat format, QJsonDocument &document)
{
    switch (format) {
    case JsonFormat::Json:
        document = QJsonDocument::fromJson(device.readAll());
        break;
    case JsonFormat::Compressed:
        document = QJsonDocument::fromJson(uncompressBounded(device.readAll()));
        break;
    case JsonFormat::Bson:
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        document = QJsonDocument::fromBinaryData(device.readAll(), QJsonDocument::Validate);
        QT_WARNING_POP
        break;
    case JsonFormat::Unknown:
        // Nothing was read, whatever the document held before.
        return false;
    }
    return !document.isEmpty();
}

bool ReadJsonFromFile(const QString &fileName, QJsonDocument &document)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ReadJsonFromDevice(file, FormatFromFileExtension(fileName), document);
}

bool WriteJsonToDevice(QIODevice &device, JsonFormat format, const QJsonDocument &document)
{
    QByteArray bytes;
    switch (format) {
    case JsonFormat::Json:
        bytes = document.toJson(QJsonDocument::Indented);
        break;
    case JsonFormat::Compressed:
        bytes = qCompress(document.toJson(QJsonDocument::Indented));
        break;
    case JsonFormat::Bson:
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        bytes = document.toBinaryData();
        QT_WARNING_POP
        break;
    case JsonFormat::Unknown:
        return false;
    }
    return device.write(bytes) != -1;
}

bool WriteJsonToFile(const QString &fileName, const QJsonDocument &document)
{
    const JsonFormat format = FormatFromFileExtension(fileName);
    if (format == JsonFormat::Unknown)
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return WriteJsonToDevice(file, format, document);
}

bool WriteJsonToFile(const QString &fileName, const QByteArray &json)
{
    return WriteJsonToFile(fileName, QJsonDocument::fromJson(json));
}

QString JsonFileDescription()
{
    return translate("JSON Files");
}

QString MakeJsonFileFilter()
{
    return translate("JSON Files (") + QStringLiteral("*") + JsonFileExtension() + QStringLiteral(" *")
        + JsonFileExtension() + CompressedFileExtension() + QStringLiteral(")");
}

QString GetFileNameWithCorrectedSuffix(const QString &fileName, bool compressed)
{
    if (fileName.isEmpty())
        return QString();
    const QFileInfo info(fileName);
    QString corrected = info.absolutePath() + QLatin1Char('/') + info.baseName() + JsonFileExtension();
    if (compressed)
        corrected += CompressedFileExtension();
    return corrected;
}

QUuid GetUidFromObject(const QJsonObject &object, const QString &key)
{
    const QString text = object.value(key).toString();
    const QUuid uid = QUuid::fromString(text);
    if (!uid.isNull())
        return uid;
    return UidFromUidStringWithoutDashes(text);
}

QJsonArray MakeJsonArrayFromUidList(const QList<QUuid> &uids)
{
    QJsonArray array;
    for (const QUuid &uid : uids)
        array.append(uid.toString(QUuid::WithoutBraces));
    return array;
}

QList<QUuid> UidListFromJsonArrary(const QJsonArray &array)
{
    QList<QUuid> uids;
    uids.reserve(array.size());
    for (const QJsonValue &value : array)
        uids << value.toVariant().toUuid();
    return uids;
}

QString VariantMapToJsonString(const QVariantMap &map)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Indented));
}

QVariantMap VariantMapFromJsonString(const QString &text)
{
    if (text.isEmpty())
        return QVariantMap();
    return QJsonDocument::fromJson(text.toUtf8()).object().toVariantMap();
}
