/*
 * Turns the form's control pointers into ordered lists, built afresh at each call, and walks such
 * a list to hide or show it. The lists own nothing and the walks test no pointer, so the controls
 * must exist first.
 */
#include "window/screens.h"

#include "window/main_form.h"

ControlList ModeScreenControls(const TForm1& f) {
    return {f.Button4, f.Button5, f.Button6, f.Button7, f.Button8, f.Button9, f.Memo1,  f.Edit1,
            f.Label1,  f.Label2,  f.Label3,  f.Label4,  f.Label5,  f.Edit2,   f.BitBtn1};
}

// Must hold the same controls as ModeScreenControls; only Button7 moves, from fourth place to
// last.
ControlList ModeScreenControlsOnBack(const TForm1& f) {
    return {f.Button4, f.Button5, f.Button6, f.Button8, f.Button9, f.Memo1,   f.Edit1,  f.Label1,
            f.Label2,  f.Label3,  f.Label4,  f.Label5,  f.Edit2,   f.BitBtn1, f.Button7};
}

ControlList StartScreenControls(const TForm1& f) {
    return {f.ImageDorvel, f.Button1, f.Button2, f.Button3};
}

// ImageDorvel is left out, so it stays hidden after back.
ControlList ModeButtonsOnBack(const TForm1& f) {
    return {f.Button2, f.Button3, f.Button1};
}

ControlList DictionaryScreenControls(const TForm1& f) {
    return {f.Memo1, f.Edit1, f.Button4, f.Button7, f.Button8, f.Button9, f.Label1, f.BitBtn1};
}

ControlList DictionaryControlsHiddenForTraining(const TForm1& f) {
    return {f.Button4, f.Button9, f.Label1, f.Edit1};
}

ControlList TrainingScreenControls(const TForm1& f) {
    return {f.BitBtn1, f.Label2, f.Label3, f.Edit2, f.Label4, f.Label5, f.Button5, f.Button6};
}

// The span only views the list; a temporary vector passed directly lives until the call ends.
void HideControls(std::span<platform::Control* const> controls) {
    for (platform::Control* control : controls)
        control->Hide();
}

void ShowControls(std::span<platform::Control* const> controls) {
    for (platform::Control* control : controls)
        control->Show();
}
