#pragma once
// Classes of Russian words that the rules for translations are written in: what a word's ending
// or its place in a list tells about its role. They are read from the form alone, so they can be
// wrong for a rare word; the rules use them only where a wrong guess costs little.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

using RussianWords = std::vector<std::u32string_view>;

bool EndsWithAny(std::u32string_view word, std::initializer_list<std::u32string_view> endings);

// A conjunction or a relative word: after a comma it opens a clause of the same translation
// ("чем меньше слов, тем лучше").
bool OpensClause(std::u32string_view word);

// A word that opens a subordinate clause, which the next comma closes.
bool OpensSubordinate(std::u32string_view word);

bool IsPreposition(std::u32string_view word);

bool IsInterjection(std::u32string_view word);

// The form of an infinitive ("бежать", "нестись", "идти", "беречь").
bool IsInfinitive(std::u32string_view word);

// A word that an infinitive depends on: "мочь", "стараться", "(не в) состоянии", "пора".
bool GovernsInfinitive(std::u32string_view word);

// "т.п.", "т. д.", "др.", "пр.": what "и" closes a list with ("и т.п.").
bool IsEtCetera(std::u32string_view text);

// True when the text ends in "и т.п." or one of its kind.
bool EndsWithEtCetera(std::u32string_view text);

// The text without the "и т.п." or the like at its end ("сорок два и т.д." is "сорок два").
std::u32string_view WithoutEtCetera(std::u32string_view text);

// "что-л.", "кого-л.": the dictionary's abbreviation for what the reader fills in.
bool IsPlaceholder(std::u32string_view word);

// "кемл.", "чего л.": the placeholders whose hyphen the dictionary lost, written "кем-л.".
std::u32string RestorePlaceholderHyphens(std::u32string_view text);

// An adjective's ending standing as a word, what is left of a word the dictionary cut off
// ("остроумное приспособление, ый прибор").
bool IsBareEnding(std::u32string_view word);

// An active participle ("приносящий", "живший", "занимающийся").
bool IsParticiple(std::u32string_view word);

// A passive participle ("скрытый", "сделанный", "любимый").
bool IsPassiveParticiple(std::u32string_view word);

// A gerund of the reflexive or past kind ("опираясь", "откинувшись").
bool IsGerund(std::u32string_view word);

// The gender and number class of an adjective's ending (1 masculine, 2 feminine, 3 neuter,
// 4 plural), 0 for a word that has none.
int AdjectiveClass(std::u32string_view word);

// An adjective's form that is a noun: "учёный", "рабочий", "портной", "гостиная".
bool IsSubstantive(std::u32string_view word);

// As AdjectiveClass, and for the oblique cases too: 5 "-ым", 6 "-ого", 7 "-ому", 8 "-ую",
// 9 "-ых", 10 "-ыми" (with their soft forms).
int AdjectiveCase(std::u32string_view word);

// True when a noun's ending can be the dative, prepositional or genitive case that the preposition
// governs ("к действию", "к работе", "о погоде", "из рыбы, моллюсков"); false for other
// prepositions and for endings that a nominative has too ("в положение").
bool FitsCaseOf(std::u32string_view preposition, std::u32string_view noun);

// The case of a noun's ending that nouns listed after one governing word share (1 instrumental,
// 2 prepositional, 3 genitive, 4 dative plural and 5 "-ию"); 0 for none or an ambiguous ending.
int CaseGroup(std::u32string_view word);
