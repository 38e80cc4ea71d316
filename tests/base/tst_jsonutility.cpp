#include "jsonutility.h"
#include "nolutestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

Q_DECLARE_METATYPE(JsonFormat)

class TestJsonUtility : public QObject
{
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
    void roundTrip_data();
    void roundTrip();
    void unknownFormatIsNeitherReadNorWritten();
    void missingFileLeavesDocument();
    void oversizedCompressedLengthIsRefused();
    void garbageIsNotADocument();
    void damagedBinaryIsRefused_data();
    void damagedBinaryIsRefused();
    void everyDamagedBinaryByteIsSafe();
    void unparsableBytesWriteAnEmptyDocument();
    void fileNames();
    void uids();
    void variantMaps();
};

namespace {
QJsonDocument sample()
{
    QJsonObject object;
    object["version"] = 3;
    object["name"] = QString::fromUtf8("Grüße");
    object["tables"] = QJsonArray{1, "two", QJsonObject{{"x", true}}};
    return QJsonDocument(object);
}
QByteArray binarySample()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return sample().toBinaryData();
    QT_WARNING_POP
}

QByteArray withWord(QByteArray bytes, int at, quint32 value)
{
    const QByteArray word(reinterpret_cast<const char *>(&value), 4);
    return bytes.replace(at, 4, word);
}

bool readsBinary(const QByteArray &bytes, QJsonDocument &document)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ReadJsonFromDevice(buffer, JsonFormat::Bson, document);
}
} // namespace

void TestJsonUtility::formats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<JsonFormat>("format");
    QTest::newRow("json") << "a/data.json" << JsonFormat::Json;
    QTest::newRow("compressed") << "data.json.qz" << JsonFormat::Compressed;
    QTest::newRow("binary") << "data.bson" << JsonFormat::Bson;
    QTest::newRow("upper case") << "data.JSON" << JsonFormat::Unknown;
    QTest::newRow("none") << "data" << JsonFormat::Unknown;
}

void TestJsonUtility::formats()
{
    QFETCH(QString, name);
    QFETCH(JsonFormat, format);
    QCOMPARE(FormatFromFileExtension(name), format);
}

void TestJsonUtility::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("json") << "data.json";
    QTest::newRow("compressed") << "data.json.qz";
    QTest::newRow("binary") << "data.bson";
}

void TestJsonUtility::roundTrip()
{
    QFETCH(QString, name);
    NoluTest::TestFolder folder;
    const QString path = folder.filePath(name);
    QVERIFY(WriteJsonToFile(path, sample()));
    QJsonDocument read;
    QVERIFY(ReadJsonFromFile(path, read));
    QCOMPARE(read, sample());
    const QByteArray stored = folder.read(name);
    if (name.endsWith(".json")) {
        QVERIFY(stored.contains("\n    \"name\": \"Grüße\""));
    } else if (name.endsWith(".qz")) {
        QCOMPARE(qUncompress(stored), sample().toJson(QJsonDocument::Indented));
    } else {
        QVERIFY(stored.startsWith("qbjs"));
    }
}

void TestJsonUtility::unknownFormatIsNeitherReadNorWritten()
{
    NoluTest::TestFolder folder;
    const QString path = folder.write("data.JSON", "{\"kept\": 1}");
    QVERIFY(!WriteJsonToFile(path, sample()));
    QCOMPARE(folder.read("data.JSON"), QByteArray("{\"kept\": 1}"));
    QJsonDocument document = sample();
    QVERIFY(!ReadJsonFromFile(path, document));
    QCOMPARE(document, sample());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(!WriteJsonToDevice(buffer, JsonFormat::Unknown, sample()));
    QVERIFY(buffer.data().isEmpty());
}

void TestJsonUtility::missingFileLeavesDocument()
{
    NoluTest::TestFolder folder;
    QJsonDocument document = sample();
    QVERIFY(!ReadJsonFromFile(folder.filePath("none.json"), document));
    QCOMPARE(document, sample());
    QVERIFY(!WriteJsonToFile(folder.filePath("no/folder/x.json"), sample()));
}

void TestJsonUtility::oversizedCompressedLengthIsRefused()
{
    // A stated length of 4 GiB - 1 with a tiny stream: refused before anything is allocated.
    QByteArray bytes = qCompress(QByteArray("{}"));
    qToBigEndian<quint32>(0xFFFFFFFFu, bytes.data());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QJsonDocument document;
    QVERIFY(!ReadJsonFromDevice(buffer, JsonFormat::Compressed, document));
    QVERIFY(document.isNull());
}

void TestJsonUtility::garbageIsNotADocument()
{
    for (JsonFormat format : {JsonFormat::Json, JsonFormat::Compressed, JsonFormat::Bson}) {
        QByteArray bytes("not json at all");
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QJsonDocument document = sample();
        QVERIFY(!ReadJsonFromDevice(buffer, format, document));
        QVERIFY(document.isNull());
    }
}

void TestJsonUtility::damagedBinaryIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray sound = binarySample();
    // Found by fuzzing: Qt's own validation let it read far outside these 30 bytes.
    QTest::newRow("stored damage") << QByteArray::fromHex("71626a7301000000ffffffffffff000300000014000000310000000000");
    QTest::newRow("cut in the header") << sound.left(10);
    QTest::newRow("cut in the values") << sound.left(sound.size() - 6);
    QTest::newRow("top size beyond the bytes") << withWord(sound, 8, quint32(sound.size()));
    QTest::newRow("table beyond the top") << withWord(sound, 16, 0xfffffff0u);
    QTest::newRow("length beyond the table") << withWord(sound, 12, 0x7ffffff1u);
    QTest::newRow("other version") << withWord(sound, 4, 2);
}

void TestJsonUtility::damagedBinaryIsRefused()
{
    QFETCH(QByteArray, bytes);
    QJsonDocument document = sample();
    QVERIFY(!readsBinary(bytes, document));
    QVERIFY(document.isNull());
}

void TestJsonUtility::everyDamagedBinaryByteIsSafe()
{
    // Whatever a damaged byte does, the reader stays inside the bytes (checked under the sanitizers).
    const QByteArray sound = binarySample();
    QJsonDocument document;
    QVERIFY(readsBinary(sound, document));
    QCOMPARE(document, sample());
    for (int at = 0; at < sound.size(); ++at) {
        for (char value : {'\x00', '\x7f', '\xff'}) {
            QByteArray damaged = sound;
            damaged[at] = value;
            readsBinary(damaged, document);
        }
    }
}

void TestJsonUtility::unparsableBytesWriteAnEmptyDocument()
{
    NoluTest::TestFolder folder;
    QVERIFY(WriteJsonToFile(folder.filePath("x.json"), QByteArray("{broken")));
    QJsonDocument read;
    QVERIFY(!ReadJsonFromFile(folder.filePath("x.json"), read));
    QVERIFY(WriteJsonToFile(folder.filePath("y.json"), QByteArray("[1,2]")));
    QVERIFY(ReadJsonFromFile(folder.filePath("y.json"), read));
    QCOMPARE(read.array(), (QJsonArray{1, 2}));
}

void TestJsonUtility::fileNames()
{
    QCOMPARE(GetFileNameWithCorrectedSuffix("/work/plan.rev.json", true), QString("/work/plan.json.qz"));
    QCOMPARE(GetFileNameWithCorrectedSuffix("/work/plan.txt", false), QString("/work/plan.json"));
    QCOMPARE(GetFileNameWithCorrectedSuffix("plan", false), QDir::currentPath() + "/plan.json");
    QCOMPARE(GetFileNameWithCorrectedSuffix("", true), QString());
    QCOMPARE(MakeJsonFileFilter(), QString("JSON Files (*.json *.json.qz)"));
    QCOMPARE(JsonFileDescription(), QString("JSON Files"));
    QCOMPARE(JsonFileExtension() + CompressedFileExtension() + BsonFileExtension(), QString(".json.qz.bson"));
}

void TestJsonUtility::uids()
{
    const QUuid uid("{6f9619ff-8b86-d011-b42d-00cf4fc964ff}");
    const QJsonObject object{{"braced", "{6F9619FF-8B86-D011-B42D-00CF4FC964FF}"},
                             {"plain", "6f9619ff-8b86-d011-b42d-00cf4fc964ff"},
                             {"digits", "6f9619ff8b86d011b42d00cf4fc964ff"},
                             {"junk", "x"}};
    QCOMPARE(GetUidFromObject(object, "braced"), uid);
    QCOMPARE(GetUidFromObject(object, "plain"), uid);
    QCOMPARE(GetUidFromObject(object, "digits"), uid);
    QCOMPARE(GetUidFromObject(object, "junk"), QUuid());
    QCOMPARE(GetUidFromObject(object, "missing"), QUuid());

    const QList<QUuid> list{uid, QUuid(), QUuid::createUuid()};
    const QJsonArray array = MakeJsonArrayFromUidList(list);
    QCOMPARE(array.at(0).toString(), QString("6f9619ff-8b86-d011-b42d-00cf4fc964ff"));
    QCOMPARE(array.at(1).toString(), QString("00000000-0000-0000-0000-000000000000"));
    QCOMPARE(UidListFromJsonArrary(array), list);
    QCOMPARE(UidListFromJsonArrary(QJsonArray{"bad", 5}), (QList<QUuid>{QUuid(), QUuid()}));
}

void TestJsonUtility::variantMaps()
{
    const QVariantMap map{{"a", 1}, {"b", "text"}};
    QCOMPARE(VariantMapFromJsonString(VariantMapToJsonString(map)), map);
    QVERIFY(VariantMapToJsonString(map).contains("\n    \"a\": 1"));
    QCOMPARE(VariantMapFromJsonString(""), QVariantMap());
    QCOMPARE(VariantMapFromJsonString("[1, 2]"), QVariantMap());
    QCOMPARE(VariantMapFromJsonString("{broken"), QVariantMap());
}

NOLU_TEST_MAIN(TestJsonUtility)
#include "tst_jsonutility.moc"
