#pragma once

#include "nolu_base_global.h"

class QColor;
class QFrame;
class QLabel;
class QMainWindow;
class QMenu;
class QString;
class QWidget;

NOLU_BASE_EXPORT QMainWindow *GetMainWindow();
// Hides menus without visible entries; a menu's own visibility is decided before its submenus'.
NOLU_BASE_EXPORT void HideEmptySubMenus(QMenu *menu);
NOLU_BASE_EXPORT void SetMenusVisible(QMenu *menu, bool visible);
NOLU_BASE_EXPORT void SetBackgroundColor(QWidget &widget, const QColor &color, bool repaint);
NOLU_BASE_EXPORT void SetFrameBackgroundColor(QFrame &frame, const QColor &color);
NOLU_BASE_EXPORT void SetLabelColor(QLabel &label, const QColor &color);
NOLU_BASE_EXPORT void SetLabelFont(QLabel &label, int pointSize, bool bold);
// The middle three quarters of the widget's screen in each direction.
NOLU_BASE_EXPORT void SetDefaultPositionAndSize(QWidget &widget);

// Diagnostics: "'objectName' (ClassName)", and one such line per ancestor up to the window.
NOLU_BASE_EXPORT QString MakeWidgetInfoText(const QWidget *widget);
NOLU_BASE_EXPORT void AppendWidgetInfo(const QWidget *widget, QString &text);
NOLU_BASE_EXPORT void WidgetHierarchy(const QWidget *widget, QString &text);
NOLU_BASE_EXPORT QString MakeWidgetHierarchyText(const QWidget *widget);
