#include "measureroundingrulesdlg.h"

#include "measureroundingruleui.h"
#include "roundingrulemgr.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const char *const RuleNames[] = {
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", "Distance"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", "PathLength"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", "Area"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", "Angle"),
};

const char *const RangeNames[] = {
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", " <= 2 digits"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", " 3 digits"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", " 4 digits"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", " 5 digits"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", " 6 digits"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", " >= 7 digits"),
};

// The item index is the rounding digit.
const char *const DigitNames[] = {
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", " No rounding"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", " 1's"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", " 10's"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", " 100's"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", " 1,000's"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", " 10,000's"),
    QT_TRANSLATE_NOOP("MeasureRoundingRulesDlg", " 100,000's"),
};

// A row offers the digits up to its values' number of digits.
constexpr int DigitChoices[] = {3, 4, 5, 6, 7, 7};
// The example fields hold the largest value of their range (nine digits in the last row) with the
// locale's group separators: 2, 3, 5, 6, 7 and 11 characters where a separator follows every three digits.
constexpr qlonglong LargestExamples[] = {99, 999, 9999, 99999, 999999, 999999999};

const QString ShadedLineEdit = QStringLiteral("QLineEdit {background-color: rgba(0,0,0,5%);}");
const QString ShadedTextEdit = QStringLiteral("QTextEdit {background-color: rgba(0,0,0,5%);}");

QFrame *plainFrame(const QString &name, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

} // namespace

namespace MrI {

int ExecRoundingRulesDlg(QWidget *parent, int ruleId, bool underlined)
{
    MeasureRoundingRulesDlg dialog(parent, ruleId, underlined);
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        RoundingRuleMgr::Instance()->Save();
    return result;
}

} // namespace MrI

MeasureRoundingRulesDlg::MeasureRoundingRulesDlg(QWidget *parent, int rule, bool underline)
    : GDialogBase(parent)
    , manager(MrI::RoundingRuleMgr::Instance())
    , ruleId(rule)
    , underlined(underline)
{
    InitDialog();
}

MeasureRoundingRulesDlg::~MeasureRoundingRulesDlg()
{
    qDeleteAll(rows);
}

void MeasureRoundingRulesDlg::InitDialog()
{
    BuildForm();
    okButton = buttonBox->button(QDialogButtonBox::Ok);
    okButton->setEnabled(false);
    RestoreGeometry();
    connect(buttonBox, &QDialogButtonBox::accepted, this, &GDialogBase::onAccept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &GDialogBase::onReject);
    if (ruleId >= 0 && ruleId < MrI::RoundingRuleMgr::RuleCount)
        setWindowTitle(windowTitle() + QStringLiteral(" - ") + tr(RuleNames[ruleId]));

    MeasureRoundingRuleUI *built[RowCount] = {};
    for (int range = RowCount - 1; range >= 0; --range)
        built[range] = new MeasureRoundingRuleUI(this, range, digitBoxes[range], exampleEdits[range],
                                                 roundedEdits[range]);
    for (MeasureRoundingRuleUI *row : built)
        rows.append(row);

    okButton->setEnabled(true);
    emit DataChanged();
}

void MeasureRoundingRulesDlg::OnDataChanged()
{
    if (okButton)
        okButton->setEnabled(true);
    emit DataChanged();
}

void MeasureRoundingRulesDlg::onAccept()
{
    StoreGeometry();
    accept();
    manager->SetUnderlined(underlined);
    for (MeasureRoundingRuleUI *row : qAsConst(rows))
        row->StoreDigit();
}

void MeasureRoundingRulesDlg::onReject()
{
    if (storeGeometryOnCancel)
        StoreGeometry();
    QDialog::reject();
}

void MeasureRoundingRulesDlg::BuildForm()
{
    setObjectName(QStringLiteral("MeasureRoundingRulesDlg"));
    resize(448, 304);
    setMinimumSize(448, 304);
    setMaximumSize(576, 432);
    setWindowTitle(tr("Rounding rules"));

    auto *horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(2, 2, 2, 2);
    QFrame *frameX = plainFrame(QStringLiteral("frameX"), this);
    horizontalLayout->addWidget(frameX);

    auto *verticalLayout = new QVBoxLayout(frameX);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(0, 0, 0, 8);
    QFrame *frameMain = plainFrame(QStringLiteral("frameMain"), frameX);
    verticalLayout->addWidget(frameMain);

    auto *gridLayout = new QGridLayout(frameMain);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(4);
    gridLayout->setContentsMargins(8, 8, 8, 8);
    const QString headings[] = {tr("Value range"), tr("Rounding digit"), tr("Example value"), tr("Rounded value")};
    const QString headingNames[] = {QStringLiteral("label"), QStringLiteral("label_2"), QStringLiteral("label_3"),
                                    QStringLiteral("label_4")};
    for (int column = 0; column < 4; ++column) {
        auto *label = new QLabel(headings[column], frameMain);
        label->setObjectName(headingNames[column]);
        label->setAlignment(Qt::AlignCenter);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        gridLayout->addWidget(label, 0, column);
    }

    for (int row = 0; row < RowCount; ++row) {
        const QString suffix = QString::number(row);
        auto *rangeEdit = new QLineEdit(tr(RangeNames[row]), frameMain);
        rangeEdit->setObjectName(QStringLiteral("edlRange_") + suffix);
        rangeEdit->setReadOnly(true);
        rangeEdit->setMaximumWidth(100);
        rangeEdit->setStyleSheet(ShadedLineEdit);
        gridLayout->addWidget(rangeEdit, row + 1, 0);

        auto *digitBox = new QComboBox(frameMain);
        digitBox->setObjectName(QStringLiteral("cmbxRndDigit_") + suffix);
        digitBox->setMinimumWidth(100);
        for (int digit = 0; digit < DigitChoices[row]; ++digit)
            digitBox->addItem(tr(DigitNames[digit]));
        gridLayout->addWidget(digitBox, row + 1, 1);
        digitBoxes[row] = digitBox;

        auto *exampleEdit = new QLineEdit(frameMain);
        exampleEdit->setObjectName(QStringLiteral("edlExmpl_") + suffix);
        exampleEdit->setMaximumWidth(100);
        exampleEdit->setMaxLength(QLocale::system().toString(LargestExamples[row]).size());
        exampleEdit->setAlignment(Qt::AlignRight);
        gridLayout->addWidget(exampleEdit, row + 1, 2);
        exampleEdits[row] = exampleEdit;

        auto *roundedEdit = new QTextEdit(frameMain);
        roundedEdit->setObjectName(QStringLiteral("edlRounded_") + suffix);
        roundedEdit->setReadOnly(true);
        roundedEdit->setMaximumSize(100, 22);
        roundedEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        roundedEdit->setStyleSheet(ShadedTextEdit);
        roundedEdit->setAcceptRichText(true);
        gridLayout->addWidget(roundedEdit, row + 1, 3);
        roundedEdits[row] = roundedEdit;
    }

    QFrame *frameZ = plainFrame(QStringLiteral("frameZ"), frameX);
    frameZ->setMaximumHeight(32);
    verticalLayout->addWidget(frameZ);
    auto *verticalLayout2 = new QVBoxLayout(frameZ);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(0);
    verticalLayout2->setContentsMargins(0, 0, 0, 0);
    auto *horizontalLayout2 = new QHBoxLayout();
    horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout2->setSpacing(8);
    const QMargins margins = horizontalLayout2->contentsMargins();
    horizontalLayout2->setContentsMargins(margins.left(), 0, margins.right(), 0);
    verticalLayout2->addLayout(horizontalLayout2);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, frameZ);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    horizontalLayout2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout2->addWidget(buttonBox);
    horizontalLayout2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    for (int row = 0; row < RowCount; ++row)
        digitBoxes[row]->setCurrentIndex(row);
}
