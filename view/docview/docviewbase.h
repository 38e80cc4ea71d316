#pragma once

#include "anncallback.h"
#include "charrect.h"
#include "imageinfo.h"
#include "nolu_view_global.h"
#include "pointf.h"
#include "rectf.h"
#include "viewenums.h"
#include "zoneinfo.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QUuid>
#include <QVector>

#include <cfloat>

class ActionsHelperBase;
class AnnManager;
class BookmarksDlg;
class PrintHelper;
class QMainWindow;
class QMouseEvent;
class QToolBar;
class TextSearchDlg;
class QLabel;
class QPainter;
class QProgressBar;
class QProgressDialog;
class QStatusBar;
class ScrollArea;
class TileInfo;
class TileManager;

// The widget that shows one document inside a scroll area: it opens the document through its own
// rendering thread, lays the pages out one below the other, paints the visible part from rendered
// tiles and carries zoom, scrolling, paging and keys.
//
// Tiles are rendered and drawn 1:1 in device-independent pixels: the kit renders at the widget's
// logical size, so painting, coordinate conversions and the scroll engine share one unit also on
// screens with a device pixel ratio above 1.
class NOLU_VIEW_EXPORT DocViewBase : public AnnCallback
{
    Q_OBJECT
public:
    // The tools of the base; derived views add higher codes.
    typedef int eMouseMode;
    // The zoom-factor value that means: no factor given.
    static constexpr double kNoFactor = DBL_MIN;

    DocViewBase(QStatusBar *statusBar, ScrollArea *scrollArea, bool bActions, bool bStartZoomRect,
                bool bContextMenu);
    ~DocViewBase() override;

    static bool IsViewerFile(const QString &file, bool *pExtApp, bool *pHtml);

    int GetWinID() const override;
    MeasureManager *GetMeasureManager() override { return nullptr; }

    virtual AnnManager *GetAnnManager() { return nullptr; }
    virtual void LoadInitFile(QString file);
    virtual void SetMouseMode(eMouseMode mode) { m_eMouseMode = mode; }
    virtual bool OnEscape();
    virtual int PageDiff();
    virtual int CoverSheets();
    virtual QString CurrentSearchText() { return m_strSearchText; }
    virtual void LoadPages();
    virtual void ViewportResized(bool bUseVisible, bool bForce);
    virtual void SetEnableFix(bool enable);
    virtual void ClearOVL(bool bClearSelection);
    virtual bool SetErrorString(const QString &message, int window);
    virtual void SetScaleX(double) {}
    virtual void SetScaleY(double) {}
    virtual double GetScaleLength() const { return m_Zone.GetScaleLength(); }
    virtual double GetScaleHeight() const { return m_Zone.GetScaleHeight(); }
    virtual double GetScaleX() const;
    virtual double GetScaleY() const;
    virtual void PrepareObjects(unsigned int) {}
    virtual void SelectDefaultTool() {}
    virtual bool CloseFile(bool bCheckChanges, bool bRestoreCursor);
    virtual void ClearTiles(bool bFirst, bool bCopyFirst);
    virtual void UpdateViews() {}
    virtual bool LoadPageObjects(bool) { return true; }
    virtual void LeavingPage() {}
    virtual void PagesReady() {}
    virtual void CroppingPage(int) {}
    virtual void CropUpdate() {}
    virtual void ChangingMode() {}
    virtual bool CanSetMidPanMode() { return !m_bTextSelecting; }
    virtual bool CanProceedViewportResize() { return true; }
    virtual bool VerticalScrollAlwaysOn() { return false; }
    virtual bool IsInvalidInitPoint() { return false; }
    virtual bool LoadHTML(const QString &) { return false; }
    virtual void CheckZoneInitPoint() {}
    virtual void CheckZoneInitPinOrLink() {}
    virtual void GetBookmarkTop() {}
    virtual double GetBookmarkZoom() { return 0.0; }
    virtual void CursorPreResize() {}
    virtual void CursorPostResize() {}
    virtual void DetermineObjectPage(int &) {}
    virtual bool CheckPinRect(RectF &, bool, double *) { return false; }
    virtual bool CheckBuildingRect(RectF &, bool, double *) { return false; }
    virtual bool CheckRoadElementRect(RectF &, bool, double *) { return false; }
    virtual bool CheckDistrictRect(RectF &, bool, double *) { return false; }
    virtual bool CheckShapeRect(RectF &, bool, double *) { return false; }
    virtual bool CheckLotRect(RectF &, bool, double *) { return false; }
    virtual bool CheckMeasureRect(RectF &, bool, double *) { return false; }
    virtual bool CheckAnnRect(RectF &, bool, double *) { return false; }
    virtual bool CheckOpenZoneRect(QString &, bool, bool, RectF &, bool &, double *, bool) { return false; }
    virtual bool CheckGeoRect(RectF &, double &) { return false; }
    virtual void EmitViewResize(bool) {}
    virtual void EmitEnlarged() {}
    virtual QRegion VisibleRegion() { return visibleRegion(); }
    virtual bool ScrollBarsAlwaysOff() const { return false; }

    // Accessors.
    VadThread *GetVADHelper() const { return GetVadThread(); }
    eMouseMode GetMouseMode() const { return m_eMouseMode; }
    int PagesCount() const { return m_iPagesCount; }
    int FrameNumber() const { return m_iFrameNumber; }
    int LoadedPage() const { return m_iLoadedPage; }
    int XShift() const { return m_iXShift; }
    int YShift() const { return m_iYShift; }
    QPoint MousePos() const { return m_ptMousePos; }
    QPoint MousePosEnd() const { return m_ptMousePosEnd; }
    void SetMousePos(const QPoint &pos) { m_ptMousePos = pos; }
    void SetMousePosEnd(const QPoint &pos) { m_ptMousePosEnd = pos; }
    QList<int> CurrentPages() const { return m_lstVisiblePages; }
    ImageInfo *GetImageInfo() { return &m_ImageInfo; }
    int GetActiveTextIndex() const { return m_Zone.GetActiveTextIndex(); }
    bool IsGallery() const { return m_Zone.IsGallery(); }
    bool IsChildFrame() const { return m_Zone.IsChildFrame(); }
    bool IsHPGLFile() const { return m_hpglFile; }
    bool IsSelectionActive() const { return m_bZoomRectDrag; }
    bool IsTextSelectionActive() const { return m_bTextSelecting; }
    void SetBookmarksDlg(BookmarksDlg *dialog) { m_pBookmarksDlg = dialog; }
    void SetProcessChanges(bool process) { m_bProcessChanges = process; }
    int GetFlipAngle() const { return m_appliedRotation; }
    // The crop state of the actions; a plotter file is always cropped, a picture never.
    bool IsCropped() const;

    void ShowProgressEx(bool show);
    void ShowStatusBarMessage(const QString &text);
    QString OrigPath();

    // Layout.
    void LoadPage(int page);
    void GetPageY(int &y, int page);
    void GetCurrentPageY(int &y);
    int CalculateYTranslate();
    int CalculateHeightOffset(int page);
    QRect VisibleRect();

    // Zoom.
    double MaxZoom(bool bIgnoreZone);
    void CheckMaxZoom(int &w, int &h);
    void CheckZoom();
    static void ApplyZoomFactor(double &zoom, double steps);
    static void ApplyZoomFactor(double factor, RectF &rect);
    static void ApplyZoomFactorNew(double steps, RectF &rect);
    bool UpdatePagesSize();
    bool DetermineSize(int w, int h, int &xOffset, bool bFitWidth, bool bFitHeight);
    bool CheckScrollBars(int w, int h, int &xOffset);
    int ResizeCentered(int w, int h, bool bRememberCenter, bool bReposition, bool bKeepMoved);
    int ResizeScaled(double sx, double sy, const QRect &center, bool bRememberCenter, bool bReposition);
    bool ResizeToRect(const RectF &rect, double steps);
    double GetZoomForResizeToRect(const RectF &rect, bool bWidthOnly);
    void CheckPageLoaded(bool bFirst);
    void ZoomWidthCrop();
    void UpdateScale();

    // Scrolling.
    void ScrollWidget(int x, int y, bool bEnlarge, bool bForce);
    void ScrollTo(int y, bool bEnlarge);
    void MoveScrolls(int page, int x);
    void RememberCenter(const QRect &rect);
    void PreRememberCenter();
    void CheckCenteredMove(bool &moved, bool bEnlarge, bool bBars, bool bZeroX);
    void SetPageCenter(const PointF &point, bool bEnlarge);
    PointF GetCenterPage();
    bool IsInitCenterChanged();
    void GoToPageSync(int page);
    bool HorizFixed() const;
    bool HorizFixedOnly() const;
    bool VertFixed() const;
    bool VertFixedOnly() const;
    void CheckScrollVisibility();
    bool CheckPressedKey(QKeyEvent *event);
    bool CheckZoomMoveCommands(QKeyEvent *event, bool bPageKeys);

    // Initial view, bookmarks and object targets.
    int GetZoneAngle() const;
    bool CheckOpenZone(bool bSearch);
    bool CheckOpenScale(bool bLoad);
    bool CheckInitOffsets(bool &moved);
    bool GetFixedRect(RectF &rect, bool &scaleFixed, bool bSetPage);
    bool LoadBookmarks();
    void CheckBookmarks();
    void ReloadBookmarks(bool b);
    void GoToBookmark(int page, double top, const QString &name);
    void GoToAnn(int index, unsigned int kinds);
    void GoToBuilding(int index, unsigned int kinds);
    void GoToDistrict(int index, unsigned int kinds);
    void GoToLot(int index, unsigned int kinds);
    void GoToMeasure(int index, unsigned int kinds);
    void GoToPin(int page, int index);
    void GoToRoad(int index, unsigned int kinds);
    void GoToRoadPoint(int road, int point, unsigned int kinds);
    void GoToRoadSegment(int road, int segment, unsigned int kinds);
    void GoToShape(int index, unsigned int kinds);
    bool CheckZoomBookmark();
    bool FindBookmarkRect(QString &name, RectF &rect, double *factor);
    bool ObjectZoomRequired(const RectF &rect, eObjectZoomType type, double factor, bool bNoTileCompare);
    bool ObjectZoomRequired(unsigned int kind, const RectF &rect, bool bNoTileCompare);
    QString GetObjectNameByUID(const QUuid &uid, bool bTitle, bool bSelect, unsigned int kinds);
    RectF ConvertObjectRect(const RectF &rect, bool bConverted, bool bFlag);
    RectF GetConvertedFixedRect(const RectF &rect);
    RectF ClipToPageRect(const RectF &rect);
    void GetCurrentPositions(int &page, RectF &rect, bool bConvert);
    bool GetCornerMarkers(PointF &a, PointF &b, PointF &c, int margin, int divisor, QRect *rect);

    // Mouse tools and text selection.
    virtual bool OnMousePressEvent(QMouseEvent *event, bool bMenuAllowed);
    virtual bool OnMouseReleaseEvent(QMouseEvent *event);
    virtual bool OnMouseMoveEvent(QMouseEvent *event);
    virtual bool RestorePreviousCursor();
    virtual void DoExtraSelects(bool) {}
    void StartPan();
    void SetZoomRectCursor();
    void OnSelectText();
    void OnSelectTextEnd();
    void OnSelectTextMove(int mode, bool bAlternative);
    void SelectTextDev(const QPoint &p1, const QPoint &p2, int mode, unsigned int colour, unsigned int background);
    void DoTextSelection(int page, int *index);
    void DoTextSelection(int page, int *index, bool bSkipCurrent);
    void GetSelectedTextBounds();
    void RememberSelectedText();
    void CheckPageForSelect();
    QString SelectedText() const { return m_strSelectedText; }
    CharRect SelectedTextBounds() const { return m_crSelectedBounds; }

    // Text search.
    virtual void StartFindText(bool bForward, const QString &text);
    void SetExtSearchResult(const QString &text);
    void SearchText(int page, bool bContinue);
    void SearchNext(int page);
    void EndSearch();
    void SetProgressState(int page);
    void ClearProgressDlg();

    // Printing.
    void ResetPrinting(bool bChecked);
    void DoPrint(RectF *region);
    void SetPrintRegion(bool bFinish);
    void DrawPrintRegion(QPainter &painter);
    RectF PrintRegion() const { return m_rcPrintRegion; }
    PrintHelper *GetPrintHelper() const { return m_pPrintHelper; }
    // Makes the view's print jobs; tests hand in scripted jobs.
    typedef PrintHelper *(*PrintHelperFactory)(DocViewBase *view);
    static void SetPrintHelperFactory(PrintHelperFactory factory);

    // Controls.
    bool CreateControls(QMainWindow *window, QToolBar *toolBar, bool bActions, bool bSearchDialog);
    void Retranslate();
    ActionsHelperBase *GetActions() const { return m_pActions; }
    TextSearchDlg *GetTextSearchDlg() const { return m_pTextSearchDlg; }

    // The application shows the wait cursor as its override cursor.
    static bool WaitCursorShown();
    // The one number tags are compared by: the horizontal zoom factor as text.
    static QByteArray ScaleTag(double xScale);

signals:
    void PageChanged();

public slots:
    virtual void DoneTiles(int iWindowId);
    virtual bool CheckTile(int iWindowId, TileInfo *pTileInfo, int iTileID, bool bDeleteObject = true);
    virtual void FileLoaded(QString strFile);
    virtual void PageLoaded(int iPage);
    virtual void UpdateGlass() {}
    void OnFindText();
    void OnFindMore();
    virtual void ContinueFind() { OnFindMore(); }
    virtual void OnPrint(bool bChecked);
    void SetProgressValue(int iWindowID, int iPercent);
    void SetProgressValueEx(int iWindowID, int iPercent);
    void OperationFailed(QString strMessage, int iWindowID);
    void DeterminePages();
    void OnCropBorders(bool bChecked, bool bResize = true);
    void OpenFile(QString strFileName, bool bCheckChanges = true, ZoneInfo *pZoneInfo = nullptr,
                  bool bPostponed = false);
    virtual void ZoomWindow(bool bLoadPage = false);
    virtual void ZoomWidth(bool bLoadPage = false, bool bMoveScrolls = true);
    void ZoomWidthBookmark();
    void ZoomWidthA4();
    void ZoomRect(bool bChecked);
    // A rectangle dragged in view coordinates.
    void ZoomRect(QRect rect);
    void SelectText(bool bChecked);
    void ZoomOrig(double dCoeff = 1.0);
    void ZoomSpecial(double dCoeff, bool bEnlargeIfNeeded = false, bool bLoadPage = true);
    void ZoomIn();
    void ZoomOut();
    void CallVadPaint();
    void PageBack();
    void PageFirst();
    void PageForward();
    void PageLast();
    void OnPageSpin();
    void OnBookmarks(bool bChecked);
    void OnPan(bool bChecked);
    void StartPrinting();
    void ProcessPan();
    void Closing();
    void ContinuePrinting();
    void BookmarkSelected(int iPage, double dTop);
    void BookmarkSelected(int iPage, QString strName);
    void PrintFailed(QString strMessage);
    void PrintFinished(QString strMessage);
    void OnCancel();
    void OpenExtApp();
    void ExecPostponedLoadedFile();
    void ResetLoadLayersFlag() { m_bLoadLayers = true; }
    void ResetCustomInitPos();
    void ResetMovedFlag() { m_bMoved = false; }
    void ResetTileComparingFlag();
    void ForceViewportResize();
    void OnPageChanged();
    void GetInitCenter();
    void SetFreezeLoaded() { m_bFreezeLoaded = true; }

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

    void Init();
    void LoadPostponed();
    bool DrawStaff(QPainter &painter);
    void DrawQpf(QPainter &painter);
    void DrawTiles(TileManager &tiles, QPainter *painter);
    void DrawSelection(QPainter &painter);
    void CheckTilesExistence();
    void CopyTiles();
    // The view's own loading bar and label in the middle of the scroll area.
    void CreateViewProgress();
    // Shows the document in the initial view of the kind once the file is loaded.
    void ApplyInitialView(int kind);
    // The scale that shows a geo position from the height, as the settings beside the program
    // correct it; the current scale when no estimate is available.
    double ScaleForCameraHeight(double height);
    // The zone's text hits on the visible pages that have none yet.
    void FindHitsOfVisiblePages();
    // Search steps: whether the search may go on after the progress update, a hit shown, and the
    // next page made ready (false while it loads: the page's arrival continues the search).
    bool SearchGoesOn(int page);
    void ShowSearchHit(int page, bool bText, int objectIndex);
    bool PrepareSearchPage(int page);
    // The kit's viewport for the loaded page, before a selection by device points.
    void PlaceSelectionViewport();
    // Turns a tool of the base on (its mode and cursor) or off.
    void SwitchTool(bool bChecked, int mode);
    // An object jump: the target is set, the objects stay, the page is asked for again.
    void GoToObject(unsigned int kinds);
    // Positioning at the end of a resize.
    void PositionAtBookmark();
    void ScrollToHit();
    void ScrollToFixedRect(const RectF &rect, bool &scrolled);
    // The first found target rectangle of the object checks, in their fixed order.
    bool FindTargetRect(RectF &rect, double *factor, bool bRoadLast);
    // The widget's position for the scroll bar values, placed as the scroll area places it.
    void MoveToScrollValues();
    QSize MaxViewportSize() const;
    int HorizontalBarHeight() const;
    int VerticalBarWidth() const;
    // The zoom step by the held modifiers.
    static double ZoomStep();

    ActionsHelperBase *m_pActions = nullptr;
    BookmarksDlg *m_pBookmarksDlg = nullptr;
    PrintHelper *m_pPrintHelper = nullptr;
    ScrollArea *m_pScrollArea = nullptr;
    eMouseMode m_eMouseMode = 0;
    QStatusBar *m_pStatusBar = nullptr;
    QProgressBar *m_pStatusProgress = nullptr;
    QProgressBar *m_pViewProgress = nullptr;
    QLabel *m_pLoadingLabel = nullptr;
    int m_iMaxPageWidth = 0;
    int m_iPagesCount = 1;
    int m_iRequestedPage = 0;
    int m_iLoadedPage = 0;
    int m_iXShift = 0;
    int m_iYShift = 0;
    int m_iXExtension = 0;
    int m_iYExtension = 0;
    int m_iSearchStartPage = -1;
    int m_iContentWidth = 0;
    int m_iContentHeight = 0;
    int m_iFoundObjectKind = -1;
    int m_iSelectionPage = 1;
    bool m_bCancelSearch = false;
    bool m_bInitPosApplied = false;
    bool m_bPanScrolling = false;
    bool m_bReady = true;
    bool m_bScrollToHit = false;
    bool m_bMidPan = false;
    bool m_bBookmarkPending = false;
    bool m_bKeepObjects = false;
    bool m_bLoadLayers = true;
    bool m_bSearchForward = true;
    bool m_bSearchWrapped = false;
    bool m_bZoomRectDrag = false;
    bool m_bNewTiles = false;
    bool m_bEnlargeOnMove = false;
    bool m_bEnlarged = false;
    bool m_bPaintEnabled = true;
    bool m_bScaleKnown = false;
    bool m_bPrintPreparing = false;
    bool m_bReloadAfterSelect = false;
    bool m_bFitWindowResize = false;
    bool m_bSpecialZoom = false;
    bool m_bPageWheel = false;
    bool m_bResizeOnShow = true;
    bool m_bSearchNextPage = false;
    bool m_bPrintAfterLoad = false;
    bool m_bProcessChanges = true;
    bool m_bCrossZoomCursor = true;
    bool m_bFirstPageLoad = false;
    bool m_bMoved = false;
    bool m_bResizing = false;
    bool m_bClearStatusOnLoad = true;
    bool m_bSelectLoadOnly = false;
    bool m_bShowProgress = true;
    bool m_bTextSelecting = false;
    bool m_bUniformPages = true;
    bool m_bStartZoomRect = false;
    bool m_bContextMenu = false;
    int m_iDefaultViewInit = 1;
    bool m_bDestroying = false;
    bool m_bFixEnabled = false;
    bool m_bPostponedOpen = false;
    bool m_bHideVScrollFixed = false;
    bool m_bHideHScrollFixed = false;
    bool m_bZoomOutEnabled = true;
    bool m_bZoomInEnabled = true;
    bool m_bZoomAtCursor = false;
    bool m_bInternalResize = false;
    unsigned int m_uRequestedZoomKind = 0;
    bool m_bFitWindowDone = false;
    bool m_bFitWidthDone = false;
    bool m_bFitsWidth = true;
    bool m_bFitsHeight = true;
    bool m_bFreezeLoaded = false;
    bool m_bCompareTiles = true;
    bool m_bAttachmentReload = false;
    double m_dBookmarkTop = 0;
    int m_iTargetPin = -1;
    int m_iTargetBuilding = -1;
    int m_iTargetRoad = -1;
    int m_iTargetRoadSegment = -1;
    int m_iTargetRoadPoint = -1;
    int m_iTargetDistrict = -1;
    int m_iTargetShape = -1;
    int m_iTargetLot = -1;
    int m_iTargetMeasure = -1;
    int m_iTargetAnn = -1;
    int m_iFrameNumber = 1;
    QString m_strBookmark;
    QString m_strPostponedOpen;
    QString m_strPostponedLoaded;
    QString m_strExtAppFile;
    QString m_strSelectedText;
    QString m_strSearchText;
    bool m_bSearchObjectsOnly = false;
    QByteArray m_baScaleText;
    QVector<QByteArray> m_vScaleTexts;
    int m_iScaleTextIndex = 0;
    int m_iScaleTextNext = 0;
    RectF m_rcSelection;
    PointF m_ptKeepCenter;
    PointF m_ptPrevCenter;
    PointF m_ptInitCenter;
    PointF m_ptFixedCenter;
    int m_iFixedCenterPage = -1;
    QPoint m_ptMousePos;
    QPoint m_ptMousePosEnd;
    QList<QSize> m_lstPageSizes;
    QList<int> m_lstVisiblePages;
    QSize m_szCurrent;
    QSize m_szRequested;
    RectF m_rcPrintRegion;
    CharRect m_crLastHit;
    QMap<int, QList<CharRect>> m_mapHits;
    int m_iHitPage = -1;
    QRect m_rcLastVisible;
    ImageInfo m_ImageInfo;
    TileManager *m_pStandardTiles = nullptr;
    TileManager *m_pTempTiles = nullptr;
    TileManager *m_pOverlayTiles = nullptr;
    ZoneInfo m_Zone;
    CharRect m_crSelectedBounds;
    QPointer<QProgressDialog> m_pSearchProgress;
    TextSearchDlg *m_pTextSearchDlg = nullptr;
    QPixmap m_pixQpfPage;
};
