#pragma once
// Small phrase contents for the tests, written in UTF-8 and loaded through the phrase store's
// own loader, so that each rule of the lookup or the trainer can be shown on a few rows.

#include <string>
#include <string_view>
#include <vector>

#include "phrase_store/content/content_builder.h"
#include "phrase_store/phrase_string.h"

struct FixturePair {
    std::string_view english;  // UTF-8
    std::string_view russian;  // UTF-8
};

// The content of these pairs; the test fails when they break an invariant.
std::vector<unsigned char> MakeFixtureContent(const std::vector<FixturePair>& pairs);

// Loads the content of these pairs into the table, replacing what it held.
void LoadFixture(const std::vector<FixturePair>& pairs);

// `count` pairs that share the English phrase `english` (UTF-8), translated "бег10001",
// "бег10002" and so on, laid out for the loader directly: the content builder refuses a key
// with more translations than a search has slots for.
std::vector<unsigned char> MakeOneKeyContent(std::string_view english, int count);

std::u16string U16(std::string_view utf8);
std::string Utf8(std::u16string_view text);
// Code page 1251 bytes of a UTF-8 text.
std::string Cp1251(std::string_view utf8);
PhraseString Phrase(std::string_view utf8);
std::string Utf8(const PhraseString& phrase);
std::vector<std::string> Utf8Lines(const std::vector<std::u16string>& lines);
