/*
 * Checks the phrase strings of limited length: how UTF-16 text is cut and turned into code page
 * 1251 bytes, how it comes back, and how phrases are compared and copied. Most checks build a
 * phrase from text or bytes and look at its length, its View() or the text it converts back to.
 * The tests share no state, so they can run in any order.
 */
#include "phrase_store/phrase_string.h"

#include <gtest/gtest.h>

#include "tests/support/fixture_content.h"

namespace {

TEST(PhraseFromText, KeepsTheFirst55Characters) {
    struct Case {
        const char* name;
        std::u16string text;
        std::size_t length;
    };
    const Case cases[] = {
        {"empty", u"", 0},
        {"one", u"a", 1},
        {"exactly_55", std::u16string(55, u'x'), 55},
        {"sixty", std::u16string(60, u'x'), 55},
        {"three_hundred", std::u16string(300, u'x'), 55},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PhraseFromText(c.text).length, c.length) << c.name;
    }
    std::u16string sixty;
    for (int i = 0; i < 60; ++i)
        sixty.push_back(static_cast<char16_t>(u'a' + i % 26));
    EXPECT_EQ(PhraseToText(PhraseFromText(sixty)), sixty.substr(0, 55));
}

TEST(PhraseFromText, ConvertsThroughCodePage1251) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string bytes;
    };
    // The "no_break_space" literal is split because \xa0b would be read as one hex escape. The
    // last row passes a length of 3, since its string would otherwise end at the NUL.
    const Case cases[] = {
        {"cyrillic", u"дом", "\xe4\xee\xec"},
        {"yo_small", u"ё", "\xb8"},
        {"yo_capital", u"Ё", "\xa8"},
        {"no_break_space", u"a\u00a0b",
         "a\xa0"
         "b"},
        {"numero", u"№", "\xb9"},
        {"diacritic_folds", u"café Ångström", "cafe Angstrom"},
        {"cjk_is_question_mark", u"水", "?"},
        {"pair_outside_bmp_is_one_char", u"a\U0001F600b", "a?b"},
        {"lone_high_surrogate", std::u16string{u'a', char16_t{0xD800}, u'b'}, "a?b"},
        {"lone_low_surrogate", std::u16string{char16_t{0xDC00}}, "?"},
        {"nul_stays", std::u16string{u'a', u'\0', u'b'}, std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PhraseFromText(c.text).View(), c.bytes) << c.name;
    }
}

TEST(PhraseFromText, OnlyThe255FirstUnitsAreConverted) {
    // 254 units then a surrogate pair cut in half: the lone high surrogate becomes "?".
    std::u16string text(254, u'x');
    text += u"\U0001F600";
    EXPECT_EQ(PhraseFromText(text).length, 55);
}

TEST(PhraseToText, RoundTripsEveryDefinedByte) {
    for (int b = 0x20; b < 0x100; ++b) {
        // Code page 1251 assigns no character to 0x98, so that byte cannot make the round trip.
        if (b == 0x98)
            continue;
        const std::string bytes(1, static_cast<char>(b));
        const PhraseString phrase = PhraseFromBytes(bytes);
        EXPECT_EQ(PhraseFromText(PhraseToText(phrase)).View(), bytes) << "byte " << b;
    }
}

TEST(PhrasesEqual, IsExactOnLengthAndBytes) {
    EXPECT_TRUE(PhrasesEqual(Phrase("run"), Phrase("run")));
    EXPECT_FALSE(PhrasesEqual(Phrase("Run"), Phrase("run")));
    EXPECT_FALSE(PhrasesEqual(Phrase("run "), Phrase("run")));
    EXPECT_TRUE(PhrasesEqual(PhraseString{}, PhraseString{}));
    // Bytes past the length are no part of the value.
    PhraseString stale = Phrase("runner");
    // The array still holds "runner"; only the length now says "run".
    stale.length = 3;
    EXPECT_TRUE(PhrasesEqual(stale, Phrase("run")));
}

TEST(CopyPhrase, KeepsAllOf55AndLeavesTheRestOfTheDestination) {
    const PhraseString longest = PhraseFromText(std::u16string(55, u'я'));
    PhraseString copy;
    CopyPhrase(copy, longest);
    EXPECT_TRUE(PhrasesEqual(copy, longest));

    PhraseString destination = Phrase("abcdef");
    CopyPhrase(destination, Phrase("xy"));
    EXPECT_EQ(destination.View(), "xy");
    // Two characters were copied over "abcdef", so index 2 keeps its old "c". Readers of a copy
    // must go by the length, not look for a zero.
    EXPECT_EQ(destination.chars[2], 'c');
}

}  // namespace
