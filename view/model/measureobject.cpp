#include "measureobject.h"

#include "recordfields.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>

namespace {

constexpr qint32 LotFormat = 1;

template <typename Object>
auto lotFields(Object &o)
{
    return std::tie(o.id, o.uuid, o.visible, o.selectable, o.points, o.geoPoints, o.labelGeoPoint, o.labelAnchor,
                    o.appearance, o.properties, o.distance, o.length, o.area, o.angle, o.scaleX, o.scaleY,
                    o.resolution, o.valueFactor, o.unit, o.title, o.category, o.textNumber, o.labelShown,
                    o.roundingDigits1, o.roundingDigits2);
}

QString unnamedCategory()
{
    return QCoreApplication::translate("MeasureObject", "_unbenannt");
}

} // namespace

MeasureObject::MeasureObject(int objectId, int objectUnit)
    : category(unnamedCategory())
    , perimeterCategory(unnamedCategory())
    , unit(objectUnit)
{
    id = objectId;
    labelAnchor.SetNull();
    labelGeoPoint.SetNull();
}

MeasureObject::MeasureObject(eMeasureType measureKind)
    : MeasureObject(-1, measureKind == emtArc ? 0 : 2)
{
    kind = measureKind;
}

bool MeasureObject::IsClosedPolygon() const
{
    return kind == emtRectangle || kind == emtEllipse || kind == emtPolygon;
}

bool MeasureObject::PerimeterNeeded() const
{
    return IsClosedPolygon() && perimeterShown;
}

QString MeasureObject::GetTitle() const
{
    QString shown = title;
    if (shown.isEmpty()) {
        switch (kind) {
        case emtDistance:
            shown = QCoreApplication::translate("MeasureObject", "Distance");
            break;
        case emtPolyline:
            shown = QCoreApplication::translate("MeasureObject", "Polyline");
            break;
        case emtRectangle:
            shown = QCoreApplication::translate("MeasureObject", "Rectangle");
            break;
        case emtEllipse:
            shown = QCoreApplication::translate("MeasureObject", "Ellipse");
            break;
        case emtPolygon:
            shown = QCoreApplication::translate("MeasureObject", "Polygon");
            break;
        case emtArc:
            shown = QCoreApplication::translate("MeasureObject", "Angle");
            break;
        case emtCount:
            shown = QCoreApplication::translate("MeasureObject", "Count");
            break;
        case emtRoadDistance:
            shown = QCoreApplication::translate("MeasureObject", "Distance Building - Street");
            break;
        }
    }
    return shown + QStringLiteral("; ID ") + QString::number(id);
}

void MeasureObject::GetLineMeasure(int unit, double &divisor, QString *name)
{
    static const double divisors[] = {1, 10, 1000, 1000000};
    static const char *const names[] = {"mm", "cm", "m", "km"};
    if (unit < 0 || unit > 3)
        return;
    divisor = divisors[unit];
    if (name)
        *name = QString::fromLatin1(names[unit]);
}

void MeasureObject::GetAreaMeasure(int unit, double &divisor, QString *name)
{
    if (unit < 0 || unit > 3) {
        divisor *= divisor;
        return;
    }
    GetLineMeasure(unit, divisor, name);
    divisor *= divisor;
    if (name)
        *name += QChar(0x00B2);
}

void MeasureObject::SaveLotToBuffer(QByteArray &bytes) const
{
    bytes.clear();
    if (kind != emtRoadDistance)
        return;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    SaveLotToBuffer(stream);
}

void MeasureObject::SaveLotToBuffer(QDataStream &stream) const
{
    stream << LotFormat << qint32(kind);
    RecordFields::write(stream, lotFields(*this));
}

void MeasureObject::LoadLotFromBuffer(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    LoadLotFromBuffer(stream);
}

int MeasureObject::LoadLotFromBuffer(QDataStream &stream)
{
    qint32 format = 0;
    stream >> format;
    if (stream.status() == QDataStream::Ok && format != LotFormat)
        stream.setStatus(QDataStream::ReadCorruptData);
    qint32 storedKind = 0;
    RecordFields::read(stream, storedKind);
    RecordFields::readAll(stream, lotFields(*this));
    kind = emtRoadDistance;
    return stream.status() == QDataStream::Ok ? format : 0;
}
