#pragma once
// The runtime's string routine that the handlers rely on beyond plain std::u16string.

#include <string_view>

namespace platform {

// Removes every leading and trailing UTF-16 unit at or below U+0020, and nothing else:
// U+00A0 and the other Unicode spaces stay.
constexpr std::u16string_view Trim(std::u16string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] <= u' ')
        ++first;
    while (last > first && text[last - 1] <= u' ')
        --last;
    return text.substr(first, last - first);
}

}  // namespace platform
