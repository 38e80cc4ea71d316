#include "roadobject.h"

#include "geostreamlist.h"

#include <QDataStream>
#include <QPainterPath>

namespace {

// The segment's polygon, two flags, a colour and the draw mode, at their smallest.
constexpr qint64 SegmentBytes = 4 + 1 + 1 + 4 + 4;

} // namespace

RoadObject::RoadObject()
    : uuid(QUuid::createUuid())
{
}

RoadObject::RoadObject(const RoadObject &other)
    : name(other.name)
    , number(other.number)
    , variant(other.variant)
    , color(other.color)
    , segments(other.segments)
    , visible(other.visible)
    , onPage(other.onPage)
    , id(other.id)
    , uuid(other.uuid)
    , filtered(other.filtered)
    , selected(other.selected)
{
}

RoadObject &RoadObject::operator=(const RoadObject &other)
{
    if (this != &other) {
        name = other.name;
        number = other.number;
        variant = other.variant;
        color = other.color;
        segments = other.segments;
        visible = other.visible;
        onPage = other.onPage;
        id = other.id;
        uuid = other.uuid;
        filtered = other.filtered;
        selected = other.selected;
        resetTempLists();
    }
    return *this;
}

RoadObject::RoadObject(RoadObject &&other) noexcept = default;

RoadObject &RoadObject::operator=(RoadObject &&other) noexcept = default;

RoadObject::~RoadObject() = default;

void RoadObject::resetTempLists()
{
    polyPointCount = 0;
    geoPointCount = 0;
    polyPointIndex.clear();
    geoPointIndex.clear();
}

void RoadObject::setupTempLists() const
{
    if (polyPointCount == 0) {
        polyPointIndex.clear();
        for (int s = 0; s < segments.size(); ++s) {
            for (int p = 0; p < segments.at(s).polygon.size(); ++p)
                polyPointIndex.append(qMakePair(s, p));
        }
        polyPointCount = polyPointIndex.size();
    }
    if (geoPointCount == 0) {
        geoPointIndex.clear();
        for (int s = 0; s < segments.size(); ++s) {
            for (int p = 0; p < segments.at(s).geoPolygon.size(); ++p)
                geoPointIndex.append(qMakePair(s, p));
        }
        geoPointCount = geoPointIndex.size();
    }
}

void RoadObject::AppendSegment(const RoadObjectSegment &segment)
{
    segments.append(segment);
    RoadObjectSegment &added = segments.last();
    added.id = segments.size();
    added.color = color;
    resetTempLists();
}

void RoadObject::FillPoints(const GeoInfo &info)
{
    for (RoadObjectSegment &segment : segments)
        segment.FillPoints(info);
    resetTempLists();
}

QList<GeoPointEx> RoadObject::GetAllGeoPoints() const
{
    QList<GeoPointEx> points;
    for (const RoadObjectSegment &segment : segments)
        points.append(segment.geoPolygon);
    return points;
}

int RoadObject::TotalPointCount() const
{
    if (polyPointCount == 0)
        setupTempLists();
    return polyPointCount;
}

const PointF &RoadObject::GetPolyPoint(unsigned i) const
{
    static const PointF none;
    if (polyPointCount == 0)
        setupTempLists();
    if (i >= unsigned(polyPointCount) || i >= unsigned(polyPointIndex.size()))
        return none;
    const QPair<int, int> at = polyPointIndex.at(int(i));
    if (at.first >= segments.size() || at.second >= segments.at(at.first).polygon.size())
        return none;
    return segments.at(at.first).polygon.at(at.second);
}

GeoPointEx &RoadObject::GetGeoPoint(unsigned i)
{
    // Handed out for writing, the shared default is set back each time, so that one caller's
    // change never shows in another's out-of-range read.
    static GeoPointEx none;
    if (geoPointCount == 0)
        setupTempLists();
    if (i < unsigned(geoPointCount) && i < unsigned(geoPointIndex.size())) {
        const QPair<int, int> at = geoPointIndex.at(int(i));
        if (at.first < segments.size() && at.second < segments.at(at.first).geoPolygon.size())
            return segments[at.first].geoPolygon[at.second];
    }
    none = GeoPointEx();
    return none;
}

const GeoPointEx &RoadObject::GetGeoPoint(unsigned i) const
{
    static const GeoPointEx none;
    if (geoPointCount == 0)
        setupTempLists();
    if (i >= unsigned(geoPointCount) || i >= unsigned(geoPointIndex.size()))
        return none;
    const QPair<int, int> at = geoPointIndex.at(int(i));
    if (at.first >= segments.size() || at.second >= segments.at(at.first).geoPolygon.size())
        return none;
    return segments.at(at.first).geoPolygon.at(at.second);
}

int RoadObject::GetSegmentIdFromTotalPointIndex(unsigned i) const
{
    if (i >= unsigned(TotalPointCount()))
        return -1;
    qint64 rest = i;
    for (const RoadObjectSegment &segment : segments) {
        rest -= segment.polygon.size();
        if (rest < 0)
            return segment.id;
    }
    return -1;
}

bool RoadObject::HasAnyPolygons() const
{
    for (const RoadObjectSegment &segment : segments) {
        if (segment.HasPolygon())
            return true;
    }
    return false;
}

bool RoadObject::Intersects(const QPainterPath &path) const
{
    for (const RoadObjectSegment &segment : segments) {
        if (segment.Intersects(path))
            return true;
    }
    return false;
}

// Only drawable segments are written: a list of no corners would, for older readers, end the
// reading of every later segment.
bool RoadObject::RoutePolygonsToByteArray(QByteArray &data) const
{
    QDataStream stream(&data, QIODevice::WriteOnly);
    for (const RoadObjectSegment &segment : segments) {
        if (segment.polygon.size() >= 2)
            stream << segment.polygon;
    }
    return stream.status() == QDataStream::Ok;
}

// Lists of fewer than two corners, which older files may hold, make no segment and are passed over.
bool RoadObject::RoutePolygonsFromByteArray(const QByteArray &data)
{
    QDataStream stream(data);
    while (!stream.atEnd()) {
        QList<PointF> corners;
        GeoStream::readList(stream, corners, GeoStream::PointFBytes);
        if (stream.status() != QDataStream::Ok)
            break;
        if (corners.size() >= 2)
            AppendSegment(RoadObjectSegment(corners));
    }
    return !segments.isEmpty();
}

QDataStream &RoadObject::ToDataStream(QDataStream &stream) const
{
    return stream << id << name << number << variant << visible << segments << uuid;
}

QDataStream &RoadObject::FromDataStream(QDataStream &stream)
{
    stream >> id >> name >> number >> variant >> visible;
    GeoStream::readList(stream, segments, SegmentBytes);
    for (int i = 0; i < segments.size(); ++i)
        segments[i].id = i + 1;
    resetTempLists();
    return stream >> uuid;
}

QDataStream &operator<<(QDataStream &stream, const RoadObject &road)
{
    return road.ToDataStream(stream);
}

QDataStream &operator>>(QDataStream &stream, RoadObject &road)
{
    return road.FromDataStream(stream);
}
