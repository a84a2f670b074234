#pragma once
// Judging a typed answer against the current question of the training state: the expected
// answer, an alternative from another pair of the question's key group, or a wrong answer,
// and the verdict texts the training screen shows for each. The answer is compared as typed,
// UTF-16 unit by unit, with the stored phrases turned into text.

#include <cstdint>
#include <string>
#include <string_view>

enum class Verdict { Expected, Alternative, Wrong };

// In Russian-English training (direction 0) an English answer may leave out a leading "to ";
// a Russian answer counts only exactly as typed. Alternatives are looked for in the key group,
// passing over the question's own row, and never outside the question's half; a row counts
// only with the question's key, so bounds that reach past the key accept nothing more. An
// empty question (no content loaded) accepts no answer.
Verdict JudgeAnswer(std::u16string_view answer);

// The text of the verdict in that direction's language.
std::u16string_view VerdictText(std::uint8_t direction, Verdict verdict);

// The answer the current question expects, shown after a wrong answer.
std::u16string ExpectedAnswerText();
