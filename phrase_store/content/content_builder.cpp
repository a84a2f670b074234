/*
 * Turns a list of English and Russian phrase pairs, held as code page 1251 bytes, into one binary
 * block of rows and a summary of its counts. The rows go in twice, once sorted by the Russian
 * field and once by the English one, so that a key in either language leads to a contiguous run.
 * BuildContent checks fields first, then sorts, drops duplicates, checks the order, counts, and
 * serialises last. The first broken rule ends the build with a fault, and the bytes then stay
 * empty. PrintSummary reports the counts as UTF-8 text.
 */
#include "phrase_store/content/content_builder.h"

#include <algorithm>
#include <map>

#include "phrase_store/content/utf8.h"
#include "phrase_store/content_format.h"
#include "phrase_store/query_replacements.h"
#include "platform/code_page_1251.h"

namespace {

constexpr std::string_view kTo = "to ";

// Bytes the input box replaces in every query, so a field holding them could never match.
bool IsNormalisedAway(unsigned char b) {
    // The table's characters are code points, so the byte is decoded before the comparison.
    return std::any_of(std::begin(kQueryReplacements), std::end(kQueryReplacements),
                       [&](const auto& r) { return platform::Cp1251Char(b) == r.first; });
}

// Returns the first fault found, or nullopt for a field that may be stored. The empty test has to
// come first, because front() and back() need at least one character.
std::optional<std::string> FieldFault(std::string_view field) {
    if (field.empty())
        return "an empty field";
    if (field.size() > kPhraseCapacity)
        return "a field longer than " + std::to_string(kPhraseCapacity) + " characters";
    // The casts matter where char is signed: Cyrillic letters lie above 0x7F in code page 1251 and
    // would compare as negative, so they would pass for blanks.
    if (static_cast<unsigned char>(field.front()) <= 0x20 ||
        static_cast<unsigned char>(field.back()) <= 0x20) {
        return "a blank at an end of a field";
    }
    // Blanks inside a field are allowed, so only bytes below 0x20 are refused here, while the test
    // of the ends refuses 0x20 as well.
    for (const char c : field) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20)
            return "a control character";
        if (b == 0x98)
            return "the byte that code page 1251 leaves undefined";
        if (IsNormalisedAway(b))
            return "a character that every query replaces";
        // Decoding a byte and encoding the character again must give the same byte, otherwise a
        // query converted from text could not equal the stored field.
        if (platform::Cp1251BestFit(platform::Cp1251Char(b)) != b) {
            return "a byte that does not survive the conversion to text and back";
        }
    }
    return std::nullopt;
}

// One sorted copy of the rows. englishKeyed tells which field is the key and must agree with the
// order of the rows, which CheckHalf verifies.
struct Half {
    std::vector<ContentPair> rows;  // sorted by key, then by the other field
    bool englishKeyed = false;
    const std::string& Key(std::size_t i) const {
        return englishKeyed ? rows[i].english : rows[i].russian;
    }
};

// Counts key groups and first-byte buckets, and checks that the order is strictly ascending,
// which keeps every key group and every first-byte bucket contiguous.
std::optional<InvariantFault> CheckHalf(const Half& half, std::int32_t& keys, std::int32_t& buckets,
                                        KeyCount& largest) {
    keys = 0;
    buckets = 0;
    largest = {};
    std::int32_t groupSize = 0;
    for (std::size_t i = 0; i < half.rows.size(); ++i) {
        const std::string& key = half.Key(i);
        if (i > 0) {
            const ContentPair& previous = half.rows[i - 1];
            // The comparison is strict, so a repeated pair fails just as a misplaced one does.
            const bool ascending = half.englishKeyed
                                       ? std::tie(previous.english, previous.russian) <
                                             std::tie(half.rows[i].english, half.rows[i].russian)
                                       : std::tie(previous.russian, previous.english) <
                                             std::tie(half.rows[i].russian, half.rows[i].english);
            if (!ascending)
                return InvariantFault{"rows out of order", half.rows[i]};
        }
        // Equal keys are adjacent in sorted rows, so looking at the previous row is enough. Keys
        // "a", "a", "b" give 2 keys, 2 buckets and a largest group of "a" with 2 rows.
        const bool newKey = i == 0 || half.Key(i - 1) != key;
        if (newKey) {
            ++keys;
            groupSize = 0;
            if (i == 0 || half.Key(i - 1).front() != key.front())
                ++buckets;
        }
        ++groupSize;
        // On a tie the earlier key stays, since only a larger group replaces it.
        if (groupSize > largest.count)
            largest = {key, groupSize};
    }
    return std::nullopt;
}

// Writes the low byte first whatever the host's byte order: 258 becomes 02 01 00 00.
void AppendInt32(std::vector<unsigned char>& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length goes into a single byte, so kPhraseCapacity, which FieldFault enforces, must not
// exceed 255.
void AppendString(std::vector<unsigned char>& out, const std::string& s) {
    out.push_back(static_cast<unsigned char>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

}  // namespace

BuiltContent BuildContent(std::vector<ContentPair> pairs) {
    BuiltContent built;
    for (const ContentPair& pair : pairs) {
        for (const std::string* field : {&pair.english, &pair.russian}) {
            if (auto fault = FieldFault(*field)) {
                built.fault = InvariantFault{*fault, pair};
                return built;
            }
        }
        // The "to " block is sought among the English-keyed rows only, so a Russian key with this
        // prefix would lie outside it.
        if (pair.russian.starts_with(kTo)) {
            built.fault = InvariantFault{"a Russian field that begins with \"to \"", pair};
            return built;
        }
    }

    Half russian{std::move(pairs), false};
    std::sort(russian.rows.begin(), russian.rows.end(), [](const auto& a, const auto& b) {
        return std::tie(a.russian, a.english) < std::tie(b.russian, b.english);
    });
    // unique removes only neighbouring equals, so it has to follow the sort. The English half is
    // copied afterwards, which gives both halves the same number of rows.
    russian.rows.erase(std::unique(russian.rows.begin(), russian.rows.end()), russian.rows.end());
    Half english{russian.rows, true};
    std::sort(english.rows.begin(), english.rows.end());  // by english, then russian

    ContentSummary& summary = built.summary;
    summary.pairs = static_cast<std::int32_t>(russian.rows.size());
    // The tuples hold pointers, so CheckHalf writes its counts straight into the summary although
    // the tuples themselves are copied.
    for (auto [half, keys, buckets, largest] :
         {std::tuple{&russian, &summary.russianKeys, &summary.russianBuckets,
                     &summary.largestRussianGroup},
          std::tuple{&english, &summary.englishKeys, &summary.englishBuckets,
                     &summary.largestEnglishGroup}}) {
        if (auto fault = CheckHalf(*half, *keys, *buckets, *largest)) {
            built.fault = fault;
            return built;
        }
    }

    // The "to " block: the English keys that begin with "to ", contiguous by the order.
    const std::int32_t n = summary.pairs;
    const auto toBegin = std::find_if(english.rows.begin(), english.rows.end(),
                                      [](const auto& p) { return p.english.starts_with(kTo); });
    const auto toEnd = std::find_if(toBegin, english.rows.end(),
                                    [](const auto& p) { return !p.english.starts_with(kTo); });
    // If the block runs to the last row, this range is empty and any_of is false, so toEnd is
    // dereferenced only when it points at a row.
    if (std::any_of(toEnd, english.rows.end(),
                    [](const auto& p) { return p.english.starts_with(kTo); })) {
        built.fault = InvariantFault{"a \"to \" key outside the \"to \" block", *toEnd};
        return built;
    }
    // Row numbers start at 1 and run through both halves, with the English half at n + 1, and both
    // ends are inclusive. With n = 5 and "to " keys at English indexes 3 and 4, the block is rows
    // 9 to 10. Without such keys, the first number is 2n + 1 and the last 2n, so first > last
    // means an empty block.
    summary.toBlockFirst = n + 1 + static_cast<std::int32_t>(toBegin - english.rows.begin());
    summary.toBlockLast = n + static_cast<std::int32_t>(toEnd - english.rows.begin());

    // Exact results of one key: its Russian rows, its English rows and its "to " rows.
    std::map<std::string, std::int32_t> results;
    // Unlike results, this map gives a "to " row no extra count under the bare verb. Two "to run"
    // pairs and one "run" pair make 3 results for "run", but only 1 pair.
    std::map<std::string, std::int32_t> pairsPerKey;
    for (const ContentPair& p : russian.rows) {
        ++results[p.russian];
        ++results[p.english];
        if (p.english.starts_with(kTo))
            ++results[p.english.substr(kTo.size())];
        ++pairsPerKey[p.russian];
        ++pairsPerKey[p.english];
    }
    for (const auto& [key, count] : results) {
        if (count > summary.mostExactResults.count)
            summary.mostExactResults = {key, count};
    }
    // A count equal to kResultSlots still fits. The fault concerns a key and not one pair, so the
    // key fills the first field and the second stays empty.
    if (summary.mostExactResults.count > kResultSlots) {
        built.fault = InvariantFault{"a key with more translations than the result slots hold",
                                     {summary.mostExactResults.key, ""}};
        return built;
    }
    for (const auto& [key, count] : pairsPerKey)
        summary.topKeys.push_back({key, count});
    // partial_sort needs a middle position within the vector, so the limit of 20 shrinks when
    // there are fewer keys.
    const std::size_t top = std::min<std::size_t>(20, summary.topKeys.size());
    std::partial_sort(summary.topKeys.begin(), summary.topKeys.begin() + top, summary.topKeys.end(),
                      [](const KeyCount& a, const KeyCount& b) {
                          // Equal counts fall back to the key, which makes the list the same on
                          // every run, as partial_sort does not keep the order of equal elements.
                          return a.count != b.count ? a.count > b.count : a.key < b.key;
                      });
    summary.topKeys.resize(top);

    // The layout is the magic, three 32-bit integers (n and the two ends of the "to " block), n
    // Russian-keyed rows, then n English-keyed rows. In each row the key precedes the other field,
    // so the row order must match the numbering used for the block.
    std::vector<unsigned char>& out = built.bytes;
    out.assign(content_format::kMagic.begin(), content_format::kMagic.end());
    AppendInt32(out, n);
    AppendInt32(out, summary.toBlockFirst);
    AppendInt32(out, summary.toBlockLast);
    for (const ContentPair& p : russian.rows) {
        AppendString(out, p.russian);
        AppendString(out, p.english);
    }
    for (const ContentPair& p : english.rows) {
        AppendString(out, p.english);
        AppendString(out, p.russian);
    }
    return built;
}

std::string Utf8FromCp1251(std::string_view bytes) {
    std::u32string text;
    for (const char c : bytes)
        text.push_back(platform::Cp1251Char(static_cast<unsigned char>(c)));
    return EncodeUtf8(text);
}

void PrintSummary(std::ostream& out, const ContentSummary& s) {
    // Shows a key with its count, as in "run" (3), converted to UTF-8 because the summary keeps
    // keys in code page 1251.
    const auto key = [](const KeyCount& k) {
        std::string text(1, '"');
        text.append(Utf8FromCp1251(k.key)).append("\" (");
        text.append(std::to_string(k.count)).append(")");
        return text;
    };
    out << "pairs: " << s.pairs << "\n"
        << "distinct keys: Russian-keyed half " << s.russianKeys << ", English-keyed half "
        << s.englishKeys << "\n"
        << "first-byte buckets: Russian-keyed half " << s.russianBuckets << ", English-keyed half "
        << s.englishBuckets << "\n"
        << "largest key group: Russian-keyed half " << key(s.largestRussianGroup)
        << ", English-keyed half " << key(s.largestEnglishGroup) << "\n"
        << "\"to \" block: rows " << s.toBlockFirst << " to " << s.toBlockLast << "\n"
        << "most exact results for one key: " << key(s.mostExactResults) << " of " << kResultSlots
        << " slots\n"
        << "keys with the most pairs:";
    for (const KeyCount& k : s.topKeys)
        out << " " << key(k);
    out << "\n";
}
