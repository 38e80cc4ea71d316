#include "gcolor.h"

#include "gstatus.h"

#include <QPainter>
#include <QTextStream>

void GColor::Clone(GObject **out) const
{
    if (!out)
        return;
    auto *copy = new GColor;
    copy->value = value;
    copy->pen = pen;
    copy->brush = brush;
    *out = copy;
}

void GColor::Draw(GStatus *state, QPainter *painter, int)
{
    if (state)
        state->SetCurrentColor(*this);
    if (painter) {
        painter->setPen(pen);
        painter->setBrush(brush);
    }
}

void GColor::Dump(QTextStream &out, int) const
{
    out << "GColor\n";
}
