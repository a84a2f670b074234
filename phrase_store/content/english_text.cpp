#include "phrase_store/content/english_text.h"

#include <algorithm>

#include "phrase_store/content/markup.h"
#include "phrase_store/content/script.h"

namespace {

using Words = std::vector<std::u32string>;
// The phrases of an English part as they are built, word by word.
using Variants = std::vector<Words>;

// The words of a text as strings of their own.
Words WordsOf(std::u32string_view text) {
    const std::vector<std::u32string_view> words = SplitWords(text);
    return Words(words.begin(), words.end());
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

// The rules for the words of a part, one group or word at a time.

// True when an alternative that begins with `first` takes the place of the phrase from `word` on:
// the same word ("to dress down (или to trim)"), an article for an article ("a fit (или an
// attack)"), "one's" for "oneself" ("to possess oneself (или one's soul)").
bool AlternativeStartsAt(std::u32string_view word, std::u32string_view first) {
    const auto article = [](std::u32string_view w) { return w == U"a" || w == U"an"; };
    return word == first || (article(word) && article(first)) ||
           (word == U"oneself" && first == U"one's");
}

// How many words of the phrase an alternative leaves before it: those before the last word it
// starts at, else all but as many as it has ("a hard (или severe) winter"), or none when it has
// more ("beyond (или out of) measure").
std::size_t WordsBeforeAlternative(const Words& phrase, const Words& alternative) {
    for (std::size_t p = phrase.size(); p-- > 0;) {
        if (AlternativeStartsAt(phrase[p], alternative.front()))
            return p;
    }
    return phrase.size() > alternative.size() ? phrase.size() - alternative.size() : 0;
}

// "to go (или to run, to strike)": each alternative makes a further phrase of every phrase so far.
void AddAlternatives(Variants& variants, std::u32string_view choices) {
    Variants more;
    for (const std::u32string& choice : SplitOutside(choices, ',')) {
        const Words alternative = WordsOf(choice);
        if (alternative.empty())
            continue;
        for (const Words& v : variants) {
            Words changed(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(
                                                     WordsBeforeAlternative(v, alternative)));
            changed.insert(changed.end(), alternative.begin(), alternative.end());
            more.push_back(std::move(changed));
        }
    }
    variants.insert(variants.end(), more.begin(), more.end());
}

// "to tie oneself (up) in a knot": one or two optional words give every phrase with and without
// them, "to play havoc (among, with)" with each of them; a longer group is a comment and is left
// out.
void AddOptionalWords(Variants& variants, std::u32string_view inside) {
    std::vector<Words> options;
    for (const std::u32string& item : SplitOutside(inside, ',')) {
        if (TrimBlanks(item) != U"etc.")  // "(boy, etc.)"
            options.push_back(WordsOf(item));
    }
    if (std::any_of(options.begin(), options.end(), [](const Words& o) { return o.size() > 2; })) {
        return;
    }
    const std::size_t count = variants.size();
    for (const Words& optional : options) {
        for (std::size_t i = 0; i < count; ++i) {
            Words with = variants[i];
            with.insert(with.end(), optional.begin(), optional.end());
            variants.push_back(std::move(with));
        }
    }
}

// "Epsom salt(s)": a word with an optional ending, written without and with it. False when the
// group holds Russian, as "(или afloat)," does with the comma after it: then the part is no
// phrase.
bool AddOptionalEnding(Variants& variants, const std::u32string& token, std::size_t open) {
    const std::size_t close = token.find(')', open);
    const std::u32string inside = token.substr(open + 1, close - open - 1);
    if (ContainsCyrillic(inside))
        return false;
    const std::u32string without = token.substr(0, open) + token.substr(close + 1);
    const std::u32string with = token.substr(0, open) + inside + token.substr(close + 1);
    const std::size_t count = variants.size();
    for (std::size_t i = 0; i < count; ++i) {
        Words other = variants[i];
        variants[i].push_back(without);
        other.push_back(with);
        variants.push_back(std::move(other));
    }
    return true;
}

// The headword with its first letter in capitals.
std::u32string Capitalised(std::u32string_view headword) {
    std::u32string out(headword);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
        out[0] = out[0] - 'a' + 'A';
    return out;
}

// "tropic of C." under "cancer", "K.'s English" under "king": the capital with a full stop stands
// for a headword of one word, of two letters or more.
std::u32string ExpandInitial(const std::u32string& word, std::u32string_view headword) {
    if (headword.size() < 2 || word.size() < 2 || word[1] != '.')
        return word;
    if (std::any_of(headword.begin(), headword.end(),
                    [](char32_t c) { return !IsLatin(c) && c != '-'; })) {
        return word;
    }
    if (word[0] != Capitalised(headword)[0])
        return word;
    return Capitalised(headword) + word.substr(2);
}

// The phrases the words and groups of the part stand for, in order; none when a word holds a
// Russian ending. `leftOutParallel` is set when a group was left out for the translation's own.
Variants ReadWords(std::u32string_view part, std::u32string_view headword, bool translationHasGroup,
                   bool& leftOutParallel) {
    Variants variants(1);
    for (const std::u32string& token : OuterTokens(part)) {
        const std::size_t open = token.find('(');
        if (open == 0 && token.back() == ')') {
            const std::u32string_view inside =
                TrimBlanks(std::u32string_view(token).substr(1, token.size() - 2));
            if (inside.starts_with(U"или ")) {
                AddAlternatives(variants, inside.substr(4));
            } else if (translationHasGroup) {
                // "a few days (books) несколько дней (книг)": the group runs parallel to the
                // translation's own.
                leftOutParallel = true;
            } else {
                AddOptionalWords(variants, inside);
            }
        } else if (open != std::u32string::npos) {
            if (!AddOptionalEnding(variants, token, open))
                return {};
        } else {
            for (Words& v : variants)
                v.push_back(ExpandInitial(token, headword));
        }
    }
    return variants;
}

// The rules for a phrase whose words are read.

// Strips what joins an example to its translation or ends a clause: a dash ("a finishing stroke
// -"), a comma.
std::u32string TidyEnglish(std::u32string_view text) {
    text = TrimBlanks(text);
    while (!text.empty() && (text.back() == '-' || text.back() == ',' || IsBlank(text.back())))
        text.remove_suffix(1);
    while (!text.empty() && (text.front() == ',' || IsBlank(text.front())))
        text.remove_prefix(1);
    return CollapseBlanks(text);
}

// "well, what of it?, so what?": a comma after a question or an exclamation divides two phrases.
std::vector<std::u32string> SplitAfterQuestions(std::u32string_view phrase) {
    std::vector<std::u32string> pieces(1);
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        if (phrase[i] == ',' && i > 0 && (phrase[i - 1] == '?' || phrase[i - 1] == '!')) {
            pieces.emplace_back();
        } else {
            pieces.back().push_back(phrase[i]);
        }
    }
    return pieces;
}

// The first word of a phrase, and its first word outside groups: "(more) by token" begins
// with "(more)" and with "by".
std::pair<std::u32string, std::u32string> Openings(std::u32string_view phrase) {
    const Words words = WordsOf(phrase);
    const auto outside = std::find_if(words.begin(), words.end(),
                                      [](const std::u32string& w) { return w[0] != '('; });
    return {words.empty() ? U"" : words.front(), outside == words.end() ? U"" : *outside};
}

// "Admiral of the Fleet, Admiral of the Navy", "(I'm) sorry, (I'm) so sorry": phrases set apart by
// commas that begin with the same word, or the same word outside groups ("by this token, (more)
// by token"), are phrases of their own; other commas belong to the phrase.
std::vector<std::u32string> SplitAlike(const std::u32string& phrase) {
    const std::vector<std::u32string> pieces = SplitOutside(phrase, ',');
    const auto [first, firstOutside] = Openings(pieces[0]);
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const auto [word, wordOutside] = Openings(pieces[i]);
        const bool alike = (!first.empty() && word == first) ||
                           (!firstOutside.empty() && wordOutside == firstOutside);
        if (!alike)
            return {phrase};
    }
    return pieces;
}

// The phrases of one variant's words.
std::vector<std::u32string> PhrasesOf(const Words& words) {
    const std::u32string phrase = JoinWords(words);
    std::vector<std::u32string> phrases;
    for (const std::u32string& piece : SplitAfterQuestions(phrase)) {
        if (std::u32string form = TidyEnglish(piece); !form.empty())
            phrases.push_back(std::move(form));
    }
    return phrases;
}

// The phrases of each part, one after the other.
EnglishForms ReadEach(const std::vector<std::u32string>& parts, std::u32string_view headword,
                      bool translationHasGroup) {
    EnglishForms all;
    for (const std::u32string& part : parts) {
        const EnglishForms one = ReadEnglishPart(part, headword, translationHasGroup);
        all.phrases.insert(all.phrases.end(), one.phrases.begin(), one.phrases.end());
        all.leftOutParallelGroup = all.leftOutParallelGroup || one.leftOutParallelGroup;
    }
    return all;
}

}  // namespace

EnglishForms ReadEnglishPart(std::u32string_view part, std::u32string_view headword,
                             bool translationHasGroup) {
    // "little did he think that или he little thought that": two phrases for one translation.
    if (const std::size_t orWord = part.find(U" или "); orWord != std::u32string_view::npos) {
        const std::u32string_view first = part.substr(0, orWord);
        if (first.ends_with('-')) {
            // "commercial broad- или telecast": the word after "или" takes the place of the
            // cut-off one, which gives no phrase.
            const std::size_t stem = first.find_last_of(U' ');
            const std::u32string words(first.substr(0, stem == first.npos ? 0 : stem + 1));
            return ReadEnglishPart(words + std::u32string(part.substr(orWord + 5)), headword,
                                   translationHasGroup);
        }
        return ReadEach({std::u32string(first), std::u32string(part.substr(orWord + 5))}, headword,
                        translationHasGroup);
    }
    // "(I'm) sorry, (I'm) so sorry": phrases that begin alike are read one by one, so that the
    // groups of each give its own forms.
    if (const std::vector<std::u32string> pieces = SplitAlike(std::u32string(part));
        pieces.size() > 1) {
        return ReadEach(pieces, headword, translationHasGroup);
    }
    EnglishForms result;
    for (const Words& words :
         ReadWords(part, headword, translationHasGroup, result.leftOutParallelGroup)) {
        for (std::u32string& phrase : PhrasesOf(words))
            result.phrases.push_back(std::move(phrase));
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
    if (head.empty() || words.size() <= head.size())
        return false;
    return std::equal(head.begin(), head.end(), words.begin()) &&
           std::all_of(words.begin() + static_cast<std::ptrdiff_t>(head.size()), words.end(),
                       [](std::u32string_view w) { return IsParticle(w); });
}
