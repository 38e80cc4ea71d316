#include "vadthread.h"

#include "charrect.h"
#include "qpfhelper.h"

#include <vector>

bool VadThread::BeginSelect(int window)
{
    if (Qpf())
        return true;
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    if (m_kit.vgBeginSelect(inst, window) == -1) {
        ReportKitFailure("vgBeginSelect", window);
        return false;
    }
    return true;
}

bool VadThread::EndSelect(int window)
{
    if (Qpf())
        return true;
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    if (m_kit.vgEndSelect(inst, window) == -1) {
        ReportKitFailure("vgEndSelect", window);
        return false;
    }
    return true;
}

bool VadThread::SelectDev(int window, int x1, int y1, int x2, int y2, int mode, unsigned int firstColor,
                          unsigned int secondColor)
{
    if (Qpf())
        return SelectDevQPF(window, x1, y1, x2, y2, mode, firstColor, secondColor);
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    m_kit.vgSelectDev(inst, window, x1, y1, x2, y2, mode, firstColor, secondColor);
    return true;
}

bool VadThread::SelectDevQPF(int, int x1, int y1, int x2, int y2, int mode, unsigned int firstColor,
                             unsigned int secondColor)
{
    if (m_busy)
        return false;
    double left = 0, top = 0, right = 0, bottom = 0;
    if (!ConvertDeviceToPageQPF(x1, y1, &left, &top) || !ConvertDeviceToPageQPF(x2, y2, &right, &bottom))
        return false;
    // The selection belongs to the page under its first corner.
    double x = 0;
    double y = top;
    Qpf()->Transform(&x, &y);
    const int page = GetPageFromTopDevQPF(int(y)) + 1;
    Qpf()->SelectDoc(page, left, top, right, bottom, mode, firstColor, secondColor);
    return true;
}

bool VadThread::SelectDoc(int window, int page, double x1, double y1, double x2, double y2, int mode,
                          unsigned int firstColor, unsigned int secondColor)
{
    if (Qpf())
        return SelectDocQPF(window, page, x1, y1, x2, y2, mode, firstColor, secondColor);
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    return m_kit.vgSelectDoc(inst, window, page, x1, y1, x2, y2, mode, firstColor, secondColor) != -1;
}

bool VadThread::SelectDocQPF(int, int page, double x1, double y1, double x2, double y2, int mode,
                             unsigned int firstColor, unsigned int secondColor)
{
    if (m_busy)
        return false;
    Qpf()->SelectDoc(page, x1, y1, x2, y2, mode, firstColor, secondColor);
    return true;
}

bool VadThread::ClearSelection(int window, int page)
{
    if (Qpf())
        return ClearSelectionQPF(window, page);
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    if (m_kit.vgClearSelection(inst, window, page) == -1) {
        ReportKitFailure("vgClearSelection", window);
        return false;
    }
    return true;
}

bool VadThread::ClearSelectionQPF(int window, int page)
{
    if (m_busy)
        return false;
    if (!Qpf()->ClearSelection(page)) {
        ReportSpoolFailure("GetPage", window);
        return false;
    }
    return true;
}

bool VadThread::InvalidateSelection(int window)
{
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    m_kit.vgInvalidateSelection(inst, window);
    return true;
}

QString VadThread::GetSelectTextUnicode(int window, int page, bool narrow)
{
    if (Qpf())
        return GetSelectTextUnicodeQPF(window, page, narrow);
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return QString(QChar(0xffff));
    std::vector<VAD_WCHAR> buffer;
    int length = 0;
    const KitAnswer answer = FetchAnswer(
        [&](int *len, VAD_WCHAR *text) {
            return m_kit.vgGetSelectTextUnicode(inst, window, len, text, 0, 0.5, narrow ? 1 : 0);
        },
        buffer, length);
    if (answer == KitAnswer::Failed) {
        ReportKitFailure("vgGetSelectTextUnicode", window);
        return QString();
    }
    return answer == KitAnswer::Text ? DecodeText(buffer, length, narrow) : QString();
}

QString VadThread::GetSelectTextUnicodeQPF(int, int page, bool)
{
    return Qpf()->GetSelectTextUnicode(page);
}

CharRect VadThread::GetSelectTextBoundsQPF(int page)
{
    CharRect bounds;
    if (QpfHelper *qpf = Qpf())
        qpf->GetSelectTextBounds(page, bounds.x1, bounds.y1, bounds.x2, bounds.y2);
    return bounds;
}

bool VadThread::GetImageBoxes(int page, QList<CharRect> &boxes)
{
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    int count = 0;
    m_kit.vgGetPageImageCount(inst, page, &count);
    for (int index = 0; index < count; ++index) {
        CharRect box;
        if (m_kit.vgGetImageBox(inst, page, &box.x1, &box.y1, &box.x2, &box.y2, index) != -1)
            boxes.append(box);
    }
    return true;
}
