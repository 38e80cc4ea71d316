#pragma once

#include <QList>

class DocViewBase;
class QPainter;
class QWidget;
class ShowObjectsInfo;
class TileManager;

// Painting shared by the view's companion output windows (magnifier, pan view).

// Posts the view's magnifier refresh, when the view has one, after the delay.
void PostUpdateGlass(QWidget *view, int delayMs);
// Draws the tiles of the store under its lock, in the order of their ids.
void DrawTileStore(TileManager &tiles, QPainter *painter);
// Draws the view's annotations, measuring objects and content windows for the output window at
// its scale, as the show flags allow.
void DrawViewObjects(QPainter &painter, DocViewBase *view, const QList<int> &pages, int window, double scaleX,
                     double scaleY, ShowObjectsInfo *show, bool annSecond);
