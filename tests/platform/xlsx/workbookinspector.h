#pragma once

#include <QJsonObject>
#include <QString>

// Runs the independent reader (openpyxl) and Python scripts of tests/data/xlsx.
namespace WorkbookInspector {

// What openpyxl sees in the workbook; an empty object (and a test failure message in
// `error`) when it cannot read it.
QJsonObject dump(const QString &path, QString *error);
// Sheet `index` of a dump.
QJsonObject sheet(const QJsonObject &dump, int index);
// Writes the import fixture made by openpyxl to `path`.
bool makeFixture(const QString &path, QString *error);
// Writes the legacy .xls fixture to `path`.
bool makeLegacyFixture(const QString &path, QString *error);
// A workbook in the 1904 date system: A1 15 March 2023, A2 31 January 2020 12:00, A3 the number 100.
bool make1904Fixture(const QString &path, QString *error);

} // namespace WorkbookInspector
