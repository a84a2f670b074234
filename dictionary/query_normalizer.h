#pragma once
// The normalisation of every query: "ё", "Ё", "«" and "»" are replaced before a search, since
// the stored phrases hold "е", "Е" and the straight double quote in their place.

#include <string>
#include <string_view>

// "ё" to "е", "Ё" to "Е", "«" and "»" to the straight double quote, in one pass.
std::u16string NormalizeQuery(std::u16string_view text);
