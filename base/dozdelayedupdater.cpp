#include "dozdelayedupdater.h"

#include <QTimer>

DozDelayedUpdater::DozDelayedUpdater(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(static_cast<int>(m_updateDelay));
    connect(m_timer, &QTimer::timeout, this, &DozDelayedUpdater::OnDelayedUpdate);
}

DozDelayedUpdater::~DozDelayedUpdater()
{
    // A receiver's slot must not run on a half-destroyed updater.
    m_timer->stop();
    disconnect(m_timer, nullptr, this, nullptr);
}

void DozDelayedUpdater::ScheduleUpdate()
{
    if (m_enabled)
        m_timer->start();
    else
        m_pending = true;
}

void DozDelayedUpdater::ExecuteUpdateNow()
{
    if (!m_enabled)
        return;
    m_timer->stop();
    m_pending = false;
    emit onDelayedUpdate();
}

void DozDelayedUpdater::Reset()
{
    m_timer->stop();
    m_pending = false;
}

void DozDelayedUpdater::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        m_timer->stop();
    else if (m_pending)
        m_timer->start();
}

void DozDelayedUpdater::SetUpdateDelay(unsigned int milliseconds)
{
    m_updateDelay = milliseconds;
    m_timer->setInterval(static_cast<int>(milliseconds));
}

void DozDelayedUpdater::OnDelayedUpdate()
{
    ExecuteUpdateNow();
}
