#pragma once
// The history: up to nine distinct queries that found something, newest in the lowest used
// slot. An empty entry is a free slot; the used entries always end at slot 9.

#include <array>
#include <cstdint>

#include "phrase_store/phrase_string.h"

inline constexpr int kHistorySize = 9;

// Entries numbered from 1; entry 0 is never used.
extern std::array<PhraseString, kHistorySize + 1> History;
extern std::uint8_t HistoryHit;

// Records the query of a search that found something: SearchKey goes into the highest free
// slot unless it, or SearchKeyTo, is held already; a query already held is neither stored
// again nor moved. With all nine in use, the entries move one slot up, the one in slot 9
// drops out, and SearchKey takes slot 1.
void RecordQuery();
