#include "measuremanager.h"

MeasureManager::MeasureManager(QObject *parent) : QObject(parent)
{
}

void MeasureManager::DrawMeasureObjects(QPainter &, const QList<int> &, int, bool, double, double, bool, bool,
                                        ShowObjectsInfo *)
{
}
