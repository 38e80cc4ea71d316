#include "sectormenu.h"

#include <QBitmap>
#include <QPainter>

#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr int FullCircle = 5760;
} // namespace

SectorMenu::SectorMenu(const QIcon &icon, QWidget *parent)
    : QtPieMenu(icon, parent, "", 15, 75)
{
    setup();
}

SectorMenu::SectorMenu(const QString &text, QWidget *parent)
    : QtPieMenu(text, parent, "", 15, 75)
{
    setup();
}

int SectorMenu::menuDepth() const
{
    int depth = 0;
    for (QWidget *ancestor = parentWidget(); qobject_cast<SectorMenu *>(ancestor); ancestor = ancestor->parentWidget())
        ++depth;
    return depth;
}

void SectorMenu::setup()
{
    setAutoActivateSubMenus(true);
    const int depth = menuDepth();
    setInnerRadius(70 * depth);
    setOuterRadius(innerRadius() + 70);
    setFixedSize(2 * outerRadius() + 1, 2 * outerRadius() + 1);
}

void SectorMenu::UpdateSector()
{
    auto *parentMenu = qobject_cast<SectorMenu *>(parentWidget());
    if (!parentMenu || menuDepth() == 0) {
        m_sectorStart = 1440;
        m_sectorSpan = FullCircle;
        return;
    }
    const int siblings = qMax(1, parentMenu->count());
    int index = 0;
    for (int i = 0; i < parentMenu->count(); ++i) {
        if (parentMenu->subMenuAt(i) == this)
            index = i;
    }
    m_sectorSpan = parentMenu->sectorSpan() / siblings;
    // Counted from 45 degrees, not from the parent's own start.
    m_sectorStart = 720 + index * m_sectorSpan;
}

int SectorMenu::indexAt(const QPoint &pos)
{
    if (count() == 0 || m_sectorSpan / count() == 0)
        return -1;
    int angle = int(angleAt(pos) * 180.0 / Pi * 16.0) - m_sectorStart;
    if (angle < 0)
        angle += FullCircle;
    const int index = angle / (m_sectorSpan / count());
    return index >= 0 && index < count() ? index : -1;
}

void SectorMenu::generateMask(QBitmap *mask)
{
    UpdateSector();
    QPainter painter(mask);
    painter.setPen(Qt::color1);
    painter.setBrush(Qt::color1);
    painter.drawPie(QRect(0, 0, 2 * outerRadius(), 2 * outerRadius()), m_sectorStart, m_sectorSpan);
    if (innerRadius() > 0) {
        painter.setPen(Qt::color0);
        painter.setBrush(Qt::color0);
        const QPoint centre(outerRadius(), outerRadius());
        painter.drawEllipse(centre, innerRadius(), innerRadius());
    }
}

void SectorMenu::reposition()
{
    if (menuDepth() == 0)
        return;
    QWidget *parentMenu = parentWidget();
    const QPoint parentCentre = parentMenu->mapToGlobal(parentMenu->rect().center());
    // move() places the frame; the client area sits inside it by the frame's margins.
    const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
    move(parentCentre - rect().center() - frameOffset);
}

void SectorMenu::showEvent(QShowEvent *event)
{
    QtPieMenu::showEvent(event);
    // Frame margins are known once the window exists.
    reposition();
}

void SectorMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    const int n = count();
    if (n == 0)
        return;
    const int step = m_sectorSpan / n;
    const QRect square(0, 0, 2 * outerRadius() - 1, 2 * outerRadius() - 1);
    const QPointF centre = QRectF(rect()).center();
    for (int i = 0; i < n; ++i) {
        const bool isCurrent = i == highlightedItem();
        QPen pen(Qt::white, isCurrent ? 1 : 2);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        if (isCurrent)
            painter.setBrush(palette().highlight());
        else if (itemType(i) == Menu)
            painter.setBrush(palette().dark());
        else
            painter.setBrush(QColor(206, 206, 206));
        painter.drawPie(square, m_sectorStart + i * step, step);

        const double middle = (m_sectorStart + i * step + step / 2.0) / 16.0 * Pi / 180.0;
        const double radius = (innerRadius() + outerRadius()) / 2.0 + 20;
        const QPointF at = centre + QPointF(std::cos(middle) * radius, -std::sin(middle) * radius);
        const QPixmap icon = itemIcon(i).pixmap(32, 32);
        const QString label = itemText(i);
        const int textWidth = painter.fontMetrics().horizontalAdvance(label);
        const int iconWidth = icon.isNull() ? 0 : icon.width();
        const double left = at.x() - (iconWidth + textWidth) / 2.0;
        if (!icon.isNull())
            painter.drawPixmap(QPointF(left, at.y() - icon.height() / 2.0), icon);
        painter.setPen(isCurrent ? QColor(Qt::darkRed) : QColor(Qt::lightGray));
        painter.drawText(QPointF(left + iconWidth, at.y()), label);
    }
}
