#pragma once

#include "gdialogbase.h"
#include "nolu_view_global.h"

#include <QList>

class MeasureRoundingRuleUI;
class QComboBox;
class QLineEdit;
class QTextEdit;

namespace MrI {
class RoundingRuleMgr;

// Lets the user edit one rule (0 distance, 1 path length, 2 area, 3 angle); on OK the rule's digits
// and the given underline choice are kept and all rules written. Returns the dialog's result.
NOLU_VIEW_EXPORT int ExecRoundingRulesDlg(QWidget *parent, int ruleId, bool underlined);
} // namespace MrI

// One rounding rule, a row per value range with the digit choice and a live example. The manager
// changes only on OK.
class NOLU_VIEW_EXPORT MeasureRoundingRulesDlg : public GDialogBase
{
    Q_OBJECT
public:
    MeasureRoundingRulesDlg(QWidget *parent, int ruleId, bool underlined);
    ~MeasureRoundingRulesDlg() override;

    int RuleIndex() const { return ruleId; }
    // The caller's underline choice, stored on OK; the dialog shows no control for it.
    bool IsUnderlined() const { return underlined; }

signals:
    void DataChanged();

public slots:
    void OnDataChanged();
    void onAccept() override;
    void onReject() override;

protected:
    void InitDialog() override;

private:
    static constexpr int RowCount = 6;

    void BuildForm();

    MrI::RoundingRuleMgr *manager = nullptr;
    int ruleId = 0;
    bool underlined = true;
    // Index = value range.
    QList<MeasureRoundingRuleUI *> rows;
    QComboBox *digitBoxes[RowCount] = {};
    QLineEdit *exampleEdits[RowCount] = {};
    QTextEdit *roundedEdits[RowCount] = {};
};
