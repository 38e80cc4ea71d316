#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>

namespace Guard {

// What a child may use beyond what the process held when it was forked.
struct ChildLimits
{
    qint64 extraMemoryBytes = qint64(1) << 30;
    int timeoutMs = 30000;
    qint64 maxResultBytes = qint64(256) << 20;
};

enum class ChildOutcome {
    Done,       // the work succeeded and its result came back
    Refused,    // the work itself reported failure
    Crashed,    // the child ended by a signal, mostly memory exhausted or a fault in the library
    OutOfTime,  // killed at the time limit
    NotStarted, // no child could be started
};

// Runs work in a forked child with its memory and time limited and hands back the bytes the work
// produced. Outside libraries that over-read, recurse without end or grow to gigabytes on damaged
// files are called this way, so their faults end the child, not the program. The work runs in a
// copy of the process: it must not wait for locks that another thread of the program may hold.
ChildOutcome RunInChild(const std::function<bool(QByteArray &result)> &work, const ChildLimits &limits,
                        QByteArray *result);

} // namespace Guard
