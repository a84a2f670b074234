/*
 * Turns UTF-16 text into UTF-8 for messages, escaping the units that would be unreadable or have
 * no valid UTF-8 form.
 */
#include "tests/support/printable.h"

#include <QLatin1String>
#include <QString>
#include <cstdio>

std::string Printable(std::u16string_view text, std::size_t limit) {
    QString shown;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const char16_t unit = text[i];
        // A pair is taken whole, even when its second half lies at the limit, so the cut does not
        // split it.
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() &&
                          text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pair) {
            shown += QChar(unit);
            shown += QChar(text[++i]);
        } else if (unit < 0x20 || (unit >= 0xD800 && unit <= 0xDFFF) || unit == 0xFFFF) {
            // Room for the backslash, the u, four hex digits and the terminator: 7 bytes.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(unit));
            shown += QLatin1String(escaped);
        } else {
            shown += QChar(unit);
        }
    }
    std::string utf8 = shown.toStdString();
    if (text.size() > limit)
        utf8 += "... (" + std::to_string(text.size()) + " units)";
    return utf8;
}
