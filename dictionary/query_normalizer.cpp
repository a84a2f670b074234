/*
 * Replaces single characters in a copy of the text, so its length never changes.
 */
#include "dictionary/query_normalizer.h"

#include "phrase_store/query_replacements.h"

std::u16string NormalizeQuery(std::u16string_view text) {
    std::u16string normalized(text);
    for (char16_t& c : normalized) {
        // A replaced character is still compared with the later pairs.
        for (const auto& [from, to] : kQueryReplacements) {
            if (c == from)
                c = to;
        }
    }
    return normalized;
}
