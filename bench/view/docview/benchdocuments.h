#pragma once

#include "docfixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

// Runs the event loop until the condition holds; false after the time limit.
template <class Condition> bool Until(Condition condition, qint64 limitMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

inline const QString &FiveHundredPages()
{
    static const QString path = DocTest::WriteA4Pdf(Folder().filePath(QStringLiteral("fivehundred.pdf")), 500);
    return path;
}

} // namespace BenchDocuments
