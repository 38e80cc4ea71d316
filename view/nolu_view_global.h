#pragma once

#include <QtGlobal>

#if defined(NOLU_VIEW_LIBRARY)
#define NOLU_VIEW_EXPORT Q_DECL_EXPORT
#else
#define NOLU_VIEW_EXPORT Q_DECL_IMPORT
#endif
