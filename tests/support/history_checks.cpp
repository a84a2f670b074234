/*
 * Checks the history slots in two ways: for their shape alone, and slot by slot against a list of
 * queries recorded beside the real searches. Slots count from 1 and the newest entry sits in the
 * lowest used one. Each check stops at the first fault and returns it as text.
 */
#include "tests/support/history_checks.h"

#include "dictionary/query_history.h"
#include "tests/support/printable.h"

namespace {

std::string Quoted(const PhraseString& phrase) {
    return "\"" + Printable(PhraseToText(phrase)) + "\"";
}

}  // namespace

// The phrase gives at most its first kPhraseCapacity - 3 characters, which leaves room for the
// three of "to ".
PhraseString ToFormOf(const PhraseString& phrase) {
    return PhraseFromBytes("to " + std::string(phrase.View().substr(0, kPhraseCapacity - 3)));
}

std::vector<std::u16string> HistoryLines() {
    std::vector<std::u16string> lines;
    for (int j = 1; j <= kHistorySize; ++j) {
        if (History[j].length > 0)
            lines.push_back(PhraseToText(History[j]));
    }
    return lines;
}

std::string CheckHistoryShape() {
    // Walks down from the last slot to the first gap; an empty history leaves kHistorySize + 1, so
    // the pair loops below do not run.
    int firstUsed = kHistorySize + 1;
    while (firstUsed > 1 && History[firstUsed - 1].length > 0)
        --firstUsed;
    for (int j = 1; j < firstUsed; ++j) {
        if (History[j].length > 0)
            return "history slot " + std::to_string(j) + " is used below a free slot";
    }
    for (int i = firstUsed; i <= kHistorySize; ++i) {
        const PhraseString& entry = History[i];
        const PhraseString entryTo = ToFormOf(entry);
        for (int j = i + 1; j <= kHistorySize; ++j) {
            if (PhrasesEqual(entry, History[j]))
                return "history slots " + std::to_string(i) + " and " + std::to_string(j) +
                       " are equal: " + Quoted(entry);
            // Only this direction is a fault: "to go" may be newer than "go", but "go" is not
            // recorded while "to go" is held.
            if (PhrasesEqual(entryTo, History[j]))
                return "history slot " + std::to_string(i) + " holds " + Quoted(entry) +
                       ", newer than its \"to \" form in slot " + std::to_string(j);
        }
    }
    return {};
}

void HistoryModel::Record(const PhraseString& key, const PhraseString& keyTo) {
    // A repeated query keeps its place instead of moving to the front.
    for (const PhraseString& query : queries_) {
        if (PhrasesEqual(query, key) || PhrasesEqual(query, keyTo))
            return;
    }
    queries_.insert(queries_.begin(), key);
    if (queries_.size() > static_cast<std::size_t>(kHistorySize))
        queries_.pop_back();
}

std::vector<std::u16string> HistoryModel::Lines() const {
    std::vector<std::u16string> lines;
    for (const PhraseString& query : queries_)
        lines.push_back(PhraseToText(query));
    return lines;
}

std::string HistoryModel::Compare() const {
    // With nine slots and three queries firstUsed is 7: slot 7 is held against queries_[0], slot 9
    // against queries_[2], and slots 1 to 6 must be empty.
    const int firstUsed = kHistorySize + 1 - static_cast<int>(queries_.size());
    for (int j = 1; j <= kHistorySize; ++j) {
        const PhraseString expected = j < firstUsed ? PhraseString{} : queries_[j - firstUsed];
        if (!PhrasesEqual(History[j], expected))
            return "history slot " + std::to_string(j) + " holds " + Quoted(History[j]) +
                   " where " + Quoted(expected) + " belongs";
    }
    return {};
}
