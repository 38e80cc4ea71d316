#pragma once

#include "nolu_base_global.h"

#include <QList>
#include <QSizePolicy>

class QAction;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QSize;
class QString;
class QToolButton;
class QVBoxLayout;
class QWidget;

// Puts the child into the host with a new box layout (spacing 0), replacing the host's old layout.
NOLU_BASE_EXPORT QVBoxLayout *EmbedWidgetWithVLayout(QWidget &host, QWidget &child, bool addSpacer, bool noMargins);
NOLU_BASE_EXPORT QHBoxLayout *EmbedWidgetWithHLayout(QWidget &host, QWidget &child, bool addSpacer, bool noMargins);
NOLU_BASE_EXPORT QVBoxLayout *EmbedWidgetsWithVLayout(QWidget &host, const QList<QWidget *> &children);
NOLU_BASE_EXPORT QHBoxLayout *EmbedWidgetsWithHLayout(QWidget &host, const QList<QWidget *> &children);

// Flat buttons of tool bars and panels; none takes the keyboard focus.
NOLU_BASE_EXPORT QPushButton *MakePushButton(const QString &iconPath, const QString &text, QWidget *parent);
NOLU_BASE_EXPORT QToolButton *MakeToolButton(const QString &iconPath, const QString &text, QWidget *parent);
NOLU_BASE_EXPORT QToolButton *MakeToolButton(const QString &iconPath, const QSize &iconSize, const QString &text,
                                             QWidget *parent);
NOLU_BASE_EXPORT QToolButton *MakeToolButton(QWidget *parent, QAction *action, Qt::ToolButtonStyle style);
NOLU_BASE_EXPORT QToolButton *MakeToggleViewButton(QAction *action, const QString &iconPath,
                                                   Qt::ToolButtonStyle style);
// A null entry of the list becomes a separator.
NOLU_BASE_EXPORT QToolButton *MakeActionsMenuButton(QWidget *parent, const QString &text, const QString &iconPath,
                                                    const QList<QAction *> &actions, Qt::ToolButtonStyle style);
NOLU_BASE_EXPORT QToolButton *MakeMenuButton(QWidget *parent, const QString &text, const QString &iconPath,
                                             const QList<QMenu *> &menus, Qt::ToolButtonStyle style);
NOLU_BASE_EXPORT QToolButton *MakeMenuButton(QWidget *parent, const QString &text, const QString &iconPath,
                                             QMenu *menu, Qt::ToolButtonStyle style);
NOLU_BASE_EXPORT QFrame *MakeVLine();

NOLU_BASE_EXPORT void AdjustDropDownWidth(QComboBox *comboBox);
// The index among all child objects of the parent, non-widgets counted; -1 when absent.
NOLU_BASE_EXPORT int IndexOfChildWidget(QWidget *parent, QWidget *child);
NOLU_BASE_EXPORT void SetWidgetCenteredPosition(QWidget *widget, QWidget *reference);
NOLU_BASE_EXPORT bool WantExpand(QSizePolicy::Policy policy);
