#pragma once
// The Russian side of a translation: one text of the dictionary ("бежать; бегать", "изменять(ся)
// (о цене)") becomes the alternatives a reader would accept, each a clean phrase. The
// dictionary's own notes go (usage notes, governed English prepositions, groups with English in
// them), optional endings give each full form, and clarifying Russian notes stay.

#include <string>
#include <string_view>
#include <vector>

struct RussianOptions {
    // The sense describes a preposition ("указывает на состояние, положение в, на"): an
    // alternative that ends in a preposition stands for that preposition alone.
    bool prepositionSense = false;
    // The English side left out a group that this text's groups run parallel to ("a few days
    // (books) несколько дней (книг)"): every group but an optional ending goes.
    bool dropGroups = false;
    // The translation of a whole sentence: its commas divide clauses, not alternatives.
    bool keepCommas = false;
    // The translation is of an adjective: a participle after a comma is an alternative of its own.
    bool adjectiveSense = false;
    // The translation is of a verb ("to " + headword or a phrasal verb).
    bool verbSense = false;
};

// The alternatives of a text in their order: split where its commas divide
// alternatives (see russian_commas.h), "(или ...)" groups expanded, a form without a note at
// its edge added after the form with it. Empty when nothing of it is a translation.
std::vector<std::u32string> RussianAlternatives(std::u32string_view text,
                                                RussianOptions options = {});

// True when the text begins as the dictionary's description of a use rather than a
// translation ("указывает на ...", "употр. ...", "в сочетании с ...").
bool IsDescription(std::u32string_view text);

// True when the text holds "указывает на", the dictionary's way into a preposition's senses.
bool IntroducesPrepositions(std::u32string_view text);

// True when a Russian text holds English words. A single capital ("витамин C", "X-лучи") or a
// roman numeral ("Георг V") is part of Russian as the dictionary writes it.
bool HasEnglishWords(std::u32string_view text);
