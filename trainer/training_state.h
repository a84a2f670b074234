#pragma once
// The trainer's state: the direction, the current question with both of its fields, and the
// question's key group. The question row lives in the search state's ResultCount.

#include <cstdint>

#include "dictionary/search_state.h"
#include "phrase_store/phrase_string.h"

// 1 for English-Russian training, 0 for Russian-English training.
extern std::uint8_t TrainingDirection;
// The table row of the current question, held in the result count of the dictionary search.
inline std::int32_t& QuestionRow = ResultCount;
extern PhraseString QuestionEnglish;
extern PhraseString QuestionRussian;
extern std::int32_t GroupFirst;
extern std::int32_t GroupLast;
