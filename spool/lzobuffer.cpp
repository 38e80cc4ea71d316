#include "lzobuffer.h"

#include <lzo/lzo1x.h>

#include <mutex>

namespace {
bool lzoReady()
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = lzo_init() == LZO_E_OK; });
    return ready;
}
} // namespace

LzoBuffer::LzoBuffer() : m_work(int(LZO1X_1_MEM_COMPRESS), '\0')
{
    lzoReady();
}

int LzoBuffer::Compress(const char *bytes, int length)
{
    if (!bytes || length <= 0 || !lzoReady())
        return 0;
    const int capacity = length + length / 64 + 19;
    if (m_buffer.size() < capacity)
        m_buffer.resize(capacity);
    lzo_uint out = lzo_uint(capacity);
    const int rc = lzo1x_1_compress(reinterpret_cast<const lzo_bytep>(bytes), lzo_uint(length),
                                    reinterpret_cast<lzo_bytep>(m_buffer.data()), &out, m_work.data());
    if (rc != LZO_E_OK || out >= lzo_uint(length))
        return 0;
    return int(out);
}

int LzoBuffer::Decompress(const char *compressed, int length, char *destination, int capacity)
{
    if (!compressed || !destination || length <= 0 || capacity <= 0 || !lzoReady())
        return -1;
    lzo_uint out = lzo_uint(capacity);
    const int rc = lzo1x_decompress_safe(reinterpret_cast<const lzo_bytep>(compressed), lzo_uint(length),
                                         reinterpret_cast<lzo_bytep>(destination), &out, nullptr);
    return rc == LZO_E_OK ? int(out) : -1;
}
