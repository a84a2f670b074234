#include "window/main_form.h"

void TForm1::Button4Click(platform::Object*) {}
