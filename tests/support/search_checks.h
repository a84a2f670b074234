#pragma once
// Checks of what dictionary searches leave behind, against the loaded table: the lines of
// Memo1 for the text of the input box, and the shape of the history. The translations are
// found again by binary search in the two sorted halves, apart from the lookup's buckets and
// scans; the variants are held to the prefix rules. Used by the long random run and by the
// search fuzzer, so it needs neither GoogleTest nor the fixtures. Each check gives the empty
// text when all holds, else what is wrong.

#include <string>
#include <string_view>
#include <vector>

#include "phrase_store/phrase_string.h"

// The five outcomes of a search.
enum class SearchOutcome { EmptyKey, Translations, FixedAnswer, Variants, NoTranslation };

struct OutcomeCheck {
    SearchOutcome outcome = SearchOutcome::EmptyKey;  // the one the input calls for
    std::string fault;
};

// `lines` are exactly those of a search of `input`, the text of Edit1: the empty-key line, the
// translations, the translations with a fixed answer, 1 to 9 variants or the no-translation
// notice, whichever the input calls for. SearchKey is the input's key, and a search that found
// something has its query in the history.
OutcomeCheck CheckSearchOutcome(std::u16string_view input,
                                const std::vector<std::u16string>& lines);

// The history's shape (CheckHistoryShape), and each entry a query that finds a translation or
// a fixed question.
std::string CheckHistory();

// Memo1's lines.
std::vector<std::u16string> MemoText();
