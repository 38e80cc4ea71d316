#include "districtareas.h"

#include "district.h"
#include "districtsettings.h"
#include "geostreamlist.h"

#include <QDataStream>

namespace {

// Smallest stream form of a piece: area, text, two empty ring lists, id and uuid.
constexpr qint64 PieceBytes = 8 + 4 + 4 + 4 + 4 + 16;

} // namespace

bool DistrictAreas::HasPolygons() const
{
    for (const QList<DistrictPiece> &corridor : pieces) {
        if (HasAnyOutline(corridor))
            return true;
    }
    return false;
}

bool HasPiecesInCommunity(const QList<DistrictPiece> &pieces, const QString &community, const District &district)
{
    for (const DistrictPiece &piece : pieces) {
        if (!piece.outlines.isEmpty() && district.GetCommunity(piece.identifier) == community)
            return true;
    }
    return false;
}

bool DistrictAreas::HasPolygonsInCommunity(const QString &community, const District &district) const
{
    for (const QList<DistrictPiece> &corridor : pieces) {
        if (HasPiecesInCommunity(corridor, community, district))
            return true;
    }
    return false;
}

bool DistrictAreas::FindPieceByIdentifier(const QString &identifier, const District &district,
                                          DistrictSettings &place) const
{
    if (!HasPolygons())
        return false;
    for (auto corridor = pieces.constBegin(); corridor != pieces.constEnd(); ++corridor) {
        for (const DistrictPiece &piece : corridor.value()) {
            if (piece.identifier.isEmpty() || piece.identifier != identifier)
                continue;
            place.community = district.GetCommunity(identifier);
            place.districtNumber = district.number;
            place.corridor = corridor.key();
            place.sector = piece.text;
            return true;
        }
    }
    return false;
}

QString DistrictAreas::GetPieceIdentifier(int corridor, const QString &sector) const
{
    if (!HasPolygons())
        return QString();
    const auto found = pieces.constFind(corridor);
    if (found == pieces.constEnd())
        return QString();
    for (const DistrictPiece &piece : found.value()) {
        if (piece.text == sector)
            return piece.identifier;
    }
    return QString();
}

void DistrictAreas::CollectPieceIdentifiers(QStringList &list) const
{
    if (!HasPolygons())
        return;
    for (const QList<DistrictPiece> &corridor : pieces) {
        for (const DistrictPiece &piece : corridor) {
            if (!piece.identifier.isEmpty() && !list.contains(piece.identifier, Qt::CaseSensitive))
                list.append(piece.identifier);
        }
    }
}

void DistrictAreas::ClearDistrictInfo()
{
    for (QList<DistrictPiece> &corridor : pieces) {
        for (DistrictPiece &piece : corridor)
            piece.ClearDistrictInfo();
    }
}

void GenerateDistrictIDs(QMap<int, DistrictAreas> &areas)
{
    qint32 next = 1;
    for (DistrictAreas &district : areas) {
        for (QList<DistrictPiece> &corridor : district.pieces) {
            for (DistrictPiece &piece : corridor)
                piece.id = next++;
        }
    }
}

void ClearDistrictInfo(QMap<int, DistrictAreas> &areas)
{
    for (DistrictAreas &district : areas)
        district.ClearDistrictInfo();
}

// Qt writes a map's entries from the largest key down; so do we, and read them back in any order.
QDataStream &operator<<(QDataStream &stream, const DistrictAreas &areas)
{
    stream << areas.fullNumberText << quint32(areas.pieces.size());
    for (auto corridor = areas.pieces.constEnd(); corridor != areas.pieces.constBegin();) {
        --corridor;
        stream << qint32(corridor.key()) << corridor.value();
    }
    return stream;
}

QDataStream &operator>>(QDataStream &stream, DistrictAreas &areas)
{
    areas.pieces.clear();
    stream >> areas.fullNumberText;
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return stream;
    if (!GeoStream::countFits(stream, count, GeoStream::IntBytes + 4)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    for (quint32 i = 0; i < count; ++i) {
        qint32 corridor = 0;
        QList<DistrictPiece> list;
        stream >> corridor;
        GeoStream::readList(stream, list, PieceBytes);
        if (stream.status() != QDataStream::Ok) {
            areas.pieces.clear();
            return stream;
        }
        areas.pieces.insert(corridor, list);
    }
    return stream;
}
