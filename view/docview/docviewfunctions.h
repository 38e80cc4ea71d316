#pragma once

#include "nolu_view_global.h"

#include <QString>

class QAction;
class QSettings;
class QToolButton;
class QWidget;

// The viewer core's process-wide settings object and a second one; the second is the first when
// none is given. The program installs them once at start; both stay null until then.
NOLU_VIEW_EXPORT void SetSettings(QSettings *settings, QSettings *secondary);
NOLU_VIEW_EXPORT QSettings *ViewSettings();
NOLU_VIEW_EXPORT QSettings *ViewSecondarySettings();
// 1 selects the German icons for bold and italic.
NOLU_VIEW_EXPORT void SetLanguage(int language);
NOLU_VIEW_EXPORT int ViewLanguage();
// The first existing one of: the terminal-server origin, the program's folder, the working
// directory, each joined with the name; an empty text when none exists.
NOLU_VIEW_EXPORT QString GetFilePath(const QString &name);
// The value of "TS_ORIGIN" in the process environment, its name compared without regard to case,
// trimmed; an empty text when there is none.
NOLU_VIEW_EXPORT QString GetTSOrigin();
NOLU_VIEW_EXPORT void SetBoldItalicIcons(QAction *bold, QAction *italic);
NOLU_VIEW_EXPORT void SetBoldItalicIcons(QToolButton *bold, QToolButton *italic);
// Runs the appearance dialog modally.
NOLU_VIEW_EXPORT void ChangeStyle(QWidget *parent);
