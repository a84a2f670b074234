/*
 * Makes a span from two linker symbols, start and one past the end, without copying.
 */
#include "phrase_store/embedded_content.h"

extern "C" const unsigned char trelmondavix_phrase_content[];
extern "C" const unsigned char trelmondavix_phrase_content_end[];

std::span<const unsigned char> EmbeddedPhraseContent() {
    return {trelmondavix_phrase_content, trelmondavix_phrase_content_end};
}
