#pragma once
// The screens of TForm1 as lists of its controls: what start-up, "Dictionary", back and the
// training buttons hide and show. Each list is in the order its switch goes through it, which
// decides where the focus moves while controls disappear; the switches themselves are the
// handlers in main_form.cpp and training_screen.cpp.

#include <span>
#include <vector>

#include "platform/controls.h"

class TForm1;

using ControlList = std::vector<platform::Control*>;

// Every control of the dictionary and the training screen, in the order start-up hides them.
ControlList ModeScreenControls(const TForm1& form);
// The same controls in the order back hides them: "Clear" last.
ControlList ModeScreenControlsOnBack(const TForm1& form);
// What entering either mode hides of the start screen, first of all; the update notice is
// released instead.
ControlList StartScreenControls(const TForm1& form);
// The three mode buttons, in the order back shows them.
ControlList ModeButtonsOnBack(const TForm1& form);
// The dictionary screen, in the order "Dictionary" shows it.
ControlList DictionaryScreenControls(const TForm1& form);
// What the training buttons hide of the dictionary screen after the start screen: its other
// controls are hidden on every screen they can be pressed from.
ControlList DictionaryControlsHiddenForTraining(const TForm1& form);
// The training screen, in the order the training buttons show it.
ControlList TrainingScreenControls(const TForm1& form);

// Hides, or shows, the controls one after another in list order.
void HideControls(std::span<platform::Control* const> controls);
void ShowControls(std::span<platform::Control* const> controls);
