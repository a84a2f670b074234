/*
 * Builds and copies counted phrases, cutting each to the capacity before any byte is copied.
 * Control text is cut twice: to its first 255 UTF-16 units before the conversion, then to 55 bytes
 * after it.
 */
#include "phrase_store/phrase_string.h"

#include <algorithm>
#include <cstring>

#include "platform/code_page_1251.h"

void CopyPhrase(PhraseString& destination, const PhraseString& source) {
    const std::uint8_t length = std::min<std::uint8_t>(source.length, kPhraseCapacity);
    // Older bytes past the new length do no harm, since View and PhrasesEqual stop at the length.
    std::memcpy(destination.chars.data(), source.chars.data(), length);
    destination.length = length;
}

PhraseString PhraseFromBytes(std::string_view bytes) {
    PhraseString phrase;
    phrase.length = static_cast<std::uint8_t>(std::min<std::size_t>(bytes.size(), kPhraseCapacity));
    std::memcpy(phrase.chars.data(), bytes.data(), phrase.length);
    return phrase;
}

PhraseString PhraseFromText(std::u16string_view text) {
    const std::string bytes = platform::Cp1251FromUtf16(text.substr(0, kConvertedUnits));
    return PhraseFromBytes(bytes);
}

std::u16string PhraseToText(const PhraseString& phrase) {
    return platform::Utf16FromCp1251(phrase.View());
}
