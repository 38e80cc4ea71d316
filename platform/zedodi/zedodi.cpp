#include "zedodi.h"

#include "attachments.h"
#include "contentsniffer.h"
#include "kitinstance.h"
#include "kitregistry.h"
#include "pagetextformatter.h"

#include "dozmessagelogger.h"

#include <QFileInfo>
#include <QRectF>
#include <QStandardPaths>
#include <QString>

using Zedodi::Attachments;
using Zedodi::KitInstance;
using Zedodi::KitRegistry;

namespace {

std::shared_ptr<KitInstance> Find(VAD_HANDLE inst)
{
    return KitRegistry::Instance().Find(inst);
}

QString FromWide(const VAD_WCHAR *text)
{
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t *>(text)) : QString();
}

bool KnownType(VAD_DOCTYPE type)
{
    switch (type) {
    case VAD_DOC_PS:
    case VAD_DOC_PDF:
    case VAD_DOC_PLOTTER:
    case VAD_DOC_JPG:
    case VAD_DOC_TIF:
    case VAD_DOC_PNG:
    case VAD_DOC_BMP:
    case VAD_DOC_GIF:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" {

int vgInit(VAD_HANDLE *inst, VAD_DOCTYPE type)
{
    if (!inst || !KnownType(type))
        return -1;
    const VAD_HANDLE handle = KitRegistry::Instance().Add(type);
    if (handle == 0)
        return -1;
    *inst = handle;
    return 0;
}

int vgInitCacheW(VAD_HANDLE *inst, VAD_DOCTYPE type, const VAD_WCHAR *path)
{
    if (vgInit(inst, type) != 0)
        return -1;
    // Callers pass a folder or the document's own path; a file's folder is none of the kit's business.
    QString base = FromWide(path);
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const auto instance = Find(*inst);
    if (!instance || base.isEmpty() || !instance->MakeCacheFolder(base)) {
        vgCleanup(*inst);
        *inst = 0;
        return -1;
    }
    return 0;
}

int vgCleanup(VAD_HANDLE inst)
{
    const std::shared_ptr<KitInstance> instance = KitRegistry::Instance().Take(inst);
    if (!instance)
        return -1;
    instance->Shutdown();
    return 0;
}

int vgEnableDebugBreak(VAD_HANDLE inst, int mode)
{
    const auto instance = Find(inst);
    if (!instance)
        return -1;
    instance->SetDebug(mode != 0);
    return 0;
}

int vgAddFontPathW(VAD_HANDLE inst, const VAD_WCHAR *folder)
{
    const auto instance = Find(inst);
    if (!instance || !folder)
        return -1;
    // PDF and pictures bring their own fonts; PostScript looks fonts up in this folder too.
    instance->SetFontFolder(FromWide(folder));
    return 0;
}

int vgSetDocumentW(VAD_HANDLE inst, const VAD_WCHAR *path)
{
    const auto instance = Find(inst);
    return instance && path ? instance->SetDocument(FromWide(path)) : -1;
}

int vgGetPageCount(VAD_HANDLE inst, int *count)
{
    const auto instance = Find(inst);
    return instance ? instance->GetPageCount(count) : -1;
}

int vgSetPageManage(VAD_HANDLE inst, int keep, int drop)
{
    const auto instance = Find(inst);
    return instance ? instance->SetPageManage(keep, drop) : -1;
}

int vgProcessPage(VAD_HANDLE inst, int page, int invalidate)
{
    const auto instance = Find(inst);
    return instance ? instance->ProcessPage(page, invalidate != 0) : -1;
}

int vgRuntime(VAD_HANDLE inst)
{
    const auto instance = Find(inst);
    return instance ? instance->Runtime() : -1;
}

int vgStopInterpreter(VAD_HANDLE inst)
{
    const auto instance = Find(inst);
    return instance ? instance->StopInterpreter() : -1;
}

int vgSetProgressHandler(VAD_HANDLE inst, int window, void *user, int, VAD_PROGRESS_HANDLER handler)
{
    const auto instance = Find(inst);
    return instance ? instance->SetProgressHandler(window, user, handler) : -1;
}

int vgSetStateHandler(VAD_HANDLE inst, int, void *user, VAD_STATE_HANDLER handler)
{
    const auto instance = Find(inst);
    return instance ? instance->SetStateHandler(user, handler) : -1;
}

int vgSetErrorHandler(VAD_HANDLE inst, int, void *user, VAD_ERROR_HANDLER handler)
{
    const auto instance = Find(inst);
    return instance ? instance->SetErrorHandler(user, handler) : -1;
}

int vgSetPaintHandler(VAD_HANDLE inst, int window, void *user, VAD_PAINT_HANDLER handler)
{
    const auto instance = Find(inst);
    return instance ? instance->SetPaintHandler(window, user, handler) : -1;
}

int vgAddWindow(VAD_HANDLE inst, int window, int width, int height, int)
{
    const auto instance = Find(inst);
    return instance ? instance->AddWindow(window, width, height) : -1;
}

int vgRemoveWindow(VAD_HANDLE inst, int window)
{
    const auto instance = Find(inst);
    return instance ? instance->RemoveWindow(window) : -1;
}

int vgSetTilingMargin(VAD_HANDLE inst, int window, int x, int y)
{
    const auto instance = Find(inst);
    return instance ? instance->SetTilingMargin(window, x, y) : -1;
}

int vgSetAntialiasing(VAD_HANDLE inst, int window, int level, int, int)
{
    const auto instance = Find(inst);
    return instance ? instance->SetAntialiasing(window, level) : -1;
}

int vgSetBorder(VAD_HANDLE inst, int window, int left, int top, int right, int bottom)
{
    const auto instance = Find(inst);
    return instance ? instance->SetBorder(window, left, top, right, bottom) : -1;
}

int vgSetViewport(VAD_HANDLE inst, int window, int multiPage, int left, int top, int right, int bottom, int)
{
    const auto instance = Find(inst);
    return instance ? instance->SetViewport(window, multiPage != 0, QRect(QPoint(left, top), QPoint(right, bottom)))
                    : -1;
}

int vgPaint(VAD_HANDLE inst, int window, int left, int top, int right, int bottom, int, int, int)
{
    const auto instance = Find(inst);
    return instance ? instance->Paint(window, QRect(QPoint(left, top), QPoint(right, bottom))) : -1;
}

int vgStopPainting(VAD_HANDLE inst, int window)
{
    const auto instance = Find(inst);
    return instance ? instance->StopPainting(window) : -1;
}

int vgGetTiles(VAD_HANDLE inst, int window, int *len, char *buffer)
{
    const auto instance = Find(inst);
    return instance ? instance->GetTiles(window, len, buffer) : -1;
}

int vgSetTileSize(VAD_HANDLE inst, int window, int width, int height)
{
    const auto instance = Find(inst);
    return instance ? instance->SetTileSize(window, width, height) : -1;
}

int vgSetPaintmarkCount(VAD_HANDLE inst, int window, int count)
{
    const auto instance = Find(inst);
    return instance ? instance->SetPaintmarkCount(window, count) : -1;
}

int vgSetPageTransparencyColor(VAD_HANDLE inst, unsigned int rgb)
{
    const auto instance = Find(inst);
    return instance ? instance->SetTransparencyColor(rgb) : -1;
}

int vgInvalidate(VAD_HANDLE inst, int window)
{
    const auto instance = Find(inst);
    return instance ? instance->Invalidate(window) : -1;
}

int vgSetTileCache(VAD_HANDLE inst, int window, int count)
{
    const auto instance = Find(inst);
    return instance ? instance->SetTileCache(window, count) : -1;
}

int vgSetRenderingHint(VAD_HANDLE inst, int window, int hint)
{
    const auto instance = Find(inst);
    return instance ? instance->SetRenderingHint(window, hint) : -1;
}

int vgGetMedia(VAD_HANDLE inst, int window, int page, VAD_MEDIA *media, int, int)
{
    const auto instance = Find(inst);
    return instance ? instance->GetMedia(window, page, media) : -1;
}

int vgSetMedia(VAD_HANDLE inst, int window, int page, const VAD_MEDIA *media, int, int)
{
    const auto instance = Find(inst);
    return instance ? instance->SetMedia(window, page, media) : -1;
}

int vgSetMediaEx(VAD_HANDLE inst, int page, const VAD_MEDIA *media, int, int)
{
    const auto instance = Find(inst);
    return instance ? instance->SetMediaEx(page, media) : -1;
}

int vgGetScale(VAD_HANDLE inst, int window, double *sx, double *sy)
{
    const auto instance = Find(inst);
    return instance ? instance->GetScale(window, sx, sy) : -1;
}

int vgSetScale(VAD_HANDLE inst, int window, double sx, double sy)
{
    const auto instance = Find(inst);
    return instance ? instance->SetScale(window, sx, sy) : -1;
}

int vgSetResolution(VAD_HANDLE inst, int window, double dpiX, double dpiY)
{
    const auto instance = Find(inst);
    return instance ? instance->SetResolution(window, dpiX, dpiY) : -1;
}

int vgScalePageToWindowSize(VAD_HANDLE inst, int window, int width, int height, int page)
{
    const auto instance = Find(inst);
    return instance ? instance->ScalePageToWindow(window, width, height, page, false) : -1;
}

int vgScalePageToWindowWidth(VAD_HANDLE inst, int window, int width, int height, int page)
{
    const auto instance = Find(inst);
    return instance ? instance->ScalePageToWindow(window, width, height, page, true) : -1;
}

int vgScalePageToOriginalSize(VAD_HANDLE inst, int window)
{
    const auto instance = Find(inst);
    return instance ? instance->ScalePageToOriginalSize(window) : -1;
}

int vgGetDeviceMediaSize(VAD_HANDLE inst, int window, int page, VAD_SCALE_MODE mode, int *width, int *height,
                         int *left, int *top, int *right, int *bottom)
{
    const auto instance = Find(inst);
    return instance ? instance->GetDeviceMediaSize(window, page, mode, width, height, left, top, right, bottom) : -1;
}

int vgGetContentBox(VAD_HANDLE inst, int page, double *x1, double *y1, double *x2, double *y2)
{
    const auto instance = Find(inst);
    return instance ? instance->GetContentBox(page, x1, y1, x2, y2) : -1;
}

int vgFlipPage(VAD_HANDLE inst, int window, int angle)
{
    const auto instance = Find(inst);
    return instance ? instance->FlipPage(window, angle) : -1;
}

int vgSetContentOffset(VAD_HANDLE inst, int window, int page, double x, double y)
{
    const auto instance = Find(inst);
    return instance ? instance->SetContentOffset(window, page, x, y) : -1;
}

int vgShiftPageContent(VAD_HANDLE inst, int page, double x, double y)
{
    const auto instance = Find(inst);
    return instance ? instance->ShiftPageContent(page, x, y) : -1;
}

int vgDeviceToPageCoords(VAD_HANDLE inst, int window, int page, int dx, int dy, double *px, double *py)
{
    const auto instance = Find(inst);
    return instance ? instance->DeviceToPage(window, page, dx, dy, px, py) : -1;
}

int vgPageToDeviceCoords(VAD_HANDLE inst, int window, int page, double px, double py, int *dx, int *dy)
{
    const auto instance = Find(inst);
    return instance ? instance->PageToDevice(window, page, px, py, dx, dy) : -1;
}

int vgGetSnapPoint(VAD_HANDLE inst, int window, int, double *sx, double *sy, double x, double y)
{
    const auto instance = Find(inst);
    return instance ? instance->GetSnapPoint(window, sx, sy, x, y) : -1;
}

int vgGetPageInfoW(VAD_HANDLE inst, int page, int *len, VAD_WCHAR *buffer)
{
    const auto instance = Find(inst);
    return instance ? instance->GetPageInfo(page, len, buffer) : -1;
}

int vgGetTextUnicode(VAD_HANDLE inst, int page, int *len, VAD_WCHAR *buffer, int, double fraction, double x1,
                     double y1, double x2, double y2, int narrow)
{
    const auto instance = Find(inst);
    return instance ? instance->GetText(page, len, buffer, fraction, QRectF(QPointF(x1, y1), QPointF(x2, y2)),
                                        narrow != 0)
                    : -1;
}

int vgSetLayerVisibility(VAD_HANDLE inst, int page, int layer, int visible)
{
    const auto instance = Find(inst);
    return instance ? instance->SetLayerVisibility(page, layer, visible != 0) : -1;
}

int vgGetDocumentInfoW(VAD_HANDLE inst, int *len, VAD_WCHAR *buffer)
{
    const auto instance = Find(inst);
    return instance ? instance->GetDocumentInfo(len, buffer) : -1;
}

int vgGetEmbeddedListW(const VAD_WCHAR *path, int *len, VAD_WCHAR *buffer)
{
    QStringList names;
    if (!path || !len || !Attachments::List(FromWide(path), &names))
        return -1;
    if (Zedodi::WriteWide(names.join(QLatin1Char('\n')), len, buffer) != 0)
        return -1;
    return names.size();
}

int vgSetEmbeddedDocumentW(const VAD_WCHAR *document, const VAD_WCHAR *folder, const VAD_WCHAR *name)
{
    if (!document || !folder || !name)
        return -1;
    QString error;
    if (!Attachments::Save(FromWide(document), FromWide(folder), FromWide(name), &error)) {
        // No instance, so no error handler: the reason goes to the message log.
        DozAddErrorMessage(QStringLiteral("Attachment not saved: %1").arg(error));
        return -1;
    }
    return 0;
}

int vgPclMediaW(const VAD_WCHAR *path, int *rotated, int *angle)
{
    if (!path || !rotated || !angle || Zedodi::ContentSniffer::SniffFile(FromWide(path)) != Zedodi::SniffedContent::Plot)
        return -1;
    // The kit draws a plot's rotation itself, so nothing is left for the caller to turn.
    *rotated = 0;
    *angle = 0;
    return 0;
}

int vgPclMediaRotation(VAD_HANDLE inst, int *rotated, int *angle)
{
    const auto instance = Find(inst);
    return instance ? instance->PlotRotation(rotated, angle) : -1;
}

int vgGetPageImageCount(VAD_HANDLE inst, int page, int *count)
{
    const auto instance = Find(inst);
    return instance ? instance->GetPageImageCount(page, count) : -1;
}

int vgGetImageBox(VAD_HANDLE inst, int page, double *x1, double *y1, double *x2, double *y2, int index)
{
    const auto instance = Find(inst);
    return instance ? instance->GetImageBox(page, x1, y1, x2, y2, index) : -1;
}

int vgBeginSelect(VAD_HANDLE inst, int window)
{
    const auto instance = Find(inst);
    return instance ? instance->CanSelect(window) : -1;
}

int vgEndSelect(VAD_HANDLE inst, int window)
{
    const auto instance = Find(inst);
    return instance ? instance->CanSelect(window) : -1;
}

int vgSelectDev(VAD_HANDLE inst, int window, int x1, int y1, int x2, int y2, int mode, unsigned int fill,
                unsigned int text)
{
    const auto instance = Find(inst);
    return instance ? instance->SelectDev(window, QPoint(x1, y1), QPoint(x2, y2), mode, fill, text) : -1;
}

int vgSelectDoc(VAD_HANDLE inst, int window, int page, double x1, double y1, double x2, double y2, int mode,
                unsigned int fill, unsigned int text)
{
    const auto instance = Find(inst);
    return instance ? instance->SelectDoc(window, page, QPointF(x1, y1), QPointF(x2, y2), mode, fill, text) : -1;
}

int vgClearSelection(VAD_HANDLE inst, int window, int page)
{
    const auto instance = Find(inst);
    return instance ? instance->ClearSelection(window, page) : -1;
}

int vgInvalidateSelection(VAD_HANDLE inst, int window)
{
    const auto instance = Find(inst);
    return instance ? instance->InvalidateSelection(window) : -1;
}

int vgGetSelectTextUnicode(VAD_HANDLE inst, int window, int *len, VAD_WCHAR *buffer, int, double fraction,
                           int narrow)
{
    const auto instance = Find(inst);
    return instance ? instance->GetSelectText(window, len, buffer, fraction, narrow != 0) : -1;
}

int vgCreatePrinter(VAD_HANDLE inst, int printer)
{
    const auto instance = Find(inst);
    return instance ? instance->CreatePrinter(printer) : -1;
}

int vgRemovePrinter(VAD_HANDLE inst, int printer)
{
    const auto instance = Find(inst);
    return instance ? instance->RemovePrinter(printer) : -1;
}

int vgCancelPrinting(VAD_HANDLE inst, int printer)
{
    const auto instance = Find(inst);
    return instance ? instance->CancelPrinting(printer) : -1;
}

int vgPrintRect(VAD_HANDLE inst, int printer, intptr_t dc, double sx1, double sy1, double sx2, double sy2, double tx1,
                double ty1, double tx2, double ty2, int, int, int, int, int, unsigned int)
{
    const auto instance = Find(inst);
    return instance ? instance->PrintRect(printer, dc, QRectF(QPointF(sx1, sy1), QPointF(sx2, sy2)),
                                          QRectF(QPointF(tx1, ty1), QPointF(tx2, ty2)))
                    : -1;
}

int vgCreateWriterW(VAD_HANDLE inst, int writer, const VAD_WCHAR *path, VAD_DOCTYPE type)
{
    const auto instance = Find(inst);
    return instance && path ? instance->CreateWriter(writer, FromWide(path), type) : -1;
}

int vgRemoveWriter(VAD_HANDLE inst, int writer)
{
    const auto instance = Find(inst);
    return instance ? instance->RemoveWriter(writer) : -1;
}

int vgCancelWriting(VAD_HANDLE inst, int writer)
{
    const auto instance = Find(inst);
    return instance ? instance->CancelWriting(writer) : -1;
}

int vgWritePageRaster(VAD_HANDLE inst, int writer, int page, int, int, int, int, int, double dpi, double x1, double y1,
                      double x2, double y2, int, int, unsigned int)
{
    const auto instance = Find(inst);
    return instance ? instance->WritePageRaster(writer, page, dpi, QRectF(QPointF(x1, y1), QPointF(x2, y2))) : -1;
}

} // extern "C"
