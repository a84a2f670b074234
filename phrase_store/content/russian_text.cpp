#include "phrase_store/content/russian_text.h"

#include <algorithm>
#include <optional>

#include "phrase_store/content/field_rules.h"
#include "phrase_store/content/markup.h"
#include "phrase_store/content/russian_commas.h"
#include "phrase_store/content/russian_words.h"
#include "phrase_store/content/script.h"

namespace {

using Words = RussianWords;

bool StartsWithAny(std::u32string_view text, std::initializer_list<std::u32string_view> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](std::u32string_view p) { return text.starts_with(p); });
}

// A parenthesised note that is no translation: usage and grammar notes, references, English.
bool IsNoteGroup(std::u32string_view inside) {
    inside = TrimBlanks(inside);
    if (!std::any_of(inside.begin(), inside.end(), IsLetter))
        return true;  // "()", "(!)", "(1)"
    if (ContainsLatin(inside) || inside.find('=') != std::u32string_view::npos)
        return true;  // "(of - чего-л.)", "(= 0,4 га)"
    if (IsPreposition(inside))
        return true;  // "зависеть (от)": the preposition it governs
    for (std::u32string_view grammar : {U"употр.", U"форм", U"сущ.", U"прил.", U"нареч.", U"мн. ч.",
                                        U"ед. ч.", U" гл.", U"предл."}) {
        if (inside.find(grammar) != std::u32string_view::npos)
            return true;  // "(с сущ. во мн. ч.)"
    }
    for (std::u32string_view usage :
         {U"употребляется", U"употребляются", U"переводится", U"отриц.", U"знач."}) {
        if (inside.find(usage) != std::u32string_view::npos)
            return true;  // "(в отриц. предложениях)", "(переводится по контексту)"
    }
    if (inside.ends_with(U"тж."))
        return true;  // "(нарицательно тж.)"
    return StartsWithAny(
        inside, {U"распр.", U"тк.",    U"тк ",    U"только ",     U"обыкн.",  U"тж.",    U"преим.",
                 U"употр.", U"часто ", U"особ.",  U"мн.",         U"ед.",     U"напр.",  U"см.",
                 U"ср.",    U"букв.",  U"сокр.",  U"разг.",       U"иногда ", U"редко ", U"чаще ",
                 U"ирон.",  U"шутл.",  U"уст.",   U"множ.",       U"род.",    U"дат.",   U"вин.",
                 U"твор.",  U"предл.", U"с инф.", U"в сочетании", U"в сочет", U"перен.", U"грам."});
}

// "(источника, начала и т.п. - to)", "(with - кем-л.)": a note that names the English
// preposition beside its Russian; the Russian side stays as a clarifying note.
std::u32string RussianSideOfNote(std::u32string_view inside) {
    const std::size_t dash = inside.find(U" - ");
    if (dash == std::u32string_view::npos)
        return {};
    const std::u32string_view left = TrimBlanks(inside.substr(0, dash));
    const std::u32string_view right = TrimBlanks(inside.substr(dash + 3));
    const auto russianOnly = [](std::u32string_view t) {
        return ContainsCyrillic(t) && !ContainsLatin(t);
    };
    const auto englishOnly = [](std::u32string_view t) {
        return ContainsLatin(t) && !ContainsCyrillic(t);
    };
    if (russianOnly(left) && englishOnly(right))
        return std::u32string(left);
    if (englishOnly(left) && russianOnly(right))
        return std::u32string(right);
    return {};
}

// The text without a parenthesised group at its start or its end; empty when it has none.
std::u32string WithoutEdgeGroups(std::u32string_view text) {
    std::u32string_view bare = text;
    if (!bare.empty() && bare.back() == ')') {
        int depth = 0;
        std::size_t i = bare.size();
        while (i-- > 0) {
            if (bare[i] == ')')
                ++depth;
            if (bare[i] == '(' && --depth == 0)
                break;
        }
        if (i != std::u32string_view::npos && i > 0 && IsBlank(bare[i - 1]))
            bare = bare.substr(0, i);
    }
    if (!bare.empty() && bare.front() == '(') {
        const std::size_t close = bare.find(')');
        if (close != std::u32string_view::npos && close + 1 < bare.size() &&
            IsBlank(bare[close + 1])) {
            bare = bare.substr(close + 1);
        }
    }
    bare = TrimBlanks(bare);
    if (bare.size() == TrimBlanks(text).size())
        return {};
    return CollapseBlanks(bare);
}

bool IsLowerCyrillic(char32_t c) {
    return (c >= U'а' && c <= U'я') || c == U'ё';
}

// The position of the parenthesis that closes the group opening at `open`, or the text's size
// when none does.
std::size_t GroupEnd(std::u32string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t close = open; close < text.size(); ++close) {
        if (text[close] == '(')
            ++depth;
        if (text[close] == ')' && --depth == 0)
            return close;
    }
    return text.size();
}

// The text without the characters of `edges` at either end.
std::u32string_view TrimmedOf(std::u32string_view text, std::u32string_view edges) {
    while (!text.empty() && edges.find(text.back()) != std::u32string_view::npos)
        text.remove_suffix(1);
    while (!text.empty() && edges.find(text.front()) != std::u32string_view::npos)
        text.remove_prefix(1);
    return text;
}

// Appends what the group holding `inside` becomes after `out`: an optional ending, marked; the
// Russian side of a note on a governed preposition; nothing for a note; the group itself
// otherwise. A group the reader cannot expand makes the text `unbalanced`.
void AppendGroup(std::u32string& out, std::u32string_view inside, bool dropAll, bool& unbalanced) {
    const bool attached = !out.empty() && IsCyrillic(out.back());
    const bool lower = std::all_of(inside.begin(), inside.end(), IsLowerCyrillic);
    // "изменять(ся)": an optional ending attached to its word.
    const bool ending = attached && !inside.empty() && inside.size() <= 5 && lower;
    // "текстиль(ное изделие)": the end of a word and the words after it.
    const bool phraseEnding =
        attached && inside.find(' ') != std::u32string_view::npos && IsLowerCyrillic(inside[0]) &&
        std::all_of(inside.begin(), inside.end(),
                    [](char32_t c) { return IsLowerCyrillic(c) || c == ' '; });
    // "улучшать (-ся)", "расширять(-ся)": the reflexive ending with a hyphen.
    const bool reflexive = inside == U"-ся" || inside == U"-сь";
    const bool apartEnding =
        reflexive &&
        (attached || (out.size() > 1 && IsBlank(out.back()) && IsCyrillic(out[out.size() - 2])));
    if (ending || phraseEnding || apartEnding) {
        if (apartEnding && IsBlank(out.back()))
            out.pop_back();
        out.append(U"\x1").append(apartEnding ? inside.substr(1) : inside).append(U"\x2");
        return;
    }
    // "редкий(частый) гребень": a longer attached group is no ending the reader can expand.
    if (attached && lower) {
        unbalanced = true;
        return;
    }
    if (const std::u32string russian = RussianSideOfNote(inside); !russian.empty()) {
        out.append(U"(").append(russian).append(U")");
        return;
    }
    if (dropAll || IsNoteGroup(inside))
        return;  // dropped
    // "(тротуара; см. тж. kerb)": what a removed reference leaves at a group's edges goes.
    out.append(U"(").append(TrimmedOf(inside, U" ;,")).append(U")");
}

// Removes the note groups of a text (outer groups only, with what they hold) and marks the
// optional endings ("изменять(ся)") for expansion: each becomes \x1 ending \x2. A closing
// parenthesis without its group makes the text `unbalanced`.
std::u32string CleanGroups(std::u32string_view text, bool dropAll, bool& unbalanced) {
    std::u32string out;
    unbalanced = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ')') {
            unbalanced = true;
        } else if (text[i] != '(') {
            // "такой (что-л.), что": no blank that a dropped group leaves before a comma.
            if ((text[i] == ',' || text[i] == ';') && !out.empty() && IsBlank(out.back()))
                out.pop_back();
            out.push_back(text[i]);
        } else if (const std::size_t close = GroupEnd(text, i); close < text.size()) {
            AppendGroup(out, text.substr(i + 1, close - i - 1), dropAll, unbalanced);
            i = close;
        } else {
            break;
        }
    }
    return out;
}

// The forms of a text with marked endings: all endings left out, then all put in.
std::vector<std::u32string> ExpandEndings(std::u32string_view text) {
    if (text.find(U'\x1') == std::u32string_view::npos)
        return {std::u32string(text)};
    std::u32string without, with;
    bool inEnding = false;
    for (const char32_t c : text) {
        if (c == U'\x1') {
            inEnding = true;
        } else if (c == U'\x2') {
            inEnding = false;
        } else {
            with.push_back(c);
            if (!inEnding)
                without.push_back(c);
        }
    }
    return {without, with};
}

std::u32string TidyEnds(std::u32string_view text) {
    text = TrimBlanks(text);
    // A dash that joins an example to its translation, and stray punctuation at the end.
    while (!text.empty() &&
           (text.back() == ',' || text.back() == ':' || text.back() == ';' ||
            IsBlank(text.back()) ||
            (text.back() == '-' && text.size() > 1 && IsBlank(text[text.size() - 2])))) {
        text.remove_suffix(1);
    }
    return CollapseBlanks(text);
}

bool IsFiller(std::u32string_view text) {
    if (text.starts_with(U"и "))
        text.remove_prefix(2);
    return IsEtCetera(text) || text == U"т.п" || text == U"т.е." ||
           StartsWithAny(text, {U"т.е. ", U"напр.", U"т.п.", U"т. п."});
}

}  // namespace

// Latin that a Russian translation may hold: a single letter as a name ("витамин C", "X-лучи")
// or a roman numeral ("Георг V").
bool HasEnglishWords(std::u32string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (!IsLatin(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsLatin(text[end]))
            ++end;
        const std::u32string_view run = text.substr(i, end - i);
        const bool roman = std::all_of(run.begin(), run.end(), [](char32_t c) {
            return c == 'I' || c == 'V' || c == 'X' || c == 'L' || c == 'C' || c == 'M';
        });
        const bool singleCapital = run.size() == 1 && run[0] >= 'A' && run[0] <= 'Z';
        if (!(roman || singleCapital))
            return true;
        i = end;
    }
    return false;
}

bool IntroducesPrepositions(std::u32string_view text) {
    return text.find(U"указывает на") != std::u32string_view::npos;
}

bool IsDescription(std::u32string_view text) {
    text = TrimBlanks(text);
    // Each opening is a whole word or words: "служит" opens a description, "служить" does not.
    const auto opens = [&](std::initializer_list<std::u32string_view> openings) {
        return std::any_of(openings.begin(), openings.end(), [&](std::u32string_view o) {
            if (!text.starts_with(o))
                return false;
            return text.size() == o.size() || !IsLetter(o.back()) || !IsLetter(text[o.size()]);
        });
    };
    return opens({U"указывает",
                  U"для усиления",
                  U"для выражения",
                  U"обозначает",
                  U"во временном значении",
                  U"в пространственном значении",
                  U"как вспомогательный",
                  U"употребляющ",
                  U"употр.",
                  U"передаётся",
                  U"передается",
                  U"выражает",
                  U"означает",
                  U"в сочетании",
                  U"в сочетаниях",
                  U"глагол-связка",
                  U"служит",
                  U"придаёт",
                  U"вводит",
                  U"в выражениях",
                  U"в обороте",
                  U"в предикативных",
                  U"усиливает",
                  U"образует",
                  U"в знач.",
                  U"в значении",
                  U"в сложных словах",
                  U"в сложн.",
                  U"в составе",
                  U"первая часть сложн",
                  U"вторая часть сложн",
                  U"часть сложных",
                  U"суффикс ",
                  U"префикс ",
                  U"приставка ",
                  U"уменьш. от",
                  U"ласк. от",
                  U"сокр. от",
                  U"вспомогательный глагол",
                  U"модальный глагол",
                  U"безличная форма",
                  U"в вопросительных",
                  U"в отрицательных",
                  U"в утвердительных",
                  U"в восклицательных",
                  U"в придаточных",
                  U"в функции",
                  U"в конструкции",
                  U"в конструкциях",
                  U"в разговорной речи",
                  U"в эллиптических",
                  U"с последующим",
                  U"в _",
                  U"мн. ч.",
                  U"ед. ч.",
                  U"тж. ",
                  U"см.",
                  U"ср.",
                  U"название ",
                  U"не переводится",
                  U"соответствует",
                  U"выражение ",
                  U"выражения ",
                  U"употребляется",
                  U"чаще всего",
                  U"тк. ",
                  U"часто не ",
                  U"восклицание, ",
                  U"восклицания, ",
                  U"сочетания типа",
                  U"сочетание типа"});
}

namespace {

// "азбука (или код) Морзе": the text as written, then with the words before its first "(или ...)"
// group replaced by each alternative the group names, as many words as the alternative has.
std::vector<std::u32string> ExpandOrGroups(std::u32string_view text) {
    const std::size_t open = text.find(U"(или ");
    const std::size_t close = open == std::u32string_view::npos ? open : text.find(')', open);
    if (close == std::u32string_view::npos)
        return {std::u32string(text)};
    const std::u32string before = CollapseBlanks(text.substr(0, open));
    const std::u32string after(text.substr(close + 1));
    std::vector<std::u32string> texts{before + after};
    const Words head = SplitWords(before);
    for (const std::u32string& choice :
         SplitOutside(text.substr(open + 5, close - open - 5), ',')) {
        const Words replacement = SplitWords(choice);
        if (replacement.empty() || replacement.size() > head.size())
            continue;
        Words changed(head.begin(), head.end() - static_cast<std::ptrdiff_t>(replacement.size()));
        changed.insert(changed.end(), replacement.begin(), replacement.end());
        texts.push_back(JoinWords(changed) + after);
    }
    return texts;
}

// The label at the start of a text when the dictionary lost its underscore: an abbreviation
// ("фр. досье", "полигр. подушечка"; "г. Эдинбург" names a town), a lone letter that is no word
// ("н новообращённый") or one of the few labels it wrote without a full
// stop ("муз фраза"). Its length with the blank after it; 0 when there is none.
std::size_t LostLabelLength(std::u32string_view text) {
    const std::size_t blank = std::min(text.find(' '), text.size());
    const std::u32string_view word = text.substr(0, blank);
    const std::u32string_view letters =
        word.ends_with('.') ? word.substr(0, word.size() - 1) : word;
    if (letters.empty() || !std::all_of(letters.begin(), letters.end(), IsLowerCyrillic))
        return 0;
    // ("н." and "п." are the "_n." they look like.)
    const bool abbreviation =
        word.ends_with('.') && (letters.size() >= 2 || letters == U"н" || letters == U"п");
    const bool loneLetter =
        letters.size() == 1 && !word.ends_with('.') &&
        std::u32string_view(U"авиксоуя").find(letters[0]) == std::u32string_view::npos;
    const bool undotted = word == U"фр" || word == U"муз" || word == U"мор" || word == U"мед";
    if (abbreviation)
        return std::min(blank + 1, text.size());  // alone ("тж.") it is the whole text
    return (loneLetter || undotted) && blank < text.size() ? blank + 1 : 0;
}

// "как прил. каждый, всякий", "как глагол-связка делаться": the use the translations are given
// for goes, and so do "обыкн. вздыхать", "преим. чистильщик сапог" (how usual the translation
// is) and labels that lost their underscore.
std::u32string_view WithoutUseNote(std::u32string_view text) {
    text = TrimBlanks(text);
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (std::u32string_view note :
             {U"как прил.", U"как сущ.", U"как нареч.", U"как мест.", U"как числ.",
              U"как глагол-связка", U"в составном именном сказуемом -",
              U"в составном именном сказуемом", U"с отриц. значением"}) {
            if (text.starts_with(note)) {
                text = TrimBlanks(text.substr(note.size()));
                stripped = true;
            }
        }
        if (const std::size_t label = LostLabelLength(text)) {
            text = TrimBlanks(text.substr(label));
            stripped = true;
        }
    }
    return text;
}

// Alternatives in the order they were found, each once.
class AlternativeList {
  public:
    void Add(std::u32string alternative) {
        if (!alternative.empty() && std::find(all_.begin(), all_.end(), alternative) == all_.end())
            all_.push_back(std::move(alternative));
    }
    std::vector<std::u32string> Take() { return std::move(all_); }

  private:
    std::vector<std::u32string> all_;
};

// The fragments of a text between the commas that divide its alternatives, its notes cleaned.
struct Fragments {
    std::vector<std::u32string> texts;
    bool described = false;  // the first fragment describes a use ("указывает на ...")
};

// The fragments of a text, or none when it is no translation: its parentheses do not pair, or
// it describes a use outside a preposition's sense ("употр. перед little, few, good": the
// description runs over the commas that follow it).
std::optional<Fragments> FragmentsOf(std::u32string_view text, const RussianOptions& options) {
    bool unbalanced = false;
    const std::u32string cleaned =
        CleanGroups(CollapseBlanks(WithoutUseNote(text)), options.dropGroups, unbalanced);
    if (unbalanced)
        return std::nullopt;
    CommaOptions commas;
    commas.keepCommas = options.keepCommas;
    commas.adjectiveSense = options.adjectiveSense;
    commas.verbSense = options.verbSense;
    Fragments fragments{SplitAtCommas(cleaned, commas)};
    fragments.described =
        !fragments.texts.empty() && IsDescription(WithoutUseNote(fragments.texts.front()));
    if (fragments.described) {
        // "обозначает половинную часть чего-л. полу-, наполовину": one that ends in the prefix
        // it describes gives that prefix, and the translations after it stand.
        const Words words = SplitWords(fragments.texts.front());
        if (words.back().size() > 1 && words.back().ends_with('-')) {
            fragments.texts.front() = std::u32string(words.back());
            fragments.described = false;
        }
    }
    if (fragments.described && !options.prepositionSense)
        return std::nullopt;
    return fragments;
}

// What a fragment of a preposition's sense gives: "... движение вдогонку за" the preposition at
// its end, a lone preposition itself; the rest of a description nothing. None when the fragment
// is to be read as any other.
std::optional<std::u32string> PrepositionOfFragment(std::u32string_view tidy, bool described) {
    const Words words = SplitWords(tidy);
    if (words.size() > 1 && IsPreposition(words.back()))
        return std::u32string(words.back());
    if (described && !(words.size() == 1 && IsPreposition(words.front())))
        return std::u32string();
    return std::nullopt;
}

// True when a fragment is only a filler ("и т.п.") or what is left of a word the dictionary cut
// off ("ый прибор").
bool IsFillerOrCutOff(std::u32string_view tidy) {
    return tidy.empty() || IsFiller(tidy) || IsBareEnding(SplitWords(tidy).front());
}

// The words before the comma that opens a gerund's phrase ("обойти закон, ссылаясь на ..."),
// or the whole form when there is none.
std::u32string_view WithoutGerundPhrase(std::u32string_view form) {
    for (std::size_t comma = form.find(U", "); comma != std::u32string_view::npos;
         comma = form.find(U", ", comma + 1)) {
        const Words after = SplitWords(form.substr(comma + 2));
        if (!after.empty() && IsGerund(after[0]))
            return form.substr(0, comma);
    }
    return form;
}

// A form too long with its clarifying notes becomes the translation without them, and then
// without the gerund's phrase that says how it is done.
std::u32string WithinCapacity(std::u32string form) {
    if (form.size() <= kPhraseCapacity)
        return form;
    bool ignored = false;
    const std::u32string bare = TidyEnds(CollapseBlanks(CleanGroups(form, true, ignored)));
    if (bare.empty())
        return form;
    const std::u32string_view shorter =
        bare.size() <= kPhraseCapacity ? std::u32string_view(bare) : WithoutGerundPhrase(bare);
    return shorter.size() <= kPhraseCapacity ? std::u32string(shorter) : form;
}

// True when a form is no translation: English words in it, only a note ("(полная форма)"), or
// a reference ("= dryer").
bool IsNoTranslation(std::u32string_view form) {
    const bool onlyNote =
        form.front() == '(' && form.back() == ')' && IsBalanced(form.substr(1, form.size() - 2));
    return HasEnglishWords(form) || onlyNote || form.find('=') != std::u32string_view::npos;
}

// Adds a form. A note at either end clarifies the meaning; the bare translation is the one a
// reader types, so it is an alternative of its own as well: "отказаться (от работы и т.п.)" and
// "отказаться" ("выступающий за (проект, предложение)" has none: a preposition would end it).
// A translation that is one item with "и т.д." after it ("сорок два и т.д.") is typed without
// it, too (an item of a longer list, "омнибуса, автобуса и т.п.", is not).
void AddWithBareForm(std::u32string form, bool wholeTranslation, AlternativeList& alternatives) {
    std::u32string bare = WithoutEdgeGroups(form);
    const std::u32string_view listed = bare.empty() ? form : bare;
    const std::u32string_view item = WithoutEtCetera(listed);
    std::u32string lone;
    if (wholeTranslation && item.size() != listed.size() &&
        item.find(',') == std::u32string_view::npos && SplitWords(item).size() <= 3) {
        lone = item;
    }
    alternatives.Add(std::move(form));
    if (!bare.empty() && !IsPreposition(SplitWords(bare).back()))
        alternatives.Add(std::move(bare));
    alternatives.Add(std::move(lone));
}

std::vector<std::u32string> AlternativesOf(std::u32string_view text, RussianOptions options) {
    const std::optional<Fragments> fragments = FragmentsOf(text, options);
    if (!fragments)
        return {};
    AlternativeList alternatives;
    for (const std::u32string& fragment : fragments->texts) {
        const std::u32string tidy = TidyEnds(WithoutUseNote(fragment));
        if (IsFillerOrCutOff(tidy))
            continue;
        if (options.prepositionSense) {
            if (auto preposition = PrepositionOfFragment(tidy, fragments->described)) {
                alternatives.Add(std::move(*preposition));
                continue;
            }
        }
        for (std::u32string form : ExpandEndings(tidy)) {
            form = WithinCapacity(std::move(form));
            if (!form.empty() && !IsNoTranslation(form))
                AddWithBareForm(std::move(form), fragments->texts.size() == 1, alternatives);
        }
    }
    return alternatives.Take();
}

}  // namespace

std::vector<std::u32string> RussianAlternatives(std::u32string_view text, RussianOptions options) {
    std::vector<std::u32string> all;
    for (const std::u32string& variant :
         ExpandOrGroups(RestorePlaceholderHyphens(CollapseBlanks(text)))) {
        for (std::u32string& alternative : AlternativesOf(variant, options))
            all.push_back(std::move(alternative));
    }
    return all;
}
