#include "annmanager.h"

#include "docviewbase.h"

AnnManager::AnnManager(DocViewBase *view) : QObject(view)
{
}

bool AnnManager::FindObject(int, const QString &, bool, bool, int *)
{
    return false;
}

bool AnnManager::GetObjectRect(RectF &, int, int *, bool, int *)
{
    return false;
}
