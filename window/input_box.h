#pragma once
// The two flags of the input box's handlers.

#include <cstdint>

// While 1, a change of Edit1 runs no search ("Paste" and "History" set it while they fill
// the box themselves).
extern std::uint8_t SuppressSearch;
// Set when Up has taken a line into Edit1; the next key release there moves the caret to the end.
extern std::uint8_t CaretToEnd;
