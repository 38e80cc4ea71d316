#include "kitstub.h"

#include <QMap>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace KitStub {

namespace {

QMutex g_mutex; // guards everything below
QStringList g_calls;
QList<int> g_pages;
int g_withhold = 0;
QList<VAD_HANDLE> g_withheld;
QByteArray g_failText;
QByteArray g_tileList;
QString g_embeddedList;
QList<int> g_tileSize;
bool g_echoSnap = false;
bool g_postScriptAsPdf = false;
int g_scaleFailures = 0;
PageInfoAnswer g_pageInfoAnswer = PageInfoAnswer::Kit;
QMap<VAD_HANDLE, VAD_STATE_HANDLER> g_stateHandlers;
QMap<VAD_HANDLE, VAD_ERROR_HANDLER> g_errorHandlers;

void Record(const char *name)
{
    QMutexLocker locker(&g_mutex);
    g_calls << QLatin1String(name);
}

int SetStateHandler(VAD_HANDLE inst, int window, void *user, VAD_STATE_HANDLER handler)
{
    {
        QMutexLocker locker(&g_mutex);
        g_stateHandlers[inst] = handler;
    }
    return vgSetStateHandler(inst, window, user, handler);
}

int SetErrorHandler(VAD_HANDLE inst, int window, void *user, VAD_ERROR_HANDLER handler)
{
    {
        QMutexLocker locker(&g_mutex);
        g_errorHandlers[inst] = handler;
    }
    return vgSetErrorHandler(inst, window, user, handler);
}

int ProcessPage(VAD_HANDLE inst, int page, int invalidate)
{
    VAD_ERROR_HANDLER errorHandler = nullptr;
    QByteArray failText;
    {
        QMutexLocker locker(&g_mutex);
        g_calls << QStringLiteral("vgProcessPage");
        g_pages << page;
        if (g_withhold > 0) {
            --g_withhold;
            g_withheld << inst;
            return 0;
        }
        failText = g_failText;
        g_failText.clear();
        errorHandler = g_errorHandlers.value(inst);
    }
    if (!failText.isEmpty() && errorHandler) {
        errorHandler(inst, 0, nullptr, 2, 0, 0, 0, failText.constData());
        return 0;
    }
    return vgProcessPage(inst, page, invalidate);
}

// The kit ends a page it was told to stop with state 4, also one that the stub held back.
int StopInterpreter(VAD_HANDLE inst)
{
    VAD_STATE_HANDLER handler = nullptr;
    bool withheld = false;
    {
        QMutexLocker locker(&g_mutex);
        g_calls << QStringLiteral("vgStopInterpreter");
        withheld = g_withheld.removeAll(inst) > 0;
        handler = g_stateHandlers.value(inst);
    }
    if (withheld && handler)
        handler(inst, 0, nullptr, VAD_STATE_PAGE_DONE);
    return vgStopInterpreter(inst);
}

int Cleanup(VAD_HANDLE inst)
{
    {
        QMutexLocker locker(&g_mutex);
        g_calls << QStringLiteral("vgCleanup");
        g_withheld.removeAll(inst);
        g_stateHandlers.remove(inst);
        g_errorHandlers.remove(inst);
    }
    return vgCleanup(inst);
}

int SetDocument(VAD_HANDLE inst, const VAD_WCHAR *path)
{
    Record("vgSetDocumentW");
    return vgSetDocumentW(inst, path);
}

int Paint(VAD_HANDLE inst, int window, int left, int top, int right, int bottom, int async, int mode, int flags)
{
    Record("vgPaint");
    return vgPaint(inst, window, left, top, right, bottom, async, mode, flags);
}

// Recorded with their window, as the companion output windows of a view are told apart by it.
int AddWindow(VAD_HANDLE inst, int window, int width, int height, int flags)
{
    {
        QMutexLocker locker(&g_mutex);
        g_calls << QStringLiteral("vgAddWindow %1").arg(window);
    }
    return vgAddWindow(inst, window, width, height, flags);
}

int RemoveWindow(VAD_HANDLE inst, int window)
{
    {
        QMutexLocker locker(&g_mutex);
        g_calls << QStringLiteral("vgRemoveWindow %1").arg(window);
    }
    return vgRemoveWindow(inst, window);
}

int ScalePageToWindowSize(VAD_HANDLE inst, int window, int width, int height, int page)
{
    {
        QMutexLocker locker(&g_mutex);
        g_calls << QStringLiteral("vgScalePageToWindowSize %1 %2").arg(window).arg(width);
    }
    return vgScalePageToWindowSize(inst, window, width, height, page);
}

int GetScale(VAD_HANDLE inst, int window, double *x, double *y)
{
    {
        QMutexLocker locker(&g_mutex);
        g_calls << QStringLiteral("vgGetScale");
        if (g_scaleFailures > 0) {
            --g_scaleFailures;
            return -1;
        }
    }
    return vgGetScale(inst, window, x, y);
}

int GetTiles(VAD_HANDLE inst, int window, int *len, char *buffer)
{
    QByteArray list;
    {
        QMutexLocker locker(&g_mutex);
        list = g_tileList;
    }
    if (list.isEmpty())
        return vgGetTiles(inst, window, len, buffer);
    const int needed = list.size() + 1;
    if (!buffer) {
        *len = needed;
        return 0;
    }
    if (*len < needed)
        return -1;
    std::memcpy(buffer, list.constData(), size_t(needed));
    return 0;
}

int SetTileSize(VAD_HANDLE inst, int window, int width, int height)
{
    {
        QMutexLocker locker(&g_mutex);
        g_tileSize = {width, height};
    }
    return vgSetTileSize(inst, window, width, height);
}

int SetPaintmarkCount(VAD_HANDLE inst, int window, int count)
{
    {
        QMutexLocker locker(&g_mutex);
        g_tileSize << count;
    }
    return vgSetPaintmarkCount(inst, window, count);
}

// The kit does not snap yet: the point comes back as it went in.
int GetSnapPoint(VAD_HANDLE inst, int window, int flags, double *sx, double *sy, double x, double y)
{
    {
        QMutexLocker locker(&g_mutex);
        if (g_echoSnap) {
            *sx = x;
            *sy = y;
            return 0;
        }
    }
    return vgGetSnapPoint(inst, window, flags, sx, sy, x, y);
}

// The kit's answer, or one that breaks the rules of two-call answers on the second call.
int GetPageInfo(VAD_HANDLE inst, int page, int *len, VAD_WCHAR *buffer)
{
    PageInfoAnswer answer;
    {
        QMutexLocker locker(&g_mutex);
        answer = g_pageInfoAnswer;
    }
    if (answer == PageInfoAnswer::Kit || !buffer)
        return vgGetPageInfoW(inst, page, len, buffer);
    if (answer == PageInfoAnswer::Longer) {
        *len += 5;
        return 0;
    }
    std::fill(buffer, buffer + *len, VAD_WCHAR('X'));
    return 0;
}

int Init(VAD_HANDLE *inst, VAD_DOCTYPE type)
{
    bool asPdf = false;
    {
        QMutexLocker locker(&g_mutex);
        asPdf = g_postScriptAsPdf;
    }
    return vgInit(inst, type == VAD_DOC_PS && asPdf ? VAD_DOC_PDF : type);
}
int PrintRect(VAD_HANDLE inst, int printer, intptr_t dc, double sx1, double sy1, double sx2, double sy2, double tx1,
              double ty1, double tx2, double ty2, int a, int b, int c, int d, int e, unsigned int flags)
{
    Record("vgPrintRect");
    return vgPrintRect(inst, printer, dc, sx1, sy1, sx2, sy2, tx1, ty1, tx2, ty2, a, b, c, d, e, flags);
}

int CreateWriter(VAD_HANDLE inst, int writer, const VAD_WCHAR *path, VAD_DOCTYPE type)
{
    Record("vgCreateWriterW");
    return vgCreateWriterW(inst, writer, path, type);
}

int GetEmbeddedList(const VAD_WCHAR *path, int *len, VAD_WCHAR *buffer)
{
    QString list;
    {
        QMutexLocker locker(&g_mutex);
        list = g_embeddedList;
    }
    if (list.isEmpty())
        return vgGetEmbeddedListW(path, len, buffer);
    if (!buffer) {
        *len = list.size();
        return 1;
    }
    if (*len < list.size())
        return -1;
    std::copy(list.utf16(), list.utf16() + list.size(), buffer);
    return 1;
}

} // namespace

ZedodiKit Table()
{
    ZedodiKit kit;
    kit.vgSetStateHandler = &SetStateHandler;
    kit.vgSetErrorHandler = &SetErrorHandler;
    kit.vgProcessPage = &ProcessPage;
    kit.vgStopInterpreter = &StopInterpreter;
    kit.vgCleanup = &Cleanup;
    kit.vgSetDocumentW = &SetDocument;
    kit.vgPaint = &Paint;
    kit.vgGetTiles = &GetTiles;
    kit.vgSetTileSize = &SetTileSize;
    kit.vgSetPaintmarkCount = &SetPaintmarkCount;
    kit.vgGetSnapPoint = &GetSnapPoint;
    kit.vgGetPageInfoW = &GetPageInfo;
    kit.vgInit = &Init;
    kit.vgGetEmbeddedListW = &GetEmbeddedList;
    kit.vgPrintRect = &PrintRect;
    kit.vgCreateWriterW = &CreateWriter;
    kit.vgGetScale = &GetScale;
    kit.vgAddWindow = &AddWindow;
    kit.vgRemoveWindow = &RemoveWindow;
    kit.vgScalePageToWindowSize = &ScalePageToWindowSize;
    return kit;
}

void Reset()
{
    QMutexLocker locker(&g_mutex);
    g_calls.clear();
    g_pages.clear();
    g_withhold = 0;
    g_failText.clear();
    g_tileList.clear();
    g_embeddedList.clear();
    g_tileSize.clear();
    g_echoSnap = false;
    g_pageInfoAnswer = PageInfoAnswer::Kit;
    g_postScriptAsPdf = false;
    g_scaleFailures = 0;
}

void FailScale(int count)
{
    QMutexLocker locker(&g_mutex);
    g_scaleFailures = count;
}

void ReadPostScriptAsPdf()
{
    QMutexLocker locker(&g_mutex);
    g_postScriptAsPdf = true;
}

void AnswerPageInfo(PageInfoAnswer answer)
{
    QMutexLocker locker(&g_mutex);
    g_pageInfoAnswer = answer;
}

void EchoSnapPoints()
{
    QMutexLocker locker(&g_mutex);
    g_echoSnap = true;
}

QStringList Calls()
{
    QMutexLocker locker(&g_mutex);
    return g_calls;
}

QList<int> ProcessedPages()
{
    QMutexLocker locker(&g_mutex);
    return g_pages;
}

void WithholdPageDone(int count)
{
    QMutexLocker locker(&g_mutex);
    g_withhold = count;
}

void FailNextPage(const QByteArray &text)
{
    QMutexLocker locker(&g_mutex);
    g_failText = text;
}

void SetTileList(const QByteArray &text)
{
    QMutexLocker locker(&g_mutex);
    g_tileList = text;
}

void SetEmbeddedList(const QString &text)
{
    QMutexLocker locker(&g_mutex);
    g_embeddedList = text;
}

QList<int> LastTileSize()
{
    QMutexLocker locker(&g_mutex);
    return g_tileSize;
}

} // namespace KitStub
