#!/usr/bin/env python3
"""Makes the window's artwork: the start-screen banner, the back button's glyph and the
application icon. The outputs are committed, so the build needs neither this script nor
ImageMagick.

    python3 resources/make_artwork.py            # writes next to this script

The glyph and the icon are drawn here, pixel by pixel; the banner is drawn by ImageMagick's
/usr/bin/convert with the Liberation and DejaVu fonts of Debian.
"""

import math
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONVERT = "/usr/bin/convert"
FONTS = "/usr/share/fonts/truetype"


# --- BMP files -------------------------------------------------------------------------

def bmp_headers(width, height, bits, palette_entries, image_size):
    offset = 14 + 40 + 4 * palette_entries
    file_header = b"BM" + struct.pack("<IHHI", offset + image_size, 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size,
                              3780, 3780, palette_entries, 0)
    return file_header + info_header


def write_bmp32(path, pixels):
    """pixels: rows top first of (r, g, b); written bottom-up, opaque, uncompressed."""
    height, width = len(pixels), len(pixels[0])
    body = bytearray()
    for row in reversed(pixels):
        for r, g, b in row:
            body += bytes((b, g, r, 255))
    with open(path, "wb") as f:
        f.write(bmp_headers(width, height, 32, 0, len(body)) + body)


def write_bmp4(path, indices, palette):
    """indices: rows top first of palette indices 0-15; a 16-colour uncompressed BMP."""
    height, width = len(indices), len(indices[0])
    stride = ((width * 4 + 31) // 32) * 4
    body = bytearray()
    for row in reversed(indices):
        packed = bytearray()
        for x in range(0, width, 2):
            low = row[x + 1] if x + 1 < width else 0
            packed.append(row[x] << 4 | low)
        body += packed + bytes(stride - len(packed))
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    with open(path, "wb") as f:
        f.write(bmp_headers(width, height, 4, 16, len(body)) + table + body)


# --- The back glyph --------------------------------------------------------------------

def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def curve_points(p0, p1, p2, steps=24):
    """A quadratic Bezier curve as a polyline."""
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / steps for i in range(steps + 1))]


def inside_triangle(px, py, a, b, c):
    def side(p, q, r):
        return (p[0] - r[0]) * (q[1] - r[1]) - (q[0] - r[0]) * (p[1] - r[1])
    d1, d2, d3 = side((px, py), a, b), side((px, py), b, c), side((px, py), c, a)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


def back_glyph():
    width, height = 50, 16
    field, lighter, arrow, dot = 72, 118, 206, 232
    # The shaft runs right from the head, then its tail falls away to the lower right.
    shaft = curve_points((15.0, 7.5), (27.0, 7.0), (33.5, 14.5))
    head = ((6.0, 7.5), (16.0, 2.0), (16.0, 13.0))

    def shade(x, y):
        grey = field
        # The lighter curved shape at the right end: a disc cut by the field's edge.
        if math.hypot(x - 55.0, y - 8.0) < 13.0:
            grey = lighter
        on_shaft = any(distance_to_segment(x, y, *shaft[i], *shaft[i + 1]) < 1.35
                       for i in range(len(shaft) - 1))
        if on_shaft or inside_triangle(x, y, *head):
            grey = arrow
        if math.hypot(x - 2.8, y - 7.5) < 1.3:
            grey = dot
        return grey

    pixels = []
    samples = 4
    for y in range(height):
        row = []
        for x in range(width):
            total = sum(shade(x + (i + 0.5) / samples, y + (j + 0.5) / samples)
                        for i in range(samples) for j in range(samples))
            grey = round(total / samples ** 2)
            row.append((grey, grey, grey))
        pixels.append(row)
    return pixels


# --- The application icon --------------------------------------------------------------

# The Windows 16-colour palette.
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, GREEN, GREY, RED, WHITE = 0, 2, 7, 9, 15

# Block letters, 5 × 7.
LETTERS = {
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#.#.#", "#.#.#", "#..##", "#...#"],
    "G": [".####", "#....", "#....", "#.###", "#...#", "#...#", ".####"],
    "Р": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "У": ["#...#", "#...#", "#...#", ".####", "....#", "....#", "####."],
    "С": [".####", "#....", "#....", "#....", "#....", "#....", ".####"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "C": [".####", "#....", "#....", "#....", "#....", "#....", ".####"],
}


def application_icon():
    size = 32
    icon = [[WHITE] * size for _ in range(size)]
    for y in range(21, 31):
        for x in range(1, 31):
            icon[y][x] = GREY

    def write(word, top, colour):
        left = (size - (6 * len(word) - 1)) // 2
        for n, letter in enumerate(word):
            for dy, line in enumerate(LETTERS[letter]):
                for dx, mark in enumerate(line):
                    if mark == "#":
                        icon[top + dy][left + 6 * n + dx] = colour

    write("ENG", 2, GREEN)
    write("РУС", 12, RED)
    write("DIC", 22, BLACK)
    return icon


# --- The banner ------------------------------------------------------------------------

# The banner is shown stretched to 402 × 108 from 1362 × 422 pixels. It is drawn at 1362 × 366,
# the shape it has on screen, in coordinates of the shown size times S, then stretched to 422
# rows, so that the window's squeeze gives back the drawn proportions.
SHOWN_W, SHOWN_H = 402, 108
FILE_W, FILE_H = 1362, 422
S = FILE_W / SHOWN_W
DRAW_H = round(SHOWN_H * S)


def px(value):
    return f"{value * S:.1f}"


def banner_commands():
    serif_bold = f"{FONTS}/liberation/LiberationSerif-Bold.ttf"
    serif_italic = f"{FONTS}/liberation/LiberationSerif-Italic.ttf"
    sans = f"{FONTS}/dejavu/DejaVuSans.ttf"
    band_top = 94  # below it lies the update notice of the window, on the window's own grey

    def text(font, size, colour, x, y, words, stroke=None):
        args = ["-font", font, "-pointsize", px(size), "-fill", colour]
        args += ["-stroke", stroke or "none", "-strokewidth", px(0.6) if stroke else "0"]
        return args + ["-annotate", f"+{px(x)}+{px(y)}", words]

    book = [
        # Left page, right page: curved top and bottom edges meeting at the spine.
        f"path 'M {px(44)},{px(33)} C {px(36)},{px(26)} {px(24)},{px(25)} {px(14)},{px(28)} "
        f"L {px(14)},{px(70)} C {px(24)},{px(67)} {px(36)},{px(68)} {px(44)},{px(75)} Z'",
        f"path 'M {px(44)},{px(33)} C {px(52)},{px(26)} {px(64)},{px(25)} {px(74)},{px(28)} "
        f"L {px(74)},{px(70)} C {px(64)},{px(67)} {px(52)},{px(68)} {px(44)},{px(75)} Z'",
    ]
    lines = []
    for i in range(6):
        y = 37 + 6 * i
        lines.append(f"line {px(19)},{px(y - 1)} {px(39)},{px(y + 2)}")
        lines.append(f"line {px(49)},{px(y + 2)} {px(69)},{px(y - 1)}")

    commands = [
        "-size", f"{FILE_W}x{DRAW_H}", f"gradient:#0f2742-#1e4f7c",
        # A soft light from the upper left.
        "(", "-size", f"{FILE_W}x{DRAW_H}", "radial-gradient:#ffffff30-#ffffff00",
        "-geometry", f"-{px(120)}-{px(60)}", ")", "-compose", "over", "-composite",
        # Large faint initials of both alphabets on the right.
        *text(serif_bold, 78, "#ffffff14", 284, 84, "A"),
        *text(serif_bold, 78, "#ffffff14", 334, 84, "Я"),
        # The open book.
        "-stroke", "#d8b45a", "-strokewidth", px(1.2), "-fill", "#f6eedb",
        "-draw", book[0], "-draw", book[1],
        "-stroke", "#9fb3c8", "-strokewidth", px(0.7), "-draw", " ".join(lines),
        "-stroke", "#d8b45a", "-strokewidth", px(1.2),
        "-draw", f"line {px(44)},{px(33)} {px(44)},{px(75)}",
        # Name and subtitles.
        *text(serif_bold, 33, "#fbf6ea", 86, 52, "Trelmondavix"),
        *text(serif_italic, 15, "#e6c36a", 88, 71, "English \u2013 Русский"),
        *text(sans, 9, "#b9cde2", 88, 86, "phrase dictionary \u00b7 vocabulary trainer"),
        # The band of the window's grey, with a gold rule above it.
        "-stroke", "none", "-fill", "#efefef",
        "-draw", f"rectangle 0,{px(band_top)} {FILE_W},{DRAW_H}",
        "-fill", "#d8b45a", "-draw", f"rectangle 0,{px(band_top - 1.2)} {FILE_W},{px(band_top)}",
    ]
    return commands


def make_banner(path):
    command = [CONVERT, *banner_commands(), "-resize", f"{FILE_W}x{FILE_H}!",
               "-strip", "-colorspace", "sRGB", "-type", "TrueColor",
               "-sampling-factor", "2x2,1x1,1x1", "-interlace", "none", "-quality", "90",
               f"JPEG:{path}"]
    subprocess.run(command, check=True)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    write_bmp32(os.path.join(out, "back_glyph.bmp"), back_glyph())
    write_bmp4(os.path.join(out, "app_icon.bmp"), application_icon(), PALETTE)
    make_banner(os.path.join(out, "start_picture.jpg"))


if __name__ == "__main__":
    main()
