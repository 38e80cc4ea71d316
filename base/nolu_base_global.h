#pragma once

#include <QtGlobal>

#if defined(NOLU_BASE_LIBRARY)
#define NOLU_BASE_EXPORT Q_DECL_EXPORT
#else
#define NOLU_BASE_EXPORT Q_DECL_IMPORT
#endif
