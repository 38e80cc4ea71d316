#include "splfolders.h"

#include "splhelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>

SplFolders &SplFolders::Instance()
{
    static SplFolders folders;
    return folders;
}

QString SplFolders::ProgramFolder()
{
    QMutexLocker lock(&m_mutex);
    if (m_programFolder.isEmpty()) {
        const QString exe = QCoreApplication::instance()
            ? QCoreApplication::applicationFilePath()
            : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        m_programFolder = Spl::GetDirectoryOfPath(exe);
    }
    return m_programFolder;
}

QString SplFolders::TtfFolder()
{
    QMutexLocker lock(&m_mutex);
    if (!m_ttfFolder.isEmpty())
        return m_ttfFolder;
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache");
    const QString folder = base + QStringLiteral("/pagespool-ttf");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList stale = QDir(folder).entryList({QStringLiteral("Qpf_*.ttf")}, QDir::Files);
    for (const QString &name : stale)
        QFile::remove(folder + QLatin1Char('/') + name);
    m_ttfFolder = folder + QLatin1Char('/');
    return m_ttfFolder;
}

void SplFolders::SetTtfFolder(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_ttfFolder = path;
}
