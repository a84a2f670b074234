/*
 * Holds the trainer's shared globals: PickQuestion writes question and group, JudgeAnswer reads
 * them.
 */
#include "trainer/training_state.h"

std::uint8_t TrainingDirection = 0;
PhraseString QuestionEnglish;
PhraseString QuestionRussian;
std::int32_t GroupFirst = 0;
std::int32_t GroupLast = 0;
