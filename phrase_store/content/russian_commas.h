#pragma once
// The commas of a Russian translation: most divide alternatives ("бег, пробег"), but some divide
// the clauses of one translation ("чем меньше слов, тем лучше"), join a qualifying phrase to its
// noun ("человек, приносящий несчастье"), or list words that share the head before them
// ("торговец фруктами, овощами", "серьёзные, глубокие знания"). This splits a translation into
// its alternatives accordingly.

#include <string>
#include <string_view>
#include <vector>

struct CommaOptions {
    // The text is one sentence: its commas divide clauses, never alternatives.
    bool keepCommas = false;
    // The headword is an adjective: a participle after a comma is another alternative, not a
    // phrase qualifying the word before it ("малопонятный, пишущий заумно").
    bool adjectiveSense = false;
    // The English side is a verb ("to berth"): one noun after a verb and its object is another
    // object of that verb ("предоставлять место, должность").
    bool verbSense = false;
};

// The alternatives of a text without parenthesised groups at its outer level, in their order.
std::vector<std::u32string> SplitAtCommas(std::u32string_view text, CommaOptions options);
