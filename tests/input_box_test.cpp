// The input box and the result box on the real window: search as the text changes, "Paste"
// with the real clipboard, "Clear", Enter and Up in the input box, and taking result lines
// back into the input box with Enter and double-clicks.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "dictionary/query_normalizer.h"
#include "dictionary/search_state.h"
#include "tests/support/result_box_texts.h"
#include "tests/support/window_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// What Memo1 holds after a search of a text with nothing left to look up: an empty box, or one
// with only tabs, line breaks and control characters.
const Lines kEmptyKey = {Utf8(kEmptyKeyLine)};
const Lines kNotice = Utf8Lines(NoTranslationNotice());

// 55 characters once "ё" is read as "е".
const std::string kPangram = "съешь же ещё этих мягких французских булок да выпей чаю";
// 54 characters, so it fits a 55-character phrase whole and can be compared with the result line
// as it stands.
const std::string kPangramEnglish = "eat some more of these soft French rolls and drink tea";

// The Russian side is written with "е" and straight quotes, the form a normalised query has. The
// rows are picked for their counts: "дом" and "все" have two translations each, "е" is no key but
// begins three, and "кош" begins only "кошка". A new row that starts with one of these changes the
// expected lines below.
const std::vector<FixturePair> kPairs = {
    {"all", "все"},
    {"everybody", "все"},
    {"water", "вода"},
    {"hedgehog", "еж"},
    {"fir tree", "елка"},
    {"spruce", "ель"},
    {"cat", "кошка"},
    {"home", "дом"},
    {"house", "дом"},
    {"Pravda", "\"Правда\""},
    {kPangramEnglish, "съешь же еще этих мягких французских булок да выпей чаю"},
};

// Counts the searches by their mark on Memo1: each one empties it, then writes at least one
// line. (The no-translation notice empties it twice in a row; that is still one search.)
class SearchCounter {
  public:
    // Counting starts here, so a test makes its counter after the typing and clearing that prepare
    // a case. The lambda keeps `this`, so the counter must stay where it was built.
    SearchCounter() {
        auto* memo = qobject_cast<QPlainTextEdit*>(Form1->Memo1->Widget());
        connection_ = QObject::connect(memo, &QPlainTextEdit::textChanged, [this, memo] {
            const bool empty = memo->document()->isEmpty();
            // Only the step from filled to empty counts. Two searches signal empty, filled, empty,
            // filled and give 2; the notice signals empty, empty, filled and gives 1.
            if (empty && !wasEmpty_)
                ++count_;
            wasEmpty_ = empty;
        });
    }
    // The connection has no context object and would last as long as the memo's widget, which
    // outlives a counter made inside a loop. Left connected, the next change would call into a
    // destroyed counter.
    ~SearchCounter() { QObject::disconnect(connection_); }

    int Count() const { return count_; }

  private:
    QMetaObject::Connection connection_;
    // False even when Memo1 is already empty, so that the first emptying signalled after
    // construction is counted too.
    bool wasEmpty_ = false;
    int count_ = 0;
};

// Qt owns the clipboard object, and it can be had only while the application object exists, so
// call this from a running test and not from a static initialiser.
QClipboard& SystemClipboard() {
    return *QGuiApplication::clipboard();
}

// The length is passed on so that a NUL inside the text does not end it here: the
// "nul_ends_the_text" case needs all 6 units to reach the clipboard.
void SetClipboardText(std::u16string_view text) {
    SystemClipboard().setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

// Copies by length, so anything the clipboard kept after a NUL would show up in the comparison.
std::u16string ClipboardText() {
    const QString text = SystemClipboard().text();
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

class InputBox : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        UseContent(kPairs);
        // No search runs on the way here: until a test types or clicks, both Edit1 and Memo1 are
        // empty, which PickingInAnEmptyResultBoxChangesNothing relies on.
        Click(Form1->Button1);  // the dictionary screen
    }

    // Puts the caret of Memo1 at the start of `line` with real keys.
    void PutMemoCaretOnLine(int line) {
        // Ctrl+Home makes the starting point the same wherever the caret was. Down stops at the
        // last line, so a `line` past the end lands there.
        PressKey(Form1->Memo1, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < line; ++i)
            PressKey(Form1->Memo1, Qt::Key_Down);
    }

    // The list that "History" shows; the input box is emptied by it.
    Lines HistoryList() {
        // The list takes the place of the search's lines in Memo1, so check those before calling
        // this.
        Click(Form1->Button8);
        return MemoLines();
    }

    // Counts characters from 0 at the start of the text: 5 is the end of "кошка". With a selection
    // it gives where the selection starts.
    static int Caret() { return Form1->Edit1->SelStart(); }
};

TEST_F(InputBox, TypingYoLeavesYeAndTheLinesOfOneSearch) {
    SearchCounter searches;
    Type(Form1->Edit1, "ё");
    EXPECT_EQ(Text(Form1->Edit1), "е");
    // The write-back searches once inside the change event, then the change event once more.
    EXPECT_EQ(searches.Count(), 2);
    const Lines typed = MemoLines();
    // "е" itself is no key, so the lines are the keys that begin with it, not translations.
    EXPECT_EQ(typed, (Lines{"еж", "елка", "ель"}));

    // Enter adds exactly one search, since the text is already normalised and nothing is written
    // back.
    PressKey(Form1->Edit1, Qt::Key_Return);
    EXPECT_EQ(MemoLines(), typed);
    EXPECT_EQ(searches.Count(), 3);
}

// The write-back makes the same text searched twice, as above, yet the history must show it once.
TEST_F(InputBox, ANormalisedQueryIsRecordedOnce) {
    Type(Form1->Edit1, "всё");
    EXPECT_EQ(Text(Form1->Edit1), "все");
    EXPECT_EQ(MemoLines(), (Lines{"all", "everybody"}));
    EXPECT_EQ(HistoryList(), (Lines{"все"}));
}

// The key in the content includes its quotes, so the translation is found only if both guillemets
// were replaced before the search.
TEST_F(InputBox, GuillemetsBecomeStraightQuotes) {
    Type(Form1->Edit1, "«Правда»");
    EXPECT_EQ(Text(Form1->Edit1), "\"Правда\"");
    EXPECT_EQ(MemoLines(), (Lines{"Pravda"}));
}

TEST_F(InputBox, AChangeKeepsTheCaretWhereTheUserPutIt) {
    struct Case {
        const char* name;
        const char* typed;
        const char* text;
        int searches;
    };
    // The caret goes from 3 to 1 with two Lefts, and the typed letter moves it to 2. In the second
    // case the whole text is written back, which must not throw the caret to either end; that
    // write-back is also the second search.
    const Case cases[] = {
        {"nothing_to_replace", "а", "даом", 1},
        {"yo_replaced", "ё", "деом", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(Form1->Button7);
        Type(Form1->Edit1, "дом");
        PressKey(Form1->Edit1, Qt::Key_Left);
        PressKey(Form1->Edit1, Qt::Key_Left);
        SearchCounter searches;
        Type(Form1->Edit1, c.typed);
        EXPECT_EQ(Text(Form1->Edit1), c.text);
        EXPECT_EQ(Caret(), 2);
        EXPECT_EQ(searches.Count(), c.searches);
    }
}

// One search, where typing "ё" takes two: the text is normalised before it reaches the box, so
// there is no write-back. The clipboard gets the normalised text as well. The notice is expected
// because the capital "Е" does not match the lower-case keys.
TEST_F(InputBox, PasteNormalisesTheClipboardAndSearchesOnce) {
    SetClipboardText(u"Ё");
    SearchCounter searches;
    Click(Form1->Button9);
    EXPECT_EQ(ClipboardText(), u"Е");
    EXPECT_EQ(Text(Form1->Edit1), "Е");
    EXPECT_EQ(MemoLines(), kNotice);
    EXPECT_EQ(searches.Count(), 1);
    EXPECT_EQ(FocusedControl(), Form1->Edit1);
}

TEST_F(InputBox, PasteReplacesTheTextWhereverTheCaretIs) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Pasting at the caret would give "всевода" in the first case and "вода" with "все" inside or
    // after it in others; only replacing the whole text gives "все" in each.
    const Case cases[] = {
        {"caret_at_start", Qt::Key_Home, Qt::NoModifier},
        {"caret_inside", Qt::Key_Left, Qt::NoModifier},
        {"caret_at_end", Qt::Key_End, Qt::NoModifier},
        {"part_selected", Qt::Key_Left, Qt::ShiftModifier},
        {"all_selected", Qt::Key_A, Qt::ControlModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(Form1->Button7);
        Type(Form1->Edit1, "вода");
        PressKey(Form1->Edit1, c.key, c.modifiers);
        // Set anew for each case, because the button leaves "все" on the clipboard and the next
        // case would then have nothing to normalise.
        SetClipboardText(u"всё");
        SearchCounter searches;
        Click(Form1->Button9);
        EXPECT_EQ(Text(Form1->Edit1), "все");
        EXPECT_EQ(ClipboardText(), u"все");
        EXPECT_EQ(MemoLines(), (Lines{"all", "everybody"}));
        EXPECT_EQ(searches.Count(), 1);
    }
}

// An image counts as an empty text, and that empty text is written both to the box and to the
// clipboard, where it takes the image's place.
TEST_F(InputBox, PasteWithNoTextOnTheClipboardLeavesAnEmptyText) {
    Type(Form1->Edit1, "дом");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    SystemClipboard().setImage(picture);
    Click(Form1->Button9);
    EXPECT_EQ(Text(Form1->Edit1), "");
    EXPECT_EQ(MemoLines(), kEmptyKey);
    const QMimeData* held = SystemClipboard().mimeData();
    // Stops the test here, as the next lines go through the pointer.
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->hasImage());
    // Tells a clipboard holding an empty text from one holding nothing, which ClipboardText()
    // alone cannot do.
    EXPECT_TRUE(held->hasText());
    EXPECT_EQ(ClipboardText(), u"");
}

// Ctrl+V reaches the box as an ordinary edit, so the change event normalises the text in the box
// while the clipboard keeps its "ё", unlike after Button9.
TEST_F(InputBox, TheBoxsOwnPasteSearchesAndLeavesTheClipboard) {
    SetClipboardText(u"всё");
    PressKey(Form1->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(Form1->Edit1), "все");
    EXPECT_EQ(MemoLines(), (Lines{"all", "everybody"}));
    EXPECT_EQ(ClipboardText(), u"всё");
}

TEST_F(InputBox, PasteTakesBadClipboardTextsWithoutFault) {
    // Several megabytes over many lines: the box takes all of it, the search its first 55
    // characters after the trim.
    std::u16string huge = u"\t \n" + U16(kPangram) + u"\n";
    // The size is in UTF-16 units: 3 << 20 is 3,145,728 of them, about 6 megabytes.
    while (huge.size() < (std::size_t{3} << 20))
        huge += u"ёЁ«» и ещё одна строка\r\n";
    // Built unit by unit, because a string literal cannot name an unpaired surrogate.
    const std::u16string lone = {u'д', u'о', u'м', char16_t{0xD800}};
    struct Case {
        const char* name;
        std::u16string clipboard;
        std::u16string pasted;
        Lines lines;
    };
    // `pasted` is expected in the box and on the clipboard alike, while `lines` comes from the
    // trimmed text. So "controls_only" keeps its four characters in the box but is searched as an
    // empty key. The NUL case gives its length, 6, since the literal would otherwise end at the
    // NUL.
    const Case cases[] = {
        {"megabytes_of_lines", huge, NormalizeQuery(huge), {kPangramEnglish}},
        {"nul_ends_the_text", std::u16string(u"дом\0ёж", 6), u"дом", {"home", "house"}},
        {"outside_code_page", u"дом水", u"дом水", kNotice},
        {"emoji", u"\U0001F600ё", u"\U0001F600е", kNotice},
        {"lone_surrogate", lone, lone, kNotice},
        {"controls_only", u"\t\r\n\x01", u"\t\r\n\x01", kEmptyKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(Form1->Button7);
        Type(Form1->Edit1, "вода");
        SetClipboardText(c.clipboard);
        SearchCounter searches;
        Click(Form1->Button9);
        // Compared as a whole, not printed: a failure would print megabytes.
        EXPECT_TRUE(Form1->Edit1->Text() == c.pasted);
        EXPECT_TRUE(ClipboardText() == c.pasted);
        EXPECT_EQ(MemoLines(), c.lines);
        EXPECT_EQ(searches.Count(), 1);
    }
}

TEST_F(InputBox, ClearEmptiesTheBoxAndSearchesTheEmptyText) {
    Type(Form1->Edit1, "дом");
    Click(Form1->Button7);
    EXPECT_EQ(Text(Form1->Edit1), "");
    EXPECT_EQ(MemoLines(), kEmptyKey);
    EXPECT_EQ(FocusedControl(), Form1->Edit1);
    // The line shown for an empty key is not a result: Up neither takes it into the box nor moves
    // to Memo1.
    PressKey(Form1->Edit1, Qt::Key_Up);
    EXPECT_EQ(MemoLines(), kEmptyKey);
    EXPECT_EQ(FocusedControl(), Form1->Edit1);

    // Clearing the box that "History" has emptied raises no change: the list stays, and the
    // focus goes from the button to the box.
    ASSERT_EQ(HistoryList(), (Lines{"дом"}));
    Click(Form1->Button7);
    EXPECT_EQ(MemoLines(), (Lines{"дом"}));
    EXPECT_EQ(FocusedControl(), Form1->Edit1);
}

TEST_F(InputBox, EnterSearchesTheSameTextAgain) {
    Type(Form1->Edit1, "дом");
    SearchCounter searches;
    // The text has not changed, so no change event comes and the one search is Enter's own.
    // Repeating it adds no second line to the history.
    PressKey(Form1->Edit1, Qt::Key_Return);
    EXPECT_EQ(searches.Count(), 1);
    EXPECT_EQ(MemoLines(), (Lines{"home", "house"}));
    EXPECT_EQ(HistoryList(), (Lines{"дом"}));
}

// The rows of the Up key, by what the last search left in ResultCount and VariantCount.

TEST_F(InputBox, UpTakesTheSingleVariantAndPutsTheCaretAtItsEnd) {
    Type(Form1->Edit1, "кош");
    ASSERT_EQ(MemoLines(), (Lines{"кошка"}));
    // Moves the caret off the end that typing left it at, so the 5 checked below can only come
    // from the Up key.
    PressKey(Form1->Edit1, Qt::Key_Home);
    SearchCounter searches;
    PressKey(Form1->Edit1, Qt::Key_Up);
    EXPECT_EQ(Text(Form1->Edit1), "кошка");
    EXPECT_EQ(MemoLines(), (Lines{"cat"}));
    EXPECT_EQ(searches.Count(), 1);
    EXPECT_EQ(Caret(), 5);
    EXPECT_EQ(FocusedControl(), Form1->Edit1);
}

// The notice fills Memo1 with several lines, but Up goes by the counts of the last search and not
// by what is shown, so the focus stays.
TEST_F(InputBox, UpDoesNothingWhenTheLastSearchFoundNothing) {
    Type(Form1->Edit1, "xyz");
    ASSERT_EQ(MemoLines(), kNotice);
    SearchCounter searches;
    PressKey(Form1->Edit1, Qt::Key_Up);
    EXPECT_EQ(Text(Form1->Edit1), "xyz");
    EXPECT_EQ(MemoLines(), kNotice);
    EXPECT_EQ(searches.Count(), 0);
    EXPECT_EQ(FocusedControl(), Form1->Edit1);
}

TEST_F(InputBox, UpMovesToTheStartOfTheListOfSeveralLines) {
    struct Case {
        const char* name;
        const char* typed;
        Lines lines;
    };
    const Case cases[] = {
        {"three_variants", "е", {"еж", "елка", "ель"}},
        {"translations", "дом", {"home", "house"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(Form1->Button7);
        Type(Form1->Edit1, c.typed);
        ASSERT_EQ(MemoLines(), c.lines);
        PutMemoCaretOnLine(1);
        Click(Form1->Edit1);
        PressKey(Form1->Edit1, Qt::Key_Up);
        EXPECT_EQ(FocusedControl(), Form1->Memo1);
        EXPECT_EQ(Form1->Memo1->CaretPos().Y, 0);
        EXPECT_EQ(Form1->Memo1->CaretPos().X, 0);
        EXPECT_EQ(Text(Form1->Edit1), c.typed);
        // Enter there takes the first line and searches it.
        PressKey(Form1->Memo1, Qt::Key_Return);
        EXPECT_EQ(Text(Form1->Edit1), c.lines[0]);
        EXPECT_EQ(FocusedControl(), Form1->Edit1);
    }
}

TEST_F(InputBox, UpAfterATrainingQuestionMovesToTheResultBox) {
    Click(Form1->BitBtn1);
    Click(Form1->Button2);  // English-Russian training
    Click(Form1->BitBtn1);
    Click(Form1->Button1);
    // Both counts are shared with the training screen, and its question leaves a result there that
    // no dictionary search has replaced. Up therefore moves to Memo1 although it has no lines.
    ASSERT_GT(ResultCount, 0);  // the question row
    ASSERT_EQ(VariantCount, 0);
    PressKey(Form1->Edit1, Qt::Key_Up);
    EXPECT_EQ(FocusedControl(), Form1->Memo1);
    EXPECT_EQ(MemoLines(), Lines{});
}

TEST_F(InputBox, UpAfterHistoryTakesTheFirstListedQuery) {
    Type(Form1->Edit1, "дом");
    Click(Form1->Button7);
    Type(Form1->Edit1, "кош");  // no translation, one variant
    // Only "дом" is listed: "кош" had no translation, and the emptied box left no entry.
    ASSERT_EQ(HistoryList(), (Lines{"дом"}));
    // The last search left one variant, "кошка", but Up takes the line that Memo1 shows now, the
    // first of the history.
    PressKey(Form1->Edit1, Qt::Key_Up);
    EXPECT_EQ(Text(Form1->Edit1), "дом");
    EXPECT_EQ(MemoLines(), (Lines{"home", "house"}));
}

TEST_F(InputBox, CaretToEndWaitsForTheNextKeyReleaseInTheBox) {
    Type(Form1->Edit1, "кош");
    // Sends a press or a release alone, with the auto-repeat flag, to act out a key that is held
    // down.
    const auto send = [](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_Up, Qt::NoModifier, QString(), autoRepeat);
        // The focus is looked up at each call, so the release goes to Memo1 once the repeat has
        // moved there. sendEvent delivers before it returns and does not take the event over, so a
        // local one will do.
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    // Up held down: the first press takes "кошка", whose translation makes the repeat move
    // the focus to Memo1, which then gets the release.
    send(QEvent::KeyPress, false);
    ASSERT_EQ(MemoLines(), (Lines{"cat"}));
    send(QEvent::KeyPress, true);
    ASSERT_EQ(FocusedControl(), Form1->Memo1);
    send(QEvent::KeyRelease, false);

    Click(Form1->Edit1);
    PressKey(Form1->Edit1, Qt::Key_Home);  // the release puts the caret at the end
    EXPECT_EQ(Caret(), 5);
    // The pending move was used up by the release before, so this Home stays at 0.
    PressKey(Form1->Edit1, Qt::Key_Home);
    EXPECT_EQ(Caret(), 0);
}

// Taking a line of Memo1 into the input box, by Enter and by double-click.

enum class Pick { kEnter, kDoubleClick };

TEST_F(InputBox, PickingALineSearchesItWhenItDiffers) {
    struct Case {
        const char* name;
        const char* typed;
        int line;
        std::string text;  // Edit1 afterwards
        Lines lines;       // Memo1 afterwards
        bool searched;
    };
    const Case cases[] = {
        {"result_line", "е", 1, "елка", {"fir tree"}, true},
        {"line_equal_to_the_input", "NO TRANSLATION", 0, "NO TRANSLATION", kNotice, false},
        {"empty_line", "xyz", 3, "", kEmptyKey, true},
        {"beyond_the_last_line", "xyz", 40, "", kEmptyKey, true},
    };
    for (const Pick pick : {Pick::kEnter, Pick::kDoubleClick}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pick == Pick::kEnter ? " by Enter" : " by click"));
            Click(Form1->Button7);
            Type(Form1->Edit1, c.typed);
            SearchCounter searches;
            if (pick == Pick::kEnter) {
                PutMemoCaretOnLine(c.line);
                PressKey(Form1->Memo1, Qt::Key_Return);
            } else {
                DoubleClickLine(Form1->Memo1, c.line);
            }
            EXPECT_EQ(Text(Form1->Edit1), c.text);
            EXPECT_EQ(MemoLines(), c.lines);
            EXPECT_EQ(searches.Count(), c.searched ? 1 : 0);
            // The cast gives both branches one pointer type, the base that FocusedControl() is
            // compared with.
            const platform::Control* focus =
                c.searched ? static_cast<platform::Control*>(Form1->Edit1) : Form1->Memo1;
            EXPECT_EQ(FocusedControl(), focus);
        }
    }
}

// The line taken from an empty Memo1 is empty and equals the empty Edit1, so this is the
// equal-line rule again: no search, and the focus stays.
TEST_F(InputBox, PickingInAnEmptyResultBoxChangesNothing) {
    SearchCounter searches;
    PressKey(Form1->Memo1, Qt::Key_Return);
    DoubleClickLine(Form1->Memo1, 0);
    EXPECT_EQ(Text(Form1->Edit1), "");
    EXPECT_EQ(MemoLines(), Lines{});
    EXPECT_EQ(searches.Count(), 0);
    EXPECT_EQ(FocusedControl(), Form1->Memo1);
}

TEST_F(InputBox, OtherKeysDoNothingInTheResultBox) {
    Type(Form1->Edit1, "е");
    SearchCounter searches;
    // Up is among them because it takes or enters results only from Edit1; here it must not pick a
    // line.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down}) {
        PressKey(Form1->Memo1, key);
    }
    EXPECT_EQ(Text(Form1->Edit1), "е");
    EXPECT_EQ(searches.Count(), 0);
    EXPECT_EQ(FocusedControl(), Form1->Memo1);
}

TEST_F(InputBox, EnterAndUpActTheSameWithModifiers) {
    struct Case {
        const char* name;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"shift", Qt::ShiftModifier},
        {"ctrl", Qt::ControlModifier},
        {"alt", Qt::AltModifier},
        {"ctrl_shift", Qt::ControlModifier | Qt::ShiftModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(Form1->Button7);
        Type(Form1->Edit1, "дом");
        SearchCounter searches;
        PressKey(Form1->Edit1, Qt::Key_Return, c.modifiers);
        // Enter makes the first search. Up only moves to Memo1, as "дом" has two translations, and
        // Enter there takes "home" and makes the second.
        EXPECT_EQ(searches.Count(), 1);
        PressKey(Form1->Edit1, Qt::Key_Up, c.modifiers);
        EXPECT_EQ(FocusedControl(), Form1->Memo1);
        PressKey(Form1->Memo1, Qt::Key_Return, c.modifiers);
        EXPECT_EQ(Text(Form1->Edit1), "home");
        EXPECT_EQ(MemoLines(), (Lines{"дом"}));
        EXPECT_EQ(searches.Count(), 2);
    }
}

}  // namespace
