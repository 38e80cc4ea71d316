#include "dozpathmanager.h"

#include "ruvpathutils.h"
#include "userdatamanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringView>

#include <functional>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace {

using ValueFunction = std::function<QString()>;

struct Placeholder
{
    QLatin1String text;
    ValueFunction value;
};

// Replaces every placeholder in a single pass over the text, so that a placeholder inside an
// inserted folder stays as it is. Each value is computed at most once, and only when needed.
QString decode(const QString &path, const std::vector<Placeholder> &placeholders)
{
    if (!path.contains(QLatin1Char('@')) && !path.contains(QLatin1Char('{')))
        return path;
    std::vector<QString> values(placeholders.size());
    std::vector<bool> computed(placeholders.size(), false);
    QString result;
    result.reserve(path.size());
    int pos = 0;
    while (pos < path.size()) {
        const QChar c = path.at(pos);
        bool matched = false;
        if (c == QLatin1Char('@') || c == QLatin1Char('{')) {
            for (size_t i = 0; i < placeholders.size(); ++i) {
                const QLatin1String &p = placeholders[i].text;
                if (QStringView(path).mid(pos).startsWith(p, Qt::CaseSensitive)) {
                    if (!computed[i]) {
                        values[i] = placeholders[i].value();
                        computed[i] = true;
                    }
                    result += values[i];
                    pos += p.size();
                    matched = true;
                    break;
                }
            }
        }
        if (!matched)
            result += path.at(pos++);
    }
    return result;
}

QString appConfigLocation()
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation);
    if (folders.size() > 1)
        return folders.at(1);
    if (folders.size() == 1)
        return folders.first();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString writable(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

std::vector<Placeholder> staticPlaceholders()
{
    return {
        {QLatin1String("@APP_TRUE_ROOT@"), [] { return QCoreApplication::applicationDirPath(); }},
        {QLatin1String("{AppConfigLocation}"), appConfigLocation},
        {QLatin1String("{GenericConfigLocation}"), [] { return writable(QStandardPaths::GenericConfigLocation); }},
        {QLatin1String("{DesktopLocation}"), [] { return writable(QStandardPaths::DesktopLocation); }},
        {QLatin1String("{DocumentsLocation}"), [] { return writable(QStandardPaths::DocumentsLocation); }},
        // The local folder on purpose: both names mean the machine-local data folder.
        {QLatin1String("{AppDataLocation}"), [] { return writable(QStandardPaths::AppLocalDataLocation); }},
        {QLatin1String("{AppLocalDataLocation}"), [] { return writable(QStandardPaths::AppLocalDataLocation); }},
    };
}

} // namespace

void DozPathManager::Initialize()
{
    if (m_initialized)
        return;
    if (m_applicationRootPath.isEmpty())
        m_applicationRootPath = QCoreApplication::applicationDirPath();
    m_initialized = true;
}

void DozPathManager::SetStorageBasePath(const QString &path)
{
    m_storageBasePath = DecodePath(path);
}

QString DozPathManager::DecodePathS(const QString &path)
{
    return decode(path, staticPlaceholders());
}

QString DozPathManager::DecodePath(const QString &path) const
{
    std::vector<Placeholder> placeholders = staticPlaceholders();
    placeholders.push_back({QLatin1String("@APP_ROOT@"), [this] { return m_applicationRootPath; }});
    placeholders.push_back({QLatin1String("@APP_USER_DATA_PATH@"), [this] { return m_applicationUserDataPath; }});
    placeholders.push_back({QLatin1String("@STORAGE_BASE_PATH@"), [this] { return m_storageBasePath; }});
    placeholders.push_back({QLatin1String("@STORAGE_PROJECT_PATH@"), [this] {
                                return UserDataManager().GetStorageDirectoryForProject(m_currentProjectId);
                            }});
    return decode(path, placeholders);
}

namespace Ruv {

QString GetAppDataPath()
{
    return FromWindowsSeparators(qEnvironmentVariable("APPDATA"));
}

QString GetPublicDocumentsPath()
{
    const QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Ruv"),
                            QStringLiteral("Ruv-Zirad"));
    return FromWindowsSeparators(machine.value(QStringLiteral("PublicDocumentsPath")).toString());
}

QString GetCurrentUserName()
{
    const struct passwd *entry = getpwuid(geteuid());
    if (!entry || !entry->pw_name)
        return QString();
    return QString::fromLocal8Bit(entry->pw_name).trimmed();
}

} // namespace Ruv
