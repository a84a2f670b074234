#pragma once
// The lookup: the exact translations of SearchKey in both halves of the phrase table and in
// its "to " block, and up to nine longer phrases that begin with the key. It reads the table
// and the search state and touches no control.

#include <array>
#include <cstdint>

// The rows of one half whose key begins with one byte: first to last, inclusive. A byte that
// begins no key of the half has no entry, and `present` is false.
struct BucketRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
    bool present = false;
};

inline constexpr int kByteValues = 256;

// Indexed by the first byte of a key; computed from the loaded table by BuildBucketRanges.
extern std::array<BucketRange, kByteValues> RussianBucketRanges;
extern std::array<BucketRange, kByteValues> EnglishBucketRanges;

// Computes the first-byte row ranges of both halves, and the digest of every row that the
// scans read first, from the loaded table. Runs after every loading of the table and before
// the first search.
void BuildBucketRanges();

// Fills Results and Variants for SearchKey and SearchKeyTo, counting up from the counts it
// finds. The caller has emptied the lists and set both counts to 0. Scans the Russian bucket
// of the key's first byte, then its English bucket, then the whole "to " block, every row of
// each. A translation beyond the last slot of Results is dropped and not counted.
void FindTranslations();
