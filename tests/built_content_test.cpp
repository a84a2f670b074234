// The content the build made from the dictionaries, loaded into the table the way the program
// loads it, checked for every invariant the readers rely on, and for a few lookups a reader can
// check by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "phrase_store/embedded_content.h"
#include "phrase_store/phrase_table.h"
#include "tests/support/fixture_content.h"

namespace {

class BuiltContent : public testing::Test {
  protected:
    // Loads the table once for the whole suite. The tests share it and only read it, so they can
    // run in any order.
    static void SetUpTestSuite() {
        ASSERT_EQ(LoadPhraseContent(EmbeddedPhraseContent()), LoadOutcome::Loaded);
    }

    static const PhraseBounds& Bounds() { return TableBounds(); }

    // The text that orders the row's half: Russian up to russianLast, English above it. Other
    // returns the opposite field, so the checks below can treat both halves alike.
    static std::string Key(std::int32_t r) {
        return std::string(r <= Bounds().russianLast ? Row(r).Russian.View()
                                                     : Row(r).English.View());
    }
    static std::string Other(std::int32_t r) {
        return std::string(r <= Bounds().russianLast ? Row(r).English.View()
                                                     : Row(r).Russian.View());
    }

    // The translations of an exact key in the half it belongs to.
    static std::vector<std::string> Translations(std::string_view utf8Key, bool englishKey) {
        // The table holds Cp1251 bytes, so the key is converted before comparing and each result
        // is converted back for comparison with UTF-8 literals.
        const std::string key = Cp1251(utf8Key);
        std::vector<std::string> found;
        const std::int32_t first = englishKey ? Bounds().englishFirst : Bounds().russianFirst;
        const std::int32_t last = englishKey ? Bounds().englishLast : Bounds().russianLast;
        // Walks the whole half instead of searching by order, so a sorting mistake cannot hide a
        // match here.
        for (std::int32_t r = first; r <= last; ++r) {
            if (Key(r) == key)
                found.push_back(Utf8FromCp1251(Other(r)));
        }
        return found;
    }
};

// Cyrillic letters in Cp1251 lie above 0x7F; compared as signed chars they would sort before
// ASCII.
bool UnsignedLess(std::string_view a, std::string_view b) {
    return a < b;
}  // char_traits compares as unsigned

TEST_F(BuiltContent, FillsBothHalves) {
    const PhraseBounds& b = Bounds();
    EXPECT_EQ(b.pairCount, kBuiltPairCount);
    EXPECT_GE(b.pairCount, 180000);
    // Rows count from 1 and the halves adjoin. With 180000 pairs, Russian rows run from 1 to
    // 180000 and English rows from 180001 to 360000.
    EXPECT_EQ(b.russianFirst, 1);
    EXPECT_EQ(b.russianLast, b.pairCount);
    EXPECT_EQ(b.englishFirst, b.pairCount + 1);
    EXPECT_EQ(b.englishLast, 2 * b.pairCount);
}

TEST_F(BuiltContent, EveryFieldIsAWellFormedPhrase) {
    for (std::int32_t r = 1; r <= Bounds().englishLast; ++r) {
        for (const PhraseString* field : {&Row(r).English, &Row(r).Russian}) {
            const PhraseString& s = *field;
            // The length is checked first, because the loop over the padding, View and the front
            // and back accesses below all depend on it.
            ASSERT_GE(s.length, 1) << "row " << r;
            ASSERT_LE(s.length, 55) << "row " << r;
            // Unused bytes after the text must be zero, so that equal phrases also have equal
            // storage.
            for (std::size_t i = s.length; i < s.chars.size(); ++i)
                ASSERT_EQ(s.chars[i], 0) << "row " << r;
            for (const char c : s.View()) {
                const auto byte = static_cast<unsigned char>(c);
                ASSERT_GE(byte, 0x20) << "row " << r;
                // Cp1251 assigns no character to 0x98.
                ASSERT_NE(byte, 0x98) << "row " << r;
            }
            // A space is allowed inside a phrase but not at either end.
            ASSERT_GT(static_cast<unsigned char>(s.View().front()), 0x20) << "row " << r;
            ASSERT_GT(static_cast<unsigned char>(s.View().back()), 0x20) << "row " << r;
            // Converting to text and back must reproduce the phrase, which shows that no character
            // is lost or replaced on the way.
            const PhraseString back = PhraseFromText(PhraseToText(s));
            ASSERT_TRUE(PhrasesEqual(back, s)) << "row " << r << ": " << Utf8(s);
        }
    }
}

TEST_F(BuiltContent, HalvesAscendStrictlyAndHoldTheSamePairs) {
    std::vector<std::pair<std::string, std::string>> russianHalf, englishHalf;
    for (const auto& [first, last, english] :
         {std::tuple{Bounds().russianFirst, Bounds().russianLast, false},
          std::tuple{Bounds().englishFirst, Bounds().englishLast, true}}) {
        for (std::int32_t r = first; r <= last; ++r) {
            if (r > first) {
                // Rows are ordered by key and, within one key, by translation. The comparison is
                // strict, so a repeated row fails as well.
                const bool ascending = Key(r - 1) != Key(r) ? UnsignedLess(Key(r - 1), Key(r))
                                                            : UnsignedLess(Other(r - 1), Other(r));
                ASSERT_TRUE(ascending) << "rows " << r - 1 << " and " << r;
            }
            auto& half = english ? englishHalf : russianHalf;
            // Both halves store the pair as English, then Russian, whichever is the key, so that
            // the two lists can be compared directly.
            half.emplace_back(std::string(Row(r).English.View()),
                              std::string(Row(r).Russian.View()));
        }
    }
    // Each half has its own order in the table; sorting both lists the same way leaves only their
    // contents to compare.
    std::sort(russianHalf.begin(), russianHalf.end());
    std::sort(englishHalf.begin(), englishHalf.end());
    // Checking one half for repeated pairs is enough, since the next line requires the other to be
    // equal.
    EXPECT_TRUE(std::adjacent_find(englishHalf.begin(), englishHalf.end()) == englishHalf.end());
    EXPECT_TRUE(russianHalf == englishHalf);
}

TEST_F(BuiltContent, KeyGroupsAndBucketsAreContiguous) {
    for (const auto& [first, last] : {std::pair{Bounds().russianFirst, Bounds().russianLast},
                                      std::pair{Bounds().englishFirst, Bounds().englishLast}}) {
        // Holds the keys whose group has ended. For keys a, a, b, a the step to b closes a, and
        // the last a is then found among the closed keys and fails. Buckets work the same way on
        // the first byte of the key.
        std::set<std::string> closedKeys;
        std::set<char> closedBuckets;
        for (std::int32_t r = first + 1; r <= last; ++r) {
            if (Key(r) != Key(r - 1)) {
                closedKeys.insert(Key(r - 1));
                ASSERT_FALSE(closedKeys.contains(Key(r))) << "key group split at row " << r;
            }
            if (Key(r).front() != Key(r - 1).front()) {
                closedBuckets.insert(Key(r - 1).front());
                ASSERT_FALSE(closedBuckets.contains(Key(r).front())) << "bucket split at row " << r;
            }
        }
    }
}

TEST_F(BuiltContent, ToBlockHoldsExactlyTheEnglishKeysThatBeginWithTo) {
    const PhraseBounds& b = Bounds();
    // The block must hold at least one row; otherwise the comparison below could pass with no such
    // keys at all.
    ASSERT_LE(b.toBlockFirst, b.toBlockLast);
    for (std::int32_t r = b.englishFirst; r <= b.englishLast; ++r) {
        const bool inBlock = r >= b.toBlockFirst && r <= b.toBlockLast;
        // Comparing the two conditions for equality catches both a matching key outside the block
        // and a foreign key inside it. The prefix includes the space, so a word like today does
        // not count.
        ASSERT_EQ(Row(r).English.View().starts_with("to "), inBlock) << "row " << r;
    }
    for (std::int32_t r = b.russianFirst; r <= b.russianLast; ++r) {
        ASSERT_FALSE(Row(r).Russian.View().starts_with("to ")) << "row " << r;
    }
}

TEST_F(BuiltContent, NoKeyHasMoreExactResultsThanTheSlots) {
    std::map<std::string, int> results;
    // One half is enough, because both hold the same pairs; walking the other as well would count
    // each pair twice.
    for (std::int32_t r = Bounds().russianFirst; r <= Bounds().russianLast; ++r) {
        ++results[std::string(Row(r).Russian.View())];
        const std::string english(Row(r).English.View());
        ++results[english];
        // A key with this prefix also counts under the rest of its text: a row for "to run" adds
        // one to "to run" and one to "run".
        if (english.starts_with("to "))
            ++results[english.substr(3)];
    }
    for (const auto& [key, count] : results)
        ASSERT_LE(count, 1000) << Utf8FromCp1251(key);
}

TEST_F(BuiltContent, ReadersFindWhatTheyLookFor) {
    // A key may have several translations, so each check asks only that the expected one is among
    // them.
    const auto contains = [](const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    // The bare word and its form with "to" are separate exact keys, so the noun and the verb are
    // looked up apart.
    EXPECT_TRUE(contains(Translations("run", true), "бег"));
    EXPECT_TRUE(contains(Translations("to run", true), "бежать"));
    EXPECT_TRUE(contains(Translations("дом", false), "house"));
    EXPECT_TRUE(contains(Translations("собака", false), "dog"));
    EXPECT_TRUE(contains(Translations("in spite of", true), "несмотря на"));
    EXPECT_TRUE(contains(Translations("at least", true), "по крайней мере"));
    EXPECT_TRUE(contains(Translations("to give up", true), "отказаться"));
    EXPECT_TRUE(contains(Translations("to see", true), "видеть"));
    // Keys match byte for byte, including capitals and full stops.
    EXPECT_TRUE(contains(Translations("O.K.", true), "хорошо"));
    EXPECT_TRUE(contains(Translations("SOS", true), "радиосигнал бедствия"));
    EXPECT_TRUE(contains(Translations("on the run", true), "на ходу"));
}

}  // namespace
