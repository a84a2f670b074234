#pragma once
// Turns one entry of the Mueller English-Russian dictionary into English-Russian pairs, following
// the entry's own structure. The headword (as its first line writes it) is the English side of
// every translation of its senses, "to " + headword under a verb; a set phrase, example or
// phrasal verb inside a sense is the English side of the Russian that follows it, and of the
// lettered sub-senses that follow it. Every alternative translation is a pair
// of its own. The pairs are text; the field rules decide which of them fit the content.

#include <string>
#include <string_view>
#include <vector>

struct TextPair {
    std::u32string english;
    std::u32string russian;
    auto operator<=>(const TextPair&) const = default;
};

// The pairs of one entry, in the order of the entry, each once. An entry of the dictionary's
// own list of labels ("_геол.") gives none.
std::vector<TextPair> ParseMuellerEntry(std::u32string_view entry);
