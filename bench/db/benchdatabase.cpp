#include "benchdatabase.h"

#include "dozdatabaseconnection.h"
#include "dozdatabasedrivermanager.h"
#include "dozfirebirdadmin.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

namespace {

struct BenchDatabase
{
    QTemporaryDir folder;
    std::unique_ptr<DozDatabaseConnection> connection;
};

std::unique_ptr<BenchDatabase> &holder()
{
    static std::unique_ptr<BenchDatabase> database;
    return database;
}

} // namespace

DozDatabaseConnection &BenchConnection()
{
    std::unique_ptr<BenchDatabase> &database = holder();
    if (database)
        return *database->connection;
    database = std::make_unique<BenchDatabase>();
    const QString path = database->folder.filePath("bench.fdb");
    QString error;
    if (!FB_CreateNewDatabaseFile(path, error))
        qFatal("%s", qPrintable(error));
    database->connection = std::make_unique<DozDatabaseConnection>(
        DozDatabaseDriverManager::Instance()->ConnectionParametersFromFilePath(path));
    if (!database->connection->OpenDatabase(true))
        qFatal("%s", qPrintable(database->connection->LastError()));
    QSqlQuery query(database->connection->Database());
    if (!query.exec("CREATE TABLE R (UID CHAR(36) CHARACTER SET NONE NOT NULL PRIMARY KEY, NAME VARCHAR(60), "
                    "CODE VARCHAR(20), N INTEGER, AMOUNT DOUBLE PRECISION, CREATED TIMESTAMP, FLAG SMALLINT, "
                    "NOTE VARCHAR(200))"))
        qFatal("%s", qPrintable(query.lastError().text()));
    return *database->connection;
}

void CloseBenchConnection()
{
    holder().reset();
}

const QStringList &BenchRowFields()
{
    static const QStringList fields{"UID", "NAME", "CODE", "N", "AMOUNT", "CREATED", "FLAG", "NOTE"};
    return fields;
}

QList<QList<QVariant>> MakeBenchRows(int count)
{
    QList<QList<QVariant>> rows;
    rows.reserve(count);
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    for (int i = 0; i < count; ++i) {
        rows << QList<QVariant>{QVariant::fromValue(QUuid::createUuid()),
                                QStringLiteral("Objector %1").arg(i),
                                QStringLiteral("K-%1").arg(i % 977),
                                i,
                                i * 1.25,
                                base.addSecs(i),
                                i % 2,
                                QStringLiteral("Argument text of row %1 with a few more words").arg(i)};
    }
    return rows;
}

void ClearBenchRows(benchmark::State &state)
{
    state.PauseTiming();
    QSqlQuery query(BenchConnection().Database());
    if (!query.exec("DELETE FROM R"))
        state.SkipWithError(qPrintable(query.lastError().text()));
    state.ResumeTiming();
}
