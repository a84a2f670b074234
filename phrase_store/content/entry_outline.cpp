/*
 * Splits one dictionary entry into its headword, further spellings and a list of chunks, each
 * holding the text that follows one structural marker. OutlineEntry walks the lines in order:
 * ReadMarker proposes a marker by its shape alone, and OutlineEntry accepts or rejects it by
 * comparing its number with running counters. Text that is not an accepted marker goes through
 * AppendLine into the newest chunk. Once the lines are joined, TakeNamedSpellings moves the extra
 * spellings out of the Head chunk.
 */
#include "phrase_store/content/entry_outline.h"

#include <algorithm>
#include <optional>

#include "phrase_store/content/markup.h"
#include "phrase_store/content/script.h"

namespace {

// The letters of sub-senses, in the dictionary's order (й, ъ, ы and ь are not used).
constexpr std::u32string_view kSubSenseLetters = U"абвгдежзиклмнопрстуфхцчшщэюя";

struct Marker {
    ChunkKind kind;
    int number = 0;
    std::size_t length = 0;  // characters of the marker, including its blank
};

// The first character decides which form is tried: a line that opens with "_" or a digit but does
// not complete that form is plain text.
std::optional<Marker> ReadMarker(std::u32string_view line) {
    if (line.empty())
        return std::nullopt;
    if (line[0] == '_') {
        std::size_t end = 1;
        int value = 0;
        while (end < line.size() && (line[end] == 'I' || line[end] == 'V' || line[end] == 'X')) {
            value = value * 10 + 1;  // only its presence matters
            ++end;
        }
        // The numeral must end at a blank, a "[" or the line's end, so a label that merely begins
        // with one of these letters is not taken for a homonym.
        if (end > 1 && (end == line.size() || IsBlank(line[end]) || line[end] == '[')) {
            // The number is a 1 for each numeral letter, not an ordinal: "_I" gives 1, while "_II"
            // and "_IV" both give 11.
            return Marker{ChunkKind::Homonym, value, end};
        }
        return std::nullopt;
    }
    if (IsDigit(line[0])) {
        std::size_t end = 0;
        int value = 0;
        // At most three digits are read, so "1000)" is no marker: a "0" stands where the ")" must.
        while (end < line.size() && IsDigit(line[end]) && end < 3)
            value = value * 10 + (line[end++] - '0');
        if (end < line.size() && line[end] == ')')
            return Marker{ChunkKind::Sense, value, end + 1};
        if (end + 1 < line.size() && line[end] == '.')
            return Marker{ChunkKind::PartOfSpeech, value, end + 2};
        return std::nullopt;
    }
    if (line.size() >= 2 && line[1] == ')') {
        // As the list leaves out "й", "и)" gives 9 and "к)" gives 10, and the sequence check in
        // OutlineEntry sees no gap.
        const std::size_t place = kSubSenseLetters.find(line[0]);
        if (place != std::u32string_view::npos) {
            return Marker{ChunkKind::SubSense, static_cast<int>(place) + 1, 2};
        }
    }
    return std::nullopt;
}

// The spellings the head names after its transcription, each with a transcription of its own:
// "[dɪ'lu:sɪv], delusory [dɪ'lu:sərɪ] _a. обманчивый". They are taken out of the text.
std::vector<std::u32string> TakeNamedSpellings(std::u32string& head) {
    std::vector<std::u32string> spellings;
    const std::size_t start = head.find(']');
    if (start == std::u32string::npos)
        return spellings;
    std::size_t end = start + 1;
    for (;;) {
        const std::u32string_view rest = TrimBlanks(std::u32string_view(head).substr(end));
        const std::size_t open = rest.find('[');
        const std::size_t close = rest.find(']');
        if (!rest.starts_with(U",") || open == std::u32string_view::npos || close < open)
            break;
        const std::u32string_view name = TrimBlanks(rest.substr(1, open - 1));
        const bool spelling =
            !name.empty() && std::all_of(name.begin(), name.end(), [](char32_t c) {
                return IsLatin(c) || IsBlank(c) || c == '-' || c == '\'';
            });
        // The first name with other characters ends the search; it and what follows stay in the
        // head.
        if (!spelling)
            break;
        spellings.push_back(CollapseBlanks(name));
        // The size difference is where rest begins in head. This needs a head without trailing
        // blanks, which AppendLine ensures by trimming each line.
        end = head.size() - rest.size() + close + 1;
    }
    // In the example above this cuts ", delusory [dɪ'lu:sərɪ]" and keeps the first transcription
    // and the label. With no spelling found the length is 0.
    head.erase(start + 1, end - start - 1);
    return spellings;
}

}  // namespace

void AppendLine(std::u32string& text, std::u32string_view line) {
    line = TrimBlanks(line);
    if (line.empty())
        return;
    // A hyphen after a blank is a dash, not a broken word: "well-" and "known" give "well-known",
    // but "a -" and "b" give "a - b".
    const bool wordHyphen =
        text.size() >= 2 && text.back() == '-' && !IsBlank(text[text.size() - 2]);
    if (!text.empty() && !wordHyphen)
        text.push_back(' ');
    text.append(line);
}

EntryOutline OutlineEntry(std::u32string_view entry) {
    EntryOutline outline;
    const std::vector<std::u32string_view> lines = SplitLines(entry);
    std::size_t i = 0;
    while (i < lines.size() && TrimBlanks(lines[i]).empty())
        ++i;
    // A blank entry returns without even a Head chunk, so a caller must check before using the
    // first chunk.
    if (i == lines.size())
        return outline;
    // "hullo, hulloa": a headword line may list two spellings.
    for (std::u32string spelling : SplitOutside(lines[i++], ',')) {
        spelling = CollapseBlanks(spelling);
        if (spelling.empty())
            continue;
        if (outline.headword.empty()) {
            outline.headword = spelling;
        } else {
            outline.otherSpellings.push_back(spelling);
        }
    }
    // Pushed before any marker is read, so that text ahead of the first marker has a chunk to go
    // to.
    outline.chunks.push_back({ChunkKind::Head, 0, {}});

    // 0 means that none was seen yet at this level. An accepted marker clears the counters of the
    // levels below it.
    int lastPart = 0;
    int lastSense = 0;
    int lastSubSense = 0;
    for (; i < lines.size(); ++i) {
        std::u32string_view line = TrimBlanks(lines[i]);
        if (line.empty())
            continue;
        // A line may open with more than one marker: "1. _n. 1) ..." is rare but possible.
        bool opened = true;
        while (opened) {
            opened = false;
            const auto marker = ReadMarker(line);
            if (!marker)
                break;
            bool accept = false;
            switch (marker->kind) {
                case ChunkKind::Homonym:
                    accept = true;
                    lastPart = lastSense = lastSubSense = 0;
                    break;
                case ChunkKind::PartOfSpeech:
                    // Out of sequence only with a label after it: "2. _v." where the entry's
                    // "1. _n." is missing.
                    // Or one number ahead where the dictionary lost a part's marker ("1.", "3.").
                    // Or "2." after senses where the dictionary lost the part's "1.".
                    accept = marker->number == lastPart + 1 ||
                             (marker->number == 1 && lastPart > 0) ||
                             line.substr(marker->length).starts_with(U"_") ||
                             (lastPart > 0 && marker->number == lastPart + 2) ||
                             (lastPart == 0 && marker->number == 2 && lastSense > 0);
                    // A rejected marker leaves the counters alone: after part 2 a wrapped "7. "
                    // without a label is text, and "3." still opens a part.
                    if (accept) {
                        lastPart = marker->number;
                        lastSense = lastSubSense = 0;
                    }
                    break;
                case ChunkKind::Sense:
                    // After "2)", both "3)" and a fresh "1)" open a sense, while "5)" stays text.
                    accept = marker->number == lastSense + 1 || marker->number == 1;
                    if (accept) {
                        lastSense = marker->number;
                        lastSubSense = 0;
                    }
                    break;
                case ChunkKind::SubSense:
                    accept = marker->number == lastSubSense + 1 || marker->number == 1;
                    if (accept)
                        lastSubSense = marker->number;
                    break;
                case ChunkKind::Head:
                    break;
            }
            if (!accept)
                break;
            // "_I 1. 1) ..." opens three chunks in a row, the first two with empty text.
            outline.chunks.push_back({marker->kind, marker->number, {}});
            line = TrimBlanks(line.substr(marker->length));
            opened = !line.empty();
        }
        AppendLine(outline.chunks.back().text, line);
    }
    // Done last, since a spelling and its transcription may be wrapped over two lines.
    for (std::u32string& spelling : TakeNamedSpellings(outline.chunks.front().text))
        outline.otherSpellings.push_back(std::move(spelling));
    return outline;
}
