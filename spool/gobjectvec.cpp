#include "gobjectvec.h"

#include "gmatrix.h"
#include "gstatus.h"

#include <QTextStream>

GObjectVec::~GObjectVec()
{
    Clear();
}

void GObjectVec::CloneFrom(const GObjectVec &other)
{
    Clear();
    for (const GObject *child : other.children) {
        GObject *copy = nullptr;
        if (child)
            child->Clone(&copy);
        children.push_back(copy);
    }
    origin = other.origin;
}

void GObjectVec::Clone(GObject **out) const
{
    if (!out)
        return;
    auto *copy = new GObjectVec;
    copy->CloneFrom(*this);
    *out = copy;
}

void GObjectVec::Draw(GStatus *state, QPainter *painter, int flags)
{
    for (GObject *child : children) {
        if (child)
            child->Draw(state, painter, flags);
        if (state && (state->flags & GStatus::StopDrawing))
            break;
    }
}

void GObjectVec::Transform(const GMatrix *matrix)
{
    if (!matrix)
        return;
    GMatrix moved(*matrix);
    moved.AddOffset(origin);
    for (GObject *child : children)
        if (child)
            child->Transform(&moved);
}

void GObjectVec::Dump(QTextStream &out, int depth) const
{
    out << "GObjectVec\n\n";
    for (const GObject *child : children)
        if (child)
            child->Dump(out, depth + 1);
}

void GObjectVec::Notify(void *argument)
{
    for (GObject *child : children)
        if (child)
            child->Notify(argument);
}

void GObjectVec::Clear()
{
    for (GObject *child : children)
        delete child;
    children.clear();
}

void GObjectVec::ComputeBounds(void *)
{
    box = GBox();
    for (const GObject *child : children) {
        const GBox *b = child ? child->GetBounds() : nullptr;
        if (b && !b->IsUnset())
            box.Extend(*b);
    }
}
