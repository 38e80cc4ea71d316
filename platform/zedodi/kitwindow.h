#pragma once

#include "textselection.h"
#include "zedodi.h"

#include <QHash>
#include <QImage>
#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSizeF>

#include <atomic>
#include <deque>
#include <memory>

namespace Zedodi {

// Counters that render workers read without taking the instance lock, to give up early.
struct WindowPulse
{
    std::atomic<quint64> generation{1};
    std::atomic<quint64> epoch{0};   // moves on with vgStopPainting and vgRemoveWindow
};

// Rendered pixels of a page, placed in absolute device space; kept for the window's current generation.
struct RenderedPiece
{
    int page = 0;
    QRect device;
    QImage image;
};

// The state of one output window (or printer) of an instance.
struct KitWindow
{
    double dpiX = 96.0;
    double dpiY = 96.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    int rotation = 0;
    QMargins borders;
    QHash<int, QSizeF> mediaOverride;
    QHash<int, QPointF> contentOffset;
    QRect viewport;
    bool multiPage = true;
    QSize windowSize;   // the last viewport or nominal size
    QSize tileSize{512, 512};
    int marginX = 0;
    int marginY = 0;
    int antialiasing = 4;
    VAD_PAINT_HANDLER paintHandler = nullptr;
    void *paintUser = nullptr;
    VAD_PROGRESS_HANDLER progressHandler = nullptr;
    void *progressUser = nullptr;

    std::shared_ptr<WindowPulse> pulse = std::make_shared<WindowPulse>();
    bool invalidatedSinceList = true;
    // Paint marks: tiles delivered in the current generation, oldest first.
    QHash<qint64, int> delivered;
    std::deque<qint64> deliveredOrder;
    int paintmarkCount = 10000;
    std::deque<RenderedPiece> pieces;   // newest last
    qint64 pieceBytes = 0;
    int pieceLimit = 32;
    WindowSelections selections;
};

} // namespace Zedodi
