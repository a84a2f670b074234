// The input box Edit1 and the result box Memo1 of the dictionary screen: search as the text
// changes, "Paste", "Clear", Enter and Up in the input box, and taking a result line back
// into the input box with Enter or a double-click.

#include "window/input_box.h"

#include <string>

#include "dictionary/query_normalizer.h"
#include "dictionary/search_state.h"
#include "platform/clipboard.h"
#include "window/main_form.h"
#include "window/search_driver.h"

std::uint8_t SuppressSearch = 0;
std::uint8_t CaretToEnd = 0;

namespace {

// Writes the line of Memo1's caret into Edit1; a line that differs is searched through
// Edit1's change event, an equal one changes nothing.
void TakeCaretLine(TForm1& form) {
    const int line = form.Memo1->CaretPos().Y;
    form.Edit1->SetText(form.Memo1->Lines()[line]);
}

}  // namespace

void TForm1::Edit1Change(platform::Object*) {
    if (SuppressSearch == 1)
        return;
    // A normalised text differs, so this write runs Edit1Change once more, nested, which
    // finds nothing left to replace and searches; an unchanged text is not written at all.
    Edit1->SetText(NormalizeQuery(Edit1->Text()));
    SearchWord();
}

void TForm1::Edit1KeyDown(platform::Object*, std::uint16_t& Key, platform::ShiftState) {
    if (Key == platform::kKeyEnter)
        SearchWord();
    if (Key == platform::kKeyUp) {
        if (ResultCount == 0 && VariantCount == 1) {
            Edit1->SetText(Memo1->Lines()[0]);
            CaretToEnd = 1;
        } else if (ResultCount > 0 || VariantCount > 0) {
            Memo1->SetFocus();
            Memo1->SetSelStart(0);
        }
    }
}

void TForm1::Edit1KeyUp(platform::Object*, std::uint16_t&, platform::ShiftState) {
    if (CaretToEnd == 1) {
        CaretToEnd = 0;
        Edit1->SetSelStart(static_cast<int>(Edit1->Text().size()));
    }
}

void TForm1::Edit1KeyPress(platform::Object*, char16_t&) {}

void TForm1::Memo1KeyDown(platform::Object*, std::uint16_t& Key, platform::ShiftState) {
    if (Key == platform::kKeyEnter)
        TakeCaretLine(*this);
}

void TForm1::Memo1DblClick(platform::Object*) {
    TakeCaretLine(*this);
}

void TForm1::Button7Click(platform::Object*) {
    Edit1->Clear();
    Edit1->SetFocus();
}

void TForm1::Button9Click(platform::Object*) {
    const std::u16string text = NormalizeQuery(platform::Clipboard::AsText());
    platform::Clipboard::SetAsText(text);
    SuppressSearch = 1;
    Edit1->Clear();
    Edit1->PasteFromClipboard();
    SearchWord();
    SuppressSearch = 0;
}
