#pragma once

#include "nolu_base_global.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

enum DozMessageCategoryId {
    DebugOutput = 100,
    ErrorOutput = 110,
    TraceOutput = 200,
    SqlMonitor = 1000,
    SqlError = 1100,
    AllCategories = 9999
};

// The process-wide, in-memory message log, kept per category. It writes no file and never drops a
// message except by Clear. It may be fed from worker threads: onMessageAdded always reaches its
// receivers in the logger's own thread.
class NOLU_BASE_EXPORT DozMessageLoggerI : public QObject
{
    Q_OBJECT
public:
    static DozMessageLoggerI &Instance();
    static void Destroy();

    void AddMessage(const QString &text, DozMessageCategoryId category);
    void Clear(DozMessageCategoryId category);
    void GetMessages(DozMessageCategoryId category, QStringList &messages) const;
    void SetSendMessagesToDebugOutput(DozMessageCategoryId category, bool send);

    static QString GetTextForCategory(DozMessageCategoryId category);

signals:
    void onMessageAdded(DozMessageCategoryId categoryId, QString message);

private:
    DozMessageLoggerI();
    ~DozMessageLoggerI() override = default;

    mutable QMutex m_mutex; // guards m_messages and m_debugEcho against reporting worker threads
    QMap<int, QStringList> m_messages;
    QMap<int, bool> m_debugEcho;
};

NOLU_BASE_EXPORT void DozAddDebugMessage(const QString &text);
NOLU_BASE_EXPORT void DozAddErrorMessage(const QString &text);
NOLU_BASE_EXPORT void DozAddTraceMessage(const QString &text);
NOLU_BASE_EXPORT void DozAddSqlMessage(const QString &text);
NOLU_BASE_EXPORT void DozAddSqlError(const QString &text);

Q_DECLARE_METATYPE(DozMessageCategoryId)
