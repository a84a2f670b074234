#pragma once
// The layout of TForm1, declared once: the window's properties, its 20 controls in creation
// order with their bounds, texts, fonts and hints, the tab order and the bindings of the 18
// handlers. TForm1's constructor applies it.

#include "platform/form.h"

class TForm1;

inline constexpr int kClientWidth = 417;
inline constexpr int kClientHeight = 189;
// The window font: Edit2 and BitBtn1, the controls without a font of their own, use it.
inline constexpr platform::Font kWindowFont{"MS Sans Serif", 10, false, std::nullopt};

// Sets the caption and the icon, creates the controls, sets the tab order and binds the
// handlers, OnCreate included.
void LayOutMainForm(TForm1& form);
