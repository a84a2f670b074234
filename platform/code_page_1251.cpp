#include "platform/code_page_1251.h"

#include <array>

namespace platform {
namespace {

using namespace std::literals;

// Characters of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char16_t, 64> kUpperHalf = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

constexpr unsigned char kUndefinedByte = 0x98;

// Plain letters of U+00C0 to U+017F; 0 where the character is no Latin letter with a diacritic.
constexpr std::string_view kLatinFold =
    "AAAAAA\0CEEEEIIII"    // U+00C0 (the ligature AE has no plain letter)
    "DNOOOOO\0OUUUUY\0\0"  // U+00D0 (the sign x, thorn and sharp s have none)
    "aaaaaa\0ceeeeiiii"    // U+00E0
    "dnooooo\0ouuuuy\0y"   // U+00F0
    "AaAaAaCcCcCcCcDd"     // U+0100
    "DdEeEeEeEeEeGgGg"     // U+0110
    "GgGgHhHhIiIiIiIi"     // U+0120
    "Ii\0\0JjKk\0LlLlLlL"  // U+0130 (the ligatures IJ and ij, and kra)
    "lLlNnNnNn\0\0\0OoOo"  // U+0140 (apostrophe n and eng)
    "Oo\0\0RrRrRrSsSsSs"   // U+0150 (the ligatures OE and oe)
    "SsTtTtTtUuUuUuUu"     // U+0160
    "UuUuWwYyYZzZzZzs"sv;  // U+0170
static_assert(kLatinFold.size() == 0x180 - 0xC0);

std::optional<unsigned char> FoldLatin(char32_t ch) {
    if (ch < 0xC0 || ch >= 0x180)
        return std::nullopt;
    const char plain = kLatinFold[ch - 0xC0];
    if (plain == '\0')
        return std::nullopt;
    return static_cast<unsigned char>(plain);
}

bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

std::optional<unsigned char> Cp1251Byte(char32_t ch) {
    if (ch < 0x80)
        return static_cast<unsigned char>(ch);
    if (ch >= 0x410 && ch <= 0x44F)
        return static_cast<unsigned char>(ch - 0x410 + 0xC0);
    for (unsigned i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == ch && i + 0x80 != kUndefinedByte) {
            return static_cast<unsigned char>(i + 0x80);
        }
    }
    return std::nullopt;
}

std::optional<unsigned char> Cp1251BestFit(char32_t ch) {
    if (auto exact = Cp1251Byte(ch))
        return exact;
    return FoldLatin(ch);
}

char16_t Cp1251Char(unsigned char b) {
    if (b < 0x80)
        return b;
    if (b >= 0xC0)
        return static_cast<char16_t>(0x410 + (b - 0xC0));
    return kUpperHalf[b - 0x80];
}

std::string Cp1251FromUtf16(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i;  // a character outside the Basic Multilingual Plane has no byte
            bytes.push_back('?');
            continue;
        }
        bytes.push_back(static_cast<char>(Cp1251BestFit(unit).value_or('?')));
    }
    return bytes;
}

std::u16string Utf16FromCp1251(std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[i] = Cp1251Char(static_cast<unsigned char>(bytes[i]));
    }
    return text;
}

}  // namespace platform
