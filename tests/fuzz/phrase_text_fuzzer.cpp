// Any text to a phrase and back: at most 55 characters, and a phrase survives the round trip.

#include <cstdlib>

#include "phrase_store/phrase_string.h"
#include "tests/fuzz/fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = FuzzText(data, size);
    const PhraseString phrase = PhraseFromText(text);
    if (phrase.length > kPhraseCapacity)
        std::abort();
    if (phrase.length != std::min<std::size_t>(text.size(), kPhraseCapacity) &&
        text.size() <= kPhraseCapacity) {
        // Only a surrogate pair, one character of two units, makes a phrase shorter.
        bool hasPair = false;
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            hasPair |= text[i] >= 0xD800 && text[i] <= 0xDBFF && text[i + 1] >= 0xDC00 &&
                       text[i + 1] <= 0xDFFF;
        }
        if (!hasPair)
            std::abort();
    }
    const std::u16string shown = PhraseToText(phrase);
    if (shown.size() != phrase.length)
        std::abort();
    if (!PhrasesEqual(PhraseFromText(shown), phrase))
        std::abort();
    return 0;
}
