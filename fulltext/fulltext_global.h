#pragma once

#if defined(FULLTEXT_LIBRARY)
#define FULLTEXT_EXPORT __attribute__((visibility("default")))
#else
#define FULLTEXT_EXPORT
#endif
