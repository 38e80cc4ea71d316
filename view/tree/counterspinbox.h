#pragma once

#include "nolu_view_global.h"

#include <QSpinBox>
#include <QString>

// Edits the start value of a file-name counter and shows it with leading zeros. The number of
// characters the user types sets the width (1 to 3), so that the box's clean text, taken as the
// counter's start text, carries the width; the arrows keep it.
class NOLU_VIEW_EXPORT CounterSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CounterSpinBox(QWidget *parent = nullptr);

    // The value's digits padded with zeros to the width, with "-" in front of a negative value; a
    // wider number is not cut.
    static QString GetStringValue(int value, int digits);

    int DigitsCount() const;
    void SetDigitsCount(int count);

public slots:
    void OnTextEdited(const QString &text);

protected:
    QString textFromValue(int value) const override;

private:
    int digits = 3;
};
