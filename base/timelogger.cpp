#include "timelogger.h"

#include <QDebug>

TimeLogger::TimeLogger() = default;

TimeLogger::~TimeLogger()
{
    m_stream.flush();
    m_file.close();
}

bool TimeLogger::Initialize()
{
    bool result = true;
    if (m_outputToFile) {
        m_file.close();
        m_file.setFileName(m_outputDirPath + QStringLiteral("/timings.log"));
        result = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
        if (result)
            m_stream.setDevice(&m_file);
    }
    m_previousStep.start();
    m_initialized = result;
    return result;
}

void TimeLogger::ResetTimer()
{
    m_previousStep.start();
}

void TimeLogger::AddReport(const QString &stepName)
{
    if (!m_outputToFile && !m_outputToDebug)
        return;
    const qint64 elapsed = m_previousStep.isValid() ? m_previousStep.restart() : 0;
    if (!m_previousStep.isValid())
        m_previousStep.start();
    const QString seconds = QString::number(double(elapsed) / 1000.0, 'f', 3);
    if (m_outputToFile && m_stream.device()) {
        m_stream << stepName << ":\t\t" << seconds << '\n';
        m_stream.flush();
    }
    if (m_outputToDebug)
        qDebug().noquote() << stepName << seconds;
}
