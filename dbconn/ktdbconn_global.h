#pragma once

#if defined(KTDBCONN_LIBRARY)
#define KTDBCONN_EXPORT __attribute__((visibility("default")))
#else
#define KTDBCONN_EXPORT
#endif
