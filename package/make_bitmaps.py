#!/usr/bin/env python3
"""Draws the palette bitmaps of the package: 24x24 pixels, 16 colours, Windows .bmp.

Run from anywhere; writes taboutword.bmp, tword.bmp, trurword.bmp and tordword.bmp next to
this script. The build embeds whatever .bmp files it finds here, so run it again only to
change a picture, and commit the result.
"""
import pathlib
import struct

SIZE = 24

# The 16 colours of the classic Windows palette, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, DARK_RED, DARK_GREEN, NAVY, BLUE, WHITE = 0, 1, 2, 4, 12, 15

# Glyphs as pixel rows: 'o' is ink, anything else is paper.
GLYPHS = {
    "?": [
        "..oooooo..",
        ".oooooooo.",
        "ooo....ooo",
        "ooo....ooo",
        "......ooo.",
        ".....ooo..",
        "....ooo...",
        "....ooo...",
        "....ooo...",
        "..........",
        "....ooo...",
        "....ooo...",
    ],
    "1": [
        "..oo..",
        ".ooo..",
        "oooo..",
        "..oo..",
        "..oo..",
        "..oo..",
        "..oo..",
        "..oo..",
        "..oo..",
        "oooooo",
    ],
    "2": [
        ".oooo.",
        "oo..oo",
        "....oo",
        "....oo",
        "...oo.",
        "..oo..",
        ".oo...",
        "oo....",
        "oo....",
        "oooooo",
    ],
    "3": [
        ".oooo.",
        "oo..oo",
        "....oo",
        "....oo",
        "..ooo.",
        "....oo",
        "....oo",
        "....oo",
        "oo..oo",
        ".oooo.",
    ],
    "rouble": [
        "..ooooooo..",
        "..oooooooo.",
        "..oo....ooo",
        "..oo.....oo",
        "..oo.....oo",
        "..oo....ooo",
        "..oooooooo.",
        "oooooooooo.",
        "..oo.......",
        "oooooooo...",
        "..oo.......",
        "..oo.......",
        "..oo.......",
        "..oo.......",
    ],
    "s": [
        ".ooo",
        "o...",
        ".oo.",
        "...o",
        "ooo.",
    ],
    "t": [
        ".o..",
        "oooo",
        ".o..",
        ".o..",
        "..oo",
    ],
    "bar": [
        "ooooooooo",
    ],
}

# Each picture: the colour of its ink and where its glyphs go (left, top).
PICTURES = {
    "taboutword": (BLUE, [("?", 7, 6)]),
    "tword": (NAVY, [("1", 2, 7), ("2", 9, 7), ("3", 16, 7)]),
    "trurword": (DARK_GREEN, [("rouble", 6, 5)]),
    "tordword": (DARK_RED, [("1", 4, 7), ("s", 12, 7), ("t", 17, 7), ("bar", 12, 13)]),
}


def draw(ink, placements):
    """The picture as rows of colour indices, top row first: a framed white tile with glyphs."""
    frame = [0, SIZE - 1]
    pixels = [[BLACK if x in frame or y in frame else WHITE for x in range(SIZE)] for y in range(SIZE)]
    for glyph, left, top in placements:
        for dy, row in enumerate(GLYPHS[glyph]):
            for dx, cell in enumerate(row):
                if cell == "o":
                    assert 0 < left + dx < SIZE - 1 and 0 < top + dy < SIZE - 1, (glyph, dx, dy)
                    pixels[top + dy][left + dx] = ink
    return pixels


def bmp(pixels):
    """A 4-bit Windows bitmap: file header, BITMAPINFOHEADER, palette, rows bottom-up."""
    row_bytes = (SIZE * 4 + 31) // 32 * 4
    image = bytearray()
    for row in reversed(pixels):
        packed = bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
        image += packed.ljust(row_bytes, b"\0")
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 4, 0, len(image), 2835, 2835, 16, 16)
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    return header + info + palette + bytes(image)


def main():
    here = pathlib.Path(__file__).resolve().parent
    for name, (ink, placements) in PICTURES.items():
        (here / f"{name}.bmp").write_bytes(bmp(draw(ink, placements)))


if __name__ == "__main__":
    main()
