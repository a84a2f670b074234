#pragma once
// The dictionaries are UTF-8 text; the converter parses them as code points, so that one element
// is one character in either script, and writes UTF-8 again for the review file and the tests.

#include <string>
#include <string_view>

// Code points of UTF-8 text. A malformed or truncated sequence becomes U+FFFD, which no later
// step lets into a field.
std::u32string DecodeUtf8(std::string_view utf8);

std::string EncodeUtf8(std::u32string_view text);
