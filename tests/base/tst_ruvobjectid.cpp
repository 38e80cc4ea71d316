#include "ruvobjectid.h"
#include "nolutestsupport.h"

#include <QRegularExpression>

#include <map>
#include <set>

Q_DECLARE_METATYPE(QVector<uchar>)

class TestRuvObjectId : public QObject
{
    Q_OBJECT
private slots:
    void base36_data();
    void base36();
    void newIdentifiersFollowTheAlphabet();
    void textIsCutTo25Characters_data();
    void textIsCutTo25Characters();
    void emptyAndNull();
    void ordering_data();
    void ordering();
    void worksAsMapKey();
    void wideTextConversions();
};

static QVector<uchar> bytesOf(std::initializer_list<uchar> head)
{
    QVector<uchar> bytes(16, 0);
    int i = 0;
    for (uchar b : head)
        bytes[i++] = b;
    return bytes;
}

void TestRuvObjectId::base36_data()
{
    QTest::addColumn<QVector<uchar>>("bytes");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");

    QVector<uchar> sequence(16);
    for (int i = 0; i < 16; ++i)
        sequence[i] = uchar(i + 1);
    QTest::newRow("fixed guid") << sequence << 25 << "A8IE3BR6TBZNMUDRWYRFDBHJN";
    QTest::newRow("zero guid") << QVector<uchar>(16, 0) << 25 << QString(25, QLatin1Char('A'));
    QTest::newRow("largest guid") << QVector<uchar>(16, 0xff) << 25 << "PFV77B99FZXY18X0QVR9W2ZDD";
    QTest::newRow("byte 0 is least significant") << bytesOf({1}) << 25 << "AAAAAAAAAAAAAAAAAAAAAAAAB";
    QTest::newRow("one digit, largest") << bytesOf({35}) << 1 << "9";
    QTest::newRow("one digit, overflow") << bytesOf({36}) << 1 << "";
    QTest::newRow("two digits") << bytesOf({36}) << 2 << "BA";
    QTest::newRow("64 bits in 13 digits")
        << bytesOf({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}) << 13 << "D6FOBBCGE2Q2P";
    QTest::newRow("64 bits do not fit 12 digits")
        << bytesOf({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}) << 12 << "";
    QTest::newRow("digit count 0") << bytesOf({1}) << 0 << "";
    QTest::newRow("digit count 26") << bytesOf({1}) << 26 << "";
}

void TestRuvObjectId::base36()
{
    QFETCH(QVector<uchar>, bytes);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    char buffer[32];
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    Ruv::WriteBase36(bytes.constData(), digits, buffer);
    QCOMPARE(QString::fromLatin1(buffer), expected);
}

void TestRuvObjectId::newIdentifiersFollowTheAlphabet()
{
    const QRegularExpression form(QStringLiteral("^[A-P][A-Z0-9]{24}$"));
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const Ruv::ObjectId id = Ruv::CreateRandomId();
        QVERIFY2(form.match(QString::fromLatin1(id.c_str())).hasMatch(), id.c_str());
        QVERIFY(seen.insert(id.c_str()).second);
    }
    char buffer[26];
    QCOMPARE(qstrlen(Ruv::CreateUid25(buffer)), 25u);

    Ruv::ObjectId created(Ruv::ObjectIdNew);
    QVERIFY(!created.IsEmpty());
    const Ruv::ObjectId before = created;
    created.CreateId();
    QVERIFY(created != before);
    QVERIFY(Ruv::ObjectId(Ruv::ObjectIdEmpty).IsEmpty());
}

void TestRuvObjectId::textIsCutTo25Characters_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("30 characters") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXY01234")
                                   << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXY");
    QTest::newRow("exactly 25") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXY") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXY");
    QTest::newRow("short") << QByteArray("P1") << QByteArray("P1");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void TestRuvObjectId::textIsCutTo25Characters()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray(Ruv::ObjectId(text.constData()).c_str()), expected);
    QCOMPARE(QByteArray(Ruv::ObjectId(text.toStdString()).c_str()), expected);
    Ruv::ObjectId assigned("previous value that is long");
    assigned = text.toStdString();
    QCOMPARE(QByteArray(assigned.c_str()), expected);
    assigned = "x";
    assigned = text.constData();
    QCOMPARE(QByteArray(assigned.c_str()), expected);
}

void TestRuvObjectId::emptyAndNull()
{
    QVERIFY(Ruv::ObjectId("").IsEmpty());
    QVERIFY(Ruv::ObjectId(static_cast<const char *>(nullptr)).IsEmpty());
    Ruv::ObjectId id = Ruv::CreateRandomId();
    id.SetToNull();
    QVERIFY(id.IsEmpty());
    QVERIFY(id == Ruv::ObjectId());
    QVERIFY(!(id < Ruv::ObjectId()) && !(Ruv::ObjectId() < id));
}

void TestRuvObjectId::ordering_data()
{
    QTest::addColumn<QByteArray>("lower");
    QTest::addColumn<QByteArray>("higher");
    QTest::newRow("prefix") << QByteArray("AB") << QByteArray("ABC");
    QTest::newRow("last byte") << QByteArray("ABC") << QByteArray("ABD");
    QTest::newRow("empty first") << QByteArray("") << QByteArray("A");
    QTest::newRow("byte above 127") << QByteArray("Z9") << QByteArray("\xe4");
    QTest::newRow("digit before letter") << QByteArray("0") << QByteArray("A");
}

void TestRuvObjectId::ordering()
{
    QFETCH(QByteArray, lower);
    QFETCH(QByteArray, higher);
    const Ruv::ObjectId a(lower.constData());
    const Ruv::ObjectId b(higher.constData());
    QVERIFY(a < b);
    QVERIFY(!(b < a));
    QVERIFY(a != b);
    QVERIFY(!(a == b));
}

void TestRuvObjectId::worksAsMapKey()
{
    std::map<Ruv::ObjectId, int> map;
    map[Ruv::ObjectId("B")] = 2;
    map[Ruv::ObjectId("A")] = 1;
    map[Ruv::ObjectId("B")] = 3;
    QCOMPARE(map.size(), size_t(2));
    QCOMPARE(map.begin()->second, 1);
    QCOMPARE(map[Ruv::ObjectId("B")], 3);
}

void TestRuvObjectId::wideTextConversions()
{
    const Ruv::ObjectId id(std::wstring(L"K\u00e4se"));
    QCOMPARE(QByteArray(id.c_str()), QByteArray("K\xe4se"));
    QCOMPARE(Ruv::ObjectId("PLAN-7").as_wstring(), std::wstring(L"PLAN-7"));
}

NOLU_TEST_MAIN(TestRuvObjectId)
#include "tst_ruvobjectid.moc"
