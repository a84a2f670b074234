/*
 * Exposes the embedded images as spans that point straight at their bytes, so nothing is copied.
 */
#include "resources/artwork.h"

// Each image has a symbol at its first byte and one just past its last. C linkage keeps these
// names unmangled.
extern "C" const unsigned char trelmondavix_start_picture[];
extern "C" const unsigned char trelmondavix_start_picture_end[];
extern "C" const unsigned char trelmondavix_back_glyph[];
extern "C" const unsigned char trelmondavix_back_glyph_end[];
extern "C" const unsigned char trelmondavix_app_icon[];
extern "C" const unsigned char trelmondavix_app_icon_end[];

std::span<const unsigned char> StartPicture() {
    return {trelmondavix_start_picture, trelmondavix_start_picture_end};
}

std::span<const unsigned char> BackGlyph() {
    return {trelmondavix_back_glyph, trelmondavix_back_glyph_end};
}

std::span<const unsigned char> ApplicationIcon() {
    return {trelmondavix_app_icon, trelmondavix_app_icon_end};
}
