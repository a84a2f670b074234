#pragma once
// The outline of one Mueller entry: its headword as written on the first line, then the text
// under each structural marker, with the wrapped lines joined. The markers stand at the start
// of a line: homonym numbers "_I", "_II"; parts of speech "1.", "2."; numbered senses "1)",
// "10)"; lettered sub-senses "а)", "б)". A marker is only taken where its number continues the
// sequence, so a wrapped line that happens to begin like one stays text.

#include <string>
#include <string_view>
#include <vector>

enum class ChunkKind { Head, Homonym, PartOfSpeech, Sense, SubSense };

struct EntryChunk {
    ChunkKind kind = ChunkKind::Head;
    int number = 0;  // the sense or part number, the sub-sense letter's place (а = 1)
    std::u32string text;
};

struct EntryOutline {
    std::u32string headword;
    // Further spellings of the headword: those its first line lists ("hullo, hulloa") and those
    // the head names after the transcription ("[dɪ'lu:sɪv], delusory [dɪ'lu:sərɪ] _a.").
    std::vector<std::u32string> otherSpellings;
    std::vector<EntryChunk> chunks;  // the first is always the Head chunk, without those spellings
};

EntryOutline OutlineEntry(std::u32string_view entry);

// Joins a wrapped line to the text before it: the dictionary breaks lines at blanks or after a
// hyphen, so a line that ends in a word's hyphen continues that word without a blank.
void AppendLine(std::u32string& text, std::u32string_view line);
