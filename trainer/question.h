#pragma once
// The trainer's source of questions: a row drawn at random from the half of the phrase table
// keyed by the language of the question, both of its fields, and its key group, the rows of
// that half with the same key, among which the judging looks for alternative answers.

#include <cstdint>

#include "platform/random.h"

// An inclusive range of table rows; empty when last < first.
struct RowRange {
    std::int32_t first = 1;
    std::int32_t last = 0;
};

// The half a question of `direction` comes from: the English-keyed half for 1, the
// Russian-keyed half for 0, with the bounds of the loaded content.
RowRange QuestionHalf(std::uint8_t direction);

// Reseeds `random`, draws a row of the half of TrainingDirection, each row equally likely, and
// sets QuestionRow, QuestionEnglish, QuestionRussian, GroupFirst and GroupLast. The group never
// reaches past the half. With no content loaded the question is empty and its group has no rows.
void PickQuestion(platform::RandomGenerator& random);
