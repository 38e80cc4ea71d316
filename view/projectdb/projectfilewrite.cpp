#include "projectfilewrite.h"

#include "ktdbconn.h"
#include "projectdbconstants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSysInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

// The header page of a Firebird file: page type 1 first, the on-disk structure version (with the
// engine's own bit 0x8000) at byte 18, the header flags at byte 42, both little-endian.
const int HeaderBytes = 44;
const char HeaderPageType = 1;
const int OdsOffset = 18;
const int FlagsOffset = 42;
const quint16 ReadOnlyFlag = 0x20;
const char CopyKind[] = "part";
const char BackupKind[] = "orig";

quint16 littleEndian16(const QByteArray &bytes, int offset)
{
    return quint16(quint8(bytes.at(offset)) | (quint8(bytes.at(offset + 1)) << 8));
}

// Another connection of this process on the file would go on writing to the replaced file.
bool openElsewhere(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QStringList names = QSqlDatabase::connectionNames();
    for (const QString &name : names) {
        const QSqlDatabase database = QSqlDatabase::database(name, false);
        if (database.isOpen() && QFileInfo(database.databaseName()).canonicalFilePath() == target)
            return true;
    }
    return false;
}

// The data must be on the disk before the rename makes it the file, and the rename before the
// write counts as done.
bool syncFile(const QString &path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

bool processRuns(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Writes the bytes of source over target, keeping target's inode: a connection that has it open
// sees the old content again.
bool copyBytesOver(const QString &source, const QString &target)
{
    QFile from(source);
    QFile to(target);
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::ReadWrite))
        return false;
    const qint64 chunk = 1 << 20;
    while (!from.atEnd()) {
        const QByteArray bytes = from.read(chunk);
        if (bytes.isEmpty() || to.write(bytes) != bytes.size())
            return false;
    }
    return to.resize(from.size()) && to.flush();
}

} // namespace

ProjectFileWrite::ProjectFileWrite(const QString &filePath)
    : path(filePath)
{
}

ProjectFileWrite::~ProjectFileWrite()
{
    Abandon();
}

QString ProjectFileWrite::WorkingCopyPath(const QString &path)
{
    return siblingPath(path, CopyKind);
}

QString ProjectFileWrite::siblingPath(const QString &path, const char *kind)
{
    const QFileInfo info(path);
    for (;;) {
        // The process and its machine: only a writer of this machine can be known to have died.
        const QString name = QStringLiteral(".%1.%2-%3@%4.%5")
                                 .arg(info.fileName())
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                 .arg(QSysInfo::machineHostName(), QLatin1String(kind));
        const QString candidate = info.dir().filePath(name);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool ProjectFileWrite::Begin(bool writable, QString &error)
{
    Abandon();
    const QFileInfo info(path);
    if (!info.isFile()) {
        error = tr("Cannot find the database file %1.").arg(path);
        return false;
    }
    if (!ReadOnlySwitch(path, wasReadOnly)) {
        error = tr("%1 is not a database file.").arg(path);
        return false;
    }
    modified = info.lastModified();
    permissions = info.permissions();
    inPlace = openElsewhere(path);
    if (inPlace) {
        backupPath = siblingPath(path, BackupKind);
        workingPath = path;
        if (!QFile::copy(path, backupPath)) {
            QFile::remove(backupPath);
            error = tr("Cannot copy %1 to %2.").arg(path, backupPath);
            return false;
        }
    } else {
        workingPath = siblingPath(path, CopyKind);
        if (!QFile::copy(path, workingPath)) {
            QFile::remove(workingPath);
            error = tr("Cannot copy %1 to %2.").arg(path, workingPath);
            return false;
        }
    }
    begun = true;
    if (writable && wasReadOnly && !SetReadOnlySwitch(workingPath, false, error)) {
        Abandon();
        return false;
    }
    return true;
}

bool ProjectFileWrite::Commit(bool readOnly, QString &error)
{
    if (!begun) {
        error = tr("The write of %1 was not begun.").arg(path);
        return false;
    }
    bool current = false;
    if (!ReadOnlySwitch(workingPath, current) || (current != readOnly
                                                  && !SetReadOnlySwitch(workingPath, readOnly, error))) {
        if (error.isEmpty())
            error = tr("%1 is not a database file.").arg(workingPath);
        Abandon();
        return false;
    }
    if (inPlace) {
        begun = false;
        QFile::remove(backupPath);
        return true;
    }
    QFile::setPermissions(workingPath, permissions);
    if (!syncFile(workingPath)
        || std::rename(QFile::encodeName(workingPath).constData(), QFile::encodeName(path).constData()) != 0) {
        error = tr("Cannot replace %1.").arg(path);
        Abandon();
        return false;
    }
    begun = false;
    syncFile(QFileInfo(path).absolutePath());
    return true;
}

void ProjectFileWrite::Abandon()
{
    if (!begun)
        return;
    begun = false;
    if (inPlace)
        restoreOriginal();
    else
        QFile::remove(workingPath);
}

void ProjectFileWrite::restoreOriginal()
{
    // The bytes bring the read-only switch back with the header; the time goes last, as writing
    // the bytes sets it.
    if (!copyBytesOver(backupPath, path))
        return;
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    file.close();
    QFile::remove(backupPath);
}

bool ProjectFileWrite::ReadOnlySwitch(const QString &path, bool &readOnly)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(HeaderBytes);
    if (header.size() < HeaderBytes || header.at(0) != HeaderPageType)
        return false;
    const quint16 ods = littleEndian16(header, OdsOffset);
    const int major = ods & 0x7fff;
    if (!(ods & 0x8000) || major < 11 || major > 13)
        return false;
    readOnly = (littleEndian16(header, FlagsOffset) & ReadOnlyFlag) != 0;
    return true;
}

bool ProjectFileWrite::SetReadOnlySwitch(const QString &path, bool readOnly, QString &error)
{
    // The engine takes the file system's own encoding of the name.
    DBAD address(KT_DB_FIREBIRD, std::string(), QFile::encodeName(path).toStdString(),
                 std::string(PROJECT_DB_USER), ProjectDbAdminPassword().toStdString());
    KTSetDBReadOnly(address, readOnly ? 1 : 0);
    bool now = !readOnly;
    if (ReadOnlySwitch(path, now) && now == readOnly)
        return true;
    error = (readOnly ? tr("Cannot make %1 read-only.") : tr("Cannot make %1 writable.")).arg(path)
            + QLatin1Char('\n') + QString::fromUtf8(KTGetLastError());
    return false;
}

void ProjectFileWrite::RecoverLeftovers(const QString &path)
{
    const QFileInfo info(path);
    const QString prefix = QLatin1Char('.') + info.fileName() + QLatin1Char('.');
    const QDir folder = info.dir();
    const QStringList names = folder.entryList({prefix + QStringLiteral("*")},
                                               QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &name : names) {
        // <pid>-<random>@<host>.<kind>; a file of another machine's writer is left alone.
        const QString rest = name.mid(prefix.size());
        const int dash = rest.indexOf(QLatin1Char('-'));
        const int at = rest.indexOf(QLatin1Char('@'));
        const int dot = rest.lastIndexOf(QLatin1Char('.'));
        if (dash <= 0 || at < dash || dot < at)
            continue;
        const QString kind = rest.mid(dot + 1);
        bool number = false;
        const qint64 pid = rest.left(dash).toLongLong(&number);
        if (!number || rest.mid(at + 1, dot - at - 1) != QSysInfo::machineHostName() || processRuns(pid)
            || (kind != QLatin1String(CopyKind) && kind != QLatin1String(BackupKind)))
            continue;
        const QString leftover = folder.filePath(name);
        // A file written in place by the dead process may be half written; its byte copy is whole.
        if (kind == QLatin1String(BackupKind))
            std::rename(QFile::encodeName(leftover).constData(), QFile::encodeName(path).constData());
        else
            QFile::remove(leftover);
    }
}
