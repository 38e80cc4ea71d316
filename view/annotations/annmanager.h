#pragma once

#include "nolu_view_global.h"
#include "rectf.h"

#include <QObject>
#include <QString>

class DocViewBase;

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
};
