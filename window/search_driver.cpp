#include "window/search_driver.h"

#include <array>
#include <string>
#include <string_view>

#include "dictionary/lookup.h"
#include "dictionary/query_history.h"
#include "dictionary/search_state.h"
#include "phrase_store/phrase_string.h"
#include "platform/text.h"
#include "window/built_in_texts.h"
#include "window/main_form.h"

namespace {

constexpr std::u16string_view kEmptyKeyLine = u"ВВЕДИТЕ СЛОВО ДЛЯ ПЕРЕВОДА!";
constexpr std::u16string_view kTo = u"to ";

struct FixedQuestion {
    PhraseString question;
    std::u16string answer;
};

std::u16string AuthorExclaimed() {
    return std::u16string(kAuthorName) + u"!";
}

// Tested in this order; they differ from one another, so at most one matches a key.
const std::array<FixedQuestion, 5>& FixedQuestions() {
    static const std::array<FixedQuestion, 5> questions = {{
        {PhraseFromText(u"кто создал программу?"), AuthorExclaimed()},
        {PhraseFromText(u"кто автор?"), AuthorExclaimed()},
        {PhraseFromText(AuthorExclaimed()), u"Да, он и создал эту замечательную программу!"},
        {PhraseFromText(kAuthorName), u"автор и создатель Trelmondavix"},
        {PhraseFromText(u"автор и создатель Trelmondavix"), std::u16string(kAuthorName)},
    }};
    return questions;
}

// "to " and the trimmed text, as a phrase cut to 55 characters as a whole. Only the units that
// the conversion reads are put together, so a long input is not copied.
PhraseString KeyWithTo(std::u16string_view trimmed) {
    std::array<char16_t, kConvertedUnits> units{};
    const std::u16string_view tail = trimmed.substr(0, kConvertedUnits - kTo.size());
    kTo.copy(units.data(), kTo.size());
    tail.copy(units.data() + kTo.size(), tail.size());
    return PhraseFromText(std::u16string_view(units.data(), kTo.size() + tail.size()));
}

// Appends the answer of a question equal to SearchKey and counts it as a result; its slot of
// Results stays empty.
void AnswerFixedQuestions() {
    for (const FixedQuestion& fixed : FixedQuestions()) {
        if (PhrasesEqual(SearchKey, fixed.question)) {
            Form1->Memo1->Lines().Add(fixed.answer);
            ++ResultCount;
        }
    }
}

void ShowNoTranslationNotice() {
    platform::MemoLines& lines = Form1->Memo1->Lines();
    lines.BeginUpdate();
    lines.Add(u"NO TRANSLATION");
    lines.Add(u"Please download the latest version at:");
    lines.Add(kDownloadAddress);
    lines.Add(u"");
    lines.Add(u"ПЕРЕВОД НЕ НАЙДЕН");
    lines.Add(u"попробуйте скачать последнюю версию словаря:");
    lines.Add(kDownloadAddress);
    lines.EndUpdate();
}

}  // namespace

void SearchWord() {
    Form1->Edit1->SetFocus();
    ResultCount = 0;
    Form1->Memo1->Lines().Clear();
    ClearResults();
    ClearVariants();
    VariantCount = 0;

    const std::u16string input = Form1->Edit1->Text();
    const std::u16string_view trimmed = platform::Trim(input);
    SearchKey = PhraseFromText(trimmed);
    if (SearchKey.length == 0) {
        Form1->Memo1->Lines().Add(kEmptyKeyLine);
        return;
    }
    SearchKeyTo = KeyWithTo(trimmed);

    FindTranslations();
    AnswerFixedQuestions();

    if (ResultCount > 0) {
        ShowResults();
        RecordQuery();
    } else if (VariantCount > 0) {
        ShowVariants();
    } else {
        Form1->Memo1->Lines().Clear();
        ShowNoTranslationNotice();
    }
    Form1->Edit1->SetFocus();
}

void ClearResults() {
    for (std::int32_t i = 1; i <= kResultSlots; ++i)
        Results[i].length = 0;
}

void ClearVariants() {
    for (std::int32_t i = 1; i <= kVariantCapacity; ++i)
        Variants[i].length = 0;
}

void ShowResults() {
    platform::MemoLines& lines = Form1->Memo1->Lines();
    lines.BeginUpdate();
    for (std::int32_t i = ResultCount; i >= 1; --i) {
        // The slot counted for a fixed question on top of a full list has no place: it
        // shows as the empty line it stands for.
        lines.Insert(0, i <= kResultSlots ? PhraseToText(Results[i]) : std::u16string());
    }
    lines.EndUpdate();
}

void ShowVariants() {
    platform::MemoLines& lines = Form1->Memo1->Lines();
    lines.BeginUpdate();
    for (std::int32_t i = 1; i <= VariantCount; ++i)
        lines.Add(PhraseToText(Variants[i]));
    lines.EndUpdate();
}

void TForm1::Button4Click(platform::Object*) {
    SearchWord();
}
