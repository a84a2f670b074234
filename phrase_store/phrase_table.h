#pragma once
// The phrase table: every pair of the content twice, rows 1 to N sorted by the Russian field
// and rows N+1 to 2N by the English field, both in unsigned byte order. It is static,
// zero-filled storage, written once by LoadPhraseContent inside FormCreate and only read
// afterwards, by the lookup and by the trainer.

#include <cstddef>
#include <cstdint>
#include <span>

#include "phrase_store/phrase_content_size.h"
#include "phrase_store/phrase_string.h"

struct PhraseRow {
    PhraseString English;
    PhraseString Russian;
};
static_assert(sizeof(PhraseRow) == 112);

// Rows of the built content; a smaller content (a test's) uses a prefix of them.
inline constexpr std::int32_t kTableRows = 2 * kBuiltPairCount;

inline constexpr std::size_t kTableAlignment = std::size_t{2} << 20;

extern PhraseRow PhraseTable[kTableRows];

// Row r, numbered from 1 as everywhere in the program.
inline const PhraseRow& Row(std::int32_t r) {
    return PhraseTable[r - 1];
}

// The bounds of the loaded content, all inclusive row numbers.
struct PhraseBounds {
    std::int32_t pairCount = 0;
    std::int32_t russianFirst = 1;
    std::int32_t russianLast = 0;
    std::int32_t englishFirst = 1;
    std::int32_t englishLast = 0;
    std::int32_t toBlockFirst = 1;  // the English keys that begin with "to "
    std::int32_t toBlockLast = 0;
};

const PhraseBounds& TableBounds();

enum class LoadOutcome { Loaded, NotAContent, TooLarge, Damaged };

// Copies a content (see content_format.h) into the table. A content that does not check out
// leaves the table empty. Loading over an earlier content replaces it whole.
LoadOutcome LoadPhraseContent(std::span<const unsigned char> content);
