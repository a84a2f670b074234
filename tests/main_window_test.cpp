// The main window on the offscreen platform: its screens, focus, tab order, hints and caption,
// driven with real clicks and key events.

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <map>
#include <set>
#include <string>

#include "phrase_store/phrase_table.h"
#include "tests/support/window_fixture.h"

namespace {

using platform::Control;

class MainWindow : public WindowTest {
  protected:
    // The controls that are shown now, by name.
    static std::set<std::string> VisibleControls() {
        std::set<std::string> visible;
        const std::vector<Control*> controls = Controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i] != nullptr && controls[i]->Widget()->isVisible()) {
                visible.insert(kNames[i]);
            }
        }
        return visible;
    }

    static std::string Name(const Control* control) {
        const std::vector<Control*> controls = Controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (control != nullptr && controls[i] == control)
                return kNames[i];
        }
        return control == nullptr ? "none" : "another";
    }

    // The names of the controls that Tab visits from the focused one, `count` presses.
    std::vector<std::string> TabWalk(int count, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        std::vector<std::string> visited;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            visited.push_back(Name(FocusedControl()));
        }
        return visited;
    }

    static inline const std::vector<std::string> kNames = {
        "Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "ImageDorvel", "Label7",
        "Button1", "Button2", "Button3", "Button4", "Memo1",   "Edit1",       "BitBtn1",
        "Edit2",   "Button5", "Button6", "Button7", "Button8", "Button9"};
};

const std::set<std::string> kFirstStartScreen = {"Button1", "Button2", "Button3", "ImageDorvel",
                                                 "Label7"};
const std::set<std::string> kDictionaryScreen = {"Memo1",   "Label1",  "Edit1",   "Button4",
                                                 "Button7", "Button8", "Button9", "BitBtn1"};
const std::set<std::string> kStartAfterBack = {"Button1", "Button2", "Button3"};

TEST_F(MainWindow, ScreensShowTheirControlsAlone) {
    EXPECT_EQ(VisibleControls(), kFirstStartScreen);
    Click(Form1->Button1);
    EXPECT_EQ(VisibleControls(), kDictionaryScreen);
    Click(Form1->BitBtn1);
    EXPECT_EQ(VisibleControls(), kStartAfterBack);
    Click(Form1->Button1);
    EXPECT_EQ(VisibleControls(), kDictionaryScreen);
}

}  // namespace
