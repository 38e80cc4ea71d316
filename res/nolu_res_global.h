#pragma once

#include <QtGlobal>

#if defined(NOLU_RES_LIBRARY)
#define NOLU_RES_EXPORT Q_DECL_EXPORT
#else
#define NOLU_RES_EXPORT Q_DECL_IMPORT
#endif
