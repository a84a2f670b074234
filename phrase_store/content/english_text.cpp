#include "phrase_store/content/english_text.h"

#include <algorithm>

#include "phrase_store/content/markup.h"
#include "phrase_store/content/script.h"

namespace {

using Words = std::vector<std::u32string>;

// The words of a text as strings of their own, for phrases built word by word.
Words WordsOf(std::u32string_view text) {
    const std::vector<std::u32string_view> words = SplitWords(text);
    return Words(words.begin(), words.end());
}

constexpr std::size_t kMaxForms = 8;

char32_t ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 'a';
    if (c >= U'А' && c <= U'Я')
        return c - U'А' + U'а';
    return c;
}

std::u32string Lower(std::u32string_view text) {
    std::u32string out(text);
    for (char32_t& c : out)
        c = ToLower(c);
    return out;
}

// The headword with its first letter in capitals, for "H." under "house".
std::u32string Capitalised(std::u32string_view headword) {
    std::u32string out(headword);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
        out[0] = out[0] - 'a' + 'A';
    return out;
}

// "H." or "H.'s" standing for the headword.
std::u32string ExpandInitial(const std::u32string& word, std::u32string_view headword) {
    if (headword.size() < 2 || word.size() < 2 || word[1] != '.')
        return word;
    if (std::any_of(headword.begin(), headword.end(),
                    [](char32_t c) { return !IsLatin(c) && c != '-'; })) {
        return word;
    }
    const char32_t initial = Capitalised(headword)[0];
    if (word[0] != initial)
        return word;
    const std::u32string_view rest = std::u32string_view(word).substr(2);
    if (!rest.empty() && rest != U"'s" && rest != U"," && rest != U"!" && rest != U"?")
        return word;
    return Capitalised(headword) + std::u32string(rest);
}

bool IsParticle(std::u32string_view word) {
    static const std::u32string_view particles[] = {
        U"aboard",  U"about",      U"above",      U"abroad",  U"across",    U"after",
        U"against", U"aground",    U"ahead",      U"along",   U"alongside", U"apart",
        U"around",  U"aside",      U"asunder",    U"at",      U"away",      U"back",
        U"before",  U"behind",     U"below",      U"beneath", U"beside",    U"between",
        U"beyond",  U"by",         U"down",       U"for",     U"forth",     U"forward",
        U"from",    U"home",       U"in",         U"into",    U"of",        U"off",
        U"on",      U"onto",       U"out",        U"over",    U"overboard", U"past",
        U"round",   U"through",    U"throughout", U"to",      U"together",  U"towards",
        U"under",   U"underneath", U"up",         U"upon",    U"with",      U"within",
        U"without"};
    return std::find(std::begin(particles), std::end(particles), word) != std::end(particles);
}

// Strips what joins an example to its translation or ends a clause.
std::u32string TidyEnglish(std::u32string_view text) {
    text = TrimBlanks(text);
    while (!text.empty() && (text.back() == '-' || text.back() == ':' || text.back() == ',' ||
                             text.back() == ';' || IsBlank(text.back()))) {
        if (text.back() == '-' && text.size() > 1 && !IsBlank(text[text.size() - 2]))
            break;  // "com-"
        text.remove_suffix(1);
    }
    while (!text.empty() && (text.front() == ',' || text.front() == ':' || IsBlank(text.front()))) {
        text.remove_prefix(1);
    }
    return CollapseBlanks(text);
}

void AddUnique(std::vector<std::u32string>& forms, std::u32string form) {
    if (form.empty())
        return;
    if (std::find(forms.begin(), forms.end(), form) == forms.end())
        forms.push_back(std::move(form));
}

}  // namespace

EnglishForms ReadEnglishPart(std::u32string_view part, std::u32string_view headword,
                             bool translationHasGroup) {
    // "little did he think that или he little thought that": two phrases for one translation.
    if (const std::size_t orWord = part.find(U" или "); orWord != std::u32string_view::npos) {
        EnglishForms both = ReadEnglishPart(part.substr(0, orWord), headword, translationHasGroup);
        const EnglishForms second =
            ReadEnglishPart(part.substr(orWord + 5), headword, translationHasGroup);
        for (const std::u32string& phrase : second.phrases)
            AddUnique(both.phrases, phrase);
        both.leftOutParallelGroup = both.leftOutParallelGroup || second.leftOutParallelGroup;
        return both;
    }
    EnglishForms result;
    std::vector<Words> variants(1);
    for (const std::u32string& token : OuterTokens(part)) {
        const std::size_t open = token.find('(');
        if (open == 0 && token.back() == ')') {
            const std::u32string_view inside =
                TrimBlanks(std::u32string_view(token).substr(1, token.size() - 2));
            if (inside.starts_with(U"или ")) {
                // "(или jolly)" after "gay": an alternative for as many words as it has.
                std::vector<Words> more;
                for (const std::u32string& choice : SplitOutside(inside.substr(4), ',')) {
                    const Words replacement = WordsOf(choice);
                    if (replacement.empty() || ContainsCyrillic(choice))
                        continue;
                    for (const Words& v : variants) {
                        if (v.size() < replacement.size())
                            continue;
                        // "to dress down (или to trim)": an alternative that begins with a word
                        // of the phrase replaces everything from that word on.
                        std::size_t keep = v.size() - replacement.size();
                        const auto article = [](std::u32string_view w) {
                            return w == U"a" || w == U"an";
                        };
                        for (std::size_t p = v.size(); p-- > 0;) {
                            if (v[p] == replacement.front() ||
                                (article(v[p]) && article(replacement.front()))) {
                                keep = p;
                                break;
                            }
                        }
                        Words changed(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(keep));
                        changed.insert(changed.end(), replacement.begin(), replacement.end());
                        more.push_back(std::move(changed));
                    }
                }
                for (Words& m : more) {
                    if (variants.size() < kMaxForms)
                        variants.push_back(std::move(m));
                }
                continue;
            }
            if (ContainsCyrillic(inside))
                continue;  // a note of the dictionary
            const Words optional = WordsOf(inside);
            if (translationHasGroup)
                result.leftOutParallelGroup = true;
            if (optional.empty() || translationHasGroup || optional.size() > 2)
                continue;
            const std::size_t count = variants.size();
            for (std::size_t i = 0; i < count && variants.size() < kMaxForms; ++i) {
                Words with = variants[i];
                with.insert(with.end(), optional.begin(), optional.end());
                variants.push_back(std::move(with));
            }
            continue;
        }
        if (open != std::u32string::npos) {
            // An optional ending: "way(s)".
            const std::size_t close = token.find(')', open);
            if (close == std::u32string::npos)
                return {};
            const std::u32string inside = token.substr(open + 1, close - open - 1);
            if (ContainsCyrillic(inside))
                return {};
            const std::u32string without = token.substr(0, open) + token.substr(close + 1);
            const std::u32string with = token.substr(0, open) + inside + token.substr(close + 1);
            const std::size_t count = variants.size();
            for (std::size_t i = 0; i < count; ++i) {
                Words other = variants[i];
                variants[i].push_back(without);
                if (variants.size() < kMaxForms) {
                    other.push_back(with);
                    variants.push_back(std::move(other));
                }
            }
            continue;
        }
        for (Words& v : variants)
            v.push_back(ExpandInitial(token, headword));
    }

    std::vector<std::u32string>& forms = result.phrases;
    for (const Words& v : variants) {
        const std::u32string phrase = JoinWords(v);
        // "at the age of 25, at 25 years of age": alternatives that begin alike.
        // "well, what of it?, so what?": a comma after a question or exclamation divides two.
        std::vector<std::u32string> marked(1);
        for (std::size_t i = 0; i < phrase.size(); ++i) {
            if (phrase[i] == ',' && i > 0 && (phrase[i - 1] == '?' || phrase[i - 1] == '!')) {
                marked.emplace_back();
            } else {
                marked.back().push_back(phrase[i]);
            }
        }
        if (marked.size() > 1) {
            for (const std::u32string& piece : marked) {
                std::u32string form = TidyEnglish(piece);
                if (!form.empty() && ContainsLatin(form) && !ContainsCyrillic(form))
                    AddUnique(forms, std::move(form));
            }
            continue;
        }
        std::vector<std::u32string> pieces = SplitOutside(phrase, ',');
        bool alike = pieces.size() > 1;
        const Words first = WordsOf(pieces[0]);
        for (std::size_t i = 1; alike && i < pieces.size(); ++i) {
            const Words words = WordsOf(pieces[i]);
            alike = !first.empty() && !words.empty() && words.front() == first.front() &&
                    first.size() > 1 && words.size() > 1;
        }
        if (!alike)
            pieces = {phrase};
        for (const std::u32string& piece : pieces) {
            std::u32string form = TidyEnglish(piece);
            if (form.empty() || ContainsCyrillic(form) || !ContainsLatin(form))
                continue;
            AddUnique(forms, std::move(form));
        }
    }
    return result;
}

bool IsParticles(std::u32string_view phrase) {
    const std::vector<std::u32string_view> words = SplitWords(phrase);
    return !words.empty() && std::all_of(words.begin(), words.end(),
                                         [](std::u32string_view w) { return IsParticle(w); });
}

bool IsPhrasalVerb(std::u32string_view phrase, std::u32string_view headword) {
    const std::vector<std::u32string_view> words = SplitWords(phrase);
    const std::vector<std::u32string_view> head = SplitWords(headword);
    if (head.empty() || words.size() <= head.size() || words.size() > head.size() + 3)
        return false;
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (Lower(words[i]) != Lower(head[i]))
            return false;
    }
    for (std::size_t i = head.size(); i < words.size(); ++i) {
        if (!IsParticle(words[i]))
            return false;
    }
    return true;
}
