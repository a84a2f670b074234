#include "window/lookup.h"

#include <algorithm>

#include "phrase_store/phrase_table.h"
#include "window/search_state.h"

std::array<BucketRange, kByteValues> RussianBucketRanges;
std::array<BucketRange, kByteValues> EnglishBucketRanges;

namespace {

using RowField = PhraseString PhraseRow::*;

unsigned char FirstByte(const PhraseString& phrase) {
    return static_cast<unsigned char>(phrase.chars[0]);
}

// Entries for the first bytes of `key` over rows first to last of one half.
void BuildRanges(std::array<BucketRange, kByteValues>& ranges, std::int32_t first,
                 std::int32_t last, RowField key) {
    ranges.fill(BucketRange{});
    for (std::int32_t r = first; r <= last; ++r) {
        const PhraseString& k = Row(r).*key;
        if (k.length == 0)
            continue;
        BucketRange& range = ranges[FirstByte(k)];
        if (!range.present)
            range = {r, r, true};
        else
            range.last = r;
    }
}

// `source` with its characters from position `keep` + 1 on deleted. The deletions of the
// variant step always reach the end of the phrase, so each one is a cut.
PhraseString CutCopy(const PhraseString& source, int keep) {
    PhraseString copy = source;
    copy.length = static_cast<std::uint8_t>(std::min<int>(source.length, keep));
    return copy;
}

void AddResult(const PhraseString& translation) {
    if (ResultCount >= kResultCapacity)
        return;
    ++ResultCount;
    CopyPhrase(Results[ResultCount], translation);
}

// A candidate passes unless either field of its row already stands in one of the nine slots.
bool PassesDuplicateTest(const PhraseRow& row) {
    for (int j = 1; j <= kVariantCapacity; ++j) {
        if (PhrasesEqual(row.English, Variants[j]) || PhrasesEqual(row.Russian, Variants[j]))
            VariantSeen = 1;
    }
    const bool passed = VariantSeen == 0;
    VariantSeen = 0;
    return passed;
}

void AddVariant(const PhraseString& phrase) {
    ++VariantCount;
    CopyPhrase(Variants[VariantCount], phrase);
}

// An English phrase longer than the key is a variant when it begins with the key, or when its
// first L + 3 characters equal SearchKeyTo; a Russian one when it begins with the key.
void VariantStep(const PhraseRow& row) {
    if (VariantCount == kVariantCapacity)
        return;
    const int keyLength = SearchKey.length;
    const PhraseString& english = row.English;
    const PhraseString& russian = row.Russian;

    if (english.length > keyLength && VariantCount < kVariantCapacity) {
        const PhraseString a = CutCopy(english, keyLength);
        bool candidate = PhrasesEqual(SearchKey, a);
        if (!candidate) {
            const PhraseString b = CutCopy(english, keyLength + 3);
            candidate = PhrasesEqual(SearchKeyTo, b);
        }
        if (candidate && PassesDuplicateTest(row))
            AddVariant(english);
    }

    if (russian.length > keyLength && VariantCount < kVariantCapacity) {
        const PhraseString c = CutCopy(russian, keyLength);
        if (PhrasesEqual(SearchKey, c) && PassesDuplicateTest(row))
            AddVariant(russian);
    }
}

// Every row from first to last: the exact test of `key` against the row's `keyField`, then
// the variant step.
void Scan(std::int32_t first, std::int32_t last, const PhraseString& key, RowField keyField,
          RowField translation) {
    for (std::int32_t r = first; r <= last; ++r) {
        const PhraseRow& row = Row(r);
        if (PhrasesEqual(key, row.*keyField))
            AddResult(row.*translation);
        VariantStep(row);
    }
}

// The bucket's rows, kept inside the half even should the ranges be stale.
void ScanBucket(const BucketRange& range, std::int32_t halfFirst, std::int32_t halfLast,
                RowField keyField, RowField translation) {
    if (!range.present)
        return;
    Scan(std::max(range.first, halfFirst), std::min(range.last, halfLast), SearchKey, keyField,
         translation);
}

}  // namespace

void BuildBucketRanges() {
    const PhraseBounds& bounds = TableBounds();
    BuildRanges(RussianBucketRanges, bounds.russianFirst, bounds.russianLast, &PhraseRow::Russian);
    BuildRanges(EnglishBucketRanges, bounds.englishFirst, bounds.englishLast, &PhraseRow::English);
}

void FindTranslations() {
    // The driver never passes an empty key; it would have no first byte to narrow the scans.
    if (SearchKey.length == 0)
        return;
    const PhraseBounds& bounds = TableBounds();
    const unsigned char first = FirstByte(SearchKey);
    ScanBucket(RussianBucketRanges[first], bounds.russianFirst, bounds.russianLast,
               &PhraseRow::Russian, &PhraseRow::English);
    ScanBucket(EnglishBucketRanges[first], bounds.englishFirst, bounds.englishLast,
               &PhraseRow::English, &PhraseRow::Russian);
    Scan(bounds.toBlockFirst, bounds.toBlockLast, SearchKeyTo, &PhraseRow::English,
         &PhraseRow::Russian);
}
