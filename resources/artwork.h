#pragma once
// The window's artwork, embedded in the executable: the start-screen banner (a baseline JPEG
// of 1362 × 422), the back button's glyph (a 32-bit BMP of 50 × 16) and the application icon
// (a 16-colour BMP of 32 × 32). make_artwork.py makes them.

#include <span>

std::span<const unsigned char> StartPicture();
std::span<const unsigned char> BackGlyph();
std::span<const unsigned char> ApplicationIcon();
