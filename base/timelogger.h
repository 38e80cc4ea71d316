#pragma once

#include "nolu_base_global.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTextStream>

// Reports how long each named step took since the previous one, to "timings.log" in the output
// folder and/or to the debug output.
class NOLU_BASE_EXPORT TimeLogger
{
public:
    TimeLogger();
    ~TimeLogger();
    TimeLogger(const TimeLogger &) = delete;
    TimeLogger &operator=(const TimeLogger &) = delete;

    void SetOutputDirPath(const QString &path) { m_outputDirPath = path; }
    void SetOutputToFile(bool on) { m_outputToFile = on; }
    void SetOutputToDebug(bool on) { m_outputToDebug = on; }
    bool Initialize();
    bool IsInitialized() const { return m_initialized; }
    void ResetTimer();
    void AddReport(const QString &stepName);

private:
    bool m_initialized = false;
    QString m_outputDirPath;
    QFile m_file;
    QTextStream m_stream;
    // Monotonic, so a clock change during start-up cannot give negative steps.
    QElapsedTimer m_previousStep;
    bool m_outputToFile = false;
    bool m_outputToDebug = false;
};
