#include "phrase_store/content/mueller_parser.h"

#include <algorithm>
#include <optional>
#include <set>

#include "phrase_store/content/also_notes.h"
#include "phrase_store/content/english_text.h"
#include "phrase_store/content/entry_outline.h"
#include "phrase_store/content/markup.h"
#include "phrase_store/content/russian_text.h"
#include "phrase_store/content/script.h"

namespace {

enum class PartOfSpeech { Other, Verb, Modal, Adjective, Preposition, Prefix };

// Text without its parenthesised groups: "[æt] (полная форма) _prep." reads as "_prep.".
std::u32string WithoutGroups(std::u32string_view text) {
    std::u32string out;
    int depth = 0;
    for (const char32_t c : text) {
        if (c == '(')
            ++depth;
        if (depth == 0)
            out.push_back(c);
        if (c == ')' && depth > 0)
            --depth;
    }
    return out;
}

// The part of speech that the text's first label names; none when it names none, so that a
// part whose label the dictionary left out ("2. (тж. crumple up)") keeps the one in force.
std::optional<PartOfSpeech> ReadPartOfSpeech(std::u32string_view withGroups) {
    const std::u32string label = LeadingPartOfSpeech(WithoutGroups(withGroups));
    if (label.empty())
        return std::nullopt;
    if (label == U"_v.")
        return PartOfSpeech::Verb;
    if (label == U"_a.")
        return PartOfSpeech::Adjective;
    if (label == U"_prep.")
        return PartOfSpeech::Preposition;
    if (label == U"_pref.")
        return PartOfSpeech::Prefix;
    return PartOfSpeech::Other;
}

// "_v. (could) модальный недостаточный глагол": a modal verb, which has no infinitive. The note is
// taken out of the text; false when it has none.
bool TakeModalNote(std::u32string& text) {
    constexpr std::u32string_view note = U"недостаточный глагол";
    const std::size_t at = text.find(note);
    if (at == std::u32string::npos)
        return false;
    const std::size_t modal = text.rfind(U"модальный", at);
    const std::size_t start = modal == std::u32string::npos ? at : modal;
    text.erase(start, at + note.size() - start);
    return true;
}

// "(а.) золотоискатель" under "Argonaut", "(C.) Рак" under "cancer": a sense that belongs to the
// headword written with the mark's letter. The mark is taken out of the text; 0 when it has none.
char32_t TakeCaseMark(std::u32string& text) {
    if (text.size() < 4 || text[0] != '(' || text[2] != '.' || text[3] != ')')
        return 0;
    // The dictionary writes some marks with the Cyrillic letter of the same look: "(а.)".
    const char32_t mark = IsCyrillic(text[1]) ? Counterpart(text[1], false) : text[1];
    text = CollapseBlanks(std::u32string_view(text).substr(4));
    return mark;
}

// The English side that translations attach to.
struct Target {
    std::vector<std::u32string> english;
    bool phrase = false;    // a set phrase or example, not the headword itself
    bool sentence = false;  // an example that is a whole sentence
};

// The segment's parts: the English words before the first Russian word, and the rest.
struct SplitSegment {
    std::u32string english;
    std::u32string russian;
};

bool IsGroup(std::u32string_view token) {
    return token.front() == '(';
}

// True when the first word (not a parenthesised group) with a letter is English.
bool BeginsInEnglish(const std::vector<std::u32string>& tokens) {
    for (const auto& token : tokens) {
        if (IsGroup(token))
            continue;
        const char32_t letter = FirstLetter(token);
        if (letter == 0)
            continue;
        return IsLatin(letter) && !ContainsCyrillic(token);
    }
    return false;
}

SplitSegment SplitAtRussian(const std::vector<std::u32string>& tokens) {
    SplitSegment split;
    std::size_t i = 0;
    for (; i < tokens.size(); ++i) {
        const std::u32string& token = tokens[i];
        if (!ContainsCyrillic(token))
            continue;
        if (IsGroup(token) && token.starts_with(U"(или "))
            continue;
        // "little did he think that или he little thought that": "или" between English words.
        if (token == U"или" && i + 1 < tokens.size() && !ContainsCyrillic(tokens[i + 1]))
            continue;
        break;
    }
    // "60 miles per hour 60 миль в час": a number that the English has said already opens the
    // translation.
    if (i >= 2 && std::all_of(tokens[i - 1].begin(), tokens[i - 1].end(), IsDigit) &&
        std::count(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(i - 1),
                   tokens[i - 1]) > 0) {
        --i;
    }
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        std::u32string& side = k < i ? split.english : split.russian;
        if (!side.empty())
            side.push_back(' ');
        side += tokens[k];
    }
    return split;
}

bool IsAmong(const auto& list, std::u32string_view word) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// "what's the matter?", "ask me another!": a question or an exclamation ends a sentence; a full
// stop does not, being that of "smth." or of "in the wake of...".
bool EndsAsSentence(std::u32string_view english) {
    return english.back() == '!' || english.back() == '?';
}

// "it is cold": a subject pronoun opens a sentence.
bool OpensWithSubject(std::u32string_view english) {
    static const std::u32string_view subjects[] = {
        U"I",     U"you",   U"he",    U"she",     U"it",      U"we",     U"they",
        U"there", U"It",    U"You",   U"He",      U"She",     U"We",     U"They",
        U"There", U"I'm",   U"I'll",  U"I've",    U"I'd",     U"you're", U"it's",
        U"he's",  U"she's", U"we're", U"they're", U"there's", U"that's", U"let's",
        U"don't", U"It's",  U"Let's", U"Don't",   U"That's"};
    return IsAmong(subjects, english.substr(0, english.find(' ')));
}

// "his speech was most convincing": a finite verb makes a sentence of the words around it.
bool HasFiniteVerb(std::u32string_view english) {
    static const std::u32string_view verbs[] = {
        U"is",      U"are",   U"was",    U"were",   U"has",   U"had",    U"have",
        U"will",    U"shall", U"would",  U"should", U"can",   U"could",  U"may",
        U"might",   U"must",  U"does",   U"did",    U"isn't", U"aren't", U"wasn't",
        U"doesn't", U"don't", U"didn't", U"won't",  U"can't"};
    const std::vector<std::u32string_view> words = SplitWords(english);
    return std::any_of(words.begin(), words.end(),
                       [](std::u32string_view w) { return IsAmong(verbs, w); });
}

// An example that is a sentence ("his speech was most convincing"): its translation is one
// sentence too, whose commas divide clauses, not alternatives. An infinitive ("to run cold") is
// no sentence, nor is a single word. The phrase is as read: trimmed, not empty.
bool IsSentence(std::u32string_view english) {
    const std::size_t words = SplitWords(english).size();
    const bool infinitive = english.starts_with(U"to ");
    if (EndsAsSentence(english))
        return words > 1 && !infinitive;
    if (words < 3)
        return false;
    if (OpensWithSubject(english))
        return true;
    // "well, to resume": a comma inside a phrase of three words or more divides a sentence.
    return !infinitive &&
           (english.find(',') != std::u32string_view::npos || HasFiniteVerb(english));
}

// The label of a proverb, "_посл.", goes like every label, but leaves this mark behind: a
// proverb's translation is a sentence.
constexpr char32_t kProverbMark = U'\x3';

std::u32string MarkProverbs(std::u32string_view text) {
    constexpr std::u32string_view label = U"_посл.";
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i).starts_with(label)) {
            out.push_back(kProverbMark);
            i += label.size() - 1;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

struct OuterWord {
    std::size_t start;
    std::u32string_view text;
};

// The words of a segment outside parentheses, with where each starts.
std::vector<OuterWord> OuterWords(std::u32string_view segment) {
    std::vector<OuterWord> words;
    int depth = 0;
    for (std::size_t i = 0; i < segment.size();) {
        if (IsBlank(segment[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < segment.size() && !IsBlank(segment[end]))
            ++end;
        const std::u32string_view text = segment.substr(i, end - i);
        if (depth == 0 && text.front() != '(')
            words.push_back({i, text});
        for (const char32_t c : text) {
            if (c == '(')
                ++depth;
            if (c == ')' && depth > 0)
                --depth;
        }
        i = end;
    }
    return words;
}

// "capful": a word that opens with two Latin letters or more, one of them small; not a single
// letter, a roman numeral ("XIV века") nor an abbreviation in capitals.
bool IsEnglishWord(std::u32string_view text) {
    std::size_t letters = 0;
    while (letters < text.size() && IsLatin(text[letters]))
        ++letters;
    const std::u32string_view latin = text.substr(0, letters);
    return letters >= 2 &&
           std::any_of(latin.begin(), latin.end(), [](char32_t l) { return l >= 'a' && l <= 'z'; });
}

// Where an English example starts inside a Russian segment: after Russian words, at an English
// word outside parentheses that Russian words follow again, or that lettered sub-senses follow
// (`subSensesFollow`: "против волны, by the head а) на нос; б) ..."). npos when the segment has
// none (or begins in English).
std::size_t UnmarkedExample(std::u32string_view segment, bool subSensesFollow) {
    const std::vector<OuterWord> words = OuterWords(segment);
    bool russianSeen = false;
    for (std::size_t w = 0; w < words.size(); ++w) {
        // "или" between English alternatives is no translation yet.
        if (ContainsCyrillic(words[w].text)) {
            russianSeen = russianSeen || words[w].text != U"или";
            continue;
        }
        if (!russianSeen || !IsEnglishWord(words[w].text))
            continue;
        // "полная шапка capful of wind" has its translation after it; an English word at the
        // end of a translation ("форма гл. to be") opens no example.
        if (!subSensesFollow &&
            std::none_of(words.begin() + static_cast<std::ptrdiff_t>(w) + 1, words.end(),
                         [](const OuterWord& o) { return ContainsCyrillic(o.text); })) {
            return std::u32string_view::npos;
        }
        // Back over the article or pronoun that opens the example: "a friend of mine".
        std::size_t first = w;
        while (first > 0 && words[first - 1].text.size() == 1 &&
               IsLatin(words[first - 1].text.front()))
            --first;
        return words[first].start;
    }
    return std::u32string_view::npos;
}

bool HasGroup(std::u32string_view text) {
    return text.find('(') != std::u32string_view::npos;
}

class EntryWalker {
  public:
    explicit EntryWalker(const EntryOutline& outline) : headword_(outline.headword) {
        spellings_.push_back(outline.headword);
        spellings_.insert(spellings_.end(), outline.otherSpellings.begin(),
                          outline.otherSpellings.end());
        senseSpellings_ = spellings_;
    }

    void Walk(const EntryOutline& outline) {
        for (std::size_t c = 0; c < outline.chunks.size(); ++c) {
            const EntryChunk& chunk = outline.chunks[c];
            std::u32string text = BareText(chunk);
            EnterChunk(chunk, text);
            text = WithoutMarkup(text);
            TakeSenseCase(text);
            const bool subSensesFollow =
                c + 1 < outline.chunks.size() && outline.chunks[c + 1].kind == ChunkKind::SubSense;
            ProcessText(text, subSensesFollow);
        }
    }

    std::vector<TextPair> TakePairs() { return std::move(pairs_); }

  private:
    // The English side in force where a chunk begins: a homonym or part of speech sets the part
    // (a homonym without a label is of none; a modal verb's senses give the bare headword); a
    // sense starts from the headword; the lettered sub-senses from the English side in force
    // before them: the phrase ("at one's last gasp а) ... б) ...") or the headword.
    void EnterChunk(const EntryChunk& chunk, std::u32string& bare) {
        switch (chunk.kind) {
            case ChunkKind::Head:
            case ChunkKind::Homonym:
            case ChunkKind::PartOfSpeech:
                if (const auto read = ReadPartOfSpeech(bare)) {
                    part_ = *read;
                } else if (chunk.kind == ChunkKind::Homonym) {
                    part_ = PartOfSpeech::Other;
                }
                if (TakeModalNote(bare))
                    part_ = PartOfSpeech::Modal;
                StartSense();
                break;
            case ChunkKind::Sense:
                StartSense();
                break;
            case ChunkKind::SubSense:
                if (chunk.number == 1 || !subOwner_)
                    subOwner_ = current_;
                current_ = *subOwner_;
                break;
        }
    }

    // The chunk's text without notes and transcriptions, with the labels it writes without their
    // underscore marked.
    static std::u32string BareText(const EntryChunk& chunk) {
        return MarkUnmarkedLabels(
            RemoveBrackets(RemoveBraces(chunk.text)),
            chunk.kind != ChunkKind::Sense && chunk.kind != ChunkKind::SubSense);
    }

    // Then without labels, groups that hold a label and cross-references; a proverb's label
    // leaves its mark.
    static std::u32string WithoutMarkup(std::u32string_view text) {
        return CollapseBlanks(
            RemoveCrossReferences(RemoveLabels(MarkProverbs(RemoveLabelledGroups(text)))));
    }

    // "(C.) Рак": a sense of the headword written with the mark's letter.
    void TakeSenseCase(std::u32string& text) {
        if (const char32_t mark = TakeCaseMark(text)) {
            senseSpellings_ = Recased(mark);
            current_ = Base();
        }
    }

    void StartSense() {
        senseSpellings_ = spellings_;
        current_ = Base();
        subOwner_.reset();
    }

    // The spellings with the first letter as the case mark writes it. A capital mark under a
    // headword in small letters keeps the headword as written too, since that is what a reader
    // types.
    std::vector<std::u32string> Recased(char32_t mark) const {
        std::vector<std::u32string> recased;
        for (const std::u32string& spelling : spellings_) {
            std::u32string r = spelling;
            r[0] = mark;
            recased.push_back(std::move(r));
            if (mark >= 'A' && mark <= 'Z')
                recased.push_back(spelling);
        }
        return recased;
    }

    Target Base() const {
        Target t;
        for (const std::u32string& spelling : senseSpellings_) {
            if (part_ == PartOfSpeech::Verb) {
                t.english.push_back(U"to " + spelling);
            } else if (part_ == PartOfSpeech::Prefix && !spelling.ends_with('-')) {
                t.english.push_back(spelling + U"-");  // "pseudo" "псевдо-": a prefix is so
            } else {
                t.english.push_back(spelling);
            }
        }
        for (const std::u32string& form : partForms_)
            t.english.push_back(form);
        return t;
    }

    bool IsPhrasalVerbOfEntry(std::u32string_view form) const {
        return std::any_of(spellings_.begin(), spellings_.end(),
                           [&](const std::u32string& s) { return IsPhrasalVerb(form, s); });
    }

    // `subSensesFollow`: lettered sub-senses follow the text, so that it may end in the phrase
    // they translate.
    void ProcessText(std::u32string_view text, bool subSensesFollow) {
        for (std::u32string segment : SplitOutside(text, ';')) {
            const bool proverb = segment.find(kProverbMark) != std::u32string::npos;
            std::erase(segment, kProverbMark);
            segment = CollapseBlanks(segment);
            // A description or a heading that ends in a colon introduces its examples or
            // translations: "употр. как глагол-связка: to run cold похолодеть", "bring into: to
            // bring into action", "цветок, распускающийся в мае: майник, ландыш". The colon of
            // an example's translation stays ("would you rather take tea or coffee? что вы
            // предпочитаете: чай или кофе?"), as does that of a scale ("1:50 000").
            const std::size_t colon = SplitOutside(segment, ':')[0].size();
            const auto russian = std::adjacent_find(
                segment.begin(), segment.end(),
                [](char32_t a, char32_t b) { return IsCyrillic(a) && IsCyrillic(b); });
            const bool inTranslation =
                BeginsInEnglish(OuterTokens(segment)) &&
                russian - segment.begin() < static_cast<std::ptrdiff_t>(colon);
            if (colon < segment.size() && !inTranslation &&
                !(colon > 0 && IsDigit(segment[colon - 1]))) {
                segment = CollapseBlanks(segment.substr(colon + 1));
            }
            // "полная шапка (чего-л.) capful of wind лёгкий порыв ветра": an example that the
            // dictionary forgot to set off with a semicolon begins at its English words.
            for (std::size_t example = UnmarkedExample(segment, subSensesFollow);
                 example != std::u32string::npos;
                 example = UnmarkedExample(segment, subSensesFollow)) {
                ProcessSegment(CollapseBlanks(segment.substr(0, example)), proverb);
                segment = segment.substr(example);
            }
            ProcessSegment(segment, proverb);
        }
    }

    void ProcessSegment(std::u32string_view withNotes, bool proverb) {
        const AlsoNotes notes = TakeAlsoNotes(withNotes);
        const std::u32string& segment = notes.rest;
        if (segment.empty()) {
            // "2. (тж. crumple up)": a form for every sense of the part that follows.
            for (const std::u32string& form : AlsoForms(notes.forms, Base()))
                partForms_.push_back(form);
            return;
        }
        const std::vector<std::u32string> tokens = OuterTokens(segment);
        if (!BeginsInEnglish(tokens)) {
            AddAlsoForms(notes.forms, Translate(segment));
            return;
        }
        const SplitSegment split = SplitAtRussian(tokens);
        Target phrase;
        phrase.phrase = true;
        const EnglishForms english =
            ReadEnglishPart(split.english, headword_, HasGroup(split.russian));
        for (std::u32string form : english.phrases) {
            if (part_ == PartOfSpeech::Verb && IsPhrasalVerbOfEntry(form))
                form = U"to " + form;
            phrase.english.push_back(std::move(form));
        }
        current_ = std::move(phrase);
        current_.sentence =
            proverb || (!english.phrases.empty() && IsSentence(english.phrases.front()));
        AddAlsoForms(notes.forms, Translate(split.russian, english.leftOutParallelGroup));
    }

    // The phrases of "(тж. X)" notes for the sense whose target is `target`: "up" under the verb
    // "tot" is "to tot up", "wake up" under "wake" is "to wake up".
    std::vector<std::u32string> AlsoForms(const std::vector<std::u32string>& notes,
                                          const Target& target) const {
        const bool verb = !target.english.empty() && target.english.front().starts_with(U"to ");
        std::vector<std::u32string> forms;
        for (const std::u32string& note : notes) {
            for (std::u32string form : ReadEnglishPart(note, headword_, false).phrases) {
                if (IsParticles(form) && !IsPhrasalVerbOfEntry(form))
                    form = headword_ + U" " + form;
                if (verb && !form.starts_with(U"to "))
                    form = U"to " + form;
                forms.push_back(std::move(form));
            }
        }
        return forms;
    }

    void AddAlsoForms(const std::vector<std::u32string>& notes,
                      const std::vector<std::u32string>& alternatives) {
        for (const std::u32string& form : AlsoForms(notes, current_)) {
            for (const std::u32string& alternative : alternatives)
                AddPair(form, alternative);
        }
    }

    // The alternatives of a translation, each paired with the current English side.
    std::vector<std::u32string> Translate(std::u32string_view russian, bool dropGroups = false) {
        RussianOptions options;
        options.dropGroups = dropGroups;
        options.keepCommas = current_.sentence;
        options.adjectiveSense = part_ == PartOfSpeech::Adjective && !current_.phrase;
        options.verbSense =
            !current_.english.empty() && current_.english.front().starts_with(U"to ");
        options.prepositionSense = part_ == PartOfSpeech::Preposition && !current_.phrase;
        std::vector<std::u32string> alternatives = RussianAlternatives(russian, options);
        if (part_ == PartOfSpeech::Prefix && !current_.phrase) {
            // "anti" "противо, анти": the translations of a prefix are prefixes too.
            for (std::u32string& a : alternatives) {
                if (a.find(' ') == std::u32string::npos && a.back() != '-')
                    a.push_back('-');
            }
        }
        for (const std::u32string& english : current_.english) {
            for (const std::u32string& alternative : alternatives)
                AddPair(english, alternative);
        }
        return alternatives;
    }

    void AddPair(const std::u32string& english, const std::u32string& russian) {
        TextPair pair{english, russian};
        if (seen_.insert(pair).second)
            pairs_.push_back(std::move(pair));
    }

    std::u32string headword_;
    std::vector<std::u32string> spellings_;       // the headword first
    std::vector<std::u32string> senseSpellings_;  // as the current sense writes them
    std::vector<std::u32string> partForms_;       // "(тж. X)" forms of the parts that follow
    PartOfSpeech part_ = PartOfSpeech::Other;
    Target current_;
    std::optional<Target> subOwner_;
    std::vector<TextPair> pairs_;
    std::set<TextPair> seen_;
};

}  // namespace

std::vector<TextPair> ParseMuellerEntry(std::u32string_view entry) {
    const EntryOutline outline = OutlineEntry(entry);
    // The dictionary's list of its own labels and abbreviations ("_геол.", "и пр.") is no entry.
    if (outline.headword.empty() || outline.headword.front() == '_' ||
        ContainsCyrillic(outline.headword)) {
        return {};
    }
    EntryWalker walker(outline);
    walker.Walk(outline);
    return walker.TakePairs();
}
