#include "platform/jpeg_decoder.h"

#include <csetjmp>
#include <cstddef>
// clang-format off
#include <cstdio>  // jpeglib.h uses FILE without including it
#include <jpeglib.h>
// clang-format on

namespace platform {

namespace {

constexpr unsigned long kMaxPixels = 64UL * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// What the decoder works on, kept in the caller's frame so that nothing the jump skips over
// owns a resource.
struct Decoding {
    jpeg_decompress_struct info;
    ErrorManager errors;
    std::span<const unsigned char> jpeg;
    DecodedImage* image;
    int shownWidth;
    int shownHeight;
};

constexpr unsigned kScaleSteps = 8;

// The smallest scale n/8 whose output covers the shown size; the stored size without one.
void ChooseScale(Decoding* d) {
    if (d->shownWidth <= 0 || d->shownHeight <= 0)
        return;
    d->info.scale_denom = kScaleSteps;
    for (unsigned n = 1; n <= kScaleSteps; ++n) {
        d->info.scale_num = n;
        jpeg_calc_output_dimensions(&d->info);
        if (d->info.output_width >= static_cast<unsigned>(d->shownWidth) &&
            d->info.output_height >= static_cast<unsigned>(d->shownHeight))
            return;
    }
}

[[noreturn]] void JumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void PrintNothing(j_common_ptr) {}

// Has no object with a destructor of its own: the error exit's longjmp lands here.
bool Decode(Decoding* d) {
    if (setjmp(d->errors.jump) != 0)
        return false;
    jpeg_create_decompress(&d->info);
    jpeg_mem_src(&d->info, d->jpeg.data(), static_cast<unsigned long>(d->jpeg.size()));
    if (jpeg_read_header(&d->info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (static_cast<unsigned long>(d->info.image_width) * d->info.image_height > kMaxPixels) {
        return false;
    }
    d->info.out_color_space = JCS_RGB;
    ChooseScale(d);
    jpeg_start_decompress(&d->info);
    if (d->info.output_components != 3)
        return false;

    const std::size_t stride = static_cast<std::size_t>(d->info.output_width) * 3;
    d->image->width = static_cast<int>(d->info.output_width);
    d->image->height = static_cast<int>(d->info.output_height);
    d->image->rgb.resize(stride * d->info.output_height);
    while (d->info.output_scanline < d->info.output_height) {
        JSAMPROW row = d->image->rgb.data() + stride * d->info.output_scanline;
        jpeg_read_scanlines(&d->info, &row, 1);
    }
    jpeg_finish_decompress(&d->info);
    return d->errors.base.num_warnings == 0;
}

}  // namespace

bool DecodeJpeg(std::span<const unsigned char> jpeg, DecodedImage& image, int shownWidth,
                int shownHeight) {
    Decoding d{};
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = JumpBack;
    d.errors.base.output_message = PrintNothing;
    d.jpeg = jpeg;
    d.image = &image;
    d.shownWidth = shownWidth;
    d.shownHeight = shownHeight;
    image = {};

    struct Destroy {
        jpeg_decompress_struct* info;
        ~Destroy() { jpeg_destroy_decompress(info); }
    } destroy{&d.info};

    const bool decoded = Decode(&d);
    if (!decoded)
        image = {};
    return decoded;
}

}  // namespace platform
