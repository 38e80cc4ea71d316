#include "dozwritequerybuilder.h"

#include "dozdatabaseconnection.h"
#include "dozdatabasedriver.h"
#include "dozdatabasedrivermanager.h"
#include "dozdriverqueryfactory.h"
#include "dozmessagelogger.h"
#include "dozsqlhelpers.h"

#include <QSqlError>
#include <QSqlQuery>

DozWriteQueryHandler::~DozWriteQueryHandler() = default;

void DozWriteQueryHandler::OnBeforeBuildQuery(DozWriteQueryBuilder &, DozWriteQueryModeId, QMap<QString, QVariant> &)
{
}

void DozWriteQueryHandler::OnBeforeExecute(const QMap<QString, QVariant> &)
{
}

void DozWriteQueryHandler::OnAfterExecute(const QMap<QString, QVariant> &)
{
}

DozWriteQueryBuilder::DozWriteQueryBuilder(const QSharedPointer<DozDatabaseConnection> &connection)
    : m_connection(connection)
{
}

DozWriteQueryBuilder::DozWriteQueryBuilder(const QSharedPointer<DozDatabaseConnection> &connection,
                                           const QString &table)
    : m_connection(connection)
    , m_tableName(table)
{
}

DozWriteQueryBuilder::~DozWriteQueryBuilder() = default;

void DozWriteQueryBuilder::AddQueryHandler(std::unique_ptr<DozWriteQueryHandler> handler)
{
    if (handler)
        m_handlers.push_back(std::move(handler));
}

void DozWriteQueryBuilder::SetFieldValueString(const QString &field, const QString &value)
{
    m_fieldValues.insert(field, value.trimmed());
}

void DozWriteQueryBuilder::SetFieldValueUid(const QString &field, const QUuid &value)
{
    m_fieldValues.insert(field, Ruv::UidToSqlText(value));
}

void DozWriteQueryBuilder::SetFieldValueVariant(const QString &field, const QVariant &value)
{
    if (value.userType() == QMetaType::QUuid)
        SetFieldValueUid(field, value.toUuid());
    else
        m_fieldValues.insert(field, value);
}

void DozWriteQueryBuilder::SetFieldValues(const QMap<QString, QVariant> &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        SetFieldValueVariant(it.key(), it.value());
}

bool DozWriteQueryBuilder::ExecuteInsertQuery()
{
    return execute(DozWriteQueryModeId::Insert, QStringList());
}

bool DozWriteQueryBuilder::ExecuteUpdateQuery(const QStringList &keyFields)
{
    return execute(DozWriteQueryModeId::Update, keyFields);
}

bool DozWriteQueryBuilder::ExecuteInsertOrUpdateQuery(const QStringList &keyFields)
{
    return execute(DozWriteQueryModeId::InsertOrUpdate, keyFields);
}

DozDriverQueryFactory *DozWriteQueryBuilder::QueryFactory() const
{
    if (!m_connection)
        return nullptr;
    DozDatabaseDriver *driver = DozDatabaseDriverManager::Instance()->DriverByParameters(m_connection->ConnectionParameters());
    return driver ? driver->QueryFactory() : nullptr;
}

std::unique_ptr<QSqlQuery> DozWriteQueryBuilder::MakeInsertQuery(DozDriverQueryFactory &factory)
{
    return factory.MakeInsertQuery(m_connection->Database(), m_tableName, m_fieldValues);
}

std::unique_ptr<QSqlQuery> DozWriteQueryBuilder::MakeUpdateQuery(DozDriverQueryFactory &factory,
                                                                 const QStringList &keyFields)
{
    return factory.MakeUpdateQuery(m_connection->Database(), m_tableName, m_fieldValues, keyFields);
}

std::unique_ptr<QSqlQuery> DozWriteQueryBuilder::MakeInsertOrUpdateQuery(DozDriverQueryFactory &factory,
                                                                         const QStringList &keyFields)
{
    return factory.MakeInsertOrUpdateQuery(m_connection->Database(), m_tableName, m_fieldValues, keyFields);
}

bool DozWriteQueryBuilder::execute(DozWriteQueryModeId mode, const QStringList &keyFields)
{
    m_lastError.clear();
    OnBeforeMakeQuery(mode);
    DozDriverQueryFactory *factory = QueryFactory();
    if (!factory) {
        // No dialect means no statement can be made, so nothing may run.
        m_lastError = QStringLiteral("No SQL dialect serves the connection of table %1").arg(m_tableName);
        DozAddSqlError(m_lastError);
        return false;
    }
    std::unique_ptr<QSqlQuery> query;
    switch (mode) {
    case DozWriteQueryModeId::Insert:
        query = MakeInsertQuery(*factory);
        break;
    case DozWriteQueryModeId::Update:
        query = MakeUpdateQuery(*factory, keyFields);
        break;
    case DozWriteQueryModeId::InsertOrUpdate:
        query = MakeInsertOrUpdateQuery(*factory, keyFields);
        break;
    }
    if (!query)
        return false;
    if (query->lastError().isValid()) {
        // The dialect has reported the failed preparation; the caller still learns why.
        m_lastError = query->lastError().text();
        return false;
    }
    return DoExecQuery(std::move(query));
}

bool DozWriteQueryBuilder::DoExecQuery(std::unique_ptr<QSqlQuery> query)
{
    if (m_logSql)
        DozMessageLoggerI::Instance().AddMessage(query->lastQuery(), SqlMonitor);
    OnBeforeExecuteQuery();
    if (query->exec()) {
        OnAfterExecuteQuerySuccess();
        return true;
    }
    m_lastError = query->lastError().text();
    if (m_lastError.trimmed().isEmpty())
        m_lastError = QStringLiteral("No statement could be made for table %1").arg(m_tableName);
    const QString report = Ruv::MakeSqlErrorText(query->lastError(), query->lastQuery());
    DozAddSqlError(report.isEmpty() ? m_lastError : report);
    return false;
}

void DozWriteQueryBuilder::OnBeforeMakeQuery(DozWriteQueryModeId mode)
{
    for (const std::unique_ptr<DozWriteQueryHandler> &handler : m_handlers)
        handler->OnBeforeBuildQuery(*this, mode, m_fieldValues);
}

void DozWriteQueryBuilder::OnBeforeExecuteQuery()
{
    for (const std::unique_ptr<DozWriteQueryHandler> &handler : m_handlers)
        handler->OnBeforeExecute(m_fieldValues);
}

void DozWriteQueryBuilder::OnAfterExecuteQuerySuccess()
{
    for (const std::unique_ptr<DozWriteQueryHandler> &handler : m_handlers)
        handler->OnAfterExecute(m_fieldValues);
}

namespace {

bool finish(bool result, const DozWriteQueryBuilder &builder, QString *error)
{
    if (!result && error)
        *error = builder.LastError();
    return result;
}

} // namespace

bool InsertRecord(std::unique_ptr<DozWriteQueryBuilder> builder, const QMap<QString, QVariant> &values, QString *error)
{
    builder->SetFieldValues(values);
    return finish(builder->ExecuteInsertQuery(), *builder, error);
}

bool UpdateRecord(std::unique_ptr<DozWriteQueryBuilder> builder, const QMap<QString, QVariant> &values,
                  const QString &keyField, QString *error)
{
    builder->SetFieldValues(values);
    return finish(builder->ExecuteUpdateQuery({keyField}), *builder, error);
}

bool InsertOrUpdateRecord(std::unique_ptr<DozWriteQueryBuilder> builder, const QMap<QString, QVariant> &values,
                          const QString &keyField, QString *error)
{
    builder->SetFieldValues(values);
    return finish(builder->ExecuteInsertOrUpdateQuery({keyField}), *builder, error);
}
