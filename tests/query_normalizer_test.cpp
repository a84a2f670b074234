/*
 * Checks that NormalizeQuery turns ё and Ё into е and Е and both guillemets into a straight quote,
 * unit for unit, first on a table of short edge cases and then on one very long text.
 */
#include "dictionary/query_normalizer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixture_content.h"

namespace {

TEST(NormalizeQuery, ReplacesTheFourCharactersAndNothingElse) {
    struct Case {
        const char* name;
        std::u16string text;
        std::u16string normalized;
    };
    // The text with a nul is built from a character list, since a std::u16string made from a plain
    // literal would end at the nul.
    const Case cases[] = {
        {"empty", u"", u""},
        {"none_of_the_four", u"Дом  на холме, to go!", u"Дом  на холме, to go!"},
        {"small_yo", u"ёлка", u"елка"},
        {"capital_yo", u"Ёж", u"Еж"},
        {"every_yo_not_only_the_first", u"ёёжЁЁ", u"еежЕЕ"},
        {"guillemets", u"«Правда»", u"\"Правда\""},
        {"all_four_mixed", u"»ё«Ё", u"\"е\"Е"},
        // The code points next to the four stay: ѐ, ђ, Ѐ, Ђ, ª, ¬, º, ¼.
        {"neighbours_stay", u"\u0450\u0452\u0400\u0402\u00aa\u00ac\u00ba\u00bc",
         u"\u0450\u0452\u0400\u0402\u00aa\u00ac\u00ba\u00bc"},
        {"nul_and_controls_stay", std::u16string{u'ё', u'\0', u'\t', u'ё'},
         std::u16string{u'е', u'\0', u'\t', u'е'}},
        {"surrogate_pair_stays", u"ё\U0001F600»", u"е\U0001F600\""},
        {"line_breaks_stay", u"ё\r\nЁ\n", u"е\r\nЕ\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8(NormalizeQuery(c.text)), Utf8(c.normalized)) << c.name;
    }
}

TEST(NormalizeQuery, NormalizesALongTextOfTheFourThroughout) {
    // Several megabytes, as a paste may bring: every unit is replaced, the length stays.
    std::u16string text;
    // 1 << 20 rounds of four units give 4,194,304 units, 8 MiB of UTF-16.
    for (int i = 0; i < 1 << 20; ++i)
        text += u"ёЁ«»";
    const std::u16string normalized = NormalizeQuery(text);
    // Fatal on a mismatch, because the substr below needs at least four units: on an empty result
    // size() - 4 would wrap around and substr would throw.
    ASSERT_EQ(normalized.size(), text.size());
    EXPECT_EQ(normalized.find_first_of(u"ёЁ«»"), std::u16string::npos);
    EXPECT_EQ(normalized.substr(normalized.size() - 4), u"еЕ\"\"");
}

}  // namespace
