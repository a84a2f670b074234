#pragma once
// The history as the tests hold it: a plain model of the recorded queries, newest first, to
// hold the nine slots against after every step, and the check of the slots' shape. Used by
// the history tests, the search checks, the long random run and the search fuzzer, so it needs
// neither GoogleTest nor the fixtures. A check gives the empty text when all holds, else what
// is wrong.

#include <string>
#include <vector>

#include "phrase_store/phrase_string.h"

// "to " and the phrase, cut to 55 characters as a whole, as a search builds SearchKeyTo.
PhraseString ToFormOf(const PhraseString& phrase);

// The lines "History" lists: the used entries, newest first.
std::vector<std::u16string> HistoryLines();

// The used entries fill slots k+1 to 9 with no gap; no two are equal; and no entry X is newer
// than an entry "to " + X, since a query whose "to " form is held is not recorded.
std::string CheckHistoryShape();

// The history as a list, newest first: a query that found something goes in front unless it
// or its "to " form is held already, and the tenth query drops out.
class HistoryModel {
  public:
    // After a search of `key` that found something; `keyTo` is its "to " form.
    void Record(const PhraseString& key, const PhraseString& keyTo);
    // The queries, newest first, as "History" should list them.
    std::vector<std::u16string> Lines() const;
    // The empty text when the used slots hold the model's queries, the newest in the lowest.
    std::string Compare() const;

  private:
    std::vector<PhraseString> queries_;
};
