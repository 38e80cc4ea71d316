#pragma once

#if defined(_WIN32)
#define ZEDODI_DECL_EXPORT __declspec(dllexport)
#define ZEDODI_DECL_IMPORT __declspec(dllimport)
#else
#define ZEDODI_DECL_EXPORT __attribute__((visibility("default")))
#define ZEDODI_DECL_IMPORT __attribute__((visibility("default")))
#endif

#if defined(ZEDODI_LIBRARY)
#define ZEDODI_EXPORT ZEDODI_DECL_EXPORT
#else
#define ZEDODI_EXPORT ZEDODI_DECL_IMPORT
#endif
