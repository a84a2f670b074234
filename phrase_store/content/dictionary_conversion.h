#pragma once
// The whole conversion from the two dictionaries' entries to the content's pairs: each entry
// through its parser, the compounds of every English field restored from the evidence of all
// entries and WordNet, then each pair through the field rules. The converter program reads the
// files and writes the outputs around it; the tests call it on inline entries.

#include <cstdint>
#include <string_view>
#include <vector>

#include "phrase_store/content/compound_spellings.h"
#include "phrase_store/content/content_builder.h"
#include "phrase_store/content/dictd_reader.h"
#include "phrase_store/content/wordnet_index.h"

struct ConversionCounts {
    std::int32_t muellerEntries = 0;
    std::int32_t muellerEntriesWithPairs = 0;
    std::int32_t freedictEntries = 0;
    std::int32_t freedictEntriesWithPairs = 0;
    std::int32_t pairsFound = 0;                 // as the parsers gave them, before the field rules
    std::int32_t pairsDropped = 0;               // by the field rules
    std::vector<std::string> unpairedHeadwords;  // Mueller entries that gave no pair
    std::vector<CompoundRestoration> compounds;  // the words whose separators were restored
};

// The pairs of both dictionaries, in code page 1251, in the order of the entries (repeats are
// left to BuildContent).
std::vector<ContentPair> ConvertDictionaries(const std::vector<DictdEntry>& mueller,
                                             const std::vector<DictdEntry>& freedict,
                                             const std::vector<LexiconLemma>& lexicon,
                                             ConversionCounts& counts);

// The pairs of one Mueller entry as they enter the content, with no lexicon.
std::vector<ContentPair> ConvertMuellerEntry(std::string_view entryUtf8);
