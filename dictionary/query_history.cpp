#include "dictionary/query_history.h"

#include "dictionary/search_state.h"

std::array<PhraseString, kHistorySize + 1> History;
std::uint8_t HistoryHit = 0;

void RecordQuery() {
    HistoryHit = 0;
    // Every stored entry lies above the highest free slot, so a query already held is met
    // before it could be stored a second time.
    for (int j = kHistorySize; j >= 1; --j) {
        if (PhrasesEqual(SearchKey, History[j]) || PhrasesEqual(SearchKeyTo, History[j]))
            HistoryHit = 1;
        if (History[j].length == 0 && HistoryHit == 0) {
            CopyPhrase(History[j], SearchKey);
            HistoryHit = 1;
        }
    }
    // All nine in use and none matched: the oldest, in slot 9, drops out.
    if (HistoryHit == 0) {
        for (int j = kHistorySize; j >= 2; --j)
            CopyPhrase(History[j], History[j - 1]);
        CopyPhrase(History[1], SearchKey);
    }
}
