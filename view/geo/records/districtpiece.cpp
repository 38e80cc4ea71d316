#include "districtpiece.h"

#include "district.h"
#include "geostreamlist.h"

#include <QCoreApplication>
#include <QDataStream>

namespace {

QString annText(const char *text)
{
    return QCoreApplication::translate("AnnManager", text);
}

QString separator(bool shortSeparator)
{
    return shortSeparator ? QStringLiteral("\t") : QStringLiteral("\t\t\t");
}

const QString LongSeparator = QStringLiteral("\t\t\t");
const QString SquareMetres = QStringLiteral(" m\u00B2");

} // namespace

QString DistrictPiece::GetCorridorAttrib(int corridor, bool shortSeparator) const
{
    return annText(QT_TRANSLATE_NOOP("AnnManager", "Corridor")) + separator(shortSeparator) + QString::number(corridor);
}

QString DistrictPiece::GetSectorAttrib(bool shortSeparator) const
{
    return annText(QT_TRANSLATE_NOOP("AnnManager", "Sector")) + separator(shortSeparator) + text;
}

QString DistrictPiece::GetIDAttrib() const
{
    return annText(QT_TRANSLATE_NOOP("AnnManager", "Parcel identifier")) + QStringLiteral("\t") + identifier;
}

QString DistrictPiece::GetAreaAttrib() const
{
    return annText(QT_TRANSLATE_NOOP("AnnManager", "Land area")) + LongSeparator + landArea + SquareMetres;
}

QString DistrictPiece::GetProtectedAreaAttrib() const
{
    return annText(QT_TRANSLATE_NOOP("AnnManager", "Land protected area")) + LongSeparator + protectedArea
           + SquareMetres;
}

QString DistrictPiece::GetWorkingAreaAttrib() const
{
    return annText(QT_TRANSLATE_NOOP("AnnManager", "Land working area")) + LongSeparator + workingArea + SquareMetres;
}

QStringList DistrictPiece::GetOwnerAttribs(bool shortSeparator) const
{
    QStringList lines;
    const QString gap = separator(shortSeparator);
    for (int i = 0; i < owners.size(); ++i) {
        if (i == 0)
            lines.append(annText(QT_TRANSLATE_NOOP("AnnManager", "Owner")) + QLatin1Char(':') + gap + owners.at(i));
        else
            lines.append(gap + owners.at(i));
    }
    return lines;
}

QString DistrictPiece::GetTooltip(const District *district, int corridor) const
{
    QStringList lines;
    if (district) {
        lines << district->GetSectionAttrib(false) << district->GetCommunityAttrib(identifier, false)
              << district->GetDistrictAttrib(false) << GetCorridorAttrib(corridor, false) << GetSectorAttrib(false);
    }
    if (!identifier.isEmpty())
        lines << GetIDAttrib();
    if (!landArea.isEmpty())
        lines << GetAreaAttrib();
    if (!protectedArea.isEmpty())
        lines << GetProtectedAreaAttrib();
    if (!workingArea.isEmpty())
        lines << GetWorkingAreaAttrib();
    lines << GetOwnerAttribs(false);
    return lines.join(QLatin1Char('\n'));
}

QString DistrictPiece::GetShortTooltip(const District *district, int corridor) const
{
    if (!district)
        return QString();
    const char *context = "ViewerWidgetBase";
    return QCoreApplication::translate(context, QT_TRANSLATE_NOOP("ViewerWidgetBase", "Community: "))
           + district->GetCommunity(identifier) + QStringLiteral(", ")
           + QCoreApplication::translate(context, QT_TRANSLATE_NOOP("ViewerWidgetBase", "District: "))
           + district->GetDescription() + QStringLiteral(", ")
           + QCoreApplication::translate(context, QT_TRANSLATE_NOOP("ViewerWidgetBase", "Corridor: "))
           + QString::number(corridor) + QStringLiteral(", ")
           + QCoreApplication::translate(context, QT_TRANSLATE_NOOP("ViewerWidgetBase", "Sector: ")) + text;
}

void DistrictPiece::ClearDistrictInfo()
{
    owners.clear();
    landArea.clear();
    protectedArea.clear();
    workingArea.clear();
}

QDataStream &operator<<(QDataStream &stream, const DistrictPiece &piece)
{
    return stream << piece.area << piece.text << piece.outlines << piece.holes << piece.id << piece.uuid;
}

QDataStream &operator>>(QDataStream &stream, DistrictPiece &piece)
{
    stream >> piece.area >> piece.text;
    GeoStream::readListOfLists(stream, piece.outlines, GeoStream::PointFBytes);
    GeoStream::readListOfLists(stream, piece.holes, GeoStream::PointFBytes);
    return stream >> piece.id >> piece.uuid;
}
