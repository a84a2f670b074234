// The artwork files, included byte for byte.
    .section .rodata.trelmondavix_artwork, "a"
    .globl trelmondavix_start_picture
trelmondavix_start_picture:
    .incbin "start_picture.jpg"
    .globl trelmondavix_start_picture_end
trelmondavix_start_picture_end:
    .globl trelmondavix_back_glyph
trelmondavix_back_glyph:
    .incbin "back_glyph.bmp"
    .globl trelmondavix_back_glyph_end
trelmondavix_back_glyph_end:
    .globl trelmondavix_app_icon
trelmondavix_app_icon:
    .incbin "app_icon.bmp"
    .globl trelmondavix_app_icon_end
trelmondavix_app_icon_end:
    .section .note.GNU-stack, "", @progbits
