#include "tests/support/search_checks.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>

#include "dictionary/query_history.h"
#include "dictionary/search_state.h"
#include "phrase_store/phrase_string.h"
#include "phrase_store/phrase_table.h"
#include "window/built_in_texts.h"
#include "window/main_form.h"

namespace {

using Lines = std::vector<std::u16string>;
using RowField = PhraseString PhraseRow::*;

constexpr std::u16string_view kEmptyKeyLine = u"ВВЕДИТЕ СЛОВО ДЛЯ ПЕРЕВОДА!";

// One sorted half: its rows and the field it is sorted by.
struct Half {
    std::span<const PhraseRow> rows;
    RowField key;
};

std::span<const PhraseRow> Rows(std::int32_t first, std::int32_t last) {
    if (last < first)
        return {};
    return {PhraseTable + (first - 1), static_cast<std::size_t>(last - first + 1)};
}

Half RussianHalf() {
    const PhraseBounds& bounds = TableBounds();
    return {Rows(bounds.russianFirst, bounds.russianLast), &PhraseRow::Russian};
}

Half EnglishHalf() {
    const PhraseBounds& bounds = TableBounds();
    return {Rows(bounds.englishFirst, bounds.englishLast), &PhraseRow::English};
}

// Orders rows by the key field of a half, and a row against a key (unsigned byte order, as
// std::string_view compares).
struct KeyOrder {
    RowField key;
    bool operator()(const PhraseRow& row, std::string_view k) const {
        return (row.*key).View() < k;
    }
    bool operator()(std::string_view k, const PhraseRow& row) const {
        return k < (row.*key).View();
    }
};

// The rows of `half` whose key is `key`, in table order.
std::span<const PhraseRow> EqualRows(const Half& half, std::string_view key) {
    const auto [first, last] =
        std::equal_range(half.rows.begin(), half.rows.end(), key, KeyOrder{half.key});
    return {first, last};
}

bool HasKey(const Half& half, std::string_view key) {
    return !EqualRows(half, key).empty();
}

// Whether a key of `half` begins with `prefix` and is longer than `length` characters. The
// keys that begin with the prefix follow one another from the first row not below it.
bool HasLongerKeyWithPrefix(const Half& half, std::string_view prefix, std::size_t length) {
    auto row = std::lower_bound(half.rows.begin(), half.rows.end(), prefix, KeyOrder{half.key});
    for (; row != half.rows.end() && ((*row).*half.key).View().starts_with(prefix); ++row) {
        if (((*row).*half.key).length > length)
            return true;
    }
    return false;
}

struct FixedQuestion {
    std::u16string question;
    std::u16string answer;
};

const std::array<FixedQuestion, 5>& FixedQuestions() {
    static const std::array<FixedQuestion, 5> questions = {{
        {u"кто создал программу?", std::u16string(kAuthorName) + u"!"},
        {u"кто автор?", std::u16string(kAuthorName) + u"!"},
        {std::u16string(kAuthorName) + u"!", u"Да, он и создал эту замечательную программу!"},
        {std::u16string(kAuthorName), u"автор и создатель Trelmondavix"},
        {u"автор и создатель Trelmondavix", std::u16string(kAuthorName)},
    }};
    return questions;
}

const FixedQuestion* FixedQuestionOf(const PhraseString& key) {
    for (const FixedQuestion& fixed : FixedQuestions()) {
        if (PhrasesEqual(key, PhraseFromText(fixed.question)))
            return &fixed;
    }
    return nullptr;
}

Lines NoTranslationNotice() {
    return {u"NO TRANSLATION",
            u"Please download the latest version at:",
            std::u16string(kDownloadAddress),
            u"",
            u"ПЕРЕВОД НЕ НАЙДЕН",
            u"попробуйте скачать последнюю версию словаря:",
            std::u16string(kDownloadAddress)};
}

std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && text.front() <= u' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() <= u' ')
        text.remove_suffix(1);
    return text;
}

PhraseString WithTo(std::string_view key) {
    return PhraseFromBytes("to " + std::string(key));
}

// The translations of `key` in the order of the scans: the Russian-keyed half, the
// English-keyed half, then the English keys equal to `keyTo`.
Lines Translations(const PhraseString& key, const PhraseString& keyTo) {
    Lines found;
    for (const PhraseRow& row : EqualRows(RussianHalf(), key.View()))
        found.push_back(PhraseToText(row.English));
    for (const PhraseRow& row : EqualRows(EnglishHalf(), key.View()))
        found.push_back(PhraseToText(row.Russian));
    for (const PhraseRow& row : EqualRows(EnglishHalf(), keyTo.View()))
        found.push_back(PhraseToText(row.Russian));
    if (found.size() > static_cast<std::size_t>(kResultCapacity))
        found.resize(kResultCapacity);
    return found;
}

// Whether some phrase of the table qualifies as a variant of `key`: longer than the key and
// beginning with it, or, for an English phrase, beginning with `keyTo`.
bool HasVariant(const PhraseString& key, const PhraseString& keyTo) {
    return HasLongerKeyWithPrefix(RussianHalf(), key.View(), key.length) ||
           HasLongerKeyWithPrefix(EnglishHalf(), key.View(), key.length) ||
           HasLongerKeyWithPrefix(EnglishHalf(), keyTo.View(), key.length);
}

std::string CheckVariant(const PhraseString& variant, const PhraseString& key,
                         const PhraseString& keyTo) {
    if (variant.length <= key.length)
        return "a variant no longer than the key";
    const bool russian = HasKey(RussianHalf(), variant.View());
    const bool english = HasKey(EnglishHalf(), variant.View());
    if (!russian && !english)
        return "a variant that is no phrase of the table";
    const bool withKey = variant.View().starts_with(key.View());
    const bool withKeyTo = variant.View().starts_with(keyTo.View());
    if (!(withKey || (english && withKeyTo)))
        return "a variant that begins neither with the key nor, in English, with \"to \" and the "
               "key";
    return {};
}

// The variants the search kept, checked: 1 to 9 distinct phrases of the table that qualify.
std::string CheckVariants(const PhraseString& key, const PhraseString& keyTo) {
    if (VariantCount == 0)
        return "no variant kept, though a phrase of the table qualifies";
    if (VariantCount < 0 || VariantCount > kVariantCapacity)
        return "a variant count of " + std::to_string(VariantCount);
    for (std::int32_t i = 1; i <= VariantCount; ++i) {
        if (std::string fault = CheckVariant(Variants[i], key, keyTo); !fault.empty())
            return fault + ": " + Printable(PhraseToText(Variants[i]));
        for (std::int32_t j = 1; j < i; ++j) {
            if (PhrasesEqual(Variants[i], Variants[j]))
                return "a variant listed twice: " + Printable(PhraseToText(Variants[i]));
        }
    }
    return {};
}

std::string Describe(const Lines& lines) {
    std::string text = std::to_string(lines.size()) + " lines";
    for (std::size_t i = 0; i < lines.size() && i < 12; ++i)
        text += (i == 0 ? ": \"" : " | \"") + Printable(lines[i], 40) + "\"";
    return text + (lines.size() > 12 ? " | ..." : "");
}

bool HistoryHolds(const PhraseString& phrase) {
    for (int j = 1; j <= kHistorySize; ++j) {
        if (History[j].length > 0 && PhrasesEqual(History[j], phrase))
            return true;
    }
    return false;
}

}  // namespace

OutcomeCheck CheckSearchOutcome(std::u16string_view input, const Lines& lines) {
    const std::u16string_view trimmed = Trimmed(input);
    const PhraseString key = PhraseFromText(trimmed);
    const PhraseString keyTo = WithTo(key.View().substr(0, kPhraseCapacity - 3));
    OutcomeCheck check;
    Lines expected;
    bool recorded = false;  // whether the search must have recorded its query
    if (!PhrasesEqual(SearchKey, key)) {
        check.fault = "the result box is not that of a search of the input: the key is \"" +
                      Printable(PhraseToText(SearchKey)) + "\"";
    } else if (key.length == 0) {
        check.outcome = SearchOutcome::EmptyKey;
        expected = {std::u16string(kEmptyKeyLine)};
    } else if (!PhrasesEqual(SearchKeyTo, keyTo)) {
        check.fault = "the \"to \" key is \"" + Printable(PhraseToText(SearchKeyTo)) + "\"";
    } else {
        expected = Translations(key, keyTo);
        check.outcome = SearchOutcome::Translations;
        if (const FixedQuestion* fixed = FixedQuestionOf(key); fixed != nullptr) {
            check.outcome = SearchOutcome::FixedAnswer;
            expected.push_back(u"");
            expected.push_back(fixed->answer);
        }
        if (!expected.empty()) {
            recorded = true;
        } else if (HasVariant(key, keyTo)) {
            check.outcome = SearchOutcome::Variants;
            check.fault = CheckVariants(key, keyTo);
            for (std::int32_t i = 1; i <= VariantCount && i <= kVariantCapacity; ++i)
                expected.push_back(PhraseToText(Variants[i]));
        } else {
            check.outcome = SearchOutcome::NoTranslation;
            if (VariantCount != 0)
                check.fault = "variants counted where no phrase qualifies";
            expected = NoTranslationNotice();
        }
    }
    if (check.fault.empty() && lines != expected)
        check.fault =
            "the result box shows " + Describe(lines) + "; expected " + Describe(expected);
    if (check.fault.empty() && recorded && !HistoryHolds(key) && !HistoryHolds(keyTo))
        check.fault = "a query that found something is not in the history";
    if (!check.fault.empty())
        check.fault += " (input \"" + Printable(input) + "\")";
    return check;
}

Lines HistoryLines() {
    Lines lines;
    for (int j = 1; j <= kHistorySize; ++j) {
        if (History[j].length > 0)
            lines.push_back(PhraseToText(History[j]));
    }
    return lines;
}

std::string CheckHistory() {
    int firstUsed = kHistorySize + 1;
    while (firstUsed > 1 && History[firstUsed - 1].length > 0)
        --firstUsed;
    for (int j = 1; j < firstUsed; ++j) {
        if (History[j].length > 0)
            return "history slot " + std::to_string(j) + " is used below a free slot";
    }
    for (int i = firstUsed; i <= kHistorySize; ++i) {
        const PhraseString& entry = History[i];
        const PhraseString entryTo = WithTo(entry.View().substr(0, kPhraseCapacity - 3));
        if (Translations(entry, entryTo).empty() && FixedQuestionOf(entry) == nullptr)
            return "history slot " + std::to_string(i) + " holds a query that finds nothing: \"" +
                   Printable(PhraseToText(entry)) + "\"";
        for (int j = i + 1; j <= kHistorySize; ++j) {
            if (PhrasesEqual(entry, History[j]))
                return "history slots " + std::to_string(i) + " and " + std::to_string(j) +
                       " are equal: \"" + Printable(PhraseToText(entry)) + "\"";
            if (PhrasesEqual(entryTo, History[j]))
                return "history slot " + std::to_string(i) + " holds \"" +
                       Printable(PhraseToText(entry)) + "\", newer than its \"to \" form in slot " +
                       std::to_string(j);
        }
    }
    return {};
}

void HistoryModel::Record(const PhraseString& key, const PhraseString& keyTo) {
    for (const PhraseString& query : queries_) {
        if (PhrasesEqual(query, key) || PhrasesEqual(query, keyTo))
            return;
    }
    queries_.insert(queries_.begin(), key);
    if (queries_.size() > static_cast<std::size_t>(kHistorySize))
        queries_.pop_back();
}

std::string HistoryModel::Compare() const {
    const int firstUsed = kHistorySize + 1 - static_cast<int>(queries_.size());
    for (int j = 1; j <= kHistorySize; ++j) {
        const PhraseString expected = j < firstUsed ? PhraseString{} : queries_[j - firstUsed];
        if (!PhrasesEqual(History[j], expected))
            return "history slot " + std::to_string(j) + " holds \"" +
                   Printable(PhraseToText(History[j])) + "\" where \"" +
                   Printable(PhraseToText(expected)) + "\" belongs";
    }
    return {};
}

Lines MemoText() {
    Lines lines;
    const platform::MemoLines& memoLines = Form1->Memo1->Lines();
    for (int i = 0; i < memoLines.Count(); ++i)
        lines.push_back(memoLines[i]);
    return lines;
}

std::string Printable(std::u16string_view text, std::size_t limit) {
    QString shown;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const char16_t unit = text[i];
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() &&
                          text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pair) {
            shown += QChar(unit);
            shown += QChar(text[++i]);
        } else if (unit < 0x20 || (unit >= 0xD800 && unit <= 0xDFFF) || unit == 0xFFFF) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(unit));
            shown += QLatin1String(escaped);
        } else {
            shown += QChar(unit);
        }
    }
    std::string utf8 = shown.toStdString();
    if (text.size() > limit)
        utf8 += "... (" + std::to_string(text.size()) + " units)";
    return utf8;
}
