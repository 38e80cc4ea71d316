#include "docviewbase.h"

#include "actionshelperbase.h"
#include "docviewfunctions.h"
#include "printhelper.h"
#include "textsearchdlg.h"
#include "vadthread.h"

#include <QEvent>
#include <QSettings>

bool DocViewBase::CreateControls(QMainWindow *window, QToolBar *toolBar, bool bActions, bool bSearchDialog)
{
    if (bActions && m_pActions)
        m_pActions->CreateControls(window, toolBar);
    if (bSearchDialog) {
        delete m_pTextSearchDlg;
        m_pTextSearchDlg = new TextSearchDlg(this);
        m_pTextSearchDlg->move(30, 30);
        if (QSettings *settings = ViewSettings())
            m_pTextSearchDlg->restoreGeometry(settings->value(QStringLiteral("TextSearchDlg_geometry")).toByteArray());
    }
    return true;
}

void DocViewBase::Retranslate()
{
    if (m_pPrintHelper)
        m_pPrintHelper->Retranslate();
    GetVadThread()->Retranslate();
    if (m_pActions)
        m_pActions->Retranslate();
}

void DocViewBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    AnnCallback::changeEvent(event);
}
