#pragma once

#include "nolu_base_global.h"

#include <QLineEdit>

// Upper-cases typed letters; pasted or programmatic text is left as it is.
class NOLU_BASE_EXPORT UpperCaseLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit UpperCaseLineEdit(const QString &text, QWidget *parent = nullptr);
    explicit UpperCaseLineEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
