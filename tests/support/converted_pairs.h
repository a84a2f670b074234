#pragma once
// The converter's pairs as UTF-8 text, for the tests that compare them with the pairs they
// expect: one "english | russian" line per pair, so that a failure shows the pairs as text.

#include <string>
#include <utility>
#include <vector>

#include "phrase_store/content/content_builder.h"

using Pairs = std::vector<std::pair<std::string, std::string>>;

inline Pairs Utf8Pairs(const std::vector<ContentPair>& content) {
    Pairs pairs;
    for (const ContentPair& p : content)
        pairs.emplace_back(Utf8FromCp1251(p.english), Utf8FromCp1251(p.russian));
    return pairs;
}

inline std::string Lines(const Pairs& pairs) {
    std::string text;
    for (const auto& [english, russian] : pairs)
        text += english + " | " + russian + "\n";
    return text;
}
