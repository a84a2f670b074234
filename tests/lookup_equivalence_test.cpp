// The lookup, however it narrows its reads, must give exactly what the plain algorithm gives:
// every row of the buckets and the "to " block visited, three working copies per row. The
// reference below is that algorithm, written out as directly as possible; both run over the
// built content for keys of every kind.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dictionary/lookup.h"
#include "dictionary/search_state.h"
#include "phrase_store/embedded_content.h"
#include "phrase_store/phrase_table.h"
#include "tests/support/fixture_content.h"
#include "tests/support/run_lookup.h"

namespace {

PhraseString Cut(const PhraseString& phrase, int length) {
    PhraseString cut = phrase;
    cut.length = static_cast<std::uint8_t>(std::min<int>(phrase.length, length));
    return cut;
}

struct Reference {
    PhraseString key, keyTo;
    std::vector<PhraseString> results;
    std::vector<PhraseString> variants;

    bool Seen(const PhraseRow& row) const {
        for (const PhraseString& v : variants) {
            if (PhrasesEqual(row.English, v) || PhrasesEqual(row.Russian, v))
                return true;
        }
        return false;
    }
    void Visit(std::int32_t r, const PhraseString& exactKey, bool englishKeyed) {
        const PhraseRow& row = Row(r);
        const PhraseString& keyField = englishKeyed ? row.English : row.Russian;
        if (PhrasesEqual(exactKey, keyField))
            results.push_back(englishKeyed ? row.Russian : row.English);
        if (variants.size() == 9)
            return;
        const int l = key.length;
        if (row.English.length > l) {
            const bool candidate = PhrasesEqual(key, Cut(row.English, l)) ||
                                   PhrasesEqual(keyTo, Cut(row.English, l + 3));
            if (candidate && !Seen(row))
                variants.push_back(row.English);
        }
        if (row.Russian.length > l && variants.size() < 9) {
            if (PhrasesEqual(key, Cut(row.Russian, l)) && !Seen(row))
                variants.push_back(row.Russian);
        }
    }
    Found Run(std::u16string_view text) {
        key = PhraseFromText(text);
        keyTo = PhraseFromText(u"to " + std::u16string(text));
        const PhraseBounds& b = TableBounds();
        const auto first = static_cast<unsigned char>(key.chars[0]);
        for (std::int32_t r = b.russianFirst; r <= b.russianLast; ++r) {
            if (static_cast<unsigned char>(Row(r).Russian.chars[0]) == first)
                Visit(r, key, false);
        }
        for (std::int32_t r = b.englishFirst; r <= b.englishLast; ++r) {
            if (static_cast<unsigned char>(Row(r).English.chars[0]) == first)
                Visit(r, key, true);
        }
        for (std::int32_t r = b.toBlockFirst; r <= b.toBlockLast; ++r)
            Visit(r, keyTo, true);
        Found found;
        for (const auto& p : results)
            found.results.push_back(Utf8(p));
        for (const auto& p : variants)
            found.variants.push_back(Utf8(p));
        return found;
    }
};

// Keys of every kind: one and two letters, whole keys of both halves, "to " keys, keys that
// stop short of a key or run past it, keys at the 52 to 55 character edges, and keys that
// begin with a byte no key begins with.
std::vector<std::u16string> Keys() {
    std::set<std::u16string> keys = {u"!",   u"(",    u"$x",  u"t",      u"to",
                                     u"to ", u"to r", u"run", u"to run", u"to to run",
                                     u"\"",  u"-",    u"7",   u"№",      u"OK"};
    const PhraseBounds& b = TableBounds();
    const std::int32_t rows = b.englishLast;
    const std::int32_t step = std::max<std::int32_t>(1, rows / 150);
    for (std::int32_t r = 1; r <= rows; r += step) {
        const PhraseString& key = r <= b.russianLast ? Row(r).Russian : Row(r).English;
        const std::u16string text = PhraseToText(key);
        keys.insert(text);
        keys.insert(text.substr(0, 1));
        keys.insert(text.substr(0, 2));
        keys.insert(text.substr(0, (text.size() + 1) / 2));
        keys.insert(text + u"s");
        if (text.starts_with(u"to "))
            keys.insert(text.substr(3, 2));
    }
    for (int length : {52, 53, 54, 55}) {
        keys.insert(std::u16string(length, u'a'));
        keys.insert(u"to " + std::u16string(length - 3, u'b'));
    }
    keys.erase(u"");
    return {keys.begin(), keys.end()};
}

TEST(LookupEquivalence, GivesWhatThePlainAlgorithmGivesOnTheBuiltContent) {
    ASSERT_EQ(LoadPhraseContent(EmbeddedPhraseContent()), LoadOutcome::Loaded);
    BuildBucketRanges();
    for (const std::u16string& key : Keys()) {
        Reference reference;
        EXPECT_EQ(RunLookup(key), reference.Run(key)) << "key \"" << Utf8(key) << "\"";
    }
}

}  // namespace
