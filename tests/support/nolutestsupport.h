#pragma once

#include <QApplication>
#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

namespace NoluTest {

// A temporary folder inside the test's private TMPDIR, removed with the object.
class TestFolder
{
public:
    TestFolder();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const;
    // Writes a file (creating sub-folders); returns its absolute path, or an empty text on failure.
    QString write(const QString &name, const QByteArray &content) const;
    QByteArray read(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// Common start of every test program: test-mode standard paths, so no test touches real user folders.
void prepareTestEnvironment();

// The Firebird server of the server tests, as scripts/setup-and-test hands it over in the environment
// (NOLU_FB_SERVER_HOST, _PORT, _USER and _PASSWORD, from the state file of scripts/firebird-server).
struct FirebirdServer
{
    QString host;
    int port = 0;
    QString user;
    QString password;

    static FirebirdServer fromEnvironment();
    bool isValid() const { return !host.isEmpty() && port > 0 && !user.isEmpty(); }
    // "host/port", the server part of a Firebird connection string.
    QString address() const;
};

// The exit code with which a test program tells ctest that it was skipped (SKIP_RETURN_CODE).
constexpr int SkippedExitCode = 77;

// Whether a server test program can run; when not, says so on standard output and in the ctest summary.
bool firebirdServerAvailable();

} // namespace NoluTest

#define NOLU_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        NoluTest::prepareTestEnvironment();                                                        \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// The start of a server test program: skipped, visibly, when no server is handed over.
#define NOLU_SERVER_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        NoluTest::prepareTestEnvironment();                                                        \
        if (!NoluTest::firebirdServerAvailable())                                                  \
            return NoluTest::SkippedExitCode;                                                      \
        QApplication app(argc, argv);                                                              \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
