// Damaged files that once crashed, hung or exhausted a reader go through that reader again. A
// fault shows as a crash, a sanitizer report or the test's time limit; outside the sanitizer
// build the address space is capped, so a reader asking for gigabytes fails here too.
#include "hostilereaders.h"
#include "nolutestsupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define NOLU_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NOLU_UNDER_ASAN 1
#endif
#endif

class TestHostileInputs : public QObject
{
    Q_OBJECT
private slots:
    void replay_data();
    void replay();
    void everyReaderHasAName();
    void everyFileIsReplayed();
};

void TestHostileInputs::replay_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(HOSTILE_INPUTS_DIR));
    if (!folder.exists())
        QSKIP("The folder of damaged files is not beside the checkout.");
    // ctest runs the readers side by side, one of them per run, named in NOLU_HOSTILE_READER.
    const QString only = qEnvironmentVariable("NOLU_HOSTILE_READER");
    QStringList files = folder.entryList(QDir::Files, QDir::Name);
    files.removeAll(QStringLiteral("README.md"));
    if (!only.isEmpty()) {
        files.erase(std::remove_if(files.begin(), files.end(),
                                   [&only](const QString &name) { return HostileReaders::ReaderOf(name) != only; }),
                    files.end());
    }
    if (files.isEmpty())
        QSKIP("No damaged files for this run.");
    for (const QString &name : qAsConst(files))
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TestHostileInputs::replay()
{
    QFETCH(QString, path);
    const QString reader = HostileReaders::ReaderOf(QFileInfo(path).fileName());
    QVERIFY2(!reader.isEmpty(), "no reader is named by the start of the file's name");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const HostileReaders::Outcome outcome = HostileReaders::Feed(reader, file.readAll());
    QVERIFY(outcome.known);
    qInfo("%s: %s", qPrintable(reader),
          outcome.error.isEmpty() ? "read" : qPrintable(QStringLiteral("refused: ") + outcome.error));
}

void TestHostileInputs::everyReaderHasAName()
{
    const QStringList names = HostileReaders::Names();
    for (const char *name : {"spool_emf", "spool_spooljob", "fulltext_postings", "view_records", "base_json",
                             "xlsx_package", "xlsx_cells", "xlsx_legacy", "zedodi_tiff", "zedodi_kit"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    QCOMPARE(HostileReaders::ReaderOf(QStringLiteral("xlsx_cells-far-column.xlsx")), QStringLiteral("xlsx_cells"));
    QCOMPARE(HostileReaders::ReaderOf(QStringLiteral("xlsx_other-file")), QString());
}

void TestHostileInputs::everyFileIsReplayed()
{
    // Each reader's files run as a test of their own; a file for a reader without one would be left out.
    const QStringList replayed = QStringLiteral(HOSTILE_REPLAYS).split(QLatin1Char(','));
    const QDir folder(QStringLiteral(HOSTILE_INPUTS_DIR));
    if (!folder.exists())
        QSKIP("The folder of damaged files is not beside the checkout.");
    for (const QString &name : folder.entryList(QDir::Files)) {
        if (name != QLatin1String("README.md"))
            QVERIFY2(replayed.contains(HostileReaders::ReaderOf(name)), qPrintable(name));
    }
}

int main(int argc, char *argv[])
{
#ifndef NOLU_UNDER_ASAN
    // Far above what any of these files needs when it is read soundly.
    const rlim_t cap = rlim_t(2) << 30;
    const rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
#endif
    NoluTest::prepareTestEnvironment();
    QApplication app(argc, argv);
    TestHostileInputs tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_hostileinputs.moc"
