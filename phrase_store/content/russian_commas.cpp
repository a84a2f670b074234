#include "phrase_store/content/russian_commas.h"

#include <algorithm>

#include "phrase_store/content/markup.h"
#include "phrase_store/content/russian_words.h"
#include "phrase_store/content/script.h"

namespace {

// A word of Russian letters and hyphens only.
bool IsPlainWord(std::u32string_view word) {
    return std::all_of(word.begin(), word.end(),
                       [](char32_t c) { return IsCyrillic(c) || c == '-'; });
}

enum class CommaRole {
    Separates,   // two alternatives
    Joins,       // two halves of one translation
    SharesHead,  // the words after the comma take the place of the end of the words before it
};

struct Comma {
    CommaRole role = CommaRole::Separates;
    std::size_t keptWords = 0;  // for SharesHead: the words before the comma that stay
};

Comma RoleOfComma(const RussianWords& before, const RussianWords& after,
                  const CommaOptions& options) {
    if (before.empty() || after.empty())
        return {};
    // "где угодно, везде": a relative word with "угодно" is no clause; "если нужно, если
    // потребуется": two clauses that begin alike are two alternatives.
    const auto indefinite = [](const RussianWords& w) {
        return w.size() >= 2 && w[1] == U"угодно";
    };
    const bool alike = before.front() == after.front() && before.size() > 1 && after.size() > 1;
    if (!alike && ((OpensClause(after.front()) && !indefinite(after)) ||
                   (OpensSubordinate(before.front()) && !indefinite(before)))) {
        return {CommaRole::Joins};
    }
    // "хулить то, в чём сам заинтересован": a demonstrative, or a preposition with a relative
    // word, ties a clause to what comes before the comma.
    static const std::u32string_view demonstratives[] = {
        U"то", U"тот", U"та",   U"те",    U"того",  U"тому",  U"тем",   U"том", U"той",
        U"ту", U"тех", U"теми", U"такой", U"такая", U"такое", U"такие", U"так"};
    if (std::find(std::begin(demonstratives), std::end(demonstratives), before.back()) !=
        std::end(demonstratives)) {
        return {CommaRole::Joins};
    }
    if (after.size() > 1 && IsPreposition(after[0]) && OpensClause(after[1]))
        return {CommaRole::Joins};
    // "в одно ухо вошло, в другое вышло": "один ... другой" pair two clauses of one sentence.
    const auto has = [](const RussianWords& words,
                        std::initializer_list<std::u32string_view> forms) {
        return std::any_of(words.begin(), words.end(), [&](std::u32string_view w) {
            return std::find(forms.begin(), forms.end(), w) != forms.end();
        });
    };
    if (has(before, {U"один", U"одна", U"одно", U"одни", U"одного", U"одной", U"одном"}) &&
        has(after, {U"другой", U"другая", U"другое", U"другие", U"другого", U"другом"})) {
        return {CommaRole::Joins};
    }
    // "ну, теперь расскажите": an interjection opens the sentence after it.
    if (before.size() == 1 && IsInterjection(before[0]))
        return {CommaRole::Joins};
    // "человек, приносящий несчастье", "дом, скрытый деревьями": a participle's phrase qualifies
    // the noun before the comma. After another participle or an adjective, or under an
    // adjective, it is a parallel alternative ("технический, обслуживающий персонал" is then
    // the adjectives' rule).
    // A single adjective before the comma is a parallel alternative too ("беспечный, не
    // подозревающий об опасности").
    // ("-тый" and "-мый" end adjectives too: "болотистый участок, поросший травой".)
    const auto passive = [](std::u32string_view w) {
        return IsPassiveParticiple(w) && w.find(U"нн") != std::u32string_view::npos;
    };
    const bool afterQualifier =
        options.adjectiveSense || IsParticiple(before.front()) || IsParticiple(before.back()) ||
        passive(before.front()) || passive(before.back()) ||
        (before.size() == 1 && AdjectiveClass(before[0]) != 0 && !IsSubstantive(before[0]));
    if (after.size() > 1 && !afterQualifier) {
        // "прочно обосновавшееся в каком-л. месте", "человек, не умеющий держать язык за
        // зубами": an adverb or "не" may stand before the participle.
        const bool adverbFirst = after.size() > 2 && IsParticiple(after[1]);
        if (IsParticiple(after[0]) || adverbFirst)
            return {CommaRole::Joins};
        if (IsPassiveParticiple(after[0]) &&
            (CaseGroup(after[1]) != 0 || IsPreposition(after[1]))) {
            return {CommaRole::Joins};
        }
    }
    // "вооружённый ружьём, револьвером": one noun in the case of the last one before the comma.
    if (before.size() > 1 && after.size() == 1 && CaseGroup(after[0]) != 0 &&
        CaseGroup(after[0]) == CaseGroup(before.back())) {
        return {CommaRole::SharesHead, before.size() - 1};
    }
    // "относящийся к действию, работе": one noun in the case, and the number, of a preposition's
    // noun before it.
    const auto plural = [](std::u32string_view noun) {
        return EndsWithAny(noun, {U"ах", U"ях", U"ам", U"ям"});
    };
    if (before.size() > 2 && after.size() == 1 && IsPreposition(before[before.size() - 2]) &&
        FitsCaseOf(before[before.size() - 2], before.back()) &&
        FitsCaseOf(before[before.size() - 2], after[0]) &&
        plural(before.back()) == plural(after[0])) {
        return {CommaRole::SharesHead, before.size() - 1};
    }
    // "виды на будущее, на наследство": the same preposition again, after the same head.
    if (after.size() > 1 && IsPreposition(after[0])) {
        for (std::size_t k = before.size(); k-- > 1;) {
            if (before[k] == after[0])
                return {CommaRole::SharesHead, k};
        }
    }
    // "настраивать в тон, на волну": another complement of the verb.
    if (options.verbSense && before.size() >= 2 && IsInfinitive(before[0]) && after.size() > 1 &&
        IsPreposition(after[0])) {
        return {CommaRole::SharesHead, 1};
    }
    if (options.verbSense && before.size() >= 2 && IsInfinitive(before[0])) {
        std::size_t core = 0;  // the words before a parenthesised note
        while (core < after.size() && after[core].front() != '(')
            ++core;
        if (core == 1 && IsPlainWord(after[0]) && !IsInfinitive(after[0]) &&
            AdjectiveClass(after[0]) == 0 && !IsPreposition(after[0])) {
            return {CommaRole::SharesHead, 1};
        }
    }
    // "быть не в состоянии шевельнуть пальцем, подняться": another infinitive after the words
    // that govern the last one.
    if (IsInfinitive(after[0])) {
        for (std::size_t k = before.size(); k-- > 1;) {
            if (IsInfinitive(before[k]) && GovernsInfinitive(before[k - 1]))
                return {CommaRole::SharesHead, k};
        }
    }
    // "трёх человек, партий и т.п. (о борьбе)": one more item of a list that "и т.п." closes.
    RussianWords afterCore(after.begin(),
                           std::find_if(after.begin(), after.end(),
                                        [](std::u32string_view w) { return w.front() == '('; }));
    if (before.size() > 1 && afterCore.size() >= 3 && afterCore.size() <= 4 &&
        EndsWithEtCetera(JoinWords(afterCore))) {
        return {CommaRole::Joins};
    }
    return {};
}

// Whether a noun's ending can be the nominative that an adjective of class `cls` agrees with:
// "знания" after "глубокие", not "чувствительности" after "нечувствительный".
bool AgreesWith(std::u32string_view noun, int cls) {
    if (noun.empty())
        return false;
    const char32_t last = noun.back();
    const bool vowel = std::u32string_view(U"аеиоуыэюяё").find(last) != std::u32string_view::npos;
    switch (cls) {
        case 1:
            return !vowel || noun.ends_with(U"ий");
        case 2:
            return last == U'а' || last == U'я' || last == U'ь';
        case 3:
            return last == U'о' || last == U'е' || noun.ends_with(U"мя");
        case 4:
            return last == U'ы' || last == U'и' || last == U'а' || last == U'я';
        case 5:
            return EndsWithAny(noun, {U"ом", U"ем", U"ём", U"ам", U"ям"});
        case 6:
            return last == U'а' || last == U'я';
        case 7:
        case 8:
            return last == U'у' || last == U'ю';
        case 9:
            return EndsWithAny(noun, {U"ов", U"ев", U"ей", U"ах", U"ях"});
        case 10:
            return EndsWithAny(noun, {U"ами", U"ями"});
        default:
            return false;
    }
}

// "серьёзные, глубокие знания", "тихая, не богатая событиями жизнь": single adjectives before a
// fragment that ends in their noun take that noun (with the adjectives of their class just
// before it: "грубая, крепкая джутовая ткань").
// The noun that single adjectives before `tail` share with its first adjective, or empty
// when `tail` does not end in one they can share.
std::u32string SharedNoun(RussianWords tail) {
    // Without a note at its end: "6-я или 7-я мачта (шхуны)".
    while (!tail.empty() && tail.back().back() == ')') {
        const auto open = std::find_if(tail.rbegin(), tail.rend(),
                                       [](std::u32string_view w) { return w.front() == '('; });
        if (open == tail.rend())
            break;
        tail.erase(std::next(open).base(), tail.end());
    }
    if (tail.size() < 2 || tail.size() > 5)
        return {};
    const bool plainWords = std::all_of(tail.begin(), tail.end(), [](std::u32string_view w) {
        return std::all_of(w.begin(), w.end(),
                           [](char32_t c) { return IsCyrillic(c) || IsDigit(c) || c == '-'; });
    });
    if (!plainWords)
        return {};
    const std::size_t lead = tail[0] == U"не" ? 1 : 0;
    if (lead + 1 >= tail.size())
        return {};
    const int cls = AdjectiveCase(tail[lead]);
    if (cls == 0 || AdjectiveCase(tail.back()) != 0)
        return {};
    // "лишённый чувствительности", "готовый к враждебным действиям": a participle governs what
    // follows it, and so does a word with a preposition after it. A participle agrees only with
    // one noun right after it ("замыкающий камень"; not "поддерживающий жизнь", whose "-ь" a
    // feminine noun has, nor "находящийся вокруг").
    const bool participle =
        IsParticiple(tail[lead]) || tail[lead].find(U"нн") != std::u32string_view::npos;
    if ((participle && tail.size() != lead + 2) || IsPreposition(tail[lead + 1]))
        return {};
    if (IsParticiple(tail[lead]) && tail.back().ends_with(U"ь"))
        return {};
    if (!AgreesWith(tail.back(), cls))
        return {};
    // The noun with the adjectives between it and the first one ("джутовая ткань"), or the
    // noun alone ("не богатая событиями жизнь", "6-я или 7-я мачта").
    std::size_t nounStart = lead + 1;
    for (std::size_t k = lead + 1; k + 1 < tail.size(); ++k) {
        if (AdjectiveCase(tail[k]) != cls)
            nounStart = tail.size() - 1;
    }
    return JoinWords(
        RussianWords(tail.begin() + static_cast<std::ptrdiff_t>(nounStart), tail.end()));
}

void ShareNouns(std::vector<std::u32string>& fragments) {
    for (std::size_t last = 1; last < fragments.size(); ++last) {
        const RussianWords tail = SplitWords(fragments[last]);
        const std::size_t lead = !tail.empty() && tail[0] == U"не" ? 1 : 0;
        if (tail.size() < lead + 2)
            continue;
        const int cls = AdjectiveCase(tail[lead]);
        if (cls == 0)
            continue;
        std::size_t first = last;
        // "цвета небелёного, сурового полотна": adjectives in an oblique case share the noun
        // after them and the word that governs them before them.
        std::u32string head;
        while (first > 0) {
            const RussianWords w = SplitWords(fragments[first - 1]);
            if (w.size() == 2 && cls >= 5 && AdjectiveCase(w[0]) == 0 &&
                AdjectiveCase(w[1]) == cls) {
                head = std::u32string(w[0]);
                --first;
                break;
            }
            if (w.size() != 1 || AdjectiveCase(w[0]) != cls)
                break;
            --first;
        }
        if (first == last)
            continue;
        std::u32string noun = SharedNoun(tail);
        // "аппетитный, вызывающий аппетит": a noun of the adjective's own root is what the
        // participle governs.
        const auto sameRoot = [&](const std::u32string& adjective) {
            return !noun.empty() && adjective.starts_with(std::u32string_view(noun).substr(0, 4));
        };
        if (std::any_of(fragments.begin() + static_cast<std::ptrdiff_t>(first),
                        fragments.begin() + static_cast<std::ptrdiff_t>(last), sameRoot)) {
            continue;
        }
        if (!head.empty()) {
            if (noun.empty() || tail.size() != 2)
                continue;
            for (std::size_t i = first + 1; i <= last; ++i)
                fragments[i] = head + U" " + fragments[i];
        }
        // (A participle's phrase after the comma is an alternative in its own right: "беспечный,
        // не подозревающий об опасности".)
        const bool plainAdjective = lead == 0 && !IsParticiple(tail[0]) &&
                                    !IsPassiveParticiple(tail[0]) &&
                                    tail[0].find(U"нн") == std::u32string_view::npos;
        if (noun.empty() && !plainAdjective) {
            // "ведущий, идущий к дому": a participle before another shares what governs it.
            const bool participles =
                IsParticiple(tail[lead]) && lead == 0 && tail.size() <= 5 &&
                std::all_of(fragments.begin() + static_cast<std::ptrdiff_t>(first),
                            fragments.begin() + static_cast<std::ptrdiff_t>(last),
                            [](const std::u32string& f) { return IsParticiple(f); });
            if (participles) {
                const std::u32string complement =
                    JoinWords(RussianWords(tail.begin() + 1, tail.end()));
                for (std::size_t i = first; i < last; ++i)
                    fragments[i] += U" " + complement;
            }
            continue;
        }
        // "враждебный, готовый к враждебным действиям": an adjective with a preposition after it
        // governs what follows, and the adjectives before stand on their own.
        if (noun.empty() && IsPreposition(tail[lead + 1]))
            continue;
        if (noun.empty()) {
            // "золотой, серебряный и т.п. круглый футлярчик, в котором ...": adjectives whose
            // noun cannot be found are no translation on their own.
            fragments.erase(fragments.begin() + static_cast<std::ptrdiff_t>(first),
                            fragments.begin() + static_cast<std::ptrdiff_t>(last));
            last = first;
            continue;
        }
        for (std::size_t i = first; i < last; ++i)
            fragments[i] += U" " + noun;
    }
}

// An adverb in "-о" ("хорошо", "основательно"), by its form.
bool IsAdverbInO(std::u32string_view word) {
    return word.ends_with(U"о");
}

// "хорошо, основательно запертый": adverbs before an adverb with the word it qualifies share
// that word.
void ShareQualifiedWords(std::vector<std::u32string>& fragments) {
    for (std::size_t last = 1; last < fragments.size(); ++last) {
        const RussianWords tail = SplitWords(fragments[last]);
        if (tail.size() != 2 || !IsAdverbInO(tail[0]) || AdjectiveClass(tail[1]) == 0)
            continue;
        for (std::size_t i = last; i > 0; --i) {
            const RussianWords w = SplitWords(fragments[i - 1]);
            if (w.size() != 1 || !IsAdverbInO(w[0]))
                break;
            fragments[i - 1] += U" " + std::u32string(tail[1]);
        }
    }
}

// Splits after a question or exclamation mark that a comma follows ("ну и что из того?, ну, так
// что ж?"): that comma always divides alternatives.
std::vector<std::u32string> SplitAfterMarks(std::u32string_view text) {
    std::vector<std::u32string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',' && i > 0 && (text[i - 1] == '?' || text[i - 1] == '!')) {
            parts.emplace_back();
            continue;
        }
        parts.back().push_back(text[i]);
    }
    return parts;
}

}  // namespace

std::vector<std::u32string> SplitAtCommas(std::u32string_view text, CommaOptions options) {
    std::vector<std::u32string> fragments;
    bool joinNext = false;
    std::vector<std::u32string> pieces;
    for (const std::u32string& part : SplitAfterMarks(text)) {
        if (options.keepCommas) {
            pieces.push_back(part);
            continue;
        }
        for (std::u32string& piece : SplitOutside(part, ','))
            pieces.push_back(std::move(piece));
    }
    for (const std::u32string& piece : pieces) {
        std::u32string tidy = CollapseBlanks(piece);
        if (tidy.empty())
            continue;
        const RussianWords words = SplitWords(tidy);
        const Comma comma = joinNext ? Comma{CommaRole::Joins}
                            : fragments.empty()
                                ? Comma{}
                                : RoleOfComma(SplitWords(fragments.back()), words, options);
        joinNext = words.size() == 1 && IsPlaceholder(words.front());
        if (comma.role == CommaRole::Joins && !fragments.empty()) {
            fragments.back() += U", " + tidy;
            continue;
        }
        if (comma.role == CommaRole::SharesHead) {
            RussianWords head = SplitWords(fragments.back());
            head.resize(comma.keptWords);
            tidy = JoinWords(head) + U" " + tidy;
        }
        fragments.push_back(std::move(tidy));
    }
    ShareNouns(fragments);
    ShareQualifiedWords(fragments);
    return fragments;
}
