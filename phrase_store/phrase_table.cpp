/*
 * Holds the phrase table and fills it from a content's bytes. Loading first empties the rows of an
 * earlier content, then checks the header, copies the strings row by row and sets the bounds last.
 * Each failure leaves zeroed rows and default bounds, so TableBounds describes either a complete
 * content or an empty table.
 */
#include "phrase_store/phrase_table.h"

#include <cstring>

#include "phrase_store/content_format.h"
#include "platform/memory.h"

// Aligned to the huge page size, so that the whole table can be backed by huge pages.
alignas(kTableAlignment) PhraseRow PhraseTable[kTableRows];

namespace {

PhraseBounds loadedBounds;

// Joins the bytes by shifts, so neither the machine's byte order nor the alignment of p matters:
// 2C 01 00 00 gives 300.
std::int32_t ReadInt32(const unsigned char* p) {
    return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                     std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
}

// Reads one stored string into `field`: its length byte and characters, nothing more.
bool StoreString(const unsigned char*& cursor, const unsigned char* end, PhraseString& field) {
    if (cursor == end)
        return false;
    const std::uint8_t length = *cursor;
    // All checks come before the copy, so a refused string leaves both the field and the cursor
    // unchanged. The length is compared with the bytes left after the length byte.
    if (length == 0 || length > kPhraseCapacity || end - cursor - 1 < length)
        return false;
    field.length = length;
    std::memcpy(field.chars.data(), cursor + 1, length);
    cursor += 1 + length;
    return true;
}

void ClearRows(std::int32_t count) {
    std::memset(static_cast<void*>(PhraseTable), 0, sizeof(PhraseRow) * count);
    loadedBounds = PhraseBounds{};
}

}  // namespace

const PhraseBounds& TableBounds() {
    return loadedBounds;
}

LoadOutcome LoadPhraseContent(std::span<const unsigned char> content) {
    using namespace content_format;
    // Without this, a shorter content would leave rows of the earlier one behind its own.
    if (loadedBounds.englishLast > 0)
        ClearRows(loadedBounds.englishLast);
    platform::AdviseHugePages(PhraseTable, sizeof PhraseTable);

    if (content.size() < kHeaderSize || std::memcmp(content.data(), kMagic.data(), kMagic.size())) {
        return LoadOutcome::NotAContent;
    }
    const std::int32_t pairs = ReadInt32(content.data() + kPairCountOffset);
    // Checked before doubling, so that 2 * pairs cannot overflow or pass the end of the table.
    if (pairs < 0 || pairs > kBuiltPairCount)
        return LoadOutcome::TooLarge;
    const std::int32_t rows = 2 * pairs;

    const unsigned char* cursor = content.data() + kHeaderSize;
    const unsigned char* const end = content.data() + content.size();
    for (std::int32_t r = 1; r <= rows; ++r) {
        PhraseRow& row = PhraseTable[r - 1];
        // The key is stored first in the content: with 3 pairs, rows 1 to 3 begin with the Russian
        // field and rows 4 to 6 with the English one.
        const bool russianKeyed = r <= pairs;
        PhraseString& key = russianKeyed ? row.Russian : row.English;
        PhraseString& other = russianKeyed ? row.English : row.Russian;
        if (!StoreString(cursor, end, key) || !StoreString(cursor, end, other)) {
            // Row r is cleared too, as its key may already be written.
            ClearRows(r);
            return LoadOutcome::Damaged;
        }
    }

    PhraseBounds bounds;
    bounds.pairCount = pairs;
    bounds.russianFirst = 1;
    bounds.russianLast = pairs;
    bounds.englishFirst = pairs + 1;
    bounds.englishLast = rows;
    bounds.toBlockFirst = ReadInt32(content.data() + kToBlockFirstOffset);
    bounds.toBlockLast = ReadInt32(content.data() + kToBlockLastOffset);
    const bool emptyBlock = bounds.toBlockLast < bounds.toBlockFirst;
    const bool blockInside =
        bounds.toBlockFirst >= bounds.englishFirst && bounds.toBlockLast <= bounds.englishLast;
    // Bytes left over after the last row also make the content damaged.
    if (cursor != end || (!emptyBlock && !blockInside)) {
        ClearRows(rows);
        return LoadOutcome::Damaged;
    }
    // An empty block is accepted whatever its row numbers, so they are replaced by an empty range
    // at the start of the English rows.
    if (emptyBlock) {
        bounds.toBlockFirst = bounds.englishFirst;
        bounds.toBlockLast = bounds.englishFirst - 1;
    }
    loadedBounds = bounds;
    return LoadOutcome::Loaded;
}
