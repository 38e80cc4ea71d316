#pragma once

#include <QtGlobal>

#if defined(PAGESPOOL_LIBRARY)
#define PAGESPOOL_EXPORT Q_DECL_EXPORT
#else
#define PAGESPOOL_EXPORT Q_DECL_IMPORT
#endif
