#include "ziparchivetexts.h"

#include "filenamehelpers.h"

#include <QCoreApplication>

const QString ZipArchiveDescription()
{
    return QCoreApplication::translate("ZipFileUtility", "ZIP Archive");
}

const QString ZipArchiveExtension()
{
    return QStringLiteral(".zip");
}

const QString ZipArchiveFilter()
{
    return MakeFilter(ZipArchiveDescription(), ZipArchiveExtension());
}
