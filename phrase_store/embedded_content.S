// The converter's output, included byte for byte.
    .section .rodata.phrase_content, "a"
    .balign 64
    .globl trelmondavix_phrase_content
trelmondavix_phrase_content:
    .incbin "phrases.bin"
    .globl trelmondavix_phrase_content_end
trelmondavix_phrase_content_end:
    .section .note.GNU-stack, "", @progbits
