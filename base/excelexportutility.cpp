#include "excelexportutility.h"

#include "filenamehelpers.h"

#include <QCoreApplication>
#include <QString>

QString MakeExcelExportExtensionXLS()
{
    return QStringLiteral(".xls");
}

QString MakeExcelExportExtensionXLSX()
{
    return QStringLiteral(".xlsx");
}

QString MakeExcelFileDescription()
{
    return QCoreApplication::translate("ExcelExportUtility", "Excel Files");
}

QString MakeExcelExportFilterXLS()
{
    return MakeFilter(MakeExcelFileDescription(), MakeExcelExportExtensionXLS());
}

QString MakeExcelExportFilterXLSX()
{
    return MakeFilter(MakeExcelFileDescription(), MakeExcelExportExtensionXLSX());
}
