#include "dictionary/query_normalizer.h"

namespace {

char16_t NormalizedChar(char16_t c) {
    switch (c) {
        case u'ё':
            return u'е';
        case u'Ё':
            return u'Е';
        case u'«':
        case u'»':
            return u'"';
        default:
            return c;
    }
}

}  // namespace

std::u16string NormalizeQuery(std::u16string_view text) {
    std::u16string normalized(text);
    for (char16_t& c : normalized)
        c = NormalizedChar(c);
    return normalized;
}
