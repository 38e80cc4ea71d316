#include "ruvrotatedlabel.h"

#include <QPainter>

RuvRotatedLabel::RuvRotatedLabel(QWidget *parent)
    : QLabel(parent)
{
}

void RuvRotatedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int advance = painter.fontMetrics().horizontalAdvance(text());
    painter.translate(width() / 2 + 5, advance / 2 + height() / 2);
    painter.rotate(270);
    painter.drawText(0, 0, text());
}
