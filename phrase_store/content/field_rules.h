#pragma once
// The rules a field must meet to enter the content, applied to every pair the parsers give:
// blanks collapsed and trimmed, "ё" and "Ё" as "е" and "Е", "«" and "»" as the straight double
// quote, Latin letters with diacritics folded, 1 to 55 characters of code page 1251, no
// markup or sense marker left over, balanced parentheses and quotes, no word cut off at a hyphen,
// no Russian letter in the English field and no English word in the Russian one. A pair that
// breaks a rule is dropped whole, never cut.

#include <optional>
#include <string_view>

#include "phrase_store/content/content_builder.h"
#include "phrase_store/content/mueller_parser.h"
#include "phrase_store/phrase_limits.h"

// The pair in code page 1251, or none when it cannot enter the content.
std::optional<ContentPair> FinishPair(const TextPair& pair);
