#include "dictionary/lookup.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "dictionary/search_state.h"
#include "phrase_store/phrase_table.h"

std::array<BucketRange, kByteValues> RussianBucketRanges;
std::array<BucketRange, kByteValues> EnglishBucketRanges;

namespace {

using RowField = PhraseString PhraseRow::*;

unsigned char FirstByte(const PhraseString& phrase) {
    return static_cast<unsigned char>(phrase.chars[0]);
}

// `source` with its characters from position `keep` + 1 on deleted. The deletions of the
// variant step always reach the end of the phrase, so each one is a cut.
PhraseString CutCopy(const PhraseString& source, int keep) {
    PhraseString copy = source;
    copy.length = static_cast<std::uint8_t>(std::min<int>(source.length, keep));
    return copy;
}

void AddResult(const PhraseString& translation) {
    if (ResultCount >= kResultSlots)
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

// What a scan reads of a row before the row itself: for each field, one word that packs its
// first seven bytes (zero-padded: no phrase holds a zero byte) under its length in the top
// byte. A row is read only when these words show that it can pass the exact test or give a
// variant, so a scan streams 16 bytes a row instead of 112 and finds exactly the same rows.
using Digest = std::uint64_t;
constexpr int kDigestBytes = 7;
constexpr int kLengthShift = 56;

// Aligned like the table, so that their pages too can be huge.
alignas(kTableAlignment) Digest englishDigests[kTableRows];
alignas(kTableAlignment) Digest russianDigests[kTableRows];

// The bits of a digest that hold the first n bytes of its phrase, for n from 0 to 7.
constexpr std::array<Digest, kDigestBytes + 1> kHeadMasks = [] {
    std::array<Digest, kDigestBytes + 1> masks{};
    for (int n = 0; n <= kDigestBytes; ++n) {
        std::array<unsigned char, sizeof(Digest)> bytes{};
        for (int b = 0; b < n; ++b)
            bytes[b] = 0xFF;
        masks[n] = std::bit_cast<Digest>(bytes);
    }
    return masks;
}();

// The bits of a digest that hold the first `length` bytes of its phrase.
Digest HeadMask(int length) {
    return kHeadMasks[std::min(length, kDigestBytes)];
}

// The first `length` bytes of a phrase, at most seven, without its length. One fixed load,
// then the mask: the bytes past the phrase's length may hold anything.
Digest HeadOf(const PhraseString& phrase, int length) {
    static_assert(sizeof(Digest) <= kPhraseCapacity);
    Digest head;
    std::memcpy(&head, phrase.chars.data(), sizeof head);
    return head & HeadMask(std::min<int>(length, phrase.length));
}

Digest DigestOf(const PhraseString& phrase) {
    return HeadOf(phrase, phrase.length) | Digest{phrase.length} << kLengthShift;
}

// The digests of rows first to last of one half, and the entries for the first bytes of their
// key field `key`: one pass over the rows.
void DigestHalf(std::array<BucketRange, kByteValues>& ranges, std::int32_t first, std::int32_t last,
                RowField key) {
    ranges.fill(BucketRange{});
    for (std::int32_t r = first; r <= last; ++r) {
        const PhraseRow& row = Row(r);
        englishDigests[r - 1] = DigestOf(row.English);
        russianDigests[r - 1] = DigestOf(row.Russian);
        const PhraseString& k = row.*key;
        if (k.length == 0)
            continue;
        BucketRange& range = ranges[FirstByte(k)];
        if (!range.present)
            range = {r, r, true};
        else
            range.last = r;
    }
}

// What a row's digests must show. Exact: the key field's digest equals the key's. A variant:
// a field longer than the key whose head agrees with the key (A and C), or an English head
// that agrees with the first L + 3 bytes of SearchKeyTo (B).
struct Probe {
    Digest exact;
    Digest longerThanKey = Digest{SearchKey.length} << kLengthShift;
    Digest keyMask = HeadMask(SearchKey.length);
    Digest keyHead = HeadOf(SearchKey, SearchKey.length);
    Digest toMask = HeadMask(std::min<int>(SearchKey.length + 3, SearchKeyTo.length));
    Digest toHead = HeadOf(SearchKeyTo, SearchKeyTo.length) & toMask;

    bool MayGiveVariant(Digest english, Digest russian) const {
        const bool fromEnglish = english > longerThanKey + kLengthMask &&
                                 ((english & keyMask) == keyHead || (english & toMask) == toHead);
        const bool fromRussian =
            russian > longerThanKey + kLengthMask && (russian & keyMask) == keyHead;
        return fromEnglish || fromRussian;
    }

    static constexpr Digest kLengthMask = (Digest{1} << kLengthShift) - 1;
};

// Four rows at a time; built for AVX2 where the processor has it.
using Lanes = Digest __attribute__((vector_size(4 * sizeof(Digest))));
constexpr std::int32_t kBlockRows = 16;

// Whether any of the 16 rows from index i may pass the exact test of `keyDigests`, or, with
// `variants`, give a variant. The probe's tests are written out again on lanes: a vector may
// not cross a call into code built for another processor.
__attribute__((target_clones("avx2", "default"))) bool BlockMayPass(const Digest* keyDigests,
                                                                    std::int32_t i,
                                                                    const Probe& probe,
                                                                    bool variants) {
    const Digest longer = probe.longerThanKey + Probe::kLengthMask;
    Lanes any{};
    for (std::int32_t k = i; k < i + kBlockRows; k += 4) {
        Lanes key, english, russian;
        std::memcpy(&key, keyDigests + k, sizeof key);
        std::memcpy(&english, englishDigests + k, sizeof english);
        std::memcpy(&russian, russianDigests + k, sizeof russian);
        Lanes hit = key == probe.exact;
        if (variants) {
            hit |= (english > longer) & (((english & probe.keyMask) == probe.keyHead) |
                                         ((english & probe.toMask) == probe.toHead));
            hit |= (russian > longer) & ((russian & probe.keyMask) == probe.keyHead);
        }
        any |= hit;
    }
    return (any[0] | any[1] | any[2] | any[3]) != 0;
}

// Every row from first to last: the exact test of `key` against the row's key field, then the
// variant step. Once nine variants are held the variant step does nothing, and the rest of
// the range is probed for the exact test alone.
template <bool EnglishKeyed>
void Scan(std::int32_t first, std::int32_t last, const PhraseString& key) {
    constexpr RowField keyField = EnglishKeyed ? &PhraseRow::English : &PhraseRow::Russian;
    constexpr RowField translation = EnglishKeyed ? &PhraseRow::Russian : &PhraseRow::English;
    const Digest* const keyDigests = EnglishKeyed ? englishDigests : russianDigests;
    const Probe probe{DigestOf(key)};

    const auto visit = [&](std::int32_t r) {
        const std::int32_t i = r - 1;
        if (keyDigests[i] == probe.exact && PhrasesEqual(key, Row(r).*keyField))
            AddResult(Row(r).*translation);
        if (VariantCount < kVariantCapacity &&
            probe.MayGiveVariant(englishDigests[i], russianDigests[i]))
            VariantStep(Row(r));
    };
    std::int32_t r = first;
    while (r + kBlockRows - 1 <= last) {
        if (BlockMayPass(keyDigests, r - 1, probe, VariantCount < kVariantCapacity)) {
            for (std::int32_t k = 0; k < kBlockRows; ++k)
                visit(r + k);
        }
        r += kBlockRows;
    }
    for (; r <= last; ++r)
        visit(r);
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
    DigestHalf(RussianBucketRanges, bounds.russianFirst, bounds.russianLast, &PhraseRow::Russian);
    DigestHalf(EnglishBucketRanges, bounds.englishFirst, bounds.englishLast, &PhraseRow::English);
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
