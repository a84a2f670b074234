/*
 * Turns the training direction into a half of the phrase table, draws one row of it and widens
 * that row to its key group. PickQuestion leaves the result in the shared training state, where
 * JudgeAnswer reads it. TrainingDirection must be set before the draw.
 */
#include "trainer/question.h"

#include "phrase_store/phrase_table.h"
#include "trainer/training_state.h"

namespace {

const PhraseString& KeyField(std::uint8_t direction, std::int32_t row) {
    return direction == 1 ? Row(row).English : Row(row).Russian;
}

}  // namespace

RowRange QuestionHalf(std::uint8_t direction) {
    const PhraseBounds& bounds = TableBounds();
    if (direction == 1)
        return {bounds.englishFirst, bounds.englishLast};
    return {bounds.russianFirst, bounds.russianLast};
}

void PickQuestion(platform::RandomGenerator& random) {
    random.Randomize();
    const RowRange half = QuestionHalf(TrainingDirection);
    const std::int32_t rows = half.last - half.first + 1;
    if (rows < 1) {
        QuestionRow = 0;
        QuestionEnglish = PhraseString{};
        QuestionRussian = PhraseString{};
        GroupFirst = half.first;
        // An inverted range, so a loop from GroupFirst to GroupLast visits no row.
        GroupLast = half.first - 1;
        return;
    }

    QuestionRow = half.first + random.Random(rows);
    CopyPhrase(QuestionEnglish, Row(QuestionRow).English);
    CopyPhrase(QuestionRussian, Row(QuestionRow).Russian);

    const PhraseString& key = KeyField(TrainingDirection, QuestionRow);
    GroupFirst = QuestionRow;
    GroupLast = QuestionRow;
    // Only adjacent equal keys join the group: in a half of rows 8 to 14, "run" drawn at row 11
    // with its twin at 12 gives 11 to 12.
    while (GroupFirst > half.first &&
           PhrasesEqual(KeyField(TrainingDirection, GroupFirst - 1), key)) {
        --GroupFirst;
    }
    while (GroupLast < half.last && PhrasesEqual(KeyField(TrainingDirection, GroupLast + 1), key)) {
        ++GroupLast;
    }
}
