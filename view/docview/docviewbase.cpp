#include "docviewbase.h"

#include "actionshelperbase.h"
#include "bookmarksdlg.h"
#include "imageresolution.h"
#include "printhelper.h"
#include "scrollarea.h"
#include "tileinfo.h"
#include "tilemanager.h"
#include "vadthread.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

namespace {
const int kScaleTagRing = 512;
const int kFreezeViewInit = 10;

void RestoreWaitCursor()
{
    if (DocViewBase::WaitCursorShown())
        QApplication::restoreOverrideCursor();
}

bool EndsWithAny(const QString &file, std::initializer_list<const char *> ends)
{
    for (const char *end : ends) {
        if (file.endsWith(QLatin1String(end), Qt::CaseInsensitive))
            return true;
    }
    return false;
}
} // namespace

DocViewBase::DocViewBase(QStatusBar *statusBar, ScrollArea *scrollArea, bool bActions, bool bStartZoomRect,
                         bool bContextMenu)
    : AnnCallback(scrollArea), m_pScrollArea(scrollArea), m_pStatusBar(statusBar),
      m_vScaleTexts(kScaleTagRing), m_pStandardTiles(new TileManager(QStringLiteral("Standard"))),
      m_pTempTiles(new TileManager(QStringLiteral("Temp"))), m_pOverlayTiles(new TileManager(QStringLiteral("Overlay")))
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    if (m_pScrollArea) {
        m_pScrollArea->horizontalScrollBar()->setSingleStep(120);
        m_pScrollArea->verticalScrollBar()->setSingleStep(70);
        m_pScrollArea->setFocusProxy(this);
    }
    VadThread *thread = GetVadThread();
    if (m_pStatusBar) {
        m_pStatusProgress = new QProgressBar(m_pStatusBar);
        m_pStatusProgress->setMaximumHeight(12);
        m_pStatusBar->addPermanentWidget(m_pStatusProgress);
        connect(thread, &VadThread::SetProgressValue, this, &DocViewBase::SetProgressValue);
    } else {
        connect(thread, &VadThread::SetProgressValueEx, this, &DocViewBase::SetProgressValueEx);
        CreateViewProgress();
    }
    if (bActions)
        m_pActions = new ActionsHelperBase(this);
    m_bStartZoomRect = bStartZoomRect;
    m_bContextMenu = bContextMenu;
    connect(thread, &VadThread::SetErrorString, this, &DocViewBase::OperationFailed);
    connect(thread, &VadThread::OperationFailed, this, &DocViewBase::OperationFailed);
    connect(thread, &VadThread::FileLoaded, this, &DocViewBase::FileLoaded);
    connect(thread, &VadThread::PageLoaded, this, &DocViewBase::PageLoaded);
    connect(thread, &VadThread::TileReady, this,
            [this](int window, TileInfo *tile, int id) { CheckTile(window, tile, id, true); });
    connect(thread, &VadThread::DoneTiles, this, &DocViewBase::DoneTiles);
}

DocViewBase::~DocViewBase()
{
    m_bDestroying = true;
    if (!CurrentFile().isEmpty())
        CloseFile(false, true);
    if (!m_bPrintAfterLoad)
        ResetPrinting(false);
    // The thread goes first: tiles it still delivers must find the sets alive or nobody at all.
    DeleteVadThread();
    delete m_pStandardTiles;
    delete m_pTempTiles;
    delete m_pOverlayTiles;
}

void DocViewBase::CreateViewProgress()
{
    if (!m_pScrollArea)
        return;
    auto *layout = new QGridLayout(m_pScrollArea);
    layout->setSpacing(6);
    layout->setContentsMargins(9, 9, 9, 9);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    m_pLoadingLabel = new QLabel(tr("Loading, please wait!"), m_pScrollArea);
    QFont font = m_pLoadingLabel->font();
    font.setPointSize(10);
    font.setBold(true);
    font.setWeight(75);
    m_pLoadingLabel->setFont(font);
    m_pLoadingLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pLoadingLabel, 1, 0, Qt::AlignHCenter);
    m_pViewProgress = new QProgressBar(m_pScrollArea);
    m_pViewProgress->setMaximumWidth(300);
    m_pViewProgress->setRange(0, 100);
    QPalette palette = m_pViewProgress->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    m_pViewProgress->setPalette(palette);
    layout->addWidget(m_pViewProgress, 2, 0, Qt::AlignHCenter);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    m_bReady = false;
    m_pViewProgress->setValue(100);
    m_pViewProgress->hide();
    m_pLoadingLabel->hide();
    m_bReady = true;
}

bool DocViewBase::WaitCursorShown()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

int DocViewBase::GetWinID() const
{
    return (IsChildFrame() ? 500 : 100) + m_iFrameNumber;
}

int DocViewBase::PageDiff()
{
    return m_Zone.file.isEmpty() ? 0 : m_Zone.PageDiff();
}

int DocViewBase::CoverSheets()
{
    return m_Zone.file.isEmpty() ? 0 : m_Zone.coverSheets;
}

bool DocViewBase::SetErrorString(const QString &, int)
{
    return true;
}

double DocViewBase::GetScaleX() const
{
    return m_pActions ? m_pActions->GetScaleX() : 1.0;
}

double DocViewBase::GetScaleY() const
{
    return m_pActions ? m_pActions->GetScaleY() : 1.0;
}

bool DocViewBase::IsCropped() const
{
    if (m_hpglFile)
        return true;
    return m_pActions && !m_pictureFile && m_pActions->IsCropped();
}

bool DocViewBase::IsViewerFile(const QString &file, bool *pExtApp, bool *pHtml)
{
    static const QStringList kViewerSuffixes = {
        QStringLiteral("plt"), QStringLiteral("pdf"), QStringLiteral("ps"),  QStringLiteral("eps"),
        QStringLiteral("tif"), QStringLiteral("jpg"), QStringLiteral("gif"), QStringLiteral("bmp"),
        QStringLiteral("png"), QStringLiteral("hpg"), QStringLiteral("hgl"), QStringLiteral("hp"),
        QStringLiteral("prn"), QStringLiteral("mpt"), QStringLiteral("pl*"), QStringLiteral("qpf")};
    const QString suffix = QFileInfo(file).suffix();
    if (kViewerSuffixes.contains(suffix, Qt::CaseInsensitive) || suffix.startsWith(QLatin1String("pl"), Qt::CaseInsensitive))
        return true;
    if (pExtApp) {
        if (EndsWithAny(file, {".htm", ".html"})) {
            if (pHtml)
                *pHtml = true;
        } else {
            *pExtApp = true;
        }
    }
    return false;
}

void DocViewBase::LoadInitFile(QString file)
{
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QFileInfo::exists(file))
        return;
    if (IsViewerFile(file, nullptr, nullptr))
        OpenFile(file, false, nullptr, false);
    else
        QMessageBox::information(this, tr("File error"), tr("Unsupported file type."), QMessageBox::Ok);
}

void DocViewBase::OpenFile(QString strFileName, bool bCheckChanges, ZoneInfo *pZoneInfo, bool bPostponed)
{
    m_bPostponedOpen = bPostponed;
    const bool closed = CloseFile(bCheckChanges, true);
    m_bPostponedOpen = false;
    if (!closed)
        return;
    if (pZoneInfo) {
        m_Zone = *pZoneInfo;
    } else {
        m_Zone = ZoneInfo();
        m_Zone.zoneFlag = false;
    }
    if (VisibleRect().isNull()) {
        m_strPostponedOpen = strFileName;
        return;
    }
    if (m_pStatusBar)
        m_pStatusBar->showMessage(tr("Loading document..."));
    if (!WaitCursorShown())
        QApplication::setOverrideCursor(Qt::WaitCursor);
    ShowProgressEx(true);
    GetVadThread()->LoadFileAsync(strFileName, GetWinID(), m_Zone.page);
}

bool DocViewBase::CloseFile(bool, bool bRestoreCursor)
{
    // A search under way ends with the document.
    ClearProgressDlg();
    m_bPaintEnabled = true;
    Init();
    m_iPagesCount = 1;
    m_bFitsWidth = true;
    m_bFitsHeight = true;
    if (m_pStatusBar)
        m_pStatusBar->clearMessage();
    if (m_pStatusProgress) {
        m_pStatusProgress->setRange(0, 100);
        QTimer::singleShot(0, m_pStatusProgress, &QProgressBar::reset);
    }
    if (m_pBookmarksDlg)
        m_pBookmarksDlg->ClearBookmarks(!m_bAttachmentReload);
    if (!m_bDestroying && m_pActions)
        m_pActions->OnCloseFile();
    if (!m_bAttachmentReload && m_pBookmarksDlg && m_pBookmarksDlg->isVisible()) {
        m_pBookmarksDlg->hide();
        m_pBookmarksDlg->close();
    }
    if (!m_bDestroying)
        ResetPrinting(false);
    m_currentFile.clear();
    GetVadThread()->CloseFile();
    ClearTiles(true, false);
    ShowProgressEx(false);
    // While the view is destroyed its scroll area may be halfway destroyed already (the view is
    // its viewport's child): nothing is resized then.
    if (m_pScrollArea && !m_bDestroying) {
        m_szCurrent = MaxViewportSize();
        resize(m_szCurrent);
    }
    update();
    if (bRestoreCursor)
        RestoreWaitCursor();
    return true;
}

void DocViewBase::Closing()
{
    if (m_pBookmarksDlg && m_pBookmarksDlg->isVisible())
        m_pBookmarksDlg->hide();
}

void DocViewBase::Init()
{
    m_strPostponedLoaded.clear();
    m_strPostponedOpen.clear();
    m_rcSelection = RectF();
    m_hpglFile = false;
    m_hpglFlipped = false;
    m_bMidPan = false;
    m_bSearchObjectsOnly = false;
    m_bInternalResize = false;
    m_bZoomAtCursor = false;
    m_bInitPosApplied = false;
    m_bEnlarged = false;
    m_bFreezeLoaded = false;
    m_bLoadLayers = true;
    m_bZoomOutEnabled = true;
    m_bZoomInEnabled = true;
    m_bCompareTiles = true;
    m_bUniformPages = true;
    m_bHideVScrollFixed = false;
    m_bHideHScrollFixed = false;
    m_uRequestedZoomKind = 0;
    m_bFitWindowResize = false;
    m_bPageWheel = false;
    m_bSearchNextPage = false;
    m_bPrintAfterLoad = false;
    m_bFitWindowDone = false;
    m_bFitWidthDone = false;
    m_bScaleKnown = false;
    m_hpglAngle = 0;
    m_appliedRotation = 0;
    m_lastId = 0;
    m_iFoundObjectKind = -1;
    m_iSelectionPage = 1;
    m_mapHits.clear();
    m_crLastHit = CharRect();
    m_iHitPage = -1;
    m_lstPageSizes.clear();
    m_lstVisiblePages.clear();
    m_iMaxPageWidth = 0;
    m_strBookmark.clear();
    m_iTargetPin = m_iTargetBuilding = m_iTargetRoad = m_iTargetRoadSegment = m_iTargetRoadPoint = -1;
    m_iTargetDistrict = m_iTargetShape = m_iTargetLot = m_iTargetMeasure = m_iTargetAnn = -1;
    m_currentPage = 0;
    m_iLoadedPage = 0;
    m_ptKeepCenter.SetNull();
    m_ptPrevCenter.SetNull();
    m_ptInitCenter.SetNull();
    m_ptFixedCenter.SetNull();
    m_iFixedCenterPage = -1;
    m_iSearchStartPage = -1;
    m_iXShift = 0;
    m_iYShift = 0;
    m_rcLastVisible = QRect();
}

void DocViewBase::FileLoaded(QString strFile)
{
    m_currentFile = strFile;
    m_hpglFlipped = false;
    m_bInitPosApplied = false;
    m_bFreezeLoaded = false;
    m_hpglAngle = 0;
    m_ImageInfo = ImageInfo();
    if (VisibleRect().isNull()) {
        m_currentFile.clear();
        m_strPostponedLoaded = strFile;
        QTimer::singleShot(200, this, &DocViewBase::ExecPostponedLoadedFile);
        return;
    }
    const QString unknownResolution = QLocale::system().toString(0.001, 'g', 6);
    if (EndsWithAny(strFile, {".tif", ".jpg", ".gif", ".bmp", ".png", ".mpt"})) {
        m_pictureFile = true;
        QColor window = palette().color(QPalette::Window);
        GetVadThread()->SetTransparencyColor(window);
        if (m_pActions)
            m_pActions->SetResolution(true, unknownResolution);
        // Size and resolution come from the file's header: the picture is not decoded here.
        const QSize size = QImageReader(strFile).size();
        double dpiX = 0, dpiY = 0;
        if (size.isValid()) {
            if (ImageResolution::Read(strFile, dpiX, dpiY)) {
                m_ImageInfo.resolutionX = dpiX;
                m_ImageInfo.resolutionY = dpiY;
                m_ImageInfo.minResolution = qMin(dpiX, dpiY);
            }
            m_ImageInfo.width = unsigned(size.width());
            m_ImageInfo.height = unsigned(size.height());
            if (m_pActions)
                m_pActions->SetResolution(true, QLocale::system().toString(m_ImageInfo.minResolution, 'f', 0));
        }
    } else {
        if (m_pActions)
            m_pActions->SetResolution(false, unknownResolution);
        m_pictureFile = false;
    }
    m_hpglFile = EndsWithAny(strFile, {".plt", ".hpg", ".hgl", ".hp"});
    m_iPagesCount = GetVadThread()->PagesCount();
    if (m_pActions) {
        m_bProcessChanges = false;
        m_pActions->SetPages(m_iPagesCount, CoverSheets());
        m_pActions->SetActionsEnabled(true);
        m_bProcessChanges = true;
    }
    if (!LoadBookmarks()) {
        ShowProgressEx(false);
        return;
    }
    m_bFirstPageLoad = true;
    m_bMoved = false;
    m_bResizing = false;
    if (m_pictureFile && m_pStatusProgress)
        m_pStatusProgress->setRange(0, 0);
    int kind = m_iDefaultViewInit;
    bool crop = false;
    if (!m_Zone.file.isEmpty()) {
        kind = (m_Zone.hasCustomRect && !m_Zone.viewRect.isNull()) ? 3 : m_Zone.viewKind;
        if (GetZoneAngle() != 0) {
            m_appliedRotation = GetZoneAngle();
            if (!GetVadThread()->FlipPage(GetWinID(), m_appliedRotation)) {
                ShowProgressEx(false);
                return;
            }
        }
        crop = m_Zone.crop;
    }
    if (m_pActions) {
        m_bProcessChanges = false;
        m_pActions->SetCrop(crop);
        m_bProcessChanges = true;
    }
    CheckScrollVisibility();
    if (m_Zone.gallery)
        ZoomWindow(true);
    else
        ApplyInitialView(kind);
    setFocus();
    QTimer::singleShot(100, this, QOverload<>::of(&QWidget::update));
    QTimer::singleShot(1500, this, &DocViewBase::SetFreezeLoaded);
}

void DocViewBase::PageLoaded(int iPage)
{
    const bool keepObjects = m_bKeepObjects;
    m_bKeepObjects = false;
    if (CurrentFile().isEmpty())
        return;
    ShowProgressEx(false);
    m_bNewTiles = false;
    if (m_bSelectLoadOnly) {
        m_bSelectLoadOnly = false;
        m_iLoadedPage = iPage;
        return;
    }
    if (m_bSearchNextPage) {
        m_bSearchNextPage = false;
        SearchText(iPage, true);
        return;
    }
    if (iPage != m_iRequestedPage)
        return;
    CropBorders(IsCropped(), iPage, GetWinID());
    if (iPage - 1 >= 0 && iPage - 1 < m_lstPageSizes.size()) {
        QSize size = m_lstPageSizes.at(iPage - 1);
        if (!GetVadThread()->ResizePage(size, GetWinID()))
            return;
    }
    m_iLoadedPage = iPage;
    RestoreWaitCursor();
    if (m_bClearStatusOnLoad && m_pStatusBar)
        m_pStatusBar->clearMessage();
    m_bClearStatusOnLoad = true;
    if (m_bShowProgress && m_pStatusProgress) {
        m_pStatusProgress->setRange(0, 100);
        m_pStatusProgress->setValue(100);
        QTimer::singleShot(200, m_pStatusProgress, &QProgressBar::reset);
    }
    m_bShowProgress = true;
    if (!LoadPageObjects(!keepObjects))
        return;
    if (m_bFirstPageLoad && m_hpglFile && m_pActions) {
        m_bProcessChanges = false;
        m_pActions->SetCrop(true);
        m_bProcessChanges = true;
    }
    OnCropBorders(IsCropped(), false);
    if (m_bFirstPageLoad || !m_bInitPosApplied)
        CheckZoneInitPinOrLink();
    if (!m_bScrollToHit && m_Zone.hitSelection && !m_mapHits.isEmpty())
        FindHitsOfVisiblePages();
    PagesReady();
    if (m_bScrollToHit) {
        m_currentPage = iPage;
        DoTextSelection(iPage, nullptr);
        QTimer::singleShot(0, this, [this] { ZoomOrig(); });
        return;
    }
    if (m_bBookmarkPending) {
        m_currentPage = iPage;
        QTimer::singleShot(0, this, &DocViewBase::ZoomWidthBookmark);
        if (m_bFirstPageLoad)
            QTimer::singleShot(1500, this, &DocViewBase::ResetMovedFlag);
        m_bFirstPageLoad = false;
        return;
    }
    UpdateScale();
    if (m_bFirstPageLoad || !m_bInitPosApplied) {
        if (m_bStartZoomRect && m_pActions) {
            m_pActions->SetZoomRect(true);
            ZoomRect(true);
        }
        CheckZoneInitPoint();
        m_bInitPosApplied = true;
        QTimer::singleShot(1500, this, &DocViewBase::ResetCustomInitPos);
    }
    if (m_bFirstPageLoad)
        QTimer::singleShot(1000, this, &DocViewBase::ResetMovedFlag);
    m_bFirstPageLoad = false;
    m_bNewTiles = false;
    update();
    QTimer::singleShot(100, this, &DocViewBase::UpdateGlass);
    if (m_bPrintAfterLoad) {
        m_bPrintAfterLoad = false;
        QTimer::singleShot(50, this, &DocViewBase::ContinuePrinting);
    }
}

void DocViewBase::LoadPostponed()
{
    if (m_strPostponedOpen.isEmpty())
        return;
    bool extApp = false, html = false;
    if (IsViewerFile(m_strPostponedOpen, &extApp, &html)) {
        ZoneInfo zone = m_Zone;
        OpenFile(m_strPostponedOpen, false, &zone, true);
        return;
    }
    m_strExtAppFile.clear();
    const QString file = m_strPostponedOpen;
    m_strPostponedOpen.clear();
    if (html) {
        LoadHTML(file);
    } else {
        m_strExtAppFile = file;
        QTimer::singleShot(0, this, &DocViewBase::OpenExtApp);
    }
}

void DocViewBase::ExecPostponedLoadedFile()
{
    if (m_strPostponedLoaded.isEmpty())
        return;
    if (VisibleRect().isNull()) {
        QTimer::singleShot(200, this, &DocViewBase::ExecPostponedLoadedFile);
        return;
    }
    const QString file = m_strPostponedLoaded;
    m_strPostponedLoaded.clear();
    FileLoaded(file);
}

void DocViewBase::OpenExtApp()
{
    if (m_strExtAppFile.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_strExtAppFile));
    m_strExtAppFile.clear();
}

void DocViewBase::OperationFailed(QString strMessage, int iWindowID)
{
    RestoreWaitCursor();
    if (m_pStatusProgress) {
        m_pStatusProgress->setRange(0, 100);
        m_pStatusProgress->reset();
    }
    ShowProgressEx(false);
    if (iWindowID == GetWinID()) {
        CloseFile(false, true);
        ShowStatusBarMessage(tr("Operation failed!"));
    } else if (m_pStatusBar) {
        if (m_pPrintHelper && iWindowID == m_pPrintHelper->WindowId())
            m_pStatusBar->showMessage(tr("Printing failed!"));
        else if (iWindowID == 2)
            m_pStatusBar->showMessage(tr("Converting failed!"));
    }
    if (!strMessage.contains(tr("password")) || SetErrorString(strMessage, -1))
        QMessageBox::critical(this, tr("Library error"), strMessage, QMessageBox::Ok);
}

void DocViewBase::ShowProgressEx(bool show)
{
    if (!m_pViewProgress || !m_pLoadingLabel)
        return;
    m_bReady = false;
    if (m_Zone.viewKind == kFreezeViewInit)
        show = false;
    m_pViewProgress->setValue(show ? 0 : 100);
    m_pViewProgress->setVisible(show);
    m_pLoadingLabel->setVisible(show);
    m_bReady = true;
}

void DocViewBase::SetProgressValue(int, int iPercent)
{
    if (m_pStatusProgress && m_pStatusProgress->isVisible() && !m_bPrintPreparing && m_bShowProgress
        && m_pStatusProgress->value() != iPercent)
        m_pStatusProgress->setValue(iPercent);
}

void DocViewBase::SetProgressValueEx(int, int iPercent)
{
    if (m_Zone.viewKind == kFreezeViewInit || !m_pViewProgress)
        return;
    if (m_pViewProgress->isVisible() && !m_bPrintPreparing && m_bShowProgress && m_pViewProgress->value() < iPercent)
        m_pViewProgress->setValue(iPercent);
}

void DocViewBase::ShowStatusBarMessage(const QString &text)
{
    if (!m_pStatusBar)
        return;
    if (text.isEmpty())
        m_pStatusBar->clearMessage();
    else
        m_pStatusBar->showMessage(text);
}

QString DocViewBase::OrigPath()
{
    const QString path = m_Zone.OrigPath();
    return path.isEmpty() ? QFileInfo(CurrentFile()).path() : path;
}
