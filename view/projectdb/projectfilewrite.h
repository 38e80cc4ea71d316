#pragma once

#include "nolu_view_global.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDevice>
#include <QString>

// One write of a database file (a project file, a pin side file, a separate database): afterwards
// the file is either exactly as it was or exactly as the write meant it.
//
// The writer works on a copy beside the original; Commit replaces the original with it by one
// atomic rename. When the file is open on another connection of this process the copy could not
// take its place, so the write goes to the file itself and a byte copy beside it brings it back on
// failure. The original's read-only switch and modification time are untouched by a failed write.
// A copy left by a process of this machine that died is cleared away by RecoverLeftovers on the
// next open.
class NOLU_VIEW_EXPORT ProjectFileWrite
{
    Q_DECLARE_TR_FUNCTIONS(ProjectFileWrite)

public:
    explicit ProjectFileWrite(const QString &path);
    // Abandons a write that was begun and not committed.
    ~ProjectFileWrite();
    ProjectFileWrite(const ProjectFileWrite &) = delete;
    ProjectFileWrite &operator=(const ProjectFileWrite &) = delete;

    // Prepares the file the writer opens; with writable, its read-only switch is turned off there.
    bool Begin(bool writable, QString &error);
    // The file to open for the write; the original itself when it is written in place.
    QString WorkingPath() const { return workingPath; }
    bool InPlace() const { return inPlace; }
    // The read-only switch of the original before the write.
    bool WasReadOnly() const { return wasReadOnly; }
    // Every connection on the working file must be closed. The file gets the given read-only switch.
    bool Commit(bool readOnly, QString &error);
    // Removes the copy, or writes the original back; its switch and time are as before.
    void Abandon();

    // The read-only switch from the file's header page; false when it is no database file.
    static bool ReadOnlySwitch(const QString &path, bool &readOnly);
    static bool SetReadOnlySwitch(const QString &path, bool readOnly, QString &error);
    // A free name beside the file for a working copy, of the form RecoverLeftovers clears away.
    static QString WorkingCopyPath(const QString &path);
    // Clears what a write of the file by a process of this machine that no longer runs left beside
    // it: a copy is removed, a byte copy of a file written in place is put back first.
    static void RecoverLeftovers(const QString &path);

private:
    static QString siblingPath(const QString &path, const char *kind);
    void restoreOriginal();

    QString path;
    QString workingPath;
    QString backupPath;
    QDateTime modified;
    QFileDevice::Permissions permissions;
    bool begun = false;
    bool inPlace = false;
    bool wasReadOnly = false;
};
