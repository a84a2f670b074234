#pragma once
// The state of the last dictionary search: the two keys, the translations found and the
// prefix variants. SearchWord resets and fills it; the history, the Up key and the trainer
// read it. The trainer keeps its question row in ResultCount until the next search.

#include <array>
#include <cstdint>

#include "phrase_store/phrase_string.h"

inline constexpr std::int32_t kVariantCapacity = 9;

extern PhraseString SearchKey;
extern PhraseString SearchKeyTo;
// Slots numbered from 1; slot 0 is never used.
extern std::array<PhraseString, kResultSlots + 1> Results;
extern std::int32_t ResultCount;
extern std::array<PhraseString, kVariantCapacity + 1> Variants;
extern std::int32_t VariantCount;
extern std::uint8_t VariantSeen;
