#pragma once

#include "kitwindow.h"
#include "pagegeometry.h"
#include "zedodi.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Zedodi {

class DocumentBackend;
class TaskThread;
struct PageChar;

// One kit instance: a document, its windows, and the threads that process pages and render tiles.
// m_mutex guards every member below it that is not atomic; callbacks are always made without it.
class KitInstance
{
public:
    KitInstance(VAD_HANDLE handle, VAD_DOCTYPE type);
    ~KitInstance();
    KitInstance(const KitInstance &) = delete;
    KitInstance &operator=(const KitInstance &) = delete;

    // Cancels and joins all work; no callback starts afterwards.
    void Shutdown();

    void SetDebug(bool on);
    // Makes the instance's private cache folder (mode 0700) inside base; vgCleanup removes it.
    bool MakeCacheFolder(const QString &base);
    // The font folder handed to formats that look fonts up themselves (PostScript).
    void SetFontFolder(const QString &folder);
    // The private cache folder, made in the temporary folder when the instance has none yet.
    QString CacheFolder();
    int SetDocument(const QString &path);
    int GetPageCount(int *count);
    int SetPageManage(int keep, int drop);
    int ProcessPage(int page, bool invalidate);
    int Runtime() const { return m_runtime.load(); }
    int StopInterpreter();

    int SetProgressHandler(int window, void *user, VAD_PROGRESS_HANDLER handler);
    int SetStateHandler(void *user, VAD_STATE_HANDLER handler);
    int SetErrorHandler(void *user, VAD_ERROR_HANDLER handler);
    int SetPaintHandler(int window, void *user, VAD_PAINT_HANDLER handler);

    int AddWindow(int window, int width, int height);
    int RemoveWindow(int window);
    int SetTilingMargin(int window, int x, int y);
    int SetAntialiasing(int window, int level);
    int SetBorder(int window, int left, int top, int right, int bottom);
    int SetViewport(int window, bool multiPage, const QRect &viewport);
    int Paint(int window, const QRect &rect);
    int StopPainting(int window);
    int GetTiles(int window, int *len, char *buffer);
    int SetTileSize(int window, int width, int height);
    int SetPaintmarkCount(int window, int count);
    int SetTransparencyColor(unsigned int rgb);
    int Invalidate(int window);
    int SetTileCache(int window, int count);

    int GetMedia(int window, int page, VAD_MEDIA *media);
    int SetMedia(int window, int page, const VAD_MEDIA *media);
    int GetScale(int window, double *sx, double *sy);
    int SetScale(int window, double sx, double sy);
    int SetResolution(int window, double dpiX, double dpiY);
    int ScalePageToWindow(int window, int width, int height, int page, bool widthOnly);
    int ScalePageToOriginalSize(int window);
    int GetDeviceMediaSize(int window, int page, int mode, int *w, int *h, int *l, int *t, int *r, int *b);
    int GetContentBox(int page, double *x1, double *y1, double *x2, double *y2);
    int FlipPage(int window, int angle);
    int SetContentOffset(int window, int page, double x, double y);
    int DeviceToPage(int window, int page, int dx, int dy, double *px, double *py);
    int PageToDevice(int window, int page, double px, double py, int *dx, int *dy);

    int GetPageInfo(int page, int *len, VAD_WCHAR *buffer);
    int GetText(int page, int *len, VAD_WCHAR *buffer, double fraction, const QRectF &area, bool narrow);
    int GetPageImageCount(int page, int *count);
    int GetImageBox(int page, double *x1, double *y1, double *x2, double *y2, int index);

    // An interactive selection needs nothing beyond the window's own selections: its bracket only
    // answers whether the window can select.
    int CanSelect(int window);
    int SelectDev(int window, const QPoint &first, const QPoint &second, int mode, unsigned int fill,
                  unsigned int outline);
    int SelectDoc(int window, int page, const QPointF &first, const QPointF &second, int mode, unsigned int fill,
                  unsigned int outline);
    int ClearSelection(int window, int page);
    int InvalidateSelection(int window);
    int GetSelectText(int window, int *len, VAD_WCHAR *buffer, double fraction, bool narrow);

    int SetLayerVisibility(int page, int layer, bool visible);
    int GetDocumentInfo(int *len, VAD_WCHAR *buffer);
    int GetSnapPoint(int window, double *sx, double *sy, double x, double y);
    // The media rotation of a plot, (0, 0) as its rotation is drawn already; -1 for other documents.
    int PlotRotation(int *rotated, int *angle);
    int SetMediaEx(int page, const VAD_MEDIA *media);
    int ShiftPageContent(int page, double x, double y);
    int SetRenderingHint(int window, int hint);

    int CreatePrinter(int printer);
    int RemovePrinter(int printer);
    int CancelPrinting(int printer);
    // Renders the area of the current page (page millimetres) into the target area (paper
    // millimetres from the lower-left corner) of a QPainter given as dc, in bands.
    int PrintRect(int printer, intptr_t dc, const QRectF &source, const QRectF &target);
    int CreateWriter(int writer, const QString &path, VAD_DOCTYPE type);
    int RemoveWriter(int writer);
    int CancelWriting(int writer);
    int WritePageRaster(int writer, int page, double dpi, const QRectF &areaMm);

    // Reports a failure through the error handler (Latin-1 text).
    void ReportError(int window, int code, const QByteArray &text);

private:
    struct PaintRequest;
    struct ProcessJob;
    struct OutputWriter
    {
        QString path;
        VAD_DOCTYPE type = VAD_DOC_TIF;
        std::shared_ptr<std::atomic<bool>> cancel;
    };

    static QRect TileRect(qint64 key, const QSize &tileSize);
    // Windows and printers share one id space.
    bool IdTaken(int id) const;
    bool HasDocument() const;
    // Reads the layer lines once; false when this reading refused them. Called with m_mutex held.
    bool ReadLayers();
    KitWindow *Window(int window);
    bool ValidPage(int page) const;
    GeometryParams Params(const KitWindow &w) const;
    // A window-free placement of the page as the anchor at the resolution: for printers, writers and
    // the snap point. Called with m_mutex held.
    GeometryParams PlainParams(int page, double dpi) const;
    void MoveGeneration(KitWindow &w);
    bool ComputeFit(const KitWindow &w, int page, const QSize &available, bool widthOnly, double *sx,
                    double *sy) const;
    QVector<PageChar> PageTextFor(int page, const std::function<bool()> &abort);
    void StoreText(int page, const QVector<PageChar> &chars);
    void SendState(int state);
    void SendProgress(int percent);

    void ExecutePaint(const PaintRequest &request);
    // Counts a render on a caller's thread; false once the instance is closing.
    bool BeginCallerRender();
    void EndCallerRender();
    // Renders the device area in bands of bounded size and hands each, top to bottom, to the sink;
    // false when cancelled, out of memory or refused by the sink.
    bool RenderBands(const PageGeometry &geometry, int page, const QRect &device, const std::function<bool()> &cancelled,
                     const std::function<bool(const QImage &, const QRect &)> &sink);
    // Sends the overlay of every delivered tile of the window that touches the device area (absolute
    // pixels), after the paint requests already queued.
    void PostOverlays(int window, const QRect &area);
    void DeliverOverlays(int window, const QRect &area);
    int SelectOnPage(int window, int page, const QPointF &first, const QPointF &second, int mode,
                     unsigned int fill, unsigned int outline);
    void ExecuteProcess(const ProcessJob &job);
    std::vector<RenderedPiece> RenderRegion(const PageGeometry &geometry, int page, const QRect &device,
                                            bool antialiasing, unsigned int background,
                                            const std::function<bool()> &abort, bool *outOfMemory);

    const VAD_HANDLE m_handle;
    const VAD_DOCTYPE m_type;
    const int m_workerCount;
    std::atomic<bool> m_closing{false};
    std::atomic<int> m_runtime{0};
    std::atomic<quint64> m_processSerial{0};
    std::atomic<quint64> m_stoppedSerial{0};
    quint64 m_finishedSerial = 0;   // the last processing job that sent its page-done state
    std::atomic<bool> m_debug{false};

    mutable std::mutex m_mutex;
    std::unique_ptr<DocumentBackend> m_backend;
    QVector<QSizeF> m_media;
    int m_anchorPage = 1;
    unsigned int m_background = 0xffffffffu;
    std::map<int, KitWindow> m_windows;
    std::map<int, std::shared_ptr<std::atomic<bool>>> m_printers;   // their cancel flags
    std::map<int, OutputWriter> m_writers;
    VAD_STATE_HANDLER m_stateHandler = nullptr;
    void *m_stateUser = nullptr;
    VAD_ERROR_HANDLER m_errorHandler = nullptr;
    void *m_errorUser = nullptr;
    VAD_PROGRESS_HANDLER m_progressHandler = nullptr;
    void *m_progressUser = nullptr;
    QHash<int, QVector<PageChar>> m_texts;
    QList<int> m_textOrder;   // least recently used first
    int m_keepPages = 20;
    int m_dropPages = 10;
    QStringList m_layerLines;
    bool m_layersRead = false; // the layer lines are built on the first question for them
    bool m_layersRefused = false;
    QString m_path;
    QString m_fontFolder;
    int m_renderingHint = 0;
    std::unique_ptr<QTemporaryDir> m_cacheFolder;
    int m_paintingWindow = 0;          // window whose request the painter runs; see m_paintIdle
    bool m_painting = false;
    std::condition_variable m_paintIdle;
    std::condition_variable m_processIdle;
    // Renders that callers' threads run on the render workers (printing, writing, snapping): the
    // workers are stopped only after the last of them has ended.
    int m_callerRenders = 0;
    std::condition_variable m_callerRendersIdle;

    // Threads last: they are stopped before the state they use goes away.
    std::unique_ptr<TaskThread> m_painter;
    std::unique_ptr<TaskThread> m_processor;
    std::vector<std::unique_ptr<TaskThread>> m_renderers;
};

} // namespace Zedodi
