#pragma once

#include "nolu_view_global.h"

#include <QString>

class QDataStream;

// One owner of a building.
class NOLU_VIEW_EXPORT BuildingOwner
{
public:
    // The owner's name and address on one line, or fallback when every field is empty.
    QString GetTitle(const QString &fallback) const;

    QString lastName;
    QString midName;
    QString firstName;
    QString street;
    QString house;
    QString zipCode;
    QString city;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const BuildingOwner &owner);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, BuildingOwner &owner);
