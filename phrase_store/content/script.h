#pragma once
// Character classes that the converter's rules are written in: which script a letter belongs to,
// and blanks. Latin counts the letters with diacritics too, since they fold to plain letters.

#include <string>
#include <string_view>
#include <vector>

inline bool IsCyrillic(char32_t c) {
    return c >= 0x400 && c <= 0x4FF;
}
inline bool IsLatin(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
inline bool IsLetter(char32_t c) {
    return IsLatin(c) || IsCyrillic(c);
}
inline bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
inline bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0;
}

bool ContainsCyrillic(std::u32string_view text);
bool ContainsLatin(std::u32string_view text);
// The first letter of the text, or 0 when it has none.
char32_t FirstLetter(std::u32string_view text);

// Runs of blanks become one space; none at either end.
std::u32string CollapseBlanks(std::u32string_view text);

// The words of a text, split at blanks, as views into it.
std::vector<std::u32string_view> SplitWords(std::u32string_view text);

// Words joined by one space.
template <class Word>
std::u32string JoinWords(const std::vector<Word>& words) {
    std::u32string text;
    for (const auto& w : words) {
        if (!text.empty())
            text.push_back(' ');
        text += w;
    }
    return text;
}

// The lines of a text, split at line feeds, without them.
std::vector<std::u32string_view> SplitLines(std::u32string_view text);

// The text without blanks at either end.
std::u32string_view TrimBlanks(std::u32string_view text);

// The letter of the other script that looks the same as `c` (Cyrillic "а" for Latin "a" with
// `toCyrillic`, and back); 0 when there is none.
char32_t Counterpart(char32_t c, bool toCyrillic);

// Letters typed in the wrong script inside a word ("cтол" with a Latin c, "тo" with a Latin o)
// become the letter of the word's script. With `toCyrillic`, a lone Latin "c", "o", "a" or "y"
// between Russian words becomes the Russian word it stands for; otherwise a word with Latin
// letters in it gets Latin look-alikes for its Cyrillic ones.
std::u32string FixLookalikes(std::u32string_view text, bool toCyrillic);
