#include "actionshelperbase.h"

#include "docviewbase.h"

ActionsHelperBase::ActionsHelperBase(DocViewBase *view) : QObject(view), m_view(view)
{
}

void ActionsHelperBase::CreateControls(QMainWindow *, QToolBar *)
{
}

bool ActionsHelperBase::CheckPressedKey(QKeyEvent *)
{
    return true;
}

void ActionsHelperBase::Retranslate()
{
}

void ActionsHelperBase::SetActionsEnabled(bool)
{
}

void ActionsHelperBase::SetMainActionChecked()
{
}

void ActionsHelperBase::ExecContextMenu(const QPoint &)
{
}

void ActionsHelperBase::SetResolution(bool, const QString &)
{
}

void ActionsHelperBase::SetPageLoadedActions(int, int)
{
}

void ActionsHelperBase::OnCloseFile()
{
}

void ActionsHelperBase::UpdateCursor(int)
{
}

void ActionsHelperBase::EnableBookmarks(bool)
{
}

void ActionsHelperBase::EnableCopy(bool)
{
}

int ActionsHelperBase::GetPageIndex() const
{
    return 0;
}

void ActionsHelperBase::SetPages(int, int)
{
}

void ActionsHelperBase::SetPrint(bool)
{
}

void ActionsHelperBase::SetZoomEnabled(bool, bool)
{
}

void ActionsHelperBase::SetZoomRect(bool)
{
}

void ActionsHelperBase::SelectDefaultTool()
{
}
