/*
 * Checks and converts a parsed pair before it may enter the content. FinishPair first has Tidy
 * normalise each side and reject leftovers of markup, then compares the two sides for language and
 * cut-off words, and last has ToCp1251 encode them and check their length. A failure at any step
 * gives an empty result for the whole pair. The order matters, because the later checks rely on
 * tidied, non-empty text.
 */
#include "phrase_store/content/field_rules.h"

#include <algorithm>

#include "phrase_store/content/markup.h"
#include "phrase_store/content/russian_text.h"
#include "phrase_store/content/script.h"
#include "phrase_store/query_replacements.h"
#include "platform/code_page_1251.h"

namespace {

char32_t Normalised(char32_t c) {
    // The shared table comes first, so its replacement wins over a case below for the same
    // character.
    for (const auto& [from, to] : kQueryReplacements) {
        if (c == from)
            return to;
    }
    switch (c) {
        case U'„':
        case U'“':
        case U'”':
            return '"';
        case U'‘':
        case U'’':
            return '\'';
        case U'\u2010':
        case U'\u2011':
            return '-';
        case U'\u00A0':
            return ' ';
        default:
            return c;
    }
}

// Characters that only markup or a parsing fault leaves in a text.
bool IsMarkup(char32_t c) {
    return c == '[' || c == ']' || c == '{' || c == '}' || c == '_' || c == '~' || c == '=' ||
           c == '<' || c == '>' || c == '\\' || c == '|' || c == '^' || c == '*' || c == '@' ||
           c == 0xFFFD;
}

// "1)" or "а)" standing as a word: a sense marker.
bool HasSenseMarker(std::u32string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ')')
            continue;
        std::size_t start = i;
        while (start > 0 && (IsDigit(text[start - 1]) || IsCyrillic(text[start - 1])))
            --start;
        // Only a marker that starts a word counts: in "(книг)" the letters follow a "(", so the
        // ")" is an ordinary closing one.
        const bool wordStart = start == 0 || IsBlank(text[start - 1]);
        const std::size_t length = i - start;
        if (!wordStart || length == 0)
            continue;
        const bool number = std::all_of(text.begin() + start, text.begin() + i, IsDigit);
        if (number || (length == 1 && IsCyrillic(text[start])))
            return true;
    }
    return false;
}

std::optional<std::u32string> Tidy(std::u32string_view text, bool russian) {
    std::u32string out;
    out.reserve(text.size());
    // Normalising comes before CollapseBlanks, so that a no-break space is already a plain one
    // when runs of blanks are joined.
    for (const char32_t c : text)
        out.push_back(Normalised(c));
    out = FixLookalikes(CollapseBlanks(out), russian);
    if (out.empty())
        return std::nullopt;
    if (std::any_of(out.begin(), out.end(), IsMarkup))
        return std::nullopt;
    // IsBalanced rejects a stray "1) дом"; HasSenseMarker also finds a marker whose ")" is matched
    // by an earlier "(".
    if (!IsBalanced(out) || HasSenseMarker(out))
        return std::nullopt;
    if (!std::any_of(out.begin(), out.end(),
                     [](char32_t c) { return IsLetter(c) || IsDigit(c); })) {
        return std::nullopt;
    }
    // The text now holds at least one letter or digit, so FinishPair may call front() and back()
    // on it.
    return out;
}

std::optional<std::string> ToCp1251(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        const auto b = platform::Cp1251BestFit(c);
        // Bytes below 0x20 are control characters, which a field must not hold.
        if (!b || *b < 0x20)
            return std::nullopt;
        bytes.push_back(static_cast<char>(*b));
    }
    // Each character became one byte, so this limits the character count too; a longer text is
    // refused, not shortened.
    if (bytes.empty() || bytes.size() > kPhraseCapacity)
        return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<ContentPair> FinishPair(const TextPair& pair) {
    const auto english = Tidy(pair.english, false);
    const auto russian = Tidy(pair.russian, true);
    if (!english || !russian)
        return std::nullopt;
    if (ContainsCyrillic(*english) || HasEnglishWords(*russian))
        return std::nullopt;
    // A lone letter is one of the one-letter words, or a label the dictionary cut short ("г").
    if (russian->size() == 1 && std::u32string_view(U"вксоуяаиВКСОУЯАИ").find(russian->front()) ==
                                    std::u32string_view::npos) {
        return std::nullopt;
    }
    // A field that ends or begins in a hyphen is a word cut off, unless both are: the entry of
    // a prefix or a suffix ("auto-" "авто-").
    if ((russian->back() == '-') != (english->back() == '-'))
        return std::nullopt;
    if ((russian->front() == '-') != (english->front() == '-'))
        return std::nullopt;
    auto englishBytes = ToCp1251(*english);
    auto russianBytes = ToCp1251(*russian);
    if (!englishBytes || !russianBytes)
        return std::nullopt;
    return ContentPair{std::move(*englishBytes), std::move(*russianBytes)};
}
