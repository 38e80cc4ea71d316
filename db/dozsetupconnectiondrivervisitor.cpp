#include "dozsetupconnectiondrivervisitor.h"

#include "dozdatabaseconnection.h"

#include <QPair>
#include <QVector>

namespace {

using Part = QPair<QString, QString>; // key, value as written (braces kept)

// Splits at ";" outside {...}; each part at its first "=". Empty parts are dropped.
QVector<Part> parseConnectionString(const QString &text)
{
    QVector<Part> parts;
    int pos = 0;
    const int length = text.size();
    while (pos < length) {
        int end = pos;
        QString key;
        QString value;
        bool inKey = true;
        while (end < length) {
            const QChar c = text.at(end);
            if (inKey) {
                if (c == QLatin1Char(';'))
                    break;
                if (c == QLatin1Char('=')) {
                    inKey = false;
                    ++end;
                    continue;
                }
                key += c;
                ++end;
                continue;
            }
            if (c == QLatin1Char('{') && value.trimmed().isEmpty()) {
                // A braced value runs to the "}" that is not doubled.
                value += c;
                ++end;
                while (end < length) {
                    value += text.at(end);
                    if (text.at(end) == QLatin1Char('}')) {
                        if (end + 1 < length && text.at(end + 1) == QLatin1Char('}')) {
                            value += text.at(end + 1);
                            end += 2;
                            continue;
                        }
                        ++end;
                        break;
                    }
                    ++end;
                }
                continue;
            }
            if (c == QLatin1Char(';'))
                break;
            value += c;
            ++end;
        }
        if (!key.trimmed().isEmpty() || !value.isEmpty())
            parts.append(qMakePair(key.trimmed(), value));
        pos = end + 1;
    }
    return parts;
}

QString quoteValue(const QString &value)
{
    static const QString special = QStringLiteral(";{}=");
    for (const QChar c : value) {
        if (special.contains(c)) {
            QString doubled = value;
            doubled.replace(QLatin1Char('}'), QStringLiteral("}}"));
            return QLatin1Char('{') + doubled + QLatin1Char('}');
        }
    }
    return value;
}

} // namespace

namespace Odbc {

QString AddMissingKey(const QString &connectionString, const QString &key, const QString &value)
{
    QVector<Part> parts = parseConnectionString(connectionString);
    bool present = false;
    for (const Part &part : qAsConst(parts))
        present = present || part.first.compare(key, Qt::CaseInsensitive) == 0;
    if (!present)
        parts.append(qMakePair(key, quoteValue(value)));
    QStringList joined;
    joined.reserve(parts.size());
    for (const Part &part : qAsConst(parts))
        joined << part.first + QLatin1Char('=') + part.second;
    return joined.join(QLatin1Char(';'));
}

} // namespace Odbc

void DozSetupConnectionDriverVisitor::SetConnectionParameters(const DozDatabaseConnectionParameters &parameters)
{
    m_parameters = parameters;
    m_modifiedParameters = parameters;
}

QSharedPointer<DozDatabaseConnection> DozSetupConnectionDriverVisitor::MakeConnection() const
{
    return QSharedPointer<DozDatabaseConnection>(new DozDatabaseConnection(m_modifiedParameters));
}

void DozSetupConnectionDriverVisitor::Visit(DozMsSqlDriver *)
{
    if (m_parameters.isFileDatabase)
        return;
    // Keys already in the connection string win over the server profile's credentials.
    QString connectionString = Odbc::AddMissingKey(m_parameters.databaseName, QStringLiteral("UID"), m_userName);
    connectionString = Odbc::AddMissingKey(connectionString, QStringLiteral("PWD"), m_password);
    m_modifiedParameters.databaseName = connectionString;
}

void DozSetupConnectionDriverVisitor::Visit(DozFirebird25Driver *)
{
    if (m_parameters.isFileDatabase)
        return;
    if (!m_userName.isEmpty())
        m_modifiedParameters.userName = m_userName;
    if (!m_password.isEmpty())
        m_modifiedParameters.password = m_password;
}
