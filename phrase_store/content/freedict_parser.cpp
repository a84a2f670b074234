/*
 * Turns an entry into pairs of one headword with each of its distinct translations. The first
 * non-blank line gives the headword, the others give translations, and only when all of these are
 * gathered is it decided whether the headword takes "to ".
 */
#include "phrase_store/content/freedict_parser.h"

#include <algorithm>

#include "phrase_store/content/russian_text.h"
#include "phrase_store/content/russian_words.h"
#include "phrase_store/content/script.h"

namespace {

// "плакать, заплакать": a translation whose first word is an infinitive.
bool IsVerbTranslation(std::u32string_view russian) {
    const std::vector<std::u32string_view> words = SplitWords(russian);
    return !words.empty() && IsInfinitive(words.front());
}

}  // namespace

std::vector<TextPair> ParseFreedictEntry(std::u32string_view entry,
                                         const std::function<bool(std::u32string_view)>& isVerb) {
    std::vector<std::u32string_view> lines = SplitLines(entry);
    std::erase_if(lines, [](std::u32string_view line) { return TrimBlanks(line).empty(); });
    // A headword without a translation line gives no pairs.
    if (lines.size() < 2)
        return {};
    std::u32string_view head = TrimBlanks(lines[0]);
    if (const std::size_t slash = head.find('/'); slash != std::u32string_view::npos)
        head = head.substr(0, slash);
    const std::u32string headword = CollapseBlanks(head);
    if (headword.empty() || ContainsCyrillic(headword))
        return {};

    std::vector<std::u32string> translations;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::u32string_view line = TrimBlanks(lines[i]);
        std::size_t digits = 0;
        while (digits < line.size() && IsDigit(line[digits]))
            ++digits;
        // The blank after the full stop is required, so "2. дом" loses its number but "1.5 литра"
        // keeps it.
        if (digits > 0 && digits + 1 < line.size() && line[digits] == '.' &&
            IsBlank(line[digits + 1])) {
            line = TrimBlanks(line.substr(digits + 1));
        }
        for (std::u32string& alternative : RussianAlternatives(line)) {
            // Duplicates are dropped across all lines, and the order of first appearance is kept.
            if (std::find(translations.begin(), translations.end(), alternative) ==
                translations.end()) {
                translations.push_back(std::move(alternative));
            }
        }
    }
    // One translation that is no infinitive leaves the headword bare for all of them. isVerb is
    // asked last, and must hold a callable, as calling an empty std::function throws.
    const bool verb = !translations.empty() &&
                      std::all_of(translations.begin(), translations.end(), IsVerbTranslation) &&
                      isVerb(headword);
    std::vector<TextPair> pairs;
    for (const std::u32string& russian : translations) {
        pairs.push_back({verb ? U"to " + headword : headword, russian});
    }
    return pairs;
}
