#include "uppercaselineedit.h"

#include <QKeyEvent>

UpperCaseLineEdit::UpperCaseLineEdit(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
}

UpperCaseLineEdit::UpperCaseLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void UpperCaseLineEdit::keyPressEvent(QKeyEvent *event)
{
    QKeyEvent upper(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(), event->text().toUpper(),
                    event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QLineEdit::keyPressEvent(&upper);
    event->setAccepted(upper.isAccepted());
}
