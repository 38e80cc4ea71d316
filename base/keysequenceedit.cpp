#include "keysequenceedit.h"

#include <QKeyEvent>
#include <QMessageBox>

KeySequenceEdit::KeySequenceEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void KeySequenceEdit::SetKeySequence(const QKeySequence &sequence)
{
    setText(sequence.toString(QKeySequence::NativeText));
    m_keyCode = sequence.isEmpty() ? 0 : sequence[0];
}

QKeySequence KeySequenceEdit::GetKeySequence() const
{
    return m_keyCode == 0 ? QKeySequence() : QKeySequence(m_keyCode);
}

void KeySequenceEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Shift) {
        QMessageBox::warning(this, tr("Assign shortcut"), tr("Shift not allowed"), QMessageBox::Ok);
        return;
    }
    if (key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_unknown)
        return;
    const Qt::KeyboardModifiers kept = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    m_keyCode = key | static_cast<int>(kept);
    setText(QKeySequence(m_keyCode).toString(QKeySequence::NativeText));
    emit keySequenceChanged();
}

void KeySequenceEdit::focusOutEvent(QFocusEvent *)
{
    emit focusLost();
}
