#pragma once
// The Mueller dictionary's inline markup, removed or read before any text becomes a field:
// editorial notes in braces, transcriptions in brackets, labels such as "_разг." and "_n.",
// homonym numbers "_II", and cross-references ("см. riot 1", "= dogfish").

#include <string>
#include <string_view>
#include <vector>

// Removes "{...}" notes; an unclosed one runs to the end of the text.
std::u32string RemoveBraces(std::u32string_view text);

// Removes "[...]" transcriptions.
std::u32string RemoveBrackets(std::u32string_view text);

// Removes every parenthesised group that holds a label: such a group is a grammatical note
// ("(_pl. -ices)", "(обыкн. _pl.)", "(употр. как _prep. и _cj.)").
std::u32string RemoveLabelledGroups(std::u32string_view text);

// The first part-of-speech label of the text ("_v.", "_n.", "_a."), when it stands before any
// translation; empty otherwise.
std::u32string LeadingPartOfSpeech(std::u32string_view text);

// Marks the few labels written without their underscore before any other word, with or without
// a full stop or comma (a letter with its full stop): "v." becomes "_v.". At the head of a part
// ("[wi:] _pron. pers (_obj. us) мы", "[dræt] int провались ты!", "[kaʊnsɜl] v. советовать")
// grammatical and usage labels, at a sense's usage labels ("4) pl. отношения").
std::u32string MarkUnmarkedLabels(std::u32string_view text, bool partHead);

// Removes labels ("_разг.", "_p-p.", "_ам.") and homonym numbers ("_I", "_IV").
std::u32string RemoveLabels(std::u32string_view text);

// Removes cross-references: "см." or "ср." (also "см. тж.") and "=" with the English words,
// numbers and roman numerals that name the target.
std::u32string RemoveCrossReferences(std::u32string_view text);

// Splits at `separator` where it stands outside parentheses and double quotes.
std::vector<std::u32string> SplitOutside(std::u32string_view text, char32_t separator);

// Words and parenthesised groups of a text at the outer level: "run across (случайно) идти"
// gives "run", "across", "(случайно)", "идти". A group attached to a word stays in it.
std::vector<std::u32string> OuterTokens(std::u32string_view text);

// Parentheses nest correctly and double quotes pair up.
bool IsBalanced(std::u32string_view text);
