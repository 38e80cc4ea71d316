#include "docfixtures.h"
#include "imagecomparison.h"
#include "kitstub.h"
#include "modaldialoganswerer.h"
#include "nolutestsupport.h"
#include "pointf.h"
#include "qpffixtures.h"
#include "tileinfo.h"
#include "tilemanager.h"
#include "vadthread.h"
#include "viewfixture.h"

#include <QElapsedTimer>
#include <QImageWriter>
#include <QMutexLocker>
#include <QScrollBar>

#include <poppler-qt5.h>

using DocTest::ShownView;

Q_DECLARE_METATYPE(PointF)

class TestDocViewBase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensThreePagePdfAndCoversTheVisibleRect();
    void repaintWithoutChangeAsksForNoTile();
    void clearingOverlaysWithSelectionClearsTheKitsSelection();
    void drawnPageMatchesPopplersRender();
    void opensSpoolDocumentAndDrawsItsPage();
    void openBeforeShowLoadsAtFirstPaint();
    void loadedReportWhileHiddenIsHandledOnceShown();
    void viewProgressOnlyRises_data();
    void viewProgressOnlyRises();
    void pageLoadedForAnotherPageChangesNothing();
    void isViewerFile_data();
    void isViewerFile();
    void ownFailureClosesAndShowsLibraryError();
    void otherWindowsFailureClosesNothing();
    void passwordMessageIsOfferedFirst_data();
    void passwordMessageIsOfferedFirst();
    void tileWithOldTagIsDeleted();
    void overlayTileWithoutStandardIsDropped();
    void noPaintRequestWithoutPageOrWhilePrinting();
    void cropBordersCropsAndRestoresThePage();
    void convertPoint_data();
    void convertPoint();
    void paintRequestRepeatsWhileScaleIsUnknown();
    void tempSetIsDrawnOnlyForUniformPages_data();
    void tempSetIsDrawnOnlyForUniformPages();

private:
    NoluTest::TestFolder m_folder;
    QString m_pdf;
    QString m_mixed;
};

void TestDocViewBase::initTestCase()
{
    m_pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("three.pdf")),
                              {QSizeF(210, 297), QSizeF(210, 297), QSizeF(210, 297)});
    m_mixed = DocTest::WritePdf(m_folder.filePath(QStringLiteral("mixed.pdf")), {QSizeF(210, 297), QSizeF(420, 297)});
    QVERIFY(!m_pdf.isEmpty() && !m_mixed.isEmpty());
}

void TestDocViewBase::opensThreePagePdfAndCoversTheVisibleRect()
{
    ShownView shown;
    QSignalSpy loaded(shown.view->GetVadThread(), &VadThread::FileLoaded);
    QVERIFY(shown.Open(m_pdf));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(shown.view->CurrentFile(), m_pdf);
    QCOMPARE(shown.view->PagesCount(), 3);
    QCOMPARE(shown.view->PageSizes().size(), 3);
    QCOMPARE(shown.view->LoadedPage(), 1);
    QVERIFY(shown.TilesCoverVisible());
    // Fitting the window: the whole first page is in the viewport.
    const QSize page = shown.view->PageSizes().first();
    const QSize viewport = shown.area->maximumViewportSize();
    QVERIFY(page.width() <= viewport.width() && page.height() <= viewport.height());
    QVERIFY(page.width() == viewport.width() || page.height() >= viewport.height() - 20);
}

void TestDocViewBase::repaintWithoutChangeAsksForNoTile()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.Settle();
    const int before = shown.tiles.count();
    QVERIFY(before > 0);
    shown.view->repaint();
    shown.Settle();
    shown.view->repaint();
    shown.Settle();
    QCOMPARE(shown.tiles.count(), before);
}

void TestDocViewBase::clearingOverlaysWithSelectionClearsTheKitsSelection()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.Settle();
    VadThread *thread = shown.view->GetVadThread();
    const int window = shown.view->GetWinID();
    QVERIFY(thread->SelectDoc(window, 1, 0, 0, 210, 297, 4, 0x000000ffu, 0x00ff0000u));
    QVERIFY(thread->GetSelectTextUnicode(window, 1, false).contains(QLatin1String("PAGE 1")));
    shown.view->ClearOVL(false);
    QVERIFY(!thread->GetSelectTextUnicode(window, 1, false).isEmpty());
    shown.view->ClearOVL(true);
    QVERIFY(thread->GetSelectTextUnicode(window, 1, false).isEmpty());
}

void TestDocViewBase::drawnPageMatchesPopplersRender()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.Settle();
    const QSize page = shown.view->PageSizes().first();
    int left = 0, top = 0;
    QVERIFY(shown.view->GetVadThread()->ConvertPageToDevice(shown.view->GetWinID(), 1, 0, 0, &left, &top, false,
                                                            false));
    std::unique_ptr<Poppler::Document> doc(Poppler::Document::load(m_pdf));
    QVERIFY(doc);
    doc->setRenderBackend(Poppler::Document::SplashBackend);
    doc->setRenderHint(Poppler::Document::Antialiasing, true);
    doc->setRenderHint(Poppler::Document::TextAntialiasing, true);
    std::unique_ptr<Poppler::Page> first(doc->page(0));
    const double dpi = page.width() / first->pageSizeF().width() * 72.0;
    const QImage expected = first->renderToImage(dpi, dpi, 0, 0, page.width() - 2, page.height() - 2)
                                .convertToFormat(QImage::Format_RGB32);
    const QImage grabbed = shown.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin(left, top - page.height());
    const QImage actual = grabbed.copy(QRect(origin, expected.size()));
    NOLU_COMPARE_IMAGES(actual, expected, 48, 0.003, QStringLiteral("docviewbase_page"));
}

void TestDocViewBase::opensSpoolDocumentAndDrawsItsPage()
{
    const QString qpf = QpfTest::WriteQpf(m_folder.filePath(QStringLiteral("LIST.QPF")),
                                          {{QSize(210, 297), {{QPoint(100, 100), QStringLiteral("FIRST PAGE TEXT")}}},
                                           {QSize(210, 297), {{QPoint(100, 100), QStringLiteral("SECOND")}}}});
    QVERIFY(!qpf.isEmpty());
    ShownView shown;
    const QImage empty = shown.view->grab().toImage();
    shown.view->OpenFile(qpf, false);
    QVERIFY(QTest::qWaitFor([&] { return shown.view->LoadedPage() == 1; }, 20000));
    QVERIFY(shown.view->IsQPF());
    QCOMPARE(shown.view->PagesCount(), 2);
    QCOMPARE(shown.view->PageSizes().size(), 2);
    QTRY_VERIFY(QpfTest::DarkPixels(shown.view->grab().toImage()) > QpfTest::DarkPixels(empty) + 20);
}

void TestDocViewBase::openBeforeShowLoadsAtFirstPaint()
{
    ShownView shown(QSize(640, 480), false);
    shown.view->OpenFile(m_pdf, false);
    QCOMPARE(shown.view->PostponedOpen(), m_pdf);
    QTest::qWait(300);
    QCOMPARE(shown.pages.count(), 0);
    QVERIFY(shown.view->CurrentFile().isEmpty());
    shown.area->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.area.get()));
    QVERIFY(QTest::qWaitFor([&] { return shown.view->LoadedPage() == 1; }, 20000));
    QCOMPARE(shown.view->CurrentFile(), m_pdf);
    QVERIFY(shown.view->PostponedOpen().isEmpty());
    QVERIFY(shown.WaitCovered());
}

void TestDocViewBase::loadedReportWhileHiddenIsHandledOnceShown()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.area->hide();
    QTest::qWait(50);
    shown.view->FileLoaded(m_pdf);
    QCOMPARE(shown.view->PostponedLoaded(), m_pdf);
    QVERIFY(shown.view->CurrentFile().isEmpty());
    QTest::qWait(450);
    QVERIFY(shown.view->CurrentFile().isEmpty());
    shown.area->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.area.get()));
    QVERIFY(QTest::qWaitFor([&] { return shown.view->CurrentFile() == m_pdf; }, 5000));
    QVERIFY(shown.view->PostponedLoaded().isEmpty());
    QVERIFY(shown.WaitCovered());
}

void TestDocViewBase::viewProgressOnlyRises_data()
{
    QTest::addColumn<int>("viewKind");
    QTest::addColumn<bool>("shown");
    QTest::newRow("width") << 0 << true;
    QTest::newRow("freeze") << 10 << false;
}

void TestDocViewBase::viewProgressOnlyRises()
{
    QFETCH(int, viewKind);
    QFETCH(bool, shown);
    ShownView view;
    ZoneInfo zone;
    zone.file = m_pdf;
    zone.viewKind = viewKind;
    view.view->SetZone(zone);
    view.view->ShowProgressEx(true);
    QProgressBar *bar = view.view->ViewProgress();
    QVERIFY(bar);
    QCOMPARE(bar->isVisible(), shown);
    if (!shown) {
        view.view->SetProgressValueEx(view.view->GetWinID(), 40);
        QCOMPARE(bar->value(), 100);
        return;
    }
    QCOMPARE(bar->value(), 0);
    view.view->SetProgressValueEx(view.view->GetWinID(), 50);
    QCOMPARE(bar->value(), 50);
    view.view->SetProgressValueEx(view.view->GetWinID(), 30);
    QCOMPARE(bar->value(), 50);
    view.view->SetProgressValueEx(view.view->GetWinID() + 7, 80);
    QCOMPARE(bar->value(), 80);
    view.view->ShowProgressEx(false);
    QVERIFY(!bar->isVisible());
    QCOMPARE(bar->value(), 100);
}

void TestDocViewBase::pageLoadedForAnotherPageChangesNothing()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.Settle();
    QCOMPARE(shown.view->LoadedPage(), 1);
    shown.view->PageLoaded(3);
    QCOMPARE(shown.view->LoadedPage(), 1);
    QCOMPARE(shown.view->CurrentPage(), 1);
}

void TestDocViewBase::isViewerFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<bool>("extApp");
    QTest::addColumn<bool>("html");
    QTest::newRow("upper-case plotter") << "/a/PLAN.PLT" << true << false << false;
    QTest::newRow("mixed-case picture") << "scan.Tif" << true << false << false;
    QTest::newRow("pdf") << "x.pdf" << true << false << false;
    QTest::newRow("spool") << "x.QPF" << true << false << false;
    QTest::newRow("plx begins with pl") << "drawing.plx" << true << false << false;
    QTest::newRow("literal pl*") << "drawing.pl*" << true << false << false;
    QTest::newRow("htm") << "page.htm" << false << false << true;
    QTest::newRow("HTML") << "page.HTML" << false << false << true;
    QTest::newRow("doc") << "letter.doc" << false << true << false;
    QTest::newRow("no suffix") << "README" << false << true << false;
}

void TestDocViewBase::isViewerFile()
{
    QFETCH(QString, file);
    QFETCH(bool, viewer);
    QFETCH(bool, extApp);
    QFETCH(bool, html);
    bool gotExtApp = false, gotHtml = false;
    QCOMPARE(DocViewBase::IsViewerFile(file, &gotExtApp, &gotHtml), viewer);
    QCOMPARE(gotExtApp, extApp);
    QCOMPARE(gotHtml, html);
    QCOMPARE(DocViewBase::IsViewerFile(file, nullptr, nullptr), viewer);
}

void TestDocViewBase::ownFailureClosesAndShowsLibraryError()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    int boxes = 0;
    QString title, text;
    NoluTest::ModalDialogAnswerer answerer([&](QWidget *dialog) {
        ++boxes;
        title = dialog->windowTitle();
        text = static_cast<QMessageBox *>(dialog)->text();
        static_cast<QMessageBox *>(dialog)->accept();
    });
    const QString message = QStringLiteral("Cannot operate with 'zedodi' component:  vgPaint.");
    emit shown.view->GetVadThread()->OperationFailed(message, shown.view->GetWinID());
    QVERIFY(QTest::qWaitFor([&] { return answerer.answered(); }, 5000));
    QTest::qWait(300);
    QCOMPARE(boxes, 1);
    QCOMPARE(title, QStringLiteral("Library error"));
    QCOMPARE(text, message);
    QVERIFY(shown.view->CurrentFile().isEmpty());
    QCOMPARE(shown.view->PagesCount(), 1);
    QVERIFY(shown.view->Standard()->IsEmpty());
}

void TestDocViewBase::otherWindowsFailureClosesNothing()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    NoluTest::ModalDialogAnswerer *answerer = NoluTest::ModalDialogAnswerer::pressButton(QMessageBox::Ok, this);
    emit shown.view->GetVadThread()->OperationFailed(QStringLiteral("elsewhere"), shown.view->GetWinID() + 1);
    QVERIFY(QTest::qWaitFor([&] { return answerer->answered(); }, 5000));
    QCOMPARE(answerer->dialogText(), QStringLiteral("elsewhere"));
    QCOMPARE(shown.view->CurrentFile(), m_pdf);
    QCOMPARE(shown.view->PagesCount(), 3);
}

void TestDocViewBase::passwordMessageIsOfferedFirst_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::newRow("view handles it") << true;
    QTest::newRow("view leaves it to the box") << false;
}

void TestDocViewBase::passwordMessageIsOfferedFirst()
{
    QFETCH(bool, refuse);
    ShownView shown;
    shown.view->RefuseErrors(refuse);
    NoluTest::ModalDialogAnswerer *answerer =
        NoluTest::ModalDialogAnswerer::pressButton(QMessageBox::Ok, this);
    shown.view->OperationFailed(QStringLiteral("The document needs a password."), shown.view->GetWinID());
    QTest::qWait(400);
    QVERIFY(shown.view->ErrorOffered());
    QCOMPARE(answerer->answered(), !refuse);
    if (refuse)
        delete answerer;
}

void TestDocViewBase::tileWithOldTagIsDeleted()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.Settle();
    const int live = TileInfo::LiveCount();
    auto *tile = new TileInfo;
    tile->SetRect(QRect(0, 0, 16, 16));
    tile->name = QStringLiteral("0.123");
    QVERIFY(shown.view->Tag() != "0.123");
    QVERIFY(!shown.view->CheckTile(shown.view->GetWinID(), tile, 999999));
    QCOMPARE(TileInfo::LiveCount(), live);
    QVERIFY(!shown.view->Standard()->HasTile(999999));
    // The same tile with the current tag is taken.
    auto *current = new TileInfo;
    current->SetRect(QRect(0, 0, 16, 16));
    current->name = QString::fromLatin1(shown.view->Tag());
    QVERIFY(shown.view->CheckTile(shown.view->GetWinID(), current, 999999));
    QVERIFY(shown.view->Standard()->HasTile(999999));
    // Another window's tile is never taken.
    auto *foreign = new TileInfo(*current);
    QVERIFY(!shown.view->CheckTile(shown.view->GetWinID() + 1, foreign, 999998));
    QCOMPARE(TileInfo::LiveCount(), live + 1);
}

void TestDocViewBase::overlayTileWithoutStandardIsDropped()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.Settle();
    const int live = TileInfo::LiveCount();
    auto *overlay = new TileInfo;
    overlay->SetRect(QRect(2, 3, 8, 8));
    overlay->state = 4;
    overlay->name = QString::fromLatin1(shown.view->Tag());
    QVERIFY(!shown.view->CheckTile(shown.view->GetWinID(), overlay, 777777));
    QCOMPARE(TileInfo::LiveCount(), live);
    QVERIFY(shown.view->Overlay()->IsEmpty());
    // Over a standard tile it is placed relative to that tile.
    auto *standard = new TileInfo;
    standard->SetRect(QRect(100, 200, 32, 32));
    standard->name = QString::fromLatin1(shown.view->Tag());
    QVERIFY(shown.view->CheckTile(shown.view->GetWinID(), standard, 777777));
    auto *second = new TileInfo;
    second->SetRect(QRect(2, 3, 8, 8));
    second->state = 4;
    second->name = QString::fromLatin1(shown.view->Tag());
    QVERIFY(shown.view->CheckTile(shown.view->GetWinID(), second, 777777));
    QMutexLocker locker(shown.view->Overlay()->Mutex());
    QCOMPARE(shown.view->Overlay()->GetTile(777777)->rect, QRect(102, 203, 8, 8));
}

void TestDocViewBase::noPaintRequestWithoutPageOrWhilePrinting()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.Settle();
    // With the window invalidated, any paint request that gets through delivers tiles again.
    QVERIFY(shown.view->GetVadThread()->InvalidateWindow(shown.view->GetWinID()));
    const int before = shown.tiles.count();
    shown.view->Standard()->Clear();
    shown.view->SetLoadedPage(0);
    shown.view->CallVadPaint();
    shown.Settle();
    QCOMPARE(shown.tiles.count(), before);
    shown.view->SetLoadedPage(1);
    shown.view->SetPrintPreparing(true);
    shown.view->CallVadPaint();
    shown.Settle();
    QCOMPARE(shown.tiles.count(), before);
    shown.view->SetPrintPreparing(false);
    shown.view->CallVadPaint();
    QVERIFY(shown.WaitCovered());
    QVERIFY(shown.tiles.count() > before);
}

void TestDocViewBase::cropBordersCropsAndRestoresThePage()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    VadThread *thread = shown.view->GetVadThread();
    const int window = shown.view->GetWinID();
    QVERIFY(!shown.view->CropBorders(true, 99, window));
    QVERIFY(shown.view->CropBorders(true, 1, window));
    VAD_MEDIA media;
    QVERIFY(thread->GetMedia(window, 1, &media));
    QVERIFY2(media.width < 200 && media.height < 290, qPrintable(QString("%1 x %2").arg(media.width).arg(media.height)));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QVERIFY(shown.view->GetContentBox(x1, y1, x2, y2, 1, window));
    QVERIFY(qAbs(media.width - (x2 - x1)) < 0.01 && qAbs(media.height - (y2 - y1)) < 0.01);
    QVERIFY(shown.view->CropBorders(false, 1, window));
    QVERIFY(thread->GetMedia(window, 1, &media));
    QVERIFY(qAbs(media.width - 210) < 0.5 && qAbs(media.height - 297) < 0.5);
}

void TestDocViewBase::convertPoint_data()
{
    QTest::addColumn<bool>("toPage");
    QTest::addColumn<bool>("useMedia");
    QTest::addColumn<PointF>("expected");
    // Media 200 x 300; content box from (10, 20) to (150, 250); the point is (30, 40).
    QTest::newRow("to the kit, content box") << true << false << PointF(40, 210);
    QTest::newRow("from the kit, content box") << false << false << PointF(20, 210);
    QTest::newRow("to the kit, media") << true << true << PointF(30, 260);
    QTest::newRow("from the kit, media") << false << true << PointF(30, 260);
}

void TestDocViewBase::convertPoint()
{
    QFETCH(bool, toPage);
    QFETCH(bool, useMedia);
    QFETCH(PointF, expected);
    PageInfo info;
    info.media.width = 200;
    info.media.height = 300;
    info.contentLeft = 10;
    info.contentTop = 20;
    info.contentRight = 150;
    info.contentBottom = 250;
    info.contentKnown = true;
    ShownView shown(QSize(200, 200), false);
    PointF point(30, 40);
    shown.view->ConvertPoint(point, info, toPage, useMedia);
    QCOMPARE(point, expected);
}

void TestDocViewBase::paintRequestRepeatsWhileScaleIsUnknown()
{
    KitStub::Reset();
    ShownView shown;
    shown.view->GetVadThread()->SetKit(KitStub::Table());
    QVERIFY(shown.Open(m_pdf));
    shown.Settle();
    KitStub::Reset();
    KitStub::FailScale(3);
    QElapsedTimer timer;
    timer.start();
    shown.view->CallVadPaint();
    QCOMPARE(KitStub::Calls().count(QStringLiteral("vgGetScale")), 1);
    QVERIFY(!KitStub::Calls().contains(QStringLiteral("vgPaint")));
    QTRY_VERIFY(KitStub::Calls().contains(QStringLiteral("vgPaint")));
    // Three refusals, each answered by a new try 100 ms later, before the request goes through.
    QVERIFY2(timer.elapsed() >= 300, qPrintable(QString::number(timer.elapsed())));
    const QStringList calls = KitStub::Calls();
    QCOMPARE(calls.mid(0, calls.indexOf(QStringLiteral("vgPaint"))).count(QStringLiteral("vgGetScale")), 4);
}

void TestDocViewBase::tempSetIsDrawnOnlyForUniformPages_data()
{
    QTest::addColumn<bool>("mixed");
    QTest::newRow("same sizes") << false;
    QTest::newRow("different sizes") << true;
}

void TestDocViewBase::tempSetIsDrawnOnlyForUniformPages()
{
    QFETCH(bool, mixed);
    ShownView shown;
    QVERIFY(shown.Open(mixed ? m_mixed : m_pdf));
    shown.Settle();
    QCOMPARE(shown.view->Uniform(), !mixed);
    // Under an id the thread still reports, so that the tile is not weeded out as stale.
    int id = 0;
    {
        QMutexLocker locker(shown.view->Standard()->Mutex());
        QMap<int, TileInfo *> tiles;
        shown.view->Standard()->CopyTilesTo(tiles);
        QVERIFY(!tiles.isEmpty());
        id = tiles.firstKey();
    }
    auto *marker = new TileInfo;
    marker->SetRect(QRect(5, 5, 20, 20));
    marker->image.fill(QColor(0, 255, 0));
    shown.view->Temp()->SetTile(id, marker);
    const QImage image = shown.view->grab(QRect(5, 5, 20, 20)).toImage();
    QCOMPARE(image.pixelColor(10, 10) == QColor(0, 255, 0), !mixed);
}

NOLU_TEST_MAIN(TestDocViewBase)
#include "tst_docviewbase.moc"
