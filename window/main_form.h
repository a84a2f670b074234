#pragma once
// TForm1, the program's one window. The start screen, the dictionary screen and the training
// screen are sets of its controls (screens.h), shown while the others are hidden. Its handlers
// stay short: they move text between the controls and the search, history and training state,
// and call the routines that do the work (SearchWord, PickQuestion, the judging).

#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/random.h"

class TForm1 : public platform::Form {
  public:
    // The trainer draws its questions through `random`.
    explicit TForm1(platform::RandomGenerator& random);
    ~TForm1() override;

    platform::Button* Button1 = nullptr;
    platform::Button* Button2 = nullptr;
    platform::Button* Button3 = nullptr;
    platform::Button* Button4 = nullptr;
    platform::Memo* Memo1 = nullptr;
    platform::Edit* Edit1 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::BitButton* BitBtn1 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* Label3 = nullptr;
    platform::Edit* Edit2 = nullptr;
    platform::Label* Label4 = nullptr;
    platform::Button* Button5 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Button* Button6 = nullptr;
    platform::Button* Button7 = nullptr;
    platform::Button* Button8 = nullptr;
    platform::Button* Button9 = nullptr;
    platform::Image* ImageDorvel = nullptr;
    platform::Label* Label7 = nullptr;

    // Start-up and the screens (main_form.cpp).
    void FormCreate(platform::Object* Sender);
    void Button1Click(platform::Object* Sender);
    void BitBtn1Click(platform::Object* Sender);
    // The dictionary search (search_driver.cpp).
    void Button4Click(platform::Object* Sender);
    // The history (query_history_handlers.cpp).
    void Button8Click(platform::Object* Sender);
    // The input box and line picking (input_box.cpp).
    void Edit1Change(platform::Object* Sender);
    void Edit1KeyDown(platform::Object* Sender, std::uint16_t& Key, platform::ShiftState Shift);
    void Edit1KeyUp(platform::Object* Sender, std::uint16_t& Key, platform::ShiftState Shift);
    void Edit1KeyPress(platform::Object* Sender, char16_t& Key);
    void Memo1KeyDown(platform::Object* Sender, std::uint16_t& Key, platform::ShiftState Shift);
    void Memo1DblClick(platform::Object* Sender);
    void Button7Click(platform::Object* Sender);
    void Button9Click(platform::Object* Sender);
    // The training screen (training_screen.cpp).
    void Button2Click(platform::Object* Sender);
    void Button3Click(platform::Object* Sender);
    void Button5Click(platform::Object* Sender);
    void Button6Click(platform::Object* Sender);
    void Edit2KeyDown(platform::Object* Sender, std::uint16_t& Key, platform::ShiftState Shift);

  private:
    platform::RandomGenerator& random_;
};

// The one instance, from creation to exit.
extern TForm1* Form1;
