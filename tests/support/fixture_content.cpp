/*
 * Converts test text between UTF-8 and the forms the program works with, and builds phrase content
 * from it. Text on its way in goes from UTF-8 through UTF-16 to code page 1251, and results come
 * back as UTF-8 to be compared and printed. Content is made either by the real builder, which
 * reports a broken invariant, or byte by byte for one key with many translations.
 */
#include "tests/support/fixture_content.h"

#include <gtest/gtest.h>

#include "phrase_store/content/utf8.h"
#include "phrase_store/content_format.h"
#include "phrase_store/phrase_table.h"
#include "platform/code_page_1251.h"

std::u16string U16(std::string_view utf8) {
    std::u16string text;
    for (char32_t ch : DecodeUtf8(utf8)) {
        // Splits a code point above the BMP into surrogates: U+1F600 less 0x10000 is 0xF600, which
        // gives 0xD83D and 0xDE00.
        if (ch >= 0x10000) {
            ch -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (ch >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (ch & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(ch));
        }
    }
    return text;
}

std::string Utf8(std::u16string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t ch = text[i];
        // Joins a high surrogate with the unit after it, which ++i also steps over. One at the
        // very end has no partner and is passed on as it is.
        if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < text.size()) {
            ch = 0x10000 + ((ch - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        points.push_back(ch);
    }
    return EncodeUtf8(points);
}

std::string Cp1251(std::string_view utf8) {
    return platform::Cp1251FromUtf16(U16(utf8));
}

PhraseString Phrase(std::string_view utf8) {
    return PhraseFromBytes(Cp1251(utf8));
}

std::string Utf8(const PhraseString& phrase) {
    return Utf8(PhraseToText(phrase));
}

std::vector<std::string> Utf8Lines(const std::vector<std::u16string>& lines) {
    std::vector<std::string> utf8;
    for (const std::u16string& line : lines)
        utf8.push_back(Utf8(line));
    return utf8;
}

std::vector<unsigned char> MakeFixtureContent(const std::vector<FixturePair>& pairs) {
    std::vector<ContentPair> converted;
    for (const FixturePair& pair : pairs)
        converted.push_back({Cp1251(pair.english), Cp1251(pair.russian)});
    BuiltContent built = BuildContent(std::move(converted));
    // EXPECT, because ASSERT needs a function returning void. The message is evaluated only on
    // failure, so the fault is read only when there is one.
    EXPECT_FALSE(built.fault) << "fixture breaks an invariant: " << built.fault->what << ": "
                              << Utf8FromCp1251(built.fault->pair.english) << " / "
                              << Utf8FromCp1251(built.fault->pair.russian);
    return built.bytes;
}

void LoadFixture(const std::vector<FixturePair>& pairs) {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(LoadPhraseContent(MakeFixtureContent(pairs)), LoadOutcome::Loaded);
}

std::vector<unsigned char> MakeOneKeyContent(std::string_view english, int count) {
    std::vector<unsigned char> bytes(content_format::kMagic.begin(), content_format::kMagic.end());
    const auto appendInt = [&bytes](std::int32_t value) {
        // Lowest byte first: 1003, or 0x3EB, is written as EB 03 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<unsigned char>(value >> shift));
    };
    const auto appendString = [&bytes](const std::string& s) {
        // The length takes a single byte, so a string may have at most 255 characters.
        bytes.push_back(static_cast<unsigned char>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    };
    const std::string key = Cp1251(english);
    // Starting from 10000 keeps every number at five digits, so text order equals number order for
    // counts up to 89999.
    const auto russian = [](int i) { return Cp1251("бег") + std::to_string(10000 + i); };
    appendInt(count);
    appendInt(count + 1);  // an empty "to " block
    appendInt(count);
    // The same pairs are written twice, first with the Russian side leading, then with the
    // English.
    for (int i = 1; i <= count; ++i) {
        appendString(russian(i));
        appendString(key);
    }
    for (int i = 1; i <= count; ++i) {
        appendString(key);
        appendString(russian(i));
    }
    return bytes;
}
