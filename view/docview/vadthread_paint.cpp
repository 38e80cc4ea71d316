#include "vadthread.h"

#include "qpfhelper.h"
#include "tileinfo.h"

#include <QMetaMethod>
#include <QMutexLocker>
#include <QPixmap>

#include <memory>
#include <vector>

namespace {
const int kMaxTileSide = 2048;
const int kPaintmarkCount = 10000;
}

bool VadThread::AddWindow(int window)
{
    if (!Qpf()) {
        const VAD_HANDLE inst = m_instance;
        if (m_busy || !inst)
            return false;
        if (m_kit.vgAddWindow(inst, window, 100, 100, 0) == -1) {
            ReportKitFailure("vgAddWindow", window);
            return false;
        }
        m_kit.vgSetTilingMargin(inst, window, 1, 1);
        m_kit.vgSetAntialiasing(inst, window, 4, 1, 10);
        if (m_kit.vgSetPaintHandler(inst, window, nullptr, &VadThread::OnKitPaint) == -1) {
            ReportKitFailure("vgSetPaintHandler", window);
            return false;
        }
    }
    QMutexLocker locker(&m_windowMutex);
    m_windows.insert(window, QRect());
    return true;
}

bool VadThread::RemoveWindow(int window)
{
    if (!Qpf()) {
        const VAD_HANDLE inst = m_instance;
        if (m_busy || !inst)
            return false;
        m_paintingStopped = false;
        m_kit.vgStopPainting(inst, window);
        m_kit.vgRemoveWindow(inst, window);
    }
    QMutexLocker locker(&m_windowMutex);
    m_windows.remove(window);
    return true;
}

void VadThread::GetWindowRect(int window, QRect &rect)
{
    QMutexLocker locker(&m_windowMutex);
    const auto it = m_windows.constFind(window);
    if (it != m_windows.constEnd())
        rect = it.value();
}

void VadThread::SetDeviceViewport(const QRect &rect, int window, int heightOffset)
{
    if (m_paintingStopped && m_stoppedWindow == window)
        return;
    SetDeviceViewportEx(rect, window, true, true, heightOffset);
}

bool VadThread::SetDeviceViewportEx(const QRect &rect, int window, bool store, bool kitFlag, int heightOffset)
{
    if (Qpf()) {
        if (rect.isValid()) {
            QMutexLocker locker(&m_windowMutex);
            m_windows.insert(window, rect);
        }
        return true;
    }
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !rect.isValid() || !inst)
        return false;
    QRect moved = rect;
    if (store)
        moved.translate(0, -heightOffset);
    if (m_kit.vgSetViewport(inst, window, kitFlag ? 1 : 0, moved.left(), moved.top(), moved.right(), moved.bottom(),
                            0)
        == -1)
        return false;
    if (store) {
        QMutexLocker locker(&m_windowMutex);
        m_windows.insert(window, rect);
    }
    return true;
}

void VadThread::PaintPage(const QRect &rect, int window, bool kitFlag, const char *tag, int heightOffset)
{
    if (Qpf() || (m_paintingStopped && m_stoppedWindow == window))
        return;
    if (!SetDeviceViewportEx(rect, window, true, kitFlag, heightOffset))
        return;
    // The kit reads the tag on its own threads long after this call: it gets a copy that lives
    // until the document is closed.
    const char *kept = nullptr;
    if (tag) {
        QMutexLocker locker(&m_tagMutex);
        kept = m_tags.insert(std::string(tag)).first->c_str();
    }
    const VAD_HANDLE inst = m_instance;
    if (m_kit.vgSetPaintHandler(inst, window, const_cast<char *>(kept), &VadThread::OnKitPaint) == -1) {
        ReportKitFailure("vgSetPaintHandler", window);
        return;
    }
    if (m_kit.vgPaint(inst, window, 0, 0, rect.width() - 1, rect.height() - 1, m_asyncPaint ? 1 : 0, 6, 1) == -1)
        ReportKitFailure("vgPaint", window);
}

void VadThread::StopPainting(int window, bool hold)
{
    const VAD_HANDLE inst = m_instance;
    if (!inst)
        return;
    m_paintingStopped = hold;
    if (hold)
        m_stoppedWindow = window;
    m_kit.vgStopPainting(inst, window);
}

void VadThread::ResetPaintingStop()
{
    m_paintingStopped = false;
    m_stoppedWindow = -1;
}

void VadThread::AddTile(int window, int tileId, QRect &rect, VAD_PAINTING state, const unsigned char *bits,
                        const void *tag)
{
    const int generation = m_generation;
    if (state == VAD_PAINT_DONE) {
        // Through the owner's queue as well, so that it follows the request's last tile.
        QMetaObject::invokeMethod(
            this,
            [this, window, generation] {
                if (generation == m_generation)
                    emit DoneTiles(window);
            },
            Qt::QueuedConnection);
        return;
    }
    if (state != VAD_PAINT_TILE && state != VAD_PAINT_OVERLAY)
        return;
    QRect windowRect;
    {
        QMutexLocker locker(&m_windowMutex);
        windowRect = m_windows.value(window);
    }
    QRect placed = rect;
    if (state == VAD_PAINT_TILE)
        placed.translate(windowRect.left(), windowRect.top());
    auto tile = std::make_shared<std::unique_ptr<TileInfo>>(new TileInfo);
    (*tile)->state = state;
    (*tile)->SetRect(placed);
    (*tile)->SetBits(bits);
    (*tile)->name = tag ? QString::fromLatin1(static_cast<const char *>(tag)) : QString();
    // Tiles reach the view through the owner's queue: one of a closed document is deleted there
    // instead of being handed out, and so is one that nobody takes.
    QMetaObject::invokeMethod(
        this,
        [this, window, tileId, generation, tile] {
            if (generation != m_generation || !isSignalConnected(QMetaMethod::fromSignal(&VadThread::TileReady)))
                return;
            emit TileReady(window, tile->release(), tileId);
        },
        Qt::QueuedConnection);
}

void VadThread::GetTiles(int window, QMap<int, QRect> &tiles)
{
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return;
    int length = 0;
    if (m_kit.vgGetTiles(inst, window, &length, nullptr) == -1 || length <= 0)
        return;
    std::vector<char> buffer(size_t(length) + 1, 0);
    int answered = length;
    if (m_kit.vgGetTiles(inst, window, &answered, buffer.data()) == -1 || answered > length)
        return;
    buffer[size_t(length)] = 0;
    QRect windowRect;
    GetWindowRect(window, windowRect);
    const QStringList lines = QString::fromLatin1(buffer.data()).split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(' '));
        bool isTile = false;
        const int id = fields.size() > 9 ? fields.at(1).toInt(&isTile) : 0;
        if (!isTile)
            continue;
        const int left = fields.at(6).toInt();
        const int top = fields.at(7).toInt();
        const int right = fields.at(8).toInt();
        const int bottom = fields.at(9).toInt();
        QRect rect = QRect(left, top, right - left + 1, bottom - top + 1).normalized();
        rect.translate(windowRect.left(), windowRect.top());
        tiles[id] = rect;
    }
}

bool VadThread::SetTileSize(int window, QSize &size, int divisor)
{
    if (Qpf())
        return true;
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst || size.width() == 0 || size.height() == 0 || divisor < 1)
        return false;
    const int width = qMin(size.width() / divisor, kMaxTileSide);
    const int height = qMin(size.height() / divisor, kMaxTileSide);
    if (m_kit.vgSetTileSize(inst, window, width, height) == -1) {
        ReportKitFailure("vgSetTileSize", window);
        return false;
    }
    if (m_kit.vgSetPaintmarkCount(inst, window, kPaintmarkCount) == -1) {
        ReportKitFailure("vgSetPaintmarkCount", window);
        return false;
    }
    return true;
}

void VadThread::SetAntialiasing(int window, int level)
{
    const VAD_HANDLE inst = m_instance;
    if (Qpf() || m_busy || !inst)
        return;
    m_kit.vgSetAntialiasing(inst, window, level, 1, 10);
}

bool VadThread::SetTransparencyColor(QColor &color)
{
    if (Qpf())
        return true;
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    bool ok = false;
    const unsigned int rgb = color.name().mid(1).toUInt(&ok, 16);
    if (ok)
        m_kit.vgSetPageTransparencyColor(inst, rgb);
    return true;
}

bool VadThread::InvalidateWindow(int window)
{
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    m_kit.vgInvalidate(inst, window);
    return true;
}

void VadThread::ResetMargins(int window)
{
    if (const VAD_HANDLE inst = m_instance)
        m_kit.vgSetBorder(inst, window, 0, 0, 0, 0);
}

void VadThread::DrawQPFPixmap(QPixmap &pixmap, const QRect &device, int window, int viewWidth)
{
    if (QpfHelper *helper = Qpf())
        helper->DrawPixmap(pixmap, device, window, viewWidth, m_printModeQPF);
}
