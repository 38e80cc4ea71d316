// Qt values read from stored blobs that may be damaged: counts are checked against the bytes
// left, and a date-time in a zone this machine does not know stays writable.
#include "historyinfo.h"
#include "nolutestsupport.h"
#include "streamvalues.h"

#include <QDataStream>
#include <QDateTime>
#include <QFont>
#include <QTimeZone>

class TestStreamValues : public QObject
{
    Q_OBJECT
private slots:
    void oversizedCountsAreRefused_data();
    void oversizedCountsAreRefused();
    void soundValuesReadAsQtWroteThem();
    void fontFamiliesAreKept();
    void dateTimesKeepTheirZone_data();
    void dateTimesKeepTheirZone();
    void unknownZoneReadsAsUtc();
    void historyWithUnknownZoneCanBeSavedAgain();
};

namespace {

QByteArray be32(quint32 value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

template <typename T>
QByteArray written(const T &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

template <typename T>
QDataStream::Status readStatus(const QByteArray &bytes, T &value)
{
    QDataStream in(bytes);
    StreamValues::read(in, value);
    return in.status();
}

// Text as QDataStream writes its characters: UTF-16, big-endian.
QByteArray utf16(const QByteArray &latin1)
{
    QByteArray bytes;
    for (char c : latin1)
        bytes += QByteArray(1, '\0') + QByteArray(1, c);
    return bytes;
}

// Stored bytes with a time zone's id replaced by one of the same length this machine does not know.
QByteArray withUnknownZone(QByteArray bytes)
{
    return bytes.replace(utf16("Europe/Berlin"), utf16("Nowhere/Place"));
}

} // namespace

void TestStreamValues::oversizedCountsAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text list, count only") << "list" << be32(0x16003000);
    QTest::newRow("text list, count beyond the strings") << "list" << be32(3) + written(QStringLiteral("one"));
    // Qt's font form up to the family list, then a list count far beyond the bytes.
    QByteArray font = written(QFont(QStringLiteral("DejaVu Sans")));
    font.chop(4);
    QTest::newRow("font families") << "font" << font + be32(0x7fffffff);
    QTest::newRow("text list in a value") << "variant" << be32(QMetaType::QStringList) + QByteArray(1, '\0') + be32(0x40000000);
    QTest::newRow("value list") << "variant" << be32(QMetaType::QVariantList) + QByteArray(1, '\0') + be32(0x40000000);
    QTest::newRow("value of a type not stored") << "variant" << written(QVariant(QPolygon(3)));
    QTest::newRow("map of values") << "map" << be32(0x7fffffff);
}

void TestStreamValues::oversizedCountsAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QDataStream::Status status = QDataStream::Ok;
    if (kind == QLatin1String("list")) {
        QStringList list{QStringLiteral("before")};
        status = readStatus(bytes, list);
        QVERIFY(list.isEmpty());
    } else if (kind == QLatin1String("font")) {
        QFont font;
        status = readStatus(bytes, font);
    } else if (kind == QLatin1String("variant")) {
        QVariant value(42);
        status = readStatus(bytes, value);
        QVERIFY(!value.isValid());
    } else {
        QVariantMap map{{QStringLiteral("k"), 1}};
        status = readStatus(bytes, map);
        QVERIFY(map.isEmpty());
    }
    QVERIFY(status != QDataStream::Ok);
}

void TestStreamValues::soundValuesReadAsQtWroteThem()
{
    const QStringList list{QStringLiteral("a"), QString(), QStringLiteral("\u00e4\u00f6\u00fc")};
    QStringList readList;
    QCOMPARE(readStatus(written(list), readList), QDataStream::Ok);
    QCOMPARE(readList, list);

    QVariantMap map;
    map.insert(QStringLiteral("text"), QStringLiteral("Wert"));
    map.insert(QStringLiteral("number"), 17);
    map.insert(QStringLiteral("real"), 2.5);
    map.insert(QStringLiteral("day"), QDate(2024, 2, 29));
    map.insert(QStringLiteral("when"), QDateTime(QDate(2024, 2, 29), QTime(13, 14), Qt::UTC));
    map.insert(QStringLiteral("names"), QStringList{QStringLiteral("x"), QStringLiteral("y")});
    map.insert(QStringLiteral("nested"), QVariantList{1, QStringLiteral("two"), QVariantMap{{QStringLiteral("z"), true}}});
    map.insert(QStringLiteral("empty"), QVariant());
    map.insertMulti(QStringLiteral("text"), QStringLiteral("zweiter"));
    QVariantMap readMap;
    QCOMPARE(readStatus(written(map), readMap), QDataStream::Ok);
    QCOMPARE(readMap, map);
    QCOMPARE(readMap.values(QStringLiteral("text")), map.values(QStringLiteral("text")));
}

void TestStreamValues::fontFamiliesAreKept()
{
    QFont font(QStringLiteral("Liberation Sans"), 13, QFont::Bold, true);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setUnderline(true);
    QFont read;
    const QByteArray bytes = written(font) + be32(0xCAFE);
    QDataStream in(bytes);
    StreamValues::read(in, read);
    quint32 after = 0;
    in >> after;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(after, 0xCAFEu);
    QCOMPARE(read.families(), font.families());
    QCOMPARE(read.family(), font.family());
    QCOMPARE(read.pointSize(), 13);
    QVERIFY(read.bold() && read.italic() && read.underline());
}

void TestStreamValues::dateTimesKeepTheirZone_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    const QDate day(2023, 7, 14);
    const QTime time(9, 30, 15, 250);
    QTest::newRow("local") << QDateTime(day, time, Qt::LocalTime);
    QTest::newRow("UTC") << QDateTime(day, time, Qt::UTC);
    QTest::newRow("offset") << QDateTime(day, time, Qt::OffsetFromUTC, 5400);
    QTest::newRow("zone") << QDateTime(day, time, QTimeZone("Europe/Berlin"));
    QTest::newRow("invalid") << QDateTime();
}

void TestStreamValues::dateTimesKeepTheirZone()
{
    QFETCH(QDateTime, dateTime);
    QDateTime read = QDateTime::currentDateTime();
    QCOMPARE(readStatus(written(dateTime), read), QDataStream::Ok);
    QCOMPARE(read, dateTime);
    QCOMPARE(read.timeSpec(), dateTime.timeSpec());
    QCOMPARE(written(read), written(dateTime));
}

void TestStreamValues::unknownZoneReadsAsUtc()
{
    const QDateTime berlin(QDate(2023, 7, 14), QTime(9, 30), QTimeZone("Europe/Berlin"));
    const QByteArray bytes = withUnknownZone(written(berlin));
    QVERIFY(bytes != written(berlin));
    QDateTime read;
    QCOMPARE(readStatus(bytes, read), QDataStream::Ok);
    QCOMPARE(read.timeSpec(), Qt::UTC);
    QCOMPARE(read.date(), berlin.date());
    QCOMPARE(read.time(), berlin.time());
    // Qt's own writer crashes on a date-time whose zone it could not find.
    QVERIFY(!written(read).isEmpty());
}

void TestStreamValues::historyWithUnknownZoneCanBeSavedAgain()
{
    HistoryInfo history;
    history.Text1 = QStringLiteral("geändert");
    history.DateChanged = QDateTime(QDate(2022, 1, 2), QTime(3, 4), QTimeZone("Europe/Berlin"));
    const QByteArray damaged = withUnknownZone(written(history));
    QVERIFY(damaged != written(history));
    HistoryInfo read;
    QDataStream in(damaged);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.Text1, history.Text1);
    QCOMPARE(read.DateChanged.timeSpec(), Qt::UTC);
    QVERIFY(!written(read).isEmpty());
}

NOLU_TEST_MAIN(TestStreamValues)
#include "tst_streamvalues.moc"
