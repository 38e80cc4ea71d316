#include "filecopy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryFile>

namespace Ruv {

namespace {
// False when the copy was cancelled.
bool CopyFolder(const QString &source, const QString &target, bool recursive, bool smartCopy, unsigned *counter,
                QProgressDialog *dialog)
{
    const QDir sourceDir(source);
    if (recursive) {
        const QStringList folders = sourceDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QString &name : folders) {
            const QString subTarget = target + QLatin1Char('/') + name;
            QDir().mkpath(subTarget);
            if (!CopyFolder(source + QLatin1Char('/') + name, subTarget, recursive, smartCopy, counter, dialog))
                return false;
            if (dialog && dialog->wasCanceled())
                return false;
        }
    }
    const QStringList files = sourceDir.entryList(QDir::Files, QDir::NoSort);
    for (const QString &name : files) {
        if (counter) {
            ++*counter;
            if (dialog)
                dialog->setValue(int(*counter));
        }
        const QString from = source + QLatin1Char('/') + name;
        const QString to = target + QLatin1Char('/') + name;
        if (smartCopy)
            SmartFileCopy(from, to, true);
        else
            QFile::copy(from, to);
        if (dialog && dialog->wasCanceled())
            return false;
    }
    return true;
}
} // namespace

void CopyPath(const QString &source, const QString &target, bool recursive, bool smartCopy)
{
    QDir().mkpath(target);
    CopyFolder(source, target, recursive, smartCopy, nullptr, nullptr);
}

void CopyPathWithProgress(const QString &source, const QString &target, bool recursive, bool smartCopy,
                          QProgressDialog &dialog)
{
    dialog.setMinimum(0);
    dialog.setMaximum(int(NumberOfFilesInPath(source, true)));
    unsigned counter = 0;
    QDir().mkpath(target);
    CopyFolder(source, target, recursive, smartCopy, &counter, &dialog);
}

unsigned NumberOfFilesInPath(const QString &path, bool recursive)
{
    unsigned count = 0;
    NumberOfFilesInPath(path, count, recursive);
    return count;
}

void NumberOfFilesInPath(const QString &path, unsigned &count, bool recursive)
{
    const QDir dir(path);
    if (recursive) {
        const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QString &name : folders)
            NumberOfFilesInPath(path + QLatin1Char('/') + name, count, recursive);
    }
    count += unsigned(dir.entryList(QDir::Files, QDir::NoSort).size());
}

bool DeleteFilesInDir(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    QDir dir(path);
    bool allRemoved = true;
    const QStringList files = dir.entryList(QDir::Files, QDir::NoSort);
    for (const QString &name : files) {
        if (!dir.remove(name))
            allRemoved = false;
    }
    return allRemoved;
}

QFileDevice::FileError SmartFileCopy(const QString &source, const QString &target, bool skipUnchanged)
{
    const QFileInfo sourceInfo(source);
    const QFileInfo targetInfo(target);
    if (skipUnchanged && targetInfo.exists() && sourceInfo.size() == targetInfo.size()
        && sourceInfo.lastModified() == targetInfo.lastModified())
        return QFileDevice::NoError;

    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return input.error();
    QTemporaryFile temporary(targetInfo.absolutePath() + QLatin1Char('/') + targetInfo.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return QFileDevice::CopyError;
    char buffer[65536];
    for (;;) {
        const qint64 read = input.read(buffer, sizeof(buffer));
        if (read < 0)
            return QFileDevice::ReadError;
        if (read == 0)
            break;
        if (temporary.write(buffer, read) != read)
            return QFileDevice::WriteError;
    }
    if (!temporary.flush())
        return QFileDevice::WriteError;
    temporary.setPermissions(input.permissions());
    temporary.close();
    QFile::remove(target);
    if (!temporary.rename(target))
        return QFileDevice::RenameError;
    temporary.setAutoRemove(false);
    return QFileDevice::NoError;
}

} // namespace Ruv
