#include "filenamehelpers.h"

#include <QCoreApplication>
#include <QString>

namespace {
const QChar ForbiddenChars[] = {QLatin1Char(':'), QLatin1Char('*'), QLatin1Char('?'), QLatin1Char('"'),
                                QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('|'), QLatin1Char('\r'),
                                QLatin1Char('\n'), QLatin1Char('&')};
const QChar Separators[] = {QLatin1Char('\\'), QLatin1Char('/')};

void Replace(QString &name, bool includeSeparators, const QString &replacement)
{
    if (includeSeparators) {
        for (QChar separator : Separators)
            name.replace(separator, replacement);
    }
    for (QChar forbidden : ForbiddenChars)
        name.replace(forbidden, replacement);
}
} // namespace

QString NormalizeFileName(const QString &name, bool includeSeparators)
{
    QString result = name;
    Replace(result, includeSeparators, QStringLiteral("_"));
    return result;
}

void RemoveInvalidFilenameChars(QString &name, bool includeSeparators)
{
    Replace(name, includeSeparators, QString());
}

QString DecodePath(const QString &path)
{
    const QString folder = QCoreApplication::applicationDirPath();
    QString result = path;
    result.replace(QStringLiteral("#ROOT#"), folder);
    result.replace(QStringLiteral("#APPDIR#"), folder);
    return result;
}

QString MakeFilter(const QString &description, const QString &extension)
{
    if (extension.startsWith(QLatin1Char('.')))
        return description + QStringLiteral(" (*") + extension + QLatin1Char(')');
    return description + QStringLiteral(" (*.") + extension + QLatin1Char(')');
}
