#include "fbservice.h"

#include "fbattachment.h"
#include "fbstatus.h"

#include <QByteArray>

#include <ibase.h>

namespace Fb {

namespace {

void appendShortItem(QByteArray &block, char item, const QString &value)
{
    const QByteArray bytes = value.toUtf8().left(255);
    block.append(item);
    block.append(char(bytes.size()));
    block.append(bytes);
}

void appendLongItem(QByteArray &block, char item, const QString &value)
{
    const QByteArray bytes = value.toUtf8().left(0xFFFF);
    block.append(item);
    block.append(char(bytes.size() & 0xFF));
    block.append(char((bytes.size() >> 8) & 0xFF));
    block.append(bytes);
}

} // namespace

Service::~Service()
{
    Disconnect();
}

bool Service::Connect(const QString &host, const QString &user, const QString &password)
{
    if (!Disconnect())
        return false;
    QByteArray block;
    block.append(char(isc_spb_version));
    block.append(char(isc_spb_current_version));
    if (!user.isEmpty())
        appendShortItem(block, isc_spb_user_name, user);
    if (!password.isEmpty())
        appendShortItem(block, isc_spb_password, password);
    const QByteArray name = ConnectionString(host, QStringLiteral("service_mgr")).toUtf8();

    Status status;
    isc_svc_handle handle = 0;
    if (isc_service_attach(status.vector(), 0, name.constData(), &handle, static_cast<unsigned short>(block.size()),
                           block.constData())) {
        m_lastError = status.message();
        return false;
    }
    m_handle = handle;
    return true;
}

bool Service::Disconnect()
{
    if (m_handle == 0)
        return true;
    Status status;
    isc_svc_handle handle = m_handle;
    const bool failed = isc_service_detach(status.vector(), &handle) != 0;
    m_handle = 0;
    if (failed)
        m_lastError = status.message();
    return !failed;
}

bool Service::SetReadOnly(const QString &databasePath, bool readOnly)
{
    if (m_handle == 0) {
        m_lastError = QStringLiteral("Not connected to the service manager");
        return false;
    }
    QByteArray request;
    request.append(char(isc_action_svc_properties));
    appendLongItem(request, isc_spb_dbname, databasePath);
    request.append(char(isc_spb_prp_access_mode));
    request.append(char(readOnly ? isc_spb_prp_am_readonly : isc_spb_prp_am_readwrite));

    Status status;
    isc_svc_handle handle = m_handle;
    if (isc_service_start(status.vector(), &handle, nullptr, static_cast<unsigned short>(request.size()),
                          request.constData())) {
        m_lastError = status.message();
        return false;
    }
    return waitForCompletion();
}

bool Service::waitForCompletion()
{
    // The service reports its end by an empty output line; errors surface in the status of a query.
    const char items[] = {isc_info_svc_line};
    char buffer[1024];
    for (;;) {
        Status status;
        isc_svc_handle handle = m_handle;
        if (isc_service_query(status.vector(), &handle, nullptr, 0, nullptr, sizeof items, items, sizeof buffer,
                              buffer)) {
            m_lastError = status.message();
            return false;
        }
        if (buffer[0] != isc_info_svc_line)
            return true;
        if (isc_vax_integer(buffer + 1, 2) == 0)
            return true;
    }
}

} // namespace Fb
