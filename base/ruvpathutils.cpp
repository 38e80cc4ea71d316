#include "ruvpathutils.h"

#include <QDir>
#include <QFileInfo>

namespace Ruv {

QString FromWindowsSeparators(const QString &path)
{
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

QString FindFileCaseInsensitive(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(FromWindowsSeparators(path));
    if (info.isFile())
        return info.filePath();
    const QString name = info.fileName();
    if (name.isEmpty())
        return QString();
    const QDir folder = info.dir();
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return QString();
}

} // namespace Ruv
