#pragma once

#include "gpoint.h"
#include "pagespool_global.h"

// 3x3 affine matrix used with row vectors: (x, y) maps to (x*m11 + y*m21 + m31, x*m12 + y*m22 + m32).
// The operations that change the matrix put the new transform in front (M := X * M), so the operation
// called last acts first on a point.
class PAGESPOOL_EXPORT GMatrix
{
public:
    GMatrix();
    GMatrix(double a11, double a12, double a21, double a22, double a31, double a32);
    virtual ~GMatrix() = default;
    GMatrix(const GMatrix &) = default;
    GMatrix &operator=(const GMatrix &) = default;

    virtual void TransformVector(GPoint *v) const;
    virtual void Translate(double dx, double dy);
    virtual void Translate(const GPoint &d);
    virtual void AddOffset(const GPoint &d);
    virtual void Scale(const GPoint &s);
    virtual void Scale(double s);
    virtual void Rotate(double degrees);
    virtual void MirrorY();
    // Near-singular matrices (|det| < 1e-10) become the identity.
    virtual void Invert();

    void Identity();
    double Determinant() const;
    // M := M * other, for the first two columns only.
    void Multiply(const GMatrix &other);
    void Copy(const GMatrix &other) { *this = other; }

    GPoint Row1() const { return GPoint(m11, m12); }
    GPoint Row2() const { return GPoint(m21, m22); }
    GPoint Translation() const { return GPoint(m31, m32); }
    void SetRow1(const GPoint &p) { m11 = p.x; m12 = p.y; }
    void SetRow2(const GPoint &p) { m21 = p.x; m22 = p.y; }
    void SetTranslation(const GPoint &p) { m31 = p.x; m32 = p.y; }
    void ResetTranslation() { m31 = m32 = 0.0; }

    GPoint TransformPoint(const GPoint &p) const;
    GPoint InverseTransformPoint(const GPoint &p) const;
    bool Equals(const GMatrix &other) const;
    // Scales uniformly so that the rectangle a-b fits into size with a at the origin; 0 for a flat rectangle.
    int FitRect(const GPoint &a, const GPoint &b, const GPoint &size);

    double m11, m12, m13;
    double m21, m22, m23;
    double m31, m32, m33;

private:
    void PreMultiply(const GMatrix &x);
};
