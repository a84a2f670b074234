#include "window/main_form.h"

void TForm1::Edit1Change(platform::Object*) {}
void TForm1::Edit1KeyDown(platform::Object*, std::uint16_t&, platform::ShiftState) {}
void TForm1::Edit1KeyUp(platform::Object*, std::uint16_t&, platform::ShiftState) {}
void TForm1::Edit1KeyPress(platform::Object*, char16_t&) {}
void TForm1::Memo1KeyDown(platform::Object*, std::uint16_t&, platform::ShiftState) {}
void TForm1::Memo1DblClick(platform::Object*) {}
void TForm1::Button7Click(platform::Object*) {}
void TForm1::Button9Click(platform::Object*) {}
