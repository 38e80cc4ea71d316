#pragma once

#include <QtGlobal>

#if defined(NOLU_WIDGETSEX_LIBRARY)
#define NOLU_WIDGETSEX_EXPORT Q_DECL_EXPORT
#else
#define NOLU_WIDGETSEX_EXPORT Q_DECL_IMPORT
#endif
