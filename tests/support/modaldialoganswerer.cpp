#include "modaldialoganswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

namespace NoluTest {

namespace {
constexpr int PollIntervalMs = 20;
}

ModalDialogAnswerer::ModalDialogAnswerer(Action action, int timeoutMs, QObject *parent)
    : QObject(parent)
    , m_action(std::move(action))
    , m_remainingPolls(qMax(1, timeoutMs / PollIntervalMs))
{
    m_timer.setInterval(PollIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalDialogAnswerer::poll);
    m_timer.start();
}

ModalDialogAnswerer *ModalDialogAnswerer::pressButton(QMessageBox::StandardButton button, QObject *parent)
{
    return new ModalDialogAnswerer(
        [button](QWidget *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                if (QAbstractButton *b = box->button(button)) {
                    b->click();
                    return;
                }
                box->close();
            } else if (auto *d = qobject_cast<QDialog *>(dialog)) {
                d->reject();
            } else {
                dialog->close();
            }
        },
        10000, parent);
}

void ModalDialogAnswerer::poll()
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog) {
        if (--m_remainingPolls <= 0)
            m_timer.stop();
        return;
    }
    m_timer.stop();
    m_answered = true;
    m_title = dialog->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        m_text = box->text();
    m_action(dialog);
}

} // namespace NoluTest
