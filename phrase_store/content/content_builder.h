#pragma once
// Turns a list of English-Russian pairs into a phrase content: both sorted halves, the "to "
// block's bounds and the bytes that the loader copies into the table. Every invariant that the
// readers of the table rely on is checked here, before anything is written; the converter and
// the tests' fixture contents both come through this one door.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "phrase_store/phrase_limits.h"

struct ContentPair {
    std::string english;  // code page 1251
    std::string russian;  // code page 1251
    auto operator<=>(const ContentPair&) const = default;
};

// A broken invariant, with the pair that breaks it.
struct InvariantFault {
    std::string what;
    ContentPair pair;
};

struct KeyCount {
    std::string key;
    std::int32_t count = 0;
};

struct ContentSummary {
    std::int32_t pairs = 0;
    std::int32_t russianKeys = 0;
    std::int32_t englishKeys = 0;
    std::int32_t russianBuckets = 0;
    std::int32_t englishBuckets = 0;
    KeyCount largestRussianGroup;
    KeyCount largestEnglishGroup;
    std::int32_t toBlockFirst = 0;
    std::int32_t toBlockLast = -1;
    KeyCount mostExactResults;      // the key whose search finds the most translations
    std::vector<KeyCount> topKeys;  // the 20 keys, of either half, with the most pairs
};

struct BuiltContent {
    std::vector<unsigned char> bytes;  // the layout of content_format.h
    ContentSummary summary;
    std::optional<InvariantFault> fault;  // set when the pairs break an invariant; bytes empty
};

// Sorts the pairs into both halves, drops repeated pairs, checks every invariant and lays
// out the bytes.
BuiltContent BuildContent(std::vector<ContentPair> pairs);

void PrintSummary(std::ostream& out, const ContentSummary& summary);

// UTF-8 text for a code page 1251 phrase, for the summary and the review file.
std::string Utf8FromCp1251(std::string_view bytes);
