#pragma once
// JPEG decoding through libjpeg's decompression interface, into rows of 8-bit RGB. Free of
// Qt; the image control shows what it decodes. Bad data gives false, never an exit: libjpeg's
// error exit jumps back into the decoder without crossing a C++ frame, and prints nothing.

#include <span>
#include <vector>

namespace platform {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // height rows of width × 3 bytes, top row first
};

// False, and an empty image, when the data is no JPEG that libjpeg decodes without an error
// or a warning (a truncated or corrupt file warns), or when it is larger than 64 megapixels.
// With a shown size, decodes at the smallest of libjpeg's scales (n/8 of the stored size, n
// from 1 to 8) that still covers shownWidth × shownHeight: a picture that is shown smaller than
// it is stored decodes in a fraction of the time. Without one (0 × 0), at the stored size.
bool DecodeJpeg(std::span<const unsigned char> jpeg, DecodedImage& image, int shownWidth = 0,
                int shownHeight = 0);

}  // namespace platform
