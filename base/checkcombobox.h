#pragma once

#include "nolu_base_global.h"

class QAbstractItemModel;
class QComboBox;
class QString;

// A combo box of checkable entries shows no current item; its placeholder lists the ticked entries.
NOLU_BASE_EXPORT QString MakeCheckComboBoxText(QAbstractItemModel *model, bool sorted);
NOLU_BASE_EXPORT void InitializeCheckComboBox(QComboBox *comboBox, QAbstractItemModel *model);
NOLU_BASE_EXPORT void UpdateCheckComboBoxText(QAbstractItemModel *model, QComboBox *comboBox, bool sorted);
