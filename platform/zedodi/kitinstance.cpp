#include "kitinstance.h"

#include "contentsniffer.h"
#include "documentbackend.h"
#include "imagebackend.h"
#include "kitsettings.h"
#include "pagetextformatter.h"
#include "pdfbackend.h"
#include "plotbackend.h"
#include "postscriptbackend.h"
#include "taskthread.h"
#include "tiffbackend.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegion>
#include <QThread>
#include <QTransform>
#include <QtMath>

#include <cstring>
#include <new>

namespace Zedodi {

namespace {

const int kMaxTileSide = 2048;
const int kMinTileSide = 16;
// Pixels rendered per step of a paint request: large regions keep poppler's fixed cost per call low,
// the cap keeps memory bounded (4 bytes per pixel).
const qint64 kChunkPixels = 16 * 1024 * 1024;
const qint64 kPieceCacheBytes = 128 * 1024 * 1024;
const int kMinBandHeight = 64;
// Tile rows rendered beyond the requested ones and kept, so that a small scroll finds its pixels.
const int kPrefetchRows = 1;

int FloorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

qint64 TileKey(int row, int col)
{
    return qint64((quint64(quint32(row)) << 32) | quint32(col));
}

int TileRow(qint64 key)
{
    return qint32(quint32(quint64(key) >> 32));
}

int TileColumn(qint64 key)
{
    return qint32(quint32(quint64(key) & 0xffffffffu));
}

int TileId(int row, int col)
{
    return int((quint32(row) & 0xffffu) << 15 | (quint32(col) & 0x7fffu));
}

bool MatchesMagic(VAD_DOCTYPE type, const QByteArray &head)
{
    switch (type) {
    case VAD_DOC_JPG:
        return head.startsWith("\xff\xd8\xff");
    case VAD_DOC_TIF:
        return head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4));
    case VAD_DOC_PNG:
        return head.startsWith("\x89PNG");
    case VAD_DOC_BMP:
        return head.startsWith("BM");
    case VAD_DOC_GIF:
        return head.startsWith("GIF8");
    default:
        return true;
    }
}

// Copies the part of src (placed at srcRect in device space) that overlaps the tile.
void Blit(QImage *tile, const QRect &tileRect, const QImage &src, const QRect &srcRect)
{
    const QRect overlap = tileRect.intersected(srcRect);
    if (overlap.isEmpty())
        return;
    const bool forceOpaque = src.format() == QImage::Format_RGB32;
    const int width = overlap.width();
    for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
        const int sy = y - srcRect.top();
        if (sy >= src.height())
            break;
        const int sx = overlap.left() - srcRect.left();
        const int n = qMin(width, src.width() - sx);
        if (n <= 0)
            break;
        const quint32 *from = reinterpret_cast<const quint32 *>(src.constScanLine(sy)) + sx;
        quint32 *to = reinterpret_cast<quint32 *>(tile->scanLine(y - tileRect.top())) + (overlap.left() - tileRect.left());
        if (forceOpaque) {
            for (int i = 0; i < n; ++i)
                to[i] = from[i] | 0xff000000u;
        } else {
            std::memcpy(to, from, size_t(n) * 4);
        }
    }
}

} // namespace

struct KitInstance::PaintRequest
{
    int window = 0;
    QRect rect;        // absolute device pixels
    QPoint origin;     // the viewport's top-left when the request was made
    quint64 generation = 0;
    quint64 epoch = 0;
    VAD_PAINT_HANDLER handler = nullptr;
    void *user = nullptr;
    VAD_PROGRESS_HANDLER progress = nullptr;
    void *progressUser = nullptr;
};

struct KitInstance::ProcessJob
{
    int page = 1;
    quint64 serial = 0;
};

KitInstance::KitInstance(VAD_HANDLE handle, VAD_DOCTYPE type)
    : m_handle(handle), m_type(type), m_workerCount(qBound(2, QThread::idealThreadCount(), 4))
{
}

KitInstance::~KitInstance()
{
    Shutdown();
}

void KitInstance::Shutdown()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closing = true;
        for (auto &entry : m_windows)
            ++entry.second.pulse->epoch;
        m_processIdle.notify_all();
        m_paintIdle.notify_all();
        if (m_backend)
            m_backend->StopWork();
    }
    {
        // Renders of callers see the closing flag and give up; their tasks must still run.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_callerRendersIdle.wait(lock, [this] { return m_callerRenders == 0; });
    }
    // The painter waits for render tasks, so it stops before the render workers do.
    if (m_painter)
        m_painter->Stop();
    if (m_processor)
        m_processor->Stop();
    for (auto &renderer : m_renderers)
        renderer->Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_cacheFolder)
        m_cacheFolder->remove();
}

bool KitInstance::MakeCacheFolder(const QString &base)
{
    if (!QDir().mkpath(base))
        return false;
    std::unique_ptr<QTemporaryDir> folder(new QTemporaryDir(QDir(base).filePath(QStringLiteral("zedodi-XXXXXX"))));
    if (!folder->isValid())
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cacheFolder = std::move(folder);
    return true;
}

void KitInstance::SetFontFolder(const QString &folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fontFolder = folder;
}

QString KitInstance::CacheFolder()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_cacheFolder) {
        // Instances opened without one get a private folder of their own, removed the same way.
        std::unique_ptr<QTemporaryDir> folder(new QTemporaryDir(QDir::temp().filePath(QStringLiteral("zedodi-XXXXXX"))));
        if (folder->isValid())
            m_cacheFolder = std::move(folder);
        else
            return QDir::tempPath();
    }
    return m_cacheFolder->path();
}

void KitInstance::SetDebug(bool on)
{
    m_debug = on;
}

QRect KitInstance::TileRect(qint64 key, const QSize &tileSize)
{
    return QRect(QPoint(TileColumn(key) * tileSize.width(), TileRow(key) * tileSize.height()), tileSize);
}

bool KitInstance::BeginCallerRender()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closing)
        return false;
    ++m_callerRenders;
    return true;
}

void KitInstance::EndCallerRender()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_callerRenders;
    m_callerRendersIdle.notify_all();
}

bool KitInstance::HasDocument() const
{
    return m_backend != nullptr;
}

KitWindow *KitInstance::Window(int window)
{
    const auto it = m_windows.find(window);
    return it == m_windows.end() ? nullptr : &it->second;
}

bool KitInstance::ValidPage(int page) const
{
    return page >= 1 && page <= m_media.size();
}

void KitInstance::ReportError(int window, int code, const QByteArray &text)
{
    VAD_ERROR_HANDLER handler;
    void *user;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handler = m_errorHandler;
        user = m_errorUser;
    }
    if (m_debug)
        qDebug("zedodi %ld: error %d: %s", long(m_handle), code, text.constData());
    if (handler && !m_closing)
        handler(m_handle, window, user, code, 0, 0, 0, text.constData());
}

void KitInstance::SendState(int state)
{
    VAD_STATE_HANDLER handler;
    void *user;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handler = m_stateHandler;
        user = m_stateUser;
    }
    if (handler && !m_closing)
        handler(m_handle, 0, user, state);
}

void KitInstance::SendProgress(int percent)
{
    VAD_PROGRESS_HANDLER handler;
    void *user;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handler = m_progressHandler;
        user = m_progressUser;
    }
    if (handler && !m_closing)
        handler(m_handle, 0, user, percent);
}

int KitInstance::SetDocument(const QString &path)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_backend)
            return -1;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(8);
    file.close();

    std::unique_ptr<DocumentBackend> backend;
    // Formats the kit reads itself report why they refuse a file; PDF and pictures keep their texts
    // in the message log.
    bool reportRefusal = false;
    VAD_DOCTYPE type = m_type;
    if (type == VAD_DOC_PLOTTER) {
        switch (ContentSniffer::SniffFile(path)) {
        case SniffedContent::Tiff:
            type = VAD_DOC_TIF;
            break;
        case SniffedContent::PostScript:
            type = VAD_DOC_PS;
            break;
        case SniffedContent::Plot:
            break;
        case SniffedContent::Pcl:
            ReportError(0, 3, "PCL page descriptions cannot be shown: there is no PCL interpreter");
            return -1;
        case SniffedContent::Unknown:
            ReportError(0, 3, "the file is neither a plot nor a TIFF or PostScript file");
            return -1;
        }
    }
    switch (type) {
    case VAD_DOC_PDF:
        backend.reset(new PdfBackend);
        break;
    case VAD_DOC_JPG:
    case VAD_DOC_PNG:
    case VAD_DOC_BMP:
    case VAD_DOC_GIF:
    case VAD_DOC_TIF:
        if (!MatchesMagic(type, head))
            return -1;
        if (type == VAD_DOC_TIF)
            backend.reset(new TiffBackend(CacheFolder(), KitSettings::Load().tiffMemoryBytes));
        else
            backend.reset(new ImageBackend);
        break;
    case VAD_DOC_PLOTTER:
        backend.reset(new PlotBackend);
        reportRefusal = true;
        break;
    case VAD_DOC_PS: {
        const KitSettings settings = KitSettings::Load();
        QString fonts;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            fonts = m_fontFolder;
        }
        backend.reset(new PostScriptBackend(CacheFolder(), fonts, settings.postScriptTimeoutSeconds));
        reportRefusal = true;
        break;
    }
    default:
        ReportError(0, 3, "not supported");
        return -1;
    }
    QString error;
    if (!backend->Open(path, m_workerCount, &error)) {
        if (backend->IsLocked())
            ReportError(0, 1, "invalid password");
        else if (error == QLatin1String("Not enough memory!"))
            ReportError(0, 2, error.toLatin1());
        else if (reportRefusal && !error.isEmpty())
            ReportError(0, 3, error.toLatin1());
        return -1;
    }
    if (backend->PageCount() < 1)
        return -1;
    QVector<QSizeF> media;
    for (int page = 1; page <= backend->PageCount(); ++page)
        media.append(backend->PageSizeMm(page));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_backend = std::move(backend);
    m_media = media;
    m_path = path;
    m_layerLines.clear();
    m_layersRead = false;
    m_anchorPage = 1;
    for (auto &entry : m_windows)
        MoveGeneration(entry.second);
    m_painter.reset(new TaskThread);
    m_processor.reset(new TaskThread);
    for (int i = 0; i < m_workerCount; ++i)
        m_renderers.emplace_back(new TaskThread);
    return 0;
}

int KitInstance::GetPageCount(int *count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!count || !HasDocument())
        return -1;
    *count = m_media.size();
    return 0;
}

int KitInstance::SetPageManage(int keep, int drop)
{
    if (keep < 1 || drop < 1)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keepPages = keep;
    m_dropPages = drop;
    return 0;
}

int KitInstance::ProcessPage(int page, bool invalidate)
{
    ProcessJob job;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!HasDocument() || !ValidPage(page) || m_closing)
            return -1;
        // A new anchor page moves every page in device space, so tiles already sent are wrong too.
        const bool moved = page != m_anchorPage;
        m_anchorPage = page;
        if (invalidate || moved) {
            for (auto &entry : m_windows)
                MoveGeneration(entry.second);
        }
        job.page = page;
        job.serial = ++m_processSerial;
    }
    m_processor->Post([this, job] { ExecuteProcess(job); });
    return 0;
}

int KitInstance::StopInterpreter()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const quint64 last = m_processSerial.load();
    m_stoppedSerial = last;
    if (m_backend)
        m_backend->StopWork();
    // Every job started so far ends (each with its page-done state) before the call returns.
    if (m_processor && !m_processor->IsCurrent())
        m_processIdle.wait(lock, [this, last] { return m_finishedSerial >= last || m_closing; });
    return 0;
}

void KitInstance::ExecuteProcess(const ProcessJob &job)
{
    const auto aborted = [this, &job] {
        return m_closing || m_stoppedSerial >= job.serial || m_processSerial != job.serial;
    };
    QElapsedTimer timer;
    timer.start();
    try {
        if (!aborted()) {
            SendProgress(0);
            // A conversion the page needs is waited for in the first half of the progress.
            m_backend->Prepare(aborted, [this](int percent) { SendProgress(qBound(0, percent, 100) / 2); });
        }
        if (!aborted()) {
            const QVector<PageChar> chars = PageTextFor(job.page, aborted);
            if (!aborted()) {
                SendProgress(50);
                StoreText(job.page, chars);
                SendProgress(100);
            }
        }
    } catch (const std::bad_alloc &) {
        ReportError(0, 2, "Not enough memory!");
    }
    m_runtime = int(timer.elapsed());
    SendState(VAD_STATE_PAGE_DONE);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_finishedSerial = job.serial;
    m_processIdle.notify_all();
}

QVector<PageChar> KitInstance::PageTextFor(int page, const std::function<bool()> &abort)
{
    DocumentBackend *backend;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_texts.constFind(page);
        if (it != m_texts.constEnd()) {
            m_textOrder.removeOne(page);
            m_textOrder.append(page);
            return *it;
        }
        backend = m_backend.get();
    }
    // The back end serialises its own page queries; the instance lock stays free meanwhile.
    return backend ? backend->PageText(page, abort) : QVector<PageChar>();
}

void KitInstance::StoreText(int page, const QVector<PageChar> &chars)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_texts.insert(page, chars);
    m_textOrder.removeOne(page);
    m_textOrder.append(page);
    if (m_textOrder.size() > m_keepPages) {
        for (int i = 0; i < m_dropPages && !m_textOrder.isEmpty(); ++i)
            m_texts.remove(m_textOrder.takeFirst());
    }
}

int KitInstance::SetProgressHandler(int window, void *user, VAD_PROGRESS_HANDLER handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (window == 0) {
        m_progressHandler = handler;
        m_progressUser = user;
        return 0;
    }
    KitWindow *w = Window(window);
    if (!w)
        return -1;
    w->progressHandler = handler;
    w->progressUser = user;
    return 0;
}

int KitInstance::SetStateHandler(void *user, VAD_STATE_HANDLER handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stateHandler = handler;
    m_stateUser = user;
    return 0;
}

int KitInstance::SetErrorHandler(void *user, VAD_ERROR_HANDLER handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_errorHandler = handler;
    m_errorUser = user;
    return 0;
}

int KitInstance::SetPaintHandler(int window, void *user, VAD_PAINT_HANDLER handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w)
        return -1;
    w->paintHandler = handler;
    w->paintUser = user;
    return 0;
}

int KitInstance::AddWindow(int window, int width, int height)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closing || m_printers.count(window))
        return -1;
    KitWindow &w = m_windows[window];
    w.windowSize = QSize(qMax(1, width), qMax(1, height));
    w.viewport = QRect(QPoint(0, 0), w.windowSize);
    MoveGeneration(w);
    return 0;
}

int KitInstance::RemoveWindow(int window)
{
    StopPainting(window);
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_windows.erase(window) ? 0 : -1;
}

int KitInstance::SetTilingMargin(int window, int x, int y)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || x < 0 || y < 0)
        return -1;
    w->marginX = x;
    w->marginY = y;
    return 0;
}

int KitInstance::SetAntialiasing(int window, int level)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w)
        return -1;
    w->antialiasing = level;
    MoveGeneration(*w);
    return 0;
}

int KitInstance::SetBorder(int window, int left, int top, int right, int bottom)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || left < 0 || top < 0 || right < 0 || bottom < 0)
        return -1;
    w->borders = QMargins(left, top, right, bottom);
    MoveGeneration(*w);
    return 0;
}

int KitInstance::SetViewport(int window, bool multiPage, const QRect &viewport)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || !viewport.isValid())
        return -1;
    w->viewport = viewport;
    w->multiPage = multiPage;
    w->windowSize = viewport.size();
    return 0;
}

void KitInstance::MoveGeneration(KitWindow &w)
{
    ++w.pulse->generation;
    w.invalidatedSinceList = true;
    w.delivered.clear();
    w.deliveredOrder.clear();
    w.pieces.clear();
    w.pieceBytes = 0;
}

GeometryParams KitInstance::Params(const KitWindow &w) const
{
    GeometryParams p;
    p.dpiX = w.dpiX;
    p.dpiY = w.dpiY;
    p.scaleX = w.scaleX;
    p.scaleY = w.scaleY;
    p.rotation = w.rotation;
    p.borders = w.borders;
    p.anchorPage = m_anchorPage;
    p.ownMedia = m_media;
    p.media = m_media;
    p.offsets.resize(m_media.size());
    for (auto it = w.mediaOverride.constBegin(); it != w.mediaOverride.constEnd(); ++it) {
        if (ValidPage(it.key()))
            p.media[it.key() - 1] = it.value();
    }
    for (auto it = w.contentOffset.constBegin(); it != w.contentOffset.constEnd(); ++it) {
        if (ValidPage(it.key()))
            p.offsets[it.key() - 1] = it.value();
    }
    return p;
}

int KitInstance::Paint(int window, const QRect &rect)
{
    PaintRequest request;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        KitWindow *w = Window(window);
        if (!HasDocument() || !w || !w->paintHandler || m_closing)
            return -1;
        request.window = window;
        request.origin = w->viewport.topLeft();
        request.rect = rect.normalized().translated(request.origin);
        request.generation = w->pulse->generation;
        request.epoch = w->pulse->epoch;
        request.handler = w->paintHandler;
        request.user = w->paintUser;
        request.progress = w->progressHandler;
        request.progressUser = w->progressUser;
    }
    m_painter->Post([this, request] {
        try {
            ExecutePaint(request);
        } catch (const std::bad_alloc &) {
            ReportError(request.window, 2, "Not enough memory!");
            std::lock_guard<std::mutex> lock(m_mutex);
            m_painting = false;
            m_paintIdle.notify_all();
        }
    });
    return 0;
}

int KitInstance::StopPainting(int window)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w)
        return -1;
    ++w->pulse->epoch;
    if (m_painter && !m_painter->IsCurrent())
        m_paintIdle.wait(lock, [this, window] { return !m_painting || m_paintingWindow != window; });
    return 0;
}

std::vector<RenderedPiece> KitInstance::RenderRegion(const PageGeometry &geometry, int page, const QRect &device,
                                                     bool antialiasing, unsigned int background,
                                                     const std::function<bool()> &abort, bool *outOfMemory)
{
    const int bandCount = qBound(1, device.height() / kMinBandHeight, int(m_renderers.size()));
    std::vector<RenderedPiece> pieces(static_cast<size_t>(bandCount));
    std::mutex doneMutex;   // guards remaining and the out-of-memory flag of the bands
    std::condition_variable done;
    int remaining = bandCount;
    bool memoryFailed = false;
    const QRect content = geometry.ContentRect(page);
    const int rotation = geometry.Params().rotation;

    for (int band = 0; band < bandCount; ++band) {
        const int top = device.top() + device.height() * band / bandCount;
        const int bottom = device.top() + device.height() * (band + 1) / bandCount;
        const QRect bandRect(device.left(), top, device.width(), bottom - top);
        m_renderers[size_t(band)]->Post([&, band, bandRect] {
            RenderedPiece piece;
            bool failed = false;
            if (!abort()) {
                RenderRequest request;
                request.page = page;
                request.pixelsPerMmX = geometry.PixelsPerMmX();
                request.pixelsPerMmY = geometry.PixelsPerMmY();
                request.pixels = geometry.ContentToPagePixels(page, bandRect.translated(-content.topLeft()));
                request.antialiasing = antialiasing;
                request.background = background;
                request.abort = abort;
                RenderResult result = m_backend->Render(band, request);
                failed = result.outOfMemory;
                if (!result.image.isNull()) {
                    QImage image = result.image;
                    if (result.pixels != request.pixels || image.size() != request.pixels.size()) {
                        QImage full(request.pixels.size(), QImage::Format_ARGB32);
                        full.fill(background | 0xff000000u);
                        Blit(&full, request.pixels, result.image, QRect(result.pixels.topLeft(), result.image.size()));
                        image = full;
                    }
                    if (rotation != 0)
                        image = image.transformed(QTransform().rotate(rotation));
                    piece.page = page;
                    piece.device = bandRect;
                    piece.image = image;
                }
            }
            std::lock_guard<std::mutex> lock(doneMutex);
            pieces[size_t(band)] = piece;
            memoryFailed = memoryFailed || failed;
            if (--remaining == 0)
                done.notify_all();
        });
    }
    std::unique_lock<std::mutex> lock(doneMutex);
    done.wait(lock, [&] { return remaining == 0; });
    *outOfMemory = memoryFailed;
    std::vector<RenderedPiece> rendered;
    for (RenderedPiece &piece : pieces) {
        if (!piece.image.isNull())
            rendered.push_back(piece);
    }
    return rendered;
}

void KitInstance::ExecutePaint(const PaintRequest &request)
{
    struct Tile
    {
        int row;
        int col;
        QRect rect;
    };
    std::shared_ptr<WindowPulse> pulse;
    std::unique_ptr<PageGeometry> geometry;
    std::vector<Tile> tiles;
    std::vector<RenderedPiece> known;
    QSize tileSize;
    bool multiPage = true;
    bool antialiasing = true;
    unsigned int background = 0;
    int anchor = 1;
    bool keepRegions = true;
    WindowSelections selections;
    QRect selectionBounds;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        KitWindow *w = Window(request.window);
        if (!w || w->pulse->epoch != request.epoch || m_closing)
            return;
        m_painting = true;
        m_paintingWindow = request.window;
        pulse = w->pulse;
        if (pulse->generation == request.generation) {
            geometry.reset(new PageGeometry(Params(*w)));
            tileSize = w->tileSize;
            multiPage = w->multiPage;
            antialiasing = w->antialiasing >= 4;
            background = m_background;
            anchor = m_anchorPage;
            keepRegions = w->pieceLimit > 0;
            selections = w->selections;
            selectionBounds = SelectionBounds(selections, *geometry);
            const int r0 = FloorDiv(request.rect.top(), tileSize.height()) - w->marginY;
            const int r1 = FloorDiv(request.rect.bottom(), tileSize.height()) + w->marginY;
            const int c0 = FloorDiv(request.rect.left(), tileSize.width()) - w->marginX;
            const int c1 = FloorDiv(request.rect.right(), tileSize.width()) + w->marginX;
            for (int row = r0; row <= r1; ++row) {
                for (int col = c0; col <= c1; ++col) {
                    if (!w->delivered.contains(TileKey(row, col)))
                        tiles.push_back({row, col, QRect(QPoint(col * tileSize.width(), row * tileSize.height()), tileSize)});
                }
            }
        }
    }
    const auto finish = [this] {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_painting = false;
        m_paintIdle.notify_all();
    };
    const auto stopped = [this, &pulse, &request] { return m_closing || pulse->epoch != request.epoch; };
    const auto stale = [this, &pulse, &request] {
        return m_closing || pulse->epoch != request.epoch || pulse->generation != request.generation;
    };

    QElapsedTimer timer;
    timer.start();
    size_t next = 0;
    size_t deliveredCount = 0;
    bool reportedMemory = false;
    while (geometry && next < tiles.size() && !stale()) {
        // The kept regions bound what a request holds on to, however large it is.
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            known.clear();
            if (KitWindow *w = Window(request.window))
                known.assign(w->pieces.begin(), w->pieces.end());
        }
        std::vector<RenderedPiece> fresh;
        // One step: whole tile rows up to the pixel budget.
        size_t end = next;
        qint64 pixels = 0;
        while (end < tiles.size() && (end == next || pixels < kChunkPixels || tiles[end].row == tiles[end - 1].row)) {
            pixels += qint64(tiles[end].rect.width()) * tiles[end].rect.height();
            ++end;
        }
        QRect chunk;
        for (size_t i = next; i < end; ++i)
            chunk |= tiles[i].rect;

        std::vector<int> pages;
        for (int page = 1; page <= geometry->PageCount(); ++page) {
            if ((multiPage || page == anchor) && geometry->DeviceRect(page).intersects(chunk))
                pages.push_back(page);
        }
        for (int page : pages) {
            const QRect content = geometry->ContentRect(page);
            QRegion done;
            for (const RenderedPiece &piece : known) {
                if (piece.page == page)
                    done += piece.device;
            }
            QRect needed;
            for (size_t i = next; i < end; ++i) {
                const QRect part = tiles[i].rect.intersected(content);
                if (!part.isEmpty() && !QRegion(part).subtracted(done).isEmpty())
                    needed |= part;
            }
            if (needed.isEmpty())
                continue;
            if (keepRegions) {
                const int extra = kPrefetchRows * tileSize.height();
                const QRect above = QRect(needed.left(), needed.top() - extra, needed.width(), extra).intersected(content);
                const QRect below = QRect(needed.left(), needed.bottom() + 1, needed.width(), extra).intersected(content);
                if (!above.isEmpty() && !QRegion(above).subtracted(done).isEmpty())
                    needed |= above;
                if (!below.isEmpty() && !QRegion(below).subtracted(done).isEmpty())
                    needed |= below;
            }
            bool outOfMemory = false;
            std::vector<RenderedPiece> rendered = RenderRegion(*geometry, page, needed, antialiasing, background, stale, &outOfMemory);
            if (outOfMemory && !reportedMemory) {
                reportedMemory = true;
                ReportError(request.window, 2, "Not enough memory!");
            }
            fresh.insert(fresh.end(), rendered.begin(), rendered.end());
        }
        if (stale())
            break;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            KitWindow *w = Window(request.window);
            if (w && w->pulse->generation == request.generation) {
                for (const RenderedPiece &piece : fresh) {
                    w->pieces.push_back(piece);
                    w->pieceBytes += piece.image.sizeInBytes();
                }
                while (!w->pieces.empty() && (w->pieceBytes > kPieceCacheBytes || int(w->pieces.size()) > w->pieceLimit)) {
                    w->pieceBytes -= w->pieces.front().image.sizeInBytes();
                    w->pieces.pop_front();
                }
            }
        }
        known.insert(known.end(), fresh.begin(), fresh.end());

        for (size_t i = next; i < end; ++i) {
            const Tile &tile = tiles[i];
            QImage image(tile.rect.size(), QImage::Format_ARGB32);
            if (image.isNull()) {
                if (!reportedMemory) {
                    reportedMemory = true;
                    ReportError(request.window, 2, "Not enough memory!");
                }
                continue;
            }
            image.fill(background | 0xff000000u);
            for (const RenderedPiece &piece : known) {
                if ((multiPage || piece.page == anchor) && piece.device.intersects(tile.rect))
                    Blit(&image, tile.rect, piece.image, piece.device);
            }
            const int id = TileId(tile.row, tile.col);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                KitWindow *w = Window(request.window);
                if (!w || stale())
                    break;
                const qint64 key = TileKey(tile.row, tile.col);
                w->delivered.insert(key, id);
                w->deliveredOrder.push_back(key);
                while (int(w->deliveredOrder.size()) > w->paintmarkCount) {
                    w->delivered.remove(w->deliveredOrder.front());
                    w->deliveredOrder.pop_front();
                }
            }
            const QRect relative = tile.rect.translated(-request.origin);
            request.handler(m_handle, request.window, request.user, VAD_PAINT_TILE, relative.left(), relative.top(),
                            relative.right(), relative.bottom(), id, image.constBits());
            ++deliveredCount;
            if (selectionBounds.intersects(tile.rect)) {
                const QImage overlay = DrawSelectionOverlay(selections, *geometry, tile.rect);
                if (!overlay.isNull())
                    request.handler(m_handle, request.window, request.user, VAD_PAINT_OVERLAY, 0, 0,
                                    tile.rect.width() - 1, tile.rect.height() - 1, id, overlay.constBits());
            }
        }
        next = end;
        if (request.progress && !stale()) {
            const int percent = int(deliveredCount * 100 / tiles.size()) & ~1;
            request.progress(m_handle, request.window, request.progressUser, percent);
        }
    }
    if (m_debug) {
        qDebug("zedodi %ld: window %d painted %d of %d tiles in %lld ms", long(m_handle), request.window,
               int(deliveredCount), int(tiles.size()), timer.elapsed());
    }
    if (!stopped())
        request.handler(m_handle, request.window, request.user, VAD_PAINT_DONE, 0, 0, -1, -1, 0, nullptr);
    finish();
}

int KitInstance::GetTiles(int window, int *len, char *buffer)
{
    if (!len)
        return -1;
    QByteArray text;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        KitWindow *w = Window(window);
        if (!w)
            return -1;
        text = w->invalidatedSinceList ? "1\n" : "0\n";
        const QString colour = QString::number(m_background | 0xff000000u, 16);
        const QSize tile = w->tileSize;
        const QPoint origin = w->viewport.topLeft();
        std::unique_ptr<PageGeometry> geometry;
        if (HasDocument())
            geometry.reset(new PageGeometry(Params(*w)));
        for (const qint64 key : w->deliveredOrder) {
            const int row = TileRow(key);
            const int col = TileColumn(key);
            const QRect rect = QRect(QPoint(col * tile.width(), row * tile.height()), tile).translated(-origin);
            const int page = geometry ? geometry->PageAtY(row * tile.height() + tile.height() / 2) : 0;
            text += QStringLiteral("T%1_%2 %3 1 %4 %5 0 %6 %7 %8 %9\n")
                        .arg(row)
                        .arg(col)
                        .arg(TileId(row, col))
                        .arg(colour)
                        .arg(page)
                        .arg(rect.left())
                        .arg(rect.top())
                        .arg(rect.right())
                        .arg(rect.bottom())
                        .toLatin1();
        }
        if (buffer && *len >= text.size() + 1)
            w->invalidatedSinceList = false;
    }
    const int needed = text.size() + 1;
    if (!buffer) {
        *len = needed;
        return 0;
    }
    const int capacity = *len;
    *len = needed;
    if (capacity < needed)
        return -1;
    std::memcpy(buffer, text.constData(), size_t(needed));
    return 0;
}

int KitInstance::SetTileSize(int window, int width, int height)
{
    if (width <= 0 || height <= 0)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w)
        return -1;
    w->tileSize = QSize(qBound(kMinTileSide, width, kMaxTileSide), qBound(kMinTileSide, height, kMaxTileSide));
    MoveGeneration(*w);
    return 0;
}

int KitInstance::SetPaintmarkCount(int window, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || count < 1)
        return -1;
    w->paintmarkCount = count;
    return 0;
}

int KitInstance::SetTransparencyColor(unsigned int rgb)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_background = 0xff000000u | (rgb & 0xffffffu);
    for (auto &entry : m_windows)
        MoveGeneration(entry.second);
    return 0;
}

int KitInstance::Invalidate(int window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w)
        return -1;
    MoveGeneration(*w);
    return 0;
}

int KitInstance::SetTileCache(int window, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || count < 0)
        return -1;
    w->pieceLimit = count;
    while (int(w->pieces.size()) > count) {
        w->pieceBytes -= w->pieces.front().image.sizeInBytes();
        w->pieces.pop_front();
    }
    return 0;
}

int KitInstance::GetMedia(int window, int page, VAD_MEDIA *media)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!media || !ValidPage(page))
        return -1;
    QSizeF size = m_media.at(page - 1);
    if (KitWindow *w = Window(window)) {
        const auto it = w->mediaOverride.constFind(page);
        if (it != w->mediaOverride.constEnd())
            size = *it;
    }
    media->width = size.width();
    media->height = size.height();
    return 0;
}

int KitInstance::SetMedia(int window, int page, const VAD_MEDIA *media)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || !media || !ValidPage(page) || !(media->width > 0.0) || !(media->height > 0.0))
        return -1;
    w->mediaOverride.insert(page, QSizeF(media->width, media->height));
    MoveGeneration(*w);
    return 0;
}

int KitInstance::GetScale(int window, double *sx, double *sy)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || !sx || !sy)
        return -1;
    *sx = w->scaleX;
    *sy = w->scaleY;
    return 0;
}

int KitInstance::SetScale(int window, double sx, double sy)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || !(sx > 0.0) || !(sy > 0.0) || !qIsFinite(sx) || !qIsFinite(sy))
        return -1;
    w->scaleX = sx;
    w->scaleY = sy;
    MoveGeneration(*w);
    return 0;
}

int KitInstance::SetResolution(int window, double dpiX, double dpiY)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || !(dpiX > 0.0) || !(dpiY > 0.0))
        return -1;
    w->dpiX = dpiX;
    w->dpiY = dpiY;
    MoveGeneration(*w);
    return 0;
}

bool KitInstance::ComputeFit(const KitWindow &w, int page, const QSize &available, bool widthOnly, double *sx,
                             double *sy) const
{
    if (!ValidPage(page))
        return false;
    QSizeF mm = m_media.at(page - 1);
    const auto it = w.mediaOverride.constFind(page);
    if (it != w.mediaOverride.constEnd())
        mm = *it;
    const double unscaledX = mm.width() * w.dpiX / 25.4;
    const double unscaledY = mm.height() * w.dpiY / 25.4;
    const bool turned = w.rotation == 90 || w.rotation == 270;
    // Extents along the device axes at scale 1.
    const double deviceX = turned ? unscaledY : unscaledX;
    const double deviceY = turned ? unscaledX : unscaledY;
    const int availX = available.width() - w.borders.left() - w.borders.right();
    const int availY = available.height() - w.borders.top() - w.borders.bottom();
    if (deviceX <= 0.0 || deviceY <= 0.0 || availX <= 0 || (!widthOnly && availY <= 0))
        return false;
    double scaleDevX = availX / deviceX;
    double scaleDevY = widthOnly ? scaleDevX : availY / deviceY;
    if (!widthOnly) {
        // Fit the page, then let the other axis fill the window when it falls short by rounding only,
        // so that a size reported by the kit comes back unchanged.
        const double fit = qMin(scaleDevX, scaleDevY);
        const int otherSlack = 2;
        if (scaleDevX <= scaleDevY) {
            const int rows = PageGeometry::PixelExtent(1.0, deviceY * fit);
            scaleDevY = rows >= availY - otherSlack ? availY / deviceY : fit;
        } else {
            const int cols = PageGeometry::PixelExtent(1.0, deviceX * fit);
            scaleDevX = cols >= availX - otherSlack ? availX / deviceX : fit;
        }
    }
    *sx = turned ? scaleDevY : scaleDevX;
    *sy = turned ? scaleDevX : scaleDevY;
    return true;
}

int KitInstance::ScalePageToWindow(int window, int width, int height, int page, bool widthOnly)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || !HasDocument())
        return -1;
    double sx = 1.0, sy = 1.0;
    if (!ComputeFit(*w, page > 0 ? page : m_anchorPage, QSize(width, height), widthOnly, &sx, &sy))
        return -1;
    w->scaleX = sx;
    w->scaleY = sy;
    w->windowSize = QSize(width, height);
    MoveGeneration(*w);
    return 0;
}

int KitInstance::ScalePageToOriginalSize(int window)
{
    return SetScale(window, 1.0, 1.0);
}

int KitInstance::GetDeviceMediaSize(int window, int page, int mode, int *width, int *height, int *left, int *top,
                                    int *right, int *bottom)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || !HasDocument() || !width || !height)
        return -1;
    if (!ValidPage(page))
        page = m_anchorPage;
    KitWindow sized = *w;
    if (mode == VAD_SCALE_WIDTH || mode == VAD_SCALE_WINDOW) {
        if (!ComputeFit(*w, page, w->windowSize, mode == VAD_SCALE_WIDTH, &sized.scaleX, &sized.scaleY))
            return -1;
    } else if (mode != VAD_SCALE_CURRENT) {
        return -1;
    }
    const PageGeometry geometry(Params(sized));
    QRect rect = geometry.DeviceRect(page);
    if (mode == VAD_SCALE_CURRENT)
        rect.translate(-w->viewport.topLeft());
    else
        rect.moveTopLeft(QPoint(0, 0));
    *width = rect.width();
    *height = rect.height();
    if (left)
        *left = rect.left();
    if (top)
        *top = rect.top();
    if (right)
        *right = rect.right();
    if (bottom)
        *bottom = rect.bottom();
    return 0;
}

int KitInstance::GetContentBox(int page, double *x1, double *y1, double *x2, double *y2)
{
    DocumentBackend *backend;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!HasDocument() || !ValidPage(page) || !x1 || !y1 || !x2 || !y2)
            return -1;
        backend = m_backend.get();
    }
    const QRectF box = backend->ContentBox(page);
    *x1 = box.left();
    *y1 = box.top();
    *x2 = box.right();
    *y2 = box.bottom();
    return 0;
}

int KitInstance::FlipPage(int window, int angle)
{
    const int normalised = ((angle % 360) + 360) % 360;
    if (normalised % 90 != 0)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w)
        return -1;
    w->rotation = normalised;
    MoveGeneration(*w);
    return 0;
}

int KitInstance::SetContentOffset(int window, int page, double x, double y)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || !ValidPage(page))
        return -1;
    w->contentOffset.insert(page, QPointF(x, y));
    MoveGeneration(*w);
    return 0;
}

int KitInstance::DeviceToPage(int window, int page, int dx, int dy, double *px, double *py)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || !ValidPage(page) || !px || !py)
        return -1;
    const PageGeometry geometry(Params(*w));
    const QPointF mm = geometry.DeviceToPage(page, QPointF(QPoint(dx, dy) + w->viewport.topLeft()));
    *px = mm.x();
    *py = mm.y();
    return 0;
}

int KitInstance::PageToDevice(int window, int page, double px, double py, int *dx, int *dy)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KitWindow *w = Window(window);
    if (!w || !ValidPage(page) || !dx || !dy)
        return -1;
    const PageGeometry geometry(Params(*w));
    const QPoint device = geometry.PageToDevice(page, QPointF(px, py)) - w->viewport.topLeft();
    *dx = device.x();
    *dy = device.y();
    return 0;
}

int KitInstance::GetPageInfo(int page, int *len, VAD_WCHAR *buffer)
{
    QString text;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!HasDocument() || !ValidPage(page))
            return -1;
        // Layers are an extra of the page: a layer tree that cannot be read (damaged, or its guarded
        // reader out of time on a busy machine) leaves the page without layers instead of failing
        // the page load. Switching a layer still reports the refusal.
        ReadLayers();
        const QSizeF mm = m_media.at(page - 1);
        QStringList lines;
        lines << QStringLiteral("Media: %1 %2").arg(mm.width(), 0, 'f', 3).arg(mm.height(), 0, 'f', 3);
        lines << m_layerLines;
        text = lines.join(QLatin1Char('\n'));
    }
    return WriteWide(text, len, buffer);
}

bool KitInstance::ReadLayers()
{
    // Building the layer tree is costly and, for damaged files, guarded: only documents whose
    // layers are asked for pay for it, once.
    if (m_layersRead)
        return true;
    m_layersRead = true;
    m_layersRefused = !m_backend->LayerLines(&m_layerLines);
    return !m_layersRefused;
}

int KitInstance::GetText(int page, int *len, VAD_WCHAR *buffer, double fraction, const QRectF &area, bool narrow)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!HasDocument() || !ValidPage(page) || !len)
            return -1;
    }
    const QVector<PageChar> chars = PageTextFor(page, [this] { return bool(m_closing); });
    // Callers ask for the narrow and the wide text one after the other: keep the page's characters.
    if (!m_closing)
        StoreText(page, chars);
    return WriteTextAnswer(chars, area, fraction, narrow, len, buffer);
}

int KitInstance::GetPageImageCount(int page, int *count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!HasDocument() || !ValidPage(page) || !count)
        return -1;
    *count = m_backend->ImageCount(page);
    return 0;
}

int KitInstance::GetImageBox(int page, double *x1, double *y1, double *x2, double *y2, int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!HasDocument() || !ValidPage(page) || !x1 || !y1 || !x2 || !y2)
        return -1;
    if (index < 0 || index >= m_backend->ImageCount(page))
        return -1;
    // A picture page is one image covering the whole page.
    *x1 = 0.0;
    *y1 = 0.0;
    *x2 = m_media.at(page - 1).width();
    *y2 = m_media.at(page - 1).height();
    return 0;
}

} // namespace Zedodi
