#include "vadthread.h"

#include "qpfhelper.h"
#include "rectf.h"
#include "textsearch.h"
#include "tileinfo.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPalette>
#include <QStandardPaths>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

namespace {

const int kPollMs = 50;
const int kFileJob = 0;
const int kPageJob = 1;

std::atomic<int> g_debugBreakMode{0};
QMutex g_initMutex; // guards g_fontPathGiven
bool g_fontPathGiven = false;

// The kit's callbacks carry only the instance: this maps it to its thread.
QMutex g_registryMutex; // guards g_registry; held while a callback works on its thread
QMap<quintptr, VadThread *> g_registry;

// The kit reports in English; these are the texts a user meets when a document does not open.
const char *const kKitMessages[] = {
    QT_TRANSLATE_NOOP("VadThread", "Not enough memory!"),
    QT_TRANSLATE_NOOP("VadThread", "not supported"),
    QT_TRANSLATE_NOOP("VadThread", "cannot open the PDF file"),
    QT_TRANSLATE_NOOP("VadThread", "cannot open the TIFF file"),
    QT_TRANSLATE_NOOP("VadThread", "cannot decode the TIFF file"),
    QT_TRANSLATE_NOOP("VadThread", "the TIFF file has no image"),
    QT_TRANSLATE_NOOP("VadThread", "the file is not PostScript"),
    QT_TRANSLATE_NOOP("VadThread", "the EPS file is damaged"),
    QT_TRANSLATE_NOOP("VadThread", "the PostScript document cannot be read"),
    QT_TRANSLATE_NOOP("VadThread", "the PostScript document has no pages"),
    QT_TRANSLATE_NOOP("VadThread", "the plot file draws nothing"),
    QT_TRANSLATE_NOOP("VadThread", "PCL page descriptions cannot be shown: there is no PCL interpreter"),
    QT_TRANSLATE_NOOP("VadThread", "the file is neither a plot nor a TIFF or PostScript file"),
    QT_TRANSLATE_NOOP("VadThread", "the layers of the document cannot be read"),
};

bool EndsWith(const QString &file, const char *suffix)
{
    return file.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

bool IsQpf(const QString &file)
{
    return EndsWith(file, ".qpf");
}

void Unregister(VadThread *thread)
{
    QMutexLocker locker(&g_registryMutex);
    for (auto it = g_registry.begin(); it != g_registry.end();) {
        if (it.value() == thread)
            it = g_registry.erase(it);
        else
            ++it;
    }
}

// Runs f on the thread that owns the instance, under the registry's lock, so the thread cannot be
// deleted meanwhile; an unknown instance does nothing.
template <class F> void WithThread(VAD_HANDLE inst, F f)
{
    QMutexLocker locker(&g_registryMutex);
    if (VadThread *thread = g_registry.value(quintptr(inst), nullptr))
        f(thread);
}

} // namespace

VadThread::VadThread(QObject *parent, QMap<int, PageInfo> *pageInfos, QWidget *view)
    : QThread(parent), m_view(view), m_pageInfos(pageInfos),
      m_background(view ? view->palette().color(view->backgroundRole()) : QColor(Qt::white))
{
    qRegisterMetaType<TileInfo>("TileInfo");
    qRegisterMetaType<TileInfo *>("TileInfo*");
    connect(this, &QThread::finished, this, &VadThread::EmitFinish, Qt::DirectConnection);
}

VadThread::~VadThread()
{
    m_stopRequested = true;
    wait();
    Unregister(this);
    delete m_qpf.exchange(nullptr);
}

void VadThread::SetEnableDebugBreakMode(int mode)
{
    g_debugBreakMode = mode;
}

VAD_DOCTYPE VadThread::GetDocType(const QString &file)
{
    if (EndsWith(file, ".pdf"))
        return VAD_DOC_PDF;
    if (EndsWith(file, ".ps") || EndsWith(file, ".eps"))
        return VAD_DOC_PS;
    if (EndsWith(file, ".tif"))
        return VAD_DOC_TIF;
    if (EndsWith(file, ".jpg"))
        return VAD_DOC_JPG;
    if (EndsWith(file, ".bmp"))
        return VAD_DOC_BMP;
    if (EndsWith(file, ".png"))
        return VAD_DOC_PNG;
    if (EndsWith(file, ".gif"))
        return VAD_DOC_GIF;
    return VAD_DOC_PLOTTER;
}

std::vector<VAD_WCHAR> VadThread::Wide(const QString &text)
{
    std::vector<VAD_WCHAR> wide(size_t(text.size()) + 1, 0);
    std::copy(text.utf16(), text.utf16() + text.size(), wide.begin());
    return wide;
}

QString VadThread::KitMessage(const char *function)
{
    return tr("Cannot operate with 'zedodi' component:  %1.").arg(QLatin1String(function));
}

QString VadThread::KitInitMessage(const char *function)
{
    return tr("Cannot initialize 'zedodi' component:  %1.").arg(QLatin1String(function));
}

QString VadThread::SpoolMessage(const char *function)
{
    return tr("Cannot operate with 'PAGESPOOL' component:  %1.").arg(QLatin1String(function));
}

void VadThread::ReportKitFailure(const char *function, int window)
{
    emit OperationFailed(KitMessage(function), window);
}

void VadThread::ReportSpoolFailure(const char *function, int window)
{
    emit OperationFailed(SpoolMessage(function), window);
}

void VadThread::EmitProgressEx(int window, int percent)
{
    emit SetProgressValueEx(window, percent);
}

PageInfo &VadThread::WorkRecord(int page)
{
    return m_jobPages[page];
}

void VadThread::InOwnerThread(const std::function<void()> &change)
{
    if (QThread::currentThread() == thread()) {
        change();
        return;
    }
    const int generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation, change] {
            if (generation == m_generation)
                change();
        },
        Qt::QueuedConnection);
}

void VadThread::PublishRecord(int page)
{
    const PageInfo record = m_jobPages.value(page);
    InOwnerThread([this, page, record] {
        if (!m_pageInfos)
            return;
        PageInfo &target = (*m_pageInfos)[page];
        target.loaded = record.loaded;
        target.media = record.media;
        target.layerText = record.layerText;
        target.textSearch = record.textSearch;
    });
}

void VadThread::PublishFreshRecords(int count)
{
    InOwnerThread([this, count] {
        if (!m_pageInfos)
            return;
        for (int page = 1; page <= count; ++page)
            m_pageInfos->insert(page, PageInfo());
    });
}

void VadThread::CheckActivity()
{
    if (m_busy) {
        m_stopRequested = true;
        if (const VAD_HANDLE inst = m_instance)
            m_kit.vgStopInterpreter(inst);
        while (m_busy)
            msleep(kPollMs);
    }
    while (isRunning())
        msleep(kPollMs);
}

void VadThread::LoadFileAsync(QString file, int window, int startPage)
{
    CheckActivity();
    m_stopRequested = false;
    ++m_generation;
    ++m_jobSerial;
    m_jobWindow = window;
    m_fileName = file;
    m_startPage = startPage;
    m_postScript = EndsWith(file, ".ps") || EndsWith(file, ".eps");
    m_jobKind = kFileJob;
    start(QThread::InheritPriority);
}

void VadThread::LoadPageAsync(int page, int window, int lookAhead)
{
    if (!HasKit() && !Qpf())
        return;
    CheckActivity();
    m_stopRequested = false;
    ++m_jobSerial;
    m_lookAhead = lookAhead;
    m_jobWindow = window;
    m_jobPage = page;
    m_jobKind = kPageJob;
    start(QThread::InheritPriority);
}

void VadThread::run()
{
    m_runningSerial = m_jobSerial;
    m_runningSyncLoads = m_syncLoads;
    m_busy = true;
    m_error = false;
    m_errorReported = false;
    m_errorText.clear();
    if (m_jobKind == kFileJob) {
        // A failed open keeps its own message: preparing a page of no document would replace it.
        if (!LoadFileSync(m_fileName, m_jobWindow, m_errorText))
            m_error = true;
        else if (!LoadPage(m_startPage, m_jobWindow, m_errorText, 0))
            m_error = true;
    } else if (!LoadPage(m_jobPage, m_jobWindow, m_errorText, m_lookAhead)) {
        m_error = true;
    }
    m_reportOnFinish = !m_stopRequested && (HasKit() || Qpf() || m_error);
    m_busy = false;
}

void VadThread::EmitFinish()
{
    m_startPage = 1;
    if (m_jobWindow == m_stoppedWindow) {
        m_paintingStopped = false;
        m_stoppedWindow = -1;
    }
    if (!m_reportOnFinish)
        return;
    // The report goes through the owner's queue and is dropped there when another job or load has
    // been started meanwhile: a view that heard of a page the kit no longer places first would put
    // its device points on the wrong pages. A stopped job reports nothing for the same reason.
    const int serial = m_runningSerial;
    const int syncLoads = m_runningSyncLoads;
    const bool failed = !m_errorText.isEmpty() || m_error;
    const bool silent = failed && m_errorReported;
    const QString errorText = m_errorText;
    const int window = m_jobWindow;
    const bool fileJob = m_jobKind == kFileJob;
    const QString fileName = m_fileName;
    const int page = m_jobPage;
    QMetaObject::invokeMethod(
        this,
        [=] {
            if (serial != m_jobSerial || (!fileJob && syncLoads != m_syncLoads) || silent)
                return;
            if (failed)
                emit OperationFailed(errorText, window);
            else if (fileJob)
                emit FileLoaded(fileName);
            else
                emit PageLoaded(page);
        },
        Qt::QueuedConnection);
}

bool VadThread::LoadFileSync(const QString &file, int window, QString &error)
{
    m_error = false;
    // An instance left by a job that a new one stopped would still call back into this thread.
    ReleaseKit();
    m_asyncPaint = true;
    if (IsQpf(file))
        return LoadFileQPF(file, window, error);
    // A spool document left open would keep serving every call in place of the kit.
    delete m_qpf.exchange(nullptr);

    VAD_HANDLE inst = 0;
    if (m_kit.vgInit(&inst, GetDocType(file)) == -1 || inst == 0) {
        error = KitInitMessage("vgInit");
        return false;
    }
    m_instance = inst;
    {
        QMutexLocker locker(&g_registryMutex);
        if (!g_registry.contains(quintptr(inst)))
            g_registry.insert(quintptr(inst), this);
    }
    m_kit.vgEnableDebugBreak(inst, g_debugBreakMode);
    {
        QMutexLocker locker(&g_initMutex);
        if (!g_fontPathGiven) {
            m_kit.vgAddFontPathW(inst, Wide(QStandardPaths::writableLocation(QStandardPaths::FontsLocation)).data());
            g_fontPathGiven = true;
        }
    }
    if (m_kit.vgAddWindow(inst, window, 100, 100, 0) == -1) {
        error = KitInitMessage("vgAddWindow");
        return false;
    }
    m_kit.vgSetTilingMargin(inst, window, 0, 0);
    m_kit.vgSetAntialiasing(inst, window, 4, 1, 10);
    {
        QMutexLocker locker(&m_windowMutex);
        m_windows.insert(window, QRect());
    }
    if (m_kit.vgSetProgressHandler(inst, 0, nullptr, 1, &VadThread::OnKitProgress) == -1) {
        error = KitMessage("vgSetProgressHandler");
        return false;
    }
    if (m_kit.vgSetStateHandler(inst, 0, nullptr, &VadThread::OnKitState) == -1) {
        error = KitMessage("vgSetStateHandler");
        return false;
    }
    if (m_kit.vgSetErrorHandler(inst, 0, nullptr, &VadThread::OnKitError) == -1) {
        error = KitMessage("vgSetErrorHandler");
        return false;
    }
    if (m_kit.vgSetPageManage(inst, 20, 10) == -1) {
        error = KitMessage("vgSetPageManage");
        return false;
    }

    EmitProgressEx(window, 5);
    m_password = false;
    if (m_kit.vgSetDocumentW(inst, Wide(file).data()) == -1) {
        if (m_password.exchange(false)) {
            error = tr("File ") + QStringLiteral("\r\n'") + file + QStringLiteral("'\r\n")
                + tr(" is password protected!");
        } else {
            error = KitInitMessage("vgSetDocumentW");
        }
        return false;
    }

    EmitProgressEx(window, 10);
    m_pageCount = 0;
    int count = 0;
    if (m_kit.vgGetPageCount(inst, &count) == -1 || count < 1) {
        error = KitMessage("vgGetPageCount");
        return false;
    }
    m_pageCount = count;
    for (int page = 1; page <= count; ++page)
        m_jobPages.insert(page, PageInfo());
    PublishFreshRecords(count);
    if (m_simpleMode)
        m_kit.vgSetBorder(inst, window, 0, 0, 0, 0);
    return true;
}

bool VadThread::LoadFileQPF(const QString &file, int window, QString &error)
{
    delete m_qpf.exchange(new QpfHelper);
    {
        QMutexLocker locker(&m_windowMutex);
        m_windows.insert(window, QRect());
    }
    EmitProgressEx(window, 5);
    if (!Qpf()->LoadFile(file, m_background)) {
        error = SpoolMessage("ReadFmf");
        return false;
    }
    EmitProgressEx(window, 10);
    m_pageCount = 0;
    m_pageCount = int(Qpf()->PagesCount());
    if (m_pageCount <= 0) {
        error = SpoolMessage("get_Pages");
        return false;
    }
    for (int page = 1; page <= m_pageCount; ++page)
        m_jobPages.insert(page, PageInfo());
    PublishFreshRecords(m_pageCount);
    return true;
}

bool VadThread::LoadPageSync(int page, int window, QString &error, int lookAhead)
{
    while (m_busy)
        msleep(kPollMs);
    ++m_syncLoads;
    return LoadPage(page, window, error, lookAhead);
}

bool VadThread::LoadPage(int page, int window, QString &error, int lookAhead)
{
    m_error = false;
    m_stopRequested = false;
    if (m_postScript && page > 1) {
        for (int i = 1; i < page; ++i) {
            if (m_jobPages.contains(i) && m_jobPages.value(i).loaded)
                continue;
            const bool done = ProcessPages(i, window, error, lookAhead);
            if (!HasKit())
                return true;
            if (!done)
                return false;
            if (m_stopRequested)
                return true;
        }
    }
    if (!HasKit() && !Qpf())
        return true;
    return ProcessPages(page, window, error, lookAhead);
}

bool VadThread::ProcessPages(int start, int window, QString &error, int lookAhead)
{
    if (Qpf())
        return ProcessPageQPF(start, window, error);
    for (int i = start; HasKit() && !m_stopRequested; ++i) {
        if (i > qMin(start + lookAhead, int(m_pageCount))) {
            // Ends on the start page, so the kit's anchor page is the one the view asked for.
            if (lookAhead != 0 && !ProcessPage(start, error))
                return false;
            break;
        }
        EmitProgressEx(window, 15);
        if (!ProcessPage(i, error))
            return false;
        EmitProgressEx(window, 90);
        if (!HasKit() || m_stopRequested)
            break;
        if (!LoadPageInfo(i, window, error))
            return false;
        EmitProgressEx(window, 95);
    }
    return true;
}

bool VadThread::ProcessPage(int page, QString &error)
{
    if (Qpf())
        return ProcessPageQPF(page, error);
    const VAD_HANDLE inst = m_instance;
    if (!inst || m_stopRequested)
        return true;
    m_pageDone = false;
    if (m_kit.vgProcessPage(inst, page, 1) == -1) {
        error = KitMessage("vgProcessPage");
        return false;
    }
    // The kit ends every page with state 4; a stop request or the time limit ends the wait as well.
    QElapsedTimer waited;
    waited.start();
    bool timedOut = false;
    {
        QMutexLocker locker(&m_pageDoneMutex);
        while (!m_pageDone && !m_stopRequested && !timedOut) {
            timedOut = waited.elapsed() >= m_pageTimeout;
            if (!timedOut)
                m_pageDoneWake.wait(&m_pageDoneMutex, kPollMs);
        }
    }
    if (timedOut) {
        error = KitMessage("vgProcessPage");
        return false;
    }
    if (m_error)
        return false;
    if (HasKit() && !m_stopRequested)
        m_runtime = m_kit.vgRuntime(inst);
    return true;
}

bool VadThread::ProcessPageQPF(int page, QString &error)
{
    if (m_stopRequested)
        return true;
    QElapsedTimer timer;
    timer.start();
    if (!Qpf()->SetCurrentPage(page)) {
        error = SpoolMessage("put_CurrentPage");
        return false;
    }
    m_runtime = int(timer.elapsed());
    return true;
}

bool VadThread::ProcessPageQPF(int page, int window, QString &error)
{
    if (m_stopRequested)
        return true;
    EmitProgressEx(window, 15);
    for (int i = 1; i <= m_pageCount; ++i) {
        if (!LoadPageInfo(i, window, error))
            return false;
    }
    EmitProgressEx(window, 80);
    if (!ProcessPage(page, error))
        return false;
    EmitProgressEx(window, 90);
    if (!m_stopRequested)
        EmitProgressEx(window, 95);
    return true;
}

bool VadThread::LoadPageInfo(int page, int window, QString &error)
{
    if (m_jobPages.contains(page) && m_jobPages.value(page).loaded)
        return true;
    if (Qpf())
        return LoadPageInfoQPF(page, error);
    PageInfo &record = WorkRecord(page);
    const VAD_HANDLE inst = m_instance;
    if (!inst || m_stopRequested)
        return true;
    if (m_kit.vgGetMedia(inst, window, page, &record.media, 0, 0) == -1) {
        error = KitMessage("vgGetMedia");
        return false;
    }
    QString narrow;
    QString wide;
    if (HasKit() && !m_stopRequested && !m_simpleMode) {
        const RectF area(PointF(0, 0), PointF(record.media.width, record.media.height));
        if (!GetPageText(page, area, narrow, error, true) || !GetPageText(page, area, wide, error, false))
            return false;
    }
    if (!HasKit() || m_stopRequested)
        return true;
    record.textSearch = QSharedPointer<TextSearch>::create(narrow, wide);
    record.loaded = true;
    const bool layers = m_simpleMode || LoadPageLayers(page, error);
    PublishRecord(page);
    return layers;
}

bool VadThread::LoadPageInfoQPF(int page, QString &error)
{
    if (m_stopRequested)
        return true;
    PageInfo &record = WorkRecord(page);
    if (!LoadPageSizeQPF(record, page, error))
        return false;
    if (!m_stopRequested && !m_simpleMode) {
        QMap<int, int> offsets;
        QString text;
        const RectF area(PointF(0, 0), PointF(record.media.width, record.media.height));
        if (!GetPageTextQPF(page, true, true, offsets, area, text, error))
            return false;
        if (!m_stopRequested)
            record.textSearch = QSharedPointer<TextSearch>::create(text, offsets, page, Qpf());
    }
    PublishRecord(page);
    return true;
}

bool VadThread::LoadPageSizeQPF(PageInfo &record, int page, QString &error)
{
    if (!Qpf()->LoadPageSize(record.media.width, record.media.height, page)) {
        error = SpoolMessage("GetPage");
        return false;
    }
    record.loaded = true;
    return true;
}

bool VadThread::LoadPageLayers(int page, QString &error)
{
    if (Qpf())
        return true;
    const VAD_HANDLE inst = m_instance;
    std::vector<VAD_WCHAR> buffer;
    int length = 0;
    const KitAnswer answer = FetchAnswer(
        [&](int *len, VAD_WCHAR *text) { return m_kit.vgGetPageInfoW(inst, page, len, text); }, buffer, length);
    if (answer == KitAnswer::Failed) {
        error = KitMessage("vgGetPageInfo");
        return false;
    }
    if (answer == KitAnswer::Text)
        WorkRecord(page).layerText = QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer.data()));
    return true;
}

bool VadThread::GetPageText(int page, const RectF &area, QString &text, QString &error, bool narrow)
{
    if (Qpf())
        return false;
    const VAD_HANDLE inst = m_instance;
    if (!inst || m_stopRequested)
        return true;
    std::vector<VAD_WCHAR> buffer;
    int length = 0;
    const KitAnswer answer = FetchAnswer(
        [&](int *len, VAD_WCHAR *chars) {
            return m_kit.vgGetTextUnicode(inst, page, len, chars, 0, 0.5, area.x1, area.y1, area.x2, area.y2,
                                          narrow ? 1 : 0);
        },
        buffer, length);
    if (answer == KitAnswer::Failed) {
        error = KitMessage("vgGetText");
        return false;
    }
    if (answer == KitAnswer::Text)
        text = DecodeText(buffer, length, narrow);
    return true;
}

QString VadThread::DecodeText(const std::vector<VAD_WCHAR> &buffer, int length, bool narrow)
{
    if (narrow) {
        const char *bytes = reinterpret_cast<const char *>(buffer.data());
        return QString::fromUtf8(bytes, int(qstrnlen(bytes, uint(buffer.size() * sizeof(VAD_WCHAR)))));
    }
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer.data()), length);
}

VadThread::KitAnswer VadThread::FetchAnswer(const std::function<int(int *, VAD_WCHAR *)> &call,
                                            std::vector<VAD_WCHAR> &buffer, int &length)
{
    length = 0;
    if (call(&length, nullptr) == -1)
        return KitAnswer::Failed;
    if (length <= 0)
        return KitAnswer::Empty;
    buffer.assign(size_t(length) + 1, 0);
    if (!HasKit() || m_stopRequested)
        return KitAnswer::Stopped;
    int answered = length;
    if (call(&answered, buffer.data()) != 0 || answered > length)
        return KitAnswer::Failed;
    buffer[size_t(length)] = 0;
    length = qMax(0, answered);
    return KitAnswer::Text;
}

bool VadThread::GetPageTextQPF(int page, bool layOut, bool read, QMap<int, int> &offsets, const RectF &,
                               QString &text, QString &error)
{
    if (!Qpf() || !Qpf()->GetPageText(page, layOut, read, offsets, text, -1)) {
        error = SpoolMessage("GetPage");
        return false;
    }
    return true;
}

bool VadThread::SetLayerVisibility(int page, int layer, bool visible, int window)
{
    if (Qpf())
        return true;
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    if (m_kit.vgSetLayerVisibility(inst, page, layer, visible ? 1 : 0) == -1) {
        ReportKitFailure("vgSetLayerVisibility", window);
        return false;
    }
    return true;
}

void VadThread::SetError(int window, const char *text)
{
    QString message = QString::fromLatin1(text ? text : "");
    if (message == QLatin1String("invalid password")) {
        m_password = true;
        return;
    }
    const QString bare = message.trimmed();
    for (const char *known : kKitMessages) {
        if (bare.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) {
            message = tr(known);
            break;
        }
    }
    m_error = true;
    MarkPageDone();
    if (m_busy)
        m_errorReported = true;
    emit SetErrorString(message, window);
}

void VadThread::MarkPageDone()
{
    QMutexLocker locker(&m_pageDoneMutex);
    m_pageDone = true;
    m_pageDoneWake.wakeAll();
}

void VadThread::SetProgress(int window, int percent)
{
    emit SetProgressValue(window, percent);
    const int overall = int(percent * 0.75 + 15);
    if (overall % 2 == 0)
        emit SetProgressValueEx(window, overall);
}

void VadThread::OnKitProgress(VAD_HANDLE inst, int window, void *, int percent)
{
    if (percent % 2 != 0)
        return;
    WithThread(inst, [window, percent](VadThread *thread) { thread->SetProgress(window, percent); });
}

void VadThread::OnKitState(VAD_HANDLE inst, int, void *, int state)
{
    if (state != VAD_STATE_PAGE_DONE)
        return;
    WithThread(inst, [](VadThread *thread) { thread->MarkPageDone(); });
}

void VadThread::OnKitError(VAD_HANDLE inst, int window, void *, int, int, int, int, const char *text)
{
    WithThread(inst, [window, text](VadThread *thread) { thread->SetError(window, text); });
}

void VadThread::OnKitPaint(VAD_HANDLE inst, int window, void *user, VAD_PAINTING state, int left, int top, int right,
                           int bottom, int tileId, const unsigned char *bits)
{
    QRect rect(left, top, right - left + 1, bottom - top + 1);
    WithThread(inst, [&](VadThread *thread) { thread->AddTile(window, tileId, rect, state, bits, user); });
}

void VadThread::ReleaseKit()
{
    if (const VAD_HANDLE inst = m_instance.exchange(0)) {
        {
            QMutexLocker locker(&g_registryMutex);
            g_registry.remove(quintptr(inst));
        }
        m_kit.vgStopInterpreter(inst);
        m_kit.vgCleanup(inst);
    }
}

void VadThread::CloseFile()
{
    m_heightOffset = 0;
    m_printModeQPF = false;
    // The running job, if any, ends quietly: its steps see the stop and EmitFinish reports nothing.
    m_stopRequested = true;
    ReleaseKit();
    Unregister(this);
    MarkPageDone();
    while (m_busy)
        msleep(kPollMs);
    while (isRunning())
        msleep(kPollMs);
    ++m_generation;
    ++m_jobSerial;
    delete m_qpf.exchange(nullptr);
    if (m_pageInfos) {
        for (auto it = m_pageInfos->begin(); it != m_pageInfos->end(); ++it)
            it->DeleteContents();
        m_pageInfos->clear();
    }
    for (auto it = m_jobPages.begin(); it != m_jobPages.end(); ++it)
        it->DeleteContents();
    m_jobPages.clear();
    {
        QMutexLocker locker(&m_windowMutex);
        m_windows.clear();
    }
    m_pageSizesQPF.clear();
    {
        QMutexLocker locker(&m_tagMutex);
        m_tags.clear();
    }
    m_pageCount = 0;
    m_stopRequested = false;
    m_asyncPaint = true;
    m_paintingStopped = false;
    m_stoppedWindow = -1;
}
