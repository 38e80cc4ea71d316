#include "odbcdrivers.h"

#include "dozsetupconnectiondrivervisitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPair>
#include <QSettings>
#include <QVector>

namespace {

using Part = QPair<QString, QString>; // key, value as written (braces kept)

// Splits at ";" outside {...}; each part at its first "=". Empty parts are dropped.
QVector<Part> parseConnectionString(const QString &text)
{
    QVector<Part> parts;
    int pos = 0;
    const int length = text.size();
    while (pos < length) {
        int end = pos;
        QString key;
        QString value;
        bool inKey = true;
        while (end < length) {
            const QChar c = text.at(end);
            if (inKey) {
                if (c == QLatin1Char(';'))
                    break;
                if (c == QLatin1Char('=')) {
                    inKey = false;
                    ++end;
                    continue;
                }
                key += c;
                ++end;
                continue;
            }
            if (c == QLatin1Char('{') && value.trimmed().isEmpty()) {
                // A braced value runs to the "}" that is not doubled.
                value += c;
                ++end;
                while (end < length) {
                    value += text.at(end);
                    if (text.at(end) == QLatin1Char('}')) {
                        if (end + 1 < length && text.at(end + 1) == QLatin1Char('}')) {
                            value += text.at(end + 1);
                            end += 2;
                            continue;
                        }
                        ++end;
                        break;
                    }
                    ++end;
                }
                continue;
            }
            if (c == QLatin1Char(';'))
                break;
            value += c;
            ++end;
        }
        if (!key.trimmed().isEmpty() || !value.isEmpty())
            parts.append(qMakePair(key.trimmed(), value));
        pos = end + 1;
    }
    return parts;
}

QString quoteValue(const QString &value)
{
    static const QString special = QStringLiteral(";{}=");
    for (const QChar c : value) {
        if (special.contains(c)) {
            QString doubled = value;
            doubled.replace(QLatin1Char('}'), QStringLiteral("}}"));
            return QLatin1Char('{') + doubled + QLatin1Char('}');
        }
    }
    return value;
}

// Parts keep their text as written, so a string that already has the key comes back unchanged in
// content, only joined again.
QString addMissing(const QString &connectionString, const QString &key, const QString &rawValue)
{
    QVector<Part> parts = parseConnectionString(connectionString);
    bool present = false;
    for (const Part &part : qAsConst(parts))
        present = present || part.first.compare(key, Qt::CaseInsensitive) == 0;
    if (!present)
        parts.append(qMakePair(key, rawValue));
    QStringList joined;
    joined.reserve(parts.size());
    for (const Part &part : qAsConst(parts))
        joined << part.first + QLatin1Char('=') + part.second;
    return joined.join(QLatin1Char(';'));
}

const char *const kDriverKey = "Driver";

QString odbcinstPath()
{
    const QString folder = qEnvironmentVariable("ODBCSYSINI", QStringLiteral("/etc"));
    const QString name = qEnvironmentVariable("ODBCINSTINI", QStringLiteral("odbcinst.ini"));
    return QDir::isAbsolutePath(name) ? name : QDir(folder).filePath(name);
}

QString unbraced(QString value)
{
    value = value.trimmed();
    if (value.startsWith(QLatin1Char('{')) && value.endsWith(QLatin1Char('}')) && value.size() >= 2)
        value = value.mid(1, value.size() - 2).replace(QStringLiteral("}}"), QStringLiteral("}"));
    return value;
}

} // namespace

namespace Odbc {


QString AddMissingKey(const QString &connectionString, const QString &key, const QString &value)
{
    return addMissing(connectionString, key, quoteValue(value));
}

QString StoredProfileDriverSetting()
{
    return QStringLiteral("Database/OdbcDriverStoredProfiles");
}

QString NewProfileDriverSetting()
{
    return QStringLiteral("Database/OdbcDriverNewProfiles");
}

QStringList InstalledDrivers()
{
    QStringList drivers;
    QFile file(odbcinstPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return drivers;
    // The file is unixODBC's, whose section names may hold characters that QSettings would escape:
    // read the headers as they stand.
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.startsWith(QLatin1Char('[')) || !line.endsWith(QLatin1Char(']')))
            continue;
        const QString section = line.mid(1, line.size() - 2).trimmed();
        if (!section.isEmpty() && section.compare(QLatin1String("ODBC"), Qt::CaseInsensitive) != 0)
            drivers << section;
    }
    return drivers;
}

QString DefaultDriverName(ProfileOrigin origin)
{
    QSettings settings;
    if (origin == ProfileOrigin::Stored)
        return settings.value(StoredProfileDriverSetting(), QStringLiteral("SQL Server")).toString();
    const QString configured = settings.value(NewProfileDriverSetting()).toString();
    if (!configured.isEmpty())
        return configured;
    const QString freeTds = QStringLiteral("FreeTDS");
    const QStringList installed = InstalledDrivers();
    if (installed.isEmpty() || installed.contains(freeTds, Qt::CaseInsensitive))
        return freeTds;
    return installed.first();
}

QString DriverName(const QString &connectionString)
{
    for (const Part &part : parseConnectionString(connectionString)) {
        if (part.first.compare(QLatin1String(kDriverKey), Qt::CaseInsensitive) == 0)
            return unbraced(part.second);
    }
    return QString();
}

QString WithDriver(const QString &connectionString, const QString &driverName)
{
    if (!DriverName(connectionString).isEmpty() || driverName.isEmpty())
        return connectionString;
    // Driver names hold blanks: the braced form is the one every driver manager reads alike.
    QString braced = driverName;
    braced.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return addMissing(connectionString, QLatin1String(kDriverKey), QLatin1Char('{') + braced + QLatin1Char('}'));
}

bool CheckDriverInstalled(const QString &connectionString, QString &error)
{
    const QString driver = DriverName(connectionString);
    if (driver.isEmpty())
        return true;
    const QStringList installed = InstalledDrivers();
    if (installed.contains(driver, Qt::CaseInsensitive))
        return true;
    const QString list = installed.isEmpty()
                             ? QCoreApplication::translate("Odbc", "none")
                             : installed.join(QStringLiteral(", "));
    error = QCoreApplication::translate("Odbc",
                                        "The ODBC driver \"%1\" is not installed on this computer. "
                                        "Installed ODBC drivers: %2.")
                .arg(driver, list);
    return false;
}

} // namespace Odbc
