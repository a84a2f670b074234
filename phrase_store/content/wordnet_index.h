#pragma once
// Reads the lemmas of WordNet 3.0 from its four index files, index.noun, index.verb, index.adj
// and index.adv, as Debian's wordnet-base installs them. Each line that does not begin with a
// blank starts with a lemma, lowercase, its words joined by "_" or "-" ("living_room",
// "well-known"), then its part of speech and the counts of its synsets, pointers and senses.
// Errors name the file and the package.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Parts of speech as a set of bits, so that an entry can state several.
using WordClasses = unsigned;
inline constexpr WordClasses kNoun = 1;
inline constexpr WordClasses kVerb = 2;
inline constexpr WordClasses kAdjective = 4;
inline constexpr WordClasses kAdverb = 8;

struct LexiconLemma {
    std::string spelling;  // "living room", "well-known", "seaside"
    WordClasses wordClass = 0;
};

// The lemma of one index line, its class from its part of speech ("n", "v", "a", "r"); none for
// a line of the licence text (it begins with a blank) and for a line of another shape.
std::optional<LexiconLemma> ParseWordnetIndexLine(std::string_view line);

struct LexiconReadResult {
    std::vector<LexiconLemma> lemmas;  // in the order of the files, nouns first
    std::string error;                 // empty when all four files were read
};

// The lemmas of the index files in folder `dir`.
LexiconReadResult ReadWordnet(const std::string& dir);
