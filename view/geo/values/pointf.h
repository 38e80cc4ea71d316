#pragma once

#include "nolu_view_global.h"

#include <QList>

class QByteArray;
class QDataStream;
class QPoint;
class QPointF;
class QString;

// A point on a page or in geo coordinates; which one is up to the user of the value.
class NOLU_VIEW_EXPORT PointF
{
public:
    PointF();
    explicit PointF(int v);
    PointF(double x, double y);
    explicit PointF(const QPoint &point);
    explicit PointF(const QPointF &point);

    void SetNull();
    bool IsNull() const;

    // Equality and Compare leave the tag out.
    bool operator==(const PointF &other) const;
    bool operator!=(const PointF &other) const;
    bool Compare(const PointF &other, float tolerance) const;
    double Distance(const PointF &other) const;
    QPointF ToQPointF() const;
    QString GetTitle() const;

    // The largest signed 32-bit integer marks a point that is not set.
    static constexpr double NullCoordinate = 2147483647.0;

    double x = 0;
    double y = 0;
    bool tag = false;
};

enum VertexOrder { VertexOrderCounterClockwise = 0, VertexOrderClockwise = 1 };

// On a page whose y axis points down, VertexOrderClockwise is a ring that runs clockwise on screen.
NOLU_VIEW_EXPORT VertexOrder DetermineVertexOrder(const QList<PointF> &points);

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const PointF &point);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, PointF &point);

// The bytes a default QDataStream writes for the list (a 32-bit count, then x, y and the tag of each
// point, big-endian), built in one buffer: stored outlines run to millions of points.
NOLU_VIEW_EXPORT QByteArray PointListBytes(const QList<PointF> &points);
