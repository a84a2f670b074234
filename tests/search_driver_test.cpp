// The search driver on the real window: what Memo1 shows for each outcome of a search, the
// fixed questions, the focus, and input that no phrase could match.

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/lookup.h"
#include "dictionary/query_history.h"
#include "dictionary/search_state.h"
#include "phrase_store/phrase_table.h"
#include "tests/support/result_box_texts.h"
#include "tests/support/window_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The case tables below copy these constants while static data is initialised, which runs in order
// of definition, so they must stay above kOutcomes and kFixedQuestions.
const std::string kAuthor = Utf8(kAuthorName);
const Lines kEmptyKey = {Utf8(kEmptyKeyLine)};
const Lines kNotice = Utf8Lines(NoTranslationNotice());

// The stored key fills all 55 characters, so the 60-character input made by adding "extra" matches
// it once cut to 55. With a shorter key, part of "extra" would survive the cut and the lookup
// would miss.
const std::string kLong55 = "a phrase of exactly fifty-five characters, for the cut!";

// The expected lists below follow from these pairs. "house" shows its own two translations and
// then that of "to house"; "дом" shows "home" before "house", although they are listed here the
// other way round.
const std::vector<FixturePair> kPairs = {
    {"house", "дом"},
    {"house", "здание"},
    {"household", "домашнее хозяйство"},
    {"to house", "приютить"},
    {"home", "дом"},
    {"home", "родина"},
    {"double  space", "двойной пробел"},
    {"question?", "вопрос?"},
    {kLong55, "длинная фраза"},
};

class SearchDriver : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        UseContent(kPairs);
        Click(Form1->Button1);  // the dictionary screen
    }

    // Puts `text` into Edit1 and presses "Search": the change event searches once, and the
    // button once more.
    void Search(std::u16string_view text) {
        Form1->Edit1->SetText(text);
        Click(Form1->Button4);
    }
};

// An input and the lines of Memo1 after its search.
struct LinesCase {
    const char* name;
    std::u16string input;
    Lines lines;
};

// GoogleTest finds this through the argument's namespace and prints the name alone; some inputs
// run to a million characters.
void PrintTo(const LinesCase& c, std::ostream* out) {
    *out << c.name;
}

const LinesCase kOutcomes[] = {
    {"empty", u"", kEmptyKey},
    {"blanks_and_controls", u" \t\r\n\x01\x1f ", kEmptyKey},
    {"translations", u"house", {"дом", "здание", "приютить"}},
    {"translations_from_the_russian_scan", u"дом", {"home", "house"}},
    {"blanks_around_are_trimmed", u"\t  house \r\n", {"дом", "здание", "приютить"}},
    {"inner_double_blank_stays", u"double  space", {"двойной пробел"}},
    {"single_blank_is_another_key", u"double space", kNotice},
    {"no_break_space_is_not_trimmed", u"\u00a0house", kNotice},
    {"variants", u"hou", {"house", "household", "to house"}},
    {"one_variant", u"househ", {"household"}},
    {"notice", u"xyzzy", kNotice},
    {"sixty_characters_keep_the_first_55", U16(kLong55 + "extra"), {"длинная фраза"}},
    {"cyrillic_capital_is_another_key", u"Дом", kNotice},
    // Input that code page 1251 cannot hold becomes question marks or the plain letter.
    {"cjk_becomes_a_question_mark", u"question水", {"вопрос?"}},
    {"diacritic_folds_to_the_plain_letter", u"hóuse", {"дом", "здание", "приютить"}},
    {"lone_high_surrogate",
     std::u16string{u'q', u'u', u'e', u's', u't', u'i', u'o', u'n', char16_t{0xD800}},
     {"вопрос?"}},
    {"lone_low_surrogate_first", std::u16string{char16_t{0xDC00}, u'h', u'o', u'u'}, kNotice},
    {"pair_outside_the_bmp", u"question\U0001F600", {"вопрос?"}},
    {"nul_inside", std::u16string{u'h', u'o', u'\0', u'u', u's', u'e'}, kNotice},
    {"megabyte_of_letters", std::u16string(1 << 20, u'h'), kNotice},
    {"megabyte_of_blanks_around",
     std::u16string(1 << 19, u' ') + u"house" + std::u16string(1 << 19, u'\t'),
     {"дом", "здание", "приютить"}},
    {"megabyte_of_blanks", std::u16string(1 << 20, u' '), kEmptyKey},
};

// A fixed question answers below an empty line; a text that only resembles one finds nothing.
const LinesCase kFixedQuestions[] = {
    {"who_made_the_program", u"кто создал программу?", {"", kAuthor + "!"}},
    {"who_is_the_author", u"кто автор?", {"", kAuthor + "!"}},
    {"the_author_exclaimed", kAuthorExclaimed, {"", Utf8(kAuthorConfirmed)}},
    {"the_author", std::u16string(kAuthorName), {"", Utf8(kAuthorTitle)}},
    {"the_answer_typed_back", std::u16string(kAuthorTitle), {"", kAuthor}},
    {"blanks_around", u"  кто автор?\t", {"", kAuthor + "!"}},
    {"capital_letter", u"Кто автор?", kNotice},
    {"no_question_mark", u"кто автор", kNotice},
    {"double_blank", u"кто  автор?", kNotice},
    {"trailing_text", u"кто автор?!", kNotice},
};

// Serves both tables. SetUp runs again for each case, so the pairs are loaded afresh every time.
class SearchOutcome : public SearchDriver, public testing::WithParamInterface<LinesCase> {};

TEST_P(SearchOutcome, ShowsExactlyTheLinesOfOneOutcome) {
    const LinesCase& c = GetParam();
    Search(c.input);
    // Whole vectors are compared, so a missing, extra or reordered line fails the case.
    EXPECT_EQ(MemoLines(), c.lines);
    EXPECT_EQ(FocusedControl(), Form1->Edit1);
}

// The result becomes part of the test's name, so the names in a table must be unique and hold only
// letters, digits and underscores, or GoogleTest refuses them.
std::string CaseName(const testing::TestParamInfo<LinesCase>& info) {
    return info.param.name;
}

// The prefix keeps the tables apart, as in
// Inputs/SearchOutcome.ShowsExactlyTheLinesOfOneOutcome/empty, and lets a filter run one of them
// alone.
INSTANTIATE_TEST_SUITE_P(Inputs, SearchOutcome, testing::ValuesIn(kOutcomes), CaseName);
INSTANTIATE_TEST_SUITE_P(FixedQuestions, SearchOutcome, testing::ValuesIn(kFixedQuestions),
                         CaseName);

TEST_F(SearchDriver, AFixedQuestionThatIsAlsoAKeyShowsItsTranslationsFirst) {
    // Replaces the pairs from SetUp. The question is now the Russian side of a pair, so the lookup
    // and the fixed answer both have something to show.
    UseContent({{"who is the author?", "кто автор?"}, {"author", "автор"}});
    Search(u"кто автор?");
    EXPECT_EQ(MemoLines(), (Lines{"who is the author?", "", kAuthor + "!"}));
    // Two for three lines: the translation and the empty line are counted, the answer is not.
    EXPECT_EQ(ResultCount, 2);
}

// A full list of translations leaves no slot for the question's own: it still shows as the
// empty line above the answer.
TEST_F(SearchDriver, AFixedQuestionAfterAFullListOfTranslations) {
    if (kBuiltPairCount < kResultSlots)
        GTEST_SKIP() << "the table holds fewer pairs";
    // Three translations more than there are slots, so the list has to be cut.
    ASSERT_EQ(LoadPhraseContent(MakeOneKeyContent("кто автор?", kResultSlots + 3)),
              LoadOutcome::Loaded);
    // The content was loaded directly here, not through UseContent, so the bucket ranges are
    // rebuilt for the new pairs before the search.
    BuildBucketRanges();
    Search(u"кто автор?");
    const Lines lines = MemoLines();
    // The full slots, the empty line and the answer. ASSERT ends the test on a shorter list,
    // before the indexing below could read past its end.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kResultSlots + 2));
    EXPECT_EQ(lines[0], "бег10001");
    // Numbering starts at 10001, so the last of 1000 slots holds 10000 + 1000 = 11000, and 11001
    // to 11003 are not shown.
    EXPECT_EQ(lines[kResultSlots - 1], "бег11000");
    EXPECT_EQ(lines[kResultSlots], "");
    EXPECT_EQ(lines[kResultSlots + 1], kAuthor + "!");
}

TEST_F(SearchDriver, TheNoticeHasItsAddressTwiceAroundAnEmptyLine) {
    Search(u"xyzzy");
    const Lines lines = MemoLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2], lines[6]);
    EXPECT_EQ(lines[2], "https://trelmondavix.example.org/download");
    EXPECT_EQ(lines[3], "");
}

// Each search replaces what the one before it left, whatever that was.
TEST_F(SearchDriver, EachSearchStartsFromAnEmptyResultBox) {
    // The two arrays run in parallel and must stay equally long. Long results come before short
    // ones, such as the seven-line notice before the single empty-key line, so that leftover lines
    // would show.
    const std::u16string sequence[] = {u"hou", u"house", u"xyzzy", u"", u"кто автор?", u"hou"};
    const Lines expected[] = {{"house", "household", "to house"},
                              {"дом", "здание", "приютить"},
                              kNotice,
                              kEmptyKey,
                              {"", kAuthor + "!"},
                              {"house", "household", "to house"}};
    for (std::size_t i = 0; i < std::size(sequence); ++i) {
        Search(sequence[i]);
        EXPECT_EQ(MemoLines(), expected[i]) << "search " << i;
    }
    Click(Form1->Button4);  // the same text again shows the same lines
    EXPECT_EQ(MemoLines(), expected[std::size(expected) - 1]);
}

TEST_F(SearchDriver, TypingSearchesOnEveryKeystroke) {
    // No button is pressed here, so the lines come from the change event alone. The second call
    // adds to the text of the first: "hou" and "se" make "house".
    Type(Form1->Edit1, "hou");
    EXPECT_EQ(MemoLines(), (Lines{"house", "household", "to house"}));
    Type(Form1->Edit1, "se");
    EXPECT_EQ(MemoLines(), (Lines{"дом", "здание", "приютить"}));
    EXPECT_EQ(FocusedControl(), Form1->Edit1);
}

TEST_F(SearchDriver, TheEmptyKeyLeavesBothCountsAtZero) {
    Search(u"house");
    // The count must be above zero first, or the zero below would not prove a reset.
    ASSERT_GT(ResultCount, 0);
    Search(u"  \t ");
    EXPECT_EQ(ResultCount, 0);
    EXPECT_EQ(VariantCount, 0);
    EXPECT_EQ(MemoLines(), kEmptyKey);
}

TEST_F(SearchDriver, TheFocusReturnsToTheInputBoxFromAnyControl) {
    Form1->Edit1->SetText(u"house");
    // The text is set once, before the loop, so in each round the button alone starts the search,
    // with the focus on another control.
    for (platform::WinControl* from :
         std::vector<platform::WinControl*>{Form1->Memo1, Form1->Button7, Form1->Button8}) {
        from->SetFocus();
        Click(Form1->Button4);
        EXPECT_EQ(FocusedControl(), Form1->Edit1);
        EXPECT_EQ(MemoLines(), (Lines{"дом", "здание", "приютить"}));
    }
}

// Unlike SearchDriver it does not call UseContent, so the content stays as the base fixture leaves
// it.
class SearchDriverOnBuiltContent : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        Click(Form1->Button1);
    }
};

TEST_F(SearchDriverOnBuiltContent, RunShowsTheNounsThenTheVerbs) {
    Form1->Edit1->SetText(u"run");
    const Lines lines = MemoLines();
    ASSERT_EQ(static_cast<std::int32_t>(lines.size()), ResultCount);
    EXPECT_EQ(lines.front(), "бег");
    Form1->Edit1->SetText(u"to run");
    const Lines verbs = MemoLines();
    ASSERT_LT(verbs.size(), lines.size());
    // Compares from the back: the verbs must be the tail of the longer list, as {c} is of {a, b,
    // c}. std::equal reads as many lines as there are verbs, so the size check above also keeps it
    // inside the list.
    EXPECT_TRUE(std::equal(verbs.rbegin(), verbs.rend(), lines.rbegin()));
}

TEST_F(SearchDriverOnBuiltContent, WhoIsTheAuthorIsNoPhraseOfTheContent) {
    Form1->Edit1->SetText(u"кто автор?");
    EXPECT_EQ(MemoLines(), (Lines{"", kAuthor + "!"}));
    // The one result is the empty line above the answer; a translation from the content would
    // raise the count.
    EXPECT_EQ(ResultCount, 1);
    EXPECT_EQ(Utf8(History[kHistorySize]), "кто автор?");
}

}  // namespace
