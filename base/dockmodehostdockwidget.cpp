#include "dockmodehostdockwidget.h"

#include "dozmainwindoweventhelper.h"

#include <QCloseEvent>

DockModeHostDockWidget::DockModeHostDockWidget()
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void DockModeHostDockWidget::closeEvent(QCloseEvent *event)
{
    if (m_eventHelper && !m_eventHelper->CanClose()) {
        event->ignore();
        return;
    }
    event->accept();
}
