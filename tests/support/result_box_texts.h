#pragma once
// The fixed texts the result box shows, as the tests expect them: the line of an empty key,
// the no-translation notice and the answers to the fixed questions. Written here once, apart
// from the search driver's own copy, so that a test notices when the driver's texts change.

#include <string>
#include <string_view>
#include <vector>

#include "window/built_in_texts.h"

inline constexpr std::u16string_view kEmptyKeyLine = u"ВВЕДИТЕ СЛОВО ДЛЯ ПЕРЕВОДА!";

// The no-translation notice, line by line.
inline std::vector<std::u16string> NoTranslationNotice() {
    return {u"NO TRANSLATION",
            u"Please download the latest version at:",
            std::u16string(kDownloadAddress),
            u"",
            u"ПЕРЕВОД НЕ НАЙДЕН",
            u"попробуйте скачать последнюю версию словаря:",
            std::u16string(kDownloadAddress)};
}

// The answers of the fixed questions.
inline const std::u16string kAuthorExclaimed = std::u16string(kAuthorName) + u"!";
inline constexpr std::u16string_view kAuthorConfirmed =
    u"Да, он и создал эту замечательную программу!";
inline constexpr std::u16string_view kAuthorTitle = u"автор и создатель Trelmondavix";

struct FixedQuestionText {
    std::u16string question;
    std::u16string answer;
};

// The fixed questions and their answers, in the order the search tests them.
inline const std::vector<FixedQuestionText> kFixedQuestionTexts = {
    {u"кто создал программу?", kAuthorExclaimed},
    {u"кто автор?", kAuthorExclaimed},
    {kAuthorExclaimed, std::u16string(kAuthorConfirmed)},
    {std::u16string(kAuthorName), std::u16string(kAuthorTitle)},
    {std::u16string(kAuthorTitle), std::u16string(kAuthorName)},
};
