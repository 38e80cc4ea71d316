#include "district.h"

#include "geostreamlist.h"

#include <QCoreApplication>
#include <QDataStream>

namespace {

QString attrib(const char *label, const QString &separator, const QString &value)
{
    return QCoreApplication::translate("AnnManager", label) + separator + value;
}

QString separator(bool shortSeparator, int longTabs)
{
    return shortSeparator ? QStringLiteral("\t") : QString(longTabs, QLatin1Char('\t'));
}

} // namespace

const QStringList &FederalStates()
{
    static const QStringList states{
        QStringLiteral("DUMMY"),
        QStringLiteral("Schleswig-Holstein"),
        QStringLiteral("Hamburg"),
        QStringLiteral("Niedersachsen"),
        QStringLiteral("Bremen"),
        QStringLiteral("Nordrhein-Westfalen"),
        QStringLiteral("Hessen"),
        QStringLiteral("Rheinland-Pfalz"),
        QStringLiteral("Baden-W\u00FCrttemberg"),
        QStringLiteral("Bayern"),
        QStringLiteral("Saarland"),
        QStringLiteral("Berlin"),
        QStringLiteral("Brandenburg"),
        QStringLiteral("Mecklenburg-Vorpommern"),
        QStringLiteral("Sachsen"),
        QStringLiteral("Sachsen-Anhalt"),
        QStringLiteral("Th\u00FCringen"),
    };
    return states;
}

QString District::GetDescription() const
{
    return name + QStringLiteral(" (") + QString::number(number % 10000) + QLatin1Char(')');
}

void District::GetCommunities(QStringList &list) const
{
    list.append(community);
    list.append(otherCommunities);
}

QString District::GetCommunity(const QString &identifier) const
{
    if (!identifier.isEmpty()) {
        const auto found = communityByIdentifier.constFind(identifier);
        if (found != communityByIdentifier.constEnd())
            return found.value();
    }
    return community;
}

bool District::HasCommunity(const QString &name) const
{
    return community == name || otherCommunities.contains(name, Qt::CaseSensitive);
}

bool District::HasCommunityCaseIns(const QString &name) const
{
    return community.compare(name, Qt::CaseInsensitive) == 0 || otherCommunities.contains(name, Qt::CaseInsensitive);
}

QString District::GetSectionAttrib(bool shortSeparator) const
{
    return attrib(QT_TRANSLATE_NOOP("AnnManager", "Federal state"), separator(shortSeparator, 2), section);
}

QString District::GetCommunityAttrib(const QString &identifier, bool shortSeparator) const
{
    return attrib(QT_TRANSLATE_NOOP("AnnManager", "Community"), separator(shortSeparator, 3), GetCommunity(identifier));
}

QString District::GetDistrictAttrib(bool shortSeparator) const
{
    return attrib(QT_TRANSLATE_NOOP("AnnManager", "District"), separator(shortSeparator, 2), GetDescription());
}

QString District::GetLandByNumber(int index)
{
    if (index > 0 && index < FederalStates().size())
        return FederalStates().at(index);
    return QString();
}

int District::GetLandNumberByName(const QString &name)
{
    return FederalStates().indexOf(name);
}

int District::GetFullDistrictNumber(const QString &landName, int number)
{
    const int land = GetLandNumberByName(landName);
    if (land < 0)
        return -1;
    return number + 10000 * land;
}

int District::GetFullDistrictNumber(const QMap<int, District> *districts, int number, const QString &community)
{
    if (number >= 10000 || !districts)
        return number;
    for (const District &district : *districts) {
        if (district.number % 10000 != number)
            continue;
        if (community.isEmpty() || district.community == community
            || district.otherCommunities.contains(community, Qt::CaseSensitive))
            return district.number;
    }
    return number;
}

QString District::GetLandByDistrictNumber(const QMap<int, District> *districts, int number, const QString &community)
{
    return GetLandByNumber(GetFullDistrictNumber(districts, number, community) / 10000);
}

QDataStream &operator<<(QDataStream &stream, const District &district)
{
    return stream << district.number << district.name << district.community << district.region << district.section
                  << district.geoImportIds << district.otherCommunities << district.communityByIdentifier;
}

QDataStream &operator>>(QDataStream &stream, District &district)
{
    stream >> district.number >> district.name >> district.community >> district.region >> district.section;
    GeoStream::readList(stream, district.geoImportIds, GeoStream::IntBytes);
    GeoStream::readList(stream, district.otherCommunities, GeoStream::StringBytes);
    return stream >> district.communityByIdentifier;
}
