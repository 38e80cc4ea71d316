#pragma once

#include <QtGlobal>

#if defined(GEOKIT_LIBRARY)
#define GEOKIT_EXPORT Q_DECL_EXPORT
#else
#define GEOKIT_EXPORT Q_DECL_IMPORT
#endif
