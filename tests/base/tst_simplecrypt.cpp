#include "nolutestsupport.h"
#include "simplecrypt.h"

#include <QCryptographicHash>

Q_DECLARE_METATYPE(SimpleCrypt::CompressionMode)
Q_DECLARE_METATYPE(SimpleCrypt::IntegrityProtectionMode)

namespace {
const quint64 kKey = Q_UINT64_C(0x0c2ad4a4acb9f023);
const QByteArray kRepetitive = QByteArray("Einwendung gegen den Plan. ").repeated(40);
} // namespace

class TestSimpleCrypt : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void sameTextScramblesDifferently();
    void storedForm_data();
    void storedForm();
    void emptyText();
    void tamperingIsDetected_data();
    void tamperingIsDetected();
    void wrongKey();
    void errors();
    void textForms();
    void passwordHash();
};

void TestSimpleCrypt::roundTrip_data()
{
    QTest::addColumn<SimpleCrypt::CompressionMode>("compression");
    QTest::addColumn<SimpleCrypt::IntegrityProtectionMode>("protection");
    QTest::addColumn<QByteArray>("plain");
    for (auto compression : {SimpleCrypt::CompressionAuto, SimpleCrypt::CompressionAlways, SimpleCrypt::CompressionNever}) {
        for (auto protection :
             {SimpleCrypt::ProtectionNone, SimpleCrypt::ProtectionChecksum, SimpleCrypt::ProtectionHash}) {
            const QByteArray name = QByteArray::number(compression) + "/" + QByteArray::number(protection);
            QTest::newRow((name + " short").constData()) << compression << protection << QByteArray("s3cr3t;pw");
            QTest::newRow((name + " long").constData()) << compression << protection << kRepetitive;
        }
    }
}

void TestSimpleCrypt::roundTrip()
{
    QFETCH(SimpleCrypt::CompressionMode, compression);
    QFETCH(SimpleCrypt::IntegrityProtectionMode, protection);
    QFETCH(QByteArray, plain);
    SimpleCrypt crypt(kKey);
    crypt.setCompressionMode(compression);
    crypt.setIntegrityProtectionMode(protection);
    const QByteArray cypher = crypt.encryptToByteArray(plain);
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
    QVERIFY(!cypher.contains(plain));
    SimpleCrypt reader(kKey);
    QCOMPARE(reader.decryptToByteArray(cypher), plain);
    QCOMPARE(reader.lastError(), SimpleCrypt::ErrorNoError);
}

void TestSimpleCrypt::sameTextScramblesDifferently()
{
    SimpleCrypt crypt(kKey);
    QSet<QByteArray> seen;
    for (int i = 0; i < 20; ++i)
        seen.insert(crypt.encryptToByteArray(QByteArray("password")));
    QVERIFY(seen.size() > 1);
    for (const QByteArray &cypher : qAsConst(seen))
        QCOMPARE(crypt.decryptToByteArray(cypher), QByteArray("password"));
}

void TestSimpleCrypt::storedForm_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<SimpleCrypt::IntegrityProtectionMode>("protection");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("overhead");
    QTest::newRow("short password, checksum") << QByteArray("pw") << SimpleCrypt::ProtectionChecksum << 2 << 5;
    QTest::newRow("short password, hash") << QByteArray("pw") << SimpleCrypt::ProtectionHash << 4 << 23;
    QTest::newRow("short password, no check") << QByteArray("pw") << SimpleCrypt::ProtectionNone << 0 << 3;
    QTest::newRow("repetitive text") << kRepetitive << SimpleCrypt::ProtectionChecksum << 3 << -1;
}

void TestSimpleCrypt::storedForm()
{
    QFETCH(QByteArray, plain);
    QFETCH(SimpleCrypt::IntegrityProtectionMode, protection);
    QFETCH(int, flags);
    QFETCH(int, overhead);
    SimpleCrypt crypt(kKey);
    crypt.setIntegrityProtectionMode(protection);
    const QByteArray cypher = crypt.encryptToByteArray(plain);
    QCOMPARE(int(cypher.at(0)), 3);
    QCOMPARE(int(cypher.at(1)), flags);
    if (overhead >= 0)
        QCOMPARE(cypher.size(), plain.size() + overhead);
    else
        QVERIFY(cypher.size() < plain.size());
}

void TestSimpleCrypt::emptyText()
{
    SimpleCrypt crypt(kKey);
    const QByteArray cypher = crypt.encryptToByteArray(QByteArray());
    QCOMPARE(cypher.size(), 5);
    QCOMPARE(int(cypher.at(1)), 2);
    QVERIFY(crypt.decryptToByteArray(cypher).isEmpty());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
}

void TestSimpleCrypt::tamperingIsDetected_data()
{
    QTest::addColumn<SimpleCrypt::IntegrityProtectionMode>("protection");
    QTest::newRow("checksum") << SimpleCrypt::ProtectionChecksum;
    QTest::newRow("hash") << SimpleCrypt::ProtectionHash;
}

void TestSimpleCrypt::tamperingIsDetected()
{
    QFETCH(SimpleCrypt::IntegrityProtectionMode, protection);
    SimpleCrypt crypt(kKey);
    crypt.setIntegrityProtectionMode(protection);
    const QByteArray cypher = crypt.encryptToByteArray(QByteArray("a longer password text"));
    int detected = 0;
    for (int i = 2; i < cypher.size(); ++i) {
        QByteArray changed = cypher;
        changed[i] = char(changed.at(i) ^ 0x5A);
        const QByteArray plain = crypt.decryptToByteArray(changed);
        if (crypt.lastError() == SimpleCrypt::ErrorIntegrityFailed && plain.isEmpty())
            ++detected;
    }
    // A 16-bit checksum may match by chance now and then; never more than once here.
    QVERIFY(detected >= cypher.size() - 3);
}

void TestSimpleCrypt::wrongKey()
{
    SimpleCrypt writer(kKey);
    const QByteArray checked = writer.encryptToByteArray(QByteArray("secret password"));
    writer.setIntegrityProtectionMode(SimpleCrypt::ProtectionNone);
    const QByteArray unchecked = writer.encryptToByteArray(QByteArray("secret password"));
    SimpleCrypt other(kKey + 1);
    QVERIFY(other.decryptToByteArray(checked).isEmpty());
    QCOMPARE(other.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    const QByteArray garbage = other.decryptToByteArray(unchecked);
    QCOMPARE(other.lastError(), SimpleCrypt::ErrorNoError);
    QVERIFY(garbage != QByteArray("secret password"));
}

void TestSimpleCrypt::errors()
{
    SimpleCrypt keyless;
    QVERIFY(!keyless.hasKey());
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QVERIFY(keyless.encryptToByteArray(QByteArray("x")).isEmpty());
    QCOMPARE(keyless.lastError(), SimpleCrypt::ErrorNoKeySet);
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QVERIFY(keyless.decryptToString(QString("AwI=")).isEmpty());
    QCOMPARE(keyless.lastError(), SimpleCrypt::ErrorNoKeySet);

    SimpleCrypt crypt;
    crypt.setKey(0);
    QVERIFY(crypt.hasKey());
    QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
    QVERIFY(crypt.decryptToByteArray(QByteArray("\x02\x02xyz")).isEmpty());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
    // Too short to be anything: empty, and the error stays what it was.
    QVERIFY(crypt.decryptToByteArray(QByteArray("\x03\x02")).isEmpty());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
    // A checksum flag without room for the checksum fails the check.
    QVERIFY(crypt.decryptToByteArray(QByteArray("\x03\x02\x00", 3)).isEmpty());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
}

void TestSimpleCrypt::textForms()
{
    SimpleCrypt crypt(kKey);
    const QString plain = QString::fromUtf8("Passwört €");
    const QString cypher = crypt.encryptToString(plain);
    QVERIFY(!QByteArray::fromBase64(cypher.toLatin1()).isEmpty());
    QCOMPARE(crypt.decryptToString(cypher), plain);
    QCOMPARE(crypt.decryptToByteArray(cypher), plain.toUtf8());
    QCOMPARE(crypt.decryptToString(crypt.encryptToByteArray(plain)), plain);
    SimpleCrypt copy = crypt;
    QCOMPARE(copy.decryptToString(crypt.encryptToString(plain.toUtf8())), plain);
}

void TestSimpleCrypt::passwordHash()
{
    QCOMPARE(PasswordToHash("", ""), QByteArray("a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a"));
    // FIPS 202 test value for "abc".
    QCOMPARE(PasswordToHash("ab", "c"), QByteArray("3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532"));
    QCOMPARE(PasswordToHash(QString::fromUtf8("ä"), ""),
             QCryptographicHash::hash(QByteArray("\xC3\xA4"), QCryptographicHash::Sha3_256).toHex());
    QVERIFY(PasswordHashesEqual(PasswordToHash("pw", "salt"), PasswordToHash("pw", "salt")));
    QVERIFY(!PasswordHashesEqual(PasswordToHash("pw", "salt"), PasswordToHash("pw", "salu")));
    QVERIFY(!PasswordHashesEqual(PasswordToHash("pw", "salt"), QByteArray("short")));
}

NOLU_TEST_MAIN(TestSimpleCrypt)
#include "tst_simplecrypt.moc"
