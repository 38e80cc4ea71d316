#pragma once

#include <QDateTime>
#include <QString>

// The description of one print job of the virtual printer.
struct SplJobInfo
{
    long jobId = 0;
    QString printerName;
    QString machineName;
    QString userName;
    QString document;
    QString notifyName;
    QString datatype;
    QString printProcessor;
    QString parameters;
    QString driverName;
    QString status;
    unsigned long statusCode = 0;
    unsigned long priority = 0;
    unsigned long position = 0;
    unsigned long startTime = 0;
    unsigned long untilTime = 0;
    unsigned long totalPages = 0;
    unsigned long size = 0;
    QDateTime submitted;
    unsigned long time = 0;
    unsigned long pagesPrinted = 0;
};
