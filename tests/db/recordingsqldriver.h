#pragma once

#include <QList>
#include <QPair>
#include <QSqlDriver>
#include <QString>
#include <QStringList>
#include <QVariant>

// A Qt SQL driver that runs nothing: it records every statement (with its bound values written in),
// fails those that contain a chosen text, and answers chosen selects with fixed rows. It stands in
// for a server engine that is not on this machine. Registered as "NOLU_RECORDING".
class RecordingSqlDriver : public QSqlDriver
{
public:
    static const QString Name;
    static void Register();

    // What the driver has seen and what it is told to do; reset between cases.
    struct Script
    {
        QStringList statements;
        QList<QPair<QString, QString>> failures; // text in the statement, error text
        QList<QPair<QString, QList<QVariantList>>> answers; // text in the statement, rows
        void clear() { *this = Script(); }
    };
    static Script &script();

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &db, const QString &user, const QString &password, const QString &host, int port,
              const QString &options) override;
    void close() override;
    QSqlResult *createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
};
