#pragma once

#include "nolu_base_global.h"

class QString;

// Extensions, description and file-dialog filters of Excel files; texts are translated at call time.
NOLU_BASE_EXPORT QString MakeExcelExportExtensionXLS();
NOLU_BASE_EXPORT QString MakeExcelExportExtensionXLSX();
NOLU_BASE_EXPORT QString MakeExcelFileDescription();
NOLU_BASE_EXPORT QString MakeExcelExportFilterXLS();
NOLU_BASE_EXPORT QString MakeExcelExportFilterXLSX();
