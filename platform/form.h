#pragma once
// The top-level window and the owner of its controls. A form has a fixed client area, a
// caption and a dialog frame without minimise or maximise button, stays on top of other
// windows and is centred on the screen when shown. It creates each control with its bounds,
// text, font and hint, sets the tab order, and destroys a control on Release. One
// implementation, on Qt Widgets, lives in form_qt.cpp; no Qt type appears here.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/controls.h"

namespace platform {

// A rectangle in the client area, in pixels at 96 dots per inch.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// A font requested by face name and character height in pixels. The system substitutes a
// face it lacks.
struct Font {
    std::string_view face;
    int pixelHeight = 0;
    bool bold = false;
    std::optional<Color> color;  // none: the system's window-text colour
};

enum class TextAlignment { Left, Center };

// What a control is created with. A control without text or hint ignores those fields.
struct ControlSpec {
    Bounds bounds;
    std::u16string_view text;
    const Font* font = nullptr;  // none: the window font
    std::u16string_view hint;    // empty: no hint
    TextAlignment alignment = TextAlignment::Left;
};

class Form : public Object {
  public:
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Runs once, when the form and all of its controls exist (see NewForm).
    NotifyEvent OnCreate;

    void SetCaption(std::u16string_view caption);
    // The icon of the program's taskbar entry, from a BMP image.
    void SetIcon(std::span<const unsigned char> bmp);
    // Shows the window, centred on the screen.
    void Show();

    // Each control is created visible, above the controls created before it, and owned by the
    // form until Release or the form's end.
    Button* CreateButton(const ControlSpec& spec);
    BitButton* CreateBitButton(const ControlSpec& spec, std::span<const unsigned char> glyphBmp);
    Label* CreateLabel(const ControlSpec& spec);
    Edit* CreateEdit(const ControlSpec& spec);
    Memo* CreateMemo(const ControlSpec& spec);
    Image* CreateImage(const ControlSpec& spec);

    // Tab and Shift+Tab visit these controls in this order, skipping hidden ones.
    void SetTabOrder(std::span<WinControl* const> order);

    // Destroys an owned control the first time and empties the reference; does nothing when
    // the reference is already empty.
    template <class T>
    void Release(T*& control) {
        if (control == nullptr)
            return;
        ReleaseControl(control);
        control = nullptr;
    }

    QWidget* Widget() const { return window_; }

  protected:
    // A hidden window with a client area of `clientWidth` × `clientHeight` and the window font
    // `font`, which the controls created without a font of their own use.
    Form(int clientWidth, int clientHeight, const Font& font);

  private:
    template <class T, class... Args>
    friend T* NewForm(Args&&... args);

    void RunOnCreate();
    void ReleaseControl(Control* control);
    template <class T>
    T* Adopt(T* control, const ControlSpec& spec);

    QWidget* window_;
    std::vector<std::unique_ptr<Control>> controls_;
};

// Creates a form as the application does: constructs it, then runs its OnCreate. The form
// stays hidden.
template <class T, class... Args>
T* NewForm(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    form->RunOnCreate();
    return form.release();
}

}  // namespace platform
