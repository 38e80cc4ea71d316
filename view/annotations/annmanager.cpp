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

void AnnManager::DrawAnnotations(QPainter &, const QList<int> &, int, bool, double, double, bool, ShowObjectsInfo *,
                                 bool)
{
}

void AnnManager::PrintContentWindows(QPainter &, const QList<int> &, int, double, double, bool, QMap<int, QPixmap> *,
                                     bool)
{
}

void AnnManager::ShowLinks(bool, int, bool)
{
}
