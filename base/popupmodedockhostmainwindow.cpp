#include "popupmodedockhostmainwindow.h"

#include "dozmainwindoweventhelper.h"

#include <QCloseEvent>

PopupModeDockHostMainWindow::PopupModeDockHostMainWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void PopupModeDockHostMainWindow::closeEvent(QCloseEvent *event)
{
    if (m_eventHelper && !m_eventHelper->CanClose()) {
        event->ignore();
        return;
    }
    emit closing();
    event->accept();
}
