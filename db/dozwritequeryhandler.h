#pragma once

#include "nolu_db_global.h"

#include <QMap>
#include <QString>
#include <QVariant>

class DozWriteQueryBuilder;

// Which statement a write builder makes; the same values pick the statement in the dialect.
enum class DozWriteQueryModeId { Insert = 0, Update = 1, InsertOrUpdate = 2 };

// Sees, and may change, a builder's values before its statement is made, and is told before and
// after a successful execution. Every hook does nothing unless overridden.
class NOLU_DB_EXPORT DozWriteQueryHandler
{
public:
    virtual ~DozWriteQueryHandler();
    virtual void OnBeforeBuildQuery(DozWriteQueryBuilder &builder, DozWriteQueryModeId mode,
                                    QMap<QString, QVariant> &values);
    virtual void OnBeforeExecute(const QMap<QString, QVariant> &values);
    virtual void OnAfterExecute(const QMap<QString, QVariant> &values);
};
