#pragma once
// The window under test: Form1 created through the program's own path (its FormCreate has
// loaded the built content), shown and active on Qt's offscreen platform, and driven with
// real clicks and key events. Link window_test_support and use its main (qt_test_main.cpp).

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <Qt>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "tests/support/fixture_content.h"
#include "tests/support/scripted_random.h"
#include "window/main_form.h"

// The names of the controls each screen shows.
inline const std::set<std::string> kFirstStartScreen = {"Button1", "Button2", "Button3",
                                                        "ImageDorvel", "Label7"};
inline const std::set<std::string> kDictionaryScreen = {"Memo1",   "Label1",  "Edit1",   "Button4",
                                                        "Button7", "Button8", "Button9", "BitBtn1"};
inline const std::set<std::string> kTrainingScreen = {"BitBtn1", "Label2", "Label3",  "Edit2",
                                                      "Label4",  "Label5", "Button5", "Button6"};
inline const std::set<std::string> kStartAfterBack = {"Button1", "Button2", "Button3"};

class WindowTest : public ::testing::Test {
  protected:
    // ResetProgramState(); creates Form1 = new TForm1(random) through the same path as the
    // program (FormCreate ran: the built content is loaded), shows it on the offscreen
    // platform and makes it active.
    void SetUp() override;
    // Deletes Form1 and sets it to nullptr.
    void TearDown() override;

    // LoadFixture(pairs), then BuildBucketRanges().
    static void UseContent(const std::vector<FixturePair>& pairs);

    // A real left click in the middle of the control.
    void Click(platform::Control* control);
    // A real press and release, with the focus put on `target` first. The release goes to
    // whatever has the focus by then, as on a real keyboard.
    void PressKey(platform::Control* target, int qtKey,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Real key events, a press and a release per character, into the focused control (the
    // focus is put on `edit` first).
    void Type(platform::Edit* edit, std::string_view utf8);
    // A real double-click on the first character of that line; on the empty space below the
    // last line when the memo has no such line.
    void DoubleClickLine(platform::Memo* memo, int line);

    // Form1->Memo1's lines as UTF-8.
    static std::vector<std::string> MemoLines();
    static std::string Text(const platform::Edit* edit);
    static std::string Text(const platform::Label* label);
    // The control of Form1 that has the keyboard focus, or nullptr.
    static platform::Control* FocusedControl();
    // Form1's 20 controls in creation order; a released one is nullptr.
    static std::vector<platform::Control*> Controls();
    // Their names, in the same order.
    static const std::vector<std::string>& ControlNames();
    // The names of the controls shown now.
    static std::set<std::string> VisibleControls();

    // The trainer's generator: a test queues the rows its questions draw.
    ScriptedRandom random;
};

// The text a key types, as the X11 platform gives it: "\r" for Return and Enter, "\x1b" for
// Esc, the character for a printable key, nothing for Up and the other keys that type none.
QString TypedText(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Puts the module-level state back to its start values. The owners of the search, history,
// input box and training state add their lines here.
void ResetProgramState();
