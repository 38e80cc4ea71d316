#include "ktdbconn.h"

#include "ktfirebird_p.h"

#include <fbservice.h>

#include <QCoreApplication>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<bool> s_showMessages{false};
std::atomic<KTMessageHandler> s_messageHandler{nullptr};

void report(const std::string &title, const std::string &text)
{
    if (!s_showMessages.load())
        return;
    if (KTMessageHandler handler = s_messageHandler.load())
        handler(title.c_str(), text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

} // namespace

void KTSetDBReadOnly(DBAD &address, int readOnly)
{
    if (address.type != KT_DB_FIREBIRD)
        return;
    Fb::Service service;
    const bool ok = service.Connect(QString::fromStdString(address.server), QString::fromStdString(address.user),
                                    QString::fromStdString(address.password))
                    && service.SetReadOnly(QString::fromStdString(address.database), readOnly != 0);
    if (ok) {
        KTInternal::SetThreadError(std::string());
        return;
    }
    const QString reason = readOnly
        ? QCoreApplication::translate("KTDbConn", "Cannot switch the database to read-only: ")
        : QCoreApplication::translate("KTDbConn", "Cannot switch the database to read-write: ");
    const std::string text = reason.toStdString() + address.database + "\n" + service.LastError().toStdString();
    KTInternal::SetThreadError(text);
    report(QCoreApplication::translate("KTDbConn", "Database").toStdString(), text);
}

void KTSetShowMessages(bool show)
{
    s_showMessages = show;
}

bool KTGetShowMessages()
{
    return s_showMessages;
}

void KTSetMessageHandler(KTMessageHandler handler)
{
    s_messageHandler = handler;
}

const char *KTGetLastError()
{
    return KTInternal::ThreadError();
}
