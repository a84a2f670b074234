/*
 * Turns a Qt key event into a virtual key code by trying a series of mappings, from the most
 * specific to the most general. Keypad keys come first, then letters, digits and function keys,
 * whose codes follow by arithmetic, then a switch over named keys and US symbols. What is still
 * unmatched goes to the Russian letters, and a key found nowhere gives 0. No state is kept between
 * calls.
 */
#include "platform/virtual_key_qt.h"

#include <QKeyEvent>
#include <string_view>

namespace platform {

namespace {

// The comment beside each code shows the plain and the shifted character of that key on a US
// keyboard.
constexpr std::uint16_t kOem1 = 186;       // ; :
constexpr std::uint16_t kOemPlus = 187;    // = +
constexpr std::uint16_t kOemComma = 188;   // , <
constexpr std::uint16_t kOemMinus = 189;   // - _
constexpr std::uint16_t kOemPeriod = 190;  // . >
constexpr std::uint16_t kOem2 = 191;       // / ?
constexpr std::uint16_t kOem3 = 192;       // ` ~
constexpr std::uint16_t kOem4 = 219;       // [ {
constexpr std::uint16_t kOem5 = 220;       // \ |
constexpr std::uint16_t kOem6 = 221;       // ] }
constexpr std::uint16_t kOem7 = 222;       // ' "

// The Russian letters in the order of the Latin keys that carry them (ЙЦУКЕН on QWERTY).
constexpr std::u16string_view kRussianLetters = u"ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ";

// Returns 0 for keys without a keypad code of their own, such as Enter or the arrows, so that
// VirtualKeyOf goes on to its general mappings.
std::uint16_t KeypadKey(int key) {
    // Keypad digits have codes separate from the top row: keypad 5 gives 96 + 5 = 101, while the
    // top-row 5 gives 53.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::uint16_t>(96 + key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
        // The decimal key types a point or a comma depending on the layout, but it is the same
        // key.
        case Qt::Key_Comma:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            return 0;
    }
}

std::uint16_t RussianLetterKey(int key) {
    // These seven letters sit on keys that carry punctuation on a US keyboard, so they have no
    // place in kRussianLetters.
    switch (key) {
        case 0x0425:
            return kOem4;  // Х
        case 0x042A:
            return kOem6;  // Ъ
        case 0x0416:
            return kOem1;  // Ж
        case 0x042D:
            return kOem7;  // Э
        case 0x0411:
            return kOemComma;  // Б
        case 0x042E:
            return kOemPeriod;  // Ю
        case 0x0401:
            return kOem3;  // Ё
        default:
            break;
    }
    // The position in the string is the distance from A: Й is at index 16, and 'A' + 16 is 'Q'.
    const std::size_t at = kRussianLetters.find(static_cast<char16_t>(key));
    return at == std::u16string_view::npos ? 0 : static_cast<std::uint16_t>('A' + at);
}

}  // namespace

std::uint16_t VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    // This test must precede the digit test below, because Qt gives keypad and top-row digits the
    // same key value and only the modifier tells them apart.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (const std::uint16_t code = KeypadKey(key))
            return code;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        // Qt's values for these keys equal their ASCII codes, which are also the virtual key
        // codes, so no table is needed.
        return static_cast<std::uint16_t>(key);
    }
    // The codes are consecutive: F1 gives 112, F5 gives 116 and F24 gives 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::uint16_t>(112 + key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab, though the physical key is still Tab.
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Clear:
            return 12;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Print:
            return 44;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Meta:
            return 91;
        case Qt::Key_Menu:
            return 93;
        case Qt::Key_NumLock:
            return 144;
        case Qt::Key_ScrollLock:
            return 145;
        // A shifted symbol comes from the key of its unshifted character.
        case Qt::Key_Exclam:
            return '1';
        case Qt::Key_At:
            return '2';
        case Qt::Key_NumberSign:
            return '3';
        case Qt::Key_Dollar:
            return '4';
        case Qt::Key_Percent:
            return '5';
        case Qt::Key_AsciiCircum:
            return '6';
        case Qt::Key_Ampersand:
            return '7';
        // A keypad asterisk has already returned 106 above, so this one comes from Shift+8. The
        // plus sign below is split from its keypad twin in the same way.
        case Qt::Key_Asterisk:
            return '8';
        case Qt::Key_ParenLeft:
            return '9';
        case Qt::Key_ParenRight:
            return '0';
        case Qt::Key_Semicolon:
        case Qt::Key_Colon:
            return kOem1;
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return kOemPlus;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return kOemComma;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            return kOemMinus;
        case Qt::Key_Period:
        case Qt::Key_Greater:
            return kOemPeriod;
        case Qt::Key_Slash:
        case Qt::Key_Question:
            return kOem2;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
            return kOem3;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft:
            return kOem4;
        case Qt::Key_Backslash:
        case Qt::Key_Bar:
            return kOem5;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight:
            return kOem6;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl:
            return kOem7;
        default:
            return RussianLetterKey(key);
    }
}

}  // namespace platform
