#pragma once

#include "nolu_base_global.h"

#include <string>
#include <string_view>

// Base64 on 8-bit strings. The URL alphabet uses "-" and "_" and pads with "." (not "="). Decoding
// takes both alphabets, even mixed, and padded groups inside the text; it throws the C string
// "If input is correct, this line should never be reached." for anything else.
NOLU_BASE_EXPORT std::string base64_encode(const unsigned char *bytes, unsigned int length, bool url = false);
NOLU_BASE_EXPORT std::string base64_encode(const std::string &s, bool url = false);
NOLU_BASE_EXPORT std::string base64_encode(std::string_view s, bool url = false);
// The standard encoding with a line feed after every 64 (PEM) or 76 (MIME) characters.
NOLU_BASE_EXPORT std::string base64_encode_pem(const std::string &s);
NOLU_BASE_EXPORT std::string base64_encode_pem(std::string_view s);
NOLU_BASE_EXPORT std::string base64_encode_mime(const std::string &s);
NOLU_BASE_EXPORT std::string base64_encode_mime(std::string_view s);
NOLU_BASE_EXPORT std::string base64_decode(const std::string &s, bool removeLineBreaks = false);
NOLU_BASE_EXPORT std::string base64_decode(std::string_view s, bool removeLineBreaks = false);
