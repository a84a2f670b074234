/*
 * Loads small contents into the one global phrase table and checks its rows, its bounds and the
 * refusal of damaged bytes. TableBounds() and Row() show the result of the latest load, so each
 * test loads its own content first. Rows count from 1, and each pair is stored twice: in a half
 * ordered by Russian, then in a half ordered by English.
 */
#include "phrase_store/phrase_table.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/fixture_content.h"

namespace {

// True when the array holds only zeros from the phrase's length to its end, so leftovers of a
// longer phrase are found.
bool ZeroBehind(const PhraseString& s) {
    for (std::size_t i = s.length; i < s.chars.size(); ++i) {
        if (s.chars[i] != 0)
            return false;
    }
    return true;
}

// "run" and "to run" occur twice with different translations, so equal keys must each keep their
// own row.
const std::vector<FixturePair> kPairs = {
    {"run", "бег"},          {"run", "пробег"},       {"to run", "бежать"},
    {"to run", "бегать"},    {"house", "дом"},        {"to house", "приютить"},
    {"\"ok\"", "\"ладно\""}, {"zymosis", "брожение"}, {"DVD", "DVD-диск"},
};

TEST(LoadPhraseContent, FillsBothHalvesInOrder) {
    LoadFixture(kPairs);
    const PhraseBounds& b = TableBounds();
    // Fatal, because the row numbers below follow from it: nine pairs take rows 1 to 9 by Russian
    // and 10 to 18 by English.
    ASSERT_EQ(b.pairCount, 9);
    EXPECT_EQ(b.russianFirst, 1);
    EXPECT_EQ(b.russianLast, 9);
    EXPECT_EQ(b.englishFirst, 10);
    EXPECT_EQ(b.englishLast, 18);

    // Russian-keyed half: by Russian, the straight quote first; English-keyed half by English.
    EXPECT_EQ(Utf8(Row(1).Russian), "\"ладно\"");
    EXPECT_EQ(Utf8(Row(1).English), "\"ok\"");
    EXPECT_EQ(Utf8(Row(9).Russian), "пробег");  // "о" after "и"
    EXPECT_EQ(Utf8(Row(10).English), "\"ok\"");
    EXPECT_EQ(Utf8(Row(11).English), "DVD");
    EXPECT_EQ(Utf8(Row(18).English), "zymosis");

    for (std::int32_t r = 1; r <= b.englishLast; ++r) {
        EXPECT_GE(Row(r).English.length, 1);
        EXPECT_GE(Row(r).Russian.length, 1);
        EXPECT_TRUE(ZeroBehind(Row(r).English) && ZeroBehind(Row(r).Russian)) << "row " << r;
    }
}

TEST(LoadPhraseContent, BoundsTheToBlock) {
    LoadFixture(kPairs);
    const PhraseBounds& b = TableBounds();
    // English keys in order: "ok", DVD, house, run, run, to house, to run, to run, zymosis.
    EXPECT_EQ(b.toBlockFirst, 15);
    // The English half starts at row 10, so the sixth to eighth keys in that order are rows 15 to
    // 17.
    EXPECT_EQ(b.toBlockLast, 17);
    EXPECT_EQ(Utf8(Row(b.toBlockFirst).English), "to house");
    EXPECT_EQ(Utf8(Row(b.toBlockLast).English), "to run");

    LoadFixture({{"run", "бег"}});
    // With no "to " key the block is empty, shown by a last row before the first; a loop from
    // first to last then runs zero times.
    EXPECT_LT(TableBounds().toBlockLast, TableBounds().toBlockFirst);
}

TEST(LoadPhraseContent, ReloadingReplacesTheWholeTable) {
    LoadFixture(kPairs);
    const std::vector<unsigned char> content = MakeFixtureContent({{"a", "а"}});
    ASSERT_EQ(LoadPhraseContent(content), LoadOutcome::Loaded);
    // One pair fills rows 1 and 2, so row 3 is the first that has to be cleared.
    EXPECT_EQ(TableBounds().pairCount, 1);
    // Rows of the earlier content are zero again, and a second load changes nothing.
    EXPECT_EQ(Row(3).English.length, 0);
    EXPECT_TRUE(ZeroBehind(Row(1).English));
    std::vector<unsigned char> before(sizeof(PhraseRow) * 2);
    // Two adjacent rows are saved as raw memory, so the later comparison also covers the bytes
    // behind each phrase.
    std::memcpy(before.data(), &Row(1), before.size());
    ASSERT_EQ(LoadPhraseContent(content), LoadOutcome::Loaded);
    EXPECT_EQ(std::memcmp(before.data(), &Row(1), before.size()), 0);
}

TEST(LoadPhraseContent, LongestAndShortestStrings) {
    const std::string longest(55, 'x');
    LoadFixture({{"a", "я"}, {"b", longest}});
    // Bytes must be ordered as unsigned: "я" is 0xFF and comes after "x", but as a signed char it
    // would be -1 and come first.
    EXPECT_EQ(Row(1).Russian.length, 55);  // 'x' < 'я'
    EXPECT_EQ(Row(2).Russian.length, 1);
    EXPECT_EQ(Row(2).Russian.chars[0], '\xff');
    EXPECT_TRUE(ZeroBehind(Row(2).Russian));
}

TEST(LoadPhraseContent, RefusesDamagedContentAndLeavesTheTableEmpty) {
    // The damaged cases, apart from the empty one, are copies of this content with one change
    // each, so an outcome can be traced to that change. The offsets used below depend on the
    // content's layout and have to move with it.
    const std::vector<unsigned char> good = MakeFixtureContent(kPairs);
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        LoadOutcome outcome;
    };
    std::vector<unsigned char> badMagic = good;
    badMagic[0] = 'X';
    std::vector<unsigned char> truncated(good.begin(), good.end() - 3);
    std::vector<unsigned char> trailing = good;
    trailing.push_back(1);
    std::vector<unsigned char> zeroLength = good;
    zeroLength[20] = 0;
    std::vector<unsigned char> tooMany = good;
    tooMany[11] = 0x7f;
    std::vector<unsigned char> blockOutside = good;
    blockOutside[12] = 1;  // the "to " block would begin in the Russian-keyed half
    const Case cases[] = {
        {"empty", {}, LoadOutcome::NotAContent},
        {"bad_magic", badMagic, LoadOutcome::NotAContent},
        {"truncated", truncated, LoadOutcome::Damaged},
        {"trailing_bytes", trailing, LoadOutcome::Damaged},
        {"zero_length_string", zeroLength, LoadOutcome::Damaged},
        {"more_pairs_than_rows", tooMany, LoadOutcome::TooLarge},
        {"to_block_outside", blockOutside, LoadOutcome::Damaged},
    };
    for (const Case& c : cases) {
        // A good table is loaded before each refusal. The zero count and the empty row then prove
        // that the refusal cleared the table, not that it was never filled.
        LoadFixture(kPairs);
        EXPECT_EQ(LoadPhraseContent(c.bytes), c.outcome) << c.name;
        EXPECT_EQ(TableBounds().pairCount, 0) << c.name;
        EXPECT_EQ(Row(1).English.length, 0) << c.name;
    }
}

}  // namespace
