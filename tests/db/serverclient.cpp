// One user of a shared record database, driven line by line on standard input by the two-user test:
// every command gets exactly one answer line, "ok" (with the value read) or "error" and the reason.
//
//   begin | commit | rollback | insert ID NAME | update ID NAME | delete ID | read ID | quit
#include "dbtestfixture.h"
#include "dozmessagelogger.h"
#include "dozrecordfunctions.h"
#include "dozwritequerybuilder.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <iostream>
#include <string>

namespace {

class Client
{
public:
    explicit Client(const QString &path)
        : m_connection(QSharedPointer<DozDatabaseConnection>::create(
              serverParameters(NoluTest::FirebirdServer::fromEnvironment(), path)))
    {
    }

    bool open() { return m_connection->OpenDatabase(true); }
    QString openError() const { return m_connection->LastError(); }

    QString answer(const QStringList &words)
    {
        const QString command = words.value(0);
        const int id = words.value(1).toInt();
        if (command == "begin")
            return result(m_connection->BeginTransaction(), m_connection->Database().lastError().text());
        if (command == "commit")
            return result(m_connection->CommitTransaction(), m_connection->Database().lastError().text());
        if (command == "rollback")
            return result(m_connection->RollbackTransaction(), m_connection->Database().lastError().text());
        if (command == "insert" || command == "update") {
            DozWriteQueryBuilder builder(m_connection, "R");
            builder.SetFieldValueVariant("ID", id);
            builder.SetFieldValueVariant("NAME", words.value(2));
            const bool done = command == "insert" ? builder.ExecuteInsertQuery() : builder.ExecuteUpdateQuery({"ID"});
            return result(done, builder.LastError());
        }
        if (command == "delete") {
            takeLoggedMessages(SqlError);
            const bool done = DeleteRecords(m_connection->Database(), "R", QString(" WHERE ID = %1").arg(id), false);
            return result(done, takeLoggedMessages(SqlError).join(' '));
        }
        if (command == "read") {
            QSqlQuery query(m_connection->Database());
            if (!query.exec(QString("SELECT NAME FROM R WHERE ID = %1").arg(id)))
                return result(false, query.lastError().text());
            return query.next() ? "ok " + query.value(0).toString() : QString("ok -");
        }
        return "error unknown command " + command;
    }

private:
    static QString result(bool done, const QString &error)
    {
        return done ? QString("ok") : "error " + QString(error).replace('\n', ' ');
    }

    QSharedPointer<DozDatabaseConnection> m_connection;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: serverclient DATABASE-PATH\n";
        return 2;
    }
    int status = 0;
    {
        Client client(QString::fromLocal8Bit(argv[1]));
        if (client.open()) {
            std::cout << "ok" << std::endl;
        } else {
            std::cout << "error " << client.openError().replace('\n', ' ').toStdString() << std::endl;
            status = 1;
        }
        std::string line;
        while (status == 0 && std::getline(std::cin, line) && line != "quit")
            std::cout << client.answer(QString::fromStdString(line).split(' ')).toStdString() << std::endl;
    }
    shutdownFirebird();
    return status;
}
