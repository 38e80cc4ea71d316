#pragma once

#include "docfixtures.h"

#include <QString>
#include <QTemporaryDir>

// The documents the view benchmarks share, written once per run into a folder that lives as long.
namespace BenchDocuments {

inline QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

inline const QString &ThousandPages()
{
    static const QString path = DocTest::WriteA4Pdf(Folder().filePath(QStringLiteral("thousand.pdf")), 1000);
    return path;
}

inline const QString &FiveHundredPages()
{
    static const QString path = DocTest::WriteA4Pdf(Folder().filePath(QStringLiteral("fivehundred.pdf")), 500);
    return path;
}

} // namespace BenchDocuments
