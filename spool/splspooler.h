#pragma once

#include "pagespool_global.h"

#include <QByteArray>
#include <QString>

struct SplJobInfo;

// The virtual printer's jobs. There is no system spooler here: a printer is a folder under the
// spool root named like the printer, and each job is a spool file in it named by its job id
// ("%05i.spl", or "FP%05i.spl"). Jobs are listed in the order of their ids, addressed by index.
namespace SplSpooler {

PAGESPOOL_EXPORT QString SpoolRoot();
PAGESPOOL_EXPORT void SetSpoolRoot(const QString &path);
// The printer's spool folder, empty when there is no such printer.
PAGESPOOL_EXPORT QString SpoolDirectory(const QByteArray &printer);
// The spool file of a job id, "%05i.spl" or else "FP%05i.spl"; empty when neither exists.
PAGESPOOL_EXPORT QString SpoolFile(const QString &directory, long jobId);

PAGESPOOL_EXPORT long GetJobCount(const QByteArray &printer);
PAGESPOOL_EXPORT int LoadJobInfo(int index, SplJobInfo *info, const QByteArray &printer);
PAGESPOOL_EXPORT int FindJob(const QByteArray &printer, int index, long *jobId, QString *document);
PAGESPOOL_EXPORT long GetJobId(const QByteArray &printer, int index);
PAGESPOOL_EXPORT int DeleteJob(const QByteArray &printer, int index);

} // namespace SplSpooler
