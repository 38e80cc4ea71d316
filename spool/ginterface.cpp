#include "ginterface.h"

#include "gvector.h"

#include <cmath>
#include <cstdlib>

void GInterface::TransformPoint(GPoint *p) const
{
    if (!p)
        return;
    *p = m_view.TransformPoint(m_state.matrix.TransformPoint(*p));
}

void GInterface::ReTransformPoint(GPoint *p) const
{
    if (!p)
        return;
    *p = m_state.matrix.InverseTransformPoint(m_view.InverseTransformPoint(*p));
}

void GInterface::ComputeViewBounds()
{
    objects.ComputeBounds(nullptr);
    m_bounds = objects.box;
}

int GInterface::SetCurrentPage(long n)
{
    if (n < 0) {
        m_currentPage = 0;
        return 0;
    }
    if (n > ObjectCount()) {
        m_currentPage = ObjectCount();
        return 0;
    }
    m_currentPage = n;
    return 1;
}

void GInterface::SetViewMatrix(const GMatrix &m)
{
    m_view.Copy(m);
    m_flags |= RepaintFlag;
}

void GInterface::GetViewMatrix(GMatrix *out) const
{
    if (out)
        out->Copy(m_view);
}

void GInterface::FitPage()
{
    m_view.Identity();
    ComputeViewBounds();
    if (m_bounds.IsUnset())
        return;
    m_flags |= RepaintFlag;
    const long w = std::labs(long(lastRight) - lastLeft);
    const long h = std::labs(long(lastBottom) - lastTop);
    if (w == 0 || h == 0)
        return;
    const double bwd = m_bounds.largest.x >= m_bounds.smallest.x ? m_bounds.largest.x - m_bounds.smallest.x : 0;
    const double bhd = m_bounds.largest.y >= m_bounds.smallest.y ? m_bounds.largest.y - m_bounds.smallest.y : 0;
    long bw = long(bwd), bh = long(bhd);
    if (bw == 0)
        bw = 1;
    if (bh == 0)
        bh = 1;
    double t, e;
    if (w / bw >= h / bh) {
        t = double(h);
        e = bhd;
    } else {
        t = double(w);
        e = bwd;
    }
    GPoint r1 = m_view.Row1(), r2 = m_view.Row2();
    if (GVector::IsZero(r1) || GVector::IsZero(r2)) {
        r1 = GPoint(1, 0);
        r2 = GPoint(0, 1);
    } else {
        GVector::Normalize(r1);
        GVector::Normalize(r2);
    }
    const double s = e != 0 ? t / e : 1.0;
    m_view.SetRow1(GPoint(r1.x * s, r1.y * s));
    m_view.SetRow2(GPoint(r2.x * s, r2.y * s));
    m_view.ResetTranslation();
    GMatrix copy(m_view);
    if (m_mirror == 1)
        copy.MirrorY();
    const GPoint lt = copy.TransformPoint(GPoint(lastLeft, lastTop));
    m_view.SetTranslation(GPoint(-lt.x, -lt.y));
    m_flags |= RepaintFlag;
}
