/*
 * Gives each window test a fresh form and drives it with simulated mouse and key events. SetUp
 * resets the module-level state, then creates, shows and activates the form; TearDown deletes it.
 * Key events go to the widget that has the focus, so the window must be active before a test
 * types. The helpers that read the screen go through Form1 and need it alive.
 */
#include "tests/support/window_fixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWidget>
#include <algorithm>

#include "dictionary/lookup.h"
#include "dictionary/query_history.h"
#include "dictionary/search_state.h"
#include "platform/form.h"
#include "tests/support/search_checks.h"
#include "trainer/training_state.h"
#include "window/input_box.h"

// Without this, the globals of search, history, input box and training would carry over from one
// test to the next in the same process. The phrase table is not touched.
void ResetProgramState() {
    SearchKey = {};
    SearchKeyTo = {};
    Results.fill({});
    ResultCount = 0;
    Variants.fill({});
    VariantCount = 0;
    VariantSeen = 0;
    History.fill({});
    HistoryHit = 0;
    SuppressSearch = 0;
    CaretToEnd = 0;
    TrainingDirection = 0;
    QuestionEnglish = {};
    QuestionRussian = {};
    GroupFirst = 0;
    GroupLast = 0;
}

QString TypedText(int qtKey, Qt::KeyboardModifiers modifiers) {
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("\r");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        case Qt::Key_Backspace:
            return QStringLiteral("\b");
        case Qt::Key_Tab:
            return QStringLiteral("\t");
        case Qt::Key_Delete:
            return QStringLiteral("\x7f");
        default:
            break;
    }
    // Named keys such as Up have codes above 0xFFFF and type nothing here. Letter codes are those
    // of the capitals, so Key_A gives "a", and "A" only with Shift.
    if (qtKey < 0x20 || qtKey > 0xFFFF || !QChar(qtKey).isPrint())
        return {};
    const QChar ch(qtKey);
    return modifiers.testFlag(Qt::ShiftModifier) ? ch.toUpper() : ch.toLower();
}

void WindowTest::SetUp() {
    // The reset comes before the form is created, so that it does not wipe anything FormCreate
    // sets.
    ResetProgramState();
    Form1 = platform::NewForm<TForm1>(random);
    Form1->Show();
    QWidget* window = Form1->Widget();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void WindowTest::TearDown() {
    delete Form1;
    Form1 = nullptr;
}

void WindowTest::UseContent(const std::vector<FixturePair>& pairs) {
    LoadFixture(pairs);
    // The table has new rows now, so the lookup's ranges over it must be built again before a
    // search.
    BuildBucketRanges();
}

void WindowTest::Click(platform::Control* control) {
    // A null control fails the test and leaves this helper, but the test body that called it runs
    // on.
    ASSERT_NE(control, nullptr);
    QTest::mouseClick(control->Widget(), Qt::LeftButton);
}

void WindowTest::PressKey(platform::Control* target, int qtKey, Qt::KeyboardModifiers modifiers) {
    ASSERT_NE(target, nullptr);
    target->Widget()->setFocus(Qt::OtherFocusReason);
    // Without a widget QTest sends through the focus window, so each event reaches the
    // control that has the focus when it arrives.
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), static_cast<Qt::Key>(qtKey),
                        TypedText(qtKey, modifiers), modifiers);
}

void WindowTest::Type(platform::Edit* edit, std::string_view utf8) {
    ASSERT_NE(edit, nullptr);
    edit->Widget()->setFocus(Qt::OtherFocusReason);
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // Goes by code point, so a character outside the basic plane is one key press. The key code is
    // that of the capital while the text keeps its case: "б" is sent with the code of "Б".
    for (const char32_t ch : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&ch, 1);
        const auto key = static_cast<Qt::Key>(QChar::toUpper(ch));
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), key, typed,
                            Qt::NoModifier);
    }
}

void WindowTest::DoubleClickLine(platform::Memo* memo, int line) {
    ASSERT_NE(memo, nullptr);
    auto* editor = qobject_cast<QPlainTextEdit*>(memo->Widget());
    ASSERT_NE(editor, nullptr);
    const int lastBlock = editor->document()->blockCount() - 1;
    const QTextBlock block = editor->document()->findBlockByNumber(std::clamp(line, 0, lastBlock));
    // Scroll as the user would, so that the line is the first one shown.
    editor->verticalScrollBar()->setValue(block.blockNumber());
    // Taken after the scroll, which moves the line; the rectangle is in viewport coordinates, so
    // the events go to the viewport.
    const QRect caret = editor->cursorRect(QTextCursor(block));
    const QPoint at(caret.left() + 3, caret.center().y());
    QWidget* viewport = editor->viewport();
    // Qt reports a double-click as press, release, double-click, release, and the whole sequence
    // is replayed.
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

std::vector<std::string> WindowTest::MemoLines() {
    return Utf8Lines(MemoText());
}

std::string WindowTest::Text(const platform::Edit* edit) {
    return Utf8(edit->Text());
}

std::string WindowTest::Text(const platform::Label* label) {
    return Utf8(label->Text());
}

std::vector<platform::Control*> WindowTest::Controls() {
    TForm1& f = *Form1;
    // ControlNames() repeats this order and VisibleControls() pairs the two by index, so a control
    // added or moved here needs the same change there.
    return {f.Label1,  f.Label2,  f.Label3,  f.Label4,  f.Label5,  f.ImageDorvel, f.Label7,
            f.Button1, f.Button2, f.Button3, f.Button4, f.Memo1,   f.Edit1,       f.BitBtn1,
            f.Edit2,   f.Button5, f.Button6, f.Button7, f.Button8, f.Button9};
}

const std::vector<std::string>& WindowTest::ControlNames() {
    static const std::vector<std::string> names = {
        "Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "ImageDorvel", "Label7",
        "Button1", "Button2", "Button3", "Button4", "Memo1",   "Edit1",       "BitBtn1",
        "Edit2",   "Button5", "Button6", "Button7", "Button8", "Button9"};
    return names;
}

std::set<std::string> WindowTest::VisibleControls() {
    std::set<std::string> visible;
    const std::vector<platform::Control*> controls = Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i] != nullptr && controls[i]->Widget()->isVisible())
            visible.insert(ControlNames()[i]);
    }
    return visible;
}

platform::Control* WindowTest::FocusedControl() {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return nullptr;
    for (platform::Control* control : Controls()) {
        if (control == nullptr)
            continue;
        const QWidget* widget = control->Widget();
        // The focus may sit on a child widget inside a control, which still counts as that
        // control.
        if (widget == focus || widget->isAncestorOf(focus))
            return control;
    }
    return nullptr;
}
