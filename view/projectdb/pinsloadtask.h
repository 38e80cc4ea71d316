#pragma once

#include "pinobject.h"

#include <QString>

#include <future>

// Reads the pins of a project database on an attachment and a thread of their own, while the
// caller reads the other tables on the driver's connection: the pins need none of them.
class PinsLoadTask
{
public:
    // Starts at once; the file is the one the driver's connection has open.
    explicit PinsLoadTask(const QString &path);
    // Waits for the thread, so that nothing outlives the load.
    ~PinsLoadTask();
    PinsLoadTask(const PinsLoadTask &) = delete;
    PinsLoadTask &operator=(const PinsLoadTask &) = delete;

    enum Outcome { Loaded, NotAttached, Failed };
    // Waits for the pins and hands them over; NotAttached leaves the reading to the caller.
    Outcome Take(PinsFileMap &pins, QString &error);

private:
    struct Result
    {
        Outcome outcome = NotAttached;
        PinsFileMap pins;
        QString error;
    };
    static Result run(const QString &path);

    std::future<Result> m_result;
};
