#include "kitinstance.h"

#include "pagetextformatter.h"
#include "taskthread.h"
#include "textselection.h"

#include <limits>

namespace Zedodi {

int KitInstance::CanSelect(int window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Window(window) && HasDocument() ? 0 : -1;
}

int KitInstance::SelectDev(int window, const QPoint &first, const QPoint &second, int mode, unsigned int fill,
                           unsigned int outline)
{
    int page = 0;
    QPointF a;
    QPointF b;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        KitWindow *w = Window(window);
        if (!w || !HasDocument())
            return -1;
        const PageGeometry geometry(Params(*w));
        const QPoint origin = w->viewport.topLeft();
        // The selection belongs to the page under its first corner.
        page = geometry.PageAtY(first.y() + origin.y());
        a = geometry.DeviceToPage(page, QPointF(first + origin));
        b = geometry.DeviceToPage(page, QPointF(second + origin));
    }
    return SelectOnPage(window, page, a, b, mode, fill, outline);
}

int KitInstance::SelectDoc(int window, int page, const QPointF &first, const QPointF &second, int mode,
                           unsigned int fill, unsigned int outline)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!Window(window) || !HasDocument() || !ValidPage(page))
            return -1;
    }
    return SelectOnPage(window, page, first, second, mode, fill, outline);
}

int KitInstance::SelectOnPage(int window, int page, const QPointF &first, const QPointF &second, int mode,
                              unsigned int fill, unsigned int outline)
{
    const QVector<PageChar> chars = PageTextFor(page, [this] { return bool(m_closing); });
    if (m_closing)
        return -1;
    StoreText(page, chars);
    PageSelection selection;
    selection.chars = SelectChars(chars, first, second, mode);
    selection.fill = fill;
    selection.outline = outline;
    QRect changed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        KitWindow *w = Window(window);
        if (!w)
            return -1;
        const PageGeometry geometry(Params(*w));
        changed = SelectionBounds({{page, w->selections.value(page)}}, geometry)
                  | SelectionBounds({{page, selection}}, geometry);
        if (selection.chars.isEmpty())
            w->selections.remove(page);
        else
            w->selections.insert(page, selection);
    }
    PostOverlays(window, changed);
    return 0;
}

int KitInstance::ClearSelection(int window, int page)
{
    QRect changed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        KitWindow *w = Window(window);
        if (!w || !HasDocument() || !ValidPage(page))
            return -1;
        const auto it = w->selections.find(page);
        if (it == w->selections.end())
            return 0;
        changed = SelectionBounds({{page, it.value()}}, PageGeometry(Params(*w)));
        w->selections.erase(it);
    }
    PostOverlays(window, changed);
    return 0;
}

int KitInstance::InvalidateSelection(int window)
{
    QRect area;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        KitWindow *w = Window(window);
        if (!w || !HasDocument())
            return -1;
        area = SelectionBounds(w->selections, PageGeometry(Params(*w)));
    }
    PostOverlays(window, area);
    return 0;
}

int KitInstance::GetSelectText(int window, int *len, VAD_WCHAR *buffer, double fraction, bool narrow)
{
    QVector<PageChar> chars;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        KitWindow *w = Window(window);
        if (!w || !HasDocument() || !len)
            return -1;
        for (const PageSelection &selection : qAsConst(w->selections)) {
            if (!chars.isEmpty())
                chars.last().lineEnd = true;
            chars += selection.chars;
        }
    }
    // The selected characters are the answer; the whole plane is the area they are measured against.
    const double huge = std::numeric_limits<float>::max();
    return WriteTextAnswer(chars, QRectF(-huge, -huge, 2 * huge, 2 * huge), fraction, narrow, len, buffer);
}

void KitInstance::PostOverlays(int window, const QRect &area)
{
    if (area.isEmpty() || m_closing)
        return;
    m_painter->Post([this, window, area] { DeliverOverlays(window, area); });
}

void KitInstance::DeliverOverlays(int window, const QRect &area)
{
    struct Target
    {
        QRect rect;
        int id;
    };
    std::vector<Target> targets;
    std::unique_ptr<PageGeometry> geometry;
    WindowSelections selections;
    VAD_PAINT_HANDLER handler = nullptr;
    void *user = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        KitWindow *w = Window(window);
        if (!w || !w->paintHandler || m_closing)
            return;
        handler = w->paintHandler;
        user = w->paintUser;
        geometry.reset(new PageGeometry(Params(*w)));
        selections = w->selections;
        for (auto it = w->delivered.constBegin(); it != w->delivered.constEnd(); ++it) {
            const QRect rect = TileRect(it.key(), w->tileSize);
            if (rect.intersects(area))
                targets.push_back({rect, it.value()});
        }
    }
    for (const Target &target : targets) {
        if (m_closing)
            return;
        const QImage overlay = DrawSelectionOverlay(selections, *geometry, target.rect);
        if (overlay.isNull()) {
            ReportError(window, 2, "Not enough memory!");
            return;
        }
        handler(m_handle, window, user, VAD_PAINT_OVERLAY, 0, 0, target.rect.width() - 1, target.rect.height() - 1,
                target.id, overlay.constBits());
    }
    if (!targets.empty() && !m_closing)
        handler(m_handle, window, user, VAD_PAINT_DONE, 0, 0, -1, -1, 0, nullptr);
}

} // namespace Zedodi
