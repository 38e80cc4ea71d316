#pragma once

#include "nolu_widgetsex_global.h"

#include <QString>

class QComboBox;

// The style of the first entry of the style list; on this platform the styles "Default" and
// "windowsvista" do not exist and are shown in it as well.
inline const QString DEFAULT_STYLE_NAME = QStringLiteral("Fusion");

// Clears the combo box and fills it, with its signals blocked, with one entry per application
// style: its text, an empty icon and the style's name under Qt::UserRole; the first entry carries
// DEFAULT_STYLE_NAME.
NOLU_WIDGETSEX_EXPORT void FillStyleComboBox(QComboBox &combo);
// The style name of the selected entry; DEFAULT_STYLE_NAME when none is selected.
NOLU_WIDGETSEX_EXPORT QString GetCurrentStyleName(QComboBox &combo);
// Selects the entry whose name equals the name (with case); nothing changes when none does.
NOLU_WIDGETSEX_EXPORT void SetCurrentStyleByName(QComboBox &combo, const QString &name);
// Makes the named style the application's style; false when the style does not exist.
NOLU_WIDGETSEX_EXPORT bool SetAppStyleByName(const QString &name);
