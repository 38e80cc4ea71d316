#include "workbookinspector.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace WorkbookInspector {

namespace {

bool runScript(const QString &script, const QString &path, QByteArray *output, QString *error)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(NOLU_XLSX_TEST_DATA) + QLatin1Char('/') + script, path});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError());
        if (error->isEmpty())
            *error = process.errorString();
        return false;
    }
    *output = process.readAllStandardOutput();
    return true;
}

} // namespace

QJsonObject dump(const QString &path, QString *error)
{
    QByteArray output;
    if (!runScript(QStringLiteral("dump_workbook.py"), path, &output, error))
        return QJsonObject();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(output, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        *error = parseError.errorString();
    return document.object();
}

QJsonObject sheet(const QJsonObject &dump, int index)
{
    return dump.value(QStringLiteral("sheets")).toArray().at(index).toObject();
}

bool makeFixture(const QString &path, QString *error)
{
    QByteArray output;
    return runScript(QStringLiteral("make_fixture.py"), path, &output, error);
}

bool make1904Fixture(const QString &path, QString *error)
{
    QByteArray output;
    return runScript(QStringLiteral("make_1904_fixture.py"), path, &output, error);
}

bool makeLegacyFixture(const QString &path, QString *error)
{
    QByteArray output;
    return runScript(QStringLiteral("make_xls_fixture.py"), path, &output, error);
}

} // namespace WorkbookInspector
