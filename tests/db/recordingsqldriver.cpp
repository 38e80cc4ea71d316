#include "recordingsqldriver.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

const QString RecordingSqlDriver::Name = QStringLiteral("NOLU_RECORDING");

namespace {

class RecordingResult : public QSqlResult
{
public:
    explicit RecordingResult(const QSqlDriver *driver)
        : QSqlResult(driver)
    {
    }

protected:
    QVariant data(int column) override { return m_rows.value(at()).value(column); }
    bool isNull(int column) override { return data(column).isNull(); }
    bool reset(const QString &query) override
    {
        RecordingSqlDriver::Script &script = RecordingSqlDriver::script();
        script.statements << query;
        m_rows.clear();
        for (const auto &failure : qAsConst(script.failures)) {
            if (query.contains(failure.first)) {
                setLastError(QSqlError(QStringLiteral("recording driver"), failure.second, QSqlError::StatementError,
                                       QStringLiteral("42")));
                setActive(false);
                return false;
            }
        }
        for (const auto &answer : qAsConst(script.answers)) {
            if (query.contains(answer.first))
                m_rows = answer.second;
        }
        setSelect(query.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive));
        setActive(true);
        setAt(QSql::BeforeFirstRow);
        return true;
    }
    bool fetch(int index) override
    {
        if (index < 0 || index >= m_rows.size())
            return false;
        setAt(index);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(m_rows.size() - 1); }
    int size() override { return m_rows.size(); }
    int numRowsAffected() override { return 1; }
    QSqlRecord record() const override
    {
        QSqlRecord record;
        const int columns = m_rows.isEmpty() ? 0 : m_rows.first().size();
        for (int i = 0; i < columns; ++i)
            record.append(QSqlField(QStringLiteral("C%1").arg(i), QVariant::String));
        return record;
    }

private:
    QList<QVariantList> m_rows;
};

} // namespace

void RecordingSqlDriver::Register()
{
    if (!QSqlDatabase::isDriverAvailable(Name))
        QSqlDatabase::registerSqlDriver(Name, new QSqlDriverCreator<RecordingSqlDriver>);
}

RecordingSqlDriver::Script &RecordingSqlDriver::script()
{
    static Script script;
    return script;
}

bool RecordingSqlDriver::hasFeature(DriverFeature feature) const
{
    // Without prepared queries Qt writes the bound values into the text, which is what is recorded.
    return feature == Transactions;
}

bool RecordingSqlDriver::open(const QString &, const QString &, const QString &, const QString &, int,
                              const QString &)
{
    for (const auto &failure : qAsConst(script().failures)) {
        if (failure.first == QLatin1String("<open>")) {
            setLastError(QSqlError(QStringLiteral("recording driver"), failure.second, QSqlError::ConnectionError));
            setOpenError(true);
            return false;
        }
    }
    setOpen(true);
    setOpenError(false);
    return true;
}

void RecordingSqlDriver::close()
{
    setOpen(false);
}

QSqlResult *RecordingSqlDriver::createResult() const
{
    return new RecordingResult(this);
}

bool RecordingSqlDriver::beginTransaction()
{
    script().statements << QStringLiteral("<begin>");
    return true;
}

bool RecordingSqlDriver::commitTransaction()
{
    script().statements << QStringLiteral("<commit>");
    return true;
}

bool RecordingSqlDriver::rollbackTransaction()
{
    script().statements << QStringLiteral("<rollback>");
    return true;
}
