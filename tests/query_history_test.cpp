#include "window/query_history.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/fixture_content.h"
#include "window/search_state.h"

namespace {

using Lines = std::vector<std::string>;

void ClearHistory() {
    for (PhraseString& entry : History)
        entry.length = 0;
    HistoryHit = 0;
}

// Sets both keys as a search for `query` does, then records it.
void Record(std::string_view query) {
    const std::u16string text = U16(query);
    SearchKey = PhraseFromText(text);
    SearchKeyTo = PhraseFromText(u"to " + text);
    RecordQuery();
}

// The entries in slot order, empty ones as "".
Lines Slots() {
    Lines slots;
    for (int j = 1; j <= kHistorySize; ++j)
        slots.push_back(Utf8(History[j]));
    return slots;
}

// The used entries, newest first, as "History" lists them.
Lines Entries() {
    Lines entries;
    for (int j = 1; j <= kHistorySize; ++j) {
        if (History[j].length > 0)
            entries.push_back(Utf8(History[j]));
    }
    return entries;
}

// The used entries fill slots k+1 to 9 without a gap, and no two are equal.
void ExpectInvariants() {
    int firstUsed = kHistorySize + 1;
    while (firstUsed > 1 && History[firstUsed - 1].length > 0)
        --firstUsed;
    for (int j = 1; j < firstUsed; ++j) {
        EXPECT_EQ(History[j].length, 0) << "a used entry below a free one at slot " << j;
    }
    for (int i = firstUsed; i <= kHistorySize; ++i) {
        for (int j = i + 1; j <= kHistorySize; ++j) {
            EXPECT_FALSE(PhrasesEqual(History[i], History[j])) << "slots " << i << " and " << j;
        }
    }
}

TEST(RecordQuery, FillsFromSlotNineAndListsNewestFirst) {
    ClearHistory();
    Record("дом");
    EXPECT_EQ(Slots(), (Lines{"", "", "", "", "", "", "", "", "дом"}));
    Record("house");
    Record("run");
    EXPECT_EQ(Entries(), (Lines{"run", "house", "дом"}));
    EXPECT_EQ(Slots()[6], "run");

    // A query held already is neither stored again nor moved to the front.
    Record("house");
    EXPECT_EQ(Entries(), (Lines{"run", "house", "дом"}));
}

TEST(RecordQuery, TheTenthQueryPushesTheOldestOut) {
    ClearHistory();
    Lines newestFirst;
    for (int i = 1; i <= 9; ++i) {
        Record("Q" + std::to_string(i));
        newestFirst.insert(newestFirst.begin(), "Q" + std::to_string(i));
    }
    EXPECT_EQ(Slots(), newestFirst);
    Record("Q10");
    EXPECT_EQ(Slots(), (Lines{"Q10", "Q9", "Q8", "Q7", "Q6", "Q5", "Q4", "Q3", "Q2"}));
    // A full history still holds a repeat without shifting.
    Record("Q5");
    EXPECT_EQ(Slots()[0], "Q10");
    EXPECT_EQ(Slots()[8], "Q2");
}

TEST(RecordQuery, AVerbBlocksItsBareFormButNotTheOtherWay) {
    ClearHistory();
    Record("to go");
    Record("go");  // its SearchKeyTo "to go" is held
    EXPECT_EQ(Entries(), (Lines{"to go"}));

    ClearHistory();
    Record("go");
    Record("to go");  // its SearchKeyTo is "to to go"
    EXPECT_EQ(Entries(), (Lines{"to go", "go"}));
}

// Long random runs over a small pool of queries, with repeats, verbs and their bare forms,
// checked after every step against the invariants and against a plain list of the queries.
TEST(RecordQuery, KeepsItsInvariantsOverRandomRuns) {
    const Lines pool = {"go", "to go", "run", "to run", "to to run", "дом",  "дома",
                        "a",  "b",     "c",   "d",      "e",         "f",    "g",
                        "h",  "i",     "j",   "k",      "to a",      "to b", "кто автор?"};
    std::mt19937 random(20240601);
    for (int run = 0; run < 20; ++run) {
        ClearHistory();
        Lines model;  // newest first
        for (int step = 0; step < 200; ++step) {
            const std::string& query = pool[random() % pool.size()];
            Record(query);
            const bool held = std::find(model.begin(), model.end(), query) != model.end() ||
                              std::find(model.begin(), model.end(), "to " + query) != model.end();
            if (!held) {
                model.insert(model.begin(), query);
                if (model.size() > static_cast<std::size_t>(kHistorySize))
                    model.pop_back();
            }
            SCOPED_TRACE(testing::Message() << "run " << run << ", step " << step << ": " << query);
            ExpectInvariants();
            ASSERT_EQ(Entries(), model);
        }
    }
}

}  // namespace
