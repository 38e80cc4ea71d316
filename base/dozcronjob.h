#pragma once

#include "nolu_base_global.h"

#include <QDateTime>
#include <QObject>
#include <QUuid>

// A small periodic task run in the main thread by a DozCronJobManager. Times are full UTC date-times,
// so a job that last ran before midnight is still due after it.
class NOLU_BASE_EXPORT DozCronJob : public QObject
{
    Q_OBJECT
public:
    explicit DozCronJob(QObject *parent = nullptr);
    ~DozCronJob() override = default;

    virtual QUuid Id() const = 0;
    virtual QString Description() const = 0;
    // A job may ask to run regardless of its interval.
    virtual bool WantsExecutionNow() const;
    virtual bool Execute() = 0;
    virtual bool LoadSettings();

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool ExecuteOnFirstCheck() const { return m_executeOnFirstCheck; }
    void SetExecuteOnFirstCheck(bool execute) { m_executeOnFirstCheck = execute; }
    int Interval() const { return m_interval; }
    void SetInterval(int milliseconds) { m_interval = milliseconds; }
    QDateTime LastExecution() const { return m_lastExecution; }
    void SetLastExecution(const QDateTime &time) { m_lastExecution = time; }
    QDateTime LastCheck() const { return m_lastCheck; }
    void SetLastCheck(const QDateTime &time) { m_lastCheck = time; }

private:
    bool m_enabled = true;
    bool m_executeOnFirstCheck = false;
    int m_interval = 900000;
    QDateTime m_lastExecution;
    QDateTime m_lastCheck;
};
