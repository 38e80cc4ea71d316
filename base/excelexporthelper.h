#pragma once

#include "nolu_base_global.h"

class QDate;
class QDateTime;
class QString;
class QTime;

// Cell writer of the Excel exports. Rows and columns count from 0 (row 0, column 0 is A1);
// a format id of -1 asks for the writer's default format.
class NOLU_BASE_EXPORT ExcelExportHelper
{
public:
    virtual ~ExcelExportHelper();

    virtual void SetCellValue(int row, int col, const QString &value, int formatId) = 0;
    virtual void SetCellValue(int row, int col, const QTime &value, int formatId) = 0;
    virtual void SetCellValue(int row, int col, const QDateTime &value, int formatId) = 0;
    virtual void SetCellValue(int row, int col, const QDate &value, int formatId) = 0;
    virtual void SetCellValue(int row, int col, double value, int formatId) = 0;
    virtual void SetCellValue(int row, int col, int value, int formatId) = 0;
    virtual void SetCellValueHtml(int row, int col, const QString &html) = 0;
};
