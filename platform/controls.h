#pragma once
// The controls the window is built from, as the handlers see them: buttons, a bit button with
// a glyph, labels, edits, a memo and an image, each owned by its form. One implementation,
// on Qt Widgets, lives in controls_qt.cpp; no Qt type appears here.
//
// Semantics the handlers rely on:
// - Edit::SetText compares first; a different text runs OnChange before SetText returns
//   (also nested inside OnChange). Edit::Clear empties without comparing.
// - Key handlers see every key-down, key-up and key-press with its virtual key code and never
//   consume it: the control's own handling follows. A handler that changes the key changes
//   nothing. A held key repeats its key-down and key-press, and raises one key-up at the end.
// - The memo's lines are logical lines: a line wrapped on screen keeps one number.
// - Edits and the memo have no length limit.
// README.md beside this file says more.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class QWidget;

namespace platform {

// Virtual key codes the handlers test.
inline constexpr std::uint16_t kKeyEnter = 13;
inline constexpr std::uint16_t kKeyEscape = 27;
inline constexpr std::uint16_t kKeyUp = 38;

// The modifier keys held with a key. Handlers receive it and never read it.
struct ShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The sender of an event: a control or the form.
class Object {
  public:
    virtual ~Object() = default;
};

using NotifyEvent = std::function<void(Object* sender)>;
using KeyEvent = std::function<void(Object* sender, std::uint16_t& key, ShiftState shift)>;
using KeyPressEvent = std::function<void(Object* sender, char16_t& key)>;

class Control : public Object {
  public:
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void Show();
    void Hide();
    // The control's own visibility, whether or not its window is on screen.
    bool Visible() const;

    QWidget* Widget() const { return widget_; }

  protected:
    explicit Control(QWidget* widget);

  private:
    QWidget* widget_;
};

// A control that can take the keyboard focus.
class WinControl : public Control {
  public:
    void SetFocus();

  protected:
    using Control::Control;
};

class Button : public WinControl {
  public:
    NotifyEvent OnClick;

  protected:
    friend class Form;
    // The control makes its widget as a child of `parent`.
    explicit Button(QWidget* parent);
};

// A button that shows a glyph and no text.
class BitButton : public Button {
  public:
    // Sets the glyph from an uncompressed BMP image, drawn centred on the button at its own
    // size. False, and no glyph, when the data is no BMP.
    bool SetGlyph(std::span<const unsigned char> bmp);

  private:
    friend class Form;
    using Button::Button;
};

// A label fits its text: it takes the width of its text on one line, keeping its left edge
// and its height. It never wraps; what lies beyond the window's right edge is cut off.
class Label : public Control {
  public:
    std::u16string Text() const;
    void SetText(std::u16string_view text);

  private:
    friend class Form;
    explicit Label(QWidget* parent);
};

class Edit : public WinControl {
  public:
    std::u16string Text() const;
    // Compares first: an equal text changes nothing and raises no OnChange. A write of the
    // same length keeps the caret, any other puts it after the last character.
    void SetText(std::u16string_view text);
    // Sets the empty text without comparing. OnChange follows when the text was not empty;
    // clearing an empty edit raises none.
    void Clear();
    // The edit's own paste: the clipboard's text at the caret, in place of the selection.
    // OnChange follows when the text changed. Line breaks in the pasted text are kept in the
    // text (the edit shows them as blanks).
    void PasteFromClipboard();
    // The start of the selection, or the caret's position when nothing is selected.
    int SelStart() const;
    // Puts the caret before character `position`, with nothing selected.
    void SetSelStart(int position);

    NotifyEvent OnChange;
    KeyEvent OnKeyDown;
    KeyEvent OnKeyUp;
    KeyPressEvent OnKeyPress;

  private:
    friend class Form;
    explicit Edit(QWidget* parent);
};

// The lines of a memo, numbered from 0.
class MemoLines {
  public:
    int Count() const;
    // Line i without its line break; a line that does not exist reads as the empty text.
    std::u16string operator[](int i) const;
    // A line holding line breaks becomes several lines.
    void Add(std::u16string_view line);
    // Puts a new line in front of line `index`; an index past the last line appends.
    void Insert(int index, std::u16string_view line);
    void Clear();
    // Between BeginUpdate and EndUpdate the lines change without being laid out on screen;
    // EndUpdate shows them all at once. Pairs nest.
    void BeginUpdate();
    void EndUpdate();

  private:
    friend class Memo;
    explicit MemoLines(QWidget* editor) : editor_(editor) {}
    QWidget* editor_;
};

// A read-only, word-wrapped text box with a vertical scroll bar.
class Memo : public WinControl {
  public:
    struct Point {
        int X = 0;
        int Y = 0;
    };

    MemoLines& Lines() { return lines_; }
    const MemoLines& Lines() const { return lines_; }
    // Y is the line that holds the start of the selection; X the column there.
    Point CaretPos() const;
    // Puts the caret before character `position` of the whole text, with nothing selected;
    // each line break counts as one character.
    void SetSelStart(int position);
    // Removes all lines.
    void Clear();

    // Runs after the memo's own handling of the double-click, which selects the word there.
    NotifyEvent OnDblClick;
    KeyEvent OnKeyDown;

  private:
    friend class Form;
    explicit Memo(QWidget* parent);
    MemoLines lines_;
};

// A picture shown stretched to the control's size.
class Image : public Control {
  public:
    // Decodes a baseline JPEG with libjpeg. False when the data is no JPEG it can decode.
    bool LoadJpeg(std::span<const unsigned char> jpeg);

  private:
    friend class Form;
    explicit Image(QWidget* parent);
};

}  // namespace platform
