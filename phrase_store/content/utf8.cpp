/*
 * Converts between UTF-8 bytes and code points. Decoding takes the sequence length from the lead
 * byte, gathers six bits from each continuation byte and checks the finished value, putting U+FFFD
 * in place of what fails. Encoding picks one to four bytes by the size of the code point and does
 * no checks of its own.
 */
#include "phrase_store/content/utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t ch = 0;
        // The lead byte gives the number of bytes that follow and the top bits of the value. 0xC0
        // and 0xC1 could only begin overlong forms and bytes from 0xF5 up only values above
        // 0x10FFFF, so they are refused with the stray continuation bytes.
        if (lead < 0x80) {
            ch = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            ch = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            ch = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            ch = lead & 0x07;
        } else {
            text.push_back(kReplacement);
            ++i;
            continue;
        }
        if (i + extra >= utf8.size()) {  // truncated at the end of the text
            text.push_back(kReplacement);
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            if (!IsContinuation(b)) {
                valid = false;
                break;
            }
            // For the bytes D0 B0 the lead leaves 0x10, and 0x10 << 6 | 0x30 is 0x430, the
            // Cyrillic "а".
            ch = ch << 6 | (b & 0x3F);
        }
        const bool overlong = (extra == 2 && ch < 0x800) || (extra == 3 && ch < 0x10000);
        if (!valid || overlong || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
            text.push_back(kReplacement);
            // Only the lead byte is skipped, so decoding picks up again at the next byte and a
            // good character right after a broken lead is kept.
            ++i;
            continue;
        }
        text.push_back(ch);
        i += 1 + extra;
    }
    return text;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string utf8;
    // Two bytes per character is enough for Cyrillic and ASCII; longer forms make the string grow.
    utf8.reserve(text.size() * 2);
    for (const char32_t ch : text) {
        if (ch < 0x80) {
            utf8.push_back(static_cast<char>(ch));
        } else if (ch < 0x800) {
            utf8.push_back(static_cast<char>(0xC0 | (ch >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        } else if (ch < 0x10000) {
            utf8.push_back(static_cast<char>(0xE0 | (ch >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        } else {
            utf8.push_back(static_cast<char>(0xF0 | (ch >> 18)));
            utf8.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        }
    }
    return utf8;
}
