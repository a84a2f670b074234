#pragma once
// The virtual key code of a Qt key event, as the key handlers receive it: the code of the
// physical key on a US or Russian layout, whatever the modifiers. 0 for a key without one.

#include <cstdint>

class QKeyEvent;

namespace platform {

std::uint16_t VirtualKeyOf(const QKeyEvent& event);

}  // namespace platform
