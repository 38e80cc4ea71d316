#pragma once

#include "gobject.h"

#include <QBrush>
#include <QPen>

// A drawing colour: the pen and brush that objects after it are drawn with.
class PAGESPOOL_EXPORT GColor : public GObject
{
public:
    GColor() = default;

    void Clone(GObject **out) const override;
    void Draw(GStatus *state, QPainter *painter, int flags) override;
    void Dump(QTextStream &out, int depth) const override;
    int TypeCode() const override { return 13; }

    long value = 0;
    QPen pen = QPen(Qt::NoPen);
    QBrush brush;
};
