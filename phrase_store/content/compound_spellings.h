#pragma once
// Compound words that the Mueller data writes joined ("wellknown", "runnerup", "RedIndian") get
// back the hyphens and blanks a reader expects, in every English field they stand in (inside
// phrases and "to " forms too), with the word's own letter case. The evidence, in this order:
// Mueller's own text, which writes the same letters with hyphens in some word, or with blanks in
// a whole headword or phrase; WordNet's lemmas, of the part of speech that the entry states (a
// compound of another part of speech is hyphenated: "red tape", the adjective "red-tape"); the
// regular patterns of English compounds ("self-taught", "well-earned", "twenty-two",
// "open-armed", a capital inside the word: "Red Indian"). A word that WordNet writes solid stays
// solid, and so does a word without evidence.

#include <string>
#include <string_view>
#include <vector>

#include "phrase_store/content/mueller_parser.h"
#include "phrase_store/content/wordnet_index.h"

enum class CompoundEvidence { Mueller, Wordnet, Pattern };

// "Mueller", "WordNet", "pattern": the name of the evidence in the summary and the review file.
const char* EvidenceName(CompoundEvidence evidence);

// The pairs of one dictionary entry, as the restoration reads and rewrites them.
struct CompoundSource {
    std::u32string headword;      // as the entry's first line writes it
    WordClasses wordClasses = 0;  // the parts of speech that its labels state
    bool mueller =
        true;  // Mueller's text is evidence; the pairs of other sources are only restored
    std::vector<TextPair> pairs;
};

struct CompoundRestoration {
    std::u32string joined;    // "RedIndian"
    std::u32string restored;  // "Red Indian"
    CompoundEvidence evidence = CompoundEvidence::Mueller;
    bool headword = false;  // the word is a Mueller headword of its own
    auto operator<=>(const CompoundRestoration&) const = default;
};

// The parts of speech that the labels of a Mueller entry state, of those WordNet has: "_n.",
// "_v.", "_a.", "_adv.".
WordClasses StatedWordClasses(std::u32string_view entry);

// Restores the compounds in every English field of `sources`. Returns each restored word once,
// in code point order.
std::vector<CompoundRestoration> RestoreCompounds(std::vector<CompoundSource>& sources,
                                                  const std::vector<LexiconLemma>& lexicon);
