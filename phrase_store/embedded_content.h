#pragma once
// The built phrase content, embedded in the executable by the assembler and mapped read-only.

#include <span>

std::span<const unsigned char> EmbeddedPhraseContent();
