/*
 * Checks the verdict JudgeAnswer gives a typed answer: Expected, Alternative or Wrong. The
 * question lives in globals (TrainingDirection, QuestionRow, GroupFirst, GroupLast), so the order
 * matters: load a table, set the direction, pick a question, then judge. JudgingTest steers the
 * pick with a scripted random number, which lets a test ask one chosen pair. Most verdicts come
 * from a table of cases; the later tests widen or move the group bounds by hand to show which rows
 * an alternative may come from.
 */
#include "trainer/judging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "phrase_store/phrase_table.h"
#include "tests/support/fixture_content.h"
#include "tests/support/scripted_random.h"
#include "trainer/question.h"
#include "trainer/training_state.h"

namespace {

// The direction names the question's language first: here the Russian phrase is asked and the
// English one is the answer. The value goes into TrainingDirection and QuestionHalf as it stands,
// so it must agree with theirs.
constexpr std::uint8_t kRussianEnglish = 0;
constexpr std::uint8_t kEnglishRussian = 1;

// Exactly 55 characters, 52 without the leading "to ". The length cases below depend on both
// numbers, so a change of wording must keep them.
constexpr std::string_view kLongEnglish = "to keep one's head above the water in a very rough sea.";
// Also 55 characters, counted as letters and not as the longer UTF-8 bytes of this literal.
constexpr std::string_view kLongRussian = "длинная русская фраза из пятидесяти пяти знаков, всего.";

// Russian key groups: бег (race, run), бегать (run, to run), бежать (to race, to run).
// English key groups: run (бег, бегать, пробег), to run (бегать, бежать).
const std::vector<FixturePair> kPairs = {
    {"run", "бег"},
    {"race", "бег"},
    {"run", "пробег"},
    {"run", "бегать"},
    {"to run", "бегать"},
    {"to run", "бежать"},
    {"to race", "бежать"},
    {"house", "дом"},
    {"hedgehog", "еж"},
    {"what?", "что?"},
    {kLongEnglish, "держаться на плаву"},
    {"a long phrase", kLongRussian},
};

class JudgingTest : public ::testing::Test {
  protected:
    // Runs before each test, so bounds or questions changed by one test meet a freshly loaded
    // table in the next.
    void SetUp() override { LoadFixture(kPairs); }

    // Asks the question of the pair (english, russian) from the half of `direction`.
    void AskPair(std::uint8_t direction, std::string_view english, std::string_view russian) {
        // Both directions are asked from the same pairs, so a pair has a row in either half;
        // searching one half picks the row keyed by the question's language.
        const RowRange half = QuestionHalf(direction);
        for (std::int32_t r = half.first; r <= half.last; ++r) {
            if (Utf8(Row(r).English) == english && Utf8(Row(r).Russian) == russian) {
                TrainingDirection = direction;
                // The scripted number is an offset into the half, not a row number: a pair three
                // rows after half.first queues 3. The direction must be set before PickQuestion
                // runs.
                random_.Queue(r - half.first);
                PickQuestion(random_);
                return;
            }
        }
        // FAIL needs a void function and leaves only AskPair; the calling test runs on, so read
        // this message before a verdict mismatch that follows it.
        FAIL() << "no row " << english << " / " << russian;
    }

    ScriptedRandom random_;
};

struct Case {
    const char* name;
    std::uint8_t direction;
    std::string_view english;  // the question's pair
    std::string_view russian;
    // UTF-16, unlike the UTF-8 pair, so a case can hold a surrogate pair or a lone surrogate.
    std::u16string_view answer;
    Verdict verdict;
};

// Some answers are near misses chosen for one wrong shortcut. If a character outside the code page
// became "?", u"что水" would turn into the expected "что?". If an overlong answer were cut at 55,
// "to " plus the 53 characters of re_53_characters_without_to would match kLongEnglish. For
// "бегать" asked with "to run", the answer "run" is also another row of the group, yet the verdict
// is Expected: the question's own row outranks the alternatives.
const Case kCases[] = {
    // English-Russian: the Russian answer counts only exactly as typed.
    {"er_expected", kEnglishRussian, "run", "бег", u"бег", Verdict::Expected},
    {"er_alternative", kEnglishRussian, "run", "бег", u"пробег", Verdict::Alternative},
    {"er_alternative_first_row", kEnglishRussian, "run", "пробег", u"бег", Verdict::Alternative},
    {"er_from_the_next_group", kEnglishRussian, "run", "бег", u"бежать", Verdict::Wrong},
    {"er_wrong", kEnglishRussian, "run", "бег", u"ходить", Verdict::Wrong},
    {"er_no_to_rule", kEnglishRussian, "run", "бег", u"to бег", Verdict::Wrong},
    {"er_trailing_blank", kEnglishRussian, "run", "бег", u"бег ", Verdict::Wrong},
    {"er_leading_blank", kEnglishRussian, "run", "бег", u" бег", Verdict::Wrong},
    {"er_other_case", kEnglishRussian, "run", "бег", u"Бег", Verdict::Wrong},
    {"er_yo_for_ye", kEnglishRussian, "hedgehog", "еж", u"ёж", Verdict::Wrong},
    {"er_empty", kEnglishRussian, "run", "бег", u"", Verdict::Wrong},
    {"er_55_characters", kEnglishRussian, "a long phrase", kLongRussian,
     u"длинная русская фраза из пятидесяти пяти знаков, всего.", Verdict::Expected},
    {"er_56_characters", kEnglishRussian, "a long phrase", kLongRussian,
     u"длинная русская фраза из пятидесяти пяти знаков, всего.!", Verdict::Wrong},
    {"er_question_mark_itself", kEnglishRussian, "what?", "что?", u"что?", Verdict::Expected},
    {"er_character_not_in_1251", kEnglishRussian, "what?", "что?", u"что水", Verdict::Wrong},
    {"er_surrogate_pair", kEnglishRussian, "what?", "что?", u"что\U0001F600", Verdict::Wrong},
    {"er_lone_surrogate", kEnglishRussian, "what?", "что?", u"что\xD800", Verdict::Wrong},
    {"er_single_row_group", kEnglishRussian, "house", "дом", u"дом", Verdict::Expected},
    {"er_single_row_group_wrong", kEnglishRussian, "house", "дом", u"еж", Verdict::Wrong},

    // Russian-English: an English answer may leave out a leading "to ", one way only.
    {"re_expected", kRussianEnglish, "run", "бег", u"run", Verdict::Expected},
    {"re_alternative", kRussianEnglish, "run", "бег", u"race", Verdict::Alternative},
    {"re_wrong", kRussianEnglish, "run", "бег", u"walk", Verdict::Wrong},
    {"re_to_added_to_expected", kRussianEnglish, "run", "бег", u"to run", Verdict::Wrong},
    {"re_to_added_to_alternative", kRussianEnglish, "run", "бег", u"to race", Verdict::Wrong},
    {"re_to_form_is_alternative", kRussianEnglish, "run", "бегать", u"to run",
     Verdict::Alternative},
    {"re_without_to_is_expected", kRussianEnglish, "to run", "бегать", u"run", Verdict::Expected},
    {"re_whole_to_phrase", kRussianEnglish, "to run", "бежать", u"to run", Verdict::Expected},
    {"re_without_to", kRussianEnglish, "to run", "бежать", u"run", Verdict::Expected},
    {"re_alternative_without_to", kRussianEnglish, "to run", "бежать", u"race",
     Verdict::Alternative},
    {"re_alternative_with_to", kRussianEnglish, "to run", "бежать", u"to race",
     Verdict::Alternative},
    {"re_to_twice", kRussianEnglish, "to run", "бежать", u"to to run", Verdict::Wrong},
    {"re_only_the_to", kRussianEnglish, "to run", "бежать", u"to ", Verdict::Wrong},
    {"re_trailing_blank", kRussianEnglish, "house", "дом", u"house ", Verdict::Wrong},
    {"re_leading_blank", kRussianEnglish, "house", "дом", u" house", Verdict::Wrong},
    {"re_other_case", kRussianEnglish, "house", "дом", u"House", Verdict::Wrong},
    {"re_empty", kRussianEnglish, "house", "дом", u"", Verdict::Wrong},
    {"re_single_row_group", kRussianEnglish, "house", "дом", u"house", Verdict::Expected},
    {"re_55_characters", kRussianEnglish, kLongEnglish, "держаться на плаву",
     u"to keep one's head above the water in a very rough sea.", Verdict::Expected},
    {"re_52_characters_without_to", kRussianEnglish, kLongEnglish, "держаться на плаву",
     u"keep one's head above the water in a very rough sea.", Verdict::Expected},
    {"re_53_characters_without_to", kRussianEnglish, kLongEnglish, "держаться на плаву",
     u"keep one's head above the water in a very rough sea..", Verdict::Wrong},
    {"re_character_not_in_1251", kRussianEnglish, "what?", "что?", u"what水", Verdict::Wrong},
};

TEST_F(JudgingTest, VerdictOfEachAnswer) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        AskPair(c.direction, c.english, c.russian);
        EXPECT_EQ(JudgeAnswer(c.answer), c.verdict);
    }
}

// Right and wrong answers are mixed so that a verdict remembered from the previous call would show
// up; the saved row and bounds prove that judging only reads the question.
TEST_F(JudgingTest, JudgingAgainDependsOnlyOnTheAnswerAndLeavesTheQuestion) {
    AskPair(kEnglishRussian, "run", "бег");
    const std::int32_t row = QuestionRow;
    const std::int32_t first = GroupFirst;
    const std::int32_t last = GroupLast;
    EXPECT_EQ(JudgeAnswer(u"ходить"), Verdict::Wrong);
    EXPECT_EQ(JudgeAnswer(u"ходить"), Verdict::Wrong);
    EXPECT_EQ(JudgeAnswer(u"бег"), Verdict::Expected);
    EXPECT_EQ(JudgeAnswer(u"бегать"), Verdict::Alternative);
    EXPECT_EQ(JudgeAnswer(u"ходить"), Verdict::Wrong);
    EXPECT_EQ(QuestionRow, row);
    EXPECT_EQ(GroupFirst, first);
    EXPECT_EQ(GroupLast, last);
    EXPECT_EQ(Utf8(ExpectedAnswerText()), "бег");
}

// The text comes back whole, with the leading "to " that an answer may omit and at the full 55
// characters.
TEST_F(JudgingTest, ExpectedAnswerIsTheOtherSideOfTheQuestion) {
    AskPair(kRussianEnglish, "to run", "бежать");
    EXPECT_EQ(Utf8(ExpectedAnswerText()), "to run");
    AskPair(kEnglishRussian, "a long phrase", kLongRussian);
    EXPECT_EQ(Utf8(ExpectedAnswerText()), kLongRussian);
}

TEST_F(JudgingTest, LooksForAlternativesOnlyInsideTheHalf) {
    // A group reaching past the table (never set by a question) is searched within the half.
    AskPair(kEnglishRussian, "run", "бег");
    GroupFirst = 0;
    GroupLast = kTableRows + 1;
    // Finding "пробег" shows that limiting the bounds keeps the valid rows; "ходить" matches
    // nothing, so it drives the search over the entire range.
    EXPECT_EQ(JudgeAnswer(u"пробег"), Verdict::Alternative);
    EXPECT_EQ(JudgeAnswer(u"ходить"), Verdict::Wrong);
    // Rows of the other half are not the question's group.
    GroupFirst = QuestionHalf(kRussianEnglish).first;
    GroupLast = QuestionHalf(kRussianEnglish).last;
    // The other half has a row with this same pair, run and пробег, so key and answer both match
    // there. Only the limit to the question's half makes the verdict Wrong.
    EXPECT_EQ(JudgeAnswer(u"пробег"), Verdict::Wrong);
}

// The bounds of the group are the question's state; should they reach past its key, an answer
// that a row of another key gives inside them is still wrong: the row's key must equal the
// question's.
TEST_F(JudgingTest, AnAnswerFromAnotherKeysRowIsWrongInAGroupWiderThanTheKey) {
    // At least as large as a half, so after clamping the group covers the half completely.
    constexpr std::int32_t kWholeHalf = kTableRows;
    struct WiderCase {
        const char* name;
        std::uint8_t direction;
        std::string_view english;  // the question's pair
        std::string_view russian;
        std::int32_t widen;  // rows added to the group on either side, within the half
        std::u16string_view answer;
        std::string_view answerRow;  // the key of the row outside the group that gives it
    };
    // The small widths follow the sorted keys. After "run" comes "to keep one's head...", so 1 row
    // is enough. After "бег" come the two rows of "бегать", run and to run, so 2 rows are needed
    // to be sure of reaching "to run".
    const WiderCase cases[] = {
        {"er_row_just_after_the_group", kEnglishRussian, "run", "бег", 1, u"держаться на плаву",
         kLongEnglish},
        {"er_row_of_the_next_verb", kEnglishRussian, "run", "бег", kWholeHalf, u"бежать", "to run"},
        {"er_row_of_an_earlier_key", kEnglishRussian, "run", "бег", kWholeHalf, u"дом", "house"},
        {"re_to_form_of_the_next_key", kRussianEnglish, "run", "бег", 2, u"to run", "бегать"},
        {"re_row_of_a_later_key", kRussianEnglish, "run", "бег", kWholeHalf, u"house", "дом"},
        {"re_verb_of_a_later_key", kRussianEnglish, "run", "бег", kWholeHalf, u"to race", "бежать"},
    };
    for (const WiderCase& c : cases) {
        SCOPED_TRACE(c.name);
        AskPair(c.direction, c.english, c.russian);
        const RowRange half = QuestionHalf(c.direction);
        // Clamped to the half, because rows outside it are refused for another reason, which would
        // hide the key test.
        GroupFirst = std::max(half.first, GroupFirst - c.widen);
        GroupLast = std::min(half.last, GroupLast + c.widen);
        // The row that gives the answer lies inside the wider bounds, so the case shows the key
        // test and not the bounds.
        bool inside = false;
        for (std::int32_t r = GroupFirst; r <= GroupLast; ++r) {
            const PhraseString& key =
                c.direction == kEnglishRussian ? Row(r).English : Row(r).Russian;
            inside = inside || Utf8(key) == c.answerRow;
        }
        ASSERT_TRUE(inside) << "no row of " << c.answerRow << " in the bounds";
        EXPECT_EQ(JudgeAnswer(c.answer), Verdict::Wrong);
    }
}

// A plain TEST, since the fixture class would load a table first. The one-byte content must be
// refused, or the verdicts below would say nothing about an empty table.
TEST(Judging, WithoutContentNoAnswerIsRight) {
    const unsigned char notAContent[] = {'x'};
    ASSERT_NE(LoadPhraseContent(notAContent), LoadOutcome::Loaded);
    ScriptedRandom random;
    for (const std::uint8_t direction : {kRussianEnglish, kEnglishRussian}) {
        TrainingDirection = direction;
        PickQuestion(random);
        // An empty answer would equal a blank expected phrase, so having no question must not
        // count as a match; "to " tries the same through the prefix rule.
        EXPECT_EQ(JudgeAnswer(u""), Verdict::Wrong);
        EXPECT_EQ(JudgeAnswer(u"to "), Verdict::Wrong);
    }
}

}  // namespace
