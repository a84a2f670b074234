/*
 * Works out from the loaded phrase table what a search of a given input should show, and holds the
 * result box, the search state and the history against it. Binary search in the two sorted halves
 * gives the expected translations; variants are taken from the search's own slots and checked
 * against the rules. The checks read the globals of the last search, so they must run before
 * another search and with the same table still loaded.
 */
#include "tests/support/search_checks.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "dictionary/query_history.h"
#include "dictionary/search_state.h"
#include "phrase_store/phrase_string.h"
#include "phrase_store/phrase_table.h"
#include "tests/support/history_checks.h"
#include "tests/support/printable.h"
#include "tests/support/result_box_texts.h"
#include "window/main_form.h"

namespace {

using Lines = std::vector<std::u16string>;
using RowField = PhraseString PhraseRow::*;

// One sorted half: its rows and the field it is sorted by.
struct Half {
    std::span<const PhraseRow> rows;
    // A pointer to member, so that the same search code serves both halves.
    RowField key;
};

// Turns inclusive row numbers counted from 1 into a span: rows 3 to 5 become three rows from
// PhraseTable + 2. A last row below the first gives the empty span, before a negative count could
// be cast to a huge size.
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
    // Both argument orders are needed: lower_bound asks whether a row is below the key,
    // equal_range also asks the reverse.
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
    // A row equal to the prefix sorts before the longer ones, so the first match may be too short
    // and the walk must go on.
    for (; row != half.rows.end() && ((*row).*half.key).View().starts_with(prefix); ++row) {
        if (((*row).*half.key).length > length)
            return true;
    }
    return false;
}

// The question goes through PhraseFromText, as the key did, so that both are compared in the same
// form. Gives nullptr when the key is no fixed question.
const FixedQuestionText* FixedQuestionOf(const PhraseString& key) {
    for (const FixedQuestionText& fixed : kFixedQuestionTexts) {
        if (PhrasesEqual(key, PhraseFromText(fixed.question)))
            return &fixed;
    }
    return nullptr;
}

// Cuts control characters as well as spaces, since everything up to U+0020 counts; a text of
// nothing else becomes empty and leads to the empty-key outcome.
std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && text.front() <= u' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() <= u' ')
        text.remove_suffix(1);
    return text;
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
    // The cut falls on the end of the joined list, so the matches of keyTo are the first to go.
    if (found.size() > static_cast<std::size_t>(kResultSlots))
        found.resize(kResultSlots);
    return found;
}

// Whether some phrase of the table qualifies as a variant of `key`: longer than the key and
// beginning with it, or, for an English phrase, beginning with `keyTo`.
bool HasVariant(const PhraseString& key, const PhraseString& keyTo) {
    // The key's own length is the bar in the third call too, not that of keyTo: for "go", a phrase
    // that starts with "to go" passes, having at least 5 characters against 2.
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
    // The "to " form counts only for a phrase of the English half; one held only in the Russian
    // half must begin with the key itself.
    if (!(withKey || (english && withKeyTo)))
        return "a variant that begins neither with the key nor, in English, with \"to \" and the "
               "key";
    return {};
}

// The variants the search kept, checked: 1 to 9 distinct phrases of the table that qualify.
std::string CheckVariants(const PhraseString& key, const PhraseString& keyTo) {
    if (VariantCount == 0)
        return "no variant kept, though a phrase of the table qualifies";
    // The count is checked before it bounds the loop, so that Variants is not read past its slots.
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
    const PhraseString keyTo = ToFormOf(key);
    OutcomeCheck check;
    Lines expected;
    bool recorded = false;  // whether the search must have recorded its query
    // The input must be the one searched last: the checks below read state that belongs to
    // SearchKey, so a mismatch is reported before any of it is used.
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
        if (const FixedQuestionText* fixed = FixedQuestionOf(key); fixed != nullptr) {
            check.outcome = SearchOutcome::FixedAnswer;
            // The blank line comes before the answer even when no translation was found. A fixed
            // question thus leaves expected non-empty, and its query must be in the history.
            expected.push_back(u"");
            expected.push_back(fixed->answer);
        }
        if (!expected.empty()) {
            recorded = true;
        } else if (HasVariant(key, keyTo)) {
            check.outcome = SearchOutcome::Variants;
            check.fault = CheckVariants(key, keyTo);
            // The expected variants are those the search kept, so the comparison below tests how
            // they are shown, while CheckVariants tests which they are. The second bound matters
            // when the count itself is the fault.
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
    // Either form will do: a query whose "to " form is already held is not recorded, so searching
    // "go" after "to go" leaves only the latter.
    if (check.fault.empty() && recorded && !HistoryHolds(key) && !HistoryHolds(keyTo))
        check.fault = "a query that found something is not in the history";
    if (!check.fault.empty())
        check.fault += " (input \"" + Printable(input) + "\")";
    return check;
}

std::string CheckHistory() {
    if (std::string fault = CheckHistoryShape(); !fault.empty())
        return fault;
    // Each entry is looked up again in the table loaded now, so one recorded under other content
    // may be reported.
    for (int i = 1; i <= kHistorySize; ++i) {
        const PhraseString& entry = History[i];
        if (entry.length > 0 && Translations(entry, ToFormOf(entry)).empty() &&
            FixedQuestionOf(entry) == nullptr)
            return "history slot " + std::to_string(i) + " holds a query that finds nothing: \"" +
                   Printable(PhraseToText(entry)) + "\"";
    }
    return {};
}

Lines MemoText() {
    Lines lines;
    // Form1 must exist. Memo lines are numbered from 0, unlike the slots of the search state.
    const platform::MemoLines& memoLines = Form1->Memo1->Lines();
    for (int i = 0; i < memoLines.Count(); ++i)
        lines.push_back(memoLines[i]);
    return lines;
}
