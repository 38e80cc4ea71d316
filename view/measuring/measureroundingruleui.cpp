#include "measureroundingruleui.h"

#include "measurerounding.h"
#include "measureroundingrulesdlg.h"
#include "roundingrulemgr.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

namespace {

constexpr qint64 DefaultExamples[] = {26, 460, 3780, 18688, 172719, 1880432};

} // namespace

MeasureRoundingRuleUI::MeasureRoundingRuleUI(MeasureRoundingRulesDlg *rulesDialog, int valueRange,
                                             QComboBox *box, QLineEdit *exampleLine, QTextEdit *roundedText)
    : QObject(rulesDialog)
    , manager(MrI::RoundingRuleMgr::Instance())
    , dialog(rulesDialog)
    , digitBox(box)
    , exampleEdit(exampleLine)
    , roundedEdit(roundedText)
    , locale(QLocale::system())
    , ruleId(rulesDialog->RuleIndex())
    , range(valueRange)
    , example(valueRange >= 0 && valueRange < 6 ? DefaultExamples[valueRange] : 0)
{
    exampleEdit->setAlignment(Qt::AlignRight);
    roundedEdit->setAlignment(Qt::AlignRight);
    connect(digitBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MeasureRoundingRuleUI::onRuleChanged);
    connect(exampleEdit, &QLineEdit::textEdited, this, &MeasureRoundingRuleUI::onExampleEdited);
    connect(dialog, &MeasureRoundingRulesDlg::DataChanged, this, &MeasureRoundingRuleUI::onDataChanged);
    ReloadDigit();
    UpdateExample();
}

int MeasureRoundingRuleUI::ReloadDigit()
{
    // Forced, so that a rule opened while inactive shows its stored digits; a digit beyond the
    // row's choices (from an edited settings file) shows as the last choice.
    digit = qBound(0, manager->GetDigit(ruleId, range, true), digitBox->count() - 1);
    digitBox->setCurrentIndex(digit);
    return digit;
}

int MeasureRoundingRuleUI::StoreDigit()
{
    return manager->SetDigit(ruleId, range, digit);
}

qint64 MeasureRoundingRuleUI::RoundedExample() const
{
    return MrI::RoundValue(double(example), digit);
}

void MeasureRoundingRuleUI::onRuleChanged(int iNewIdx)
{
    if (iNewIdx < 0)
        return;
    digit = iNewIdx;
    dialog->OnDataChanged();
}

void MeasureRoundingRuleUI::onExampleEdited(const QString &sNewText)
{
    QString text = sNewText;
    text.remove(QLatin1Char(','));
    text.remove(QLatin1Char('.'));
    text.remove(locale.groupSeparator());
    bool ok = false;
    example = text.toLongLong(&ok, 10);
    if (!ok)
        example = 0;
    UpdateExample();
}

void MeasureRoundingRuleUI::onDataChanged()
{
    MrI::ShowRoundedValue(roundedEdit, ruleId, double(RoundedExample()), 0, digit);
}

void MeasureRoundingRuleUI::UpdateExample()
{
    exampleEdit->setText(locale.toString(qlonglong(example)));
    onDataChanged();
}
