#pragma once

#include "nolu_base_global.h"

#include <QKeySequence>
#include <QLineEdit>

// An input field in which the user presses one shortcut. Shift is refused: shifted keys are taken
// by the viewer itself.
class NOLU_BASE_EXPORT KeySequenceEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit KeySequenceEdit(QWidget *parent = nullptr);

    // Shows the whole sequence but keeps only its first key.
    void SetKeySequence(const QKeySequence &sequence);
    QKeySequence GetKeySequence() const;

signals:
    void keySequenceChanged();
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_keyCode = 0;
};
