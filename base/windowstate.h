#pragma once

#include "nolu_base_global.h"

class QHeaderView;
class QMainWindow;
class QSettings;
class QSplitter;
class QString;
class QWidget;

// Window geometry and state in the user layout file, under name + "/Geometry_" or "/State_" +
// the widget's object name (or the bare name when useObjectName is false).
NOLU_BASE_EXPORT void SaveGeometry(const QWidget &widget, const QString &name, bool useObjectName);
NOLU_BASE_EXPORT bool RestoreGeometry(QWidget &widget, const QString &name, bool useObjectName);
NOLU_BASE_EXPORT void SaveState(const QHeaderView &header, const QString &name, bool useObjectName);
NOLU_BASE_EXPORT void SaveState(const QMainWindow &window, const QString &name, bool useObjectName);
NOLU_BASE_EXPORT void SaveState(const QSplitter &splitter, const QString &name, bool useObjectName);
NOLU_BASE_EXPORT bool RestoreState(QHeaderView &header, const QString &name, bool useObjectName);
NOLU_BASE_EXPORT bool RestoreState(QMainWindow &window, const QString &name, bool useObjectName);
NOLU_BASE_EXPORT bool RestoreState(QSplitter &splitter, const QString &name, bool useObjectName);

// Geometry, window state, dock floating state and header layouts in a settings object of the caller.
NOLU_BASE_EXPORT bool storeGeometry(QWidget *widget, const QString &name, QSettings *settings);
NOLU_BASE_EXPORT bool loadGeometry(QWidget *widget, const QString &name, QSettings *settings);
