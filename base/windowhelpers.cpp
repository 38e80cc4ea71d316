#include "windowhelpers.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>

QMainWindow *GetMainWindow()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *window = qobject_cast<QMainWindow *>(widget))
            return window;
    }
    return nullptr;
}

void HideEmptySubMenus(QMenu *menu)
{
    if (!menu)
        return;
    const bool hasEntries = !menu->isEmpty();
    menu->menuAction()->setVisible(hasEntries);
    if (!hasEntries)
        return;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->menu())
            HideEmptySubMenus(action->menu());
    }
}

void SetMenusVisible(QMenu *menu, bool visible)
{
    if (!menu)
        return;
    menu->menuAction()->setVisible(visible);
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->menu())
            SetMenusVisible(action->menu(), visible);
    }
}

void SetBackgroundColor(QWidget &widget, const QColor &color, bool repaint)
{
    QPalette palette;
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
    if (repaint)
        widget.repaint();
}

void SetFrameBackgroundColor(QFrame &frame, const QColor &color)
{
    QPalette palette;
    const QBrush brush(color, Qt::SolidPattern);
    palette.setBrush(QPalette::Active, QPalette::Window, brush);
    palette.setBrush(QPalette::Inactive, QPalette::Window, brush);
    palette.setBrush(QPalette::Disabled, QPalette::Window, brush);
    frame.setPalette(palette);
    frame.setAutoFillBackground(true);
}

void SetLabelColor(QLabel &label, const QColor &color)
{
    QPalette palette = label.palette();
    palette.setColor(label.foregroundRole(), color);
    label.setPalette(palette);
}

void SetLabelFont(QLabel &label, int pointSize, bool bold)
{
    QFont font;
    font.setPointSize(pointSize);
    font.setBold(bold);
    label.setFont(font);
}

void SetDefaultPositionAndSize(QWidget &widget)
{
    const QScreen *screen = widget.screen();
    if (!screen)
        return;
    const QRect geometry = screen->geometry();
    const double dx = geometry.width() * 0.125;
    const double dy = geometry.height() * 0.125;
    widget.setGeometry(int(geometry.left() + dx), int(geometry.top() + dy), int(geometry.width() - 2 * dx),
                       int(geometry.height() - 2 * dy));
}

QString MakeWidgetInfoText(const QWidget *widget)
{
    if (!widget)
        return QString();
    const QString name = widget->objectName().isEmpty() ? QStringLiteral("<no object name>") : widget->objectName();
    return QStringLiteral("'%1' (%2)").arg(name, QString::fromLatin1(widget->metaObject()->className()));
}

void AppendWidgetInfo(const QWidget *widget, QString &text)
{
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    text += MakeWidgetInfoText(widget);
}

void WidgetHierarchy(const QWidget *widget, QString &text)
{
    for (const QWidget *current = widget; current; current = current->parentWidget()) {
        AppendWidgetInfo(current, text);
        if (current->isWindow())
            break;
    }
}

QString MakeWidgetHierarchyText(const QWidget *widget)
{
    QString text;
    if (widget)
        WidgetHierarchy(widget, text);
    return text;
}
