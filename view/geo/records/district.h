#pragma once

#include "nolu_view_global.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QDataStream;

// The 17 federal-state names by state index, 0 being a placeholder; fixed German texts.
NOLU_VIEW_EXPORT const QStringList &FederalStates();

// One cadastral district of the land register.
class NOLU_VIEW_EXPORT District
{
public:
    QString GetDescription() const;
    void GetCommunities(QStringList &list) const;
    QString GetCommunity(const QString &identifier) const;
    bool HasCommunity(const QString &name) const;
    bool HasCommunityCaseIns(const QString &name) const;
    QString GetSectionAttrib(bool shortSeparator) const;
    QString GetCommunityAttrib(const QString &identifier, bool shortSeparator) const;
    QString GetDistrictAttrib(bool shortSeparator) const;

    static QString GetLandByNumber(int index);
    static int GetLandNumberByName(const QString &name);
    static int GetFullDistrictNumber(const QString &landName, int number);
    // A number below 10000 is completed from the first matching district in ascending key order.
    static int GetFullDistrictNumber(const QMap<int, District> *districts, int number, const QString &community);
    static QString GetLandByDistrictNumber(const QMap<int, District> *districts, int number, const QString &community);

    // Federal state index x 10000 + the district's number within its state.
    qint32 number = 0;
    QString name;
    QString community;
    QString region;
    // The federal state's name.
    QString section;
    QList<int> geoImportIds;
    QStringList otherCommunities;
    // Parcel identifier to community, for parcels outside the main community.
    QMap<QString, QString> communityByIdentifier;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const District &district);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, District &district);
