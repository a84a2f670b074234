#include "trainer/judging.h"

#include <algorithm>

#include "phrase_store/phrase_table.h"
#include "trainer/question.h"
#include "trainer/training_state.h"

namespace {

constexpr std::u16string_view kToPrefix = u"to ";

// Indexed by Verdict.
constexpr std::u16string_view kRussianVerdicts[] = {
    u"Правильно!",
    u"Да!  Тоже вариант",
    u"Ошибка! Правильный ответ:",
};
constexpr std::u16string_view kEnglishVerdicts[] = {
    u"Yes it is !",
    u"Yes!  You are quite right",
    u"Mistake! The correct answear is:",
};

// The field the answer is compared with, and the field the question is asked in.
const PhraseString& AnswerField(std::uint8_t direction, const PhraseRow& row) {
    return direction == 1 ? row.Russian : row.English;
}
const PhraseString& KeyField(std::uint8_t direction, const PhraseRow& row) {
    return direction == 1 ? row.English : row.Russian;
}

// The answer equals the stored phrase, or, for an English answer, "to " followed by the
// answer does.
bool AnswerMatches(std::uint8_t direction, std::u16string_view answer, const PhraseString& stored) {
    const std::u16string text = PhraseToText(stored);
    if (answer == text)
        return true;
    if (direction == 1)
        return false;
    return text.size() == kToPrefix.size() + answer.size() && text.starts_with(kToPrefix) &&
           std::u16string_view(text).substr(kToPrefix.size()) == answer;
}

}  // namespace

Verdict JudgeAnswer(std::u16string_view answer) {
    const std::uint8_t direction = TrainingDirection;
    const PhraseRow question{QuestionEnglish, QuestionRussian};
    const PhraseString& expected = AnswerField(direction, question);
    // Without content there is no question, and no answer is right; every stored phrase has
    // at least one character.
    if (expected.length == 0)
        return Verdict::Wrong;
    if (AnswerMatches(direction, answer, expected))
        return Verdict::Expected;

    const RowRange half = QuestionHalf(direction);
    const std::int32_t first = std::max(GroupFirst, half.first);
    const std::int32_t last = std::min(GroupLast, half.last);
    for (std::int32_t r = first; r <= last; ++r) {
        const PhraseRow& row = Row(r);
        if (PhrasesEqual(AnswerField(direction, row), expected))
            continue;  // the question's own row
        if (AnswerMatches(direction, answer, AnswerField(direction, row)) &&
            PhrasesEqual(KeyField(direction, row), KeyField(direction, question))) {
            return Verdict::Alternative;
        }
    }
    return Verdict::Wrong;
}

std::u16string_view VerdictText(std::uint8_t direction, Verdict verdict) {
    const auto index = static_cast<std::size_t>(verdict);
    return direction == 1 ? kRussianVerdicts[index] : kEnglishVerdicts[index];
}

std::u16string ExpectedAnswerText() {
    return PhraseToText(TrainingDirection == 1 ? QuestionRussian : QuestionEnglish);
}
