#pragma once
// Turns one entry of the FreeDict English-Russian dictionary into pairs. An entry is the headword
// with its pronunciation between slashes, then one translation line, or numbered lines "1. ...",
// each with alternatives separated by commas.

#include <functional>
#include <string_view>
#include <vector>

#include "phrase_store/content/mueller_parser.h"

// `isVerb` tells whether the headword is a verb where the entry does not: FreeDict marks no
// parts of speech, so a headword is taken as a verb when its translations are infinitives and
// the caller knows it as a verb. Its translations then pair with "to " + headword.
std::vector<TextPair> ParseFreedictEntry(std::u32string_view entry,
                                         const std::function<bool(std::u32string_view)>& isVerb);
