#pragma once

#include "nolu_view_global.h"
#include "pointf.h"

#include <QList>

class QDataStream;

// A rectangle given by two corners in any order. A custom-scale value is no rectangle: x1 and x2
// both hold a zoom scale, y1 the y and y2 the x of a point; views keep it where they would keep a
// visible rectangle.
class NOLU_VIEW_EXPORT RectF
{
public:
    RectF();
    RectF(const PointF &a, const PointF &b);
    ~RectF();

    bool operator==(const RectF &other) const;
    bool operator!=(const RectF &other) const;

    QList<PointF> GetPoints() const;
    void MovePoint(int index, const PointF &p);
    void Move(double dx, double dy);
    void normalize();
    bool contains(const PointF &p) const;
    void Unite(const RectF &other);
    PointF center() const;
    double width() const;
    double height() const;
    bool isEmpty() const;
    bool isNull() const;

    bool IsCustomScale() const;
    void MakeCustomScale(double scale, const PointF &p);
    double GetCustomScale() const;
    double GetCustomScaleX() const;
    double GetCustomScaleY() const;

    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const RectF &rect);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, RectF &rect);
