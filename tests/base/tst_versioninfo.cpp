#include "nolutestsupport.h"

#include "buildinformation.h"
#include "fileversion.h"
#include "variabledecoder.h"
#include "variabledecodermanager.h"
#include "versionvariables.h"
#include "ziparchivetexts.h"

#include <QRegularExpression>

namespace {
// Knows "$NAME" and reports it.
class NameDecoder : public VariableDecoder
{
public:
    explicit NameDecoder(int *deletions = nullptr) : m_deletions(deletions) {}
    ~NameDecoder() override
    {
        if (m_deletions)
            ++*m_deletions;
    }
    void DecodeAndReplaceVariablesInplace(QString &text, QVariant context) override
    {
        text.replace(QStringLiteral("$NAME"), context.toString());
    }
    QString DecodeAndReplaceVariables(QString text, QVariant context) override
    {
        DecodeAndReplaceVariablesInplace(text, context);
        return text;
    }
    QString DecodeAndGetVariables(QString text, QStringList *variables) override
    {
        if (text.contains(QStringLiteral("$NAME")) && variables)
            variables->append(QStringLiteral("$NAME"));
        return text + QStringLiteral("!");
    }

private:
    int *m_deletions;
};

QString NoluBaseLibraryPath()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash >= 0 && line.contains("libNolu_base.so"))
            return QString::fromLocal8Bit(line.mid(slash));
    }
    return QString();
}
} // namespace

class TestVersionInfo : public QObject
{
    Q_OBJECT
private slots:
    void variablesWithoutDecoders();
    void variablesWithDecoders();
    void mainManager();
    void ownBinariesHaveVersionRecords_data();
    void ownBinariesHaveVersionRecords();
    void foreignFileKeepsRecord();
    void exeVersionVariables();
    void scmVariables();
    void titleBar();
    void zipTexts();
};

void TestVersionInfo::variablesWithoutDecoders()
{
    VariableDecoderManager manager;
    QCOMPARE(manager.DecodeAndReplaceVariables("Cost $5", QVariant()), QStringLiteral("Cost 5"));
    QString text = "Cost $5";
    manager.DecodeAndReplaceVariablesInplace(text, QVariant());
    QCOMPARE(text, QStringLiteral("Cost $5"));
}

void TestVersionInfo::variablesWithDecoders()
{
    int deletions = 0;
    {
        VariableDecoderManager manager;
        auto *decoder = new NameDecoder(&deletions);
        manager.RegisterDecoder(decoder);
        manager.RegisterDecoder(decoder);
        QCOMPARE(manager.DecodeAndReplaceVariables("Plan $NAME for $5", "Nord"), QStringLiteral("Plan Nord for 5"));
        QString text = "$NAME $X";
        manager.DecodeAndReplaceVariablesInplace(text, "Nord");
        QCOMPARE(text, QStringLiteral("Nord $X"));
        QStringList variables;
        QCOMPARE(manager.DecodeAndGetVariables("$NAME", &variables), QStringLiteral("$NAME!"));
        QCOMPARE(variables, QStringList{"$NAME"});

        auto *kept = new NameDecoder(&deletions);
        manager.RegisterDecoder(kept);
        manager.UnregisterDecoder(kept);
        QCOMPARE(manager.DecodeAndGetVariables("a", nullptr), QStringLiteral("a!"));
        delete kept;
        QCOMPARE(deletions, 1);
    }
    QCOMPARE(deletions, 2);
}

void TestVersionInfo::mainManager()
{
    VariableDecoderManager *own = &MVDM();
    QCOMPARE(&MVDM(), own);
    VariableDecoderManager hosts;
    SetMainVariableDecoderManager(&hosts);
    QCOMPARE(&MVDM(), &hosts);
    SetMainVariableDecoderManager(nullptr);
    QCOMPARE(&MVDM(), own);
}

void TestVersionInfo::ownBinariesHaveVersionRecords_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("running program") << QCoreApplication::applicationFilePath();
    QTest::newRow("base library") << NoluBaseLibraryPath();
}

void TestVersionInfo::ownBinariesHaveVersionRecords()
{
    QFETCH(QString, path);
    QVERIFY(!path.isEmpty());
    Ruv::FileVersionData data;
    Ruv::GetFileVersion(path, data);
    QCOMPARE(data.productName, QStringLiteral("Nolu"));
    QCOMPARE(data.fileMajor, 1);
    QCOMPARE(data.fileMinor, 0);
    QCOMPARE(data.fileVersionMS, quint32(1) << 16);
    QCOMPARE(int(data.fileVersionLS & 0xFFFF), GetScmRevisionNumber().toInt() & 0xFFFF);
    QCOMPARE(data.fileVersion, QStringLiteral("1.0.0.") + GetScmRevisionNumber());
    QCOMPARE(data.originalFilename, QFileInfo(path).fileName());
}

void TestVersionInfo::foreignFileKeepsRecord()
{
    NoluTest::TestFolder folder;
    const QString path = folder.write("plain.txt", "no version here");
    Ruv::FileVersionData data;
    data.companyName = "kept";
    data.fileMajor = 6;
    Ruv::GetFileVersion(path, data);
    Ruv::GetFileVersion(folder.filePath("missing.exe"), data);
    QCOMPARE(data.companyName, QStringLiteral("kept"));
    QCOMPARE(data.fileMajor, 6);
}

void TestVersionInfo::exeVersionVariables()
{
    NoluTest::TestFolder folder;
    const QString foreign = folder.write("tool.exe", "MZ");
    const QString all = "$COMPANY|$PRODUCT_NAME|$PRODUCT_VERSION_STRING|$COPYRIGHT|$TRADEMARKS|$INTERNAL_NAME|"
                        "$ORIGINAL_NAME|$VERSION_STRING|$COMMENTS|$SPECIAL_INFO";
    QString text = all;
    ReplaceExeVersionVariables(text, foreign);
    QCOMPARE(text, QStringLiteral("|||||||||"));
    QString plain = "no variables";
    ReplaceExeVersionVariables(plain, QCoreApplication::applicationFilePath());
    QCOMPARE(plain, QStringLiteral("no variables"));
    QString own = "$PRODUCT_NAME $VERSION_STRING";
    ReplaceExeVersionVariables(own, QCoreApplication::applicationFilePath());
    QCOMPARE(own, QStringLiteral("Nolu 1.0.0.") + GetScmRevisionNumber());
    QString kit = "[$VAD_VERSION_STRING]";
    ReplaceVADDllVersionVariables(kit);
    QVERIFY(!kit.contains('$'));
}

void TestVersionInfo::scmVariables()
{
    QString text = "$SCM_BRANCH_NAME|$SCM_REV_HASH|$SCM_REV_NUMBER|$SCM_REV_DATE|$SCM_BUILD_TIME|$SCM_URL";
    ReplaceScmVersionVariables(text);
    const QStringList parts = text.split('|');
    QCOMPARE(parts.size(), 6);
    QCOMPARE(parts.at(0), GetScmBranchName());
    QVERIFY2(QRegularExpression("^[0-9a-f]{9}$").match(parts.at(1)).hasMatch(), qPrintable(parts.at(1)));
    QCOMPARE(parts.at(2), QStringLiteral("C") + GetScmRevisionNumber());
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}$").match(parts.at(3)).hasMatch(),
             qPrintable(parts.at(3)));
    QVERIFY2(QRegularExpression("^[A-Z][a-z]{2} [A-Z][a-z]{2} [ 1-3]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}$")
                 .match(parts.at(4))
                 .hasMatch(),
             qPrintable(parts.at(4)));
    QCOMPARE(parts.at(5), QString());
    QVERIFY(GetScmRevisionDateTime().isValid());
}

void TestVersionInfo::titleBar()
{
    const QString revision = GetScmRevisionNumber();
    const QString architecture = sizeof(void *) == 8 ? "x64" : "x86";
    QCOMPARE(MakeTitleBarString("Viewer", false), "Viewer - " + architecture + " [C" + revision + "] ");
    QCOMPARE(MakeTitleBarVersionString(true), " [C" + revision + "]  Hash: " + GetScmRevisionHash());
}

void TestVersionInfo::zipTexts()
{
    QCOMPARE(ZipArchiveDescription(), QStringLiteral("ZIP Archive"));
    QCOMPARE(ZipArchiveExtension(), QStringLiteral(".zip"));
    QCOMPARE(ZipArchiveFilter(), QStringLiteral("ZIP Archive (*.zip)"));
}

NOLU_TEST_MAIN(TestVersionInfo)
#include "tst_versioninfo.moc"
