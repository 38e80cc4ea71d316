#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every reader of outside bytes, addressed by the name that damaged files for it start with
// ("view_records", "xlsx_package", ...). The hostile-input replay test and the fuzz targets share
// these entries, so a file a fuzzer found goes through exactly what the test replays.
namespace HostileReaders {

struct Outcome
{
    bool known = false; // a reader of that name exists
    QString error;      // the reader's error text when it refused the bytes
};

QStringList Names();
// The reader a file is meant for: the longest reader name its file name starts with.
QString ReaderOf(const QString &fileName);
// Reads the bytes as the named reader's input, and uses what it read as the program would.
Outcome Feed(const QString &reader, const QByteArray &bytes);

} // namespace HostileReaders
