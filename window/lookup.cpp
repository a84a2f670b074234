#include "window/lookup.h"

#include <algorithm>
#include <cstring>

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

// What a scan reads of a row before the row itself: the lengths and the first eight bytes of
// both fields, zero-padded (no phrase holds a zero byte). A row is read only when its digest
// shows that it can pass the exact test or give a variant, so a scan streams 24 bytes a row
// instead of 112 and finds exactly the same rows.
using Head = std::uint64_t;

struct RowDigest {
    Head englishHead;
    Head russianHead;
    std::uint8_t englishLength;
    std::uint8_t russianLength;
};

RowDigest rowDigests[kTableRows];

// The first `length` bytes of a phrase, at most eight.
Head HeadOf(const PhraseString& phrase, int length) {
    Head head = 0;
    std::memcpy(&head, phrase.chars.data(), std::min<int>({length, phrase.length, sizeof head}));
    return head;
}

Head HeadOf(const PhraseString& phrase) {
    return HeadOf(phrase, phrase.length);
}

// The bits of a head that hold its first `length` bytes.
Head HeadMask(int length) {
    constexpr std::array<unsigned char, sizeof(Head)> kOnes = {0xFF, 0xFF, 0xFF, 0xFF,
                                                               0xFF, 0xFF, 0xFF, 0xFF};
    Head mask = 0;
    std::memcpy(&mask, kOnes.data(), std::min<int>(length, sizeof mask));
    return mask;
}

const RowDigest& Digest(std::int32_t r) {
    return rowDigests[r - 1];
}

// What a row's digest must show to be worth the variant step: a field longer than the key
// whose head agrees with the key (A and C), or an English head that agrees with the first
// L + 3 bytes of SearchKeyTo (B).
struct VariantProbe {
    int keyLength = SearchKey.length;
    Head keyMask = HeadMask(keyLength);
    Head keyHead = HeadOf(SearchKey);
    Head toMask = HeadMask(std::min<int>(keyLength + 3, SearchKeyTo.length));
    Head toHead = HeadOf(SearchKeyTo);

    // Written with & and | rather than && and ||: nearly every row fails, and a scan without
    // branches on the row's bytes keeps its pace.
    bool MayGiveVariant(const RowDigest& d) const {
        const bool english =
            (d.englishLength > keyLength) &
            (((d.englishHead & keyMask) == keyHead) | ((d.englishHead & toMask) == toHead));
        const bool russian = (d.russianLength > keyLength) & ((d.russianHead & keyMask) == keyHead);
        return english | russian;
    }
};

// The head and length an exact test needs, taken out of the key once per scan.
template <bool EnglishKeyed>
struct ExactProbe {
    int length;
    Head head;

    bool MayBeEqual(const RowDigest& d) const {
        const int rowLength = EnglishKeyed ? d.englishLength : d.russianLength;
        const Head rowHead = EnglishKeyed ? d.englishHead : d.russianHead;
        return (rowLength == length) & (rowHead == head);
    }
};

// Every row from first to last: the exact test of `key` against the row's key field, then the
// variant step. Once nine variants are held the variant step does nothing, and the rest of
// the range gets the exact test alone.
template <bool EnglishKeyed>
void Scan(std::int32_t first, std::int32_t last, const PhraseString& key) {
    constexpr RowField keyField = EnglishKeyed ? &PhraseRow::English : &PhraseRow::Russian;
    constexpr RowField translation = EnglishKeyed ? &PhraseRow::Russian : &PhraseRow::English;
    const ExactProbe<EnglishKeyed> exact{key.length, HeadOf(key)};
    const auto exactTest = [&](std::int32_t r) {
        if (PhrasesEqual(key, Row(r).*keyField))
            AddResult(Row(r).*translation);
    };

    const VariantProbe variant;
    std::int32_t r = first;
    for (; r <= last && VariantCount < kVariantCapacity; ++r) {
        const bool mayBeEqual = exact.MayBeEqual(Digest(r));
        const bool mayGiveVariant = variant.MayGiveVariant(Digest(r));
        if (mayBeEqual | mayGiveVariant) [[unlikely]] {
            if (mayBeEqual)
                exactTest(r);
            if (mayGiveVariant)
                VariantStep(Row(r));
        }
    }
    for (; r <= last; ++r) {
        if (exact.MayBeEqual(Digest(r))) [[unlikely]]
            exactTest(r);
    }
}

// The bucket's rows, kept inside the half even should the ranges be stale.
template <bool EnglishKeyed>
void ScanBucket(const BucketRange& range, std::int32_t halfFirst, std::int32_t halfLast) {
    if (!range.present)
        return;
    Scan<EnglishKeyed>(std::max(range.first, halfFirst), std::min(range.last, halfLast), SearchKey);
}

}  // namespace

void BuildBucketRanges() {
    const PhraseBounds& bounds = TableBounds();
    BuildRanges(RussianBucketRanges, bounds.russianFirst, bounds.russianLast, &PhraseRow::Russian);
    BuildRanges(EnglishBucketRanges, bounds.englishFirst, bounds.englishLast, &PhraseRow::English);
    for (std::int32_t r = 1; r <= bounds.englishLast; ++r) {
        const PhraseRow& row = Row(r);
        rowDigests[r - 1] = {HeadOf(row.English), HeadOf(row.Russian), row.English.length,
                             row.Russian.length};
    }
}

void FindTranslations() {
    // The driver never passes an empty key; it would have no first byte to narrow the scans.
    if (SearchKey.length == 0)
        return;
    const PhraseBounds& bounds = TableBounds();
    const unsigned char first = FirstByte(SearchKey);
    ScanBucket<false>(RussianBucketRanges[first], bounds.russianFirst, bounds.russianLast);
    ScanBucket<true>(EnglishBucketRanges[first], bounds.englishFirst, bounds.englishLast);
    Scan<true>(bounds.toBlockFirst, bounds.toBlockLast, SearchKeyTo);
}
