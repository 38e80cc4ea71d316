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

// Qt's binary JSON reader trusts the offsets in the data even when asked to validate it, so a few
// damaged bytes make it read far outside them. BinaryJsonCheck walks the same structure first,
// with every offset and length checked in 64 bits against the bytes of its enclosing container.
class BinaryJsonCheck
{
public:
    explicit BinaryJsonCheck(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData()))
        , m_size(quint64(bytes.size()))
    {
    }

    bool isValid() const
    {
        // The header: the tag "qbjs" and version 1, then the top container.
        if (m_size < HeaderBytes + BaseBytes || word(0) != 0x736a6271u || word(4) != 1u)
            return false;
        return container(HeaderBytes, m_size - HeaderBytes, 0);
    }

private:
    static constexpr quint64 HeaderBytes = 8;
    static constexpr quint64 BaseBytes = 12;
    static constexpr int MaxDepth = 256;
    enum Type : quint32 { Null, Bool, Double, String, Array, Object };

    quint32 word(quint64 at) const { return qFromLittleEndian<quint32>(m_data + at); }
    quint16 half(quint64 at) const { return qFromLittleEndian<quint16>(m_data + at); }

    // A container at `at` that may take up to `room` bytes: its size, its flag and length, and
    // the offset of its table (values of an array, entry offsets of an object) after its content.
    bool container(quint64 at, quint64 room, int depth) const
    {
        if (depth > MaxDepth || at % 4 != 0 || room < BaseBytes)
            return false;
        const quint64 size = word(at);
        const bool isObject = word(at + 4) & 1u;
        const quint64 length = word(at + 4) >> 1;
        const quint64 tableOffset = word(at + 8);
        if (size < BaseBytes || size > room || tableOffset < BaseBytes || tableOffset % 4 != 0
            || tableOffset + 4 * length > size)
            return false;
        for (quint64 i = 0; i < length; ++i) {
            const quint64 slot = at + tableOffset + 4 * i;
            if (!isObject) {
                if (!value(word(slot), at, tableOffset, depth))
                    return false;
                continue;
            }
            // An entry: its value word, then its key, all before the table.
            const quint64 entry = word(slot);
            if (entry < BaseBytes || entry % 4 != 0 || entry + 4 > tableOffset)
                return false;
            const quint32 valueWord = word(at + entry);
            const bool latinKey = valueWord & 0x10u;
            const quint64 keyAt = entry + 4;
            if (keyAt + (latinKey ? 2 : 4) > tableOffset)
                return false;
            const quint64 keyBytes = latinKey ? 2 + quint64(half(at + keyAt)) : 4 + 2 * quint64(word(at + keyAt));
            if (keyAt + keyBytes > tableOffset || !value(valueWord, at, tableOffset, depth))
                return false;
        }
        return true;
    }

    // A value word of the container at `base`: its data, where it has any, lies before the table.
    bool value(quint32 valueWord, quint64 base, quint64 tableOffset, int depth) const
    {
        const quint32 type = valueWord & 7u;
        const bool inlined = valueWord & 8u;
        const quint64 offset = valueWord >> 5;
        switch (type) {
        case Null:
        case Bool:
            return true;
        case Double:
            return inlined || (offset >= BaseBytes && offset + 8 <= tableOffset);
        case String: {
            if (offset < BaseBytes || offset + (inlined ? 2 : 4) > tableOffset)
                return false;
            const quint64 bytes = inlined ? 2 + quint64(half(base + offset)) : 4 + 2 * quint64(word(base + offset));
            return offset + bytes <= tableOffset;
        }
        case Array:
        case Object:
            return offset >= BaseBytes && offset < tableOffset
                && container(base + offset, tableOffset - offset, depth + 1)
                && bool(word(base + offset + 4) & 1u) == (type == Object);
        default:
            return false;
        }
    }

    const uchar *m_data;
    quint64 m_size;
};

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
    {
        const QByteArray bytes = device.readAll();
        if (!BinaryJsonCheck(bytes).isValid()) {
            document = QJsonDocument();
            return false;
        }
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        document = QJsonDocument::fromBinaryData(bytes, QJsonDocument::Validate);
        QT_WARNING_POP
        break;
    }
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
