#include "vadthread.h"

#include "qpfhelper.h"

#include <QMutexLocker>
#include <QWidget>

#include <cmath>

namespace {
// ConvertPageToDevice waits this often for a running job before it gives up.
const int kConvertWaits = 3;
const int kConvertWaitMs = 100;
} // namespace

bool VadThread::GetCurrentScale(double *xScale, double *yScale, int window)
{
    if (Qpf())
        return GetCurrentScaleQPF(xScale, yScale, window);
    const VAD_HANDLE inst = m_instance;
    return inst && m_kit.vgGetScale(inst, window, xScale, yScale) != -1;
}

bool VadThread::GetCurrentScaleQPF(double *xScale, double *yScale, int window)
{
    double scale = 1.0;
    if (!Qpf()->GetScale(scale)) {
        ReportSpoolFailure("GetScale", window);
        return false;
    }
    if (xScale)
        *xScale = scale;
    if (yScale)
        *yScale = scale;
    return true;
}

bool VadThread::SetPageScale(double xScale, double yScale, int window)
{
    if (Qpf())
        return SetPageScaleQPF(xScale, window);
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    if (m_kit.vgSetScale(inst, window, xScale, yScale) == -1) {
        ReportKitFailure("vgSetScale", window);
        return false;
    }
    return true;
}

bool VadThread::SetPageScaleQPF(double scale, int window)
{
    if (m_busy)
        return false;
    if (!Qpf()->SetScale(scale)) {
        ReportSpoolFailure("SetScale", window);
        return false;
    }
    return true;
}

bool VadThread::SetResolution(int window, double x, double y)
{
    if (Qpf())
        return true;
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    if (m_kit.vgSetResolution(inst, window, x, y) == -1) {
        ReportKitFailure("vgSetResolution", window);
        return false;
    }
    return true;
}

bool VadThread::ResizePage(QSize &size, int window)
{
    if (m_busy || !size.isValid() || (!HasKit() && !Qpf()))
        return false;
    if (window == m_stoppedWindow)
        ResetPaintingStop();
    if (Qpf())
        return ResizePageQPF(size, window);
    if (m_kit.vgScalePageToWindowSize(m_instance, window, size.width(), size.height(), 0) == -1) {
        ReportKitFailure("vgScalePageToWindowSize", window);
        return false;
    }
    return true;
}

bool VadThread::ResizePageQPF(QSize &size, int window)
{
    long index = 0;
    if (!Qpf()->GetCurrentPage(&index) || !m_pageInfos || !m_pageInfos->contains(int(index) + 1)) {
        ReportSpoolFailure("get_CurrentPage", window);
        return false;
    }
    const VAD_MEDIA &media = m_pageInfos->value(int(index) + 1).media;
    if (media.width == 0 || media.height == 0) {
        ReportSpoolFailure("GetRect", window);
        return false;
    }
    const double scale = qMin(size.width() / media.width, size.height() / media.height);
    if (!Qpf()->SetScale(scale)) {
        ReportSpoolFailure("SetScale", window);
        return false;
    }
    return true;
}

bool VadThread::GetPagesSize(int window, QList<QSize> &sizes, bool store)
{
    if (Qpf())
        return GetPagesSizeQPF(window, sizes, store);
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    QSize first;
    for (int page = 1; page <= m_pageCount; ++page) {
        int width = 0, height = 0, left = 0, top = 0, right = 0, bottom = 0;
        if (m_kit.vgGetDeviceMediaSize(inst, window, page, VAD_SCALE_CURRENT, &width, &height, &left, &top, &right,
                                       &bottom)
            == -1) {
            ReportKitFailure("vgGetDeviceMediaSize", window);
            return false;
        }
        const QSize size(width, height);
        if (page == 1)
            first = size;
        else if (size != first)
            m_asyncPaint = false;
        sizes.append(size);
    }
    return true;
}

bool VadThread::GetPagesSizeQPF(int window, QList<QSize> &sizes, bool store)
{
    if (m_busy || !m_pageInfos)
        return false;
    QSize first;
    for (int page = 1; page <= m_pageCount; ++page) {
        PageInfo &record = (*m_pageInfos)[page];
        QString error;
        if (!record.loaded && !LoadPageSizeQPF(record, page, error)) {
            emit OperationFailed(error, window);
            return false;
        }
        double width = record.media.width;
        double height = record.media.height;
        if (!Qpf()->Transform(&width, &height)) {
            ReportSpoolFailure("Transform", window);
            return false;
        }
        const QSize size(int(std::ceil(width)), int(std::ceil(height)));
        if (page == 1)
            first = size;
        else if (size != first)
            m_asyncPaint = false;
        sizes.append(size);
    }
    if (store && &sizes != &m_pageSizesQPF)
        m_pageSizesQPF = sizes;
    return true;
}

bool VadThread::GetScaledSize(int page, double xScale, double yScale, int *width, int *height, int window)
{
    if (m_busy || (!HasKit() && !Qpf()) || xScale == 0 || yScale == 0)
        return false;
    if (Qpf())
        return GetScaledSizeQPF(page, xScale, width, height, window);
    const VAD_HANDLE inst = m_instance;
    if (m_kit.vgSetScale(inst, window, xScale, yScale) == -1) {
        ReportKitFailure("vgSetScale", window);
        return false;
    }
    int left = 0, top = 0, right = 0, bottom = 0;
    if (m_kit.vgGetDeviceMediaSize(inst, window, page, VAD_SCALE_CURRENT, width, height, &left, &top, &right,
                                   &bottom)
        == -1) {
        ReportKitFailure("vgGetDeviceMediaSize", window);
        return false;
    }
    return true;
}

bool VadThread::GetScaledSizeQPF(int page, double scale, int *width, int *height, int window)
{
    Qpf()->SetCurrentPage(page);
    if (!m_pageInfos || !m_pageInfos->contains(page))
        return false;
    if (!SetPageScaleQPF(scale, window))
        return false;
    const VAD_MEDIA &media = m_pageInfos->value(page).media;
    if (media.width == 0 || media.height == 0) {
        ReportSpoolFailure("GetRect", window);
        return false;
    }
    double x = media.width;
    double y = media.height;
    if (!Qpf()->Transform(&x, &y)) {
        ReportSpoolFailure("Transform", window);
        return false;
    }
    *width = int(std::ceil(x));
    *height = int(std::ceil(y));
    return true;
}

bool VadThread::GetZoomedSize(int page, QRect &area, int *width, int *height, int window, VAD_SCALE_MODE mode,
                              bool report)
{
    if (Qpf())
        return GetZoomedSizeQPF(page, area, width, height, window, mode, report);
    const VAD_HANDLE inst = m_instance;
    if (!inst)
        return false;
    int left = 0, top = 0, right = 0, bottom = 0;
    if (m_kit.vgGetDeviceMediaSize(inst, window, page, mode, width, height, &left, &top, &right, &bottom) == -1) {
        if (report)
            ReportKitFailure("vgGetDeviceMediaSize", window);
        return false;
    }
    return true;
}

bool VadThread::GetZoomedSizeQPF(int page, QRect &area, int *width, int *height, int window, VAD_SCALE_MODE mode,
                                 bool report)
{
    if (!m_pageInfos)
        return false;
    PageInfo &record = (*m_pageInfos)[page];
    QString error;
    if (!record.loaded && !LoadPageSizeQPF(record, page, error)) {
        if (report)
            emit OperationFailed(error, window);
        return false;
    }
    const double w = record.media.width;
    const double h = record.media.height;
    if (w <= 0 || h <= 0)
        return true;
    double factor = 0;
    if (mode == VAD_SCALE_WINDOW)
        factor = qMin(*width / w, *height / h);
    else if (mode == VAD_SCALE_WIDTH)
        factor = area.width() / w;
    else
        return true;
    *width = int(w * factor);
    *height = int(h * factor);
    return true;
}

bool VadThread::GetMedia(int window, int page, VAD_MEDIA *media)
{
    if (Qpf())
        return GetMediaQPF(window, page, media);
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    if (m_kit.vgGetMedia(inst, window, page, media, 0, 0) == -1) {
        ReportKitFailure("vgGetMedia", window);
        return false;
    }
    return true;
}

bool VadThread::GetMediaQPF(int window, int page, VAD_MEDIA *media)
{
    if (m_busy || !media)
        return false;
    if (!Qpf()->GetMedia(page, media->width, media->height)) {
        ReportSpoolFailure("GetPage", window);
        return false;
    }
    return true;
}

bool VadThread::SetMedia(int window, int page, VAD_MEDIA *media)
{
    if (Qpf())
        return true;
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    if (m_kit.vgSetMedia(inst, window, page, media, 0, 0) == -1) {
        ReportKitFailure("vgSetMedia", window);
        return false;
    }
    return true;
}

bool VadThread::GetContentBox(int window, int page, double *left, double *top, double *right, double *bottom)
{
    if (Qpf())
        return GetContentBoxQPF(window, page, left, top, right, bottom);
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    return m_kit.vgGetContentBox(inst, page, left, top, right, bottom) != -1;
}

bool VadThread::GetContentBoxQPF(int window, int page, double *left, double *top, double *right, double *bottom)
{
    if (m_busy)
        return false;
    if (!Qpf()->GetContentBox(page, left, top, right, bottom)) {
        ReportSpoolFailure("GetPage", window);
        return false;
    }
    return true;
}

bool VadThread::ShiftByContentBox(int window, int page, double *x, double *y, int direction)
{
    if (!m_pageInfos || !m_pageInfos->contains(page))
        return true;
    PageInfo &record = (*m_pageInfos)[page];
    if (!record.contentKnown) {
        double left = 0, top = 0, right = 0, bottom = 0;
        if (!GetContentBox(window, page, &left, &top, &right, &bottom))
            return false;
        record.contentLeft = left;
        record.contentTop = top;
        record.contentRight = right;
        record.contentBottom = bottom;
        record.contentKnown = true;
    }
    *x += direction * record.contentLeft;
    *y += direction * record.contentTop;
    return true;
}

bool VadThread::FlipPage(int window, int angle)
{
    if (Qpf())
        return true;
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    if (m_kit.vgFlipPage(inst, window, angle) == -1) {
        ReportKitFailure("vgFlipPage", window);
        return false;
    }
    return true;
}

bool VadThread::SetContentOffset(int window, int page, double x, double y)
{
    if (Qpf())
        return true;
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    if (m_kit.vgSetContentOffset(inst, window, page, x, y) == -1) {
        ReportKitFailure("vgSetContentOffset", window);
        return false;
    }
    return true;
}

bool VadThread::ConvertDeviceToPage(int window, int page, int deviceX, int deviceY, double *pageX, double *pageY,
                                    bool cropped)
{
    return ConvertDeviceToPageEx(window, page, deviceX, deviceY, pageX, pageY, cropped, false);
}

bool VadThread::ConvertDeviceToPageEx(int window, int page, int deviceX, int deviceY, double *pageX, double *pageY,
                                      bool cropped, bool silent)
{
    if (Qpf())
        return !m_busy && ConvertDeviceToPageQPF(deviceX, deviceY, pageX, pageY);
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    QRect rect;
    GetWindowRect(window, rect);
    if (m_kit.vgDeviceToPageCoords(inst, window, page, deviceX - rect.left(), deviceY - rect.top(), pageX, pageY)
        == -1) {
        if (!silent)
            ReportKitFailure("vgDeviceToPageCoords", window);
        return false;
    }
    return !cropped || ShiftByContentBox(window, page, pageX, pageY, 1);
}

bool VadThread::ConvertPageToDevice(int window, int page, double pageX, double pageY, int *deviceX, int *deviceY,
                                    bool cropped, bool keepTop)
{
    if (Qpf())
        return ConvertPageToDeviceQPF(pageX, pageY, deviceX, deviceY);
    for (int waits = 0; m_busy || !HasKit(); ++waits) {
        if (waits == kConvertWaits)
            return false;
        msleep(kConvertWaitMs);
    }
    const VAD_HANDLE inst = m_instance;
    QRect rect;
    GetWindowRect(window, rect);
    if (!keepTop) {
        rect.moveTop(0);
        m_kit.vgSetViewport(inst, window, 1, rect.left(), rect.top(), rect.right(), rect.bottom(), 0);
    }
    if (cropped && !ShiftByContentBox(window, page, &pageX, &pageY, -1))
        return false;
    if (m_kit.vgPageToDeviceCoords(inst, window, page, pageX, pageY, deviceX, deviceY) == -1) {
        ReportKitFailure("vgPageToDeviceCoords", window);
        return false;
    }
    *deviceX += rect.left();
    if (keepTop)
        *deviceY += rect.top();
    return true;
}

bool VadThread::GetSnapPoint(int window, int page, double *snappedX, double *snappedY, double x, double y,
                             bool cropped)
{
    if (Qpf())
        return true;
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    if (m_kit.vgGetSnapPoint(inst, window, 0, snappedX, snappedY, x, y) == -1) {
        ReportKitFailure("vgGetSnapPoint", window);
        return false;
    }
    return !cropped || ShiftByContentBox(window, page, snappedX, snappedY, 1);
}

bool VadThread::ConvertPageToDeviceQPF(double x, double y, int *deviceX, int *deviceY)
{
    if (m_busy)
        return false;
    if (m_printModeQPF)
        y -= Qpf()->GetPageTop();
    Qpf()->Transform(&x, &y);
    *deviceX = int(x + GetXOffsetQPF(int(y)));
    *deviceY = int(y) + (m_printModeQPF ? 0 : m_heightOffset);
    return true;
}

bool VadThread::ConvertDeviceToPageQPF(int deviceX, int deviceY, double *x, double *y)
{
    if (m_busy)
        return false;
    *x = deviceX - GetXOffsetQPF(deviceY);
    *y = deviceY - (m_printModeQPF ? 0 : m_heightOffset);
    Qpf()->ReTransform(x, y);
    return true;
}

int VadThread::GetXOffsetQPF(int deviceY)
{
    if (!m_view || m_printModeQPF)
        return 0;
    int top = 0;
    for (const QSize &size : qAsConst(m_pageSizesQPF)) {
        if (deviceY >= top && deviceY <= top + size.height())
            return size.width() < m_view->width() ? (m_view->width() - size.width()) / 2 : 0;
        top += size.height();
    }
    return 0;
}

int VadThread::GetPageFromTopDevQPF(int deviceY)
{
    int top = 0;
    for (int index = 0; index < m_pageSizesQPF.size(); ++index) {
        const int height = m_pageSizesQPF.at(index).height();
        if (deviceY >= top && deviceY <= top + height)
            return index;
        top += height;
    }
    return 0;
}

int VadThread::GetPageFromTopDocQPF(double documentY)
{
    double x = 0;
    double y = documentY;
    Qpf()->Transform(&x, &y);
    return GetPageFromTopDevQPF(int(y));
}
