/*
 * Defines the five TForm1 handlers that LayOutMainForm binds to the training controls, with empty
 * bodies.
 */
#include "window/main_form.h"

void TForm1::Button2Click(platform::Object*) {}
void TForm1::Button3Click(platform::Object*) {}
void TForm1::Button5Click(platform::Object*) {}
void TForm1::Button6Click(platform::Object*) {}
void TForm1::Edit2KeyDown(platform::Object*, std::uint16_t&, platform::ShiftState) {}
