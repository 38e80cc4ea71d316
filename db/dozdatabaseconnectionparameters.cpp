#include "dozdatabaseconnectionparameters.h"

#include <QFileInfo>

QString DozDatabaseConnectionParameters::DisplayName() const
{
    if (!serverDatabaseName.isEmpty())
        return serverDatabaseName;
    if (isFileDatabase)
        return QFileInfo(databaseName).fileName();
    return databaseName;
}

QString TrimmedDatabaseName(QString name, bool trimmed)
{
    const int kept = 32;
    if (trimmed && name.size() > kept)
        return QStringLiteral("... ") + name.right(kept);
    return name;
}
