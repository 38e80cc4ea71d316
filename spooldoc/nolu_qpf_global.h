#pragma once

#include <QtGlobal>

#if defined(NOLU_QPF_LIBRARY)
#define NOLU_QPF_EXPORT Q_DECL_EXPORT
#else
#define NOLU_QPF_EXPORT Q_DECL_IMPORT
#endif
