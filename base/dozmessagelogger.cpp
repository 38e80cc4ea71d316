#include "dozmessagelogger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QThread>

namespace {

QMutex s_instanceMutex; // guards s_instance: the first message may come from a worker thread
DozMessageLoggerI *s_instance = nullptr;

} // namespace

DozMessageLoggerI &DozMessageLoggerI::Instance()
{
    QMutexLocker locker(&s_instanceMutex);
    if (!s_instance) {
        s_instance = new DozMessageLoggerI();
        // Receivers live in the main thread; a log created by a worker belongs there all the same.
        if (QCoreApplication *app = QCoreApplication::instance())
            if (s_instance->thread() != app->thread())
                s_instance->moveToThread(app->thread());
    }
    return *s_instance;
}

void DozMessageLoggerI::Destroy()
{
    QMutexLocker locker(&s_instanceMutex);
    delete s_instance;
    s_instance = nullptr;
}

DozMessageLoggerI::DozMessageLoggerI()
{
    qRegisterMetaType<DozMessageCategoryId>("DozMessageCategoryId");
}

void DozMessageLoggerI::AddMessage(const QString &text, DozMessageCategoryId category)
{
    bool echo = false;
    {
        QMutexLocker locker(&m_mutex);
        m_messages[category].append(text);
        echo = m_debugEcho.value(category, false);
    }
    if (echo)
        qDebug().noquote() << text;
    if (QThread::currentThread() == thread()) {
        emit onMessageAdded(category, text);
    } else {
        QMetaObject::invokeMethod(
            this, [this, category, text] { emit onMessageAdded(category, text); }, Qt::QueuedConnection);
    }
}

void DozMessageLoggerI::Clear(DozMessageCategoryId category)
{
    QMutexLocker locker(&m_mutex);
    if (category == AllCategories)
        m_messages.clear();
    else
        m_messages[category].clear();
}

void DozMessageLoggerI::GetMessages(DozMessageCategoryId category, QStringList &messages) const
{
    QMutexLocker locker(&m_mutex);
    messages = m_messages.value(category);
}

void DozMessageLoggerI::SetSendMessagesToDebugOutput(DozMessageCategoryId category, bool send)
{
    QMutexLocker locker(&m_mutex);
    m_debugEcho.insert(category, send);
}

QString DozMessageLoggerI::GetTextForCategory(DozMessageCategoryId category)
{
    switch (category) {
    case DebugOutput:
        return QObject::tr("DebugOutput", "Debug");
    case ErrorOutput:
        return QObject::tr("ErrorOutput", "Debug");
    case TraceOutput:
        return QObject::tr("TraceOutput", "Debug");
    case SqlMonitor:
        return QObject::tr("SqlMonitor", "Debug");
    case SqlError:
        return QObject::tr("SqlError", "Debug");
    default:
        return QString::number(int(category));
    }
}

void DozAddDebugMessage(const QString &text)
{
    DozMessageLoggerI::Instance().AddMessage(text, DebugOutput);
}

void DozAddErrorMessage(const QString &text)
{
    DozMessageLoggerI::Instance().AddMessage(text, ErrorOutput);
}

void DozAddTraceMessage(const QString &text)
{
    DozMessageLoggerI::Instance().AddMessage(text, TraceOutput);
}

void DozAddSqlMessage(const QString &text)
{
    DozMessageLoggerI::Instance().AddMessage(text, SqlMonitor);
}

void DozAddSqlError(const QString &text)
{
    DozMessageLoggerI::Instance().AddMessage(text, SqlError);
}
