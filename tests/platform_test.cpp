// The platform layer's promises, on real widgets on Qt's offscreen platform: the edit's change
// event, the key events and their codes, the memo's logical lines, the clipboard, the labels,
// releasing a control and the JPEG decoding.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/form.h"
#include "platform/jpeg_decoder.h"
#include "platform/memory.h"
#include "platform/qt_bmp.h"
#include "resources/artwork.h"
#include "tests/support/fixture_content.h"
#include "tests/support/window_fixture.h"

namespace {

using platform::ShiftState;

constexpr platform::Font kFont{"Liberation Sans", 12, false, std::nullopt};

// A bare window of 320 by 200 that gives the controls under test a real parent.
class TestForm : public platform::Form {
  public:
    TestForm() : Form(320, 200, kFont) {}
};

std::string Text(const platform::Edit* edit) {
    return Utf8(edit->Text());
}

// A form with one control of each kind, shown and active.
class Platform : public ::testing::Test {
  protected:
    // The key helpers send to whatever has the focus, so the window must be active before a test
    // body runs. If the wait fails, the fatal assertion in SetUp makes GoogleTest skip the body.
    void SetUp() override {
        edit = form.CreateEdit({{10, 10, 200, 21}, {}, nullptr, {}});
        memo = form.CreateMemo({{10, 40, 200, 100}, {}, nullptr, {}});
        label = form.CreateLabel({{10, 150, 50, 15}, u"label", nullptr, {}});
        form.Show();
        form.Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    }

    // Real key events through the focus window, to whatever has the focus.
    static void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // With a null widget QTest picks the target from the current focus, so a test calls
        // SetFocus() first.
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr),
                            static_cast<Qt::Key>(qtKey), TypedText(qtKey, modifiers), modifiers);
    }

    static void Type(std::string_view utf8) {
        // Goes by code points, so a surrogate pair would be one key event. Qt numbers letter keys
        // by their capitals, hence the toUpper: "a" is sent as key 65 with the text "a".
        for (const char32_t ch : QString::fromUtf8(utf8.data(), utf8.size()).toUcs4()) {
            QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr),
                                static_cast<Qt::Key>(QChar::toUpper(ch)), QString::fromUcs4(&ch, 1),
                                Qt::NoModifier);
        }
    }

    // The cast is unchecked: it relies on the memo's widget being a QPlainTextEdit. Tests use it
    // to look at the document, the cursor and the viewport directly.
    QPlainTextEdit* Editor() const { return static_cast<QPlainTextEdit*>(memo->Widget()); }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < memo->Lines().Count(); ++i)
            lines.push_back(Utf8(memo->Lines()[i]));
        return lines;
    }

    // The form owns the controls; the pointers below only refer to them, and they are set anew by
    // SetUp for each test.
    TestForm form;
    platform::Edit* edit = nullptr;
    platform::Memo* memo = nullptr;
    platform::Label* label = nullptr;
};

// --- The edit's text and its change event --------------------------------------------------

TEST_F(Platform, SetTextComparesFirst) {
    edit->SetText(u"hello");
    edit->SetSelStart(2);
    int changes = 0;
    // Attached after the first write, so that only the writes under test are counted.
    edit->OnChange = [&](platform::Object*) { ++changes; };

    edit->SetText(u"hello");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(edit->SelStart(), 2) << "an equal write must not move the caret";

    edit->SetText(u"Hello");
    EXPECT_EQ(changes, 1) << "the comparison is exact, case included";
}

TEST_F(Platform, SetTextRunsOnChangeBeforeItReturns) {
    std::vector<std::string> seen;
    edit->OnChange = [&](platform::Object* sender) {
        // The event's sender is the edit itself, and its text is already the new one. Nothing runs
        // the event loop before the check below, so a queued event would be missed.
        EXPECT_EQ(sender, edit);
        seen.push_back(Text(edit));
    };
    edit->SetText(u"abc");
    EXPECT_EQ(seen, std::vector<std::string>{"abc"});
}

// OnChange writing a normalised text back: the nested write raises one nested OnChange, whose
// own write changes nothing.
TEST_F(Platform, SetTextInsideOnChangeNestsOneLevel) {
    std::vector<std::string> seen;
    // Writing "ёж" logs "ёж" and writes "еж". That raises the nested event, which logs "еж" and
    // writes the same text again. The equal write raises nothing, so both levels then log "after
    // write: еж", the inner one first. The comparison in SetText is what ends the recursion.
    edit->OnChange = [&](platform::Object*) {
        seen.push_back(Text(edit));
        std::u16string text = edit->Text();
        for (char16_t& ch : text) {
            if (ch == u'ё')
                ch = u'е';
        }
        edit->SetText(text);
        seen.push_back("after write: " + Text(edit));
    };

    edit->SetText(u"ёж");
    EXPECT_EQ(seen, (std::vector<std::string>{"ёж", "еж", "after write: еж", "after write: еж"}));
    EXPECT_EQ(Text(edit), "еж");

    // The same when the user types the letter; the same-length write keeps the caret there.
    seen.clear();
    edit->SetFocus();
    edit->SetSelStart(1);
    // Typing at position 1 of "еж" gives "еёж" with the caret at 2. The normalised "ееж" is just
    // as long, so the caret stays at 2 and the user can go on typing there.
    Type("ё");
    EXPECT_EQ(Text(edit), "ееж");
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(edit->SelStart(), 2);
}

TEST_F(Platform, SetTextOfAnotherLengthPutsTheCaretAtTheEnd) {
    edit->SetText(u"abcdef");
    edit->SetSelStart(2);
    edit->SetText(u"xy");
    // The end of "xy" is 2, where the caret already stood. The next write therefore starts from 0,
    // so that 11 can only be the end of the new text.
    EXPECT_EQ(edit->SelStart(), 2);
    edit->SetSelStart(0);
    edit->SetText(u"longer text");
    EXPECT_EQ(edit->SelStart(), 11);
}

TEST_F(Platform, ClearEmptiesWithAChangeEventOnlyWhenThereWasText) {
    struct Case {
        const char* name;
        std::u16string before;
        int changes;
    };
    for (const Case& c : {Case{"with text", u"text", 1}, Case{"already empty", u"", 0}}) {
        SCOPED_TRACE(c.name);
        // The handler of the round before refers to locals of that round, which are gone by now,
        // so it must be detached before the text is written. This also keeps the preparing write
        // out of the count.
        edit->OnChange = nullptr;
        edit->SetText(c.before);
        int changes = 0;
        // "none" tells a handler that never ran from one that saw an empty text.
        std::string seen = "none";
        edit->OnChange = [&](platform::Object*) {
            ++changes;
            seen = Text(edit);
        };
        edit->Clear();
        EXPECT_EQ(Text(edit), "");
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(seen, c.changes > 0 ? "" : "none") << "OnChange sees the emptied text";
    }
}

// --- Key events ----------------------------------------------------------------------------

// Records every event of the edit in order, so that a test can see where the edit's own
// handling (its change event) falls.
struct EventLog {
    std::vector<std::string> events;

    // The handlers keep a pointer to this log, so it must stay alive and in place for as long as
    // the edit can raise events.
    void Attach(platform::Edit* edit) {
        edit->OnKeyDown = [this](platform::Object*, std::uint16_t& key, ShiftState) {
            events.push_back("down " + std::to_string(key));
        };
        edit->OnKeyPress = [this](platform::Object*, char16_t& key) {
            events.push_back("press " + Utf8(std::u16string(1, key)));
        };
        edit->OnKeyUp = [this](platform::Object*, std::uint16_t& key, ShiftState) {
            events.push_back("up " + std::to_string(key));
        };
        edit->OnChange = [this, edit](platform::Object*) {
            events.push_back("change " + Utf8(edit->Text()));
        };
    }
};

TEST_F(Platform, TypingRaisesKeyEventsThenTheChangeInsideTheKeyPress) {
    EventLog log;
    log.Attach(edit);
    edit->SetFocus();
    Type("a");
    // The change falls between press and up: OnKeyPress runs while the edit still has its old
    // text, and the character goes in before the key is released.
    EXPECT_EQ(log.events, (std::vector<std::string>{"down 65", "press a", "change a", "up 65"}));
}

TEST_F(Platform, KeyCodesAreVirtualKeysWithModifiersIgnored) {
    struct Case {
        const char* name;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        std::uint16_t code;
    };
    // The ampersand row guards against passing Qt's key numbers straight through:
    // Qt::Key_Ampersand is 38, which is also the code for Up. A digit's code depends on where it
    // was typed: keypad 5 gives 101, not the 53 of "5" in the main row.
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, 13},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 13},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, 13},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, 13},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, 27},
        {"Up", Qt::Key_Up, Qt::NoModifier, 38},
        {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier, 38},
        {"Alt+Up", Qt::Key_Up, Qt::AltModifier, 38},
        {"Down", Qt::Key_Down, Qt::NoModifier, 40},
        {"letter", Qt::Key_Q, Qt::NoModifier, 'Q'},
        {"Russian letter on the Q key", 0x0419, Qt::NoModifier, 'Q'},  // Й
        {"ampersand is Shift+7, not Up", Qt::Key_Ampersand, Qt::ShiftModifier, '7'},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, 101},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, 46},
    };
    std::uint16_t editDown = 0;
    std::uint16_t editUp = 0;
    std::uint16_t memoDown = 0;
    edit->OnKeyDown = [&](platform::Object*, std::uint16_t& key, ShiftState) {
        // Modifier keys go down on their own first; keep the last key.
        editDown = key;
    };
    edit->OnKeyUp = [&](platform::Object*, std::uint16_t& key, ShiftState) {
        // When a modifier is held, its own release follows that of the key, so the first code is
        // the one to keep.
        if (editUp == 0)
            editUp = key;
    };
    memo->OnKeyDown = [&](platform::Object*, std::uint16_t& key, ShiftState) { memoDown = key; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zero marks "no event yet", which the handler for key up relies on. Without the reset a
        // code from the row before could pass for this one.
        editDown = editUp = memoDown = 0;
        edit->SetFocus();
        Key(c.qtKey, c.modifiers);
        EXPECT_EQ(editDown, c.code);
        EXPECT_EQ(editUp, c.code);
        memo->SetFocus();
        Key(c.qtKey, c.modifiers);
        EXPECT_EQ(memoDown, c.code);
    }
}

TEST_F(Platform, KeyPressGivesTheTypedCharacterAndNoneForKeysThatTypeNothing) {
    std::u16string pressed;
    edit->OnKeyPress = [&](platform::Object*, char16_t& key) { pressed += key; };
    edit->SetFocus();
    Type("bЖ");
    Key(Qt::Key_Return);
    Key(Qt::Key_Escape);
    Key(Qt::Key_Up);
    Key(Qt::Key_Delete);
    // Return and Escape type control characters, 13 and 27, so they raise a key press too; Up and
    // Delete add nothing.
    EXPECT_EQ(pressed, u"bЖ\r\x1b");
}

TEST_F(Platform, HandlersNeverConsumeTheKey) {
    // Handlers that change the key they are given: the edit still gets the original.
    edit->OnKeyDown = [](platform::Object*, std::uint16_t& key, ShiftState) { key = 0; };
    edit->OnKeyPress = [](platform::Object*, char16_t& key) { key = u'z'; };
    edit->SetFocus();
    Type("xy");
    EXPECT_EQ(Text(edit), "xy");
    Key(Qt::Key_Left);
    // Left moves the caret from 2 to 1, so the Backspace below removes the "x" and leaves "y".
    EXPECT_EQ(edit->SelStart(), 1);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Text(edit), "y");

    // The memo's own handling follows too: Down moves its caret.
    memo->Lines().Add(u"one");
    memo->Lines().Add(u"two");
    memo->OnKeyDown = [](platform::Object*, std::uint16_t& key, ShiftState) { key = 0; };
    memo->SetFocus();
    // Adding lines may have moved the caret, so it is put on the first line for Down to have
    // somewhere to go.
    memo->SetSelStart(0);
    Key(Qt::Key_Down);
    EXPECT_EQ(memo->CaretPos().Y, 1);
}

// A held key: Qt sends release and press pairs marked as repeats, and the final release.
TEST_F(Platform, AHeldKeyRepeatsKeyDownAndRaisesOneKeyUp) {
    int downs = 0;
    int ups = 0;
    edit->OnKeyDown = [&](platform::Object*, std::uint16_t&, ShiftState) { ++downs; };
    edit->OnKeyUp = [&](platform::Object*, std::uint16_t&, ShiftState) { ++ups; };
    QWidget* widget = edit->Widget();
    const auto send = [widget](QEvent::Type type, bool repeat) {
        // The repeat flag is set by hand and the event sent straight to the widget, as a QTest
        // click stands for one press and one release without repeats.
        QKeyEvent event(type, Qt::Key_Up, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 3; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    // One first press and three repeated ones make 4. The three releases marked as repeats are
    // dropped, so only the final one counts.
    EXPECT_EQ(downs, 4);
    EXPECT_EQ(ups, 1);
}

// --- Length limits -------------------------------------------------------------------------

TEST_F(Platform, EditsAndTheMemoHaveNoLengthLimit) {
    // Longer than the 32767 characters that a QLineEdit takes by default. Writing and typing are
    // checked separately, as both would be cut by that limit.
    const std::u16string longText(40000, u'w');
    edit->SetText(longText);
    EXPECT_EQ(edit->Text().size(), 40000u);
    edit->SetFocus();
    edit->SetSelStart(40000);
    Type("x");
    EXPECT_EQ(edit->Text().size(), 40001u) << "typing past Qt's default of 32767";

    memo->Lines().Add(std::u16string(100000, u'm'));
    EXPECT_EQ(memo->Lines()[0].size(), 100000u);
}

// --- The memo ------------------------------------------------------------------------------

TEST_F(Platform, MemoLinesAreLogicalLines) {
    std::u16string longLine;
    // Sixty times five characters make 300, far more than fits a memo 200 pixels wide.
    for (int i = 0; i < 60; ++i)
        longLine += u"word ";
    memo->Lines().Add(longLine);
    memo->Lines().Add(u"second");
    const QTextBlock first = Editor()->document()->firstBlock();
    // Checks the premise: if the line did not wrap, the counts below could not tell logical lines
    // from screen lines.
    ASSERT_GT(first.layout()->lineCount(), 1) << "the long line should wrap on screen";

    EXPECT_EQ(memo->Lines().Count(), 2);
    EXPECT_EQ(memo->Lines()[0], longLine);
    EXPECT_EQ(memo->Lines()[1], u"second");
    // The line is 300 characters long and its break counts as one position, so the second line
    // starts at 301 and 302 is its column 1.
    memo->SetSelStart(static_cast<int>(longLine.size()) + 2);
    EXPECT_EQ(memo->CaretPos().Y, 1);
    EXPECT_EQ(memo->CaretPos().X, 1);
}

TEST_F(Platform, MemoLineListOperations) {
    // A QPlainTextEdit has one empty block even without text, so the count cannot simply be the
    // number of blocks.
    EXPECT_EQ(memo->Lines().Count(), 0);
    EXPECT_EQ(memo->Lines()[0], u"") << "a line of an empty memo";

    memo->Lines().Add(u"b");
    memo->Lines().Insert(0, u"a");
    memo->Lines().Add(u"");
    memo->Lines().Insert(0, u"first");
    // An index past the end appends. Reading outside the list, at 5 or -1, gives an empty string
    // and does not fail.
    memo->Lines().Insert(99, u"last");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"first", "a", "b", "", "last"}));
    EXPECT_EQ(memo->Lines()[5], u"");
    EXPECT_EQ(memo->Lines()[-1], u"");

    memo->Lines().Clear();
    EXPECT_EQ(memo->Lines().Count(), 0);
    memo->Lines().Add(u"");
    // To Qt's document this looks the same as an empty memo, yet the two must be told apart: one
    // line here, none after Clear().
    EXPECT_EQ(memo->Lines().Count(), 1) << "one empty line is a line";
    memo->Clear();
    EXPECT_EQ(memo->Lines().Count(), 0);
}

TEST_F(Platform, MemoIsReadOnlyAndWrapsWithAVerticalScrollBarOnly) {
    memo->Lines().Add(u"kept");
    // The memo gets the focus so that the typed keys do reach it and are turned away there.
    memo->SetFocus();
    Type("typed");
    EXPECT_EQ(Lines(), std::vector<std::string>{"kept"});
    EXPECT_EQ(Editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(Editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(Platform, CaretPosIsTheLineOfTheSelectionStart) {
    for (const char16_t* line : {u"zero", u"one", u"two"})
        memo->Lines().Add(line);
    memo->SetFocus();
    memo->SetSelStart(2);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_TRUE(Editor()->textCursor().hasSelection());
    EXPECT_EQ(Editor()->document()->findBlock(Editor()->textCursor().position()).blockNumber(), 2);
    EXPECT_EQ(memo->CaretPos().Y, 0);
    EXPECT_EQ(memo->CaretPos().X, 2);

    memo->SetSelStart(0);
    // Setting the start also drops the selection, so a later CaretPos() is simply the caret.
    EXPECT_FALSE(Editor()->textCursor().hasSelection());
    EXPECT_EQ(memo->CaretPos().Y, 0);
    EXPECT_EQ(memo->CaretPos().X, 0);
}

TEST_F(Platform, DoubleClickRunsAfterTheMemoSelectedTheWord) {
    for (const char16_t* line : {u"alpha beta", u"gamma delta", u"epsilon"})
        memo->Lines().Add(line);
    int seenLine = -1;
    QString seenSelection;
    // Line and selection are recorded inside the handler, because the order is the point: looking
    // after the clicks would not show whether the word was selected before the event.
    memo->OnDblClick = [&](platform::Object*) {
        seenLine = memo->CaretPos().Y;
        seenSelection = Editor()->textCursor().selectedText();
    };
    const QTextBlock block = Editor()->document()->findBlockByNumber(1);
    const QRect caret = Editor()->cursorRect(QTextCursor(block));
    // Three pixels right of the caret position at the start of the second line, which is inside
    // "gamma". The rectangle is in viewport coordinates, so the clicks go to the viewport.
    const QPoint at(caret.left() + 3, caret.center().y());
    QWidget* viewport = Editor()->viewport();
    // A double click reaches a Qt widget as press, release, double click, release, and the whole
    // sequence is played here.
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    EXPECT_EQ(seenLine, 1);
    EXPECT_EQ(seenSelection, QStringLiteral("gamma"));
}

// --- The clipboard and pasting -------------------------------------------------------------

TEST_F(Platform, ClipboardAsText) {
    QClipboard* clipboard = QGuiApplication::clipboard();

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    clipboard->setImage(picture);
    EXPECT_EQ(platform::Clipboard::AsText(), u"") << "a clipboard without text";

    // The length of 5 is given so that the NUL and the "cd" behind it really reach the clipboard.
    clipboard->setText(QString::fromUtf16(u"ab\0cd", 5));
    EXPECT_EQ(platform::Clipboard::AsText(), u"ab") << "up to the first NUL";

    // The clipboard takes ownership of the data, so it is not deleted here. It holds three
    // formats, to show that SetAsText replaces the whole content and does not leave an old picture
    // or markup beside the new text.
    auto* several = new QMimeData;
    several->setImageData(picture);
    several->setHtml(QStringLiteral("<b>old</b>"));
    several->setText(QStringLiteral("old"));
    clipboard->setMimeData(several);
    platform::Clipboard::SetAsText(u"Ёж");
    EXPECT_EQ(platform::Clipboard::AsText(), u"Ёж");
    EXPECT_FALSE(clipboard->mimeData()->hasImage());
    EXPECT_FALSE(clipboard->mimeData()->hasHtml());
}

TEST_F(Platform, PasteFromClipboardInsertsAtTheCaretWithAChangeEvent) {
    edit->SetText(u"hello world");
    edit->SetSelStart(5);
    int changes = 0;
    edit->OnChange = [&](platform::Object*) { ++changes; };

    platform::Clipboard::SetAsText(u", big");
    edit->PasteFromClipboard();
    EXPECT_EQ(Text(edit), "hello, big world");
    // The paste is one change, however many characters it brings in.
    EXPECT_EQ(changes, 1);

    platform::Clipboard::SetAsText(u"");
    edit->PasteFromClipboard();
    EXPECT_EQ(changes, 1) << "pasting nothing changes nothing";

    // Line breaks stay in the text.
    edit->Clear();
    platform::Clipboard::SetAsText(u"two\nlines");
    edit->PasteFromClipboard();
    EXPECT_EQ(Text(edit), "two\nlines");
}

// --- Labels and releasing ------------------------------------------------------------------

TEST_F(Platform, LabelFitsItsTextOnOneLine) {
    auto* qlabel = static_cast<QLabel*>(label->Widget());
    const std::u16string longText =
        u"a text far wider than the window it is shown in, so that its end is cut off at the right "
        u"edge";
    label->SetText(longText);
    EXPECT_EQ(qlabel->x(), 10);
    EXPECT_EQ(qlabel->height(), 15);
    // The label was created 50 pixels wide; its width now follows the text, while its left edge
    // and height stay as created.
    EXPECT_EQ(qlabel->width(), qlabel->fontMetrics().horizontalAdvance(qlabel->text()));
    EXPECT_GT(qlabel->geometry().right(), form.Widget()->width());
    EXPECT_FALSE(qlabel->wordWrap());

    // Markup is text like any other.
    label->SetText(u"<b>bold</b>");
    // The width is that of the literal characters, tags included. Read as rich text the tags would
    // not be drawn and the label would be narrower.
    EXPECT_EQ(qlabel->width(),
              qlabel->fontMetrics().horizontalAdvance(QStringLiteral("<b>bold</b>")));

    label->SetText(u"");
    EXPECT_EQ(qlabel->width(), 0);
}

TEST_F(Platform, ReleaseDestroysOnceAndEmptiesTheReference) {
    // Watches the widget itself, since the reference alone could be emptied without anything being
    // destroyed.
    const QPointer<QWidget> widget = label->Widget();
    form.Release(label);
    EXPECT_EQ(label, nullptr);
    EXPECT_TRUE(widget.isNull());
    // Release has set the pointer to null, so this second call must be harmless and do nothing.
    form.Release(label);
    EXPECT_EQ(label, nullptr);
}

TEST_F(Platform, BitButtonShowsItsGlyphAlone) {
    platform::BitButton* button =
        form.CreateBitButton({{10, 170, 50, 20}, {}, nullptr, {}}, BackGlyph());
    // The form is already on screen, and Qt leaves a child added to a visible parent hidden until
    // it is shown.
    button->Show();
    const QImage shot = button->Widget()->grab().toImage();
    // The glyph's dark field fills the middle; a plain button face would be light.
    const QColor middle = shot.pixelColor(shot.width() / 2 + 10, shot.height() / 2 - 4);
    EXPECT_LT(middle.lightness(), 100);
    EXPECT_EQ(middle.red(), middle.blue());
}

TEST(ReadBmp, ReadsWhatQtsDetectingLoaderReads) {
    struct Case {
        const char* name;
        std::span<const unsigned char> data;
    };
    const std::vector<unsigned char> garbage(100, 0x42);
    const Case cases[] = {
        {"the 16-colour icon", ApplicationIcon()},
        {"the 32-bit glyph", BackGlyph()},
        {"not a BMP", garbage},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Qt's own loader is the yardstick. For data it cannot read it gives a null image, so
        // ReadBmp has to return a null image there as well.
        const QImage expected =
            QImage::fromData(c.data.data(), static_cast<int>(c.data.size()), "BMP");
        EXPECT_EQ(platform::ReadBmp(c.data), expected);
    }
    // Two null images compare equal, so this makes sure that the icon was really decoded and not
    // refused by both.
    EXPECT_FALSE(platform::ReadBmp(ApplicationIcon()).isNull());
}

// --- JPEG ----------------------------------------------------------------------------------

TEST(DecodeJpeg, DecodesTheStartPicture) {
    platform::DecodedImage image;
    ASSERT_TRUE(platform::DecodeJpeg(StartPicture(), image));
    EXPECT_EQ(image.width, 1362);
    EXPECT_EQ(image.height, 422);
    // Three bytes for each pixel, with no padding at the end of a row: 1362 * 422 * 3 is 1724292.
    EXPECT_EQ(image.rgb.size(), 1362u * 422u * 3u);
}

TEST(DecodeJpeg, DecodesAtTheSmallestEighthThatCoversTheShownSize) {
    struct Case {
        const char* name;
        int shownWidth;
        int shownHeight;
        int width;
        int height;
    };
    // Sizes are eighths of 1362 by 422, rounded up. For 402 by 108, two eighths give a width of
    // 341, which is too small, so three are taken: 511 by 159. One eighth is 171 wide, so 172
    // already needs two. For 100 by 300 the height decides: five eighths give 264 and six give
    // 317. Eight eighths are the limit, and a shown size of 0 means full size.
    const Case cases[] = {
        {"no shown size", 0, 0, 1362, 422},
        {"the start screen's picture", 402, 108, 511, 159},
        {"exactly an eighth", 171, 53, 171, 53},
        {"one pixel more than an eighth", 172, 53, 341, 106},
        {"the height needs more than the width", 100, 300, 1022, 317},
        {"larger than stored", 2000, 1000, 1362, 422},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::DecodedImage image;
        ASSERT_TRUE(platform::DecodeJpeg(StartPicture(), image, c.shownWidth, c.shownHeight));
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.rgb.size(), static_cast<std::size_t>(c.width) * c.height * 3);
    }
}

// All cases run in one process, so a decoder that ended the program on a fatal error would take
// the whole run with it.
TEST(DecodeJpeg, RefusesBadDataWithoutExiting) {
    const std::span<const unsigned char> picture = StartPicture();
    std::vector<unsigned char> corrupt(picture.begin(), picture.end());
    // XOR with a value other than zero changes each of these 1000 bytes. The first 600 stay as
    // they are, so the data still begins like the real picture.
    for (std::size_t i = 600; i < 1600; ++i)
        corrupt[i] ^= 0x5A;
    const std::vector<unsigned char> garbage(2000, 0xAB);
    const unsigned char headerOnly[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0};
    struct Case {
        const char* name;
        std::span<const unsigned char> data;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not a JPEG", garbage},
        {"only the start of a header", headerOnly},
        {"cut in the middle of the scan", picture.first(picture.size() / 2)},
        {"corrupt scan data", corrupt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::DecodedImage image;
        // A value left over from earlier use; reading 0 afterwards shows that a refusal resets the
        // output and does not merely leave it alone.
        image.width = 7;
        EXPECT_FALSE(platform::DecodeJpeg(c.data, image));
        EXPECT_EQ(image.width, 0);
        EXPECT_TRUE(image.rgb.empty());
    }
}

TEST_F(Platform, ImageLoadsOnlyWhatDecodes) {
    platform::Image* image = form.CreateImage({{0, 0, 40, 20}, {}, nullptr, {}});
    EXPECT_TRUE(image->LoadJpeg(StartPicture()));
    const std::vector<unsigned char> garbage(100, 0x11);
    // Tried on an image that has already loaded a picture, so the answer must depend on the new
    // data and not on what was there before.
    EXPECT_FALSE(image->LoadJpeg(garbage));
}

}  // namespace
