#include "phrase_store/content/also_notes.h"

#include <algorithm>

#include "phrase_store/content/markup.h"
#include "phrase_store/content/script.h"

namespace {

constexpr std::u32string_view kAlso = U"(тж. ";

// True when the note names an English form: no Russian in it but "или", and a word of two
// letters or more.
bool NamesForm(std::u32string_view inside) {
    for (const std::u32string_view word : SplitWords(inside)) {
        if (word != U"или" && ContainsCyrillic(word))
            return false;
    }
    std::size_t run = 0;
    for (const char32_t c : inside) {
        run = IsLatin(c) ? run + 1 : 0;
        if (run >= 2)
            return true;
    }
    return false;
}

// "linger out one's days или life", "Spanish или Sweet chestnut": a single word on one side of
// "или" is an alternative for the word it stands beside; longer sides are whole phrases.
std::u32string MarkWordAlternatives(std::u32string_view item) {
    const std::vector<std::u32string_view> views = SplitWords(item);
    std::vector<std::u32string> words(views.begin(), views.end());
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
        if (words[i] != U"или")
            continue;
        const bool lastWord = i + 2 == words.size();
        const bool firstWord = i == 1;
        if (!lastWord && !firstWord)
            continue;
        words[i + 1] = U"(или " + words[i + 1] + U")";
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return JoinWords(words);
}

}  // namespace

AlsoNotes TakeAlsoNotes(std::u32string_view text) {
    AlsoNotes notes;
    std::size_t copied = 0;
    for (std::size_t open = text.find(kAlso); open != std::u32string_view::npos;
         open = text.find(kAlso, open + 1)) {
        int depth = 0;
        std::size_t close = open;
        for (; close < text.size(); ++close) {
            if (text[close] == '(')
                ++depth;
            if (text[close] == ')' && --depth == 0)
                break;
        }
        if (close == text.size() || open < copied)
            continue;
        const std::u32string_view inside =
            text.substr(open + kAlso.size(), close - open - kAlso.size());
        if (!NamesForm(inside))
            continue;
        notes.rest.append(text.substr(copied, open - copied)).push_back(' ');
        copied = close + 1;
        for (const std::u32string& item : SplitOutside(inside, ',')) {
            std::u32string form = MarkWordAlternatives(CollapseBlanks(item));
            if (!form.empty())
                notes.forms.push_back(std::move(form));
        }
    }
    notes.rest.append(text.substr(copied));
    notes.rest = CollapseBlanks(notes.rest);
    return notes;
}
