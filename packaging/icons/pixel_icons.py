#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the small timesight icons, drawn pixel by pixel.

At 16 to 32 px a scaled picture smears the spokes into grey or breaks them
into dots, so each of these sizes is its own drawing: one character a pixel,
'#' black, 'w' white, 'r' red, '.' clear. The spokes step at 1:2 and 2:1,
which a grid of pixels draws as even stairs; at 16 px there is room only for
the diagonals. Larger sizes are rendered from timesight.svg.

usage: pixel_icons.py SIZE OUT.png
"""
import struct
import sys
import zlib

COLOURS = {".": (0, 0, 0, 0), "#": (0, 0, 0, 255), "w": (255, 255, 255, 255), "r": (255, 0, 0, 255)}

ICONS = {    16: [
        ".....rrrrr......",
        "...rr#####rr....",
        "..r##ww#ww##r...",
        "..#wwww#wwww#...",
        ".#w#www#www#w#..",
        ".#ww#ww#ww#ww#..",
        "#wwww#w#w#wwww#.",
        "#wwwww###wwwww#.",
        "###############.",
        "#wwwww###wwwww#.",
        "#wwww#w#w#wwww#.",
        ".#ww#ww#ww#ww#..",
        ".#w#www#www#w#..",
        "..#wwww#wwww#...",
        "...##ww#ww##....",
        ".....#####......",
    ],
    22: [
        ".......rrrrrrr........",
        ".....rr#######rr......",
        "...rr###########rr....",
        "....####ww#ww####.....",
        "...####www#www####....",
        "..##www#ww#ww#www##...",
        ".###www#ww#ww#www###..",
        ".###wwww#w#w#wwww###..",
        "###w##ww#w#w#ww##w###.",
        "##wwww##w###w##wwww##.",
        "##wwwwww#####wwwwww##.",
        "#####################.",
        "##wwwwww#####wwwwww##.",
        "##wwww##w###w##wwww##.",
        "###w##ww#w#w#ww##w###.",
        ".###wwww#w#w#wwww###..",
        ".###www#ww#ww#www###..",
        "..##www#ww#ww#www##...",
        "...####www#www####....",
        "....####ww#ww####.....",
        ".....###########......",
        ".......#######........",
    ],
    24: [
        "........rrrrrrr.........",
        "......rr#######rr.......",
        "....rr###########rr.....",
        "....r###www#www###r.....",
        "...###w#www#www#w###....",
        "...##ww#www#www#ww##....",
        "..##wwww#ww#ww#wwww##...",
        ".##wwwww#ww#ww#wwwww##..",
        ".####wwww#w#w#wwww####..",
        "##www##ww#w#w#ww##www##.",
        "##wwwww##w###w##wwwww##.",
        "##wwwwwww#####wwwwwww##.",
        "#######################.",
        "##wwwwwww#####wwwwwww##.",
        "##wwwww##w###w##wwwww##.",
        "##www##ww#w#w#ww##www##.",
        ".####wwww#w#w#wwww####..",
        ".##wwwww#ww#ww#wwwww##..",
        "..##wwww#ww#ww#wwww##...",
        "...##ww#www#www#ww##....",
        "...###w#www#www#w###....",
        ".....###www#www###......",
        "......###########.......",
        "........#######.........",
    ],
    32: [
        "...........rrrrrrrrr............",
        ".........rrrrrrrrrrrrr..........",
        ".......rrrrr#######rrrrr........",
        ".....rrrr#############rrrr......",
        ".....rrr####www#www####rrr......",
        "......####wwwww#wwwww####.......",
        ".....###ww#wwww#wwww#ww###......",
        "....###www#wwww#wwww#www###.....",
        "....##wwwww#www#www#wwwww##.....",
        "...##wwwwww#www#www#wwwwww##....",
        "..###wwwwwww#ww#ww#wwwwwww###...",
        "..##w##wwwww#ww#ww#wwwww##w##...",
        "..##www##wwww#w#w#wwww##www##...",
        ".##wwwwww##ww#w#w#ww##wwwwww##..",
        ".##wwwwwwww##w###w##wwwwwwww##..",
        ".##wwwwwwwwww#####wwwwwwwwww##..",
        ".#############################..",
        ".##wwwwwwwwww#####wwwwwwwwww##..",
        ".##wwwwwwww##w###w##wwwwwwww##..",
        ".##wwwwww##ww#w#w#ww##wwwwww##..",
        "..##www##wwww#w#w#wwww##www##...",
        "..##w##wwwww#ww#ww#wwwww##w##...",
        "..###wwwwwww#ww#ww#wwwwwww###...",
        "...##wwwwww#www#www#wwwwww##....",
        "....##wwwww#www#www#wwwww##.....",
        "....###www#wwww#wwww#www###.....",
        ".....###ww#wwww#wwww#ww###......",
        "......####wwwww#wwwww####.......",
        "........####www#www####.........",
        ".........#############..........",
        "............#######.............",
        "................................",
    ],
}


def png_bytes(rows):
    """An 8-bit RGBA PNG of the rows, no filter, nothing but the pixels."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + b"".join(bytes(COLOURS[c]) for c in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main(argv):
    if len(argv) != 3 or not argv[1].isdigit() or int(argv[1]) not in ICONS:
        sys.exit("usage: pixel_icons.py {%s} OUT.png" % ",".join(str(size) for size in ICONS))
    size = int(argv[1])
    rows = ICONS[size]
    if len(rows) != size or any(len(row) != size or set(row) - set(COLOURS) for row in rows):
        sys.exit(f"pixel_icons.py: the {size} px drawing is not {size} x {size} pixels of {''.join(COLOURS)}")
    with open(argv[2], "wb") as out:
        out.write(png_bytes(rows))


if __name__ == "__main__":
    main(sys.argv)
