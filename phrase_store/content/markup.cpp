#include "phrase_store/content/markup.h"

#include <algorithm>

#include "phrase_store/content/script.h"

namespace {

std::u32string RemoveDelimited(std::u32string_view text, char32_t open, char32_t close) {
    std::u32string out;
    out.reserve(text.size());
    int depth = 0;
    for (const char32_t c : text) {
        if (c == open) {
            ++depth;
        } else if (c == close) {
            --depth;
        } else if (depth == 0) {
            out.push_back(c);
        }
    }
    return out;
}

bool IsLabelChar(char32_t c) {
    return IsLetter(c) || c == '-';
}

// The label at position i ("_разг.", "_II"), as its length; 0 when there is none.
std::size_t LabelLength(std::u32string_view text, std::size_t i) {
    if (text[i] != '_')
        return 0;
    std::size_t end = i + 1;
    while (end < text.size() && IsLabelChar(text[end]))
        ++end;
    if (end == i + 1)
        return 0;
    while (end < text.size() && text[end] == '.')
        ++end;  // also "_p.."
    return end - i;
}

bool IsPartOfSpeechLabel(std::u32string_view label) {
    static const std::u32string labels[] = {U"_n.",    U"_a.",  U"_v.",      U"_adv.",
                                            U"_prep.", U"_cj.", U"_interj.", U"_pref."};
    for (const auto& l : labels) {
        if (label == l)
            return true;
    }
    return false;
}

bool IsReferenceWord(std::u32string_view word) {
    // Words that may stand inside a reference's target: English words, numbers, roman
    // numerals and the punctuation between them.
    // A lettered sense of the target: "= carry over б".
    if (!word.empty() && IsCyrillic(word[0]) &&
        (word.size() == 1 ||
         (word.size() == 2 && (word[1] == ')' || word[1] == ',' || word[1] == ';')))) {
        return true;
    }
    for (const char32_t c : word) {
        if (IsCyrillic(c))
            return false;
    }
    return true;
}

}  // namespace

std::u32string RemoveBraces(std::u32string_view text) {
    return RemoveDelimited(text, '{', '}');
}

std::u32string RemoveBrackets(std::u32string_view text) {
    return RemoveDelimited(text, '[', ']');
}

std::u32string RemoveLabelledGroups(std::u32string_view text) {
    std::u32string out(text);
    // Innermost first: find a ")" and its "(", drop the group when a label is inside.
    for (std::size_t close = out.find(')'); close != std::u32string::npos;) {
        const std::size_t open = out.rfind('(', close);
        if (open == std::u32string::npos)
            break;
        const std::u32string_view inside(out.data() + open + 1, close - open - 1);
        bool labelled = false;
        for (std::size_t i = 0; i < inside.size(); ++i) {
            if (LabelLength(inside, i) > 0)
                labelled = true;
        }
        if (labelled) {
            out.erase(open, close - open + 1);
            close = out.find(')', open);
        } else {
            close = out.find(')', close + 1);
        }
    }
    return out;
}

std::u32string LeadingPartOfSpeech(std::u32string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t length = LabelLength(text, i)) {
            const std::u32string_view label = text.substr(i, length);
            if (IsPartOfSpeechLabel(label))
                return std::u32string(label);
            i += length - 1;
            continue;
        }
        if (IsCyrillic(text[i]) || IsLatin(text[i]))
            return {};  // a translation began
    }
    return {};
}

std::u32string MarkUnmarkedLabels(std::u32string_view text, bool partHead) {
    // Grammatical labels stand only at the head of a part ("part of speech часть речи" is no
    // label), usage labels also at a sense's.
    static const std::u32string_view grammatical[] = {U"int",    U"part", U"pers", U"poss",
                                                      U"predic", U"prop", U"v"};
    static const std::u32string_view usage[] = {U"pl", U"sl", U"um"};
    const auto among = [](const auto& list, std::u32string_view word) {
        return std::find(std::begin(list), std::end(list), word) != std::end(list);
    };
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i]))
            out.push_back(text[i++]);
        std::size_t end = i;
        while (end < text.size() && !IsBlank(text[end]))
            ++end;
        const std::u32string_view word = text.substr(i, end - i);
        if (word.empty())
            break;
        const std::u32string_view bare =
            word.ends_with('.') || word.ends_with(',') ? word.substr(0, word.size() - 1) : word;
        // "V v [vi:]": a letter without its full stop is a spelling.
        const bool label = (among(usage, bare) || (partHead && among(grammatical, bare))) &&
                           (bare.size() > 1 || word.ends_with('.'));
        if (word.front() == '_') {
            out.append(word);
        } else if (label) {
            out.append(U"_").append(bare).push_back('.');
        } else {
            break;
        }
        i = end;
    }
    out.append(text.substr(i));
    return out;
}

std::u32string RemoveLabels(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t length = LabelLength(text, i)) {
            i += length - 1;
            // "_p. и _p-p.": the "и" between two labels goes with them.
            std::size_t next = i + 1;
            while (next < text.size() && IsBlank(text[next]))
                ++next;
            if (text.substr(next).starts_with(U"и ")) {
                std::size_t after = next + 2;
                while (after < text.size() && IsBlank(text[after]))
                    ++after;
                if (after < text.size() && LabelLength(text, after) > 0)
                    i = after - 1;
            }
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

std::u32string RemoveCrossReferences(std::u32string_view text) {
    // Work word by word; a reference runs from its marker over the words of its target.
    const std::vector<std::u32string_view> words = SplitWords(text);

    std::u32string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::u32string_view w = words[i];
        // A marker may carry an opening parenthesis or stand at a group's start.
        std::u32string prefix;
        while (!w.empty() && w.front() == '(') {
            prefix.push_back('(');
            w.remove_prefix(1);
        }
        // "от" names the word a form comes from ("_p-p. от arch I, 2") when English follows.
        const bool formOf = w == U"от" && i + 1 < words.size() && ContainsLatin(words[i + 1]);
        // "=" refers to an English word; "1 фунт = 454 г" is an equation.
        const bool equals = w == U"=" && i + 1 < words.size() && ContainsLatin(words[i + 1]);
        const bool marker = w == U"см." || w == U"ср." || equals || formOf;
        if (!marker) {
            if (!out.empty())
                out.push_back(' ');
            out += words[i];
            continue;
        }
        std::size_t j = i + 1;
        if (j < words.size() && words[j] == U"тж.")
            ++j;
        std::size_t closing = 0;  // parentheses the target closes
        // The target is a word or two; an example that follows it opens with "to".
        while (j < words.size() && IsReferenceWord(words[j]) && !(j > i + 1 && words[j] == U"to")) {
            for (const char32_t c : words[j]) {
                if (c == ')')
                    ++closing;
            }
            ++j;
            // "от had, should, would: he'd go": a colon ends the target too.
            const char32_t last = words[j - 1].back();
            if (last == ';' || last == ')' || last == ':')
                break;
        }
        if (!out.empty())
            out.push_back(' ');
        out += prefix;
        // Keep what ends the reference's clause: its semicolon and closing parentheses.
        if (j > i + 1) {
            const std::u32string_view lastWord = words[j - 1];
            if (lastWord.back() == ';')
                out.push_back(';');
            out.append(closing, ')');
        }
        i = j - 1;
    }
    return out;
}

std::vector<std::u32string> SplitOutside(std::u32string_view text, char32_t separator) {
    std::vector<std::u32string> parts;
    std::u32string current;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == '(')
            ++depth;
        if (c == ')' && depth > 0)
            --depth;
        if (c == '"')
            quoted = !quoted;
        // "9,00", "45,36 кг": a decimal comma divides nothing.
        const bool decimal = c == ',' && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) &&
                             IsDigit(text[i + 1]);
        if (c == separator && depth == 0 && !quoted && !decimal) {
            parts.push_back(std::move(current));
            current.clear();
            continue;
        }
        current.push_back(c);
    }
    parts.push_back(std::move(current));
    return parts;
}

std::vector<std::u32string> OuterTokens(std::u32string_view text) {
    std::vector<std::u32string> tokens;
    std::u32string current;
    int depth = 0;
    for (const char32_t c : text) {
        if (IsBlank(c) && depth == 0) {
            if (!current.empty())
                tokens.push_back(std::move(current));
            current.clear();
            continue;
        }
        if (c == '(')
            ++depth;
        if (c == ')' && depth > 0)
            --depth;
        current.push_back(c);
    }
    if (!current.empty())
        tokens.push_back(std::move(current));
    return tokens;
}

bool IsBalanced(std::u32string_view text) {
    int depth = 0;
    int quotes = 0;
    for (const char32_t c : text) {
        if (c == '(')
            ++depth;
        if (c == ')' && --depth < 0)
            return false;
        if (c == '"')
            ++quotes;
    }
    return depth == 0 && quotes % 2 == 0;
}
