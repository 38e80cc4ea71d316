#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <malloc.h>

// Resident memory of the benchmark process from /proc, in MiB.
namespace BenchMemory {

inline double MemoryMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Returns the resident memory the run starts from.
inline double ResetPeakMemory()
{
    malloc_trim(0);
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    return MemoryMiB("VmRSS:");
}

inline double PeakMemoryMiB()
{
    return MemoryMiB("VmHWM:");
}

} // namespace BenchMemory
