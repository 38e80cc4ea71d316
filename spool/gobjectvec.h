#pragma once

#include "gobject.h"
#include "gpoint.h"

#include <vector>

// An owning list of graphic objects with a shared origin.
class PAGESPOOL_EXPORT GObjectVec : public GObject
{
public:
    GObjectVec() = default;
    ~GObjectVec() override;

    void Clone(GObject **out) const override;
    void Draw(GStatus *state, QPainter *painter, int flags) override;
    void Transform(const GMatrix *matrix) override;
    void Dump(QTextStream &out, int depth) const override;
    void Notify(void *argument) override;
    void Clear() override;
    void ComputeBounds(void *argument) override;
    const GBox *GetBounds() const override { return &box; }

    // Takes ownership of the object (null stays null).
    void Append(GObject *object) { children.push_back(object); }
    // Copies the children and the origin of another list into this one.
    void CloneFrom(const GObjectVec &other);

    std::vector<GObject *> children;
    GBox box;
    GPoint origin;
};
