#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace NoluTest {

// Answers the next modal dialog that opens: polls QApplication::activeModalWidget() and hands the
// dialog to the given action once. Create it before the call that opens the dialog.
class ModalDialogAnswerer : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(QWidget *dialog)>;

    explicit ModalDialogAnswerer(Action action, int timeoutMs = 10000, QObject *parent = nullptr);

    // Presses the given button of the next message box (or closes another dialog with reject()).
    static ModalDialogAnswerer *pressButton(QMessageBox::StandardButton button, QObject *parent = nullptr);

    bool answered() const { return m_answered; }
    // Window title and text of the dialog that was answered (text only for message boxes).
    QString dialogTitle() const { return m_title; }
    QString dialogText() const { return m_text; }

private:
    void poll();

    Action m_action;
    QTimer m_timer;
    int m_remainingPolls;
    bool m_answered = false;
    QString m_title;
    QString m_text;
};

} // namespace NoluTest
