#!/usr/bin/env python3
"""Writes corpus/font/tiny.ttf: the smallest TrueType font the font check accepts, with a
square ('?'), a curved glyph ('G') and a composite ('i'), as a seed for the font fuzzer."""
import struct
from pathlib import Path


def table_checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def simple_glyph(contours):
    """contours: lists of (x, y, on_curve)."""
    points = [p for c in contours for p in c]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    out = struct.pack(">hhhhh", len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for c in contours:
        end += len(c)
        out += struct.pack(">H", end)
    out += struct.pack(">H", 0)  # no instructions
    out += bytes(1 if p[2] else 0 for p in points)  # flags: on curve, 2-byte coordinates
    x = y = 0
    for p in points:
        out += struct.pack(">h", p[0] - x)
        x = p[0]
    for p in points:
        out += struct.pack(">h", p[1] - y)
        y = p[1]
    return out


def composite_glyph(child, dx, dy):
    # ARGS_ARE_XY_VALUES | ARG_1_AND_2_ARE_WORDS, one part
    # the box of the square (100..500) moved by dx
    return struct.pack(">hhhhh", -1, 100 + dx, 0, 500 + dx, 700) + struct.pack(">HHhh", 0x0003, child, dx, dy)


glyphs = [
    b"",  # .notdef: empty
    simple_glyph([[(100, 0, 1), (500, 0, 1), (500, 700, 1), (100, 700, 1)]]),  # '?'
    simple_glyph([[(300, 0, 1), (600, 0, 0), (600, 350, 1), (600, 700, 0), (300, 700, 1), (0, 700, 0), (0, 350, 1),
                   (0, 0, 0)]]),  # 'G', quadratic curves
    composite_glyph(1, 50, 0),  # 'i'
]
glyf = b""
offsets = []
for g in glyphs:
    offsets.append(len(glyf))
    glyf += g + b"\0" * (-len(g) % 4)
offsets.append(len(glyf))
loca = b"".join(struct.pack(">I", o) for o in offsets)

codes = [(ord("?"), 1), (ord("G"), 2), (ord("i"), 3)]
segments = codes + [(0xFFFF, 0)]
n = len(segments)
search = 1
while search * 2 <= n:
    search *= 2
cmap4 = struct.pack(">HHHHHHH", 4, 0, 0, n * 2, 2 * search, search.bit_length() - 1, 2 * (n - search))
cmap4 += b"".join(struct.pack(">H", c) for c, _ in segments) + b"\0\0"
cmap4 += b"".join(struct.pack(">H", c) for c, _ in segments)
cmap4 += b"".join(struct.pack(">H", (g - c) & 0xFFFF if g else 1) for c, g in segments)
cmap4 += b"".join(struct.pack(">H", 0) for _ in segments)
cmap4 = cmap4[:2] + struct.pack(">H", len(cmap4)) + cmap4[4:]
cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + cmap4

head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0, 1000, 0, 0, 0, 0, 600, 700,
                   0, 8, 2, 1, 0)
hhea = struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, 800, -200, 0, 650, 0, 0, 600, 1, 0, 0, 0, 0, 0, 0, 0,
                   len(glyphs))
hmtx = b"".join(struct.pack(">Hh", 650, 50) for _ in glyphs)
maxp = struct.pack(">IH", 0x00005000, len(glyphs))

tables = {b"cmap": cmap, b"glyf": glyf, b"head": head, b"hhea": hhea, b"hmtx": hmtx, b"loca": loca, b"maxp": maxp}
count = len(tables)
out = struct.pack(">IHHHH", 0x00010000, count, 64, 2, count * 16 - 64)
offset = 12 + 16 * count
body = b""
for tag in sorted(tables):
    data = tables[tag]
    out += tag + struct.pack(">III", table_checksum(data), offset + len(body), len(data))
    body += data + b"\0" * (-len(data) % 4)
target = Path(__file__).parent / "corpus" / "font" / "tiny.ttf"
target.write_bytes(out + body)
print(target, len(out + body), "bytes")
