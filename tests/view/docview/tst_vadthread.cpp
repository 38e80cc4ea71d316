#include "docfixtures.h"
#include "docviewer.h"
#include "kitstub.h"
#include "nolutestsupport.h"
#include "pageinfo.h"
#include "textsearch.h"
#include "vadthread.h"
#include "zedodifixtures.h"

#include <QSignalSpy>
#include <QTranslator>

#include <atomic>
#include <thread>

using DocTest::kWait;
using DocTest::kWindow;
using DocTest::Viewer;

namespace {
// Lets queued signals of a finished or stopped job arrive.
void Settle(int ms = 200)
{
    QTest::qWait(ms);
}
} // namespace

class TestVadThread : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void opensThreePagesOfMixedSizes();
    void recordsChangeOnlyInTheOwnersThread();
    void loadsSynchronouslyInAPlainThread();
    void openFailures();
    void passwordIsNeverAnError();
    void kitFailureOfAnOpenReachesTheViewOnce();
    void kitErrorIsTranslatedAndReportedOnce();
    void kitTextsReachGermanUsers_data();
    void kitTextsReachGermanUsers();
    void secondLoadStopsTheFirst();
    void closeFileDuringAPageJob();
    void reportOvertakenByANewerLoadIsDropped_data();
    void reportOvertakenByANewerLoadIsDropped();
    void openedDocumentIsReportedDespiteASynchronousLoad();
    void stopDuringProcessingReportsNothing();
    void pageThatNeverFinishesTimesOut();
    void lookAheadEndsOnTheStartPage();
    void twoCallAnswersAreChecked();
    void postScriptPreparesEarlierPagesFirst_data();
    void postScriptPreparesEarlierPagesFirst();
    void progressSteps_data();
    void progressSteps();
    void errorTexts_data();
    void errorTexts();
    void documentTypes_data();
    void documentTypes();

private:
    NoluTest::TestFolder m_folder;
};

void TestVadThread::init()
{
    KitStub::Reset();
}

void TestVadThread::opensThreePagesOfMixedSizes()
{
    const QString pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("mixed.pdf")),
                                          {QSizeF(210, 297), QSizeF(381, 254), QSizeF(127, 203.2)});
    QVERIFY(!pdf.isEmpty());
    Viewer v;
    v.thread.LoadFileAsync(pdf, kWindow, 1);
    QVERIFY(DocTest::WaitForCount(v.loaded, 1));
    QCOMPARE(v.loaded.at(0).at(0).toString(), pdf);
    QCOMPARE(v.thread.PagesCount(), 3);
    QCOMPARE(v.pages.keys(), (QList<int>{1, 2, 3}));
    QList<int> steps;
    for (const QList<QVariant> &signal : qAsConst(v.progress))
        steps << signal.at(1).toInt();
    QCOMPARE(steps.mid(0, 3), (QList<int>{5, 10, 15}));
    QCOMPARE(steps.mid(steps.size() - 2), (QList<int>{90, 95}));

    v.thread.LoadPageAsync(2, kWindow, 0);
    QVERIFY(DocTest::WaitForCount(v.pageLoaded, 1));
    v.thread.LoadPageAsync(3, kWindow, 0);
    QVERIFY(DocTest::WaitForCount(v.pageLoaded, 2));
    QCOMPARE(v.pageLoaded.at(1).at(0).toInt(), 3);

    const QList<QSizeF> sizes{QSizeF(210, 297), QSizeF(381, 254), QSizeF(127, 203.2)};
    for (int page = 1; page <= 3; ++page) {
        const PageInfo &record = v.pages[page];
        QVERIFY(record.loaded);
        QVERIFY2(qAbs(record.media.width - sizes.at(page - 1).width()) < 0.1
                     && qAbs(record.media.height - sizes.at(page - 1).height()) < 0.1,
                 qPrintable(QStringLiteral("page %1: %2 x %3").arg(page).arg(record.media.width).arg(record.media.height)));
        QVERIFY(record.textSearch);
        QVERIFY2(record.textSearch->GetTexts().contains(QStringLiteral("PAGE %1").arg(page)),
                 qPrintable(record.textSearch->GetTexts()));
        QVERIFY(!record.textSearch->CharRects().isEmpty());
    }
    QCOMPARE(v.failed.count(), 0);
    QCOMPARE(v.errors.count(), 0);
}

void TestVadThread::recordsChangeOnlyInTheOwnersThread()
{
    const QString pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("owner.pdf")),
                                          {QSizeF(210, 297), QSizeF(210, 297)});
    Viewer v;
    v.thread.LoadFileAsync(pdf, kWindow, 1);
    // The job ends without the owner's event loop running: nothing may have touched the map yet.
    QVERIFY(v.thread.wait(kWait));
    QVERIFY(v.pages.isEmpty());
    QCOMPARE(v.loaded.count(), 0);
    // The records arrive before the report.
    QVERIFY(DocTest::WaitForCount(v.loaded, 1));
    QVERIFY(v.pages.value(1).loaded);
    QVERIFY(!v.pages.value(2).loaded);

    v.thread.LoadPageAsync(2, kWindow, 0);
    QVERIFY(v.thread.wait(kWait));
    QVERIFY(!v.pages.value(2).loaded);
    QVERIFY(DocTest::WaitForCount(v.pageLoaded, 1));
    QVERIFY(v.pages.value(2).loaded);
}

void TestVadThread::loadsSynchronouslyInAPlainThread()
{
    const QString pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("sync.pdf")),
                                          {QSizeF(210, 297), QSizeF(381, 254), QSizeF(127, 203.2)});
    QString error;
    bool opened = false;
    bool pagesLoaded = false;
    QList<double> widths;
    QStringList texts;
    int countAfterClose = -1;
    std::thread worker([&] {
        QMap<int, PageInfo> pages;
        auto *thread = new VadThread(nullptr, &pages, nullptr);
        opened = thread->LoadFileSync(pdf, kWindow, error);
        pagesLoaded = opened && thread->LoadPageSync(1, kWindow, error, 0)
            && thread->LoadPageSync(2, kWindow, error, 1);
        for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
            widths << it->media.width;
            texts << (it->textSearch ? it->textSearch->GetTexts() : QString());
        }
        thread->CloseFile();
        countAfterClose = pages.size();
        delete thread;
    });
    worker.join();
    QVERIFY2(opened && pagesLoaded, qPrintable(error));
    QCOMPARE(widths.size(), 3);
    QVERIFY(qAbs(widths.at(0) - 210) < 0.1);
    QVERIFY(qAbs(widths.at(1) - 381) < 0.1);
    QVERIFY(qAbs(widths.at(2) - 127) < 0.1);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(texts.at(i).contains(QStringLiteral("PAGE %1").arg(i + 1)), qPrintable(texts.at(i)));
    QCOMPARE(countAfterClose, 0);
}

void TestVadThread::openFailures()
{
    Viewer v;
    const QString missing = m_folder.filePath(QStringLiteral("missing.pdf"));
    v.thread.LoadFileAsync(missing, kWindow, 1);
    QVERIFY(DocTest::WaitForCount(v.failed, 1));
    QCOMPARE(v.failed.at(0).at(0).toString(),
             QStringLiteral("Cannot initialize 'zedodi' component:  vgSetDocumentW."));
    QCOMPARE(v.failed.at(0).at(1).toInt(), kWindow);
    Settle();
    QCOMPARE(v.failed.count(), 1);
    QCOMPARE(v.loaded.count(), 0);
}

void TestVadThread::passwordIsNeverAnError()
{
    const QString locked = ZedodiTest::WriteLockedPdf(m_folder.filePath(QStringLiteral("locked.pdf")));
    QVERIFY(!locked.isEmpty());
    Viewer v;
    v.thread.LoadFileAsync(locked, kWindow, 1);
    QVERIFY(DocTest::WaitForCount(v.failed, 1));
    QCOMPARE(v.failed.at(0).at(0).toString(),
             QStringLiteral("File \r\n'") + locked + QStringLiteral("'\r\n is password protected!"));
    Settle();
    QCOMPARE(v.failed.count(), 1);
    QCOMPARE(v.errors.count(), 0);
}

void TestVadThread::kitFailureOfAnOpenReachesTheViewOnce()
{
    // A PostScript name on a file that is not PostScript: the kit says so through its error report,
    // and the failed open is not reported a second time.
    const QString ps = m_folder.write(QStringLiteral("plan.ps"), "this is no PostScript\n");
    Viewer v;
    v.thread.LoadFileAsync(ps, kWindow, 1);
    QVERIFY(DocTest::WaitForCount(v.errors, 1));
    QCOMPARE(v.errors.at(0).at(0).toString(), QStringLiteral("the file is not PostScript"));
    Settle();
    QCOMPARE(v.errors.count(), 1);
    QCOMPARE(v.failed.count(), 0);
    QCOMPARE(v.loaded.count(), 0);
}

void TestVadThread::kitErrorIsTranslatedAndReportedOnce()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/nolu_view/nolu_view_de.qm")));
    QCoreApplication::installTranslator(&german);
    const QString pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("memory.pdf")), {QSizeF(210, 297)});
    Viewer v;
    KitStub::FailNextPage("  not enough MEMORY!  ");
    v.thread.LoadFileAsync(pdf, kWindow, 1);
    QVERIFY(DocTest::WaitForCount(v.errors, 1));
    Settle();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(v.errors.count(), 1);
    QCOMPARE(v.errors.at(0).at(0).toString(), QStringLiteral("Nicht genügend Speicher!"));
    QCOMPARE(v.failed.count(), 0);
    QCOMPARE(v.loaded.count(), 0);
}

void TestVadThread::kitTextsReachGermanUsers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reported");
    QTest::newRow("not PostScript") << QByteArray("the file is not PostScript")
                                    << QStringLiteral("Die Datei ist keine PostScript-Datei.");
    QTest::newRow("PCL, with blanks") << QByteArray(" PCL page descriptions cannot be shown: there is no PCL interpreter ")
                                      << QStringLiteral("PCL-Seitenbeschreibungen können nicht angezeigt werden: es gibt "
                                                        "keinen PCL-Interpreter.");
    QTest::newRow("unknown text as it stands") << QByteArray("the disk is on fire")
                                               << QStringLiteral("the disk is on fire");
}

void TestVadThread::kitTextsReachGermanUsers()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reported);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/nolu_view/nolu_view_de.qm")));
    QCoreApplication::installTranslator(&german);
    const QString pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("german.pdf")), {QSizeF(210, 297)});
    Viewer v;
    KitStub::FailNextPage(text);
    v.thread.LoadFileAsync(pdf, kWindow, 1);
    const bool reportedOnce = DocTest::WaitForCount(v.errors, 1);
    QCoreApplication::removeTranslator(&german);
    QVERIFY(reportedOnce);
    QCOMPARE(v.errors.at(0).at(0).toString(), reported);
}

void TestVadThread::secondLoadStopsTheFirst()
{
    const QString first = DocTest::WritePdf(m_folder.filePath(QStringLiteral("first.pdf")), {QSizeF(210, 297)});
    const QString second = DocTest::WritePdf(m_folder.filePath(QStringLiteral("second.pdf")), {QSizeF(127, 127)});
    Viewer v;
    KitStub::WithholdPageDone(1);
    v.thread.LoadFileAsync(first, kWindow, 1);
    QTRY_VERIFY(KitStub::Calls().contains(QStringLiteral("vgProcessPage")));
    QVERIFY(v.thread.IsBusy());
    v.thread.LoadFileAsync(second, kWindow, 1);
    QVERIFY(DocTest::WaitForCount(v.loaded, 1));
    Settle();
    QCOMPARE(v.loaded.count(), 1);
    QCOMPARE(v.loaded.at(0).at(0).toString(), second);
    QCOMPARE(v.failed.count(), 0);
    QVERIFY(qAbs(v.pages.value(1).media.width - 127) < 0.1);
    // The interpreter of the first document was stopped and the document released.
    const QStringList calls = KitStub::Calls();
    QVERIFY(calls.indexOf(QStringLiteral("vgStopInterpreter")) < calls.lastIndexOf(QStringLiteral("vgSetDocumentW")));
    QVERIFY(calls.indexOf(QStringLiteral("vgCleanup")) < calls.lastIndexOf(QStringLiteral("vgSetDocumentW")));
}

void TestVadThread::closeFileDuringAPageJob()
{
    const QString pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("close.pdf")),
                                          {QSizeF(210, 297), QSizeF(210, 297)});
    Viewer v;
    v.thread.LoadFileAsync(pdf, kWindow, 1);
    QVERIFY(DocTest::WaitForCount(v.loaded, 1));
    KitStub::WithholdPageDone(1);
    v.thread.LoadPageAsync(2, kWindow, 0);
    QTRY_COMPARE(KitStub::ProcessedPages().value(1), 2);
    v.thread.CloseFile();
    QVERIFY(!v.thread.IsBusy());
    QVERIFY(!v.thread.isRunning());
    QVERIFY(v.pages.isEmpty());
    Settle();
    QCOMPARE(v.pageLoaded.count(), 0);
    QCOMPARE(v.failed.count(), 0);
    QVERIFY(v.pages.isEmpty());
}

void TestVadThread::reportOvertakenByANewerLoadIsDropped_data()
{
    QTest::addColumn<QString>("next");
    QTest::addColumn<QList<int>>("reported");
    QTest::newRow("page job") << QStringLiteral("async") << QList<int>{3};
    QTest::newRow("synchronous load") << QStringLiteral("sync") << QList<int>{};
    QTest::newRow("closed file") << QStringLiteral("close") << QList<int>{};
}

void TestVadThread::reportOvertakenByANewerLoadIsDropped()
{
    QFETCH(QString, next);
    QFETCH(QList<int>, reported);
    const QString pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("overtaken.pdf")),
                                          {QSizeF(210, 297), QSizeF(210, 297), QSizeF(210, 297)});
    Viewer v;
    v.thread.LoadFileAsync(pdf, kWindow, 1);
    QVERIFY(DocTest::WaitForCount(v.loaded, 1));
    v.thread.LoadPageAsync(2, kWindow, 0);
    // The job ends while the owner's loop does not run, so its report is still on the way when the
    // next load makes the kit place its pages from another page.
    QVERIFY(v.thread.wait(kWait));
    if (next == QLatin1String("async")) {
        v.thread.LoadPageAsync(3, kWindow, 0);
        QVERIFY(DocTest::WaitForCount(v.pageLoaded, 1));
    } else if (next == QLatin1String("sync")) {
        QString error;
        QVERIFY(v.thread.LoadPageSync(3, kWindow, error, 0));
        QVERIFY(error.isEmpty());
    } else {
        v.thread.CloseFile();
    }
    Settle();
    QList<int> pages;
    for (const QList<QVariant> &arguments : qAsConst(v.pageLoaded))
        pages.append(arguments.at(0).toInt());
    QCOMPARE(pages, reported);
    QCOMPARE(v.failed.count(), 0);
}

void TestVadThread::openedDocumentIsReportedDespiteASynchronousLoad()
{
    const QString pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("opened.pdf")),
                                          {QSizeF(210, 297), QSizeF(210, 297)});
    Viewer v;
    v.thread.LoadFileAsync(pdf, kWindow, 1);
    QVERIFY(v.thread.wait(kWait));
    QString error;
    QVERIFY(v.thread.LoadPageSync(2, kWindow, error, 0));
    QVERIFY(DocTest::WaitForCount(v.loaded, 1));
    QCOMPARE(v.loaded.at(0).at(0).toString(), pdf);
    QCOMPARE(v.failed.count(), 0);
}

void TestVadThread::stopDuringProcessingReportsNothing()
{
    const QString pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("stop.pdf")),
                                          {QSizeF(210, 297), QSizeF(210, 297), QSizeF(210, 297)});
    Viewer v;
    v.thread.LoadFileAsync(pdf, kWindow, 1);
    QVERIFY(DocTest::WaitForCount(v.loaded, 1));
    KitStub::Reset();
    KitStub::WithholdPageDone(1);
    v.thread.LoadPageAsync(2, kWindow, 0);
    QTRY_COMPARE(KitStub::ProcessedPages(), QList<int>{2});
    v.thread.LoadPageAsync(3, kWindow, 0);
    QVERIFY(DocTest::WaitForCount(v.pageLoaded, 1));
    Settle();
    QCOMPARE(v.pageLoaded.count(), 1);
    QCOMPARE(v.pageLoaded.at(0).at(0).toInt(), 3);
    QCOMPARE(v.failed.count(), 0);
    QCOMPARE(v.errors.count(), 0);
    QVERIFY(KitStub::Calls().contains(QStringLiteral("vgStopInterpreter")));
    QVERIFY(!v.pages.value(2).loaded);
    QVERIFY(v.pages.value(3).loaded);
}

void TestVadThread::pageThatNeverFinishesTimesOut()
{
    const QString pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("never.pdf")), {QSizeF(210, 297)});
    Viewer v;
    v.thread.SetPageTimeout(300);
    KitStub::WithholdPageDone(1000);
    v.thread.LoadFileAsync(pdf, kWindow, 1);
    QVERIFY(DocTest::WaitForCount(v.failed, 1));
    QCOMPARE(v.failed.at(0).at(0).toString(), QStringLiteral("Cannot operate with 'zedodi' component:  vgProcessPage."));
    QString error;
    QVERIFY(!v.thread.LoadPageSync(1, kWindow, error, 0));
    QCOMPARE(error, QStringLiteral("Cannot operate with 'zedodi' component:  vgProcessPage."));
}

void TestVadThread::lookAheadEndsOnTheStartPage()
{
    const QString pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("four.pdf")),
                                          {QSizeF(210, 297), QSizeF(210, 297), QSizeF(210, 297), QSizeF(210, 297)});
    Viewer v;
    v.thread.LoadFileAsync(pdf, kWindow, 1);
    QVERIFY(DocTest::WaitForCount(v.loaded, 1));
    QCOMPARE(KitStub::ProcessedPages(), QList<int>{1});
    KitStub::Reset();
    v.thread.LoadPageAsync(3, kWindow, 2);
    QVERIFY(DocTest::WaitForCount(v.pageLoaded, 1));
    QCOMPARE(v.pageLoaded.at(0).at(0).toInt(), 3);
    QCOMPARE(KitStub::ProcessedPages(), (QList<int>{3, 4, 3}));
    QVERIFY(v.pages.value(3).loaded);
    QVERIFY(v.pages.value(4).loaded);
    QVERIFY(!v.pages.value(2).loaded);
}

void TestVadThread::twoCallAnswersAreChecked()
{
    const QString pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("answers.pdf")),
                                          {QSizeF(210, 297), QSizeF(210, 297)});
    Viewer v;
    QVERIFY(v.Open(pdf));
    const QString layers = v.pages.value(1).layerText;
    QVERIFY2(layers.startsWith(QStringLiteral("Media: ")), qPrintable(layers));

    // An answer without its terminating zero is read up to the length the kit announced.
    KitStub::AnswerPageInfo(KitStub::PageInfoAnswer::Unterminated);
    QString error;
    QVERIFY(v.thread.LoadPageSync(2, kWindow, error, 0));
    QCOMPARE(v.pages.value(2).layerText, QString(layers.size(), QLatin1Char('X')));

    // A second answer longer than the first is a failure.
    v.thread.CloseFile();
    KitStub::AnswerPageInfo(KitStub::PageInfoAnswer::Longer);
    QVERIFY(v.thread.LoadFileSync(pdf, kWindow, error));
    QVERIFY(!v.thread.LoadPageSync(1, kWindow, error, 0));
    QCOMPARE(error, QStringLiteral("Cannot operate with 'zedodi' component:  vgGetPageInfo."));
}

void TestVadThread::postScriptPreparesEarlierPagesFirst_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("processed");
    QTest::newRow("PostScript") << "plan.ps" << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("Encapsulated PostScript") << "plan.EPS" << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("PDF") << "plan.pdf" << QList<int>{5};
}

void TestVadThread::postScriptPreparesEarlierPagesFirst()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, processed);
    QList<QSizeF> sizes;
    for (int i = 0; i < 6; ++i)
        sizes << QSizeF(210, 297);
    const QString file = DocTest::WritePdf(m_folder.filePath(name), sizes);
    KitStub::ReadPostScriptAsPdf();
    Viewer v;
    v.thread.LoadFileAsync(file, kWindow, 5);
    QVERIFY(DocTest::WaitForCount(v.loaded, 1));
    QCOMPARE(KitStub::ProcessedPages(), processed);
    for (int page : processed)
        QVERIFY(v.pages.value(page).loaded);
    QVERIFY(!v.pages.value(6).loaded);

    // The start page goes back to 1 after the job; earlier pages of PostScript are not prepared twice.
    KitStub::Reset();
    v.thread.LoadPageAsync(6, kWindow, 0);
    QVERIFY(DocTest::WaitForCount(v.pageLoaded, 1));
    QCOMPARE(KitStub::ProcessedPages(), QList<int>{6});
}

void TestVadThread::progressSteps_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QList<int>>("overall"); // empty: no overall step
    QTest::newRow("0 gives an odd step") << 0 << QList<int>();
    QTest::newRow("20") << 20 << QList<int>{30};
    QTest::newRow("40 gives an odd step") << 40 << QList<int>();
    QTest::newRow("odd percent is kept") << 7 << QList<int>{20};
    QTest::newRow("100") << 100 << QList<int>{90};
}

void TestVadThread::progressSteps()
{
    QFETCH(int, percent);
    QFETCH(QList<int>, overall);
    Viewer v;
    QSignalSpy plain(&v.thread, &VadThread::SetProgressValue);
    v.thread.SetProgress(kWindow, percent);
    QCOMPARE(plain.count(), 1);
    QCOMPARE(plain.at(0), (QList<QVariant>{kWindow, percent}));
    QList<int> steps;
    for (const QList<QVariant> &signal : qAsConst(v.progress))
        steps << signal.at(1).toInt();
    QCOMPARE(steps, overall);
}

void TestVadThread::errorTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reported"); // empty: not reported
    QTest::newRow("password") << QByteArray("invalid password") << QString();
    QTest::newRow("memory, other case and blanks") << QByteArray(" NOT enough memory!\t") << QStringLiteral("Not enough memory!");
    QTest::newRow("Latin-1") << QByteArray("Datei f\xfcr Plan fehlt") << QStringLiteral("Datei für Plan fehlt");
    QTest::newRow("password with blanks is an error") << QByteArray("invalid password ") << QStringLiteral("invalid password ");
}

void TestVadThread::errorTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reported);
    Viewer v;
    v.thread.SetError(kWindow, text.constData());
    if (reported.isEmpty()) {
        QCOMPARE(v.errors.count(), 0);
        return;
    }
    QCOMPARE(v.errors.count(), 1);
    QCOMPARE(v.errors.at(0), (QList<QVariant>{reported, kWindow}));
}

void TestVadThread::documentTypes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::newRow("pdf") << "a/plan.PDF" << 1;
    QTest::newRow("ps") << "plan.ps" << 0;
    QTest::newRow("eps") << "plan.Eps" << 0;
    QTest::newRow("tif") << "scan.tif" << 6;
    QTest::newRow("tiff is no tif") << "scan.tiff" << 3;
    QTest::newRow("jpg") << "photo.JPG" << 5;
    QTest::newRow("jpeg is no jpg") << "photo.jpeg" << 3;
    QTest::newRow("plt") << "plot.plt" << 3;
    QTest::newRow("hp") << "plot.hp" << 3;
    QTest::newRow("bmp") << "a.bmp" << 8;
    QTest::newRow("png") << "a.png" << 7;
    QTest::newRow("gif") << "a.gif" << 12;
    QTest::newRow("none") << "README" << 3;
}

void TestVadThread::documentTypes()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    QCOMPARE(VadThread::GetDocType(file), type);
}

NOLU_TEST_MAIN(TestVadThread)
#include "tst_vadthread.moc"
