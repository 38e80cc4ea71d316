#pragma once

#include "nolu_base_global.h"
#include "ruvobjectid.h"

#include <QString>

// Folders of one running application, and the decoding of stored paths that hold placeholders
// for folders that differ from machine to machine.
class NOLU_BASE_EXPORT DozPathManager
{
public:
    DozPathManager() = default;
    DozPathManager(const DozPathManager &) = default;
    DozPathManager &operator=(const DozPathManager &) = default;
    ~DozPathManager() = default;

    // Runs once: an empty application root becomes the folder of the running executable.
    void Initialize();

    void SetApplicationRootPath(const QString &path) { m_applicationRootPath = path; }
    QString ApplicationRootPath() const { return m_applicationRootPath; }
    void SetApplicationUserDataPath(const QString &path) { m_applicationUserDataPath = path; }
    QString ApplicationUserDataPath() const { return m_applicationUserDataPath; }

    // Decoded with the values in force at the time of the call.
    void SetStorageBasePath(const QString &path);
    QString StorageBasePath() const { return m_storageBasePath; }

    void SetCurrentProjectId(const Ruv::ObjectId &id) { m_currentProjectId = id; }
    Ruv::ObjectId CurrentProjectId() const { return m_currentProjectId; }

    // The placeholders that do not depend on this manager's fields.
    static QString DecodePathS(const QString &path);
    // All placeholders. Inserted folders are not decoded again; the result is neither cleaned nor made absolute.
    QString DecodePath(const QString &path) const;

private:
    bool m_initialized = false;
    QString m_applicationRootPath;
    QString m_applicationUserDataPath;
    QString m_storageBasePath;
    Ruv::ObjectId m_currentProjectId;
};

namespace Ruv {

// The APPDATA folder with "/" separators; empty when the variable is not set.
NOLU_BASE_EXPORT QString GetAppDataPath();
// The folder of documents shared by all users: the machine-wide setting "PublicDocumentsPath"
// (empty by default), with "/" separators.
NOLU_BASE_EXPORT QString GetPublicDocumentsPath();
// The account name of the current user, trimmed; empty when the system knows none.
NOLU_BASE_EXPORT QString GetCurrentUserName();

} // namespace Ruv
