#include "nolutestsupport.h"
#include "splfolders.h"
#include "splhelpers.h"

#include <QFile>
#include <QFileInfo>

class TestSplHelpers : public QObject
{
    Q_OBJECT
private slots:
    void osKinds_data();
    void osKinds();
    void osKindIsKeptOnceSet();
    void ansiConversion();
    void paths_data();
    void paths();
    void ttfFolderIsPrivateAndSwept();
    void swaps();
};

void TestSplHelpers::osKinds_data()
{
    QTest::addColumn<quint32>("platform");
    QTest::addColumn<quint32>("major");
    QTest::addColumn<quint32>("minor");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("suite");
    QTest::addColumn<int>("kind");
    QTest::newRow("Win32s") << 0u << 3u << 1u << true << 0 << 1;
    QTest::newRow("Windows 95") << 1u << 4u << 0u << true << 0 << 2;
    QTest::newRow("Windows 98") << 1u << 4u << 10u << true << 0 << 3;
    QTest::newRow("NT 4.0") << 2u << 4u << 0u << true << 0 << 4;
    QTest::newRow("2000") << 2u << 5u << 0u << true << 0 << 5;
    QTest::newRow("XP Home") << 2u << 5u << 1u << true << 0x200 << 6;
    QTest::newRow("XP Professional") << 2u << 5u << 1u << true << 0 << 7;
    QTest::newRow("XP without extended facts") << 2u << 5u << 1u << false << 0x200 << 7;
    QTest::newRow("Vista") << 2u << 6u << 0u << true << 0 << 5;
    QTest::newRow("7") << 2u << 6u << 1u << true << 0 << 7;
    QTest::newRow("10") << 2u << 10u << 0u << true << 0 << 5;
    QTest::newRow("unknown platform") << 9u << 1u << 1u << true << 0 << 5;
}

void TestSplHelpers::osKinds()
{
    QFETCH(quint32, platform);
    QFETCH(quint32, major);
    QFETCH(quint32, minor);
    QFETCH(bool, extended);
    QFETCH(int, suite);
    QFETCH(int, kind);
    Spl::OsVersion v;
    v.platformId = platform;
    v.major = major;
    v.minor = minor;
    v.extendedInfo = extended;
    v.suiteMask = quint16(suite);
    QCOMPARE(Spl::OsKindFromVersion(v), long(kind));
}

void TestSplHelpers::osKindIsKeptOnceSet()
{
    const long system = Spl::GetOsKind();
    QVERIFY(system >= 4 && system <= 7);
    Spl::SetOsKind(3);
    QCOMPARE(Spl::GetOsKind(), 3L);
    Spl::SetOsKind(system);
}

void TestSplHelpers::ansiConversion()
{
    QCOMPARE(Spl::WideToAnsiSize(QStringLiteral("abcde")), 12);
    QCOMPARE(Spl::WideToAnsiSize(QString()), 0);
    QCOMPARE(Spl::WideToAnsi(QStringLiteral("Gr\u00FC\u00DFe \u20AC \u4E2D")), QByteArray("Gr\xfc\xdf" "e \x80 _"));
    QCOMPARE(Spl::AnsiToWide(QByteArray("Gr\xfc\xdf" "e")), 5);
    QCOMPARE(Spl::AnsiToWideString(QByteArray("\x80\xe4")), QStringLiteral("\u20AC\u00E4"));
}

void TestSplHelpers::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("extension");
    QTest::newRow("windows") << "C:\\App\\doc.spl" << "C:\\App\\" << ".spl";
    QTest::newRow("posix") << "/home/u/a.b/page.emf" << "/home/u/a.b/" << ".emf";
    QTest::newRow("drive only") << "C:file" << "C:" << "";
    QTest::newRow("bare name") << "name.tar.gz" << "" << ".gz";
}

void TestSplHelpers::paths()
{
    QFETCH(QString, path);
    QFETCH(QString, directory);
    QFETCH(QString, extension);
    QCOMPARE(Spl::GetDirectoryOfPath(path), directory);
    QCOMPARE(Spl::GetFileExtension(path), extension);
}

void TestSplHelpers::ttfFolderIsPrivateAndSwept()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/pagespool-ttf");
    QVERIFY(QDir().mkpath(base));
    const QString stale = base + QStringLiteral("/Qpf_1_2_3.ttf");
    const QString other = base + QStringLiteral("/keep.ttf");
    QFile(stale).open(QIODevice::WriteOnly);
    QFile(other).open(QIODevice::WriteOnly);

    const QString folder = SplFolders::Instance().TtfFolder();
    QCOMPARE(folder, base + QLatin1Char('/'));
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(other));
    QCOMPARE(QFileInfo(base).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());

    SplFolders::Instance().SetTtfFolder(QStringLiteral("/given/as is"));
    QCOMPARE(SplFolders::Instance().TtfFolder(), QStringLiteral("/given/as is"));
    QVERIFY(SplFolders::Instance().ProgramFolder().endsWith(QLatin1Char('/')));
}

void TestSplHelpers::swaps()
{
    quint32 v32 = 0x11223344;
    Spl::SwapBytes32(&v32);
    QCOMPARE(v32, 0x44332211u);
    quint16 v16 = 0xA1B2;
    Spl::SwapBytes16(&v16);
    QCOMPARE(v16, quint16(0xB2A1));
}

NOLU_TEST_MAIN(TestSplHelpers)
#include "tst_splhelpers.moc"
