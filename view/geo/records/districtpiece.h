#pragma once

#include "area.h"
#include "nolu_view_global.h"

#include <QList>
#include <QString>
#include <QStringList>

class District;
class QDataStream;

// A parcel piece: one polygonal parcel or part of one, with its parcel information.
class NOLU_VIEW_EXPORT DistrictPiece : public Area
{
public:
    QString GetCorridorAttrib(int corridor, bool shortSeparator) const;
    QString GetSectorAttrib(bool shortSeparator) const;
    QString GetIDAttrib() const;
    QString GetAreaAttrib() const;
    QString GetProtectedAreaAttrib() const;
    QString GetWorkingAreaAttrib() const;
    QStringList GetOwnerAttribs(bool shortSeparator) const;
    QString GetTooltip(const District *district, int corridor) const;
    QString GetShortTooltip(const District *district, int corridor) const;
    // Drops the parcel information; the identifier stays.
    void ClearDistrictInfo();

    double area = 0;
    QList<int> geoImportIds;
    // Chooses the marked fill of the district drawing.
    bool marked = false;
    // Key into the district's communityByIdentifier.
    QString identifier;
    // Parcel information, in square metres.
    QString landArea;
    QString protectedArea;
    QString workingArea;
    QStringList owners;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const DistrictPiece &piece);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, DistrictPiece &piece);
