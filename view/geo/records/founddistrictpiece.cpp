#include "founddistrictpiece.h"

#include "doubletotrimmedstring.h"
#include "geostreamlist.h"

#include <QDataStream>
#include <QStringList>

namespace {

const QString PartSeparator = QStringLiteral("_=");
const QString LineBreakMark = QStringLiteral("repl_endline");

// Marker, page point, label, geo point, scale and settings: the smallest stream form of a corner.
constexpr qint64 GeoPointExBytes = 4 + 8 + 8 + 4 + 8 + 8 + 8 + 2 + 2 + 2 + 4 + 1;

} // namespace

QString FoundDistrictPiece::Save() const
{
    QStringList parts{DoubleToTrimmedString(value, 16), identifier,
                      QString(text).replace(QLatin1Char('\n'), LineBreakMark)};
    if (!polygons.isEmpty()) {
        for (const GeoPointEx &corner : polygons.first())
            parts.append(corner.SaveCoord());
    }
    for (int i = 0; i < holes.size(); ++i) {
        const QString tag = QString::number(i);
        for (const GeoPointEx &corner : holes.at(i))
            parts.append(corner.SaveCoord(&tag));
    }
    return parts.join(PartSeparator);
}

void FoundDistrictPiece::Load(const QString &text)
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(PartSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() < 4)
        return;
    value = parts.at(0).toDouble();
    identifier = parts.at(1);
    this->text = QString(parts.at(2)).replace(LineBreakMark, QStringLiteral("\n"));
    polygons.clear();
    holes.clear();

    QList<GeoPointEx> outline;
    QString previousTag;
    for (int i = 3; i < parts.size(); ++i) {
        GeoPointEx corner;
        QString tag;
        corner.LoadCoord(parts.at(i), &tag);
        if (tag.isEmpty()) {
            outline.append(corner);
        } else if (tag == previousTag && !holes.isEmpty()) {
            holes.last().append(corner);
        } else {
            holes.append(QList<GeoPointEx>{corner});
            previousTag = tag;
        }
    }
    polygons.append(outline);
}

bool FoundDistrictPiece::operator!=(const FoundDistrictPiece &other) const
{
    return !(text == other.text && value == other.value && identifier == other.identifier
             && polygons == other.polygons && holes == other.holes);
}

QDataStream &operator<<(QDataStream &stream, const FoundDistrictPiece &piece)
{
    return stream << piece.value << piece.identifier << piece.polygons << piece.text << piece.holes;
}

QDataStream &operator>>(QDataStream &stream, FoundDistrictPiece &piece)
{
    stream >> piece.value >> piece.identifier;
    GeoStream::readListOfLists(stream, piece.polygons, GeoPointExBytes);
    stream >> piece.text;
    if (stream.status() == QDataStream::Ok && !stream.atEnd())
        GeoStream::readListOfLists(stream, piece.holes, GeoPointExBytes);
    return stream;
}
