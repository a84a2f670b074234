/*
 * Sorts single Russian words and short texts by comparing them with fixed word lists and by
 * looking at their last letters. The tests keep no state beyond constant tables, so they can be
 * called in any order. Comparison is exact: nothing here lowers case or folds "ё" into "е", so a
 * word has to arrive spelled and punctuated as the lists have it. The ending tests judge shape
 * alone, which is why several of them first turn away nouns or adjectives that end alike. The
 * numeric classifiers return 0 when no ending fits.
 */
#include "phrase_store/content/russian_words.h"

#include <algorithm>
#include <initializer_list>

#include "phrase_store/content/script.h"

namespace {

// The array is taken by reference so that its length is deduced and a list can grow without a
// count to update. An empty word is in none of the lists.
template <std::size_t N>
bool Among(const std::u32string_view (&list)[N], std::u32string_view word) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

}  // namespace

// A word that is nothing but the ending matches too, so callers that need a stem before it must
// check the length themselves, as AdjectiveClass does.
bool EndsWithAny(std::u32string_view word, std::initializer_list<std::u32string_view> endings) {
    return std::any_of(endings.begin(), endings.end(),
                       [&](std::u32string_view e) { return word.ends_with(e); });
}

// Inflected forms are listed one by one ("который", "которого", "которым"). "т.е." and "т." carry
// their dots, so a word stripped of its punctuation would miss them.
bool OpensClause(std::u32string_view word) {
    static const std::u32string_view words[] = {
        U"а",          U"но",        U"да",       U"и",         U"что",     U"чтобы",   U"как",
        U"когда",      U"если",      U"где",      U"куда",      U"откуда",  U"который", U"которая",
        U"которое",    U"которые",   U"которого", U"которой",   U"которым", U"которых", U"которому",
        U"которую",    U"которыми",  U"котором",  U"тем",       U"чем",     U"пока",    U"хотя",
        U"ибо",        U"потому",    U"так",      U"то",        U"кто",     U"чей",     U"чья",
        U"чьё",        U"чьи",       U"чью",      U"зато",      U"ли",      U"нежели",  U"словно",
        U"будто",      U"хоть",      U"лишь",     U"поскольку", U"отчего",  U"почему",  U"зачем",
        U"сколько",    U"насколько", U"пусть",    U"ни",        U"же",      U"поэтому", U"иначе",
        U"пожалуйста", U"однако",    U"причём",   U"притом",    U"тогда",   U"т.е.",    U"т.",
        U"чему",       U"кого",      U"кому",     U"кем",       U"ком",     U"чего",    U"чём",
        U"ведь",       U"даже",      U"либо",     U"или"};
    return Among(words, word);
}

// Not quite a subset of OpensClause: "раз" is listed here alone, so a false from OpensClause
// doesn't rule this one out.
bool OpensSubordinate(std::u32string_view word) {
    static const std::u32string_view words[] = {U"если", U"когда",     U"хотя",  U"пока", U"чем",
                                                U"раз",  U"как",       U"чтобы", U"где",  U"кто",
                                                U"что",  U"поскольку", U"лишь",  U"либо"};
    return Among(words, word);
}

// Compound prepositions such as "из-за" match as one word, so splitting at hyphens beforehand
// would lose them. "о" is an interjection as well, and both tests say yes to it.
bool IsPreposition(std::u32string_view word) {
    static const std::u32string_view words[] = {
        U"в",      U"во",    U"на",     U"у",     U"при",    U"к",     U"ко",     U"до",
        U"с",      U"со",    U"из",     U"по",    U"за",     U"от",    U"о",      U"об",
        U"обо",    U"над",   U"под",    U"перед", U"через",  U"для",   U"без",    U"между",
        U"против", U"среди", U"вокруг", U"около", U"после",  U"из-за", U"из-под", U"сквозь",
        U"ради",   U"вдоль", U"мимо",   U"возле", U"вместо", U"кроме", U"про",    U"благодаря"};
    return Among(words, word);
}

bool IsInterjection(std::u32string_view word) {
    static const std::u32string_view words[] = {U"ну",  U"да", U"нет", U"ах",  U"ох",  U"о",  U"эх",
                                                U"увы", U"ой", U"эй",  U"ага", U"ого", U"ура"};
    return Among(words, word);
}

bool IsInfinitive(std::u32string_view word) {
    // Nouns in "-ость", "-асть", "-ерть", "-есть" ("должность", "власть", "смерть", "честь") end
    // like infinitives; "есть", "сесть" and "поесть" are verbs.
    const bool verbInEst = EndsWithAny(word, {U"сесть", U"оесть", U"ъесть"}) || word == U"есть";
    // "есть" is compared whole above because as an ending it would let "честь" through as a verb.
    // "поесть" gets past this line by "оесть" and "съесть" by "ъесть", while "должность" stops
    // here before its "ть" can count.
    if (EndsWithAny(word, {U"ость", U"асть", U"ерть", U"есть"}) && !verbInEst)
        return false;
    // Reflexive endings need entries of their own, since "бояться" ends in "ся" and not in "ть".
    return EndsWithAny(word, {U"ть", U"ться", U"ти", U"тись", U"чь", U"чься"});
}

bool GovernsInfinitive(std::u32string_view word) {
    static const std::u32string_view words[] = {
        U"состоянии",   U"мочь",         U"может",      U"уметь",        U"умеет",
        U"хотеть",      U"хочет",        U"стараться",  U"пытаться",     U"начинать",
        U"начать",      U"переставать",  U"перестать",  U"продолжать",   U"любить",
        U"собираться",  U"намереваться", U"суметь",     U"успеть",       U"решить",
        U"решаться",    U"бояться",      U"пора",       U"нужно",        U"надо",
        U"можно",       U"нельзя",       U"должен",     U"готов",        U"способен",
        U"возможность", U"право",        U"стремиться", U"отказываться", U"отказаться",
        U"сметь",       U"посметь",      U"осмелиться", U"учиться",      U"научиться",
        U"привыкнуть"};
    return Among(words, word);
}

namespace {

// The forms stand without the "и" that usually leads them in; WithoutEtCetera checks for it
// separately. No form is the ending of another, so their order doesn't matter.
constexpr std::u32string_view kEtCetera[] = {U"т.п.", U"т. п.", U"т.д.", U"т. д.", U"др.", U"пр."};

}  // namespace

bool IsEtCetera(std::u32string_view text) {
    return Among(kEtCetera, text);
}

// The result is a view into the caller's text and lives no longer than that text does.
std::u32string_view WithoutEtCetera(std::u32string_view text) {
    for (std::u32string_view form : kEtCetera) {
        // The " и " must be there, so a bare "т.п." stays whole. "книги и т.п." has 12 characters:
        // less 4 for the form leaves "книги и ", and less 3 more leaves "книги".
        if (text.ends_with(form) && text.substr(0, text.size() - form.size()).ends_with(U" и "))
            return text.substr(0, text.size() - form.size() - 3);
    }
    return text;
}

bool EndsWithEtCetera(std::u32string_view text) {
    // The result is either the whole text or a shorter prefix of it, so comparing sizes is enough.
    // A bare "т.п." gives false here though IsEtCetera accepts it.
    return WithoutEtCetera(text).size() != text.size();
}

bool IsPlaceholder(std::u32string_view word) {
    return word.ends_with(U"-л.");
}

// Copies the text run by run, changing a Cyrillic run only when it is a listed stem with a stray
// "л." after it. An intact "кого-л." comes out as it was, so a second pass does no harm.
std::u32string RestorePlaceholderHyphens(std::u32string_view text) {
    static const std::u32string_view stems[] = {
        U"кто",   U"что",   U"кого",   U"чего",  U"кому",   U"чему",   U"кем",    U"чем",
        U"ком",   U"чём",   U"чей",    U"чьё",   U"чье",    U"чья",    U"чьи",    U"чьего",
        U"чьей",  U"чьему", U"чьим",   U"чьём",  U"чьем",   U"чью",    U"чьих",   U"чьими",
        U"какой", U"какая", U"какое",  U"какие", U"какого", U"каком",  U"какому", U"каким",
        U"какую", U"каких", U"какими", U"где",   U"куда",   U"откуда", U"когда",  U"как"};
    std::u32string out;
    out.reserve(text.size() + 4);
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i;
        while (end < text.size() && IsCyrillic(text[end]))
            ++end;
        if (end == i) {
            // Spaces, dots and hyphens are copied singly; this step also moves the index on,
            // without which the loop would never end.
            out.push_back(text[i++]);
            continue;
        }
        const std::u32string_view word = text.substr(i, end - i);
        const std::u32string_view rest = text.substr(end);
        // The length test keeps a lone "л" from being cut down to an empty stem. The dot must
        // follow, and the rest must be a listed stem, so "стол." is left alone.
        if (word.size() > 1 && word.back() == U'л' && rest.starts_with(U".") &&
            Among(stems, word.substr(0, word.size() - 1))) {
            out.append(word.substr(0, word.size() - 1)).append(U"-л");  // "кемл."
        } else if (rest.starts_with(U" л.") && Among(stems, word)) {
            out.append(word).append(U"-л");  // "чего л."
            // Skips the space and the "л" just written, stopping at the dot, which the next turn
            // copies: "чего л." becomes "чего-л.", the form IsPlaceholder looks for.
            end += 2;
        } else {
            out.append(word);
        }
        i = end;
    }
    return out;
}

// Matches a word that is an ending and nothing more: "ый" does, "новый" doesn't.
bool IsBareEnding(std::u32string_view word) {
    static const std::u32string_view endings[] = {U"ый", U"ий", U"ая", U"яя", U"ое",  U"ые",
                                                  U"ие", U"ых", U"ым", U"ую", U"ого", U"ому"};
    return Among(endings, word);
}

bool IsParticiple(std::u32string_view word) {
    // Past participles in "-ший" ("поросший", "принёсший"), not the adjectives that end alike.
    static const std::u32string_view adjectives[] = {
        U"хороший", U"лучший", U"больший", U"высший", U"младший", U"старший", U"худший",
        U"меньший", U"низший", U"хорошая", U"лучшая", U"высшая",  U"большая", U"большие"};
    if (EndsWithAny(word, {U"ший", U"шая", U"шее", U"шие", U"шего", U"шим", U"ших"}) &&
        !Among(adjectives, word)) {
        return true;
    }
    // Reflexive forms end in "ся", out of reach of the test above: "начавшийся" is caught here.
    if (EndsWithAny(word, {U"вший", U"вшая", U"вшее", U"вшие", U"вшего", U"вшим", U"вших",
                           U"вшийся", U"вшаяся", U"вшееся", U"вшиеся"})) {
        return true;
    }
    // Present participles in "-ущий", "-ющий", "-ащий", "-ящий" ("ведущий", "приносящий"), not
    // "общий" or "тощий".
    const std::size_t sh = word.rfind(U'щ');
    // The letter before the last "щ" decides: "у" in "ведущий" passes, "б" in "общий" and "о" in
    // "тощий" don't. The checks for a missing or leading "щ" must come first, as they keep the
    // index within the word.
    return sh != std::u32string_view::npos && sh > 0 &&
           std::u32string_view(U"уюая").find(word[sh - 1]) != std::u32string_view::npos &&
           EndsWithAny(word,
                       {U"щий", U"щая", U"щее", U"щие", U"щего", U"щему", U"щим", U"щей", U"щую",
                        U"щих", U"щими", U"щийся", U"щаяся", U"щееся", U"щиеся", U"щегося"});
}

// Covers nominative forms alone, "сделанный" but not "сделанного", unlike IsParticiple, which
// takes some oblique endings too.
bool IsPassiveParticiple(std::u32string_view word) {
    return EndsWithAny(word, {U"нный", U"нная", U"нное", U"нные", U"тый", U"тая", U"тое", U"тые",
                              U"мый", U"мая", U"мое", U"мые"});
}

// Reflexive gerunds such as "занимаясь" and "вернувшись"; a plain "читая" gives false, its ending
// being shared with adjectives like "новая".
bool IsGerund(std::u32string_view word) {
    return EndsWithAny(word, {U"аясь", U"яясь", U"уясь", U"вшись"});
}

// Returns 1 for a masculine ending, 2 for feminine, 3 for neuter, 4 for plural and 0 for none.
// AdjectiveCase continues the same numbering, so the values must stay in step.
int AdjectiveClass(std::u32string_view word) {
    // An ordinal in figures: "5-я", "7-я".
    if (!word.empty() && IsDigit(word.front()))
        return word.ends_with(U"-я") || word.ends_with(U"-ая") ? 2 : 0;
    // Short words such as "мой" drop out here; "злой", with four letters, is long enough and gives
    // 1.
    if (word.size() < 4)
        return 0;
    // Nouns in "-ание", "-ение", "-тие" ("замечание", "развитие") end like plural adjectives.
    if (EndsWithAny(word, {U"ание", U"ение", U"ёние", U"яние", U"тие", U"ствие", U"лие", U"дие",
                           U"зие", U"рие", U"вие"})) {
        return 0;
    }
    if (EndsWithAny(word, {U"ый", U"ий", U"ой"}))
        return 1;
    if (EndsWithAny(word, {U"ая", U"яя"}))
        return 2;
    if (EndsWithAny(word, {U"ое", U"ее"}))
        return 3;
    if (EndsWithAny(word, {U"ые", U"ие"}))
        return 4;
    return 0;
}

// Adjective-shaped nouns can't be told by their endings, so they are listed whole. Where both "ё"
// and "е" spellings are wanted, each has its own entry.
bool IsSubstantive(std::u32string_view word) {
    static const std::u32string_view words[] = {
        U"учёный",       U"ученый",    U"рабочий",     U"портной",     U"больной",
        U"военный",      U"служащий",  U"заключённый", U"управляющий", U"дежурный",
        U"вожатый",      U"часовой",   U"рулевой",     U"взрослый",    U"знакомый",
        U"родственник",  U"приезжий",  U"прохожий",    U"пленный",     U"раненый",
        U"нищий",        U"богатый",   U"бедный",      U"пассажир",    U"торговый",
        U"мастеровой",   U"учащийся",  U"провожатый",  U"подчинённый", U"уполномоченный",
        U"животное",     U"насекомое", U"жаркое",      U"мороженое",   U"будущее",
        U"прошлое",      U"настоящее", U"гостиная",    U"столовая",    U"прихожая",
        U"ванная",       U"кладовая",  U"мастерская",  U"приёмная",    U"приемная",
        U"операционная", U"булочная",  U"пивная",      U"закусочная"};
    return Among(words, word);
}

// Codes 1 to 4 come from AdjectiveClass and 5 to 10 stand for the oblique endings, so equal codes
// mean endings of the same set: "новому" and "синему" both give 7.
int AdjectiveCase(std::u32string_view word) {
    if (const int nominative = AdjectiveClass(word))
        return nominative;
    if (word.size() < 5)
        return 0;
    if (EndsWithAny(word, {U"ыми", U"ими"}))
        return 10;
    if (EndsWithAny(word, {U"ым", U"им"}))
        return 5;
    if (EndsWithAny(word, {U"ого", U"его"}))
        return 6;
    if (EndsWithAny(word, {U"ому", U"ему"}))
        return 7;
    if (EndsWithAny(word, {U"ую", U"юю"}))
        return 8;
    if (EndsWithAny(word, {U"ых", U"их"}))
        return 9;
    return 0;
}

bool FitsCaseOf(std::u32string_view preposition, std::u32string_view noun) {
    static const std::u32string_view dative[] = {U"к", U"ко", U"по"};
    static const std::u32string_view prepositional[] = {U"в",  U"во",  U"на", U"о",
                                                        U"об", U"обо", U"при"};
    static const std::u32string_view genitive[] = {U"из", U"от", U"для", U"без", U"до"};
    // Neuter endings are refused first because their final "е" would pass for a dative or
    // prepositional one: "значение" after "в" must not fit. A noun with a hyphen, digit or space
    // is refused as well.
    if (!std::all_of(noun.begin(), noun.end(), IsCyrillic) ||
        EndsWithAny(noun, {U"ие", U"ое", U"ее", U"ье"})) {
        return false;
    }
    if (Among(dative, preposition))
        return EndsWithAny(noun, {U"у", U"ю", U"е", U"ам", U"ям"});
    if (Among(prepositional, preposition))
        return EndsWithAny(noun, {U"е", U"ах", U"ях"});
    if (Among(genitive, preposition))
        return EndsWithAny(noun, {U"ы", U"сти", U"ов", U"ев", U"ей"});
    // A preposition outside the three lists ends here, so false means that the ending doesn't
    // confirm the case, not that the pair is wrong.
    return false;
}

// These numbers are separate from those of AdjectiveCase: "новым" is 1 here and 5 there, so the
// two results can't be compared. There is no minimum length either.
int CaseGroup(std::u32string_view word) {
    // "-ой" and "-ей" are left out: they end adjectives and several cases alike.
    if (EndsWithAny(word,
                    {U"ами", U"ями", U"ом", U"ем", U"ём", U"ью", U"ым", U"им", U"ыми", U"ими"}))
        return 1;
    if (EndsWithAny(word, {U"ах", U"ях"}))
        return 2;
    if (EndsWithAny(word, {U"ов", U"ев"}))
        return 3;
    if (EndsWithAny(word, {U"ам", U"ям"}))
        return 4;
    if (word.ends_with(U"ию"))
        return 5;
    return 0;
}
