#include "phrase_store/content/compound_spellings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "phrase_store/content/script.h"
#include "phrase_store/content/utf8.h"

namespace {

// The letters of a word, lowercase, without its hyphens and blanks: the same key for
// "Red Indian", "red-indian" and "RedIndian".
using Key = std::u32string;

// Lets the maps be searched with a view, without making a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::u32string_view text) const {
        return std::hash<std::u32string_view>()(text);
    }
};
template <typename Value>
using TextMap = std::unordered_map<std::u32string, Value, TextHash, std::equal_to<>>;
using TextSet = std::unordered_set<std::u32string, TextHash, std::equal_to<>>;

// Where a spelling with separators was seen.
enum class Origin {
    MuellerWord,    // a hyphenated word anywhere in Mueller's English
    MuellerBlanks,  // a whole headword or English phrase with blanks; "to ..." is a verb
    Wordnet,
};

struct Spelling {
    std::u32string text;
    WordClasses wordClass = 0;  // 0: a phrase whose part of speech nobody states
    Origin origin = Origin::Wordnet;
};

struct Decision {
    std::u32string restored;
    CompoundEvidence evidence = CompoundEvidence::Mueller;
};

bool IsUpper(char32_t c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char32_t c) {
    return c >= 'a' && c <= 'z';
}
char32_t Lower(char32_t c) {
    return IsUpper(c) ? c - 'A' + 'a' : c;
}

std::u32string LowerText(std::u32string_view text) {
    std::u32string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

Key KeyOf(std::u32string_view spelling) {
    Key key;
    for (const char32_t c : spelling) {
        if (c != ' ' && c != '-')
            key.push_back(Lower(c));
    }
    return key;
}

int Hyphens(std::u32string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), U'-'));
}

// Calls `f(start, length)` for each word of the text: a run of Latin letters, with the
// apostrophes inside it ("cato'ninetails", "o'clock").
template <typename F>
void ForEachWord(std::u32string_view text, F f) {
    for (std::size_t i = 0; i < text.size();) {
        if (!IsLatin(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() &&
               (IsLatin(text[end]) ||
                (text[end] == '\'' && end + 1 < text.size() && IsLatin(text[end + 1])))) {
            ++end;
        }
        f(i, end - i);
        i = end;
    }
}

bool IsWord(std::u32string_view text) {
    bool whole = !text.empty();
    ForEachWord(text, [&](std::size_t start, std::size_t length) {
        whole = whole && start == 0 && length == text.size();
    });
    return whole;
}

// Letters, apostrophes, hyphens and blanks: what a compound is written with.
bool IsCompoundChar(char32_t c) {
    return IsLatin(c) || c == '\'' || c == '-' || c == ' ';
}

bool IsCompoundText(std::u32string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsCompoundChar);
}

// The letters of `word` with the separators of `spelling` put between them: "RedIndian" and
// "red indian" give "Red Indian".
std::u32string InsertSeparators(std::u32string_view word, std::u32string_view spelling) {
    std::u32string out;
    std::size_t i = 0;
    for (const char32_t c : spelling) {
        if (c == ' ' || c == '-') {
            out.push_back(c);
        } else if (i < word.size()) {
            out.push_back(word[i++]);
        }
    }
    return out;
}

// Closed-class words that WordNet does not list: written solid, whatever phrase has their letters.
const TextSet kClosedClassWords = {
    U"upon",       U"into",    U"onto",      U"unto",      U"without",  U"cannot",   U"whereas",
    U"whereby",    U"wherein", U"whereupon", U"thereupon", U"everyone", U"anyone",   U"anybody",
    U"everybody",  U"himself", U"herself",   U"itself",    U"myself",   U"yourself", U"ourselves",
    U"themselves", U"whoever", U"whichever", U"whenever",  U"although", U"anything", U"something",
    U"everything", U"towards", U"beside",    U"because",
};

// The particles that end a phrasal verb; a noun made of one is hyphenated ("run-in").
const TextSet kParticles = {
    U"about", U"across", U"along", U"around", U"aside", U"away", U"back",  U"by",      U"down",
    U"forth", U"in",     U"off",   U"on",     U"out",   U"over", U"round", U"through", U"up",
};

// Adjectives that are prefixes at the head of a word ("innervated", "undersigned").
const TextSet kNotFirstAdjectives = {U"inner", U"under"};

// Prefixes joined to a capitalised word by a hyphen ("pre-Columbian").
const TextSet kCapitalPrefixes = {U"anti", U"non", U"pan", U"post", U"pre", U"pro"};

// The first words of the patterns "self-taught" and "well-earned".
constexpr std::u32string_view kSelf = U"self";
constexpr std::u32string_view kWell = U"well";

// Words after "self" that are suffixes, not words of a compound ("selfhood").
const TextSet kSelfSuffixes = {U"hood", U"ish", U"less", U"ness", U"same"};

// Past participles that do not end like one.
const TextSet kIrregularParticiples = {
    U"bred", U"cut", U"done", U"fed", U"hung", U"laid", U"led",  U"made", U"paid",
    U"read", U"run", U"said", U"set", U"shod", U"sold", U"told", U"won",
};

constexpr std::array<std::u32string_view, 8> kTens = {U"twenty", U"thirty",  U"forty",  U"fifty",
                                                      U"sixty",  U"seventy", U"eighty", U"ninety"};
constexpr std::array<std::u32string_view, 18> kUnits = {
    U"one",   U"two",    U"three", U"four",   U"five",  U"six",   U"seven",   U"eight",  U"nine",
    U"first", U"second", U"third", U"fourth", U"fifth", U"sixth", U"seventh", U"eighth", U"ninth"};

struct LabelClass {
    std::u32string_view label;
    WordClasses wordClass;
};

constexpr LabelClass kLabelClasses[] = {
    {U"n", kNoun},
    {U"v", kVerb},
    {U"a", kAdjective},
    {U"adv", kAdverb},
};

bool EndsInParticle(std::u32string_view phrase) {
    const std::size_t blank = phrase.rfind(' ');
    return blank != std::u32string_view::npos &&
           kParticles.contains(LowerText(phrase.substr(blank + 1)));
}

bool IsParticiple(const Key& word) {
    return word.ends_with(U"ed") || word.ends_with(U"ing") || word.ends_with(U"en") ||
           word.ends_with(U"t") || kIrregularParticiples.contains(word);
}

// Everything the dictionaries and WordNet say about how the words of the dictionaries are
// written. `words` holds every word of their English fields, lowercase: only spellings of
// these are kept, and they are the known words of the patterns, with WordNet's.
class Evidence {
  public:
    Evidence(const std::vector<LexiconLemma>& lexicon, TextSet words) : words_(std::move(words)) {
        for (const LexiconLemma& lemma : lexicon) {
            key_.clear();
            for (const char c : lemma.spelling) {
                if (c != ' ' && c != '-')
                    key_.push_back(static_cast<unsigned char>(c));
            }
            if (key_.size() == lemma.spelling.size()) {
                solid_[key_] |= lemma.wordClass;
            } else if (words_.contains(key_)) {
                spellings_[key_].push_back(
                    {DecodeUtf8(lemma.spelling), lemma.wordClass, Origin::Wordnet});
            }
        }
    }

    // Reads what one Mueller entry writes: its headword, its hyphenated words, its phrases.
    void AddMueller(const CompoundSource& source) {
        if (IsWord(source.headword)) {
            headwordClasses_[KeyOf(source.headword)] |= source.wordClasses;
        } else if (IsCompoundText(source.headword) &&
                   source.headword.find(' ') != std::u32string::npos) {
            Add(source.headword, source.wordClasses, Origin::MuellerBlanks);
        }
        AddWords(source.headword);
        for (const TextPair& pair : source.pairs) {
            AddWords(pair.english);
            if (pair.english.find(' ') == std::u32string::npos)
                continue;
            if (!std::all_of(pair.english.begin(), pair.english.end(),
                             [](char32_t c) { return IsBlank(c) || IsCompoundChar(c); })) {
                continue;
            }
            const std::u32string phrase = CollapseBlanks(pair.english);
            if (phrase.starts_with(U"to ")) {
                if (phrase.find(' ', 3) != std::u32string::npos)
                    Add(std::u32string_view(phrase).substr(3), kVerb, Origin::MuellerBlanks);
            } else {
                Add(phrase, 0, Origin::MuellerBlanks);
            }
        }
    }

    bool IsHeadword(const Key& key) const { return headwordClasses_.contains(key); }

    // The word as it should be written, or none when it stays as it is.
    std::optional<Decision> Decide(std::u32string_view word) const {
        const Key key = LowerText(word);
        if (kClosedClassWords.contains(key))
            return std::nullopt;
        const auto classes = headwordClasses_.find(key);
        const WordClasses stated = classes == headwordClasses_.end() ? 0 : classes->second;
        const bool innerCapital = !InnerCapitals(word).empty();
        if (!innerCapital && IsSolid(key, stated))
            return std::nullopt;
        const auto found = spellings_.find(key);
        if (found != spellings_.end()) {
            if (auto decision = FromSpellings(word, stated, found->second))
                return decision;
        }
        if (auto pattern = FromPatterns(word, key, stated))
            return Decision{*pattern, CompoundEvidence::Pattern};
        return std::nullopt;
    }

  private:
    // Keeps a spelling of a word of the dictionaries.
    void Add(std::u32string_view text, WordClasses wordClass, Origin origin) {
        key_.clear();
        for (const char32_t c : text) {
            if (c != ' ' && c != '-')
                key_.push_back(Lower(c));
        }
        if (words_.contains(key_))
            spellings_[key_].push_back({std::u32string(text), wordClass, origin});
    }

    // The hyphenated words of a text ("self-esteem", "(cat-o'-nine-tails)").
    void AddWords(std::u32string_view text) {
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = start;
            while (end < text.size() && !IsBlank(text[end]))
                ++end;
            std::u32string_view core = text.substr(start, end - start);
            start = end + 1;
            while (!core.empty() && !IsLatin(core.front()))
                core.remove_prefix(1);
            while (!core.empty() && !IsLatin(core.back()))
                core.remove_suffix(1);
            if (core.find('-') != std::u32string_view::npos && IsCompoundText(core))
                Add(core, 0, Origin::MuellerWord);
        }
    }

    bool IsKnown(std::u32string_view word) const {
        return words_.contains(word) || solid_.contains(word);
    }

    // A known word, or an "-ed" or "-ing" form of one ("invited", "maiming").
    bool IsKnownForm(std::u32string_view word) const {
        if (IsKnown(word))
            return true;
        if (word.ends_with(U"ed")) {
            return IsKnown(word.substr(0, word.size() - 1)) ||
                   IsKnown(word.substr(0, word.size() - 2));
        }
        return word.ends_with(U"ing") && IsKnown(word.substr(0, word.size() - 3));
    }

    bool IsSolidOfClass(std::u32string_view word, WordClasses wordClass) const {
        const auto found = solid_.find(word);
        return found != solid_.end() && (found->second & wordClass) != 0;
    }

    // Where an adjective of the form adjective + noun + "-ed" splits ("open-armed",
    // "simple-hearted"); 0 for none.
    std::size_t AdjectiveNounEdSplit(const Key& key) const {
        if (!key.ends_with(U"ed"))
            return 0;
        for (std::size_t i = 3; i + 5 <= key.size(); ++i) {
            const std::u32string_view first = std::u32string_view(key).substr(0, i);
            const std::u32string_view rest = std::u32string_view(key).substr(i);
            if (kParticles.contains(first) || kNotFirstAdjectives.contains(first) ||
                !IsSolidOfClass(first, kAdjective)) {
                continue;
            }
            if (IsSolidOfClass(rest.substr(0, rest.size() - 1), kNoun) ||
                IsSolidOfClass(rest.substr(0, rest.size() - 2), kNoun)) {
                return i;
            }
        }
        return 0;
    }

    // WordNet writes the word solid, in the stated part of speech, or in another one and has
    // no spelling with separators in the stated one ("freshwater" is a solid noun, and stays
    // solid as an adjective; "grassroots" is a solid adjective, but the noun is "grass roots").
    bool IsSolid(const Key& key, WordClasses stated) const {
        const auto solid = solid_.find(key);
        if (solid == solid_.end())
            return false;
        if ((solid->second & stated) != 0)
            return true;
        const auto found = spellings_.find(key);
        return found == spellings_.end() ||
               std::none_of(found->second.begin(), found->second.end(), [&](const Spelling& s) {
                   return s.origin == Origin::Wordnet && (s.wordClass & stated) != 0;
               });
    }

    // A spelling of the stated part of speech, of any when none is stated; a phrase of no
    // known part of speech serves a noun or an adverb ("bargain sale", "ere long").
    static bool Matches(const Spelling& s, WordClasses stated) {
        if (s.wordClass == 0)
            return (stated & (kNoun | kAdverb)) != 0;
        return stated == 0 || (s.wordClass & stated) != 0;
    }

    // A compound of another part of speech, used as this one, is hyphenated: the adjective of a
    // noun ("red-tape" of "red tape"), the verb of a noun ("cold-shoulder"), the noun or the
    // adjective of a phrasal verb ("run-in", "sit-down").
    bool Derives(const Spelling& s, WordClasses stated,
                 const std::vector<Spelling>& spellings) const {
        const bool phrasal = (s.wordClass & kVerb) != 0 &&
                             (EndsInParticle(s.text) || s.text.find(' ') == std::u32string::npos);
        if ((stated & kAdjective) != 0) {
            if ((s.wordClass & kNoun) != 0 || phrasal)
                return true;
            if (s.wordClass == 0) {
                const std::u32string lower = LowerText(s.text);
                return std::none_of(spellings.begin(), spellings.end(), [&](const Spelling& w) {
                    return w.origin == Origin::Wordnet && w.wordClass == kAdverb && w.text == lower;
                });
            }
        }
        if ((stated & kVerb) != 0 && (s.wordClass & kNoun) != 0)
            return true;
        return (stated & kNoun) != 0 && phrasal;
    }

    // Of two spellings, the one with more hyphens for an adjective ("well-behaved"), with
    // fewer otherwise ("paddle box"); of equals, the first.
    static bool Better(const Spelling& a, const Spelling& b, bool preferHyphens) {
        return preferHyphens ? Hyphens(a.text) > Hyphens(b.text)
                             : Hyphens(a.text) < Hyphens(b.text);
    }

    std::optional<Decision> FromSpellings(std::u32string_view word, WordClasses stated,
                                          const std::vector<Spelling>& spellings) const {
        const auto usable = [&](const Spelling& s) {
            // Mueller's capitalised word is a name of its own ("Threadneedle Street").
            return s.origin == Origin::Wordnet || !IsUpper(word.front()) || IsUpper(s.text.front());
        };
        const auto best = [&](Origin origin, auto&& accept) -> const Spelling* {
            const Spelling* chosen = nullptr;
            for (const Spelling& s : spellings) {
                if (s.origin == origin && usable(s) && accept(s) &&
                    (chosen == nullptr || Better(s, *chosen, (stated & kAdjective) != 0))) {
                    chosen = &s;
                }
            }
            return chosen;
        };
        const auto evidence = [](Origin origin) {
            return origin == Origin::Wordnet ? CompoundEvidence::Wordnet
                                             : CompoundEvidence::Mueller;
        };
        if (const Spelling* s = best(Origin::MuellerWord, [](const Spelling&) { return true; }))
            return Decision{InsertSeparators(word, s->text), CompoundEvidence::Mueller};
        constexpr Origin kOrder[] = {Origin::MuellerBlanks, Origin::Wordnet};
        for (const Origin origin : kOrder) {
            if (const Spelling* s =
                    best(origin, [&](const Spelling& s) { return Matches(s, stated); }))
                return Decision{InsertSeparators(word, s->text), evidence(origin)};
        }
        for (const Origin origin : kOrder) {
            if (const Spelling* s = best(
                    origin, [&](const Spelling& s) { return Derives(s, stated, spellings); })) {
                std::u32string hyphenated = s->text;
                std::replace(hyphenated.begin(), hyphenated.end(), U' ', U'-');
                return Decision{InsertSeparators(word, hyphenated), evidence(origin)};
            }
        }
        return std::nullopt;
    }

    // Where a capital follows a small letter inside the word ("RedIndian").
    static std::vector<std::size_t> InnerCapitals(std::u32string_view word) {
        std::vector<std::size_t> at;
        for (std::size_t i = 1; i < word.size(); ++i) {
            if (IsUpper(word[i]) && IsLower(word[i - 1]))
                at.push_back(i);
        }
        return at;
    }

    std::optional<std::u32string> FromPatterns(std::u32string_view word, const Key& key,
                                               WordClasses stated) const {
        if (const std::vector<std::size_t> at = InnerCapitals(word); !at.empty()) {
            std::u32string out;
            std::size_t start = 0;
            for (const std::size_t i : at) {
                const std::u32string_view part = word.substr(start, i - start);
                out += part;
                out.push_back(kCapitalPrefixes.contains(LowerText(part)) ? '-' : ' ');
                start = i;
            }
            return out + std::u32string(word.substr(start));
        }
        const auto joinedTo = [&](std::u32string_view first) -> std::optional<Key> {
            if (!key.starts_with(first) || key.size() < first.size() + 3)
                return std::nullopt;
            Key rest = key.substr(first.size());
            if (!IsKnownForm(rest))
                return std::nullopt;
            return rest;
        };
        const auto hyphenAfter = [&](std::size_t length) {
            return std::u32string(word.substr(0, length)) + U"-" +
                   std::u32string(word.substr(length));
        };
        if (const auto rest = joinedTo(kSelf); rest && !kSelfSuffixes.contains(*rest))
            return hyphenAfter(kSelf.size());
        if (const auto rest = joinedTo(kWell); rest && IsParticiple(*rest))
            return hyphenAfter(kWell.size());
        for (const std::u32string_view tens : kTens) {
            for (const std::u32string_view unit : kUnits) {
                if (key.size() == tens.size() + unit.size() && key.starts_with(tens) &&
                    key.ends_with(unit)) {
                    return hyphenAfter(tens.size());
                }
            }
        }
        if ((stated & kAdjective) != 0) {
            if (const std::size_t at = AdjectiveNounEdSplit(key); at > 0)
                return hyphenAfter(at);
        }
        return std::nullopt;
    }

    TextSet words_;
    Key key_;  // the key being looked up, kept to spare an allocation for each
    TextMap<WordClasses> solid_;
    TextMap<std::vector<Spelling>> spellings_;
    TextMap<WordClasses> headwordClasses_;
};

}  // namespace

const char* EvidenceName(CompoundEvidence evidence) {
    switch (evidence) {
        case CompoundEvidence::Mueller:
            return "Mueller";
        case CompoundEvidence::Wordnet:
            return "WordNet";
        case CompoundEvidence::Pattern:
            return "pattern";
    }
    return "";
}

WordClasses StatedWordClasses(std::u32string_view entry) {
    WordClasses classes = 0;
    for (std::size_t at = entry.find('_'); at != std::u32string_view::npos;
         at = entry.find('_', at + 1)) {
        const std::size_t dot = entry.find('.', at);
        if (dot == std::u32string_view::npos)
            break;
        const std::u32string_view label = entry.substr(at + 1, dot - at - 1);
        for (const LabelClass& known : kLabelClasses) {
            if (label == known.label)
                classes |= known.wordClass;
        }
    }
    return classes;
}

std::vector<CompoundRestoration> RestoreCompounds(std::vector<CompoundSource>& sources,
                                                  const std::vector<LexiconLemma>& lexicon) {
    // Every word of the English fields, as written (to be decided) and lowercase (known words).
    TextMap<std::optional<Decision>> decided;
    TextSet words;
    for (const CompoundSource& source : sources) {
        // A headword without pairs of its own ("taught") is a known word too.
        ForEachWord(source.headword, [&](std::size_t start, std::size_t length) {
            words.insert(LowerText(std::u32string_view(source.headword).substr(start, length)));
        });
        for (const TextPair& pair : source.pairs) {
            const std::u32string_view english = pair.english;
            ForEachWord(english, [&](std::size_t start, std::size_t length) {
                const std::u32string_view word = english.substr(start, length);
                if (!decided.contains(word)) {
                    decided.emplace(word, std::nullopt);
                    words.insert(LowerText(word));
                }
            });
        }
    }
    Evidence evidence(lexicon, std::move(words));
    for (const CompoundSource& source : sources) {
        if (source.mueller)
            evidence.AddMueller(source);
    }
    std::vector<CompoundRestoration> restorations;
    for (auto& [word, decision] : decided) {
        decision = evidence.Decide(word);
        if (decision) {
            restorations.push_back({word, decision->restored, decision->evidence,
                                    evidence.IsHeadword(LowerText(word))});
        }
    }
    std::sort(restorations.begin(), restorations.end());
    if (restorations.empty())
        return restorations;

    for (CompoundSource& source : sources) {
        for (TextPair& pair : source.pairs) {
            std::u32string restored;
            std::size_t copied = 0;
            ForEachWord(pair.english, [&](std::size_t start, std::size_t length) {
                const auto found =
                    decided.find(std::u32string_view(pair.english).substr(start, length));
                if (found == decided.end() || !found->second)
                    return;
                restored.append(pair.english, copied, start - copied);
                restored += found->second->restored;
                copied = start + length;
            });
            if (copied > 0) {
                restored.append(pair.english, copied);
                pair.english = std::move(restored);
            }
        }
    }
    return restorations;
}
