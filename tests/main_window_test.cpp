// The main window on the offscreen platform: its screens, focus, tab order, hints and caption,
// driven with real clicks and key events.

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "phrase_store/phrase_table.h"
#include "platform/form.h"
#include "tests/support/window_fixture.h"

namespace {

using platform::Control;

// Turns focus into control names, so that a failed expectation prints "Edit1" and not an address.
class MainWindow : public WindowTest {
  protected:
    // Controls() and ControlNames() run in parallel: index i in one is the name of the control at
    // i in the other. A control that is not in the list gives "another" and null gives "none", so
    // there is a printable answer in each case.
    static std::string Name(const Control* control) {
        const std::vector<Control*> controls = Controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // The null check keeps a null argument from matching a null entry of the list; it has
            // to reach "none" below.
            if (control != nullptr && controls[i] == control)
                return ControlNames()[i];
        }
        return control == nullptr ? "none" : "another";
    }

    // The names of the controls that Tab visits from the focused one, `count` presses.
    std::vector<std::string> TabWalk(int count, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        std::vector<std::string> visited;
        for (int i = 0; i < count; ++i) {
            // The focus widget is asked for again on each press, because the press before has
            // moved it. Some widget must have the focus when the walk starts. The starting control
            // itself is not recorded.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            visited.push_back(Name(FocusedControl()));
        }
        return visited;
    }
};

// Whole sets are compared, so a control too many fails just as one too few does. The start screen
// has a second expectation after back, since the first visit to the dictionary does away with
// Label7.
TEST_F(MainWindow, ScreensShowTheirControlsAlone) {
    EXPECT_EQ(VisibleControls(), kFirstStartScreen);
    Click(Form1->Button1);
    EXPECT_EQ(VisibleControls(), kDictionaryScreen);
    Click(Form1->BitBtn1);
    EXPECT_EQ(VisibleControls(), kStartAfterBack);
    Click(Form1->Button1);
    EXPECT_EQ(VisibleControls(), kDictionaryScreen) << "a second Dictionary after back";
}

// FormCreate hides the mode screens and fills the table while the window is still hidden.
TEST_F(MainWindow, CreationLoadsTheTableBeforeTheWindowShows) {
    // One pair replaces the full table, so that kBuiltPairCount below can only come from creating
    // the new form.
    UseContent({{"house", "дом"}});
    ASSERT_EQ(TableBounds().pairCount, 1);
    TForm1* form = platform::NewForm<TForm1>(random);
    EXPECT_FALSE(form->Widget()->isVisible());
    EXPECT_EQ(TableBounds().pairCount, kBuiltPairCount);
    std::set<std::string> shown;
    // The new form stands in for Form1 while the controls are listed by name. The fixture's form
    // has to be back in place before the new one is deleted, or Form1 would point at a destroyed
    // form.
    TForm1* const current = std::exchange(Form1, form);
    const std::vector<Control*> controls = Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Qt reports isVisible() as false for a child of a hidden window, so the control's own
        // Visible() is asked instead.
        if (controls[i]->Visible())
            shown.insert(ControlNames()[i]);
    }
    Form1 = current;
    delete form;
    EXPECT_EQ(shown, kFirstStartScreen);
}

TEST_F(MainWindow, FocusOnEntryToEachScreen) {
    EXPECT_EQ(Name(FocusedControl()), "Button1") << "the first control in tab order";
    Click(Form1->Button1);
    EXPECT_EQ(Name(FocusedControl()), "Edit1");
    Click(Form1->BitBtn1);
    // Which control has the focus after back is left open: none at all is accepted, and so is one
    // that can be seen.
    const Control* focused = FocusedControl();
    EXPECT_TRUE(focused == nullptr || focused->Widget()->isVisible())
        << "back sets no focus, and none stays on a hidden control: " << Name(focused);
    Click(Form1->Button1);
    EXPECT_EQ(Name(FocusedControl()), "Edit1");
}

TEST_F(MainWindow, TabVisitsTheShownControlsInTabOrder) {
    // The focus starts on Button1, so three presses go once round the three buttons and end where
    // they began.
    EXPECT_EQ(TabWalk(3), (std::vector<std::string>{"Button2", "Button3", "Button1"}));

    Click(Form1->Button1);
    // Seven presses from Edit1 close the circle on Edit1 again, which is also where the backward
    // walk starts.
    EXPECT_EQ(TabWalk(7), (std::vector<std::string>{"BitBtn1", "Button7", "Button8", "Button9",
                                                    "Button4", "Memo1", "Edit1"}));
    EXPECT_EQ(TabWalk(3, Qt::ShiftModifier),
              (std::vector<std::string>{"Memo1", "Button4", "Button9"}));

    Click(Form1->BitBtn1);
    // The first stop after back is not fixed, so the walk takes four presses: the first tells
    // where it entered the ring, and the other three must follow in tab order from there. If
    // walk[0] is "Button2", the rest must be Button3, Button1, Button2.
    const std::vector<std::string> walk = TabWalk(4);
    const std::set<std::string> visited(walk.begin(), walk.end());
    EXPECT_EQ(visited, kStartAfterBack);
    EXPECT_EQ(std::vector<std::string>(walk.begin() + 1, walk.end()),
              (walk[0] == "Button1"   ? std::vector<std::string>{"Button2", "Button3", "Button1"}
               : walk[0] == "Button2" ? std::vector<std::string>{"Button3", "Button1", "Button2"}
                                      : std::vector<std::string>{"Button1", "Button2", "Button3"}));
}

TEST_F(MainWindow, OnlyFiveControlsHaveHints) {
    const std::map<std::string, QString> hints = {
        {"Button4", QStringLiteral("or press \"Enter\"")},
        {"Memo1", QStringLiteral("Double-click or press \"Enter\" on any line to get translation")},
        {"Edit1", QStringLiteral("press \"Up\" to  select  a word above")},
        {"Button5", QStringLiteral("or press \"Enter\"")},
        {"Button6", QStringLiteral("or press \"Esc\"")},
    };
    const std::vector<Control*> controls = Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto hint = hints.find(ControlNames()[i]);
        // A control without an entry in the map must have an empty tooltip, so a hint added
        // anywhere else in the list fails here.
        EXPECT_EQ(controls[i]->Widget()->toolTip(), hint == hints.end() ? QString() : hint->second)
            << ControlNames()[i];
    }
    EXPECT_TRUE(Form1->Widget()->toolTip().isEmpty());
}

TEST_F(MainWindow, WindowProperties) {
    QWidget* window = Form1->Widget();
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Trelmondavix " + std::to_string(TableBounds().pairCount));
    EXPECT_EQ(TableBounds().pairCount, kBuiltPairCount);
    EXPECT_EQ(QGuiApplication::applicationName(), QStringLiteral("Trelmondavix"));

    EXPECT_EQ(window->size(), QSize(417, 189));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QRect screen = window->screen()->geometry();
    // Centres are whole pixels, so rounding may shift them; one pixel off on both axes adds up to
    // 2 and still passes.
    EXPECT_LE((window->frameGeometry().center() - screen.center()).manhattanLength(), 2)
        << "centred";
}

TEST_F(MainWindow, TheUpdateNoticeLiesOverThePictureAndGoesForGood) {
    QWidget* notice = Form1->Label7->Widget();
    EXPECT_EQ(Text(Form1->Label7), "update at https://trelmondavix.example.org/download");
    EXPECT_EQ(notice->x(), 88);
    EXPECT_TRUE(Form1->ImageDorvel->Widget()->geometry().contains(notice->geometry().topLeft()));
    EXPECT_TRUE(static_cast<QLabel*>(notice)->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_LE(notice->geometry().right(), Form1->Widget()->width()) << "the notice fits";

    // A QPointer turns null when its widget is destroyed, which tells a deleted notice from one
    // that is merely hidden.
    const QPointer<QWidget> destroyed = notice;
    Click(Form1->Button1);
    EXPECT_EQ(Form1->Label7, nullptr);
    EXPECT_TRUE(destroyed.isNull());
    // The second visit runs the same click with Label7 already null.
    Click(Form1->BitBtn1);
    Click(Form1->Button1);
    EXPECT_EQ(Form1->Label7, nullptr);
}

TEST_F(MainWindow, ThePictureIsDecodedAndStretched) {
    const QImage shot = Form1->ImageDorvel->Widget()->grab().toImage();
    // Fatal on a wrong size, because the fixed sample points below only make sense in a picture of
    // 402 by 108.
    ASSERT_EQ(shot.size(), QSize(402, 108));
    const QColor banner = shot.pixelColor(200, 30);
    // The colours are tested by a margin and a threshold, which leaves room for the small shifts
    // that JPEG decoding and stretching bring.
    EXPECT_GT(banner.blue(), banner.red() + 30) << "the banner's blue";
    const QColor band = shot.pixelColor(200, 102);
    EXPECT_GT(band.lightness(), 200) << "the light band under the notice";
}

TEST_F(MainWindow, BackKeepsTheInputAndTheResultsAndEmptiesTheAnswerBox) {
    UseContent({{"house", "дом"}, {"to house", "приютить"}});
    Click(Form1->Button1);
    Type(Form1->Edit1, "house");
    // This line comes from no lookup, so a memo refilled on the way back or forth would differ
    // from the saved lines.
    Form1->Memo1->Lines().Add(u"a line of our own");
    const std::vector<std::string> lines = MemoLines();
    Form1->Edit2->SetText(u"an answer");

    Click(Form1->BitBtn1);
    EXPECT_EQ(Text(Form1->Edit2), "");
    EXPECT_EQ(Text(Form1->Edit1), "house");
    EXPECT_EQ(MemoLines(), lines);

    Click(Form1->Button1);
    EXPECT_EQ(Text(Form1->Edit1), "house");
    EXPECT_EQ(MemoLines(), lines);
    EXPECT_EQ(Name(FocusedControl()), "Edit1");
}

TEST_F(MainWindow, FontsAndColours) {
    struct Case {
        const char* control;
        const char* face;
        int pixels;
        bool bold;
        QColor color;  // invalid: the system's window text
    };
    const QColor green(0, 128, 0);
    const QColor olive(128, 128, 0);
    const Case cases[] = {
        {"Label1", "Times New Roman", 12, true, green},
        {"Label2", "MS Sans Serif", 13, true, olive},
        {"Label3", "MS Sans Serif", 16, false, {}},
        {"Label7", "MS Sans Serif", 10, true, green},
        {"Memo1", "MS Sans Serif", 10, true, {}},
        {"Edit1", "MS Sans Serif", 10, true, {}},
        {"Edit2", "MS Sans Serif", 10, false, {}},
        {"Button1", "Times New Roman", 16, false, {}},
        {"Button4", "Times New Roman", 12, false, {}},
        {"Button5", "Times New Roman", 12, false, QColor(0, 0, 0)},
    };
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    const std::vector<Control*> controls = Controls();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // The position in ControlNames() serves as the index into controls, so a new row must name
        // a listed control.
        const auto at = std::find(ControlNames().begin(), ControlNames().end(), c.control) -
                        ControlNames().begin();
        const QWidget* widget = controls[at]->Widget();
        EXPECT_EQ(widget->font().family(), QString::fromLatin1(c.face));
        EXPECT_EQ(widget->font().pixelSize(), c.pixels);
        EXPECT_EQ(widget->font().bold(), c.bold);
        // The colour is read through the widget's own foreground role, as the palette role it
        // draws text with depends on the kind of widget.
        EXPECT_EQ(widget->palette().color(widget->foregroundRole()),
                  c.color.isValid() ? c.color : windowText);
    }
}

}  // namespace
