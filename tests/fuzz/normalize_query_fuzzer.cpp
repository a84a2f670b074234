// Any text through the query normalisation: the same length, none of the four characters
// left, every other character where it was.

#include <cstdlib>

#include "dictionary/query_normalizer.h"
#include "tests/fuzz/fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = FuzzText(data, size);
    const std::u16string normalized = NormalizeQuery(text);
    if (normalized.size() != text.size())
        std::abort();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t in = text[i];
        const char16_t out = normalized[i];
        const bool replaced = in == u'ё' || in == u'Ё' || in == u'«' || in == u'»';
        if (!replaced && out != in)
            std::abort();
        if (out == u'ё' || out == u'Ё' || out == u'«' || out == u'»')
            std::abort();
    }
    return 0;
}
