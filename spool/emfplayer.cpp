#include "emfplayer.h"

#include "emfdevicecontext.h"
#include "emfrecordtypes.h"
#include "gdiemf.h"
#include "spldoc.h"
#include "splfont.h"
#include "splhelpers.h"

#include <QPainter>
#include <QtEndian>

#include <cmath>
#include <cstring>

using namespace EmfRecordType;

namespace {
const quint32 kMergeRop = 0x00B8074A;
const quint32 kPatCopy = 0x00F00021;

qint32 roundHalfAway(double v)
{
    return Spl::ToInt32(v >= 0 ? v + 0.5 : v - 0.5);
}

// The size of the record at pos when it is a usable record inside the bytes, else 0.
qint64 recordSizeAt(const char *bytes, qint64 size, qint64 pos)
{
    if (pos < 0 || pos + 8 > size)
        return 0;
    const qint64 n = EmfLe::U32(bytes + pos + 4);
    if (n < 8 || n % 4 != 0 || n > size - pos)
        return 0;
    return n;
}

struct BlitFields
{
    qint32 x, y, cx, cy;
    quint32 rop;
};

bool blitAt(const char *bytes, qint64 size, qint64 pos, BlitFields *f)
{
    const qint64 n = recordSizeAt(bytes, size, pos);
    if (n < 44)
        return false;
    const char *r = bytes + pos;
    const quint32 type = EmfLe::U32(r);
    if (type != BitBlt && type != StretchBlt)
        return false;
    *f = {EmfLe::I32(r + 24), EmfLe::I32(r + 28), EmfLe::I32(r + 32), EmfLe::I32(r + 36), EmfLe::U32(r + 40)};
    return true;
}
} // namespace

EmfPlayer::EmfPlayer(GdiEmf *page) : m_page(page)
{
    m_state.page = page;
}

GMatrix EmfPlayer::FrameMatrix(const EmfHeader &h, double tl, double tt, double tr, double tb)
{
    auto px = [](double hundredths, qint32 mm, qint32 device) {
        return mm > 0 ? hundredths * 0.01 / mm * device : 0.0;
    };
    const double left = px(h.rclFrame.left, h.szlMillimetersCx, h.szlDeviceCx);
    const double top = px(h.rclFrame.top, h.szlMillimetersCy, h.szlDeviceCy);
    const double right = px(h.rclFrame.right, h.szlMillimetersCx, h.szlDeviceCx);
    const double bottom = px(h.rclFrame.bottom, h.szlMillimetersCy, h.szlDeviceCy);
    const double sx = right != left ? (tr - tl) / (right - left) : 1.0;
    const double sy = bottom != top ? (tb - tt) / (bottom - top) : 1.0;
    return GMatrix(sx, 0, 0, sy, tl - sx * left, tt - sy * top);
}

quint16 EmfPlayer::SymbolCodeOffset(SplFont *font)
{
    if (!font || font->lf.lfCharSet != 2)
        return 0;
    const long kind = Spl::GetOsKind();
    if (kind > 4)
        return 0;
    if (kind == 4)
        return std::strncmp(font->lf.lfFaceName, "WP MathA", SplLogFont::FaceSize) == 0 ? 0xD068 : 0xF000;
    return 0xF000;
}

QByteArray EmfPlayer::WidenTextRecord(const char *r, qint64 size, quint16 offset)
{
    if (!r || size < 76 || EmfLe::U32(r + 4) > size)
        return QByteArray();
    const qint64 n = EmfLe::U32(r + 44);
    const qint64 offString = EmfLe::U32(r + 48);
    const qint64 offDx = EmfLe::U32(r + 72);
    if (n <= 0 || offString + n > size || (offDx != 0 && offDx + 4 * n > size) || n > 0x10000000)
        return QByteArray();
    qint64 newSize = 76 + 6 * n;
    if (newSize & 2)
        newSize += 2;
    std::vector<char> out(size_t(newSize), '\0');
    char *w = out.data();
    std::memcpy(w, r, 76);
    qToLittleEndian<quint32>(ExtTextOutW, w);
    qToLittleEndian<quint32>(quint32(newSize), w + 4);
    qToLittleEndian<quint32>(76, w + 48);
    for (qint64 i = 0; i < n; ++i)
        qToLittleEndian<quint16>(quint16(quint8(r[offString + i]) + offset), w + 76 + 2 * i);
    if (offDx != 0) {
        const qint64 dx = (76 + 2 * n + 3) & ~qint64(3);
        qToLittleEndian<quint32>(quint32(dx), w + 72);
        std::memcpy(w + dx, r + offDx, size_t(4 * n));
    }
    return QByteArray(w, int(out.size()));
}

void EmfPlayer::PlayPage(QPainter *painter, const QRect *clip, const GMatrix &m, SplDoc *doc,
                         const QBrush *background, int centringWidth, bool continuous)
{
    if (!painter || !m_page)
        return;
    painter->save();
    EmfRectL frame;
    if (!m_page->PageRect(SplPageRectFrame, &frame)) {
        painter->restore();
        return;
    }
    const GPoint a = m.TransformPoint(GPoint(frame.left, frame.top));
    const GPoint b = m.TransformPoint(GPoint(frame.right, frame.bottom));
    m_page->SetOwner(doc);
    m_state.page = m_page;
    m_state.ResetDcStates(painter);
    // Rectangles here keep right and bottom exclusive, as device rectangles do.
    int left = roundHalfAway(a.x), top = roundHalfAway(a.y), right = roundHalfAway(b.x), bottom = roundHalfAway(b.y);
    if (clip) {
        const int cl = clip->left(), ct = clip->top(), cr = clip->left() + clip->width(), cb = clip->top() + clip->height();
        if (top > cb || bottom < ct || left > cr || right < cl) {
            painter->restore();
            return;
        }
        if (!continuous && bottom - top < cb - ct) {
            const int dy = ((cb - ct) - (bottom - top)) / 2;
            top += dy;
            bottom += dy;
        }
        const int w = continuous ? centringWidth : cr - cl;
        if (right - left < w) {
            const int dx = (w - (right - left)) / 2;
            left += dx;
            right += dx;
        }
    }
    if (continuous) {
        left += 3;
        top += 3;
        right -= 3;
        bottom -= 3;
    }
    const QRect target(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (background)
        painter->fillRect(target, *background);
    m_page->runIndex = 0;
    m_page->SetDeviceRect(EmfRectL{left, top, right, bottom});

    QByteArray bytes = m_page->FetchBits();
    EmfHeader header;
    if (header.Read(bytes.constData(), bytes.size()) && header.IsUsable(bytes.size())) {
        EmfDeviceContext dc(painter, header, target);
        Call call;
        call.dc = &dc;
        call.bytes = bytes.data();
        call.size = header.nBytes;
        call.mode = EmfPlayPaint;
        recordsToSkip = 0;
        qint64 pos = 0;
        while (qint64 n = recordSizeAt(call.bytes, call.size, pos)) {
            const quint32 type = EmfLe::U32(call.bytes + pos);
            PlayRecord(call, pos);
            if (type == Eof)
                break;
            pos += n;
        }
        m_skipped = dc.SkippedRecords();
    }
    painter->restore();
}

void EmfPlayer::Play(Call &call, const char *r, qint64 size)
{
    if (call.dc)
        call.dc->PlayRecord(r, size);
}

void EmfPlayer::PlayRecord(Call &call, qint64 pos)
{
    char *r = call.bytes + pos;
    const qint64 size = recordSizeAt(call.bytes, call.size, pos);
    if (recordsToSkip != 0) {
        --recordsToSkip;
        return;
    }
    const quint32 type = EmfLe::U32(r);
    const bool paint = call.mode == EmfPlayPaint;
    auto has = [&](qint64 n) { return size >= n; };
    switch (type) {
    case Header: {
        EmfHeader h;
        if (h.Read(r, size))
            m_state.pageMatrix = FrameMatrix(h, h.rclFrame.left, h.rclFrame.top, h.rclFrame.right, h.rclFrame.bottom);
        Play(call, r, size);
        break;
    }
    case SetWindowExtEx:
    case SetWindowOrgEx:
    case SetViewportExtEx:
    case SetViewportOrgEx:
        if (paint && has(16)) {
            const qint32 x = EmfLe::I32(r + 8), y = EmfLe::I32(r + 12);
            if (type == SetWindowExtEx)
                m_state.SetWindowExtent(x, y);
            else if (type == SetWindowOrgEx)
                m_state.SetWindowOrigin(x, y);
            else if (type == SetViewportExtEx)
                m_state.SetViewportExtent(x, y);
            else
                m_state.SetViewportOrigin(x, y);
            Play(call, r, size);
        }
        break;
    case SetTextAlign:
        if (has(12))
            m_state.SetTextAlignment(EmfLe::U32(r + 8));
        // Captured runs place their characters themselves; text drawn as recorded needs the alignment.
        Play(call, r, size);
        break;
    case SaveDc:
        m_state.SaveDcState();
        Play(call, r, size);
        break;
    case RestoreDc:
        if (has(12))
            m_state.RestoreDcState(EmfLe::I32(r + 8));
        Play(call, r, size);
        break;
    case SetWorldTransform:
        if (paint && has(32)) {
            m_state.SetWorldMatrix(EmfXform::Read(r + 8));
            Play(call, r, size);
        }
        break;
    case ModifyWorldTransform:
        if (paint && has(36)) {
            m_state.ModifyWorldMatrix(EmfXform::Read(r + 8), EmfLe::U32(r + 32));
            Play(call, r, size);
        }
        break;
    case SelectObject:
        if (has(12))
            m_state.SelectObjectEntry(EmfLe::U32(r + 8));
        Play(call, r, size);
        break;
    case CreatePen:
    case CreateBrushIndirect:
    case CreatePalette:
    case CreateMonoBrush:
    case CreateDibPatternBrushPt:
    case ExtCreatePen:
    case CreateColorSpace:
        if (has(12))
            m_state.SetObject(EmfLe::U32(r + 8), nullptr, 0, 0);
        Play(call, r, size);
        break;
    case DeleteObject:
        Play(call, r, size);
        break;
    case BitBlt:
    case StretchBlt:
        if (paint)
            BlitRecord(call, r, size, pos);
        break;
    case ExtCreateFontIndirectW:
        FontRecord(call, r, size);
        break;
    case ExtTextOutA:
    case ExtTextOutW:
    case SmallTextOut:
        TextRecord(call, r, size, pos);
        break;
    default:
        if (paint)
            Play(call, r, size);
        break;
    }
}

void EmfPlayer::FontRecord(Call &call, char *r, qint64 size)
{
    if (size < 12 + SplLogFont::WideSize) {
        if (call.mode == EmfPlayPaint)
            Play(call, r, size);
        return;
    }
    char *lf = r + 12;
    char *face = lf + SplLogFont::NumericSize;
    if (EmfLe::U16(face) == 0) {
        const char arial[] = {'A', 0, 'r', 0, 'i', 0, 'a', 0, 'l', 0};
        std::memcpy(face, arial, sizeof arial);
    }
    SplDoc *doc = m_page ? m_page->Owner() : nullptr;
    SplFont *font = doc ? doc->fonts.FindOrAddFont(lf, SplLogFont::WideSize, m_page->fontSetId) : nullptr;
    if (font)
        m_state.SetObject(EmfLe::U32(r + 8), font, EmfLe::I32(lf), EmfLe::I32(lf + 12));
    if (call.mode == EmfPlayCollect)
        return;
    if (!font) {
        Play(call, r, size);
        return;
    }
    // The metafile's font is redirected to the document's own copy for the time of playing.
    char own[64];
    std::memcpy(own, face, sizeof own);
    std::memset(face, 0, 64);
    const QString generated = font->GeneratedFaceName();
    for (int i = 0; i < generated.size() && i < 31; ++i)
        qToLittleEndian<quint16>(generated.at(i).unicode(), face + 2 * i);
    qToLittleEndian<qint32>(std::abs(EmfLe::I32(lf)), lf);
    Play(call, r, size);
    std::memcpy(face, own, sizeof own);
}

void EmfPlayer::TextRecord(Call &call, char *r, qint64 size, qint64 pos)
{
    const quint32 type = EmfLe::U32(r);
    if (call.mode == EmfPlayPaint && call.dc) {
        EmfDcState &s = m_state.CurrentDcState();
        s.curX = qint32(call.dc->CurrentPosition().x());
        s.curY = qint32(call.dc->CurrentPosition().y());
    }
    SplFont *font = m_state.CurrentFont();
    auto parse = [&](GdiEmfTxt &run) {
        return type == ExtTextOutW ? run.SetFromExtTextW(r, size)
            : type == ExtTextOutA  ? run.SetFromExtTextA(r, size)
                                   : run.SetFromSmallText(r, size);
    };
    switch (call.mode) {
    case EmfPlayPaint: {
        if (!font) {
            Play(call, r, size);
            return;
        }
        GdiEmfTxt *run = m_page->Run(m_page->runIndex);
        if (!run) {
            GdiEmfTxt parsed;
            if (!parse(parsed))
                return;
            run = m_page->AppendRun(parsed);
            run->Prepare(call.dc, m_state, font);
        }
        const int drawn = run->Draw(call.dc, m_state, font);
        ++m_page->runIndex;
        if (type == SmallTextOut && drawn == 0)
            Play(call, r, size);
        return;
    }
    case EmfPlayCollect: {
        GdiEmfTxt run;
        if (font && parse(run))
            font->AddShownText(run.text);
        return;
    }
    case EmfPlaySymbolFix: {
        const quint16 d = SymbolCodeOffset(font);
        if (!font || d == 0 || size < 76)
            return;
        const qint64 n = EmfLe::U32(r + 44);
        const qint64 offString = EmfLe::U32(r + 48);
        if (n <= 0)
            return;
        if (type == ExtTextOutW) {
            if (offString + 2 * n > size)
                return;
            for (qint64 i = 0; i < n; ++i) {
                char *unit = r + offString + 2 * i;
                const quint32 moved = quint32(EmfLe::U16(unit)) + d;
                if (moved < 0x10000) {
                    qToLittleEndian<quint16>(quint16(moved), unit);
                    ++call.changed;
                }
            }
        } else if (type == ExtTextOutA) {
            const QByteArray wide = WidenTextRecord(r, size, d);
            if (!wide.isEmpty())
                call.patches.push_back({quint32(pos), quint32(size), wide});
        }
        return;
    }
    }
}

void EmfPlayer::BlitRecord(Call &call, const char *r, qint64 size, qint64 pos)
{
    BlitFields first;
    if (!call.dc || !blitAt(call.bytes, call.size, pos, &first)) {
        Play(call, r, size);
        return;
    }
    auto thin = [&](const BlitFields &f) {
        const QSizeF device = call.dc->LogicalToDevice(QSizeF(f.cx, f.cy));
        return device.width() < 2 || device.height() < 2;
    };
    const qint64 nextPos = pos + size;
    BlitFields second;
    if (first.rop == kMergeRop && blitAt(call.bytes, call.size, nextPos, &second) && second.rop == kMergeRop
        && second.cx == first.cx && second.cy == first.cy && thin(first)) {
        const bool vertical = second.x == first.x && second.y != first.y;
        const bool horizontal = second.y == first.y && second.x != first.x;
        if (vertical || horizontal) {
            const qint32 step = vertical ? second.y - first.y : second.x - first.x;
            BlitFields last = second;
            qint64 at = nextPos;
            quint32 length = 2;
            for (;;) {
                const qint64 following = at + recordSizeAt(call.bytes, call.size, at);
                BlitFields f;
                if (!blitAt(call.bytes, call.size, following, &f) || f.rop != kMergeRop)
                    break;
                const bool fits = vertical ? (f.x == last.x && f.y - last.y == step && f.cy == second.cy)
                                           : (f.y == last.y && f.x - last.x == step && f.cx == second.cx);
                if (!fits)
                    break;
                last = f;
                at = following;
                ++length;
            }
            const QPointF from(first.x, first.y);
            const QPointF to = vertical ? QPointF(last.x, last.y + last.cy) : QPointF(last.x + last.cx, last.y);
            call.dc->DrawBrushLine(from, to);
            recordsToSkip = length - 1;
            return;
        }
    }
    if (first.rop == kPatCopy && thin(first)) {
        const QSizeF device = call.dc->LogicalToDevice(QSizeF(first.cx, first.cy));
        const QPointF from(first.x, first.y);
        const QPointF to = device.width() >= 2 ? QPointF(first.x + first.cx, first.y) : QPointF(first.x, first.y + first.cy);
        if (call.dc->DrawBrushLine(from, to))
            return;
    }
    Play(call, r, size);
}

int EmfPlayer::WalkPage(EmfPlayMode mode)
{
    if (!m_page)
        return 0;
    QByteArray bytes = m_page->FetchBits();
    EmfHeader header;
    if (bytes.isEmpty() || !header.Read(bytes.constData(), bytes.size()) || !header.IsUsable(bytes.size()))
        return 0;
    m_state.ResetDcStates(nullptr);
    Call call;
    call.bytes = bytes.data();
    call.size = header.nBytes;
    call.mode = mode;
    recordsToSkip = 0;
    qint64 pos = header.nSize;
    for (quint32 i = 1; i < header.nRecords; ++i) {
        const qint64 n = recordSizeAt(call.bytes, call.size, pos);
        if (n == 0)
            break;
        switch (EmfLe::U32(call.bytes + pos)) {
        case SetTextAlign: case SaveDc: case RestoreDc: case SelectObject: case CreatePen:
        case CreateBrushIndirect: case DeleteObject: case CreatePalette: case ExtCreateFontIndirectW:
        case ExtTextOutA: case ExtTextOutW: case CreateMonoBrush: case CreateDibPatternBrushPt:
        case ExtCreatePen: case CreateColorSpace: case SmallTextOut:
            PlayRecord(call, pos);
            break;
        default:
            break;
        }
        pos += n;
    }
    if (mode != EmfPlaySymbolFix)
        return 1;
    SplDoc *doc = m_page->Owner();
    if (call.changed > 0) {
        m_page->SetFromBits(bytes.constData(), bytes.size(), true, doc);
    } else if (!call.patches.empty()) {
        QByteArray rebuilt;
        qint64 from = 0;
        for (const EmfRecordPatch &p : call.patches) {
            rebuilt.append(bytes.constData() + from, int(p.offset - from));
            rebuilt.append(p.record);
            from = qint64(p.offset) + p.oldSize;
        }
        rebuilt.append(bytes.constData() + from, int(bytes.size() - from));
        // The header's length and the new size must agree for the page to take the bytes.
        char total[4];
        qToLittleEndian<quint32>(quint32(rebuilt.size() - (bytes.size() - header.nBytes)), total);
        rebuilt.replace(48, 4, total, 4);
        m_page->SetFromBits(rebuilt.constData(), rebuilt.size(), true, doc);
    }
    return 1;
}
