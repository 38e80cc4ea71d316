#pragma once

#include "nolu_view_global.h"
#include "rectf.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>

class DocViewBase;
class QPainter;
class ShowObjectsInfo;

// The annotation manager of a document view. Until the annotations themselves exist it finds no
// object and knows no object's rectangle.
class NOLU_VIEW_EXPORT AnnManager : public QObject
{
    Q_OBJECT
public:
    explicit AnnManager(DocViewBase *view);

    // True when an annotation object of the page contains the text; index names the object.
    virtual bool FindObject(int page, const QString &text, bool bContinue, bool flag, int *index);
    // The object's rectangle in page coordinates; true when the annotation exists.
    virtual bool GetObjectRect(RectF &rect, int index, int *kind, bool bSetScale, int *number);
    // Paints the annotations of the pages for the output window at its scale, as the show flags allow.
    virtual void DrawAnnotations(QPainter &painter, const QList<int> &pages, int window, bool flag, double scaleX,
                                 double scaleY, bool cropped, ShowObjectsInfo *show, bool second);
    virtual void PrintContentWindows(QPainter &painter, const QList<int> &pages, int window, double scaleX,
                                     double scaleY, bool cropped, QMap<int, QPixmap> *cache, bool flag);
    // Shows or hides the link marks for the output window.
    virtual void ShowLinks(bool show, int window, bool flag);
};
