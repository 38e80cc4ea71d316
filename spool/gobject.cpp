#include "gobject.h"

#include <QTextStream>

void GObject::Clone(GObject **) const {}

void GObject::Draw(GStatus *, QPainter *, int) {}

void GObject::Transform(const GMatrix *) {}

void GObject::Dump(QTextStream &out, int) const
{
    out << "Object\n";
}
