#pragma once
// The characters every query is written without: the input box replaces them before a search,
// so the content holds the replacements too, or its phrases could never match.

#include <utility>

inline constexpr std::pair<char16_t, char16_t> kQueryReplacements[] = {
    {u'ё', u'е'},
    {u'Ё', u'Е'},
    {u'«', u'"'},
    {u'»', u'"'},
};
