#include "showobjectsinfo.h"

#include <QSettings>
#include <QString>

#include <array>
#include <utility>

namespace {

template <typename Info>
auto namedFlags(Info &info)
{
    using Flag = decltype(&info.bAnnotations);
    return std::array<std::pair<const char *, Flag>, 11>{{
        {"_bAnnotations", &info.bAnnotations},
        {"_bDistricts", &info.bDistricts},
        {"_bShapes", &info.bShapes},
        {"_bBuildings", &info.bBuildings},
        {"_bRoad", &info.bRoad},
        {"_bObjections", &info.bObjections},
        {"_bLinks", &info.bLinks},
        {"_bContentWindows", &info.bContentWindows},
        {"_bLots", &info.bLots},
        {"_bMeasurements", &info.bMeasurements},
        {"_bMeasurementLabels", &info.bMeasurementLabels},
    }};
}

} // namespace

void ShowObjectsInfo::Load(const QString &prefix, QSettings *settings)
{
    if (!settings)
        return;
    for (const auto &flag : namedFlags(*this))
        *flag.second = settings->value(prefix + QLatin1String(flag.first), true).toBool();
}

void ShowObjectsInfo::Save(const QString &prefix, QSettings *settings) const
{
    if (!settings)
        return;
    for (const auto &flag : namedFlags(*this))
        settings->setValue(prefix + QLatin1String(flag.first), *flag.second);
}

bool ShowObjectsInfo::ShowsAnnotations() const
{
    return bAnnotations || bDistricts || bShapes || bBuildings || bRoad || bObjections || bLinks
        || bContentWindows;
}

bool ShowObjectsInfo::ShowsMeasureObjects() const
{
    return bLots || bMeasurements || bMeasurementLabels;
}
