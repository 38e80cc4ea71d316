#include "pointf.h"

#include <QByteArray>
#include <QDataStream>
#include <QtEndian>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <cmath>
#include <cstring>

PointF::PointF() = default;

PointF::PointF(int v)
    : x(v)
    , y(v)
{
}

PointF::PointF(double x, double y)
    : x(x)
    , y(y)
{
}

PointF::PointF(const QPoint &point)
    : x(point.x())
    , y(point.y())
{
}

PointF::PointF(const QPointF &point)
    : x(point.x())
    , y(point.y())
{
}

void PointF::SetNull()
{
    x = NullCoordinate;
    y = NullCoordinate;
    tag = false;
}

bool PointF::IsNull() const
{
    return x == NullCoordinate || y == NullCoordinate;
}

bool PointF::operator==(const PointF &other) const
{
    return x == other.x && y == other.y;
}

bool PointF::operator!=(const PointF &other) const
{
    return !(*this == other);
}

bool PointF::Compare(const PointF &other, float tolerance) const
{
    const double limit = tolerance;
    return std::abs(x - other.x) < limit && std::abs(y - other.y) < limit;
}

double PointF::Distance(const PointF &other) const
{
    return std::hypot(x - other.x, y - other.y);
}

QPointF PointF::ToQPointF() const
{
    return QPointF(x, y);
}

QString PointF::GetTitle() const
{
    return QStringLiteral("%1; %2").arg(x, 0, 'f', 4).arg(y, 0, 'f', 4);
}

VertexOrder DetermineVertexOrder(const QList<PointF> &points)
{
    const int count = points.size();
    if (count < 2)
        return VertexOrderCounterClockwise;
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const PointF &current = points.at(i);
        const PointF &next = points.at((i + 1) % count);
        sum += (next.x - current.x) * (next.y + current.y);
    }
    return sum < 0 ? VertexOrderClockwise : VertexOrderCounterClockwise;
}

QDataStream &operator<<(QDataStream &stream, const PointF &point)
{
    return stream << point.x << point.y << point.tag;
}

QDataStream &operator>>(QDataStream &stream, PointF &point)
{
    return stream >> point.x >> point.y >> point.tag;
}

namespace {

char *putDouble(char *out, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToBigEndian(bits, out);
    return out + sizeof bits;
}

} // namespace

QByteArray PointListBytes(const QList<PointF> &points)
{
    const int pointBytes = 2 * sizeof(double) + 1;
    QByteArray bytes(int(sizeof(quint32)) + pointBytes * points.size(), Qt::Uninitialized);
    char *out = bytes.data();
    qToBigEndian(quint32(points.size()), out);
    out += sizeof(quint32);
    for (const PointF &point : points) {
        out = putDouble(out, point.x);
        out = putDouble(out, point.y);
        *out++ = point.tag ? 1 : 0;
    }
    return bytes;
}
