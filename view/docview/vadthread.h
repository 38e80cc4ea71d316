#pragma once

#include "nolu_view_global.h"
#include "pageinfo.h"
#include "zedodikit.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QRect>
#include <QSize>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QPixmap;
class QpfHelper;
class QWidget;
class RectF;
struct CharRect;
class TileInfo;

// The worker in front of the rendering kit for one view. Opening a document and preparing pages run
// on the thread (jobs); every other call runs in the caller's thread and goes straight to the kit.
// Results, progress and errors come back as signals. Spool page documents (".qpf") are served by a
// QpfHelper instead of the kit; the members with the suffix QPF are their twins.
//
// The page records belong to the thread that owns this object: a job builds a page's record in a
// map of its own and hands it over by a queued call, so the owner's map is only ever changed in the
// owner's thread. The synchronous loads, called in the owner's thread, fill the map directly.
class NOLU_VIEW_EXPORT VadThread : public QThread
{
    Q_OBJECT
public:
    VadThread(QObject *parent, QMap<int, PageInfo> *pageInfos, QWidget *view);
    ~VadThread() override;

    static void SetEnableDebugBreakMode(int mode);
    static VAD_DOCTYPE GetDocType(const QString &file);

    bool IsBusy() const { return m_busy; }
    int PagesCount() const { return m_pageCount; }
    int Runtime() const { return m_runtime; }
    int GetHeightOffset() const { return m_heightOffset; }
    void SetHeightOffset(int offset) { m_heightOffset = offset; }
    void SetSimpleMode(bool simple) { m_simpleMode = simple; }
    void SetPrintModeQPF(bool printMode) { m_printModeQPF = printMode; }
    void DoneLoad() { MarkPageDone(); }
    void Retranslate() {}
    // The longest wait for the kit to finish a page, in milliseconds; the page step then fails.
    void SetPageTimeout(int milliseconds) { m_pageTimeout = milliseconds; }
    // The kit functions to call; set while no document is open.
    void SetKit(const ZedodiKit &kit) { m_kit = kit; }

    // Jobs: they return at once.
    void LoadFileAsync(QString file, int window, int startPage);
    void LoadPageAsync(int page, int window, int lookAhead);

    bool LoadFileSync(const QString &file, int window, QString &error);
    bool LoadPageSync(int page, int window, QString &error, int lookAhead);
    void CloseFile();
    bool LoadPageLayers(int page, QString &error);
    bool GetPageText(int page, const RectF &area, QString &text, QString &error, bool narrow);
    bool GetPageTextQPF(int page, bool layOut, bool read, QMap<int, int> &offsets, const RectF &area, QString &text,
                        QString &error);
    bool SetLayerVisibility(int page, int layer, bool visible, int window);
    void SetError(int window, const char *text);
    void MarkPageDone();
    void SetProgress(int window, int percent);

    // Output windows, painting and tiles.
    bool AddWindow(int window);
    bool RemoveWindow(int window);
    void GetWindowRect(int window, QRect &rect);
    void SetDeviceViewport(const QRect &rect, int window, int heightOffset);
    bool SetDeviceViewportEx(const QRect &rect, int window, bool store, bool kitFlag, int heightOffset);
    void PaintPage(const QRect &rect, int window, bool kitFlag, const char *tag, int heightOffset);
    void StopPainting(int window, bool hold);
    void ResetPaintingStop();
    bool IsAsyncPaint() const { return m_asyncPaint; }
    void AddTile(int window, int tileId, QRect &rect, VAD_PAINTING state, const unsigned char *bits,
                 const void *tag);
    void GetTiles(int window, QMap<int, QRect> &tiles);
    bool SetTileSize(int window, QSize &size, int divisor);
    void SetAntialiasing(int window, int level);
    bool SetTransparencyColor(QColor &color);
    bool InvalidateWindow(int window);
    void ResetMargins(int window);
    void DrawQPFPixmap(QPixmap &pixmap, const QRect &device, int window, int viewWidth);

    // Page geometry, scale and coordinates.
    bool GetCurrentScale(double *xScale, double *yScale, int window);
    bool SetPageScale(double xScale, double yScale, int window);
    bool SetResolution(int window, double x, double y);
    bool ResizePage(QSize &size, int window);
    bool GetPagesSize(int window, QList<QSize> &sizes, bool store);
    bool GetPagesSizeQPF(int window, QList<QSize> &sizes, bool store);
    bool GetScaledSize(int page, double xScale, double yScale, int *width, int *height, int window);
    bool GetZoomedSize(int page, QRect &area, int *width, int *height, int window, VAD_SCALE_MODE mode, bool report);
    bool GetMedia(int window, int page, VAD_MEDIA *media);
    bool SetMedia(int window, int page, VAD_MEDIA *media);
    bool GetContentBox(int window, int page, double *left, double *top, double *right, double *bottom);
    bool FlipPage(int window, int angle);
    bool SetContentOffset(int window, int page, double x, double y);
    bool ConvertDeviceToPage(int window, int page, int deviceX, int deviceY, double *pageX, double *pageY,
                             bool cropped);
    bool ConvertDeviceToPageEx(int window, int page, int deviceX, int deviceY, double *pageX, double *pageY,
                               bool cropped, bool silent);
    bool ConvertPageToDevice(int window, int page, double pageX, double pageY, int *deviceX, int *deviceY,
                             bool cropped, bool keepTop);
    bool GetSnapPoint(int window, int page, double *snappedX, double *snappedY, double x, double y, bool cropped);

    // Text selection and image boxes. Selections of kit documents are kept by the kit per window.
    bool BeginSelect(int window);
    bool EndSelect(int window);
    bool SelectDev(int window, int x1, int y1, int x2, int y2, int mode, unsigned int firstColor,
                   unsigned int secondColor);
    bool SelectDoc(int window, int page, double x1, double y1, double x2, double y2, int mode,
                   unsigned int firstColor, unsigned int secondColor);
    bool ClearSelection(int window, int page);
    bool InvalidateSelection(int window);
    // The one-character string U+FFFF while busy or without a document: "not available".
    QString GetSelectTextUnicode(int window, int page, bool narrow);
    CharRect GetSelectTextBoundsQPF(int page);
    bool GetImageBoxes(int page, QList<CharRect> &boxes);

    // Printing and raster output. The device context is a QPainter* on the printer.
    bool CreatePrinter(int printer, int window);
    void RemovePrinter(int printer);
    void CancelPrinting(int printer);
    bool PrintRect(int printer, int window, intptr_t deviceContext, const RectF &source, const RectF &target);
    bool CreateWriter(int writer, const QString &path, VAD_DOCTYPE type);
    void RemoveWriter(int writer);
    void CancelWriting(int writer);
    bool WritePageRaster(int writer, int page, bool flag, double d1, double d2, double d3, double d4, double d5);

    // Document information and embedded documents.
    bool GetDocumentInfo(int window, QString &information, QStringList &embedded);
    bool SaveAttachment(const QString &document, const QString &name, const QString &folder);
    bool PclMedia(const QString &file, int *width, int *height);
    static bool IsJPG(const QString &file);

signals:
    void SetProgressValueEx(int iWindowID, int iPercent);
    void SetProgressValue(int iWindowID, int iPercent);
    void SetErrorString(const QString &strMessage, int iWindowID);
    void OperationFailed(const QString &strMessage, int iWindowID);
    void FileLoaded(const QString &strFile);
    void PageLoaded(int iPage);
    void TileReady(int iWindowID, TileInfo *pTileInfo, int iTileID);
    void DoneTiles(int iWindowID);

public slots:
    void EmitFinish();

protected:
    void run() override;

private:
    // Kit callbacks; each finds its thread through the instance registry.
    static void OnKitProgress(VAD_HANDLE inst, int window, void *user, int percent);
    static void OnKitState(VAD_HANDLE inst, int window, void *user, int state);
    static void OnKitError(VAD_HANDLE inst, int window, void *user, int code, int a, int b, int c, const char *text);
    static void OnKitPaint(VAD_HANDLE inst, int window, void *user, VAD_PAINTING state, int left, int top, int right,
                           int bottom, int tileId, const unsigned char *bits);

    void CheckActivity();
    // Unregisters the kit instance, stops and releases it.
    void ReleaseKit();
    bool LoadFileQPF(const QString &file, int window, QString &error);
    bool LoadPage(int page, int window, QString &error, int lookAhead);
    bool ProcessPages(int start, int window, QString &error, int lookAhead);
    bool ProcessPage(int page, QString &error);
    bool ProcessPageQPF(int page, QString &error);
    bool ProcessPageQPF(int page, int window, QString &error);
    bool LoadPageInfo(int page, int window, QString &error);
    bool LoadPageInfoQPF(int page, QString &error);
    bool LoadPageSizeQPF(PageInfo &record, int page, QString &error);

    bool GetCurrentScaleQPF(double *xScale, double *yScale, int window);
    bool SetPageScaleQPF(double scale, int window);
    bool GetScaledSizeQPF(int page, double scale, int *width, int *height, int window);
    bool GetZoomedSizeQPF(int page, QRect &area, int *width, int *height, int window, VAD_SCALE_MODE mode,
                          bool report);
    bool ResizePageQPF(QSize &size, int window);
    bool GetMediaQPF(int window, int page, VAD_MEDIA *media);
    bool GetContentBoxQPF(int window, int page, double *left, double *top, double *right, double *bottom);
    bool ConvertDeviceToPageQPF(int deviceX, int deviceY, double *x, double *y);
    bool ConvertPageToDeviceQPF(double x, double y, int *deviceX, int *deviceY);
    int GetXOffsetQPF(int deviceY);
    int GetPageFromTopDevQPF(int deviceY);
    int GetPageFromTopDocQPF(double documentY);

    bool SelectDevQPF(int window, int x1, int y1, int x2, int y2, int mode, unsigned int firstColor,
                      unsigned int secondColor);
    bool SelectDocQPF(int window, int page, double x1, double y1, double x2, double y2, int mode,
                      unsigned int firstColor, unsigned int secondColor);
    bool ClearSelectionQPF(int window, int page);
    QString GetSelectTextUnicodeQPF(int window, int page, bool narrow);
    bool PrintRectQPF(int printer, int window, intptr_t deviceContext, const RectF &source, const RectF &target);

    // Moves a point by the page's content box (its first two values) for the cropped conversions,
    // adding with direction 1 and subtracting with -1; the box is read once and kept in the page's
    // record. False when it cannot be read; a page without a record is not moved.
    bool ShiftByContentBox(int window, int page, double *x, double *y, int direction);

    // The record a page step works on: the job's own map on the worker, the owner's map otherwise.
    PageInfo &WorkRecord(int page);
    // Hands the page's record (what a page step fills) over to the owner's map.
    void PublishRecord(int page);
    void PublishFreshRecords(int count);
    // Runs the change at once in the owner's thread, else queues it there; a queued change of a
    // document closed meanwhile is dropped.
    void InOwnerThread(const std::function<void()> &change);

    void EmitProgressEx(int window, int percent);
    void ReportKitFailure(const char *function, int window);
    void ReportSpoolFailure(const char *function, int window);
    static std::vector<VAD_WCHAR> Wide(const QString &text);
    static QString KitMessage(const char *function);
    static QString KitInitMessage(const char *function);
    static QString SpoolMessage(const char *function);

    // Answers of variable length come in two calls: the length, then the text into a buffer one
    // longer, whose last unit is forced to zero. A second answer longer than the first fails.
    enum class KitAnswer { Failed, Empty, Stopped, Text };
    // The text of an answer: UTF-8 up to its terminating zero when narrow, else length UTF-16 units.
    static QString DecodeText(const std::vector<VAD_WCHAR> &buffer, int length, bool narrow);
    KitAnswer FetchAnswer(const std::function<int(int *, VAD_WCHAR *)> &call, std::vector<VAD_WCHAR> &buffer,
                          int &length);

    bool HasKit() const { return m_instance.load() != 0; }
    QpfHelper *Qpf() const { return m_qpf.load(); }

    ZedodiKit m_kit;
    int m_jobKind = 0;
    std::atomic<VAD_HANDLE> m_instance{0};
    QWidget *m_view = nullptr;
    std::atomic<int> m_pageCount{0};
    int m_jobPage = 0;
    std::atomic<bool> m_busy{false};
    bool m_simpleMode = false;
    std::atomic<bool> m_error{false};
    bool m_printModeQPF = false;
    QString m_errorText;
    std::atomic<bool> m_password{false};
    std::atomic<QpfHelper *> m_qpf{nullptr};
    QMap<int, PageInfo> *m_pageInfos = nullptr;
    // The records that jobs build; changed by the worker while a job runs, by the owner otherwise.
    QMap<int, PageInfo> m_jobPages;
    QMap<int, QRect> m_windows;
    QRecursiveMutex m_windowMutex; // guards m_windows
    int m_jobWindow = 0;
    int m_lookAhead = 0;
    QString m_fileName;
    QList<QSize> m_pageSizesQPF;
    QColor m_background;
    std::atomic<bool> m_pageDone{false};
    // Wakes the page wait at once when the kit ends a page, instead of at its next poll.
    QMutex m_pageDoneMutex;
    QWaitCondition m_pageDoneWake;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_reportOnFinish{true};
    bool m_postScript = false;
    std::atomic<bool> m_asyncPaint{true};
    std::atomic<bool> m_paintingStopped{false};
    std::atomic<int> m_stoppedWindow{-1};
    std::atomic<int> m_runtime{0};
    int m_startPage = 1;
    int m_heightOffset = 0;
    int m_pageTimeout = 60000;
    // Set when a job's error already reached the view through SetErrorString.
    std::atomic<bool> m_errorReported{false};
    // Moves on with every closed or newly started document; hand-overs of an older one are dropped.
    std::atomic<int> m_generation{0};
    // Move on with every job started or file closed, and with every synchronous load: the kit then
    // places its pages from another page, so the report of an earlier job that has not reached the
    // owner yet no longer holds. A document that opened stays open through a synchronous load, so
    // only page reports go stale by those.
    std::atomic<int> m_jobSerial{0};
    std::atomic<int> m_syncLoads{0};
    // Both counts as the job the worker runs started.
    int m_runningSerial = 0;
    int m_runningSyncLoads = 0;
    // Copies of the paint tags, read by the kit's threads until the document is closed.
    std::set<std::string> m_tags;
    QMutex m_tagMutex; // guards m_tags
};
