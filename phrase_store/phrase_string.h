#pragma once
// The counted string every phrase is held in: one length byte and up to 55 code page 1251
// characters. The table's fields, the search keys, the result and variant slots, the history
// and the trainer's question all use it; the window turns it into control text and back.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "phrase_store/phrase_limits.h"

struct PhraseString {
    std::uint8_t length = 0;
    std::array<char, kPhraseCapacity> chars{};

    std::string_view View() const { return {chars.data(), length}; }
};
static_assert(sizeof(PhraseString) == 56);

// The destination takes at most 55 characters of the source; its other bytes stay.
void CopyPhrase(PhraseString& destination, const PhraseString& source);

// Exact equality: same length, same bytes. No case folding, no trimming.
inline bool PhrasesEqual(const PhraseString& a, const PhraseString& b) {
    return a.length == b.length && a.View() == b.View();
}

// At most the first 255 UTF-16 units through code page 1251, then cut to 55 characters.
PhraseString PhraseFromText(std::u16string_view text);

// Each byte becomes its code page 1251 character.
std::u16string PhraseToText(const PhraseString& phrase);

// Builds a phrase from code page 1251 bytes, keeping at most 55 of them.
PhraseString PhraseFromBytes(std::string_view bytes);
