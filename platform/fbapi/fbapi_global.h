#pragma once

#include <QtGlobal>

#if defined(FBAPI_LIBRARY)
#define FBAPI_EXPORT Q_DECL_EXPORT
#else
#define FBAPI_EXPORT Q_DECL_IMPORT
#endif
