#include "pinsloadtask.h"

#include "dbmanager.h"
#include "fbattachment.h"
#include "projectdbconstants.h"
#include "projectdbreader.h"

PinsLoadTask::PinsLoadTask(const QString &path)
    : m_result(std::async(std::launch::async, &PinsLoadTask::run, path))
{
}

PinsLoadTask::~PinsLoadTask()
{
    if (m_result.valid())
        m_result.wait();
}

PinsLoadTask::Outcome PinsLoadTask::Take(PinsFileMap &pins, QString &error)
{
    if (!m_result.valid())
        return NotAttached;
    Result result = m_result.get();
    if (result.outcome == Loaded)
        pins.swap(result.pins);
    error = result.error;
    return result.outcome;
}

PinsLoadTask::Result PinsLoadTask::run(const QString &path)
{
    Result result;
    // The driver's character set, so that the texts come as they do on its connection.
    const Fb::DatabaseLocation location{QString(), path, QLatin1String(PROJECT_DB_USER), ProjectDbAdminPassword(),
                                        QStringLiteral("UNICODE_FSS")};
    Fb::Attachment attachment;
    if (path.isEmpty() || !attachment.Connect(location)) {
        result.error = attachment.LastError();
        return result;
    }
    ProjectDbReader reader(attachment.Handle());
    result.outcome = DBManager::ReadPins(reader, result.pins, result.error) ? Loaded : Failed;
    if (result.outcome == Failed)
        result.pins.clear();
    return result;
}
