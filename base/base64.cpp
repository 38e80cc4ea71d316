#include "base64.h"

#include <algorithm>

namespace {

const char *const kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const char *const kUrl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
const char *const kError = "If input is correct, this line should never be reached.";

unsigned int valueOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned int>(c - 'A');
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned int>(c - 'a' + 26);
    if (c >= '0' && c <= '9')
        return static_cast<unsigned int>(c - '0' + 52);
    if (c == '+' || c == '-')
        return 62;
    if (c == '/' || c == '_')
        return 63;
    throw kError;
}

bool isPadding(char c)
{
    return c == '=' || c == '.';
}

std::string insertLineBreaks(std::string encoded, std::size_t lineLength)
{
    // A line feed after every lineLength characters of text, never at the very end.
    for (std::size_t position = lineLength; position < encoded.size(); position += lineLength + 1)
        encoded.insert(position, 1, '\n');
    return encoded;
}

} // namespace

std::string base64_encode(const unsigned char *bytes, unsigned int length, bool url)
{
    const char *alphabet = url ? kUrl : kStandard;
    const char padding = url ? '.' : '=';
    std::string result;
    result.reserve((static_cast<std::size_t>(length) + 2) / 3 * 4);
    unsigned int i = 0;
    for (; i + 2 < length; i += 3) {
        result.push_back(alphabet[bytes[i] >> 2]);
        result.push_back(alphabet[((bytes[i] & 3) << 4) + (bytes[i + 1] >> 4)]);
        result.push_back(alphabet[((bytes[i + 1] & 15) << 2) + (bytes[i + 2] >> 6)]);
        result.push_back(alphabet[bytes[i + 2] & 63]);
    }
    if (length - i == 2) {
        result.push_back(alphabet[bytes[i] >> 2]);
        result.push_back(alphabet[((bytes[i] & 3) << 4) + (bytes[i + 1] >> 4)]);
        result.push_back(alphabet[(bytes[i + 1] & 15) << 2]);
        result.push_back(padding);
    } else if (length - i == 1) {
        result.push_back(alphabet[bytes[i] >> 2]);
        result.push_back(alphabet[(bytes[i] & 3) << 4]);
        result.push_back(padding);
        result.push_back(padding);
    }
    return result;
}

std::string base64_encode(const std::string &s, bool url)
{
    return base64_encode(std::string_view(s), url);
}

std::string base64_encode(std::string_view s, bool url)
{
    return base64_encode(reinterpret_cast<const unsigned char *>(s.data()), static_cast<unsigned int>(s.size()), url);
}

std::string base64_encode_pem(const std::string &s)
{
    return base64_encode_pem(std::string_view(s));
}

std::string base64_encode_pem(std::string_view s)
{
    return insertLineBreaks(base64_encode(s, false), 64);
}

std::string base64_encode_mime(const std::string &s)
{
    return base64_encode_mime(std::string_view(s));
}

std::string base64_encode_mime(std::string_view s)
{
    return insertLineBreaks(base64_encode(s, false), 76);
}

std::string base64_decode(const std::string &s, bool removeLineBreaks)
{
    return base64_decode(std::string_view(s), removeLineBreaks);
}

std::string base64_decode(std::string_view s, bool removeLineBreaks)
{
    if (s.empty())
        return std::string();
    if (removeLineBreaks) {
        std::string copy(s);
        copy.erase(std::remove(copy.begin(), copy.end(), '\n'), copy.end());
        return base64_decode(std::string_view(copy), false);
    }
    std::string result;
    result.reserve(s.size() / 4 * 3);
    const std::size_t length = s.size();
    for (std::size_t pos = 0; pos < length; pos += 4) {
        // A place past the end counts as an invalid character, except the fourth after padding.
        if (pos + 1 >= length || pos + 2 >= length)
            throw kError;
        const unsigned int v0 = valueOf(s[pos]);
        const unsigned int v1 = valueOf(s[pos + 1]);
        result.push_back(static_cast<char>((v0 << 2) + ((v1 >> 4) & 3)));
        if (isPadding(s[pos + 2]))
            continue;
        const unsigned int v2 = valueOf(s[pos + 2]);
        result.push_back(static_cast<char>(((v1 & 15) << 4) + ((v2 >> 2) & 15)));
        if (pos + 3 >= length)
            throw kError;
        if (isPadding(s[pos + 3]))
            continue;
        const unsigned int v3 = valueOf(s[pos + 3]);
        result.push_back(static_cast<char>(((v2 & 3) << 6) + v3));
    }
    return result;
}
