#include "companionpaint.h"

#include "annmanager.h"
#include "docviewbase.h"
#include "measuremanager.h"
#include "showobjectsinfo.h"
#include "tileinfo.h"
#include "tilemanager.h"

#include <QMutexLocker>
#include <QPainter>
#include <QTimer>

void PostUpdateGlass(QWidget *view, int delayMs)
{
    // The refresh slot belongs to the full view; a bare view base has none to answer.
    if (view && view->metaObject()->indexOfSlot("UpdateGlass()") >= 0)
        QTimer::singleShot(delayMs, view, SLOT(UpdateGlass()));
}

void DrawTileStore(TileManager &tiles, QPainter *painter)
{
    QMutexLocker locker(tiles.Mutex());
    QMap<int, TileInfo *> map;
    tiles.CopyTilesTo(map);
    for (TileInfo *tile : qAsConst(map))
        painter->drawImage(tile->rect, tile->image);
}

void DrawViewObjects(QPainter &painter, DocViewBase *view, const QList<int> &pages, int window, double scaleX,
                     double scaleY, ShowObjectsInfo *show, bool annSecond)
{
    const bool cropped = view->IsCropped();
    AnnManager *annotations = view->GetAnnManager();
    if (annotations)
        annotations->DrawAnnotations(painter, pages, window, true, scaleX, scaleY, cropped, show, annSecond);
    if (MeasureManager *measures = view->GetMeasureManager())
        measures->DrawMeasureObjects(painter, pages, window, true, scaleX, scaleY, cropped, true, show);
    if (annotations && show->bContentWindows)
        annotations->PrintContentWindows(painter, pages, window, scaleX, scaleY, cropped, nullptr, true);
}
