// One training question on the built content: the reseed, the draw and the walk over the key
// group; and a wrong answer judged in the largest key group, the longest search a judging does.

#include <benchmark/benchmark.h>

#include "phrase_store/embedded_content.h"
#include "phrase_store/phrase_table.h"
#include "platform/clock_random.h"
#include "trainer/judging.h"
#include "trainer/question.h"
#include "trainer/training_state.h"

namespace {

// Always draws the same row.
class OneRow final : public platform::RandomGenerator {
  public:
    explicit OneRow(std::int32_t draw) : draw_(draw) {}
    void Randomize() override {}
    std::int32_t Random(std::int32_t) override { return draw_; }

  private:
    std::int32_t draw_;
};

void AskQuestion(benchmark::State& state) {
    LoadPhraseContent(EmbeddedPhraseContent());
    TrainingDirection = static_cast<std::uint8_t>(state.range(0));
    platform::ClockRandom random;
    for (auto _ : state) {
        PickQuestion(random);
        benchmark::DoNotOptimize(GroupLast);
    }
}
BENCHMARK(AskQuestion)->Arg(0)->Arg(1);

// The first row of the largest key group of the half.
std::int32_t LargestGroupStart(std::uint8_t direction) {
    const RowRange half = QuestionHalf(direction);
    const auto key = [direction](std::int32_t r) -> const PhraseString& {
        return direction == 1 ? Row(r).English : Row(r).Russian;
    };
    std::int32_t best = half.first;
    std::int32_t bestSize = 0;
    for (std::int32_t first = half.first; first <= half.last;) {
        std::int32_t last = first;
        while (last < half.last && PhrasesEqual(key(last + 1), key(first)))
            ++last;
        if (last - first + 1 > bestSize) {
            best = first;
            bestSize = last - first + 1;
        }
        first = last + 1;
    }
    return best;
}

void JudgeWrongAnswerInLargestGroup(benchmark::State& state) {
    LoadPhraseContent(EmbeddedPhraseContent());
    TrainingDirection = static_cast<std::uint8_t>(state.range(0));
    OneRow random(LargestGroupStart(TrainingDirection) - QuestionHalf(TrainingDirection).first);
    PickQuestion(random);
    const std::u16string answer = u"no such answer";
    for (auto _ : state)
        benchmark::DoNotOptimize(JudgeAnswer(answer));
    state.counters["group_rows"] = GroupLast - GroupFirst + 1;
}
BENCHMARK(JudgeWrongAnswerInLargestGroup)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
