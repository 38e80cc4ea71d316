#pragma once

#include "gbox.h"
#include "pagespool_global.h"

class GMatrix;
class GStatus;
class QPainter;
class QTextStream;

// Base of the view's graphic object model. Nothing in this library adds objects to the model, so
// only construction, copying, bounds and destruction run; the hooks keep their slots for derived kinds.
class PAGESPOOL_EXPORT GObject
{
public:
    GObject() = default;
    virtual ~GObject() = default;
    GObject(const GObject &) = delete;
    GObject &operator=(const GObject &) = delete;

    virtual void Attach(void *) {}
    virtual void Clone(GObject **out) const;
    virtual void Draw(GStatus *state, QPainter *painter, int flags);
    virtual void Transform(const GMatrix *matrix);
    virtual void Dump(QTextStream &out, int depth) const;
    virtual void Notify(void *) {}
    virtual void Clear() {}
    virtual void ComputeBounds(void *) {}
    // The object's bounding box, or null when it has none.
    virtual const GBox *GetBounds() const { return nullptr; }
    virtual int TypeCode() const { return 0; }
};
