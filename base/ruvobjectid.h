#pragma once

#include "nolu_base_global.h"

#include <string>

namespace Ruv {

// The value ObjectIdNew asks the constructor for a new identifier; any other value gives an empty one.
enum ObjectIdInit { ObjectIdEmpty = 0, ObjectIdNew = 1 };

// Identifier of viewer objects, projects and project items: up to 25 characters stored inline,
// compared and ordered as text so that it can key maps and sets.
class NOLU_BASE_EXPORT ObjectId
{
public:
    static const int SIZE_OF_OID = 25;

    ObjectId();
    ObjectId(ObjectIdInit init);
    ObjectId(const char *text);
    ObjectId(const std::string &text);
    ObjectId(const std::wstring &text);
    ObjectId(const ObjectId &other) = default;

    ObjectId &operator=(const ObjectId &other) = default;
    ObjectId &operator=(const std::string &text);
    ObjectId &operator=(const char *text);

    void CreateId();
    bool IsEmpty() const { return m_chars[0] == 0; }
    void SetToNull();
    const char *c_str() const { return m_chars; }
    std::wstring as_wstring() const;

private:
    void assign(const char *text, size_t length);

    char m_chars[SIZE_OF_OID + 1];
};

NOLU_BASE_EXPORT bool operator==(const ObjectId &a, const ObjectId &b);
NOLU_BASE_EXPORT bool operator!=(const ObjectId &a, const ObjectId &b);
NOLU_BASE_EXPORT bool operator<(const ObjectId &a, const ObjectId &b);

NOLU_BASE_EXPORT ObjectId CreateRandomId();

// Writes a new identifier (25 characters and a terminating zero) into buffer, which needs 26 bytes.
NOLU_BASE_EXPORT char *CreateUid25(char *buffer);

// Writes the 128-bit number held little-endian in bytes[0..15] as digitCount base-36 digits of the
// identifier alphabet, most significant first, plus a terminating zero. digitCount is 1 to 25; when the
// number does not fit into that many digits (or the count is out of range) the result is the empty text.
NOLU_BASE_EXPORT char *WriteBase36(const unsigned char *bytes, int digitCount, char *buffer);

} // namespace Ruv
