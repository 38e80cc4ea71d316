#include "buildingowner.h"

#include <QDataStream>

QString BuildingOwner::GetTitle(const QString &fallback) const
{
    if (lastName.isEmpty() && midName.isEmpty() && firstName.isEmpty() && street.isEmpty() && house.isEmpty()
        && zipCode.isEmpty() && city.isEmpty())
        return fallback;
    return firstName + QLatin1Char(' ') + lastName + QStringLiteral(", ") + midName + QStringLiteral(", ") + street
           + QLatin1Char(' ') + house + QStringLiteral(", ") + zipCode + QLatin1Char(' ') + city;
}

QDataStream &operator<<(QDataStream &stream, const BuildingOwner &owner)
{
    return stream << owner.lastName << owner.midName << owner.firstName << owner.street << owner.house
                  << owner.zipCode << owner.city;
}

QDataStream &operator>>(QDataStream &stream, BuildingOwner &owner)
{
    return stream >> owner.lastName >> owner.midName >> owner.firstName >> owner.street >> owner.house
           >> owner.zipCode >> owner.city;
}
