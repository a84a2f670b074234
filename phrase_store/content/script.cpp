/*
 * Scans code-point text with the inline character classes to tell scripts apart, cut text at
 * blanks or line feeds, and repair words that mix letters of two scripts. The repair looks letters
 * up in a small table of look-alike pairs, in either direction. Trimming and splitting return
 * views into the caller's text, which has to outlive them, while CollapseBlanks and FixLookalikes
 * build a new string.
 */
#include "phrase_store/content/script.h"

#include <utility>

#include "phrase_store/content/utf8.h"

bool ContainsCyrillic(std::u32string_view text) {
    for (const char32_t c : text) {
        if (IsCyrillic(c))
            return true;
    }
    return false;
}

bool ContainsLatin(std::u32string_view text) {
    for (const char32_t c : text) {
        if (IsLatin(c))
            return true;
    }
    return false;
}

char32_t FirstLetter(std::u32string_view text) {
    for (const char32_t c : text) {
        if (IsLetter(c))
            return c;
    }
    return 0;
}

std::u32string CollapseBlanks(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    bool pendingBlank = false;
    for (const char32_t c : text) {
        if (IsBlank(c)) {
            // A blank is only remembered here and written before the next other character, so a
            // run gives one space and blanks at the end are never written. While the output is
            // still empty nothing is remembered, which drops the blanks at the start.
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank)
            out.push_back(' ');
        pendingBlank = false;
        out.push_back(c);
    }
    return out;
}

std::u32string_view TrimBlanks(std::u32string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

namespace {

// Pairs of letters that look the same: Latin, then Cyrillic.
constexpr std::pair<char32_t, char32_t> kLookalikes[] = {
    {'a', U'а'}, {'c', U'с'}, {'e', U'е'}, {'o', U'о'}, {'p', U'р'}, {'x', U'х'},
    {'y', U'у'}, {'A', U'А'}, {'B', U'В'}, {'C', U'С'}, {'E', U'Е'}, {'H', U'Н'},
    {'K', U'К'}, {'M', U'М'}, {'O', U'О'}, {'P', U'Р'}, {'T', U'Т'}, {'X', U'Х'}};

}  // namespace

char32_t Counterpart(char32_t c, bool toCyrillic) {
    for (const auto& [latin, cyrillic] : kLookalikes) {
        if (toCyrillic && c == latin)
            return cyrillic;
        if (!toCyrillic && c == cyrillic)
            return latin;
    }
    return 0;
}

std::u32string FixLookalikes(std::u32string_view text, bool toCyrillic) {
    std::u32string out(text);
    for (std::size_t i = 0; i < out.size();) {
        if (!IsLetter(out[i])) {
            ++i;
            continue;
        }
        // A word here is a run of letters alone, so a hyphen or a digit ends it and each side is
        // judged by itself.
        std::size_t end = i;
        bool latin = false, cyrillic = false;
        while (end < out.size() && IsLetter(out[end])) {
            latin = latin || IsLatin(out[end]);
            cyrillic = cyrillic || IsCyrillic(out[end]);
            ++end;
        }
        const bool mixed = latin && cyrillic;
        const bool loneLatin = toCyrillic && latin && end - i == 1 &&
                               (out[i] == 'c' || out[i] == 'o' || out[i] == 'a' || out[i] == 'y');
        if (mixed || loneLatin) {
            // The word changes as a whole or not at all. With toCyrillic, "cтол" has one Latin
            // letter, which has a counterpart, so it is replaced; a Latin "b" in the word has
            // none, and the word would then stay as it was.
            bool all = true;
            for (std::size_t k = i; k < end; ++k) {
                const bool wrong = toCyrillic ? IsLatin(out[k]) : IsCyrillic(out[k]);
                if (wrong && Counterpart(out[k], toCyrillic) == 0)
                    all = false;
            }
            if (all) {
                for (std::size_t k = i; k < end; ++k) {
                    if (toCyrillic ? IsLatin(out[k]) : IsCyrillic(out[k]))
                        out[k] = Counterpart(out[k], toCyrillic);
                }
            }
        }
        i = end;
    }
    return out;
}

std::vector<std::u32string_view> SplitWords(std::u32string_view text) {
    std::vector<std::u32string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i]))
            ++i;
        // Blanks at the end of the text leave nothing between start and i, so no empty word is
        // added.
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::vector<std::u32string_view> SplitLines(std::u32string_view text) {
    std::vector<std::u32string_view> lines;
    // The loop also runs when start equals the size, so empty text gives one empty line, and "a\n"
    // gives "a" and an empty line.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::u32string_view::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
