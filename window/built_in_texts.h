#pragma once
// Texts built into the program: the author's name, which the fixed questions of the search
// answer with, and the address of the download page, shown on the start screen and in the
// no-translation notice.

#include <string_view>

inline constexpr std::u16string_view kAuthorName = u"Команда Трелмондавикс";
inline constexpr std::u16string_view kDownloadAddress =
    u"https://trelmondavix.example.org/download";
