#include "geokitsetup.h"

#include "geokit.h"
#include "geosystemsettings.h"
#include "ruvpathutils.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const QString DefaultGridName = QStringLiteral("BETA2007.GSB");

struct GeoKitState
{
    QString gridSetting = DefaultGridName;
    bool ready = false;
    QMap<int, PredefinedGeoSystem> predefined;
};

GeoKitState &state()
{
    static GeoKitState instance;
    return instance;
}

bool isAbsoluteGridPath(const QString &path)
{
    return (path.size() >= 2 && path.at(1) == QLatin1Char(':')) || path.startsWith(QStringLiteral("//"))
           || QDir::isAbsolutePath(path);
}

} // namespace

QString ResolveNTV2Path(const QString &setting)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    // "\\server\share" becomes "//server/share" here and so stays absolute.
    QString path = Ruv::FromWindowsSeparators(setting);
    if (!path.isEmpty() && !isAbsoluteGridPath(path))
        path = programFolder + QLatin1Char('/') + path;
    const QString existing = Ruv::FindFileCaseInsensitive(path);
    if (existing.isEmpty())
        return programFolder + QLatin1Char('/') + DefaultGridName;
    return existing;
}

void SetNTV2(const QString &file)
{
    if (file == state().gridSetting)
        return;
    state().gridSetting = file;
    LoadNTV2();
}

void LoadNTV2()
{
    if (!state().ready)
        return;
    setntvbinaryfile(ResolveNTV2Path(state().gridSetting).toUtf8().constData());
}

void LoadPredefinedGeoSystems()
{
    struct Entry
    {
        int oldSystem;
        PredefinedGeoSystem system;
    };
    static const Entry entries[] = {
        {eGeoSystemGK2, {GeoSystemSettings::GaussKrueger, GeoSystemSettings::Dhdn90Grid, 2}},
        {eGeoSystemGK3, {GeoSystemSettings::GaussKrueger, GeoSystemSettings::Dhdn90Grid, 3}},
        {eGeoSystemGK4, {GeoSystemSettings::GaussKrueger, GeoSystemSettings::Dhdn90Grid, 4}},
        {eGeoSystemUTM32, {GeoSystemSettings::Utm, GeoSystemSettings::Etrs89Grid, 32}},
        {eGeoSystemDecimal, {GeoSystemSettings::Decimal, GeoSystemSettings::Etrs89Grid, 0}},
        {eGeoSystemUTM31, {GeoSystemSettings::Utm, GeoSystemSettings::Etrs89Grid, 31}},
        {eGeoSystemUTM33, {GeoSystemSettings::Utm, GeoSystemSettings::Etrs89Grid, 33}},
        {eGeoSystemDBRefGK4, {GeoSystemSettings::GaussKrueger, GeoSystemSettings::DbRef, 4}},
    };
    for (const Entry &entry : entries)
        state().predefined.insert(entry.oldSystem, entry.system);
}

void PrepareGeoKit()
{
    if (state().ready)
        return;
    state().ready = true;
    LoadNTV2();
    LoadPredefinedGeoSystems();
}

int ConvertUTM32ToGK3(double &x, double &y)
{
    PrepareGeoKit();
    double outX = 0;
    double outY = 0;
    const int result = coordtrans(x + 32000000.0, y, nullptr, GeoSystemSettings::Utm, GeoSystemSettings::Etrs89Grid,
                                  &outX, &outY, nullptr, GeoSystemSettings::GaussKrueger,
                                  GeoSystemSettings::Dhdn90Grid, 3);
    if (result != 0) {
        x = outX;
        y = outY;
    }
    return result;
}

QMap<int, PredefinedGeoSystem> &PredefinedGeoSystems()
{
    return state().predefined;
}
