#pragma once

#include "districtpiece.h"
#include "nolu_view_global.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class District;
class DistrictSettings;
class QDataStream;

// The parcel pieces of one district, by corridor number; pieces keep their load order.
class NOLU_VIEW_EXPORT DistrictAreas
{
public:
    bool HasPolygons() const;
    bool HasPolygonsInCommunity(const QString &community, const District &district) const;
    bool FindPieceByIdentifier(const QString &identifier, const District &district, DistrictSettings &place) const;
    QString GetPieceIdentifier(int corridor, const QString &sector) const;
    void CollectPieceIdentifiers(QStringList &list) const;
    void ClearDistrictInfo();

    // The full district number as text.
    QString fullNumberText;
    QMap<int, QList<DistrictPiece>> pieces;
};

NOLU_VIEW_EXPORT bool HasPiecesInCommunity(const QList<DistrictPiece> &pieces, const QString &community,
                                           const District &district);

// Numbers every piece 1, 2, 3, ... by district, corridor and list order; run after each load.
NOLU_VIEW_EXPORT void GenerateDistrictIDs(QMap<int, DistrictAreas> &areas);
NOLU_VIEW_EXPORT void ClearDistrictInfo(QMap<int, DistrictAreas> &areas);

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const DistrictAreas &areas);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, DistrictAreas &areas);
