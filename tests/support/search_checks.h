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

// The lines "History" lists: the used entries, newest first.
std::vector<std::u16string> HistoryLines();

// The used entries fill slots k+1 to 9 with no gap; no two are equal; each is a query that
// finds a translation or a fixed question; and no entry X is newer than an entry "to " + X,
// since a query whose "to " form is held is not recorded.
std::string CheckHistory();

// The history as a list, newest first, to hold the slots against: a query that found something
// goes in front unless it or its "to " form is held already, and the tenth query drops out.
class HistoryModel {
  public:
    // After a search of `key` that found something; `keyTo` is "to " and the key.
    void Record(const PhraseString& key, const PhraseString& keyTo);
    // The empty text when the used slots hold the model's queries, the newest in the lowest.
    std::string Compare() const;

  private:
    std::vector<PhraseString> queries_;
};

// Memo1's lines.
std::vector<std::u16string> MemoText();

// UTF-8 for messages, cut after `limit` units with "...".
std::string Printable(std::u16string_view text, std::size_t limit = 80);
