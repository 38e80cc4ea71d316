#pragma once

#include "nolu_view_global.h"

#include <QList>
#include <QObject>

class QPainter;
class ShowObjectsInfo;

// The measuring manager of a document view. Until the measuring objects exist it has nothing to draw.
class NOLU_VIEW_EXPORT MeasureManager : public QObject
{
    Q_OBJECT
public:
    explicit MeasureManager(QObject *parent = nullptr);

    // Paints the measuring objects of the pages for the output window as the show flags allow.
    virtual void DrawMeasureObjects(QPainter &painter, const QList<int> &pages, int window, bool flag,
                                    double scaleX, double scaleY, bool cropped, bool second,
                                    ShowObjectsInfo *show);
};
