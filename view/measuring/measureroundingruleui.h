#pragma once

#include "nolu_view_global.h"

#include <QLocale>
#include <QObject>

class MeasureRoundingRulesDlg;
class QComboBox;
class QLineEdit;
class QTextEdit;

namespace MrI {
class RoundingRuleMgr;
}

// One row of the rounding rules dialog: the digit chosen for a value range and an example value
// shown as it would be rounded. The widgets belong to the dialog.
class NOLU_VIEW_EXPORT MeasureRoundingRuleUI : public QObject
{
    Q_OBJECT
public:
    MeasureRoundingRuleUI(MeasureRoundingRulesDlg *dialog, int range, QComboBox *digitBox, QLineEdit *exampleEdit,
                          QTextEdit *roundedEdit);

    // The stored digit, also of an inactive rule, limited to the row's choices.
    int ReloadDigit();
    int StoreDigit();
    qint64 RoundedExample() const;

public slots:
    void onRuleChanged(int iNewIdx);
    void onExampleEdited(const QString &sNewText);
    void onDataChanged();

private:
    void UpdateExample();

    MrI::RoundingRuleMgr *manager = nullptr;
    MeasureRoundingRulesDlg *dialog = nullptr;
    QComboBox *digitBox = nullptr;
    QLineEdit *exampleEdit = nullptr;
    QTextEdit *roundedEdit = nullptr;
    QLocale locale;
    int ruleId = 0;
    int range = 0;
    int digit = 0;
    // 64 bits: eleven digits can be pasted into the widest example field.
    qint64 example = 0;
};
