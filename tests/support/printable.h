#pragma once
// Texts of the window in the tests' messages: UTF-16 as readable UTF-8, with control
// characters and unpaired surrogates escaped.

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 for messages, cut after `limit` units with "...".
std::string Printable(std::u16string_view text, std::size_t limit = 80);
