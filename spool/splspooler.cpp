#include "splspooler.h"

#include "spljobinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

#include <map>

namespace {
QMutex g_rootMutex; // guards g_root: views on several threads read jobs
QString g_root;

// Job id to spool file name, in id order.
std::map<long, QString> jobsOf(const QString &directory)
{
    std::map<long, QString> jobs;
    if (directory.isEmpty())
        return jobs;
    static const QRegularExpression name(QStringLiteral("^(FP)?(\\d{5})\\.spl$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString &file : QDir(directory).entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = name.match(file);
        if (m.hasMatch())
            jobs.emplace(m.captured(2).toLong(), file);
    }
    return jobs;
}

bool jobAt(const QByteArray &printer, int index, long *id, QString *file)
{
    const std::map<long, QString> jobs = jobsOf(SplSpooler::SpoolDirectory(printer));
    if (index < 0 || size_t(index) >= jobs.size())
        return false;
    const auto it = std::next(jobs.begin(), index);
    if (id)
        *id = it->first;
    if (file)
        *file = it->second;
    return true;
}
} // namespace

namespace SplSpooler {

QString SpoolRoot()
{
    QMutexLocker lock(&g_rootMutex);
    if (g_root.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/pagespool/printers");
    return g_root;
}

void SetSpoolRoot(const QString &path)
{
    QMutexLocker lock(&g_rootMutex);
    g_root = path;
}

QString SpoolDirectory(const QByteArray &printer)
{
    if (printer.isEmpty() || printer.contains('/') || printer.contains('\\') || printer == "." || printer == "..")
        return QString();
    const QString dir = SpoolRoot() + QLatin1Char('/') + QString::fromLocal8Bit(printer);
    return QFileInfo(dir).isDir() ? dir : QString();
}

QString SpoolFile(const QString &directory, long jobId)
{
    for (const QString &pattern : {QStringLiteral("%1/%2.spl"), QStringLiteral("%1/FP%2.spl")}) {
        const QString path = pattern.arg(directory).arg(jobId, 5, 10, QLatin1Char('0'));
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

long GetJobCount(const QByteArray &printer)
{
    return long(jobsOf(SpoolDirectory(printer)).size());
}

int LoadJobInfo(int index, SplJobInfo *info, const QByteArray &printer)
{
    long id = 0;
    QString file;
    if (!info || !jobAt(printer, index, &id, &file))
        return 0;
    const QFileInfo fi(SpoolDirectory(printer) + QLatin1Char('/') + file);
    SplJobInfo job;
    job.jobId = id;
    job.printerName = QString::fromLocal8Bit(printer);
    job.machineName = QSysInfo::machineHostName();
    job.userName = fi.owner();
    job.document = fi.completeBaseName();
    job.datatype = QStringLiteral("NT EMF 1.008");
    job.priority = 1;
    job.position = unsigned(index + 1);
    job.size = static_cast<unsigned long>(fi.size());
    job.submitted = fi.lastModified();
    *info = job;
    return 1;
}

int FindJob(const QByteArray &printer, int index, long *jobId, QString *document)
{
    QString file;
    if (!jobAt(printer, index, jobId, &file))
        return 0;
    if (document)
        *document = QFileInfo(file).completeBaseName();
    return 1;
}

long GetJobId(const QByteArray &printer, int index)
{
    long id = -1;
    return jobAt(printer, index, &id, nullptr) ? id : -1;
}

int DeleteJob(const QByteArray &printer, int index)
{
    QString file;
    if (!jobAt(printer, index, nullptr, &file))
        return 0;
    return QFile::remove(SpoolDirectory(printer) + QLatin1Char('/') + file) ? 1 : 0;
}

} // namespace SplSpooler
