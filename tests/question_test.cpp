#include "trainer/question.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <vector>

#include "phrase_store/phrase_table.h"
#include "platform/clock_random.h"
#include "tests/support/fixture_content.h"
#include "tests/support/scripted_random.h"
#include "trainer/training_state.h"

namespace {

// Russian-keyed half, rows 1-12        English-keyed half, rows 13-24
//   1-2  "да" (yeah, yes)                13     "ok" / ясно
//   3    "хорошо"                        14-15  "yeah", "yes"
//   4-8  бег, бежать, брожение, дом, зимоз   16-18  box, carton, case
//   9-11 коробка (box, carton, case)     19-22  fine, house, run, to run
//   12   ясно / "ok"                     23-24  zymosis (брожение, зимоз)
// Rows 12 and 13 hold the same pair: the last Russian key is the first English key's
// translation, so a group that widens past the edge of either half takes the other's row.
const std::vector<FixturePair> kPairs = {
    {"\"yes\"", "\"да\""}, {"\"yeah\"", "\"да\""}, {"\"ok\"", "ясно"},      {"fine", "\"хорошо\""},
    {"box", "коробка"},    {"case", "коробка"},    {"carton", "коробка"},   {"house", "дом"},
    {"run", "бег"},        {"to run", "бежать"},   {"zymosis", "брожение"}, {"zymosis", "зимоз"},
};

constexpr std::uint8_t kRussianEnglish = 0;
constexpr std::uint8_t kEnglishRussian = 1;

class PickQuestionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadFixture(kPairs);
        ASSERT_EQ(TableBounds().pairCount, 12);
    }

    void Ask(std::uint8_t direction, std::int32_t draw) {
        TrainingDirection = direction;
        random_.Queue(draw);
        PickQuestion(random_);
    }

    ScriptedRandom random_;
};

TEST_F(PickQuestionTest, ReseedsBeforeEveryQuestionAndDrawsOverTheHalf) {
    Ask(kRussianEnglish, 4);
    EXPECT_EQ(QuestionRow, 5);
    Ask(kEnglishRussian, 4);
    EXPECT_EQ(QuestionRow, 17);
    Ask(kEnglishRussian, 0);
    EXPECT_EQ(random_.Trace(), "RD12 RD12 RD12 ");
}

TEST_F(PickQuestionTest, FindsTheWholeKeyGroupAndStopsAtTheEdgesOfTheHalf) {
    struct Case {
        const char* name;
        std::uint8_t direction;
        std::int32_t draw;
        std::int32_t row;
        std::int32_t first;
        std::int32_t last;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {"first_row_of_russian_half", kRussianEnglish, 0, 1, 1, 2, "\"yeah\"", "\"да\""},
        {"group_at_start_of_russian_half", kRussianEnglish, 1, 2, 1, 2, "\"yes\"", "\"да\""},
        {"single_row_group", kRussianEnglish, 2, 3, 3, 3, "fine", "\"хорошо\""},
        {"middle_of_group", kRussianEnglish, 9, 10, 9, 11, "carton", "коробка"},
        {"last_row_of_russian_half", kRussianEnglish, 11, 12, 12, 12, "\"ok\"", "ясно"},
        {"first_row_of_english_half", kEnglishRussian, 0, 13, 13, 13, "\"ok\"", "ясно"},
        {"single_row_in_english_half", kEnglishRussian, 7, 20, 20, 20, "house", "дом"},
        {"group_at_end_of_english_half", kEnglishRussian, 10, 23, 23, 24, "zymosis", "брожение"},
        {"last_row_of_english_half", kEnglishRussian, 11, 24, 23, 24, "zymosis", "зимоз"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ask(c.direction, c.draw);
        EXPECT_EQ(QuestionRow, c.row);
        EXPECT_EQ(GroupFirst, c.first);
        EXPECT_EQ(GroupLast, c.last);
        EXPECT_EQ(Utf8(QuestionEnglish), c.english);
        EXPECT_EQ(Utf8(QuestionRussian), c.russian);
    }
}

TEST_F(PickQuestionTest, EveryDrawGivesARowOfTheHalfInsideItsKeyGroup) {
    for (const std::uint8_t direction : {kRussianEnglish, kEnglishRussian}) {
        const RowRange half = QuestionHalf(direction);
        const auto key = [direction](std::int32_t r) -> const PhraseString& {
            return direction == kEnglishRussian ? Row(r).English : Row(r).Russian;
        };
        for (std::int32_t draw = 0; draw < 12; ++draw) {
            SCOPED_TRACE(testing::Message() << "direction " << int{direction} << " draw " << draw);
            Ask(direction, draw);
            ASSERT_TRUE(half.first <= GroupFirst && GroupFirst <= QuestionRow &&
                        QuestionRow <= GroupLast && GroupLast <= half.last);
            for (std::int32_t r = GroupFirst; r <= GroupLast; ++r) {
                EXPECT_TRUE(PhrasesEqual(key(r), key(QuestionRow))) << "row " << r;
            }
            EXPECT_TRUE(GroupFirst == half.first ||
                        !PhrasesEqual(key(GroupFirst - 1), key(QuestionRow)));
            EXPECT_TRUE(GroupLast == half.last ||
                        !PhrasesEqual(key(GroupLast + 1), key(QuestionRow)));
        }
    }
}

TEST_F(PickQuestionTest, WithoutContentAsksAnEmptyQuestionAndDrawsNothing) {
    const unsigned char notAContent[] = {'x'};
    ASSERT_NE(LoadPhraseContent(notAContent), LoadOutcome::Loaded);
    for (const std::uint8_t direction : {kRussianEnglish, kEnglishRussian}) {
        Ask(direction, 0);
        EXPECT_EQ(QuestionRow, 0);
        EXPECT_EQ(QuestionEnglish.length, 0);
        EXPECT_EQ(QuestionRussian.length, 0);
        EXPECT_LT(GroupLast, GroupFirst);
    }
    EXPECT_EQ(random_.Trace(), "RR");
}

// Chi-square over the rows of one half: 11 degrees of freedom. A uniform draw exceeds 68 with
// probability 2.9e-10, so the two checks below fail by chance with probability below 1e-9.
constexpr double kChiSquareBound = 68.0;
constexpr int kQuestionsPerHalf = 12000;

// Asks questions the way the window does and counts how often each row of the half comes up.
std::vector<int> CountQuestions(platform::RandomGenerator& random, std::uint8_t direction) {
    TrainingDirection = direction;
    const RowRange half = QuestionHalf(direction);
    std::vector<int> counts(half.last - half.first + 1);
    for (int i = 0; i < kQuestionsPerHalf; ++i) {
        PickQuestion(random);
        if (QuestionRow < half.first || QuestionRow > half.last) {
            ADD_FAILURE() << "row " << QuestionRow << " outside the half";
            continue;
        }
        ++counts[QuestionRow - half.first];
    }
    return counts;
}

double ChiSquare(std::span<const int> counts) {
    double total = 0;
    for (int c : counts)
        total += c;
    const double expected = total / static_cast<double>(counts.size());
    double sum = 0;
    for (int c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

TEST_F(PickQuestionTest, ClockRandomAsksEveryRowOfTheHalfEquallyOften) {
    platform::ClockRandom random;
    for (const std::uint8_t direction : {kRussianEnglish, kEnglishRussian}) {
        SCOPED_TRACE(testing::Message() << "direction " << int{direction});
        const std::vector<int> counts = CountQuestions(random, direction);
        for (std::size_t i = 0; i < counts.size(); ++i)
            EXPECT_GT(counts[i], 0) << "row " << i + 1;
        EXPECT_LT(ChiSquare(counts), kChiSquareBound);
    }
}

TEST_F(PickQuestionTest, ChiSquareBoundRejectsBiasedAndRepeatingDraws) {
    const std::uint32_t rows = static_cast<std::uint32_t>(TableBounds().pairCount);
    std::mt19937 engine(7);
    // The low four bits of a generator modulo the 12 rows: the first four come up twice as often.
    ScriptedRandom biased;
    for (int i = 0; i < kQuestionsPerHalf; ++i)
        biased.Queue(static_cast<std::int32_t>(engine() % 16 % rows));
    EXPECT_GT(ChiSquare(CountQuestions(biased, kEnglishRussian)), kChiSquareBound);
    // A reseed from a clock of whole seconds: every question within one second is the same, so
    // the draws come in long runs of one row.
    ScriptedRandom repeating;
    std::int32_t row = 0;
    for (int i = 0; i < kQuestionsPerHalf; ++i) {
        if (i % 4000 == 0)
            row = static_cast<std::int32_t>(engine() % rows);
        repeating.Queue(row);
    }
    EXPECT_GT(ChiSquare(CountQuestions(repeating, kRussianEnglish)), kChiSquareBound);
}

TEST(ClockRandom, ReseedsWithinOneClockTickStillGiveIndependentDraws) {
    platform::ClockRandom random;
    constexpr std::int32_t kRange = 2147483647;
    // Two equal neighbours among 1000 draws from 2^31 values: probability about 1e-13.
    int repeats = 0;
    random.Randomize();
    std::int32_t previous = random.Random(kRange);
    for (int i = 0; i < 1000; ++i) {
        random.Randomize();
        const std::int32_t draw = random.Random(kRange);
        ASSERT_GE(draw, 0);
        if (draw == previous)
            ++repeats;
        previous = draw;
    }
    EXPECT_LE(repeats, 1);
}

TEST(ClockRandom, DrawsStayBelowTheRange) {
    platform::ClockRandom random;
    for (const std::int32_t n : {1, 2, 3, 12, 1 << 30, 2147483647}) {
        for (int i = 0; i < 200; ++i) {
            const std::int32_t draw = random.Random(n);
            ASSERT_TRUE(draw >= 0 && draw < n) << draw << " of " << n;
        }
    }
}

}  // namespace
