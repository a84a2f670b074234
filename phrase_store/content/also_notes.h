#pragma once
// The dictionary's "(тж. X)" notes, where X is another English form of the sense the note stands
// in: "1) просыпаться (тж. wake up)" under the verb "wake" makes "to wake up" a translation of
// "просыпаться" too. Notes that name no English form ("(тж. перен.)", a lone letter "(тж. J.)")
// stay in the text for the other rules to drop.

#include <string>
#include <string_view>
#include <vector>

struct AlsoNotes {
    std::u32string rest;  // the text without the notes
    // Each form as an English part for ReadEnglishPart: one per item of a list ("reel in, reel
    // up"), a one-word "или" written as the dictionary's "(или ...)" ("Spanish (или Sweet)
    // chestnut").
    std::vector<std::u32string> forms;
};

AlsoNotes TakeAlsoNotes(std::u32string_view text);
