#include "widgethelpers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
template<typename Layout>
Layout *Embed(QWidget &host, QWidget &child, bool addSpacer, bool noMargins, QSpacerItem *spacer)
{
    auto *layout = new Layout;
    if (noMargins)
        layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&child, 0);
    if (addSpacer)
        layout->addItem(spacer);
    else
        delete spacer;
    // Deleting a layout leaves its widgets as children of the host.
    delete host.layout();
    host.setLayout(layout);
    return layout;
}

template<typename Layout>
Layout *EmbedAll(QWidget &host, const QList<QWidget *> &children)
{
    auto *layout = new Layout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget *child : children)
        layout->addWidget(child, 0);
    delete host.layout();
    host.setLayout(layout);
    return layout;
}

QToolButton *MakeMenuToolButton(QWidget *parent, const QString &text, const QString &iconPath,
                                Qt::ToolButtonStyle style)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(text);
    button->setToolButtonStyle(style);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(QIcon(iconPath));
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}
} // namespace

QVBoxLayout *EmbedWidgetWithVLayout(QWidget &host, QWidget &child, bool addSpacer, bool noMargins)
{
    return Embed<QVBoxLayout>(host, child, addSpacer, noMargins,
                              new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QHBoxLayout *EmbedWidgetWithHLayout(QWidget &host, QWidget &child, bool addSpacer, bool noMargins)
{
    return Embed<QHBoxLayout>(host, child, addSpacer, noMargins,
                              new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

QVBoxLayout *EmbedWidgetsWithVLayout(QWidget &host, const QList<QWidget *> &children)
{
    return EmbedAll<QVBoxLayout>(host, children);
}

QHBoxLayout *EmbedWidgetsWithHLayout(QWidget &host, const QList<QWidget *> &children)
{
    return EmbedAll<QHBoxLayout>(host, children);
}

QPushButton *MakePushButton(const QString &iconPath, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(QIcon(iconPath));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    return button;
}

QToolButton *MakeToolButton(const QString &iconPath, const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(QIcon(iconPath));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton *MakeToolButton(const QString &iconPath, const QSize &iconSize, const QString &text, QWidget *parent)
{
    QToolButton *button = MakeToolButton(iconPath, text, parent);
    button->setIconSize(iconSize);
    return button;
}

QToolButton *MakeToolButton(QWidget *parent, QAction *action, Qt::ToolButtonStyle style)
{
    auto *button = new QToolButton(parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setDefaultAction(action);
    button->setToolButtonStyle(style);
    return button;
}

QToolButton *MakeToggleViewButton(QAction *action, const QString &iconPath, Qt::ToolButtonStyle style)
{
    auto *button = new QToolButton;
    action->setIcon(QIcon(iconPath));
    button->setDefaultAction(action);
    button->setToolButtonStyle(style);
    return button;
}

QToolButton *MakeActionsMenuButton(QWidget *parent, const QString &text, const QString &iconPath,
                                   const QList<QAction *> &actions, Qt::ToolButtonStyle style)
{
    QToolButton *button = MakeMenuToolButton(parent, text, iconPath, style);
    auto *menu = new QMenu(button);
    for (QAction *action : actions) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    button->setMenu(menu);
    return button;
}

QToolButton *MakeMenuButton(QWidget *parent, const QString &text, const QString &iconPath,
                            const QList<QMenu *> &menus, Qt::ToolButtonStyle style)
{
    QToolButton *button = MakeMenuToolButton(parent, text, iconPath, style);
    auto *menu = new QMenu(button);
    for (QMenu *subMenu : menus)
        menu->addMenu(subMenu);
    button->setMenu(menu);
    return button;
}

QToolButton *MakeMenuButton(QWidget *parent, const QString &text, const QString &iconPath, QMenu *menu,
                            Qt::ToolButtonStyle style)
{
    QToolButton *button = MakeMenuToolButton(parent, text, iconPath, style);
    button->setMenu(menu);
    if (menu) {
        const QFont menuFont = menu->font();
        const QFont measureFont(menuFont.family(), menuFont.pixelSize());
        button->setMinimumWidth(QFontMetrics(measureFont).horizontalAdvance(text) + 20);
    }
    return button;
}

QFrame *MakeVLine()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    return line;
}

void AdjustDropDownWidth(QComboBox *comboBox)
{
    if (!comboBox)
        return;
    QAbstractItemView *view = comboBox->view();
    view->setMinimumWidth(view->sizeHintForColumn(0));
}

int IndexOfChildWidget(QWidget *parent, QWidget *child)
{
    if (!parent)
        return -1;
    const QObjectList &children = parent->children();
    for (int i = 0; i < children.size(); ++i) {
        if (children.at(i)->isWidgetType() && children.at(i) == child)
            return i;
    }
    return -1;
}

void SetWidgetCenteredPosition(QWidget *widget, QWidget *reference)
{
    if (!widget)
        return;
    if (!reference)
        reference = widget->parentWidget();
    if (reference) {
        widget->move(reference->geometry().center() - widget->rect().center());
        return;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect screenGeometry = screen->geometry();
    widget->move((screenGeometry.width() - widget->width()) / 2, (screenGeometry.height() - widget->height()) / 2);
}

bool WantExpand(QSizePolicy::Policy policy)
{
    return policy != QSizePolicy::Fixed && policy != QSizePolicy::Maximum;
}
