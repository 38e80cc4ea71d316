// The document view's text search from page to page.
#include "docfixtures.h"
#include "lineeditcustom.h"
#include "textsearchdlg.h"
#include "docviewer.h"
#include "nolutestsupport.h"
#include "vadthread.h"
#include "viewfixture.h"

#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

using namespace DocTest;
using NoluTest::TestFolder;

namespace {

struct Fixture
{
    Fixture() : shown(QSize(640, 480))
    {
        view = shown.view;
    }

    bool Open(const QString &file) { return shown.Open(file); }

    // Waits until the search has shown its hit or ended.
    bool WaitIdle()
    {
        return QTest::qWaitFor([this] { return !view->SearchPending() && view->PaintEnabled() && !view->SearchProgress(); },
                               kWait);
    }

    ShownView shown;
    TestView *view;
};

} // namespace

class TestDocViewBaseSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void forwardsFindsEachPageThenAsks();
    void missingWordIsReportedAfterOneWrap();
    void backwardsFromTheFirstPageAsksAtOnce();
    void stopWhileAPageLoadsEndsTheSearch();
    void closingDuringTheSearchEndsItQuietly();
    void findDialogStartsTheSearch();

private:
    TestFolder m_folder;
    QString m_pdf;
};

void TestDocViewBaseSearch::initTestCase()
{
    m_pdf = WriteWordsPdf(m_folder.filePath(QStringLiteral("search.pdf")),
                          {{QStringLiteral("first"), QStringLiteral("needle")},
                           {QStringLiteral("second"), QStringLiteral("haystack")},
                           {QStringLiteral("third"), QStringLiteral("needle")}});
    QVERIFY(!m_pdf.isEmpty());
}

void TestDocViewBaseSearch::cleanup()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestDocViewBaseSearch::forwardsFindsEachPageThenAsks()
{
    Fixture fixture;
    QVERIFY(fixture.Open(m_pdf));
    QCOMPARE(fixture.view->CurrentPage(), 1);
    fixture.view->StartFindText(true, QStringLiteral("needle"));
    QVERIFY(fixture.WaitIdle());
    QCOMPARE(fixture.view->HitPage(), 1);
    QCOMPARE(fixture.view->SelectedText(), QStringLiteral("needle"));

    fixture.view->OnFindMore();
    QVERIFY(fixture.WaitIdle());
    QCOMPARE(fixture.view->HitPage(), 3);
    QCOMPARE(fixture.view->CurrentPage(), 3);

    BoxAnswers answers({QMessageBox::No});
    fixture.view->OnFindMore();
    QVERIFY(fixture.WaitIdle());
    QCOMPARE(answers.texts,
             QStringList{QStringLiteral("Search of the document completed. Start again from the beginning ?")});
    QVERIFY(fixture.view->PaintEnabled());
    QVERIFY(QTest::qWaitFor([] { return !QApplication::overrideCursor(); }, kWait));
}

void TestDocViewBaseSearch::missingWordIsReportedAfterOneWrap()
{
    Fixture fixture;
    QVERIFY(fixture.Open(m_pdf));
    BoxAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
    fixture.view->StartFindText(true, QStringLiteral("zebra"));
    QVERIFY(QTest::qWaitFor([&] { return answers.texts.size() == 2; }, kWait));
    QVERIFY(fixture.WaitIdle());
    QCOMPARE(answers.texts.at(0), QStringLiteral("Search of the document completed. Start again from the beginning ?"));
    QCOMPARE(answers.texts.at(1), QStringLiteral("\"zebra\" not found."));
    QVERIFY(fixture.view->PaintEnabled());
    QCOMPARE(fixture.view->HitPage(), -1);
}

void TestDocViewBaseSearch::backwardsFromTheFirstPageAsksAtOnce()
{
    Fixture fixture;
    QVERIFY(fixture.Open(m_pdf));
    BoxAnswers answers({QMessageBox::No});
    QSignalSpy pages(fixture.view->GetVadThread(), &VadThread::PageLoaded);
    // Only page 2 has the word: a backward search from page 1 reaches the start at once.
    fixture.view->StartFindText(false, QStringLiteral("haystack"));
    QVERIFY(fixture.WaitIdle());
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Search of the document completed. Start again from the end ?")});
    QCOMPARE(fixture.view->HitPage(), -1);
    QVERIFY(fixture.view->PaintEnabled());
}

void TestDocViewBaseSearch::stopWhileAPageLoadsEndsTheSearch()
{
    Fixture fixture;
    QVERIFY(fixture.Open(m_pdf));
    BoxAnswers answers({QMessageBox::Yes});
    // "Stop" is pressed as soon as the progress shows, before the next page has arrived.
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (QProgressDialog *progress = fixture.view->SearchProgress()) {
            if (QPushButton *stop = progress->findChild<QPushButton *>())
                stop->click();
        }
    });
    stopper.start(0);
    fixture.view->StartFindText(true, QStringLiteral("zebra"));
    QVERIFY(fixture.WaitIdle());
    stopper.stop();
    QVERIFY(answers.texts.isEmpty());
    QVERIFY(fixture.view->PaintEnabled());
    QCOMPARE(fixture.view->HitPage(), -1);
}

void TestDocViewBaseSearch::closingDuringTheSearchEndsItQuietly()
{
    Fixture fixture;
    QVERIFY(fixture.Open(m_pdf));
    BoxAnswers answers({QMessageBox::Yes});
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (fixture.view->SearchProgress())
            fixture.view->CloseFile(false, true);
    });
    closer.start(0);
    fixture.view->StartFindText(true, QStringLiteral("zebra"));
    QVERIFY(QTest::qWaitFor([&] { return fixture.view->CurrentFile().isEmpty(); }, kWait));
    QTest::qWait(200);
    closer.stop();
    QVERIFY(answers.texts.isEmpty());
    QVERIFY(!fixture.view->SearchProgress());
    QVERIFY(fixture.view->PaintEnabled());
}

void TestDocViewBaseSearch::findDialogStartsTheSearch()
{
    Fixture fixture;
    QVERIFY(fixture.Open(m_pdf));
    QVERIFY(fixture.view->CreateControls(nullptr, nullptr, false, true));
    TextSearchDlg *dialog = fixture.view->GetTextSearchDlg();
    dialog->TextField()->setText(QStringLiteral(" haystack "));
    QTimer::singleShot(0, dialog, [dialog] { dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click(); });
    fixture.view->OnFindText();
    QVERIFY(fixture.WaitIdle());
    QCOMPARE(fixture.view->HitPage(), 2);
    QCOMPARE(fixture.view->CurrentSearchText(), QStringLiteral("haystack"));
}

NOLU_TEST_MAIN(TestDocViewBaseSearch)
#include "tst_docviewbasesearch.moc"
