#pragma once
// The lookup as the search driver runs it, for the lookup's tests: lists emptied, counts 0,
// both keys set from the text, then FindTranslations; what it found, as UTF-8 lines.

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/lookup.h"
#include "dictionary/search_state.h"
#include "tests/support/fixture_content.h"

struct Found {
    std::vector<std::string> results;
    std::vector<std::string> variants;
    bool operator==(const Found&) const = default;
};

inline Found RunLookup(std::u16string_view text) {
    ResultCount = 0;
    VariantCount = 0;
    for (PhraseString& slot : Results)
        slot.length = 0;
    for (PhraseString& slot : Variants)
        slot.length = 0;
    SearchKey = PhraseFromText(text);
    SearchKeyTo = PhraseFromText(u"to " + std::u16string(text));
    FindTranslations();

    Found found;
    for (std::int32_t i = 1; i <= ResultCount; ++i)
        found.results.push_back(Utf8(Results[i]));
    for (std::int32_t i = 1; i <= VariantCount; ++i)
        found.variants.push_back(Utf8(Variants[i]));
    return found;
}
