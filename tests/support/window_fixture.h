#pragma once
// The window under test: Form1 created through the program's own path (its FormCreate has
// loaded the built content), shown and active on Qt's offscreen platform, and driven with
// real clicks and key events. Link window_test_support and use its main (qt_test_main.cpp).

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <Qt>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/random.h"
#include "tests/support/fixture_content.h"
#include "window/main_form.h"

// A generator for tests: Random(n) returns the queued values in order (each taken modulo n),
// then 0.
class FixedRandom : public platform::RandomGenerator {
  public:
    void Queue(std::int32_t value) { queued_.push_back(value); }

    void Randomize() override { ++reseeds; }
    std::int32_t Random(std::int32_t n) override;

    int reseeds = 0;

  private:
    std::deque<std::int32_t> queued_;
};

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

    FixedRandom random;
};

// The text a key types, as the X11 platform gives it: "\r" for Return and Enter, "\x1b" for
// Esc, the character for a printable key, nothing for Up and the other keys that type none.
QString TypedText(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Puts the module-level state back to its start values. The owners of the search, history,
// input box and training state add their lines here.
void ResetProgramState();
