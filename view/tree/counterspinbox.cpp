#include "counterspinbox.h"

#include <QLineEdit>

CounterSpinBox::CounterSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    setRange(-10000, 10000);
    setValue(1);
    setToolTip(tr("Initial value for counter"));
    connect(lineEdit(), &QLineEdit::textEdited, this, &CounterSpinBox::OnTextEdited);
}

QString CounterSpinBox::GetStringValue(int value, int digits)
{
    const QString number = QString::number(qAbs(qint64(value)));
    const QString padded = number.rightJustified(digits, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + padded : padded;
}

int CounterSpinBox::DigitsCount() const
{
    return digits;
}

void CounterSpinBox::SetDigitsCount(int count)
{
    digits = count;
}

void CounterSpinBox::OnTextEdited(const QString &text)
{
    const int number = text.toInt();
    digits = qBound(1, text.size() - (number < 0 ? 1 : 0), 3);
}

QString CounterSpinBox::textFromValue(int value) const
{
    return GetStringValue(value, digits);
}
