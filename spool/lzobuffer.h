#pragma once

#include "pagespool_global.h"

#include <QByteArray>

// LZO1X-1 compression of page metafiles and font files.
class PAGESPOOL_EXPORT LzoBuffer
{
public:
    LzoBuffer();
    LzoBuffer(const LzoBuffer &) = delete;
    LzoBuffer &operator=(const LzoBuffer &) = delete;

    // The compressed length, 0 for empty input, an LZO error or data that does not get shorter.
    int Compress(const char *bytes, int length);
    const char *Data() const { return m_buffer.constData(); }
    // Decompresses with the checking decompressor, never beyond the capacity; the number of bytes
    // produced, or -1 when the data is damaged or does not fit.
    static int Decompress(const char *compressed, int length, char *destination, int capacity);

private:
    QByteArray m_buffer;
    // Each buffer has its own work memory: documents are read and written on several threads.
    QByteArray m_work;
};
