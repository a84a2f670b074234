/*
 * Defines the globals that searches share, with both counts starting at 0.
 */
#include "dictionary/search_state.h"

PhraseString SearchKey;
PhraseString SearchKeyTo;
std::array<PhraseString, kResultSlots + 1> Results;
std::int32_t ResultCount = 0;
std::array<PhraseString, kVariantCapacity + 1> Variants;
std::int32_t VariantCount = 0;
// The duplicate test leaves this at 0 for the next row.
std::uint8_t VariantSeen = 0;
