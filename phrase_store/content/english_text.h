#pragma once
// The English side of a set phrase or example: the words before its Russian translation become
// the phrases a reader would look up. "(или to put)" gives an alternative for the words it
// follows (from the word it repeats, or as many words as it has), an optional word in
// parentheses gives the phrase with and without it, phrases joined by "или" or set apart by a
// comma after "?" are phrases of their own, and a capital with a full stop that stands for the
// headword ("H. of Commons" under "house") is written out.

#include <string>
#include <string_view>
#include <vector>

struct EnglishForms {
    std::vector<std::u32string> phrases;
    bool leftOutParallelGroup = false;  // a group was left out for the translation's own
};

// The phrases of an English part. `translationHasGroup` tells that the Russian side holds a
// parenthesised group of its own, which then runs parallel to an English one ("a few days
// (books) несколько дней (книг)"), so the English group is left out rather than put in.
EnglishForms ReadEnglishPart(std::u32string_view part, std::u32string_view headword,
                             bool translationHasGroup);

// True when every word of the phrase is a particle or preposition ("up", "away with").
bool IsParticles(std::u32string_view phrase);

// True when the phrase is the headword followed by one to three particles or prepositions
// ("run about", "run away with", "give up"): under a verb it is a phrasal verb.
bool IsPhrasalVerb(std::u32string_view phrase, std::u32string_view headword);
