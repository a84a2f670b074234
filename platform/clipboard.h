#pragma once
// The system clipboard's plain text.

#include <string>
#include <string_view>

namespace platform {

class Clipboard {
  public:
    // The clipboard's text up to its first NUL character; the empty text when it holds none.
    static std::u16string AsText();
    // Empties the clipboard of everything it held, then puts `text` on it as its text.
    static void SetAsText(std::u16string_view text);
};

}  // namespace platform
