#include "dictionary/query_history.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dictionary/search_state.h"
#include "tests/support/history_checks.h"
#include "tests/support/window_fixture.h"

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
    Lines bySlot;
    for (int j = 1; j <= kHistorySize; ++j)
        bySlot.push_back(Utf8(History[j]));
    return bySlot;
}

// The used entries, newest first, as "History" lists them.
Lines Entries() {
    return Utf8Lines(HistoryLines());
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
// checked after every step against the history's shape and its plain model.
TEST(RecordQuery, KeepsItsInvariantsOverRandomRuns) {
    const Lines pool = {"go", "to go", "run", "to run", "to to run", "дом",  "дома",
                        "a",  "b",     "c",   "d",      "e",         "f",    "g",
                        "h",  "i",     "j",   "k",      "to a",      "to b", "кто автор?"};
    std::mt19937 random(20240601);
    for (int run = 0; run < 20; ++run) {
        ClearHistory();
        HistoryModel model;
        for (int step = 0; step < 200; ++step) {
            const std::string& query = pool[random() % pool.size()];
            Record(query);
            model.Record(SearchKey, SearchKeyTo);
            SCOPED_TRACE(testing::Message() << "run " << run << ", step " << step << ": " << query);
            EXPECT_EQ(CheckHistoryShape(), "");
            ASSERT_EQ(model.Compare(), "");
        }
    }
}

// The history on the real window: what searches record, and what "History" lists.
const std::vector<FixturePair> kPairs = {
    {"house", "дом"},     {"household", "домашнее хозяйство"},
    {"home", "дом"},      {"to go", "идти"},
    {"go", "ход"},        {"run", "бег"},
    {"to run", "бежать"}, {"cat", "кошка"},
    {"dog", "собака"},
};

class HistoryList : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        UseContent(kPairs);
        Click(Form1->Button1);
    }

    void Search(std::string_view text) {
        Form1->Edit1->SetText(U16(text));
        Click(Form1->Button4);
    }

    Lines ListHistory() {
        Click(Form1->Button8);
        return MemoLines();
    }
};

TEST_F(HistoryList, AnEmptyHistoryListsNothingAndRunsNoSearch) {
    Search("xyzzy");  // the notice: nothing recorded
    ASSERT_FALSE(MemoLines().empty());
    for (int press = 0; press < 2; ++press) {
        EXPECT_EQ(ListHistory(), Lines{}) << "press " << press;
        EXPECT_EQ(Text(Form1->Edit1), "");
        EXPECT_EQ(FocusedControl(), Form1->Edit1);
    }
}

TEST_F(HistoryList, ListsTheQueriesThatFoundSomethingNewestFirst) {
    Search("house");
    EXPECT_EQ(ListHistory(), Lines{"house"});
    Search("дом");
    Search("кто автор?");  // a fixed question counts as found
    Search("hou");         // variants
    Search("xyzzy");       // the notice
    Search("");            // the empty key
    Search("  дом\t");     // the same key again
    Search("to go");
    Search("go");  // "to go" is held
    const Lines expected = {"to go", "кто автор?", "дом", "house"};
    EXPECT_EQ(ListHistory(), expected);
    EXPECT_EQ(ListHistory(), expected);  // twice in a row
    EXPECT_EQ(Text(Form1->Edit1), "");
    EXPECT_EQ(FocusedControl(), Form1->Edit1);
}

TEST_F(HistoryList, ListingKeepsTheCountsOfTheLastSearch) {
    Search("cat");
    Search("househ");  // one variant, "household"
    ASSERT_EQ(ResultCount, 0);
    ASSERT_EQ(VariantCount, 1);
    EXPECT_EQ(ListHistory(), Lines{"cat"});
    EXPECT_EQ(ResultCount, 0);
    EXPECT_EQ(VariantCount, 1);
    // Up takes the first listed line, the newest query, and searches it.
    PressKey(Form1->Edit1, Qt::Key_Up);
    EXPECT_EQ(Text(Form1->Edit1), "cat");
    EXPECT_EQ(MemoLines(), Lines{"кошка"});
}

// Random searches over the fixture, each checked against the history's shape and its plain
// model of the trimmed queries that found something.
TEST_F(HistoryList, KeepsItsInvariantsOverARandomRunOfSearches) {
    struct Query {
        std::string text;
        std::string key;  // the trimmed text
        bool found;
    };
    const std::vector<Query> pool = {
        {"house", "house", true},
        {" house ", "house", true},
        {"hou", "hou", false},
        {"дом", "дом", true},
        {"до", "до", false},
        {"xyzzy", "xyzzy", false},
        {"", "", false},
        {"go", "go", true},
        {"to go", "to go", true},
        {"run", "run", true},
        {"to run", "to run", true},
        {"cat", "cat", true},
        {"dog", "dog", true},
        {"home", "home", true},
        {"кошка", "кошка", true},
        {"собака", "собака", true},
        {"бег", "бег", true},
        {"идти", "идти", true},
        {"ход", "ход", true},
        {"бежать", "бежать", true},
        {"кто автор?", "кто автор?", true},
    };
    std::mt19937 random(7);
    HistoryModel model;
    for (int step = 0; step < 300; ++step) {
        const Query& query = pool[random() % pool.size()];
        Search(query.text);
        if (query.found)
            model.Record(Phrase(query.key), Phrase("to " + query.key));
        SCOPED_TRACE(testing::Message() << "step " << step << ": \"" << query.text << "\"");
        EXPECT_EQ(CheckHistoryShape(), "");
        ASSERT_EQ(model.Compare(), "");
    }
    EXPECT_EQ(ListHistory(), Utf8Lines(model.Lines()));
}

}  // namespace
