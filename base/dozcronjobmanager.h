#pragma once

#include "nolu_base_global.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <functional>

class DozCronJob;
class QSettings;
class QTimer;
class QUuid;

// Checks its jobs once a second in the main thread and runs those that are due. No pass runs while
// a modal window is shown, so a job never interrupts a dialog.
class NOLU_BASE_EXPORT DozCronJobManager : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit DozCronJobManager(QObject *parent = nullptr);
    ~DozCronJobManager() override;

    void AddJob(DozCronJob *job, bool takeOwnership);
    void RemoveJob(DozCronJob *job);
    DozCronJob *FindJobById(const QUuid &id) const;
    QList<DozCronJob *> Jobs() const;

    void Initialize();
    void LoadSettings();
    bool ExecuteJob(DozCronJob *job);
    QDateTime NextExecutionTime(const DozCronJob &job) const;
    void SetSettings(QSettings *settings);
    QSettings *Settings() const { return m_settings; }
    void Shutdown();

    // The current time; tests replace it to move time without sleeping.
    void SetClock(Clock clock);

signals:
    void onJobAdded();
    void onJobRemoved();
    void onJobExecuted();

private slots:
    void OnTimer();

private:
    void ProcessJobs();
    bool IsDue(DozCronJob &job, const QDateTime &now);

    QSettings *m_settings = nullptr; // not owned: the host's settings
    QTimer *m_timer;
    QDateTime m_startTime;
    QList<DozCronJob *> m_jobs;
    QList<DozCronJob *> m_ownedJobs;
    Clock m_clock;
};
