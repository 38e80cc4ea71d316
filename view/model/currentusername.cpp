#include "currentusername.h"

#include <QDir>
#include <QString>

QString CurrentUserName()
{
    for (const char *variable : {"USERNAME", "USER"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return QDir(QDir::homePath()).dirName();
}
