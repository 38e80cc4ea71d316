#include "nodefileinfo.h"

#include "geoinfo.h"
#include "recordfields.h"
#include "ruvpathutils.h"

#include <QFileInfo>

NodeFileInfo::NodeFileInfo()
    : qUuid(QUuid::createUuid())
{
}

NodeFileInfo::NodeFileInfo(Qt::Initialization)
{
}

NodeFileInfo::~NodeFileInfo() = default;

bool NodeFileInfo::operator==(const NodeFileInfo &o) const
{
    return ID == o.ID && FilePath == o.FilePath && qUuid == o.qUuid && HasResolution == o.HasResolution
        && Resolution == o.Resolution && Angle == o.Angle && Encrypt == o.Encrypt && IsValid == o.IsValid
        && Crop == o.Crop && Convert == o.Convert && ConvertTest == o.ConvertTest && DPI == o.DPI
        && Sharp == o.Sharp && Gamma == o.Gamma && Color == o.Color && Format == o.Format
        && Compression == o.Compression && Factor == o.Factor && AllPages == o.AllPages
        && ConvertStartPage == o.ConvertStartPage && ConvertEndPage == o.ConvertEndPage
        && PageDifference == o.PageDifference && CoverSheets == o.CoverSheets && ScaleLength == o.ScaleLength
        && ScaleHeight == o.ScaleHeight && Keywords == o.Keywords && PointsArea == o.PointsArea
        && Time == o.Time && FreezeArea == o.FreezeArea;
}

bool NodeFileInfo::operator!=(const NodeFileInfo &other) const
{
    return !(*this == other);
}

bool NodeFileInfo::IsSearchable() const
{
    if (Convert)
        return false;
    for (const char *suffix : {".pdf", ".ps", ".eps"}) {
        if (FilePath.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QByteArray NodeFileInfo::SaveInfo() const
{
    return RecordFields::toBytes(*this);
}

void NodeFileInfo::InitInfo(const QVariant &value)
{
    RecordFields::fromBytes(value, *this);
}

const QString NodeFileInfo::EmptyFileTag = QStringLiteral("noluspecialemptyfiletag_");

QString NodeFileInfo::EmptyFileKey(int frameId)
{
    return EmptyFileTag + QString::number(frameId);
}

QString NodeFileInfo::FileMapKey(const QString &path)
{
    return QFileInfo(Ruv::FromWindowsSeparators(path)).fileName().toLower();
}

void NodeFileInfo::FillGeoInfo(GeoInfo *geo, const QMap<QString, NodeFileInfo> &files) const
{
    if (!geo)
        return;
    if (Geo.HasAnyPoint()) {
        Geo.ToGeoInfo(*geo);
        return;
    }
    const auto source = files.constFind(Geo.GeoSource);
    if (!Geo.GeoSource.isEmpty() && source != files.cend()) {
        source->Geo.ToGeoInfo(*geo);
        geo->ownGeo = false;
        geo->dependsOn = Geo.GeoSource;
        return;
    }
    GeoData().ToGeoInfo(*geo);
}

bool NodeFileInfo::IsGeoInfoAvailable(const QMap<QString, NodeFileInfo> &files) const
{
    if (!Geo.IsEmpty())
        return true;
    const QString key = FileMapKey(FilePath);
    for (const NodeFileInfo &other : files) {
        if (!other.Geo.IsEmpty() && other.Geo.GeoDepends.contains(key, Qt::CaseSensitive))
            return true;
    }
    return false;
}

QDataStream &operator<<(QDataStream &stream, const NodeFileInfo &f)
{
    stream << NodeFileInfo::StreamFormat << qint32(f.ID) << f.FilePath << f.HasResolution << f.Resolution
           << qint32(f.Angle) << f.Encrypt << f.Crop << f.Convert << qint32(f.ConvertTest) << qint32(f.DPI)
           << qint32(f.Sharp) << f.Gamma << qint32(f.Color) << qint32(f.Format) << qint32(f.Compression)
           << qint32(f.Factor) << f.AllPages << qint32(f.ConvertStartPage) << qint32(f.ConvertEndPage)
           << qint32(f.PageDifference) << qint32(f.ScaleLength) << qint32(f.ScaleHeight) << f.PointsArea
           << qint32(f.Time) << f.FreezeArea << f.Geo << f.qUuid << f.IsValid << qint32(f.CoverSheets);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, NodeFileInfo &f)
{
    qint32 format = 0;
    qint32 time = 0;
    stream >> format >> f.ID >> f.FilePath >> f.HasResolution >> f.Resolution >> f.Angle >> f.Encrypt >> f.Crop
        >> f.Convert >> f.ConvertTest >> f.DPI >> f.Sharp >> f.Gamma >> f.Color >> f.Format >> f.Compression
        >> f.Factor >> f.AllPages >> f.ConvertStartPage >> f.ConvertEndPage >> f.PageDifference >> f.ScaleLength
        >> f.ScaleHeight >> f.PointsArea >> time >> f.FreezeArea >> f.Geo >> f.qUuid >> f.IsValid
        >> f.CoverSheets;
    f.Time = unsigned(time);
    return stream;
}
