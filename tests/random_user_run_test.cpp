// A long random run of what a user does on the real window with the built content: typing Latin
// and Cyrillic letters and blanks, Enter, Esc, Up, Down, Backspace, Tab, select-all and the
// edit's own paste; clicks on the shown buttons and boxes; double-clicks on result lines;
// "Paste" with random clipboard texts; and going back and forth between the screens. After
// every event the window shows one of its screens, the result box holds the lines of the search
// of the input or the history list, and the history keeps its shape.
//
// The seed is printed first; TRELMONDAVIX_RANDOM_RUN_SEED=<n> replays a run, and
// TRELMONDAVIX_RANDOM_RUN_TRACE=1 prints every event before it runs (for a crash).

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/search_state.h"
#include "phrase_store/phrase_table.h"
#include "platform/qt_text.h"
#include "tests/support/history_checks.h"
#include "tests/support/printable.h"
#include "tests/support/result_box_texts.h"
#include "tests/support/search_checks.h"
#include "tests/support/window_fixture.h"

namespace {

using platform::Control;

constexpr int kEvents = 20000;
constexpr std::uint32_t kDefaultSeed = 1729;
constexpr std::size_t kEventsShownOnFailure = 25;

std::uint32_t RunSeed() {
    const char* value = std::getenv("TRELMONDAVIX_RANDOM_RUN_SEED");
    return value != nullptr && *value != '\0'
               ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 0))
               : kDefaultSeed;
}

bool Tracing() {
    const char* value = std::getenv("TRELMONDAVIX_RANDOM_RUN_TRACE");
    return value != nullptr && *value != '\0' && *value != '0';
}

enum class Screen { FirstStart, Dictionary, Training, StartAfterBack };

struct ScreenControls {
    const char* name;
    const std::set<std::string>* controls;
};

const std::map<Screen, ScreenControls> kScreens = {
    {Screen::FirstStart, {"first start", &kFirstStartScreen}},
    {Screen::Dictionary, {"dictionary", &kDictionaryScreen}},
    {Screen::Training, {"training", &kTrainingScreen}},
    {Screen::StartAfterBack, {"start after back", &kStartAfterBack}},
};

const char* ScreenName(std::optional<Screen> screen) {
    return screen ? kScreens.at(*screen).name : "unknown";
}

const char* OutcomeName(SearchOutcome outcome) {
    switch (outcome) {
        case SearchOutcome::EmptyKey:
            return "empty key";
        case SearchOutcome::Translations:
            return "translations";
        case SearchOutcome::FixedAnswer:
            return "fixed answer";
        case SearchOutcome::Variants:
            return "variants";
        case SearchOutcome::NoTranslation:
            return "no translation";
    }
    return "?";
}

// One key as the keyboard sends it: the key code, the text it types and the modifiers.
struct Keystroke {
    int key = 0;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    std::string name;
};

Keystroke NamedKey(int key, const char* name, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QString text = TypedText(key, modifiers);
    // A letter with Ctrl types its control character: "\x01" for Ctrl+A, "\x16" for Ctrl+V.
    if (modifiers.testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        text = QChar(key - Qt::Key_A + 1);
    return {key, text, modifiers, name};
}

// One thing the user does, and its name for the log.
struct Event {
    std::string name;
    std::function<void()> run;
};

Keystroke CharacterKey(char16_t ch) {
    const QChar typed(ch);
    return {static_cast<int>(typed.toUpper().unicode()), QString(typed), Qt::NoModifier,
            "type \"" + Printable(std::u16string(1, ch)) + "\""};
}

const std::u16string kLatin = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::u16string kCyrillic =
    u"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

class RandomUserRun : public WindowTest {
  protected:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool Chance(int percent) { return Pick(100) < percent; }
    template <class T>
    const T& PickOf(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
    }

    // The screen that the shown controls form, if any.
    static std::optional<Screen> CurrentScreen() {
        const std::set<std::string> shown = VisibleControls();
        for (const auto& [screen, known] : kScreens) {
            if (shown == *known.controls)
                return screen;
        }
        return std::nullopt;
    }

    // A phrase of the table: either field of a random row.
    std::u16string TablePhrase() {
        const PhraseRow& row = Row(1 + Pick(2 * TableBounds().pairCount));
        return PhraseToText(Chance(50) ? row.English : row.Russian);
    }

    // What the user types next into the input box: mostly a phrase of the table or its start,
    // now and then with "ё", guillemets or blanks around it; random letters; a fixed question.
    std::u16string NextTypedText() {
        const int kind = Pick(100);
        if (kind < 55) {
            const std::u16string phrase = TablePhrase();
            return Chance(50) ? phrase
                              : phrase.substr(0, 1 + Pick(static_cast<int>(phrase.size())));
        }
        if (kind < 75) {
            std::u16string letters;
            const std::u16string& alphabet = Chance(50) ? kLatin : kCyrillic;
            for (int i = 1 + Pick(8); i > 0; --i)
                letters += Chance(12) ? u' ' : alphabet[Pick(static_cast<int>(alphabet.size()))];
            return letters;
        }
        if (kind < 85) {
            std::u16string phrase = TablePhrase();
            for (char16_t& ch : phrase) {
                if (ch == u'е' && Chance(50))
                    ch = u'ё';
            }
            return Chance(30) ? u"«" + phrase + u"»" : phrase;
        }
        if (kind < 88)
            return Chance(50) ? u"  " + TablePhrase() : TablePhrase() + u" ";
        if (kind < 95)
            return RecentQuery();
        return FixedQuestion();
    }

    // A query of the history again, or its "to " form, or without its "to ".
    std::u16string RecentQuery() {
        const std::vector<std::u16string> recent = HistoryLines();
        if (recent.empty())
            return TablePhrase();
        const std::u16string query = PickOf(recent);
        const int kind = Pick(3);
        if (kind == 0)
            return u"to " + query;
        if (kind == 1 && query.starts_with(u"to ") && query.size() > 3)
            return query.substr(3);
        return query;
    }

    std::u16string FixedQuestion() { return PickOf(kFixedQuestionTexts).question; }

    // A clipboard text for "Paste" or the edit's own paste.
    std::u16string NextClipboardText() {
        const int kind = Pick(100);
        const std::u16string phrase = TablePhrase();
        if (kind < 35)
            return phrase;
        if (kind < 50) {
            const std::vector<std::u16string> around = {u" ", u"\t", u"\r\n", u"\n", u"\u00a0"};
            return PickOf(around) + phrase + PickOf(around);
        }
        if (kind < 60) {
            std::u16string yo = phrase;
            for (char16_t& ch : yo) {
                if (ch == u'е')
                    ch = u'ё';
                if (ch == u'Е')
                    ch = u'Ё';
            }
            return u"«" + yo + u"»";
        }
        if (kind < 68) {
            std::u16string longText;
            while (longText.size() < static_cast<std::size_t>(60 + Pick(240)))
                longText += phrase + u" ";
            return longText;
        }
        if (kind < 74)
            return phrase + u"\n" + TablePhrase();
        if (kind < 78)
            return {};
        if (kind < 82)
            return u" \t\r\n";
        if (kind < 88)
            return Chance(50) ? FixedQuestion() : u" " + FixedQuestion() + u"\n";
        if (kind < 94)
            return RecentQuery();
        const std::vector<std::u16string> odd = {phrase + std::u16string(1, u'\0') + u"tail",
                                                 std::u16string(1, u'\xD800') + phrase,
                                                 phrase + u"\xDC00",
                                                 phrase + u"\uFFFF",
                                                 u"\U0001F600" + phrase,
                                                 u"\u0001" + phrase,
                                                 phrase.substr(0, phrase.size() / 2)};
        return PickOf(odd);
    }

    static void SetClipboard(std::u16string_view text) {
        QGuiApplication::clipboard()->setText(platform::ToQString(text));
    }

    void SendKey(const Keystroke& keystroke) {
        // Without a widget QTest sends through the focus window, so the key reaches whatever
        // control has the focus, as on a real keyboard.
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr),
                            static_cast<Qt::Key>(keystroke.key), keystroke.text,
                            keystroke.modifiers);
    }

    // The next key the user types: the rest of the text being typed into the input box, or a
    // new text, begun with select-all when the box holds text of its own.
    Keystroke NextTypedKey() {
        if (Form1->Edit1->Text() != typedSoFar_)
            pending_.clear();
        if (pending_.empty()) {
            pending_ = NextTypedText();
            if (!Form1->Edit1->Text().empty() && Chance(70))
                return NamedKey(Qt::Key_A, "select all", Qt::ControlModifier);
        }
        const char16_t ch = pending_.front();
        pending_.erase(0, 1);
        return CharacterKey(ch);
    }

    Event Press(const Keystroke& keystroke) {
        return {keystroke.name, [this, keystroke] { SendKey(keystroke); }};
    }
    Event ClickOn(Control* control, std::string name) {
        return {std::move(name), [this, control] { Click(control); }};
    }

    Event DictionaryEvent() {
        const int kind = Pick(100);
        if (kind < 44) {
            if (FocusedControl() != Form1->Edit1)
                return Press(CharacterKey(Pick(3) == 0 ? u' ' : kLatin[Pick(26)]));
            const Keystroke keystroke = NextTypedKey();
            return {keystroke.name, [this, keystroke] {
                        SendKey(keystroke);
                        typedSoFar_ = Form1->Edit1->Text();
                    }};
        }
        if (kind < 74) {
            const std::vector<Keystroke> keys = {
                NamedKey(Qt::Key_Backspace, "Backspace"),
                NamedKey(Qt::Key_Backspace, "Backspace"),
                NamedKey(Qt::Key_Backspace, "Backspace"),
                NamedKey(Qt::Key_Backspace, "Backspace"),
                NamedKey(Qt::Key_Return, "Enter"),
                NamedKey(Qt::Key_Return, "Enter"),
                NamedKey(Qt::Key_Return, "Enter"),
                NamedKey(Qt::Key_Enter, "keypad Enter"),
                NamedKey(Qt::Key_Up, "Up"),
                NamedKey(Qt::Key_Up, "Up"),
                NamedKey(Qt::Key_Up, "Up"),
                NamedKey(Qt::Key_Up, "Shift+Up", Qt::ShiftModifier),
                NamedKey(Qt::Key_Down, "Down"),
                NamedKey(Qt::Key_Down, "Down"),
                NamedKey(Qt::Key_Escape, "Esc"),
                NamedKey(Qt::Key_Tab, "Tab"),
                NamedKey(Qt::Key_V, "Ctrl+V", Qt::ControlModifier)};
            const Keystroke& keystroke = PickOf(keys);
            if (keystroke.key != Qt::Key_V)
                return Press(keystroke);
            const std::u16string text = NextClipboardText();
            return {keystroke.name + " with \"" + Printable(text, 40) + "\"",
                    [this, keystroke, text] {
                        SetClipboard(text);
                        SendKey(keystroke);
                    }};
        }
        if (kind < 86) {
            const std::vector<std::pair<Control*, const char*>> buttons = {
                {Form1->Button4, "click Search"},
                {Form1->Button7, "click Clear"},
                {Form1->Button8, "click History"},
                {Form1->Button8, "click History"},
                {Form1->BitBtn1, "click back"}};
            const auto& [button, name] = PickOf(buttons);
            return ClickOn(button, name);
        }
        if (kind < 89)
            return ClickOn(Form1->Edit1, "click Edit1");
        if (kind < 95) {
            const int line = Pick(Form1->Memo1->Lines().Count() + 1);
            return {"double-click line " + std::to_string(line),
                    [this, line] { DoubleClickLine(Form1->Memo1, line); }};
        }
        if (Chance(5)) {
            return {"click Paste with a picture on the clipboard", [this] {
                        QImage picture(4, 4, QImage::Format_RGB32);
                        picture.fill(Qt::red);
                        QGuiApplication::clipboard()->setImage(picture);
                        Click(Form1->Button9);
                    }};
        }
        const std::u16string text = NextClipboardText();
        return {"click Paste with \"" + Printable(text, 40) + "\"", [this, text] {
                    SetClipboard(text);
                    Click(Form1->Button9);
                }};
    }

    Event StartEvent() {
        const int kind = Pick(100);
        if (kind < 45)
            return ClickOn(Form1->Button1, "click Dictionary");
        if (kind < 65)
            return ClickOn(Form1->Button2, "click English-Russian training");
        if (kind < 85)
            return ClickOn(Form1->Button3, "click Russian-English training");
        // Keys reach the focused mode button, if any: Space clicks it.
        const std::vector<Keystroke> keys = {NamedKey(Qt::Key_Tab, "Tab"), CharacterKey(u' '),
                                             NamedKey(Qt::Key_Return, "Enter"),
                                             NamedKey(Qt::Key_Up, "Up"), CharacterKey(u'д')};
        return Press(PickOf(keys));
    }

    Event TrainingEvent() {
        const int kind = Pick(100);
        if (kind < 35) {
            const std::u16string& alphabet = Chance(50) ? kLatin : kCyrillic;
            return Press(CharacterKey(
                Chance(15) ? u' ' : alphabet[Pick(static_cast<int>(alphabet.size()))]));
        }
        if (kind < 70) {
            const std::vector<Keystroke> keys = {
                NamedKey(Qt::Key_Return, "Enter"),
                NamedKey(Qt::Key_Return, "Enter"),
                NamedKey(Qt::Key_Return, "Ctrl+Enter", Qt::ControlModifier),
                NamedKey(Qt::Key_Escape, "Esc"),
                NamedKey(Qt::Key_Escape, "Esc"),
                NamedKey(Qt::Key_Escape, "Shift+Esc", Qt::ShiftModifier),
                NamedKey(Qt::Key_Backspace, "Backspace"),
                NamedKey(Qt::Key_Up, "Up"),
                NamedKey(Qt::Key_Tab, "Tab")};
            return Press(PickOf(keys));
        }
        const std::vector<std::pair<Control*, const char*>> clicks = {
            {Form1->Button5, "click Ok"},   {Form1->Button5, "click Ok"},
            {Form1->Button6, "click More"}, {Form1->Button6, "click More"},
            {Form1->BitBtn1, "click back"}, {Form1->Edit2, "click Edit2"}};
        const auto& [control, name] = PickOf(clicks);
        return ClickOn(control, name);
    }

    Event NextEvent(Screen screen) {
        switch (screen) {
            case Screen::Dictionary:
                return DictionaryEvent();
            case Screen::Training:
                return TrainingEvent();
            case Screen::FirstStart:
            case Screen::StartAfterBack:
                break;
        }
        return StartEvent();
    }

    // What must hold after every event; the empty text when it does.
    std::string CheckInvariants() {
        const std::optional<Screen> screen = CurrentScreen();
        if (!screen) {
            std::string shown;
            for (const std::string& name : VisibleControls())
                shown += " " + name;
            return "the shown controls form no screen:" + shown;
        }
        if (*screen == Screen::FirstStart && modeEntered_)
            return "the first start screen after a mode was entered";
        if (*screen != Screen::FirstStart)
            modeEntered_ = true;
        ++screensSeen_[*screen];

        if (*screen == Screen::Dictionary) {
            const std::u16string input = Form1->Edit1->Text();
            const std::vector<std::u16string> lines = MemoText();
            // After "History", or before the first search, the box holds the history list.
            if (input.empty() && lines == HistoryLines()) {
                ++historyListsSeen_;
            } else {
                const OutcomeCheck check = CheckSearchOutcome(input, lines);
                if (!check.fault.empty())
                    return check.fault;
                ++outcomesSeen_[check.outcome];
                // The last search was of this key; recording it again changes nothing.
                if (check.outcome == SearchOutcome::Translations ||
                    check.outcome == SearchOutcome::FixedAnswer)
                    history_.Record(SearchKey, SearchKeyTo);
            }
        }
        if (HistoryLines().size() == 9)
            fullHistorySeen_ = true;
        if (std::string fault = CheckHistory(); !fault.empty())
            return fault;
        return history_.Compare();
    }

    std::string RecentEvents() const {
        std::string text;
        for (const std::string& event : recent_)
            text += "  " + event + "\n";
        return text;
    }

    // Queues the row the trainer's next question draws, from an engine of its own seeded from
    // the run's seed, so that a replay asks the same questions.
    void QueueQuestionRow() {
        if (random.Queued() == 0)
            random.Queue(std::uniform_int_distribution<std::int32_t>(
                0, TableBounds().pairCount - 1)(questionEngine_));
    }

    std::mt19937 questionEngine_{RunSeed() + 1};
    std::mt19937 engine_{RunSeed()};
    std::u16string pending_;
    std::u16string typedSoFar_;
    bool modeEntered_ = false;
    std::deque<std::string> recent_;
    HistoryModel history_;
    std::map<Screen, int> screensSeen_;
    std::map<SearchOutcome, int> outcomesSeen_;
    int historyListsSeen_ = 0;
    bool fullHistorySeen_ = false;
};

TEST_F(RandomUserRun, EveryEventLeavesAScreenOneSearchOutcomeAndAWellFormedHistory) {
    const std::uint32_t seed = RunSeed();
    std::printf(
        "random user run: %d events, seed %u (TRELMONDAVIX_RANDOM_RUN_SEED=%u replays it)\n",
        kEvents, seed, seed);
    std::fflush(stdout);
    const bool tracing = Tracing();

    ASSERT_EQ(CheckInvariants(), "") << "at the start";
    for (int n = 1; n <= kEvents; ++n) {
        QueueQuestionRow();
        const Event event = NextEvent(*CurrentScreen());
        recent_.push_back("#" + std::to_string(n) + " " + event.name);
        if (recent_.size() > kEventsShownOnFailure)
            recent_.pop_front();
        if (tracing) {
            std::fprintf(stderr, "#%d %s\n", n, event.name.c_str());
            std::fflush(stderr);
        }
        event.run();
        // What the event loop does between two inputs: painting, deferred deletions.
        QCoreApplication::processEvents();
        const std::string fault = CheckInvariants();
        ASSERT_EQ(fault, "") << "seed " << seed << ", after event " << n << " on the "
                             << ScreenName(CurrentScreen()) << " screen, input box \""
                             << Printable(Form1->Edit1->Text()) << "\"\nthe last events:\n"
                             << RecentEvents();
    }

    std::printf("screens seen after events:");
    for (const auto& [screen, count] : screensSeen_)
        std::printf(" %s %d,", ScreenName(screen), count);
    std::printf("\nresult box after events on the dictionary screen:");
    for (const auto& [outcome, count] : outcomesSeen_)
        std::printf(" %s %d,", OutcomeName(outcome), count);
    std::printf(" history list %d\n", historyListsSeen_);

    // A run that never reached a screen or an outcome would have tested little.
    for (const Screen screen : {Screen::Dictionary, Screen::Training, Screen::StartAfterBack})
        EXPECT_GT(screensSeen_[screen], 0) << ScreenName(screen);
    for (const SearchOutcome outcome :
         {SearchOutcome::EmptyKey, SearchOutcome::Translations, SearchOutcome::FixedAnswer,
          SearchOutcome::Variants, SearchOutcome::NoTranslation})
        EXPECT_GT(outcomesSeen_[outcome], 0) << OutcomeName(outcome);
    EXPECT_GT(historyListsSeen_, 0);
    EXPECT_TRUE(fullHistorySeen_) << "the history never held nine queries";
}

}  // namespace
