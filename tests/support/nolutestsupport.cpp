#include "nolutestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace NoluTest {

TestFolder::TestFolder()
    : m_dir(QDir::tempPath() + QStringLiteral("/nolu-XXXXXX"))
{
}

QString TestFolder::filePath(const QString &name) const
{
    return m_dir.filePath(name);
}

QString TestFolder::write(const QString &name, const QByteArray &content) const
{
    const QString path = filePath(name);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return QString();
    return QFileInfo(path).absoluteFilePath();
}

QByteArray TestFolder::read(const QString &name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void prepareTestEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

FirebirdServer FirebirdServer::fromEnvironment()
{
    FirebirdServer server;
    server.host = qEnvironmentVariable("NOLU_FB_SERVER_HOST");
    server.port = qEnvironmentVariableIntValue("NOLU_FB_SERVER_PORT");
    server.user = qEnvironmentVariable("NOLU_FB_SERVER_USER");
    server.password = qEnvironmentVariable("NOLU_FB_SERVER_PASSWORD");
    return server;
}

QString FirebirdServer::address() const
{
    return host + QLatin1Char('/') + QString::number(port);
}

bool firebirdServerAvailable()
{
    if (FirebirdServer::fromEnvironment().isValid())
        return true;
    std::printf("SKIP: no Firebird server is handed over (NOLU_FB_SERVER_HOST, NOLU_FB_SERVER_PORT, "
                "NOLU_FB_SERVER_USER, NOLU_FB_SERVER_PASSWORD); start one with scripts/firebird-server start "
                "and eval \"$(scripts/firebird-server env)\", or run scripts/setup-and-test\n");
    std::fflush(stdout);
    return false;
}

} // namespace NoluTest
