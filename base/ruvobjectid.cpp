#include "ruvobjectid.h"

#include <QString>
#include <QUuid>

#include <cstring>

namespace Ruv {

namespace {

using uint128 = unsigned __int128;

const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Powers 36^0 .. 36^24; built once, on first use.
const uint128 *powersOf36()
{
    static const struct Table
    {
        uint128 values[ObjectId::SIZE_OF_OID];
        Table()
        {
            values[0] = 1;
            for (int i = 1; i < ObjectId::SIZE_OF_OID; ++i)
                values[i] = values[i - 1] * 36;
        }
    } table;
    return table.values;
}

} // namespace

ObjectId::ObjectId()
{
    SetToNull();
}

ObjectId::ObjectId(ObjectIdInit init)
{
    SetToNull();
    if (init == ObjectIdNew)
        CreateId();
}

ObjectId::ObjectId(const char *text)
{
    SetToNull();
    if (text)
        assign(text, std::strlen(text));
}

ObjectId::ObjectId(const std::string &text)
{
    SetToNull();
    assign(text.c_str(), std::strlen(text.c_str()));
}

ObjectId::ObjectId(const std::wstring &text)
{
    SetToNull();
    const QByteArray latin1 = QString::fromStdWString(text).toLatin1();
    assign(latin1.constData(), std::strlen(latin1.constData()));
}

ObjectId &ObjectId::operator=(const std::string &text)
{
    SetToNull();
    assign(text.c_str(), std::strlen(text.c_str()));
    return *this;
}

ObjectId &ObjectId::operator=(const char *text)
{
    SetToNull();
    if (text)
        assign(text, std::strlen(text));
    return *this;
}

void ObjectId::assign(const char *text, size_t length)
{
    const size_t n = length < size_t(SIZE_OF_OID) ? length : size_t(SIZE_OF_OID);
    std::memcpy(m_chars, text, n);
    m_chars[n] = 0;
}

void ObjectId::CreateId()
{
    SetToNull();
    CreateUid25(m_chars);
}

void ObjectId::SetToNull()
{
    std::memset(m_chars, 0, sizeof(m_chars));
}

std::wstring ObjectId::as_wstring() const
{
    return QString::fromLocal8Bit(m_chars).toStdWString();
}

bool operator==(const ObjectId &a, const ObjectId &b)
{
    return std::strcmp(a.c_str(), b.c_str()) == 0;
}

bool operator!=(const ObjectId &a, const ObjectId &b)
{
    return !(a == b);
}

bool operator<(const ObjectId &a, const ObjectId &b)
{
    // strcmp compares as unsigned char, so bytes above 127 sort after ASCII.
    return std::strcmp(a.c_str(), b.c_str()) < 0;
}

ObjectId CreateRandomId()
{
    return ObjectId(ObjectIdNew);
}

char *WriteBase36(const unsigned char *bytes, int digitCount, char *buffer)
{
    buffer[0] = 0;
    if (digitCount < 1 || digitCount > ObjectId::SIZE_OF_OID)
        return buffer;
    uint128 number = 0;
    for (int i = 15; i >= 0; --i)
        number = (number << 8) | bytes[i];
    const uint128 *powers = powersOf36();
    // The largest digit count (25) holds every 128-bit number; fewer digits must be checked.
    if (digitCount < ObjectId::SIZE_OF_OID && number >= powers[digitCount - 1] * 36)
        return buffer;
    int pos = 0;
    for (int p = digitCount - 1; p >= 0; --p) {
        int digit = 0;
        while (number >= powers[p]) {
            number -= powers[p];
            ++digit;
        }
        buffer[pos++] = Alphabet[digit];
    }
    buffer[pos] = 0;
    return buffer;
}

char *CreateUid25(char *buffer)
{
    // The bytes of the GUID in its in-memory order: three little-endian fields, then eight bytes.
    const QUuid uuid = QUuid::createUuid();
    unsigned char bytes[16];
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(uuid.data1 >> (8 * i));
    for (int i = 0; i < 2; ++i) {
        bytes[4 + i] = static_cast<unsigned char>(uuid.data2 >> (8 * i));
        bytes[6 + i] = static_cast<unsigned char>(uuid.data3 >> (8 * i));
    }
    std::memcpy(bytes + 8, uuid.data4, 8);
    return WriteBase36(bytes, ObjectId::SIZE_OF_OID, buffer);
}

} // namespace Ruv
