#include "phrase_store/content/russian_commas.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>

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

// What a rule of the commas sees: the words of the alternative before the comma, the words up to
// the next comma after it, and the sense.
struct CommaSides {
    const RussianWords& before;
    const RussianWords& after;
    const CommaOptions& options;
};

// A rule's verdict on a comma: its role, or none when the rule has no opinion on it.
using Verdict = std::optional<Comma>;

constexpr Comma kJoins{CommaRole::Joins};

Comma SharesHead(std::size_t keptWords) {
    return {CommaRole::SharesHead, keptWords};
}

// "где угодно": a relative word with "угодно" opens no clause.
bool IsIndefinite(const RussianWords& words) {
    return words.size() >= 2 && words[1] == U"угодно";
}

// "если нужно, если потребуется": two clauses that begin alike are two alternatives.
bool BeginAlike(const CommaSides& s) {
    return s.before.front() == s.after.front() && s.before.size() > 1 && s.after.size() > 1;
}

// True when any of the words is one of the forms.
bool HasAny(const RussianWords& words, std::initializer_list<std::u32string_view> forms) {
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view w) {
        return std::find(forms.begin(), forms.end(), w) != forms.end();
    });
}

// "чем меньше слов, тем лучше": a conjunction or a relative word after the comma opens a clause
// of the same translation ("где угодно, везде, куда угодно" opens none).
Verdict ClauseAfter(const CommaSides& s) {
    if (OpensClause(s.after.front()) && !IsIndefinite(s.after) && !BeginAlike(s))
        return kJoins;
    return {};
}

// "когда он был в Лондоне, он занимался музыкой": a subordinate clause before the comma ends at
// it. A word alone is no clause ("пока, в то время как"), nor "где угодно" ("где угодно,
// везде"), and a word alone or a preposition's phrase after the comma is another alternative
// ("как бы, якобы", "как раз посередине, на границе").
Verdict SubordinateBefore(const CommaSides& s) {
    if (OpensSubordinate(s.before.front()) && s.before.size() > 1 && !IsIndefinite(s.before) &&
        s.after.size() > 1 && !IsPreposition(s.after[0]) && !BeginAlike(s)) {
        return kJoins;
    }
    return {};
}

// "рассказ, по которому назван сборник", "то, на что глазеют": a preposition with a relative
// word opens a clause about the word before the comma ("о котором, о чём" are two alternatives,
// "в то время как" and "во что бы то ни стало" have no relative word).
Verdict PrepositionWithRelative(const CommaSides& s) {
    const RussianWords& a = s.after;
    if (a.size() > 2 && IsPreposition(a[0]) &&
        (a[1].starts_with(U"котор") || (a[1] == U"что" && s.before.back() == U"то") ||
         HasAny({a[1]}, {U"чём", U"чем", U"чему", U"чего", U"кого", U"кому", U"кем", U"ком", U"чью",
                         U"чьей", U"чьего", U"чьему", U"чьим"}))) {
        return kJoins;
    }
    return {};
}

// "из места, название которого совпадает с фамилией": a word with "который" after it opens a
// clause about the word before the comma.
Verdict WordWithRelative(const CommaSides& s) {
    if (s.after.size() > 2 && s.after[1].starts_with(U"котор"))
        return kJoins;
    return {};
}

// "в одно ухо вошло, в другое вышло": "один ... другой" pair two clauses of one sentence.
Verdict OneAndTheOther(const CommaSides& s) {
    if (HasAny(s.before, {U"один", U"одна", U"одно", U"одни", U"одного", U"одной", U"одном"}) &&
        HasAny(s.after, {U"другой", U"другая", U"другое", U"другие", U"другого", U"другом"})) {
        return kJoins;
    }
    return {};
}

// "эй, ты сударь!": an interjection opens the sentence after it.
Verdict Interjection(const CommaSides& s) {
    if (s.before.size() == 1 && IsInterjection(s.before[0]))
        return kJoins;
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

// An adverb in "-о" ("хорошо", "основательно"), by its form.
bool IsAdverbInO(std::u32string_view word) {
    return word.ends_with(U"о");
}

// A passive participle by its "-нн-" ("сделанный"); "-тый" and "-мый" end adjectives too
// ("болотистый участок, поросший высокой травой").
bool IsPassiveInNn(std::u32string_view word) {
    return IsPassiveParticiple(word) && word.find(U"нн") != std::u32string_view::npos;
}

// The words before the comma qualify a noun themselves, or the sense is an adjective's: a
// participle's phrase after the comma is then a parallel alternative ("в парике, носящий
// парик", "палящее солнце, палящий зной", "острый, режущий инструмент"; "рабочий, прочищающий
// водостоки" is a noun).
bool BeforeQualifies(const CommaSides& s) {
    const RussianWords& b = s.before;
    return s.options.adjectiveSense || IsParticiple(b.front()) || IsParticiple(b.back()) ||
           (IsPassiveInNn(b.front()) && (b.size() == 1 || IsPreposition(b[1]))) ||
           IsPassiveInNn(b.back()) ||
           (b.size() == 1 && AdjectiveClass(b[0]) != 0 && !IsSubstantive(b[0]));
}

// "человек, приносящий несчастье", "человек, вторично вступивший в брак", "повозка, запряжённая
// волами", "ткань, обработанная под кожу": a participle's phrase qualifies the noun before the
// comma.
Verdict ParticiplePhrase(const CommaSides& s) {
    const RussianWords& a = s.after;
    if (a.size() < 2 || BeforeQualifies(s))
        return {};
    // "машинная память, запоминающее устройство": a participle with a noun of its own after it,
    // which the noun before the comma does not agree with, names another thing.
    const std::u32string_view noun = s.before.back();
    const int cls = AdjectiveClass(a[0]);
    if (a.size() == 2 && AgreesWith(a[1], cls) && IsPlainWord(noun) && !AgreesWith(noun, cls))
        return {};
    // An adverb, "не" or a note of one word ("(часто)") may stand before the participle.
    const bool noteFirst = a[0].front() == '(' && a[0].back() == ')';
    const bool adverbFirst =
        a.size() > 2 && (IsPlainWord(a[0]) || noteFirst) && IsPlainWord(a[1]) && IsParticiple(a[1]);
    if ((IsPlainWord(a[0]) && IsParticiple(a[0])) || adverbFirst)
        return kJoins;
    if (IsPassiveParticiple(a[0]) && (CaseGroup(a[1]) != 0 || IsPreposition(a[1])))
        return kJoins;
    // "человек, одураченный 1-го апреля": a passive participle in "-нн-" that agrees with the
    // noun before, with a complement that is no noun of its own ("домна, доменная печь",
    // "фактотум, доверенный слуга").
    if (IsPassiveInNn(a[0]) && AgreesWith(noun, cls) && !AgreesWith(a[1], cls)) {
        const bool complement =
            a.size() > 2
                ? a[1].front() != '('
                : EndsWithAny(a[1], {U"о", U"у", U"ю", U"ой", U"ей"}) || CaseGroup(a[1]) != 0;
        if (complement)
            return kJoins;
    }
    // "группа каторжников в кандалах, скованных общей цепью": a passive participle in the case of
    // a plural noun.
    if (EndsWithAny(a[0], {U"нных", U"нными"}))
        return kJoins;
    return {};
}

// "суд, решающий дела, основываясь на праве справедливости", "стоять, опираясь": a gerund's
// phrase belongs to the verb or the participle before the comma ("весь в слезах, заливаясь
// слезами" has none; "читать с оговорками, запинаясь" has a lone gerund, another alternative).
Verdict GerundPhrase(const CommaSides& s) {
    const RussianWords& b = s.before;
    const bool verb = IsInfinitive(b[0]) ||
                      std::any_of(b.begin(), b.end(), [](auto w) { return IsParticiple(w); });
    if (verb && s.after.size() > 1 && IsGerund(s.after[0]))
        return kJoins;
    return {};
}

// "упомянуть кого-л., что-л.": a lone placeholder after another takes its place.
Verdict AnotherPlaceholder(const CommaSides& s) {
    if (s.before.size() > 1 && IsPlaceholder(s.before.back()) && s.after.size() == 1 &&
        IsPlaceholder(s.after[0])) {
        return SharesHead(s.before.size() - 1);
    }
    return {};
}

// "вооружённый ружьём, револьвером": one noun in the case of the last one before the comma.
Verdict NounInTheSameCase(const CommaSides& s) {
    if (s.before.size() > 1 && s.after.size() == 1 && CaseGroup(s.after[0]) != 0 &&
        CaseGroup(s.after[0]) == CaseGroup(s.before.back())) {
        return SharesHead(s.before.size() - 1);
    }
    return {};
}

// "относящийся к действию, работе": one noun in the case, and the number, of a preposition's
// noun before it ("высокое зеркало на ножках, псише" is another alternative).
Verdict NounOfThePreposition(const CommaSides& s) {
    const RussianWords& b = s.before;
    const auto plural = [](std::u32string_view noun) {
        return EndsWithAny(noun, {U"ах", U"ях", U"ам", U"ям"});
    };
    if (b.size() > 2 && s.after.size() == 1 && IsPreposition(b[b.size() - 2]) &&
        FitsCaseOf(b[b.size() - 2], b.back()) && FitsCaseOf(b[b.size() - 2], s.after[0]) &&
        plural(b.back()) == plural(s.after[0])) {
        return SharesHead(b.size() - 1);
    }
    return {};
}

// "боль в спине, в пояснице": the same preposition again, after the same head.
Verdict SamePrepositionAgain(const CommaSides& s) {
    if (s.after.size() < 2 || !IsPreposition(s.after[0]))
        return {};
    for (std::size_t k = s.before.size(); k-- > 1;) {
        if (s.before[k] == s.after[0])
            return SharesHead(k);
    }
    return {};
}

// True when the sense is a verb's and the words before the comma are the verb with its object.
bool AfterVerbAndObject(const CommaSides& s) {
    return s.options.verbSense && s.before.size() >= 2 && IsInfinitive(s.before[0]);
}

// "настраивать в тон, на волну": another complement of the verb.
Verdict VerbComplement(const CommaSides& s) {
    if (AfterVerbAndObject(s) && s.after.size() > 1 && IsPreposition(s.after[0]))
        return SharesHead(1);
    return {};
}

// "снимать окалину, накипь", "давать выход, волю (чувствам)": one noun, before any note, is
// another object of the verb ("подписывать(ся)", with its ending marked, is another verb).
Verdict VerbObject(const CommaSides& s) {
    if (!AfterVerbAndObject(s))
        return {};
    const RussianWords& a = s.after;
    const RussianWords& b = s.before;
    const std::size_t core = static_cast<std::size_t>(
        std::find_if(a.begin(), a.end(), [](std::u32string_view w) { return w.front() == '('; }) -
        a.begin());
    if (core != 1 || !IsPlainWord(a[0]) || IsInfinitive(a[0]))
        return {};
    // "подходить к делу осторожно, издалека": another adverb after the object's adverb;
    // "сбросить груз старых ошибок, заблуждений": another noun after the object's adjective.
    if (b.size() > 3 && ((IsAdverbInO(b.back()) && !IsPreposition(b[b.size() - 2])) ||
                         AdjectiveCase(b[b.size() - 2]) >= 5)) {
        return SharesHead(b.size() - 1);
    }
    // "освобождать от чар, иллюзий": with the preposition of the object, unless the word after
    // the comma is an adverb ("говорить с иронией, иронически").
    const bool adverb = EndsWithAny(a[0], {U"о", U"ски"});
    const bool preposition = b.size() > 2 && IsPreposition(b[1]) && !adverb;
    return SharesHead(preposition ? 2 : 1);
}

// "дать возможность говорить, высказываться": another infinitive after the words that govern
// the last one.
Verdict GovernedInfinitive(const CommaSides& s) {
    if (!IsInfinitive(s.after[0]))
        return {};
    for (std::size_t k = s.before.size(); k-- > 1;) {
        if (IsInfinitive(s.before[k]) && GovernsInfinitive(s.before[k - 1]))
            return SharesHead(k);
    }
    return {};
}

// "освобождение от наказания, обязательств и т.п.": one more item of a list that "и т.п."
// closes.
Verdict EtCeteraItem(const CommaSides& s) {
    const RussianWords core(s.after.begin(),
                            std::find_if(s.after.begin(), s.after.end(),
                                         [](std::u32string_view w) { return w.front() == '('; }));
    if (s.before.size() > 1 && core.size() >= 3 && core.size() <= 4 &&
        EndsWithEtCetera(JoinWords(core))) {
        return kJoins;
    }
    return {};
}

// The rules of a comma, tried in this order; the first with an opinion decides.
constexpr Verdict (*kCommaRules[])(const CommaSides&) = {
    ClauseAfter,        SubordinateBefore, PrepositionWithRelative, WordWithRelative,
    OneAndTheOther,     Interjection,      ParticiplePhrase,        GerundPhrase,
    AnotherPlaceholder, NounInTheSameCase, NounOfThePreposition,    SamePrepositionAgain,
    VerbComplement,     VerbObject,        GovernedInfinitive,      EtCeteraItem,
};

// The role of a comma between two runs of words; it separates alternatives unless a rule says
// otherwise.
Comma RoleOfComma(const RussianWords& before, const RussianWords& after,
                  const CommaOptions& options) {
    if (before.empty() || after.empty())
        return {};
    const CommaSides sides{before, after, options};
    for (const auto rule : kCommaRules) {
        if (const Verdict verdict = rule(sides))
            return *verdict;
    }
    return {};
}

// The words before the notes at their end: "6-я или 7-я мачта (шхуны)" without "(шхуны)".
RussianWords WithoutEndNotes(RussianWords words) {
    while (!words.empty() && words.back().back() == ')') {
        const auto open = std::find_if(words.rbegin(), words.rend(),
                                       [](std::u32string_view w) { return w.front() == '('; });
        if (open == words.rend())
            break;
        words.erase(std::next(open).base(), words.end());
    }
    return words;
}

// "серьёзные, глубокие знания", "тихая, не богатая событиями жизнь": single adjectives before a
// fragment that ends in their noun take that noun (with the adjectives of their class just
// before it: "грубая, крепкая джутовая ткань").
// The noun that single adjectives before `tail` share with its first adjective, or empty
// when `tail` does not end in one they can share.
std::u32string SharedNoun(RussianWords tail) {
    tail = WithoutEndNotes(std::move(tail));
    if (tail.size() < 2)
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
    // "обслуживающее или присутствующее лицо": the noun of the adjective after "или".
    if (tail.size() > lead + 3 && tail[lead + 1] == U"или" && AdjectiveCase(tail[lead + 2]) == cls)
        return SharedNoun(
            RussianWords(tail.begin() + static_cast<std::ptrdiff_t>(lead) + 2, tail.end()));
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

// Single adjectives before a fragment that begins with an adjective of their class ("серьёзные,
// глубокие знания", "тихая, не богатая событиями жизнь"), and what they may share with it.
struct AdjectiveRun {
    std::size_t first = 0;  // the first fragment of the run
    std::size_t last = 0;   // the fragment whose words they may share
    RussianWords tail;      // the words of that fragment
    std::size_t lead = 0;   // 1 when it begins with "не"
    std::u32string head;  // "цвета": the word before the first adjective that governs them all
    std::u32string noun;  // the noun they share with the fragment, empty when none
};

// The run of single adjectives that ends before fragments[last], if there is one.
std::optional<AdjectiveRun> RunBefore(const std::vector<std::u32string>& fragments,
                                      std::size_t last) {
    AdjectiveRun run;
    run.last = run.first = last;
    run.tail = SplitWords(fragments[last]);
    run.lead = !run.tail.empty() && run.tail[0] == U"не" ? 1 : 0;
    // "противный, неприятный (особ. на вкус)": a lone adjective with a note shares nothing.
    if (WithoutEndNotes(run.tail).size() < run.lead + 2)
        return std::nullopt;
    const int cls = AdjectiveCase(run.tail[run.lead]);
    if (cls == 0)
        return std::nullopt;
    while (run.first > 0) {
        const RussianWords w = SplitWords(fragments[run.first - 1]);
        // "цвета небелёного, сурового полотна", "делать неправильное, ложное заявление", "в
        // удобный, благоприятный момент": adjectives share the noun after them and the word that
        // governs them before them, a verb or a preposition (or any for an oblique case).
        if (w.size() == 2 && AdjectiveCase(w[1]) == cls &&
            (cls >= 5 || IsInfinitive(w[0]) || IsPreposition(w[0]))) {
            run.head = std::u32string(w[0]);
            --run.first;
            break;
        }
        // "гостиная, общая комната": a room's name, an adjective that is a noun, shares nothing.
        if (w.size() != 1 || AdjectiveCase(w[0]) != cls || (cls == 2 && IsSubstantive(w[0])))
            break;
        --run.first;
    }
    if (run.first == last)
        return std::nullopt;
    run.noun = SharedNoun(run.tail);
    return run;
}

// What becomes of the adjectives of a run.
enum class RunOutcome {
    StandAlone,  // each adjective stays an alternative of its own
    ShareNoun,   // each takes the noun (and the head) of the run
    ShareHead,   // each after the first takes the head of the run
    Drop,        // the adjectives are no translation on their own
};

using RunVerdict = std::optional<RunOutcome>;

// The fragments of the run before its last one.
std::span<const std::u32string> Adjectives(const std::vector<std::u32string>& fragments,
                                           const AdjectiveRun& run) {
    return std::span(fragments).subspan(run.first, run.last - run.first);
}

// "аппетитный, вызывающий аппетит": a noun of the adjective's own root is what the participle
// governs.
RunVerdict NounOfTheirOwnRoot(const std::vector<std::u32string>& fragments,
                              const AdjectiveRun& run) {
    const auto sameRoot = [&](const std::u32string& adjective) {
        return !run.noun.empty() &&
               adjective.starts_with(std::u32string_view(run.noun).substr(0, 4));
    };
    const auto adjectives = Adjectives(fragments, run);
    if (std::any_of(adjectives.begin(), adjectives.end(), sameRoot))
        return RunOutcome::StandAlone;
    return {};
}

// "быть энергичным, полным энергии", "список убитых, раненых и пропавших без вести": without a
// noun to share, the adjectives after the first take only the head.
RunVerdict HeadWithoutNoun(const std::vector<std::u32string>&, const AdjectiveRun& run) {
    if (!run.head.empty() && run.noun.empty())
        return RunOutcome::ShareHead;
    return {};
}

// An adjective itself, not a participle ("беспечный, не подозревающий об опасности" is a
// participle's phrase).
bool IsPlainAdjective(const AdjectiveRun& run) {
    const std::u32string_view first = run.tail[0];
    return run.lead == 0 && !IsParticiple(first) && !IsPassiveParticiple(first) &&
           first.find(U"нн") == std::u32string_view::npos;
}

// "беспечный, не подозревающий об опасности": a participle's phrase after the comma is an
// alternative in its own right.
RunVerdict ParticiplePhraseStandsApart(const std::vector<std::u32string>&,
                                       const AdjectiveRun& run) {
    if (run.noun.empty() && !IsPlainAdjective(run))
        return RunOutcome::StandAlone;
    return {};
}

// "враждебный, готовый к враждебным действиям": an adjective with a preposition after it governs
// what follows, and the adjectives before stand on their own.
RunVerdict AdjectiveWithPreposition(const std::vector<std::u32string>&, const AdjectiveRun& run) {
    if (run.noun.empty() && IsPreposition(run.tail[run.lead + 1]))
        return RunOutcome::StandAlone;
    return {};
}

// "последняя, 26-я буква англ. алфавита": adjectives whose noun cannot be found are no
// translation on their own.
RunVerdict NoNounToShare(const std::vector<std::u32string>&, const AdjectiveRun& run) {
    if (run.noun.empty())
        return RunOutcome::Drop;
    return {};
}

// The rules of a run of adjectives, tried in this order; without an opinion of any, the
// adjectives share the noun.
constexpr RunVerdict (*kRunRules[])(const std::vector<std::u32string>&, const AdjectiveRun&) = {
    NounOfTheirOwnRoot,       HeadWithoutNoun, ParticiplePhraseStandsApart,
    AdjectiveWithPreposition, NoNounToShare,
};

// The outcome of the first rule with an opinion on the run.
RunOutcome OutcomeOf(const std::vector<std::u32string>& fragments, const AdjectiveRun& run) {
    for (const auto rule : kRunRules) {
        if (const RunVerdict verdict = rule(fragments, run))
            return *verdict;
    }
    return RunOutcome::ShareNoun;
}

// Applies the rules of the runs of adjectives to the fragments of one translation.
void ShareNouns(std::vector<std::u32string>& fragments) {
    for (std::size_t last = 1; last < fragments.size(); ++last) {
        const std::optional<AdjectiveRun> run = RunBefore(fragments, last);
        if (!run)
            continue;
        const auto begin = fragments.begin() + static_cast<std::ptrdiff_t>(run->first);
        const auto end = fragments.begin() + static_cast<std::ptrdiff_t>(last);
        switch (OutcomeOf(fragments, *run)) {
            case RunOutcome::StandAlone:
                break;
            case RunOutcome::ShareNoun:
            case RunOutcome::ShareHead:
                if (!run->head.empty()) {
                    for (auto f = begin + 1; f <= end; ++f)
                        *f = run->head + U" " + *f;
                }
                if (!run->noun.empty()) {
                    for (auto f = begin; f != end; ++f)
                        *f += U" " + run->noun;
                }
                break;
            case RunOutcome::Drop:
                fragments.erase(begin, end);
                last = run->first;
                break;
        }
    }
}

// "хорошо, основательно запертый", "плохо, дурно обращаться": adverbs before an adverb with the
// adjective or the verb it qualifies share that word.
void ShareQualifiedWords(std::vector<std::u32string>& fragments) {
    for (std::size_t last = 1; last < fragments.size(); ++last) {
        const RussianWords tail = SplitWords(fragments[last]);
        if (tail.size() != 2 || !IsAdverbInO(tail[0]) ||
            (AdjectiveClass(tail[1]) == 0 && !IsInfinitive(tail[1]))) {
            continue;
        }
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

// The parts of a sentence's translation: "мне надоело, мне скучно" is two sentences that begin
// alike. Any other sentence keeps its commas ("я пришёл, я увидел, я победил"), and so do the
// halves of a saying that pair words ("век живи, век учись", "ни то, ни другое") and a clause
// of a gerund ("не следует поступать поспешно, не подготовившись").
std::vector<std::u32string> SentenceParts(const std::u32string& sentence,
                                          const CommaOptions& options) {
    const std::vector<std::u32string> halves = SplitOutside(sentence, ',');
    if (halves.size() != 2)
        return {sentence};
    const RussianWords first = SplitWords(halves[0]);
    const RussianWords second = SplitWords(halves[1]);
    if (first.empty() || second.empty() || !BeginAlike({first, second, options}) ||
        HasAny({first[0]}, {U"ни", U"что", U"сам", U"век", U"разом", U"то", U"чем", U"как", U"кто",
                            U"где", U"или", U"либо"}) ||
        IsGerund(second.back())) {
        return {sentence};
    }
    return halves;
}

}  // namespace

std::vector<std::u32string> SplitAtCommas(std::u32string_view text, CommaOptions options) {
    std::vector<std::u32string> fragments;
    bool joinNext = false;
    struct Piece {
        std::u32string text;
        bool afterMark = false;  // the comma before it follows a question or exclamation mark
    };
    std::vector<Piece> pieces;
    for (const std::u32string& part : SplitAfterMarks(text)) {
        const std::vector<std::u32string> split =
            options.keepCommas ? SentenceParts(part, options) : SplitOutside(part, ',');
        for (std::size_t i = 0; i < split.size(); ++i)
            pieces.push_back({split[i], i == 0 && !pieces.empty()});
    }
    for (const Piece& piece : pieces) {
        std::u32string tidy = CollapseBlanks(piece.text);
        if (tidy.empty())
            continue;
        const RussianWords words = SplitWords(tidy);
        const Comma comma = joinNext ? Comma{CommaRole::Joins}
                            : fragments.empty() || piece.afterMark
                                ? Comma{}
                                : RoleOfComma(SplitWords(fragments.back()), words, options);
        // "что-л., похожее на оперение": a placeholder that opens a translation joins what follows.
        joinNext =
            words.size() == 1 && IsPlaceholder(words.front()) && comma.role == CommaRole::Separates;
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
