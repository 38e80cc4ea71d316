#pragma once

#include "gobjectvec.h"

#include <memory>

// A figure built from child objects, closed, stroked or filled as its flags say.
class PAGESPOOL_EXPORT GPath : public GObject
{
public:
    enum Flags { CloseFigure = 1, Stroke = 2, FillWinding = 4, FillAlternate = 8 };

    GPath() = default;
    ~GPath() override;

    void Clone(GObject **out) const override;
    void Draw(GStatus *state, QPainter *painter, int flags) override;
    void Transform(const GMatrix *matrix) override;
    void Dump(QTextStream &out, int depth) const override;
    void Notify(void *argument) override;
    void Clear() override;
    void ComputeBounds(void *argument) override;
    const GBox *GetBounds() const override { return &box; }
    int TypeCode() const override { return 2; }

    std::unique_ptr<GPoint> start;
    std::unique_ptr<GPoint> current = std::make_unique<GPoint>();
    long pathFlags = 0;
    GObjectVec children;
    GBox box;
};
