#pragma once

#include "nolu_base_global.h"

#include <QObject>

class QTimer;

// Turns a burst of refresh requests into one onDelayedUpdate: each request restarts the countdown.
// While disabled it remembers that a request came and replays it when enabled again.
class NOLU_BASE_EXPORT DozDelayedUpdater : public QObject
{
    Q_OBJECT
public:
    explicit DozDelayedUpdater(QObject *parent = nullptr);
    ~DozDelayedUpdater() override;

    void ScheduleUpdate();
    void ExecuteUpdateNow();
    void Reset();
    void SetEnabled(bool enabled);
    bool Enabled() const { return m_enabled; }
    void SetUpdateDelay(unsigned int milliseconds);
    unsigned int UpdateDelay() const { return m_updateDelay; }

signals:
    void onDelayedUpdate();

private slots:
    void OnDelayedUpdate();

private:
    bool m_enabled = true;
    unsigned int m_updateDelay = 50;
    QTimer *m_timer;
    bool m_pending = false;
};
