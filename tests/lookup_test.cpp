#include "dictionary/lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/search_state.h"
#include "phrase_store/embedded_content.h"
#include "phrase_store/phrase_table.h"
#include "tests/support/fixture_content.h"
#include "tests/support/run_lookup.h"

namespace {

using Lines = std::vector<std::string>;

// RunLookup, and what must hold after every lookup.
Found Lookup(std::string_view key) {
    const std::u16string text = U16(key);
    const Found found = RunLookup(text);
    EXPECT_EQ(VariantSeen, 0);
    EXPECT_TRUE(PhrasesEqual(SearchKey, PhraseFromText(text)) &&
                PhrasesEqual(SearchKeyTo, PhraseFromText(u"to " + text)));
    for (std::int32_t i = VariantCount + 1; i <= kVariantCapacity; ++i) {
        EXPECT_EQ(Variants[i].length, 0) << "variant slot " << i;
    }
    if (ResultCount < kResultSlots) {
        EXPECT_EQ(Results[ResultCount + 1].length, 0);
    }
    return found;
}

void UseFixture(const std::vector<FixturePair>& pairs) {
    LoadFixture(pairs);
    BuildBucketRanges();
}

// A key of 55 characters whose prefixes are the long keys below.
const std::string kLong = "longwordsforlongkeysmakethelookupcutsearchkeystoatfifty";
const std::string kTo52 = "to " + kLong.substr(0, 52);         // 55: "to " and 52 of the key
const std::string kTo51z = "to " + kLong.substr(0, 51) + "z";  // 55, after kTo52
const std::string kLong54 = kLong.substr(0, 54);

const std::vector<FixturePair> kLongPairs = {
    {kTo52, "длинный глагол"}, {kTo51z, "другой глагол"}, {kLong54, "пятьдесят четыре"},
    {kLong, "пятьдесят пять"}, {"long", "длинный"},
};

struct LookupCase {
    const char* name;
    std::vector<FixturePair> pairs;
    std::string key;
    Lines results;
    Lines variants;
};

const LookupCase kLookupCases[] = {
    {"worked_example_DV",
     {{"DVD", "DVD-диск"},
      {"digital versatile disk", "DVD-диск"},
      {"digital video disk", "DVD-диск"},
      {"DVD player", "DVD-плеер"},
      {"DVD", "DVD-формат"},
      {"Dolby", "Dolby-система"},
      {"DVM", "цифровой вольтметр"},
      {"DNA", "ДНК"},
      {"to dive", "нырять"},
      {"video", "видео"}},
     "DV",
     {},
     {"DVD", "DVD-диск", "DVD player", "DVM"}},
    // "to decode" comes through SearchKeyTo: its first L + 3 characters are "to decod".
    {"decod",
     {{"decoder", "декодер"},
      {"decoding", "декодирование"},
      {"decoy", "приманка"},
      {"to decode", "декодировать"},
      {"to deck", "украшать"},
      {"to decorate", "украшать"}},
     "decod",
     {},
     {"decoder", "decoding", "to decode"}},
    // The Russian scan meets "SIM card" as the English side of "SIM-карта".
    {"SI",
     {{"SIM card", "SIM-карта"},
      {"SIDS", "синдром внезапной детской смерти"},
      {"SIM", "сим-карта"},
      {"SIS", "сестра"},
      {"SIT", "сидеть"},
      {"sit", "сидеть"}},
     "SI",
     {},
     {"SIM card", "SIDS", "SIM", "SIS", "SIT"}},
    // "nth" is turned away: its row's Russian phrase already stands in slot 1.
    {"n",
     {{"Nth", "n-ный"},
      {"nth", "n-ный"},
      {"name", "имя"},
      {"to name", "называть"},
      {"to nod", "кивать"},
      {"to do", "делать"}},
     "n",
     {},
     {"n-ный", "name", "to name", "to nod"}},
    // One translation text from two scans stands twice.
    {"north_translation_twice",
     {{"north", "север"},
      {"north", "северный"},
      {"north", "севернее"},
      {"northern", "северный"},
      {"to north", "севернее"},
      {"to north", "идти на север"}},
     "north",
     {"север", "севернее", "северный", "идти на север", "севернее"},
     {"northern", "to north"}},
    // "to OK" equals SearchKeyTo: a variant and the source of translations at once.
    {"OK_variant_equal_to_key_to",
     {{"OK", "ладно"},
      {"OK", "хорошо"},
      {"OK!", "отлично!"},
      {"OK?", "ладно?"},
      {"to OK", "одобрить"},
      {"to OK", "утвердить"}},
     "OK",
     {"ладно", "хорошо", "одобрить", "утвердить"},
     {"OK!", "OK?", "to OK"}},
    // The "to " rows also lie in the bucket of "t": the "to " scan looks for "to to run".
    {"to_run_no_to_to_run",
     {{"run", "бег"},
      {"to run", "бежать"},
      {"to run", "бегать"},
      {"to run away", "убежать"},
      {"to to", "туда-сюда"}},
     "to run",
     {"бегать", "бежать"},
     {"to run away"}},
    {"russian_scan_before_english_scan",
     {{"LT", "1016 кг"},
      {"gross ton", "1016 кг"},
      {"lg tn", "1016 кг"},
      {"long ton", "1016 кг"},
      {"1016 кг", "английская тонна"},
      {"1016 кг", "длинная тонна"},
      {"1016", "тысяча шестнадцать"}},
     "1016 кг",
     {"LT", "gross ton", "lg tn", "long ton", "английская тонна", "длинная тонна"},
     {}},
    {"no_bucket_in_either_half",
     {{"!important", "важно"}, {"to go", "идти"}, {"go", "иди"}},
     "$5",
     {},
     {}},
    // Neither half has "(", yet the "to " scan runs and finds the verb.
    {"to_scan_without_buckets",
     {{"to (be) off", "отключиться"}, {"off", "выключено"}},
     "(be) off",
     {"отключиться"},
     {"to (be) off"}},
    // Eight Russian variants, then a row whose English phrase takes slot 9 while its Russian
    // one begins with the key too; the exact test still runs on every later row.
    {"ninth_variant_from_the_english_test",
     {{"one", "X1"},
      {"two", "X2"},
      {"three", "X3"},
      {"four", "X4"},
      {"five", "X5"},
      {"six", "X6"},
      {"seven", "X7"},
      {"eight", "X8"},
      {"Xb", "X9"},
      {"Xc", "X90"},
      {"Xd", "икс-дэ"},
      {"X", "икс"}},
     "X",
     {"икс"},
     {"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8", "Xb"}},
    // Keys of 51 to 55 characters: SearchKeyTo keeps "to " and the first 52 characters.
    {"key_51_deletes_one_character_of_B",
     kLongPairs,
     kLong.substr(0, 51),
     {},
     {kLong54, kLong, kTo52, kTo51z}},
    {"key_52_key_to_is_whole",
     kLongPairs,
     kLong.substr(0, 52),
     {"длинный глагол"},
     {kLong54, kLong, kTo52}},
    {"key_53_key_to_is_cut",
     kLongPairs,
     kLong.substr(0, 53),
     {"длинный глагол"},
     {kLong54, kLong, kTo52}},
    {"key_54", kLongPairs, kLong54, {"пятьдесят четыре", "длинный глагол"}, {kLong, kTo52}},
    {"key_55_nothing_is_longer", kLongPairs, kLong, {"пятьдесят пять", "длинный глагол"}, {}},
};

void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << c.name;
}

class LookupCaseTest : public testing::TestWithParam<LookupCase> {};

TEST_P(LookupCaseTest, FindsTheTranslationsAndVariantsInOrder) {
    const LookupCase& c = GetParam();
    UseFixture(c.pairs);
    const Found found = Lookup(c.key);
    EXPECT_EQ(found.results, c.results);
    EXPECT_EQ(found.variants, c.variants);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LookupCaseTest, testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every entry is checked against the rows themselves, over two loadings in a row so that
// an entry of the first content does not survive into the second.
TEST(BuildBucketRanges, AnEntryExactlyForEachFirstByteOfAHalf) {
    const std::vector<FixturePair> first = {
        {"\"yes\"", "\"да\""}, {"apple", "яблоко"}, {"xylophone", "ксилофон"},
        {"-ish", "-ватый"},    {"7up", "7up"},      {"yes", "да"},
        {"yard", "ярд"},       {"CD", "CD-диск"},   {"lunar", "лунный"}};
    const std::vector<FixturePair> second = {{"apple", "яблоко"}, {"zoo", "зоопарк"}};
    for (const auto* pairs : {&first, &second}) {
        UseFixture(*pairs);
        const PhraseBounds& bounds = TableBounds();
        for (int b = 0; b < kByteValues; ++b) {
            for (const bool english : {false, true}) {
                const BucketRange& range =
                    english ? EnglishBucketRanges[b] : RussianBucketRanges[b];
                const std::int32_t halfFirst = english ? bounds.englishFirst : bounds.russianFirst;
                const std::int32_t halfLast = english ? bounds.englishLast : bounds.russianLast;
                std::vector<std::int32_t> rows;
                for (std::int32_t r = halfFirst; r <= halfLast; ++r) {
                    const PhraseString& key = english ? Row(r).English : Row(r).Russian;
                    if (static_cast<unsigned char>(key.chars[0]) == b)
                        rows.push_back(r);
                }
                SCOPED_TRACE(testing::Message()
                             << (english ? "English" : "Russian") << " byte " << b);
                ASSERT_EQ(range.present, !rows.empty());
                if (rows.empty())
                    continue;
                EXPECT_EQ(range.first, rows.front());
                EXPECT_EQ(range.last, rows.back());
                EXPECT_EQ(range.last - range.first + 1, static_cast<std::int32_t>(rows.size()));
            }
        }
    }
}

TEST(FindTranslations, DropsTranslationsBeyondTheLastSlot) {
    constexpr int kPairs = kResultSlots + 5;
    if (kBuiltPairCount < kPairs)
        GTEST_SKIP() << "the table holds fewer pairs";
    ASSERT_EQ(LoadPhraseContent(MakeOneKeyContent("run", kPairs)), LoadOutcome::Loaded);
    BuildBucketRanges();
    const Found found = Lookup("run");
    ASSERT_EQ(found.results.size(), static_cast<std::size_t>(kResultSlots));
    EXPECT_EQ(found.results.front(), "бег10001");
    EXPECT_EQ(found.results.back(), "бег11000");
}

// The built content: answers a reader can check in the dictionary.
class BuiltContentLookup : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(LoadPhraseContent(EmbeddedPhraseContent()), LoadOutcome::Loaded);
        BuildBucketRanges();
    }
};

TEST_F(BuiltContentLookup, RunGivesTheEnglishScanThenTheVerbs) {
    const Found found = Lookup("run");
    const Lines verbs = Lookup("to run").results;
    ASSERT_GT(verbs.size(), 1u);
    ASSERT_GT(found.results.size(), verbs.size());
    EXPECT_EQ(found.results.front(), "бег");
    // The English scan's translations of "run" come first, then the rows of "to run".
    const Lines tail(found.results.end() - static_cast<std::ptrdiff_t>(verbs.size()),
                     found.results.end());
    EXPECT_EQ(tail, verbs);
    EXPECT_EQ(verbs[0], "бегать");
    EXPECT_EQ(verbs[1], "бежать");
}

bool Holds(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(BuiltContentLookup, HouseAndДомTranslateEachOther) {
    const Found house = Lookup("house");
    const Found dom = Lookup("дом");
    EXPECT_TRUE(Holds(house.results, "дом"));
    EXPECT_TRUE(Holds(dom.results, "house"));
    EXPECT_TRUE(Holds(dom.results, "home"));
    ASSERT_EQ(dom.variants.size(), static_cast<std::size_t>(kVariantCapacity));
    for (const std::string& variant : dom.variants) {
        EXPECT_EQ(variant.rfind("дом", 0), 0u) << variant;
    }
}

TEST_F(BuiltContentLookup, AKeyWithoutABucketFindsNothing) {
    for (const char* key : {"$5", "!", "@home"}) {
        const Found found = Lookup(key);
        EXPECT_TRUE(found.results.empty() && found.variants.empty()) << key;
    }
}

}  // namespace
