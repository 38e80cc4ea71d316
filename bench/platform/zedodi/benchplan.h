#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRandomGenerator>
#include <QSize>
#include <QString>

// What a plan sheet of the benchmarks shows: coloured lines of a given reach and parcel labels,
// scattered over an area in 0.1 mm units.
inline void DrawPlanLinesAndLabels(QPainter &painter, QRandomGenerator &random, const QSize &area, int lines,
                                   int labels, int reach)
{
    for (int i = 0; i < lines; ++i) {
        painter.setPen(QPen(QColor::fromHsv(random.bounded(360), 200, 150), random.bounded(1, 6)));
        const QPoint a(random.bounded(area.width()), random.bounded(area.height()));
        painter.drawLine(a, a + QPoint(random.bounded(-reach, reach), random.bounded(-reach, reach)));
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(25);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < labels; ++i)
        painter.drawText(QPoint(random.bounded(area.width() - 300), random.bounded(30, area.height())),
                         QStringLiteral("Flurstück %1").arg(i));
}
