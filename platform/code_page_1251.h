#pragma once
// Windows code page 1251 (Cyrillic), the encoding of every stored phrase. The window's
// controls hold UTF-16 text; these routines move text between the two. The table is our own:
// a character the code page lacks becomes the best-fit byte where one exists (a Latin letter
// with a diacritic folds to the plain letter), otherwise the question mark.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The byte of `ch` in code page 1251, if the code page has the character.
std::optional<unsigned char> Cp1251Byte(char32_t ch);

// The byte of `ch`, or of its best fit: a Latin letter with a diacritic as the plain letter
// ("é" as "e", "Å" as "A"). None when neither exists.
std::optional<unsigned char> Cp1251BestFit(char32_t ch);

// The character of byte `b`. The one byte the code page leaves undefined, 0x98, maps to U+0098.
char16_t Cp1251Char(unsigned char b);

// Converts UTF-16 text character by character. A character without a byte or best fit becomes
// "?"; a surrogate pair is one character and becomes one "?", and so does a lone surrogate.
std::string Cp1251FromUtf16(std::u16string_view text);

// Each byte becomes its character, so the text has as many units as `bytes` has bytes.
std::u16string Utf16FromCp1251(std::string_view bytes);

}  // namespace platform
