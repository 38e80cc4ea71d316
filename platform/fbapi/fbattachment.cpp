#include "fbattachment.h"

#include "fbstatus.h"

#include <QByteArray>
#include <QStringList>

#include <ibase.h>

namespace Fb {

namespace {

// Builds a database parameter block; items longer than 255 bytes are cut, as the block allows no more.
class ParameterBlock
{
public:
    ParameterBlock() { m_bytes.append(char(isc_dpb_version1)); }
    void add(char item, const QString &value)
    {
        const QByteArray bytes = value.toUtf8().left(255);
        m_bytes.append(item);
        m_bytes.append(char(bytes.size()));
        m_bytes.append(bytes);
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

QString SqlStringLiteral(const QString &text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString ConnectionString(const QString &host, const QString &path)
{
    return host.isEmpty() ? path : host + QLatin1Char(':') + path;
}

Attachment::~Attachment()
{
    Disconnect();
}

bool Attachment::Create(const DatabaseLocation &location, unsigned int pageSize, const QString &characterSet,
                        const QString &collation, int sqlDialect)
{
    if (!Disconnect())
        return false;
    QStringList parts;
    parts << QStringLiteral("CREATE DATABASE ") + SqlStringLiteral(ConnectionString(location.host, location.path));
    if (!location.user.isEmpty())
        parts << QStringLiteral("USER ") + SqlStringLiteral(location.user);
    if (!location.password.isEmpty())
        parts << QStringLiteral("PASSWORD ") + SqlStringLiteral(location.password);
    parts << QStringLiteral("PAGE_SIZE ") + QString::number(pageSize);
    parts << QStringLiteral("DEFAULT CHARACTER SET ") + characterSet;
    if (!collation.isEmpty())
        parts << QStringLiteral("COLLATION ") + collation;
    const QByteArray statement = parts.join(QLatin1Char(' ')).toUtf8();

    Status status;
    isc_db_handle handle = 0;
    isc_tr_handle transaction = 0;
    if (isc_dsql_execute_immediate(status.vector(), &handle, &transaction, 0, statement.constData(),
                                   static_cast<unsigned short>(sqlDialect), nullptr)) {
        m_lastError = status.message();
        return false;
    }
    m_handle = handle;
    return true;
}

bool Attachment::Connect(const DatabaseLocation &location)
{
    if (!Disconnect())
        return false;
    ParameterBlock block;
    if (!location.user.isEmpty())
        block.add(isc_dpb_user_name, location.user);
    if (!location.password.isEmpty())
        block.add(isc_dpb_password, location.password);
    if (!location.characterSet.isEmpty())
        block.add(isc_dpb_lc_ctype, location.characterSet);
    const QByteArray name = ConnectionString(location.host, location.path).toUtf8();

    Status status;
    isc_db_handle handle = 0;
    if (isc_attach_database(status.vector(), 0, name.constData(), &handle,
                            static_cast<short>(block.bytes().size()), block.bytes().constData())) {
        m_lastError = status.message();
        return false;
    }
    m_handle = handle;
    return true;
}

bool Attachment::Disconnect()
{
    if (m_handle == 0)
        return true;
    Status status;
    isc_db_handle handle = m_handle;
    const bool failed = isc_detach_database(status.vector(), &handle) != 0;
    m_handle = 0;
    if (failed)
        m_lastError = status.message();
    return !failed;
}

bool Attachment::Drop()
{
    if (m_handle == 0) {
        m_lastError = QStringLiteral("Not connected to a database");
        return false;
    }
    Status status;
    isc_db_handle handle = m_handle;
    if (isc_drop_database(status.vector(), &handle)) {
        m_lastError = status.message();
        // A refused drop keeps the attachment; it is ended so the object stays in one state.
        Disconnect();
        return false;
    }
    m_handle = 0;
    return true;
}

bool Attachment::PageSize(int &pageSize)
{
    if (m_handle == 0) {
        m_lastError = QStringLiteral("Not connected to a database");
        return false;
    }
    const char items[] = {isc_info_page_size, isc_info_end};
    char buffer[64];
    Status status;
    isc_db_handle handle = m_handle;
    if (isc_database_info(status.vector(), &handle, sizeof items, items, sizeof buffer, buffer)) {
        m_lastError = status.message();
        return false;
    }
    if (buffer[0] != isc_info_page_size) {
        m_lastError = QStringLiteral("The engine did not report the page size");
        return false;
    }
    const short length = static_cast<short>(isc_vax_integer(buffer + 1, 2));
    pageSize = static_cast<int>(isc_vax_integer(buffer + 3, length));
    return true;
}

} // namespace Fb
