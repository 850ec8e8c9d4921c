#!/usr/bin/env python3
"""Writes the gauge libraries' own simple bitmaps (8-bit RLE BMP files) into this folder.

The pictures are flat: a dark bezel with every key outlined at its mouse area, black screens and
small coloured lamps. Run it again after a change of the layout; the .bmp files are checked in.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = [
    (0, 0, 0),        # 0 black
    (52, 54, 58),     # 1 VCDUB / VCOM bezel
    (70, 64, 56),     # 2 VCDU2 bezel
    (150, 150, 156),  # 3 key outline
    (200, 200, 200),  # 4 lamp
    (255, 176, 0),    # 5 EXEC lamp
    (40, 220, 40),    # 6 message lamp
]


def vcdu_keys():
    keys = []
    for i, (x, y) in enumerate([(46, 416), (82, 416), (117, 416), (46, 452), (82, 452), (117, 452),
                                (46, 488), (82, 488), (117, 488), (83, 522)]):
        keys.append((x, y, 25, 25))
    keys += [(46, 524, 26, 25), (117, 524, 26, 25)]
    for y in (345, 379, 415, 450, 486):
        for x in (154, 189, 225, 261, 297):
            keys.append((x, y, 25, 25))
    keys += [(154, 524, 25, 25), (189, 524, 25, 25), (261, 524, 25, 25), (225, 524, 25, 25), (298, 524, 25, 25)]
    keys += [(302, 262, 58, 25), (60, 223, 200, 28), (345, 1, 15, 15), (1, 1, 15, 15)]
    for y in (65, 94, 123, 152, 181, 210):
        keys += [(5, y, 21, 17), (341, y, 21, 17)]
    for x, y in [(93, 377), (46, 377), (289, 302), (46, 268), (46, 306), (93, 268), (93, 307),
                 (141, 272), (186, 272), (234, 272), (141, 307), (186, 307), (234, 307)]:
        keys.append((x, y, 33, 25))
    return keys


def vcom_keys():
    keys = [(30 + i * 40, 186, 34, 26) for i in range(11)]
    keys += [(474, 186, 36, 26), (525, 1, 14, 14), (1, 1, 14, 14)]
    return keys


def picture(width, height, colour, outlines=()):
    rows = [[colour] * width for _ in range(height)]
    for x, y, w, h in outlines:
        for xx in range(x, x + w):
            for yy in (y, y + h - 1):
                if 0 <= xx < width and 0 <= yy < height:
                    rows[yy][xx] = 3
        for yy in range(y, y + h):
            for xx in (x, x + w - 1):
                if 0 <= xx < width and 0 <= yy < height:
                    rows[yy][xx] = 3
    return rows


def rle8(rows):
    out = bytearray()
    for row in reversed(rows):  # bottom-up
        i = 0
        while i < len(row):
            j = i
            while j < len(row) and j - i < 255 and row[j] == row[i]:
                j += 1
            out += bytes((j - i, row[i]))
            i = j
        out += b"\x00\x00"
    out += b"\x00\x01"
    return bytes(out)


def write_bmp(name, rows):
    height = len(rows)
    width = len(rows[0])
    data = rle8(rows)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE) + b"\x00" * 4 * (256 - len(PALETTE))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 1, len(data), 2835, 2835, 256, 0)
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(header + info + palette + data)


def main():
    write_bmp("face2615.bmp", picture(364, 552, 1, vcdu_keys()))
    write_bmp("face2622.bmp", picture(364, 552, 2, vcdu_keys()))
    write_bmp("screen2616.bmp", picture(288, 196, 0))
    for lamp in list(range(2602, 2613)) + [2614, 2619]:
        write_bmp("lamp%d.bmp" % lamp, picture(26, 12, 4))
    write_bmp("lamp2617.bmp", picture(26, 12, 5))
    write_bmp("lamp2620.bmp", picture(26, 12, 6))
    write_bmp("fdr2613.bmp", picture(16, 16, 0))
    write_bmp("face2600.bmp", picture(540, 230, 1, vcom_keys()))
    write_bmp("screen2601.bmp", picture(480, 156, 0))


if __name__ == "__main__":
    main()
