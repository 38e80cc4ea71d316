#include "dozcronjob.h"

DozCronJob::DozCronJob(QObject *parent)
    : QObject(parent)
{
}

bool DozCronJob::WantsExecutionNow() const
{
    return false;
}

bool DozCronJob::LoadSettings()
{
    return false;
}
