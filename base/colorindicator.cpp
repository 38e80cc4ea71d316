#include "colorindicator.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

void DrawColorIndicator(QLabel &label, QColor color, unsigned char alpha, bool hasColor)
{
    QPixmap pixmap(label.size());
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        if (hasColor) {
            color.setAlpha(alpha);
            painter.fillRect(pixmap.rect(), color);
        } else {
            painter.setPen(QPen(QBrush(Qt::red), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawLine(0, pixmap.height() - 1, pixmap.width() - 1, 0);
        }
    }
    label.setPixmap(pixmap);
}
