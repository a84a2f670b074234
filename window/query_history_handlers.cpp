#include "window/main_form.h"

void TForm1::Button8Click(platform::Object*) {}
