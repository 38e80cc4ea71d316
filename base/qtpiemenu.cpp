#include "qtpiemenu.h"

#include "qtpieaction.h"

#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2 * Pi;
constexpr int HoverDelayMs = 250;
constexpr int DragMoves = 6; // more moves than this with a button held make a drag
constexpr int ShadeFactor = 125;

// Shared by all pie menus of the process: no mouse button was held at the last move.
bool s_noButtonHeld = true;

QColor Shade(const QColor &color, bool shaded)
{
    return shaded ? color.darker(ShadeFactor) : color;
}

QColor Average(const QColor &a, const QColor &b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// 16ths of a degree from radians, the unit of QPainter::drawPie.
int Sixteenths(double radians)
{
    return int(radians * 180.0 / Pi * 16.0);
}
} // namespace

QtPieMenu::QtPieMenu(const QIcon &icon, const QString &text, QWidget *parent, const char *name,
                     unsigned int innerRadius, unsigned int outerRadius)
    : QtPieItem(icon, text, 1, parent)
    , m_innerRadius(int(innerRadius))
    , m_outerRadius(int(outerRadius))
{
    init(name);
}

QtPieMenu::QtPieMenu(const QIcon &icon, QWidget *parent, const char *name, unsigned int innerRadius,
                     unsigned int outerRadius)
    : QtPieMenu(icon, QString(), parent, name, innerRadius, outerRadius)
{
}

QtPieMenu::QtPieMenu(const QString &text, QWidget *parent, const char *name, unsigned int innerRadius,
                     unsigned int outerRadius)
    : QtPieMenu(QIcon(), text, parent, name, innerRadius, outerRadius)
{
}

QtPieMenu::~QtPieMenu()
{
    deleteItems(-1);
}

void QtPieMenu::init(const char *name)
{
    setMouseTracking(true);
    setObjectName(QString::fromLatin1(name));
    m_pixmap = QPixmap(2 * m_outerRadius + 1, 2 * m_outerRadius + 1);
    m_hoverTimer.setSingleShot(true);
    connect(&m_hoverTimer, &QTimer::timeout, this, &QtPieMenu::hoverAlert);
}

int QtPieMenu::type() const
{
    return Menu;
}

void QtPieMenu::deleteItems(int index)
{
    if (index < 0) {
        const QList<QtPieItem *> items = m_items;
        m_items.clear();
        qDeleteAll(items);
        return;
    }
    if (index < m_items.size())
        delete m_items.takeAt(index);
}

QtPieAction *QtPieMenu::addAction(QtPieAction *action, int index)
{
    if (index < 0 || index > m_items.size())
        index = m_items.size();
    m_items.insert(index, action);
    return action;
}

QtPieAction *QtPieMenu::insertItem(const QIcon &icon, const QString &text, int index)
{
    return addAction(new QtPieAction(icon, text, this), index);
}

QtPieAction *QtPieMenu::insertItem(const QIcon &icon, const QString &text, QObject *receiver, const char *member,
                                   int index)
{
    return addAction(new QtPieAction(icon, text, receiver, member, this), index);
}

QtPieAction *QtPieMenu::insertItem(const QIcon &icon, int index)
{
    return addAction(new QtPieAction(icon, QString(), this), index);
}

QtPieAction *QtPieMenu::insertItem(const QIcon &icon, QObject *receiver, const char *member, int index)
{
    return addAction(new QtPieAction(icon, QString(), receiver, member, this), index);
}

QtPieAction *QtPieMenu::insertItem(const QString &text, int index)
{
    return addAction(new QtPieAction(text, this), index);
}

QtPieAction *QtPieMenu::insertItem(const QString &text, QObject *receiver, const char *member, int index)
{
    return addAction(new QtPieAction(text, receiver, member, this), index);
}

void QtPieMenu::insertItem(QtPieMenu *subMenu, int index)
{
    if (!subMenu)
        return;
    if (index < 0 || index > m_items.size())
        index = m_items.size();
    m_items.insert(index, subMenu);
    connect(subMenu, QOverload<>::of(&QtPieMenu::activated), this, &QtPieMenu::subMenuSelected);
    connect(subMenu, &QtPieMenu::canceled, this, &QtPieMenu::subMenuCanceled);
    connect(subMenu, &QtPieMenu::canceledAll, this, &QtPieMenu::allCanceled);
}

void QtPieMenu::removeItemAt(int index)
{
    if (index < 0 || index >= m_items.size()) {
        qWarning("Attempt to remove item %i from QtPieMenu with %i items.", index, int(m_items.size()));
        return;
    }
    if (index == m_shownSubMenu)
        hideShownSubMenu();
    deleteItems(index);
}

void QtPieMenu::clear()
{
    hideShownSubMenu();
    deleteItems(-1);
    m_highlighted = -2;
}

QtPieItem *QtPieMenu::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QtPieItem *QtPieMenu::highlightedItemPtr() const
{
    return itemAt(m_highlighted);
}

QtPieMenu *QtPieMenu::shownItemPtr() const
{
    return qobject_cast<QtPieMenu *>(itemAt(m_shownSubMenu));
}

int QtPieMenu::itemType(int index) const
{
    const QtPieItem *item = itemAt(index);
    return item ? item->type() : Item;
}

QtPieMenu *QtPieMenu::subMenuAt(int index) const
{
    return qobject_cast<QtPieMenu *>(itemAt(index));
}

QString QtPieMenu::itemText(int index) const
{
    if (const QtPieItem *item = itemAt(index))
        return item->text();
    qWarning("QtPieMenu::itemText(%i) index of of range", index);
    return QString();
}

QIcon QtPieMenu::itemIcon(int index) const
{
    if (const QtPieItem *item = itemAt(index))
        return item->icon();
    qWarning("QtPieMenu::itemIcon(%i) index of of range", index);
    return QIcon();
}

int QtPieMenu::itemWeight(int index) const
{
    if (const QtPieItem *item = itemAt(index))
        return item->weight();
    qWarning("QtPieMenu::itemWeight(%i) index of of range", index);
    return 0;
}

bool QtPieMenu::isItemEnabled(int index) const
{
    if (const QtPieItem *item = itemAt(index))
        return item->isEnabled();
    qWarning("QtPieMenu::isItemEnabled(%i) index of of range", index);
    return false;
}

void QtPieMenu::setItemText(const QString &text, int index)
{
    if (QtPieItem *item = itemAt(index))
        item->setText(text);
    else
        qWarning("QtPieMenu::setItemText(\"%s\", %i) index of of range", qPrintable(text), index);
}

void QtPieMenu::setItemIcon(const QIcon &icon, int index)
{
    if (QtPieItem *item = itemAt(index))
        item->setIcon(icon);
    else
        qWarning("QtPieMenu::setItemIcon(%p, %i) index of of range", static_cast<const void *>(&icon), index);
}

void QtPieMenu::setItemWeight(int weight, int index)
{
    if (QtPieItem *item = itemAt(index))
        item->setWeight(weight);
    else
        qWarning("QtPieMenu::setItemWeight(%i, %i) index of of range", weight, index);
}

void QtPieMenu::setItemEnabled(bool enabled, int index)
{
    if (QtPieItem *item = itemAt(index))
        item->setEnabled(enabled);
    else
        qWarning("QtPieMenu::setItemEnabled(%s, %i) index of of range", enabled ? "true" : "false", index);
}

void QtPieMenu::setHighlightedItem(int index)
{
    m_highlighted = index;
    update();
}

void QtPieMenu::setInnerRadius(int radius)
{
    m_innerRadius = radius;
}

void QtPieMenu::setOuterRadius(int radius)
{
    m_outerRadius = radius;
    m_pixmap = QPixmap(2 * radius + 1, 2 * radius + 1);
    m_maskMade = false;
}

bool QtPieMenu::isTopLevelMenu() const
{
    return parentPieMenu() == nullptr;
}

QtPieMenu *QtPieMenu::parentPieMenu() const
{
    return qobject_cast<QtPieMenu *>(parentWidget());
}

bool QtPieMenu::dragging() const
{
    return !s_noButtonHeld && m_moveCount >= 7;
}

bool QtPieMenu::buttonHeldAndDragged() const
{
    return !s_noButtonHeld && m_moveCount > DragMoves;
}

QSize QtPieMenu::sizeHint() const
{
    return QSize(2 * m_outerRadius + 1, 2 * m_outerRadius + 1);
}

int QtPieMenu::radiusAt(const QPoint &pos) const
{
    const QPoint delta = pos - rect().center();
    return int(std::sqrt(double(delta.x()) * delta.x() + double(delta.y()) * delta.y()));
}

double QtPieMenu::angleAt(const QPoint &pos) const
{
    const QPoint delta = pos - rect().center();
    const double distance = std::sqrt(double(delta.x()) * delta.x() + double(delta.y()) * delta.y());
    if (distance == 0.0)
        return 0.0;
    const double angle = std::acos(delta.x() / distance);
    return delta.y() >= 0 ? TwoPi - angle : angle;
}

double QtPieMenu::indexToAngle(int index, int count, bool centred) const
{
    if (count <= 0)
        return Pi / 2;
    index = ((index % count) + count) % count;
    double total = 0;
    for (const QtPieItem *item : m_items)
        total += item->weight();
    if (m_items.isEmpty())
        total = count;
    const double unit = TwoPi / total;
    double angle = Pi / 2;
    if (centred) {
        angle -= (m_items.isEmpty() ? 1 : m_items.first()->weight()) * unit / 2;
        while (angle < 0)
            angle += TwoPi;
    }
    for (int i = 0; i < index; ++i)
        angle += (i < m_items.size() ? m_items.at(i)->weight() : 1) * unit;
    while (angle > TwoPi)
        angle -= TwoPi;
    return angle;
}

int QtPieMenu::angleToIndex(double angle, int count) const
{
    if (count <= 0)
        return -1;
    double total = 0;
    for (const QtPieItem *item : m_items)
        total += item->weight();
    if (m_items.isEmpty())
        total = count;
    const double unit = TwoPi / total;
    double start = Pi / 2 - (m_items.isEmpty() ? 1 : m_items.first()->weight()) * unit / 2;
    while (start < 0)
        start += TwoPi;
    for (int i = 0; i < count; ++i) {
        const double share = (i < m_items.size() ? m_items.at(i)->weight() : 1) * unit;
        if ((start < angle && angle <= start + share) || (start < angle + TwoPi && angle + TwoPi <= start + share))
            return i;
        start += share;
    }
    return -1;
}

int QtPieMenu::indexAt(const QPoint &pos)
{
    return angleToIndex(angleAt(pos), count());
}

void QtPieMenu::generateMask(QBitmap *mask)
{
    QPainter painter(mask);
    painter.setPen(Qt::color1);
    painter.setBrush(Qt::color1);
    painter.drawEllipse(m_pixmap.rect().adjusted(0, 0, -1, -1));
}

void QtPieMenu::reposition()
{
}

void QtPieMenu::popup(const QPoint &globalPos)
{
    resize(sizeHint());
    m_highlighted = indexAt(mapFromGlobal(QCursor::pos()));
    m_lastActivated = -1;
    m_shaded = false;
    QPoint topLeft = globalPos - QPoint(width() / 2, height() / 2);
    if (const QScreen *screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->geometry();
        topLeft.setX(qMax(topLeft.x(), area.left()));
        topLeft.setY(qMax(topLeft.y(), area.top()));
        topLeft.setX(qMin(topLeft.x(), area.right() - width() + 1));
        topLeft.setY(qMin(topLeft.y(), area.bottom() - height() + 1));
    }
    move(topLeft);
    reposition();
    show();
}

void QtPieMenu::updateHighlightFromPointer()
{
    const int r = radiusAt(m_lastPos);
    if (r < m_innerRadius)
        m_highlighted = -1;
    else if (r <= m_outerRadius)
        m_highlighted = angleToIndex(angleAt(m_lastPos), count());
    else
        m_highlighted = -2;
}

void QtPieMenu::showEvent(QShowEvent *event)
{
    emit aboutToShow();
    if (!m_maskMade) {
        QBitmap mask(m_pixmap.size());
        mask.fill(Qt::color0);
        generateMask(&mask);
        m_pixmap.setMask(mask);
        setMask(mask);
        m_maskMade = true;
    }
    m_moveCount = 0;
    m_lastPos = mapFromGlobal(QCursor::pos());
    updateHighlightFromPointer();
    QtPieItem::showEvent(event);
}

void QtPieMenu::hideEvent(QHideEvent *event)
{
    if (m_lastActivated == -1)
        emit canceled();
    m_highlighted = -2;
    hideShownSubMenu();
    QtPieItem::hideEvent(event);
}

void QtPieMenu::hideShownSubMenu()
{
    QtPieMenu *shown = shownItemPtr();
    if (!shown)
        return;
    emit shown->aboutToHide();
    // The sub-menu's canceled signal would reset this menu's state a second time.
    const bool blocked = shown->blockSignals(true);
    shown->hide();
    shown->blockSignals(blocked);
    m_shownSubMenu = -1;
    m_shaded = false;
    update();
}

void QtPieMenu::mouseMoveEvent(QMouseEvent *event)
{
    m_lastPos = mapFromGlobal(event->globalPos());
    const int r = radiusAt(m_lastPos);
    if (QtPieMenu *parentMenu = parentPieMenu(); parentMenu && r > m_outerRadius) {
        QMouseEvent mapped(event->type(), parentMenu->mapFromGlobal(event->globalPos()), event->globalPos(),
                           event->button(), event->buttons(), event->modifiers());
        parentMenu->mouseMoveEvent(&mapped);
        return;
    }
    ++m_moveCount;
    const int previous = m_highlighted;
    s_noButtonHeld = event->buttons() == Qt::NoButton;
    if (m_autoActivateSubMenus) {
        const int index = indexAt(m_lastPos);
        if (r >= m_innerRadius && r <= m_outerRadius) {
            m_highlighted = index;
        } else if (r < m_innerRadius && index == -1) {
            emit aboutToHide();
            hide();
            return;
        }
    } else if (r >= m_innerRadius
               && (m_shownSubMenu != -1 || r <= m_outerRadius || (!s_noButtonHeld && m_moveCount > DragMoves))) {
        m_highlighted = indexAt(m_lastPos);
    } else {
        m_highlighted = r < m_innerRadius ? -1 : -2;
    }
    if (m_highlighted != previous) {
        emit highlighted(m_highlighted);
        update();
        m_hoverTimer.start(HoverDelayMs);
    }
    if (m_highlighted < 0 || m_highlighted >= count())
        return;
    if (m_autoActivateSubMenus) {
        if (m_highlighted != m_shownSubMenu)
            hideShownSubMenu();
        activateItem(Hover);
        return;
    }
    if (itemType(m_highlighted) == Menu && r > m_outerRadius && buttonHeldAndDragged()) {
        m_hoverTimer.stop();
        activateItem(Hover | Drag);
    }
}

void QtPieMenu::mousePressEvent(QMouseEvent *event)
{
    m_hoverTimer.stop();
    s_noButtonHeld = false;
    m_lastPos = mapFromGlobal(event->globalPos());
    m_highlighted = indexAt(m_lastPos);
    if (m_shaded && m_highlighted != m_shownSubMenu)
        hideShownSubMenu();
    activateItem(Press);
    m_moveCount = 0;
}

void QtPieMenu::mouseReleaseEvent(QMouseEvent *event)
{
    m_hoverTimer.stop();
    if (m_ignoreNextRelease) {
        m_ignoreNextRelease = false;
        if (s_noButtonHeld || m_moveCount < 7) {
            s_noButtonHeld = true;
            return;
        }
    }
    m_lastPos = mapFromGlobal(event->globalPos());
    if (!m_shaded)
        activateItem(Release | (buttonHeldAndDragged() ? Drag : 0));
    m_moveCount = 0;
    s_noButtonHeld = true;
}

void QtPieMenu::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_moveCount = 0;
        activateItem(Key);
        if (QtPieMenu *shown = shownItemPtr())
            shown->setHighlightedItem(0);
        break;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        emit aboutToHide();
        hide();
        break;
    case Qt::Key_Tab:
    case Qt::Key_Right:
    case Qt::Key_Down:
        m_highlighted -= 1;
        if (m_highlighted < 0)
            m_highlighted += count();
        update();
        break;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
        m_highlighted += 1;
        if (m_highlighted >= count())
            m_highlighted -= count();
        update();
        break;
    default:
        break;
    }
}

void QtPieMenu::hoverAlert()
{
    activateItem(Hover | (buttonHeldAndDragged() ? Drag : 0));
}

double QtPieMenu::subMenuDirection(int index) const
{
    QtPieMenu *parentMenu = parentPieMenu();
    if (count() == 1 && parentMenu) {
        const QPointF from = parentMenu->mapToGlobal(parentMenu->rect().center());
        const QPointF to = mapToGlobal(rect().center());
        const QPointF delta = to - from;
        if (delta.isNull())
            return 0.0;
        double angle = std::atan2(-delta.y(), delta.x());
        return angle < 0 ? angle + TwoPi : angle;
    }
    if (count() < 1)
        return 0.0;
    const double start = indexToAngle(index, count(), true);
    double end = indexToAngle(index + 1, count(), true);
    if (end < start)
        end += TwoPi;
    if (count() == 1)
        end = start + TwoPi;
    return (start + end) / 2;
}

void QtPieMenu::activateItem(int reasons)
{
    if (!isVisible())
        return;
    m_hoverTimer.stop();
    const int r = radiusAt(m_lastPos);
    if (reasons & Drag) {
        if (r < m_innerRadius) {
            hideShownSubMenu();
            if (reasons & Hover)
                m_hoverTimer.start(HoverDelayMs);
            return;
        }
    } else if (!(reasons & Key)) {
        if (reasons & Release)
            return;
        if (r < m_innerRadius || r > m_outerRadius) {
            if (reasons & Hover)
                hideShownSubMenu();
            if (!(reasons & Press))
                return;
            if (r > m_outerRadius)
                emit canceledAll();
            emit aboutToHide();
            hide();
            return;
        }
    }
    QtPieItem *item = highlightedItemPtr();
    if (!item || !item->isEnabled())
        return;
    const int index = m_highlighted;
    if (item->type() != Menu) {
        hideShownSubMenu();
        if (reasons & Hover)
            return;
        emit activated(index);
        auto *action = qobject_cast<QtPieAction *>(item);
        if (action)
            emit action->activated();
        emit activated(action);
        m_lastActivated = index;
        subMenuSelected();
        return;
    }
    if (m_shownSubMenu == index)
        return;
    hideShownSubMenu();
    emit activated(index);
    m_shaded = true;
    auto *subMenu = static_cast<QtPieMenu *>(item);
    const double direction = subMenuDirection(index);
    m_hoverTimer.stop();
    m_shownSubMenu = index;
    const double distance = 0.9 * (subMenu->outerRadius() + m_outerRadius);
    const QPoint centre = rect().center()
        + QPoint(int(std::cos(direction) * distance), -int(std::sin(direction) * distance));
    subMenu->popup(mapToGlobal(centre));
    update();
}

void QtPieMenu::subMenuCanceled()
{
    m_shownSubMenu = -1;
    m_moveCount = 0;
    m_highlighted = -2;
    m_hoverTimer.stop();
    m_shaded = false;
    m_ignoreNextRelease = true;
    update();
}

void QtPieMenu::subMenuSelected()
{
    emit activated();
    emit aboutToHide();
    hide();
}

void QtPieMenu::allCanceled()
{
    m_shownSubMenu = -1;
    m_moveCount = 0;
    m_highlighted = -2;
    m_hoverTimer.stop();
    m_shaded = false;
    m_ignoreNextRelease = true;
    emit aboutToHide();
    hide();
    emit canceledAll();
    update();
}

void QtPieMenu::paintEvent(QPaintEvent *)
{
    const QPalette &pal = palette();
    const QColor highlight = Shade(pal.color(QPalette::Highlight), m_shaded);
    const QColor background = Shade(pal.color(QPalette::Window), m_shaded);
    const QColor mid = Shade(pal.color(QPalette::Mid), m_shaded);
    const QColor dark = Shade(pal.color(QPalette::Dark), m_shaded);
    QColor light = Shade(pal.color(QPalette::Light), m_shaded);
    light.setAlpha(128);
    const QColor text = Shade(pal.color(QPalette::WindowText), m_shaded);
    const QColor highlightedText = Shade(pal.color(QPalette::HighlightedText), m_shaded);

    m_pixmap.fill(Qt::transparent);
    QPainter painter(&m_pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = m_pixmap.rect().adjusted(0, 0, -1, -1);
    const QPoint centre = r.center();
    const int n = count();
    const QtPieItem *current = highlightedItemPtr();
    const bool currentEnabled = current && current->isEnabled();

    if (n < 2) {
        painter.fillRect(r, (m_highlighted == 0 && currentEnabled) ? highlight : background);
    } else {
        painter.setPen(mid);
        for (int i = 0; i < n; ++i) {
            const double start = indexToAngle(i, n, true);
            double end = indexToAngle(i + 1, n, true);
            if (end <= start)
                end += TwoPi;
            painter.setBrush((i == m_highlighted && currentEnabled) ? highlight : background);
            painter.drawPie(r, Sixteenths(start), Sixteenths(end - start));
        }
    }

    const QRect inner(centre.x() - m_innerRadius, centre.y() - m_innerRadius, 2 * m_innerRadius + 1,
                      2 * m_innerRadius + 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_highlighted == -1 ? highlight : background);
    painter.drawEllipse(inner);
    QPen bevel(light, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(bevel);
    painter.drawArc(inner, 225 * 16, 180 * 16);
    painter.drawArc(r, 45 * 16, 180 * 16);
    bevel.setColor(dark);
    painter.setPen(bevel);
    painter.drawArc(inner, 45 * 16, 180 * 16);
    painter.drawArc(r, 225 * 16, 180 * 16);
    if (m_innerRadius > 0) {
        const QRect ring = inner.adjusted(1, 1, -1, -1);
        painter.drawArc(ring, 225 * 16, 180 * 16);
        bevel.setColor(light);
        painter.setPen(bevel);
        painter.drawArc(ring, 45 * 16, 180 * 16);
    }

    // The cancel cross in the middle third of the centre disc.
    const QRect cross = inner.adjusted(inner.width() / 3, inner.height() / 3, -inner.width() / 3,
                                       -inner.height() / 3);
    painter.setPen(QPen(m_highlighted == -1 ? highlightedText : text, 2));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());

    for (int i = 0; i < n; ++i) {
        const QtPieItem *item = m_items.at(i);
        const bool isCurrent = i == m_highlighted && item->isEnabled();
        const double direction = subMenuDirection(i);
        if (item->type() == Menu) {
            const double tip = m_outerRadius - 2;
            const double base = m_outerRadius - 6;
            const QPointF points[3] = {
                centre + QPointF(std::cos(direction) * tip, -std::sin(direction) * tip),
                centre + QPointF(std::cos(direction + 0.1) * base, -std::sin(direction + 0.1) * base),
                centre + QPointF(std::cos(direction - 0.1) * base, -std::sin(direction - 0.1) * base)};
            painter.setBrush(isCurrent ? highlightedText : text);
            painter.setPen(isCurrent ? Average(highlight, highlightedText) : Average(background, text));
            painter.drawPolygon(points, 3);
        }
        const double radius = (m_innerRadius + m_outerRadius) / 2.0;
        const QPointF at = centre + QPointF(std::cos(direction) * radius, -std::sin(direction) * radius);
        QPixmap icon = item->icon().pixmap(32, 32);
        if (m_shaded && !icon.isNull()) {
            QBitmap checker(icon.size());
            checker.fill(Qt::color0);
            QPainter checkerPainter(&checker);
            for (int y = 0; y < checker.height(); ++y)
                for (int x = (y % 2); x < checker.width(); x += 2)
                    checkerPainter.drawPoint(x, y);
            checkerPainter.end();
            icon.setMask(checker);
        }
        const int textWidth = painter.fontMetrics().horizontalAdvance(item->text());
        const int iconWidth = icon.isNull() ? 0 : icon.width();
        const int totalWidth = iconWidth + textWidth;
        QPointF left = at - QPointF(totalWidth / 2.0, 0);
        if (!icon.isNull())
            painter.drawPixmap(QPointF(left.x(), at.y() - icon.height() / 2.0), icon);
        painter.setPen(isCurrent ? highlightedText : (item->isEnabled() ? text : mid));
        painter.drawText(QPointF(left.x() + iconWidth, at.y() + painter.fontMetrics().ascent() / 2.0), item->text());
    }
    painter.end();
    QPainter widgetPainter(this);
    widgetPainter.drawPixmap(0, 0, m_pixmap);
}
