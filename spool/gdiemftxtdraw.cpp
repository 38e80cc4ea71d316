// Text geometry of a run: drawing, frames, hit tests and marks.
#include "gdiemftxt.h"

#include "emfdevicecontext.h"
#include "emfplaystate.h"
#include "gmatrix.h"
#include "gvector.h"
#include "splfont.h"
#include "splhelpers.h"

#include <cmath>
#include <cstring>

namespace {
const quint32 kUpdateCp = 1;
const quint32 kInvert = EmfTxtInside::Invert;

double roundHalfAway(double v)
{
    return v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5);
}

GMatrix rotation(double angle)
{
    GMatrix r;
    if (angle != GdiEmfTxt::NoAngle && angle != 0.0)
        r.Rotate(angle);
    return r;
}
} // namespace

void GdiEmfTxt::Prepare(EmfDeviceContext *dc, EmfPlayState &, SplFont *font)
{
    if (!advances.empty() && angle != NoAngle)
        return;
    SplLogFont lf;
    if (dc && dc->SelectedLogFont())
        lf = *dc->SelectedLogFont();
    else if (font)
        lf = font->lf;
    if (advances.empty()) {
        advances.resize(size_t(text.size()));
        for (int i = 0; i < text.size(); ++i) {
            const double a = font ? font->CharAdvance(text.at(i).unicode(), lf.lfHeight) : 1.0;
            advances[size_t(i)] = qint32(a + 0.5);
        }
    }
    angle = lf.lfOrientation / -10.0;
}

GPoint GdiEmfTxt::MapToPage(const GPoint &p, EmfPlayState &state, int direction)
{
    const GMatrix m = state.PageMatrix();
    return direction == 1 ? m.TransformPoint(p) : m.InverseTransformPoint(p);
}

int GdiEmfTxt::Draw(EmfDeviceContext *dc, EmfPlayState &state, SplFont *font)
{
    if (!smallRecord.isEmpty()) {
        float eyScale;
        std::memcpy(&eyScale, smallRecord.constData() + 32, 4);
        if (eyScale < 0)
            return 0;
    }
    const quint32 align = state.TextAlignment();
    GPoint ref(refX, refY);
    if (align & kUpdateCp)
        ref = dc ? GPoint(dc->CurrentPosition().x(), dc->CurrentPosition().y())
                 : GPoint(state.CurrentDcState().curX, state.CurrentDcState().curY);
    const SplLogFont *lf = dc ? dc->SelectedLogFont() : nullptr;
    const double h = lf ? std::abs(double(lf->lfHeight)) : (font ? std::abs(double(font->lf.lfHeight)) : 0.0);
    const double e = font ? font->Descent(1.0) : 0.0;
    double b, d, g;
    if ((align & 24) == 24) {
        b = e * h;
        d = -h;
        g = e * h - h;
    } else if (align & 8) {
        b = h;
        d = -h;
        g = -h;
    } else {
        b = 0;
        d = h;
        g = 0;
    }
    const int n = text.size();
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += i < int(advances.size()) ? advances[size_t(i)] : 0;
    double s = (align & 6) == 6 ? -0.5 * sum : (align & 2) ? -sum : 0.0;
    const GMatrix r = rotation(angle);
    const bool rebuild = frames.size() != size_t(4 * n);
    if (rebuild)
        frames.assign(size_t(4 * n), GPoint());

    for (int i = 0; i < n; ++i) {
        const double a = i < int(advances.size()) ? advances[size_t(i)] : 0;
        int layers = 0;
        const EmfTxtInside mark = CombinedMark(i, &layers);
        const quint32 savedText = dc ? dc->TextColor() : 0;
        const quint32 savedBack = dc ? dc->BkColor() : 0;
        const int savedMode = dc ? dc->BkMode() : 0;
        int flags = 0;
        if (layers > 0 && dc) {
            if (mark.flags & kInvert) {
                dc->SetBkMode(2);
                const quint32 textInv = savedText ^ 0xFFFFFF;
                const quint32 backInv = savedBack ^ 0xFFFFFF;
                dc->SetTextColor(textInv);
                dc->SetBkColor(textInv == backInv ? savedText : backInv);
            } else {
                if (mark.flags & EmfTxtInside::UseTextColor)
                    dc->SetTextColor(mark.textColor);
                if (mark.flags & EmfTxtInside::UseBackColor) {
                    dc->SetBkColor(mark.backColor);
                    dc->SetBkMode(2);
                }
            }
            if (mark.flags & EmfTxtInside::Bold)
                flags |= EmfDeviceContext::TextBold;
            if (mark.flags & EmfTxtInside::Italic)
                flags |= EmfDeviceContext::TextItalic;
            if (mark.flags & EmfTxtInside::Underline)
                flags |= EmfDeviceContext::TextUnderline;
        }
        // The character's cell and glyph follow the turned baseline.
        const GPoint origin = r.TransformPoint(GPoint(s, g)) + ref;
        if (rebuild) {
            const GPoint corners[4] = {GPoint(0, b), GPoint(a, b), GPoint(a, b + d), GPoint(0, b + d)};
            for (int k = 0; k < 4; ++k) {
                GPoint p = r.TransformPoint(GPoint(s + corners[k].x, corners[k].y)) + ref;
                state.TransformByWorld(&p.x, &p.y);
                p = MapToPage(p, state, 1);
                frames[size_t(4 * i + k)] = GPoint(roundHalfAway(p.x), roundHalfAway(p.y));
            }
        }
        if (dc)
            dc->TextOutChar(QPointF(roundHalfAway(origin.x), roundHalfAway(origin.y)), text.at(i), flags);
        s += a;
        if ((align & kUpdateCp) && dc) {
            const GPoint next = r.TransformPoint(GPoint(s, 0)) + ref;
            dc->MoveTo(QPointF(roundHalfAway(next.x), roundHalfAway(next.y)));
        }
        if (layers > 0 && dc) {
            dc->SetTextColor(savedText);
            dc->SetBkColor(savedBack);
            dc->SetBkMode(savedMode);
        }
    }
    return 1;
}

bool GdiEmfTxt::GetFrame(int index, qint32 corners[8]) const
{
    if (index < 0)
        index = 0;
    if (frames.empty() || size_t(4 * index + 3) >= frames.size())
        return false;
    for (int k = 0; k < 4; ++k) {
        corners[2 * k] = Spl::ToInt32(frames[size_t(4 * index + k)].x);
        corners[2 * k + 1] = Spl::ToInt32(frames[size_t(4 * index + k)].y);
    }
    return true;
}

bool GdiEmfTxt::GetCharRect(int index, EmfRectL *rect) const
{
    qint32 c[8];
    if (!rect || !GetFrame(index, c))
        return false;
    rect->left = c[0];
    rect->bottom = c[1];
    rect->right = c[4];
    rect->top = c[5];
    return true;
}

void GdiEmfTxt::GetRangeRect(int first, int last, EmfRectL *rect) const
{
    if (!rect)
        return;
    if (first == -1 && last == -1) {
        first = 0;
        last = text.size() - 1;
    }
    if (last < first)
        std::swap(first, last);
    qint32 c[8];
    if (first >= 0 && GetFrame(first, c)) {
        rect->left = c[0];
        rect->bottom = c[1];
    }
    if (last >= 0 && GetFrame(last, c)) {
        rect->right = c[4];
        rect->top = c[5];
    }
}

int GdiEmfTxt::HitTest(const GPoint &point) const
{
    const int n = int(frames.size() / 4);
    for (int i = 0; i < n; ++i) {
        const GPoint *corners = &frames[size_t(4 * i)];
        // Cells turn one way in page coordinates when their box starts at the baseline and the
        // other way when it starts at the top; either way a point inside is inside.
        if (GVector::InsideConvex(point, corners, 4))
            return i;
        const GPoint reversed[4] = {corners[3], corners[2], corners[1], corners[0]};
        if (GVector::InsideConvex(point, reversed, 4))
            return i;
    }
    return -1;
}

void GdiEmfTxt::Mark(const EmfTxtInside &range, qint32 layerId)
{
    EmfTxtInside copy = range;
    copy.removal = 0;
    layers.Layer(layerId).Merge(copy);
}

bool GdiEmfTxt::BoxMatches(const GPoint &bmin, const GPoint &bmax, const EmfRectL &rect, int mode)
{
    if (rect.left == rect.right || rect.top == rect.bottom)
        return false;
    const double x1 = rect.left, y1 = rect.top, x2 = rect.right, y2 = rect.bottom;
    const GPoint smin(std::min(x1, x2), std::min(y1, y2));
    const GPoint smax(std::max(x1, x2), std::max(y1, y2));
    const bool intersects = smax.x >= bmin.x && smax.y >= bmin.y && bmax.x >= smin.x && bmax.y >= smin.y;
    if (mode == 1)
        return intersects;
    if (smin.x <= bmin.x && smin.y <= bmin.y && smax.x >= bmax.x && smax.y >= bmax.y)
        return true;
    if (smax.y <= bmin.y || smin.y >= bmax.y)
        return false;
    if (smin.y <= bmin.y && smax.y >= bmax.y)
        return true;
    if (smin.y >= bmin.y && smax.y <= bmax.y)
        return intersects;
    const bool upperIsLeft = (x1 < x2 && y1 < y2) || (x1 >= x2 && y1 > y2);
    if (upperIsLeft) {
        if (smin.y > bmin.y)
            return bmax.x >= smin.x;
        return bmax.x <= smax.x;
    }
    auto within = [&](double y) { return y > bmin.y && y < bmax.y; };
    if (x1 < x2 && y1 > y2) {
        if (within(y2))
            return bmin.x >= x2;
        if (within(y1))
            return bmax.x < x1;
        return false;
    }
    if (within(y1))
        return bmax.x >= x1;
    if (within(y2))
        return bmin.x < x2;
    return false;
}

bool GdiEmfTxt::MarkRect(const EmfRectL &rect, const EmfTxtInside &range, qint32 layerId, int mode)
{
    const int n = int(frames.size() / 4);
    int first = -1, last = -1;
    for (int i = 0; i < n; ++i) {
        GPoint bmin(1e300, 1e300), bmax(-1e300, -1e300);
        for (int k = 0; k < 4; ++k) {
            const GPoint &p = frames[size_t(4 * i + k)];
            bmin = GPoint(std::min(bmin.x, p.x), std::min(bmin.y, p.y));
            bmax = GPoint(std::max(bmax.x, p.x), std::max(bmax.y, p.y));
        }
        if (BoxMatches(bmin, bmax, rect, mode)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return false;
    EmfTxtInside copy = range;
    copy.start = first;
    copy.end = last;
    Mark(copy, layerId);
    return true;
}

void GdiEmfTxt::ResetMark(qint32 layerId)
{
    layers.layers.erase(layerId);
}

bool GdiEmfTxt::GetMark(qint32 layerId, int index, EmfTxtInside *range) const
{
    const EmfTxtLayer *layer = layers.FindLayer(layerId);
    if (!layer || index < 0 || size_t(index) >= layer->ranges.size())
        return false;
    if (range)
        *range = *std::next(layer->ranges.begin(), index);
    return true;
}

int GdiEmfTxt::MarkCount(qint32 layerId) const
{
    const EmfTxtLayer *layer = layers.FindLayer(layerId);
    return layer ? int(layer->ranges.size()) : 0;
}

EmfTxtInside GdiEmfTxt::CombinedMark(int index, int *count) const
{
    EmfTxtInside acc;
    int marked = 0;
    for (const auto &entry : layers.layers) {
        for (const EmfTxtInside &r : entry.second.ranges) {
            if (!r.Contains(index))
                continue;
            acc.start = r.start;
            acc.end = r.end;
            qint32 f = r.flags;
            if ((acc.flags & kInvert) && (f & (EmfTxtInside::UseBackColor | EmfTxtInside::UseTextColor)))
                acc.flags &= ~kInvert;
            if (acc.flags & EmfTxtInside::UseTextColor) {
                if (f & EmfTxtInside::UseTextColor) {
                    acc.textColor = r.textColor;
                } else if (f & kInvert) {
                    acc.textColor ^= 0xFFFFFF;
                    f &= ~kInvert;
                }
            } else {
                acc.textColor = r.textColor;
            }
            if ((acc.flags & EmfTxtInside::UseBackColor) && !(f & EmfTxtInside::UseBackColor)) {
                if (f & kInvert) {
                    acc.backColor ^= 0xFFFFFF;
                    f &= ~kInvert;
                }
            } else {
                acc.backColor = r.backColor;
            }
            acc.flags |= f;
            ++marked;
            break;
        }
    }
    if (count)
        *count = marked;
    return acc;
}
