#pragma once

#include <QtGlobal>

#if defined(NOLU_DB_LIBRARY)
#define NOLU_DB_EXPORT Q_DECL_EXPORT
#else
#define NOLU_DB_EXPORT Q_DECL_IMPORT
#endif
