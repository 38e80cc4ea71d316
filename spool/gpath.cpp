#include "gpath.h"

#include <QTextStream>

GPath::~GPath()
{
    Clear();
}

void GPath::Clone(GObject **out) const
{
    if (!out)
        return;
    auto *copy = new GPath;
    copy->children.CloneFrom(children);
    if (start)
        copy->start = std::make_unique<GPoint>(*start);
    copy->current = current ? std::make_unique<GPoint>(*current) : nullptr;
    copy->pathFlags = pathFlags;
    *out = copy;
}

// The children emit no path segments of their own in this library, so drawing a path is drawing them.
void GPath::Draw(GStatus *state, QPainter *painter, int flags)
{
    children.Draw(state, painter, flags);
}

void GPath::Transform(const GMatrix *matrix)
{
    children.Transform(matrix);
}

void GPath::Dump(QTextStream &out, int depth) const
{
    out << "GPath\n\n";
    children.Dump(out, depth + 1);
}

void GPath::Notify(void *argument)
{
    children.Notify(argument);
}

void GPath::Clear()
{
    children.Clear();
    start.reset();
    current.reset();
}

void GPath::ComputeBounds(void *argument)
{
    children.ComputeBounds(argument);
    box = children.box;
}
