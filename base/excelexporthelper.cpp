#include "excelexporthelper.h"

ExcelExportHelper::~ExcelExportHelper() = default;
