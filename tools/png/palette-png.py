#!/usr/bin/env python3
"""Rewrites a PNG as an indexed-colour PNG of the same pixels, compressed at zlib's highest level,
as the pictures in docs/screens are kept (a picture of more than 256 colours stays RGB, at the
same level):
    tools/png/palette-png.py IN.png OUT.png
Reads 8-bit grey, RGB, RGBA (fully opaque) and indexed pictures of 1 to 8 bits, any row filter.
    tools/png/palette-png.py --same A.png B.png
exits 0 when both pictures show the same pixels, 1 (naming the first difference) otherwise."""
import struct
import sys
import zlib


def chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at = 8
    while at < len(data):
        size, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + size]
        at += 12 + size


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def unfilter(raw, height, stride, bpp):
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            corner = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
            elif kind != 0:
                raise ValueError("row %d: unknown filter %d" % (y, kind))
        rows.append(bytes(line))
        previous = line
    return rows


def read_pixels(path):
    """The picture's size and its pixels as rows of (r, g, b) byte triples."""
    data = open(path, "rb").read()
    idat, palette = b"", None
    for kind, body in chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    if interlace:
        raise ValueError("%s: interlaced" % path)
    channels = {0: 1, 2: 3, 3: 1, 6: 4}.get(colour)
    if channels is None or (colour != 3 and depth != 8):
        raise ValueError("%s: colour type %d, depth %d not read" % (path, colour, depth))
    stride = (width * channels * depth + 7) // 8
    rows = unfilter(zlib.decompress(idat), height, stride, max(1, channels * depth // 8))
    pixels = []
    for line in rows:
        row = []
        for x in range(width):
            if colour == 3:
                bit = x * depth
                index = (line[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1)
                row.append(palette[index])
            elif colour == 0:
                row.append(bytes((line[x],)) * 3)
            else:
                px = line[x * channels:x * channels + channels]
                if channels == 4 and px[3] != 255:
                    raise ValueError("%s: pixel %d of a row is not opaque" % (path, x))
                row.append(px[:3])
        pixels.append(row)
    return width, height, pixels


def write(target, width, height, pixels):
    palette, index = [], {}
    for row in pixels:
        for rgb in row:
            if rgb not in index:
                index[rgb] = len(palette)
                palette.append(rgb)
                if len(palette) > 256:
                    break
    out = b"\x89PNG\r\n\x1a\n"
    if len(palette) > 256:
        raw = b"".join(b"\0" + b"".join(row) for row in pixels)
        out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    else:
        bits = 1 if len(palette) <= 2 else 2 if len(palette) <= 4 else 4 if len(palette) <= 16 else 8
        packed = bytearray()
        for row in pixels:
            packed.append(0)
            value, used = 0, 0
            for rgb in row:
                value = (value << bits) | index[rgb]
                used += bits
                if used == 8:
                    packed.append(value)
                    value, used = 0, 0
            if used:
                packed.append(value << (8 - used))
        raw = bytes(packed)
        out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bits, 3, 0, 0, 0))
        out += chunk(b"PLTE", b"".join(palette))
    out += chunk(b"IDAT", zlib.compress(raw, 9))
    out += chunk(b"IEND", b"")
    open(target, "wb").write(out)


def same(a, b):
    wa, ha, pa = read_pixels(a)
    wb, hb, pb = read_pixels(b)
    if (wa, ha) != (wb, hb):
        print("palette-png: %s is %dx%d, %s %dx%d" % (a, wa, ha, b, wb, hb))
        return 1
    for y in range(ha):
        if pa[y] != pb[y]:
            x = next(i for i in range(wa) if pa[y][i] != pb[y][i])
            print("palette-png: %s and %s differ at %d,%d" % (a, b, x, y))
            return 1
    return 0


def main(args):
    if len(args) == 3 and args[0] == "--same":
        return same(args[1], args[2])
    if len(args) != 2:
        sys.exit(__doc__)
    try:
        width, height, pixels = read_pixels(args[0])
    except ValueError as e:
        sys.exit("palette-png: %s" % e)
    write(args[1], width, height, pixels)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
