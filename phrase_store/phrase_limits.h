#pragma once
// The limits that the phrases, the content built for the table and the readers of the table
// share: the converter and the content builder check the content against them, the program
// holds its phrases and results within them.

#include <cstddef>
#include <cstdint>

// Characters of one phrase (code page 1251, one byte each).
inline constexpr std::size_t kPhraseCapacity = 55;

// The UTF-16 units of a control's text that become a phrase; the rest is never read.
inline constexpr std::size_t kConvertedUnits = 255;

// The translations one search can list; no key of the content may have more.
inline constexpr std::int32_t kResultSlots = 1000;
