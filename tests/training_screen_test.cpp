// The training screen on the offscreen platform: both training buttons, judging with Ok and
// Enter, "More" and Esc, back and the other direction, driven with real clicks and key events.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <set>
#include <string>

#include "tests/support/window_fixture.h"

namespace {

using platform::Control;

// Russian-keyed half, rows 1-7: бег (race, run), бежать (to race, to run), дом, еж, пробег.
// English-keyed half, rows 8-14: hedgehog, house, race, run (бег, пробег), to race, to run.
const std::vector<FixturePair> kPairs = {
    {"run", "бег"},        {"race", "бег"},  {"run", "пробег"},  {"to run", "бежать"},
    {"to race", "бежать"}, {"house", "дом"}, {"hedgehog", "еж"},
};

// Named after the language of the answer, not of the question: Button2 asks an English word under
// the Russian prompt.
constexpr std::string_view kRussianPrompt = "По русски это:";
constexpr std::string_view kEnglishPrompt = "In English it is:";

// Loads the seven pairs of kPairs for every test, so each half has seven rows and a queued draw of
// 0 to 6 can reach any of them. The draw is added to the half's first row: 3 gives row 11 (run,
// бег) with Button2 and row 4 (бежать, to run) with Button3.
class TrainingScreen : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        UseContent(kPairs);
    }

    // Starts training with `button` (Button2 or Button3) on the question of that half's row
    // `draw` + 1, going back to the start screen first when training already.
    void Start(platform::Button* button, std::int32_t draw) {
        if (Form1->Button5->Visible())
            Click(Form1->BitBtn1);
        // Queued before the click, because the click itself is what draws the question.
        random.Queue(draw);
        Click(button);
    }

    // Replaces the text of the answer box, with real keys.
    void Answer(std::string_view utf8) {
        // Selecting everything first lets one Backspace empty the box, whatever the length of the
        // old answer.
        PressKey(Form1->Edit2, Qt::Key_A, Qt::ControlModifier);
        PressKey(Form1->Edit2, Qt::Key_Backspace);
        Type(Form1->Edit2, utf8);
    }
};

struct FirstQuestionCase {
    const char* name;
    // A member pointer, looked up in Form1 inside the test, so the parameter list can be built
    // without a form.
    platform::Button* TForm1::*button;
    std::int32_t draw;
    std::string_view prompt;
    std::string_view question;
};

class FirstQuestion : public TrainingScreen,
                      public ::testing::WithParamInterface<FirstQuestionCase> {};

TEST_P(FirstQuestion, ShowsTheTrainingScreenWithTheDirectionsPromptAndAQuestion) {
    const FirstQuestionCase& c = GetParam();
    Click(Form1->Button1);  // the dictionary first: the training screen hides its controls
    Click(Form1->BitBtn1);
    random.Queue(c.draw);
    Click(Form1->*c.button);
    EXPECT_EQ(VisibleControls(), kTrainingScreen);
    EXPECT_EQ(Form1->Label7, nullptr);
    EXPECT_EQ(FocusedControl(), Form1->Edit2);
    EXPECT_EQ(Text(Form1->Label3), c.prompt);
    EXPECT_EQ(Text(Form1->Label2), c.question);
    EXPECT_EQ(Text(Form1->Label4), "");
    EXPECT_EQ(Text(Form1->Label5), "");
    EXPECT_EQ(Text(Form1->Edit2), "");
    // One reseed means one question drawn: neither the visit to the dictionary nor the way back
    // may draw one.
    EXPECT_EQ(random.Reseeds(), 1);
}

// The last-row and first-row cases check the ends of the halves: 8 + 6 is row 14 (to run), 1 + 0
// is row 1 (бег).
INSTANTIATE_TEST_SUITE_P(
    Directions, FirstQuestion,
    ::testing::Values(
        FirstQuestionCase{"english_russian", &TForm1::Button2, 3, kRussianPrompt, "run"},
        FirstQuestionCase{"english_russian_last_row", &TForm1::Button2, 6, kRussianPrompt,
                          "to run"},
        FirstQuestionCase{"russian_english", &TForm1::Button3, 3, kEnglishPrompt, "бежать"},
        FirstQuestionCase{"russian_english_first_row", &TForm1::Button3, 0, kEnglishPrompt, "бег"}),
    [](const ::testing::TestParamInfo<FirstQuestionCase>& info) { return info.param.name; });

TEST_F(TrainingScreen, FirstEntryReleasesTheUpdateNotice) {
    // Without the notice present beforehand, the null check after Start would prove nothing.
    ASSERT_NE(Form1->Label7, nullptr);
    Start(Form1->Button2, 0);
    EXPECT_EQ(Form1->Label7, nullptr);
    EXPECT_EQ(VisibleControls(), kTrainingScreen);
}

// With "run" from row 11, "пробег" is an alternative through row 12, which has the same key. With
// "бежать" from row 4, "race" is one through row 3, as "to race" may lose its "to "; "to to run"
// is wrong because the prefix may be left out of the stored phrase but not added to it.
TEST_F(TrainingScreen, OkAndEnterWriteTheVerdictAndTheAnswerOnlyWhenWrong) {
    struct Case {
        const char* name;
        platform::Button* TForm1::*button;
        std::string_view answer;
        bool byEnter;
        std::string_view verdict;
        std::string_view correct;
    };
    // Both directions ask row 4 of their half: "run" (бег) and "бежать" (to run).
    const Case cases[] = {
        {"er_expected", &TForm1::Button2, "бег", false, "Правильно!", ""},
        {"er_alternative", &TForm1::Button2, "пробег", true, "Да!  Тоже вариант", ""},
        {"er_wrong", &TForm1::Button2, "бежать", false, "Ошибка! Правильный ответ:", "бег"},
        {"er_empty", &TForm1::Button2, "", true, "Ошибка! Правильный ответ:", "бег"},
        {"re_expected", &TForm1::Button3, "to run", true, "Yes it is !", ""},
        {"re_expected_without_to", &TForm1::Button3, "run", false, "Yes it is !", ""},
        {"re_alternative", &TForm1::Button3, "race", true, "Yes!  You are quite right", ""},
        {"re_wrong", &TForm1::Button3, "to to run", false,
         "Mistake! The correct answear is:", "to run"},
        {"re_empty", &TForm1::Button3, "", false, "Mistake! The correct answear is:", "to run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Going back and starting anew is expected to give each case empty labels and an empty
        // box, so Type is enough and no earlier verdict shows through.
        Start(Form1->*c.button, 3);
        Type(Form1->Edit2, c.answer);
        if (c.byEnter) {
            PressKey(Form1->Edit2, Qt::Key_Return);
        } else {
            Click(Form1->Button5);
        }
        EXPECT_EQ(Text(Form1->Label4), c.verdict);
        EXPECT_EQ(Text(Form1->Label5), c.correct);
        // Judging must leave the typed text in place and the focus in the box, also after a click
        // on Ok.
        EXPECT_EQ(Text(Form1->Edit2), c.answer);
        EXPECT_EQ(FocusedControl(), Form1->Edit2);
    }
}

// Label4 is expected to change at each judging but Label5 only at a wrong one, so "бег" from the
// first attempt is still there after the accepted answers.
TEST_F(TrainingScreen, TheCorrectAnswerStaysAfterAWrongVerdictUntilTheNextQuestion) {
    Start(Form1->Button2, 3);
    Type(Form1->Edit2, "бежать");
    PressKey(Form1->Edit2, Qt::Key_Return);
    EXPECT_EQ(Text(Form1->Label4), "Ошибка! Правильный ответ:");
    EXPECT_EQ(Text(Form1->Label5), "бег");

    Answer("бег");
    PressKey(Form1->Edit2, Qt::Key_Return);
    EXPECT_EQ(Text(Form1->Label4), "Правильно!");
    EXPECT_EQ(Text(Form1->Label5), "бег");

    Answer("пробег");
    // The second click judges the same text again and must change nothing.
    Click(Form1->Button5);
    Click(Form1->Button5);
    EXPECT_EQ(Text(Form1->Label4), "Да!  Тоже вариант");
    EXPECT_EQ(Text(Form1->Label5), "бег");
    EXPECT_EQ(random.Reseeds(), 1);
}

TEST_F(TrainingScreen, EnterJudgesWhateverModifiersAreHeld) {
    const Qt::KeyboardModifiers modifiers[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                               Qt::AltModifier,
                                               Qt::ShiftModifier | Qt::ControlModifier};
    for (const Qt::KeyboardModifiers held : modifiers) {
        SCOPED_TRACE(testing::Message() << "modifiers " << held.toInt());
        Start(Form1->Button3, 3);
        Type(Form1->Edit2, "walk");
        PressKey(Form1->Edit2, Qt::Key_Return, held);
        EXPECT_EQ(Text(Form1->Label4), "Mistake! The correct answear is:");
        EXPECT_EQ(Text(Form1->Label5), "to run");
        EXPECT_EQ(Text(Form1->Edit2), "walk");
        Answer("race");
        // Qt::Key_Enter is the keypad's Enter, a different key code from Key_Return, and comes
        // with KeypadModifier; both must judge.
        PressKey(Form1->Edit2, Qt::Key_Enter, held | Qt::KeypadModifier);
        EXPECT_EQ(Text(Form1->Label4), "Yes!  You are quite right");
    }
}

TEST_F(TrainingScreen, MoreAndEscAskOneNewQuestionInTheSameDirection) {
    struct Case {
        const char* name;
        platform::Button* TForm1::*button;
        bool byEsc;
        // Used by the Esc cases only; the click on "More" does not pass it on.
        Qt::KeyboardModifiers held;
        std::string_view prompt;
        std::string_view next;  // the question of row 6 of the half
    };
    const Case cases[] = {
        {"more_english_russian", &TForm1::Button2, false, {}, kRussianPrompt, "to race"},
        {"esc_english_russian", &TForm1::Button2, true, {}, kRussianPrompt, "to race"},
        {"more_russian_english", &TForm1::Button3, false, {}, kEnglishPrompt, "еж"},
        {"esc_russian_english", &TForm1::Button3, true, {}, kEnglishPrompt, "еж"},
        {"shift_esc", &TForm1::Button3, true, Qt::ShiftModifier, kEnglishPrompt, "еж"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(Form1->*c.button, 3);
        // A wrong answer fills both Label4 and Label5, so the checks for empty texts below have
        // something to see cleared.
        Type(Form1->Edit2, "nothing");
        PressKey(Form1->Edit2, Qt::Key_Return);
        ASSERT_NE(Text(Form1->Label5), "");
        // The count runs on through all the cases, and Start has just added to it, so the check is
        // on the difference.
        const int reseeds = random.Reseeds();

        // Row 13 (8 + 5, to race) for Button2, row 6 (1 + 5, еж) for Button3.
        random.Queue(5);
        if (c.byEsc) {
            PressKey(Form1->Edit2, Qt::Key_Escape, c.held);
        } else {
            Click(Form1->Button6);
        }
        EXPECT_EQ(random.Reseeds(), reseeds + 1);
        EXPECT_EQ(Text(Form1->Label2), c.next);
        EXPECT_EQ(Text(Form1->Label3), c.prompt);
        EXPECT_EQ(Text(Form1->Label4), "");
        EXPECT_EQ(Text(Form1->Label5), "");
        EXPECT_EQ(Text(Form1->Edit2), "");
        EXPECT_EQ(FocusedControl(), Form1->Edit2);
        EXPECT_EQ(VisibleControls(), kTrainingScreen);
    }
}

TEST_F(TrainingScreen, AHeldEscAsksAtEveryRepeat) {
    Start(Form1->Button2, 0);
    QWidget* edit = Form1->Edit2->Widget();
    for (const bool repeat : {false, true, true}) {
        // Built by hand to set the last argument, which marks a press as an auto-repeat: the first
        // is a fresh press, the next two are repeats.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(edit, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(edit, &release);
    // One question from Start and one for each of the three presses; the release adds none.
    EXPECT_EQ(random.Reseeds(), 4);
}

TEST_F(TrainingScreen, BackThenTheOtherDirectionAsksFromTheOtherHalf) {
    Start(Form1->Button2, 3);
    Type(Form1->Edit2, "бежать");
    PressKey(Form1->Edit2, Qt::Key_Return);
    Click(Form1->BitBtn1);
    EXPECT_EQ(VisibleControls(), kStartAfterBack);

    random.Queue(4);
    Click(Form1->Button3);
    EXPECT_EQ(VisibleControls(), kTrainingScreen);
    EXPECT_EQ(Text(Form1->Label3), kEnglishPrompt);
    EXPECT_EQ(Text(Form1->Label2), "дом");
    EXPECT_EQ(Text(Form1->Label4), "");
    EXPECT_EQ(Text(Form1->Label5), "");
    EXPECT_EQ(Text(Form1->Edit2), "");
    EXPECT_EQ(FocusedControl(), Form1->Edit2);
    Type(Form1->Edit2, "house");
    PressKey(Form1->Edit2, Qt::Key_Return);
    EXPECT_EQ(Text(Form1->Label4), "Yes it is !");

    // And back again: the first direction's prompt, and its judging.
    Start(Form1->Button2, 3);
    EXPECT_EQ(Text(Form1->Label3), kRussianPrompt);
    // Accepted through row 12, which shows that the key group is again one of the English-keyed
    // half.
    Type(Form1->Edit2, "пробег");
    PressKey(Form1->Edit2, Qt::Key_Return);
    EXPECT_EQ(Text(Form1->Label4), "Да!  Тоже вариант");
}

// Every answer here differs from both "бег" and "пробег" in at least one character, such as a
// trailing space or a capital, and the comparison folds nothing.
TEST_F(TrainingScreen, AnyTextInTheAnswerBoxIsJudged) {
    const std::string longAnswer(300, 'x');
    const std::string_view answers[] = {
        " ", "бег ", "Бег", "水", "бег😀", "\"«»\"", "ёж", "to бег", "?", longAnswer, "\\%s%n",
    };
    Start(Form1->Button2, 3);
    for (const std::string_view answer : answers) {
        SCOPED_TRACE(answer);
        Answer(answer);
        PressKey(Form1->Edit2, Qt::Key_Return);
        EXPECT_EQ(Text(Form1->Label4), "Ошибка! Правильный ответ:");
        EXPECT_EQ(Text(Form1->Label5), "бег");
        // The box must hold the text unchanged, the 300 characters and the emoji included.
        EXPECT_EQ(Text(Form1->Edit2), answer);
    }
}

// Draw 2 puts row 3 into QuestionRow, which is a reference to ResultCount. Edit1KeyDown therefore
// sees a count above zero at Up and moves the focus to Memo1.
TEST_F(TrainingScreen, UpInTheInputBoxAfterAQuestionMovesToTheResultBox) {
    // The question row is held in the result count until the next search.
    Start(Form1->Button3, 2);
    Click(Form1->BitBtn1);
    Click(Form1->Button1);
    ASSERT_EQ(FocusedControl(), Form1->Edit1);
    PressKey(Form1->Edit1, Qt::Key_Up);
    EXPECT_EQ(FocusedControl(), Form1->Memo1);
}

}  // namespace
