#include "dozcronjobmanager.h"

#include "dozcronjob.h"

#include <QGuiApplication>
#include <QTimer>
#include <QUuid>

DozCronJobManager::DozCronJobManager(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &DozCronJobManager::OnTimer);
}

DozCronJobManager::~DozCronJobManager()
{
    qDeleteAll(m_ownedJobs);
}

void DozCronJobManager::AddJob(DozCronJob *job, bool takeOwnership)
{
    if (!job)
        return;
    m_jobs.append(job);
    if (takeOwnership && !m_ownedJobs.contains(job))
        m_ownedJobs.append(job);
    job->LoadSettings();
    emit onJobAdded();
}

void DozCronJobManager::RemoveJob(DozCronJob *job)
{
    m_jobs.removeAll(job);
    emit onJobRemoved();
}

DozCronJob *DozCronJobManager::FindJobById(const QUuid &id) const
{
    for (DozCronJob *job : m_jobs) {
        if (job->Id() == id)
            return job;
    }
    return nullptr;
}

QList<DozCronJob *> DozCronJobManager::Jobs() const
{
    return m_jobs;
}

void DozCronJobManager::Initialize()
{
    LoadSettings();
    m_timer->start();
    m_startTime = m_clock();
}

void DozCronJobManager::LoadSettings()
{
    for (DozCronJob *job : qAsConst(m_jobs))
        job->LoadSettings();
    ProcessJobs();
}

bool DozCronJobManager::ExecuteJob(DozCronJob *job)
{
    const bool result = job->Execute();
    job->SetLastExecution(m_clock());
    emit onJobExecuted();
    return result;
}

QDateTime DozCronJobManager::NextExecutionTime(const DozCronJob &job) const
{
    const QDateTime reference = job.LastExecution().isValid() ? job.LastExecution() : m_startTime;
    return reference.addMSecs(job.Interval());
}

void DozCronJobManager::SetSettings(QSettings *settings)
{
    m_settings = settings;
}

void DozCronJobManager::Shutdown()
{
    m_timer->stop();
}

void DozCronJobManager::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

void DozCronJobManager::OnTimer()
{
    if (QGuiApplication::modalWindow())
        return;
    ProcessJobs();
}

void DozCronJobManager::ProcessJobs()
{
    // A job may remove itself or others while it runs: iterate over a copy.
    const QList<DozCronJob *> jobs = m_jobs;
    for (DozCronJob *job : jobs) {
        if (IsDue(*job, m_clock()))
            ExecuteJob(job);
    }
}

bool DozCronJobManager::IsDue(DozCronJob &job, const QDateTime &now)
{
    job.SetLastCheck(now);
    if (!job.IsEnabled())
        return false;
    if (job.WantsExecutionNow())
        return true;
    QDateTime reference = job.LastExecution();
    if (!reference.isValid()) {
        if (job.ExecuteOnFirstCheck())
            return true;
        reference = m_startTime;
    }
    // Before Initialize has set the start time nothing has elapsed yet.
    const qint64 elapsed = reference.isValid() ? reference.msecsTo(now) : 0;
    return elapsed > job.Interval();
}
