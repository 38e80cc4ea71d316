#include "gmatrix.h"

#include "gvector.h"

#include <algorithm>
#include <cmath>

GMatrix::GMatrix()
{
    Identity();
}

GMatrix::GMatrix(double a11, double a12, double a21, double a22, double a31, double a32)
    : m11(a11), m12(a12), m13(0.0), m21(a21), m22(a22), m23(0.0), m31(a31), m32(a32), m33(1.0)
{
}

void GMatrix::Identity()
{
    m11 = 1.0; m12 = 0.0; m13 = 0.0;
    m21 = 0.0; m22 = 1.0; m23 = 0.0;
    m31 = 0.0; m32 = 0.0; m33 = 1.0;
}

void GMatrix::TransformVector(GPoint *v) const
{
    if (!v)
        return;
    const double x = v->x * m11 + v->y * m21;
    const double y = v->x * m12 + v->y * m22;
    v->x = x;
    v->y = y;
}

void GMatrix::PreMultiply(const GMatrix &x)
{
    const double a[3][3] = {{x.m11, x.m12, x.m13}, {x.m21, x.m22, x.m23}, {x.m31, x.m32, x.m33}};
    const double b[3][3] = {{m11, m12, m13}, {m21, m22, m23}, {m31, m32, m33}};
    double c[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    m11 = c[0][0]; m12 = c[0][1]; m13 = c[0][2];
    m21 = c[1][0]; m22 = c[1][1]; m23 = c[1][2];
    m31 = c[2][0]; m32 = c[2][1]; m33 = c[2][2];
}

void GMatrix::Translate(double dx, double dy)
{
    Translate(GPoint(dx, dy));
}

void GMatrix::Translate(const GPoint &d)
{
    PreMultiply(GMatrix(1.0, 0.0, 0.0, 1.0, d.x, d.y));
}

void GMatrix::AddOffset(const GPoint &d)
{
    m31 += d.x;
    m32 += d.y;
}

void GMatrix::Scale(const GPoint &s)
{
    PreMultiply(GMatrix(s.x, 0.0, 0.0, s.y, 0.0, 0.0));
}

void GMatrix::Scale(double s)
{
    Scale(GPoint(s, s));
}

void GMatrix::Rotate(double degrees)
{
    const double a = degrees * 0.017453292519943295;
    const double c = std::cos(a);
    const double s = std::sin(a);
    PreMultiply(GMatrix(c, s, -s, c, 0.0, 0.0));
}

void GMatrix::MirrorY()
{
    Scale(GPoint(1.0, -1.0));
}

double GMatrix::Determinant() const
{
    return m11 * (m22 * m33 - m23 * m32) - m12 * (m21 * m33 - m23 * m31) + m13 * (m21 * m32 - m22 * m31);
}

void GMatrix::Invert()
{
    const double det = Determinant();
    if (std::fabs(det) < 1e-10) {
        Identity();
        return;
    }
    GMatrix r;
    r.m11 = (m22 * m33 - m23 * m32) / det;
    r.m12 = (m13 * m32 - m12 * m33) / det;
    r.m13 = (m12 * m23 - m13 * m22) / det;
    r.m21 = (m23 * m31 - m21 * m33) / det;
    r.m22 = (m11 * m33 - m13 * m31) / det;
    r.m23 = (m13 * m21 - m11 * m23) / det;
    r.m31 = (m21 * m32 - m22 * m31) / det;
    r.m32 = (m12 * m31 - m11 * m32) / det;
    r.m33 = (m11 * m22 - m12 * m21) / det;
    *this = r;
}

void GMatrix::Multiply(const GMatrix &o)
{
    const double n11 = m11 * o.m11 + m12 * o.m21 + m13 * o.m31;
    const double n12 = m11 * o.m12 + m12 * o.m22 + m13 * o.m32;
    const double n21 = m21 * o.m11 + m22 * o.m21 + m23 * o.m31;
    const double n22 = m21 * o.m12 + m22 * o.m22 + m23 * o.m32;
    const double n31 = m31 * o.m11 + m32 * o.m21 + m33 * o.m31;
    const double n32 = m31 * o.m12 + m32 * o.m22 + m33 * o.m32;
    m11 = n11; m12 = n12;
    m21 = n21; m22 = n22;
    m31 = n31; m32 = n32;
}

GPoint GMatrix::TransformPoint(const GPoint &p) const
{
    return GPoint(p.x * m11 + p.y * m21 + m31, p.x * m12 + p.y * m22 + m32);
}

GPoint GMatrix::InverseTransformPoint(const GPoint &p) const
{
    GMatrix inverse(*this);
    inverse.Invert();
    return inverse.TransformPoint(p);
}

bool GMatrix::Equals(const GMatrix &o) const
{
    const double a[9] = {m11, m12, m13, m21, m22, m23, m31, m32, m33};
    const double b[9] = {o.m11, o.m12, o.m13, o.m21, o.m22, o.m23, o.m31, o.m32, o.m33};
    for (int i = 0; i < 9; ++i)
        if (!(std::fabs(a[i] - b[i]) < 1e-10))
            return false;
    return true;
}

int GMatrix::FitRect(const GPoint &a, const GPoint &b, const GPoint &size)
{
    const GPoint d = b - a;
    if (GVector::IsNearZero(d.x) || GVector::IsNearZero(d.y))
        return 0;
    const double s = std::min(size.x / d.x, size.y / d.y);
    Identity();
    Scale(s);
    AddOffset(TransformPoint(-a));
    return 1;
}
