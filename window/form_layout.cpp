/*
 * Builds the main window from one table, in which each row names a TForm1 member and the type of
 * that member selects how its control is made. LayOutMainForm sets the caption and icon, passes
 * the rows to Create in order, collects the controls that take part in tabbing for SetTabOrder,
 * and last binds the events through Handler. Creation has to come before binding, since the
 * bindings go through the members that Create fills.
 */
#include "window/form_layout.h"

#include <array>
#include <string>
#include <utility>
#include <variant>

#include "phrase_store/phrase_table.h"
#include "resources/artwork.h"
#include "window/built_in_texts.h"
#include "window/main_form.h"

namespace {

using platform::BitButton;
using platform::Bounds;
using platform::Button;
using platform::Color;
using platform::ControlSpec;
using platform::Edit;
using platform::Font;
using platform::Image;
using platform::Label;
using platform::Memo;
using platform::TextAlignment;

constexpr Color kGreen{0, 128, 0};
constexpr Color kOlive{128, 128, 0};
constexpr Color kBlack{0, 0, 0};

constexpr Font kResultFont{"MS Sans Serif", 10, true, std::nullopt};     // Memo1, Edit1
constexpr Font kYourWordFont{"Times New Roman", 12, true, kGreen};       // Label1
constexpr Font kQuestionFont{"MS Sans Serif", 13, true, kOlive};         // Label2, Label5
constexpr Font kPromptFont{"MS Sans Serif", 16, false, std::nullopt};    // Label3, Label4
constexpr Font kNoticeFont{"MS Sans Serif", 10, true, kGreen};           // Label7
constexpr Font kModeFont{"Times New Roman", 16, false, std::nullopt};    // Button1 to Button3
constexpr Font kButtonFont{"Times New Roman", 12, false, std::nullopt};  // Button4, 6 to 9
// Differs from kButtonFont only in naming its colour instead of leaving it unset.
constexpr Font kOkFont{"Times New Roman", 12, false, kBlack};            // Button5

constexpr TextAlignment kLeft = TextAlignment::Left;
constexpr TextAlignment kCenter = TextAlignment::Center;
constexpr int kNoTab = -1;
// One more than the highest tab order in the table, 12. The numbers 0 to 12 must each be used
// once: a higher one would write past the array, and a gap would leave a null pointer in it.
constexpr int kTabStops = 13;

using Member = std::variant<Button * TForm1::*, BitButton * TForm1::*, Label * TForm1::*,
                            Edit * TForm1::*, Memo * TForm1::*, Image * TForm1::*>;

// One line of the layout table. The text and hint are views and the font is a pointer, so what
// they refer to must live until the control has been created.
struct ControlRow {
    Member control;
    Bounds bounds;
    std::u16string_view text;
    const Font* font;
    std::u16string_view hint;
    TextAlignment alignment;
    int tabOrder;
};

// Creates the control of one row into its member; returns it when it takes part in the tab
// order.
platform::WinControl* Create(TForm1& form, const ControlRow& row) {
    struct Creator {
        TForm1& form;
        const ControlSpec& spec;
        // The assignment fills the form's member, and the same pointer goes back to the caller for
        // the tab order.
        platform::WinControl* operator()(Button* TForm1::*m) {
            return form.*m = form.CreateButton(spec);
        }
        platform::WinControl* operator()(BitButton* TForm1::*m) {
            return form.*m = form.CreateBitButton(spec, BackGlyph());
        }
        // Labels stay out of the tab order, so there is nothing to return; their rows carry
        // kNoTab, which keeps this null out of the array.
        platform::WinControl* operator()(Label* TForm1::*m) {
            form.*m = form.CreateLabel(spec);
            return nullptr;
        }
        platform::WinControl* operator()(Edit* TForm1::*m) {
            return form.*m = form.CreateEdit(spec);
        }
        platform::WinControl* operator()(Memo* TForm1::*m) {
            return form.*m = form.CreateMemo(spec);
        }
        platform::WinControl* operator()(Image* TForm1::*m) {
            // The member is set first, because the picture is loaded through it.
            form.*m = form.CreateImage(spec);
            (form.*m)->LoadJpeg(StartPicture());
            return nullptr;
        }
    };
    const ControlSpec spec{row.bounds, row.text, row.font, row.hint, row.alignment};
    // The pointer type held in row.control picks the overload. A new kind of control in Member
    // needs its own overload, or this line does not compile.
    return std::visit(Creator{form, spec}, row.control);
}

// Args is deduced from the handler, so one template serves clicks, with no extra arguments, and
// key events. A reference such as Key's std::uint16_t& stays a reference all the way, so a handler
// that changes it changes the caller's variable.
template <class... Args>
auto Handler(TForm1& form, void (TForm1::*handler)(platform::Object*, Args...)) {
    // The form is captured by reference, so the callback must not be run after the form is gone.
    return [&form, handler](platform::Object* sender, Args... args) {
        (form.*handler)(sender, std::forward<Args>(args)...);
    };
}

}  // namespace

void LayOutMainForm(TForm1& form) {
    const std::string pairs = std::to_string(kBuiltPairCount);
    // Copying char by char into UTF-16 works because std::to_string gives only ASCII digits here.
    form.SetCaption(u"Trelmondavix " + std::u16string(pairs.begin(), pairs.end()));
    form.SetIcon(ApplicationIcon());

    // Kept in a local variable because the row of Label7 holds only a view of it, which is read
    // when that row reaches Create.
    const std::u16string notice = u"update at " + std::u16string(kDownloadAddress);
    // Creation order, which is also the painting order: later controls lie above earlier
    // ones, and the buttons, edits and the memo above all labels and the picture. Every label
    // fits its text: the width of one with text is only that of its text in the original font.
    // clang-format off
    const ControlRow controls[] = {
        // control, {left, top, width, height}, text, font (none: the window font), hint,
        // alignment, tab order
        {&TForm1::Label1, {9, 139, 60, 15}, u"Your word :", &kYourWordFont, {}, kLeft, kNoTab},
        {&TForm1::Label2, {7, 7, 0, 16}, {}, &kQuestionFont, {}, kLeft, kNoTab},
        {&TForm1::Label3, {7, 39, 0, 20}, {}, &kPromptFont, {}, kLeft, kNoTab},
        {&TForm1::Label4, {7, 96, 0, 20}, {}, &kPromptFont, {}, kLeft, kNoTab},
        {&TForm1::Label5, {7, 127, 0, 16}, {}, &kQuestionFont, {}, kLeft, kNoTab},
        {&TForm1::ImageDorvel, {8, 80, 402, 108}, {}, nullptr, {}, kLeft, kNoTab},
        {&TForm1::Label7, {88, 176, 233, 13}, notice, &kNoticeFont, {}, kCenter, kNoTab},
        {&TForm1::Button1, {7, 7, 402, 25}, u"Dictionary", &kModeFont, {}, kLeft, 0},
        {&TForm1::Button2, {7, 33, 402, 25}, u"English-Russian training", &kModeFont, {}, kLeft, 1},
        {&TForm1::Button3, {7, 59, 402, 25}, u"Russian-English training", &kModeFont, {}, kLeft, 2},
        {&TForm1::Button4, {360, 137, 49, 20}, u"Search", &kButtonFont,
            u"or press \"Enter\"", kLeft, 3},
        {&TForm1::Memo1, {0, 0, 417, 137}, {}, &kResultFont,
            u"Double-click or press \"Enter\" on any line to get translation", kLeft, 4},
        {&TForm1::Edit1, {75, 137, 278, 21}, {}, &kResultFont,
            u"press \"Up\" to  select  a word above", kLeft, 5},
        {&TForm1::BitBtn1, {360, 160, 50, 20}, {}, nullptr, {}, kLeft, 6},
        {&TForm1::Edit2, {7, 75, 346, 21}, {}, nullptr, {}, kLeft, 7},
        {&TForm1::Button5, {360, 75, 50, 20}, u"Ok", &kOkFont, u"or press \"Enter\"", kLeft, 8},
        {&TForm1::Button6, {360, 104, 50, 20}, u"More", &kButtonFont,
            u"or press \"Esc\"", kLeft, 9},
        {&TForm1::Button7, {8, 160, 57, 20}, u"Clear", &kButtonFont, {}, kLeft, 10},
        {&TForm1::Button8, {224, 160, 129, 20}, u"History", &kButtonFont, {}, kLeft, 11},
        {&TForm1::Button9, {75, 160, 134, 20}, u"Paste", &kButtonFont, {}, kLeft, 12},
    };
    // clang-format on

    std::array<platform::WinControl*, kTabStops> tabOrder{};
    for (const ControlRow& row : controls) {
        platform::WinControl* control = Create(form, row);
        if (row.tabOrder != kNoTab)
            tabOrder[row.tabOrder] = control;
    }
    // Called after the loop, when every slot has its control; the slots follow the tab numbers,
    // not the creation order.
    form.SetTabOrder(tabOrder);

    // Bound only after all the controls exist, so nothing that happens while they are being
    // created can run a handler on a half-built form.
    form.OnCreate = Handler(form, &TForm1::FormCreate);
    form.Button1->OnClick = Handler(form, &TForm1::Button1Click);
    form.Button2->OnClick = Handler(form, &TForm1::Button2Click);
    form.Button3->OnClick = Handler(form, &TForm1::Button3Click);
    form.Button4->OnClick = Handler(form, &TForm1::Button4Click);
    form.Memo1->OnDblClick = Handler(form, &TForm1::Memo1DblClick);
    form.Memo1->OnKeyDown = Handler(form, &TForm1::Memo1KeyDown);
    form.Edit1->OnChange = Handler(form, &TForm1::Edit1Change);
    form.Edit1->OnKeyDown = Handler(form, &TForm1::Edit1KeyDown);
    form.Edit1->OnKeyPress = Handler(form, &TForm1::Edit1KeyPress);
    form.Edit1->OnKeyUp = Handler(form, &TForm1::Edit1KeyUp);
    form.BitBtn1->OnClick = Handler(form, &TForm1::BitBtn1Click);
    form.Edit2->OnKeyDown = Handler(form, &TForm1::Edit2KeyDown);
    form.Button5->OnClick = Handler(form, &TForm1::Button5Click);
    form.Button6->OnClick = Handler(form, &TForm1::Button6Click);
    form.Button7->OnClick = Handler(form, &TForm1::Button7Click);
    form.Button8->OnClick = Handler(form, &TForm1::Button8Click);
    form.Button9->OnClick = Handler(form, &TForm1::Button9Click);
}
