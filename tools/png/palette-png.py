#!/usr/bin/env python3
"""Rewrites a PNG that simhost saved (8-bit RGB, rows unfiltered) as an indexed-colour PNG of the
same pixels, compressed at zlib's highest level, as the pictures in docs/screens are kept:
    tools/png/palette-png.py IN.png OUT.png
Fails when the picture has more than 256 colours."""
import struct
import sys
import zlib


def chunks(data):
    at = 8
    while at < len(data):
        size, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + size]
        at += 12 + size


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def main(source, target):
    data = open(source, "rb").read()
    idat = b""
    for kind, body in chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 2:
                sys.exit("palette-png: %s is not an 8-bit RGB picture" % source)
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * 3 + 1
    palette, index, rows = [], {}, []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        if line[0] != 0:
            sys.exit("palette-png: row %d of %s is filtered" % (y, source))
        row = []
        for x in range(width):
            rgb = line[1 + x * 3:4 + x * 3]
            if rgb not in index:
                index[rgb] = len(palette)
                palette.append(rgb)
            row.append(index[rgb])
        rows.append(row)
    if len(palette) > 256:
        sys.exit("palette-png: %s has %d colours" % (source, len(palette)))
    bits = 1 if len(palette) <= 2 else 2 if len(palette) <= 4 else 4 if len(palette) <= 16 else 8
    packed = bytearray()
    for row in rows:
        packed.append(0)
        value, used = 0, 0
        for i in row:
            value = (value << bits) | i
            used += bits
            if used == 8:
                packed.append(value)
                value, used = 0, 0
        if used:
            packed.append(value << (8 - used))
    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bits, 3, 0, 0, 0))
    out += chunk(b"PLTE", b"".join(palette))
    out += chunk(b"IDAT", zlib.compress(bytes(packed), 9))
    out += chunk(b"IEND", b"")
    open(target, "wb").write(out)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
