#include "filehelpers.h"

#include "dozpathmanager.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTextStream>

namespace Ruv {

namespace {
bool SetFileTime(const QString &path, const QDateTime &time, QFileDevice::FileTime which)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadWrite))
        return false;
    const bool result = file.setFileTime(time, which);
    file.close();
    return result;
}
} // namespace

bool ReadTextFromFile(const QString &path, QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    text = stream.readAll();
    return true;
}

bool WriteTextToFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream << text;
    return true;
}

bool SetFileCreationTime(const QString &path, const QDateTime &time)
{
    return SetFileTime(path, time, QFileDevice::FileBirthTime);
}

bool SetFileModifiedTime(const QString &path, const QDateTime &time)
{
    return SetFileTime(path, time, QFileDevice::FileModificationTime);
}

void AppendLogEntry(const QString &logFile, const QString &text)
{
    QFile file(logFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream << QStringLiteral("%1;%2;%3")
                  .arg(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat),
                       GetCurrentUserName(), text)
           << '\n';
}

} // namespace Ruv
