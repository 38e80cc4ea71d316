#include "nolutestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace NoluTest {

TestFolder::TestFolder()
    : m_dir(QDir::tempPath() + QStringLiteral("/nolu-XXXXXX"))
{
}

QString TestFolder::filePath(const QString &name) const
{
    return m_dir.filePath(name);
}

QString TestFolder::write(const QString &name, const QByteArray &content) const
{
    const QString path = filePath(name);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return QString();
    return QFileInfo(path).absoluteFilePath();
}

QByteArray TestFolder::read(const QString &name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void prepareTestEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace NoluTest
