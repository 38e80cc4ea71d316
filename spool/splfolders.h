#pragma once

#include "pagespool_global.h"

#include <QMutex>
#include <QString>

// The program folder and the folder that embedded fonts are written to, found once per process.
class PAGESPOOL_EXPORT SplFolders
{
public:
    static SplFolders &Instance();

    QString ProgramFolder();
    // A private per-user folder (mode 0700) under the cache location; font files left there by an
    // earlier process are removed when it is first set up.
    QString TtfFolder();
    // Taken as given, without a check.
    void SetTtfFolder(const QString &path);

    SplFolders(const SplFolders &) = delete;
    SplFolders &operator=(const SplFolders &) = delete;

private:
    SplFolders() = default;

    QMutex m_mutex; // guards both folders: documents render on threads of their own
    QString m_programFolder;
    QString m_ttfFolder;
};
