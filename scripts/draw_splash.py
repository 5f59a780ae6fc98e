#!/usr/bin/env python3
"""Draws the start-up picture (src/app/resources/splash.png): two text pages, the
second in another colour, with an arrow between them. Standard library only."""
import struct
import sys
import zlib

WIDTH, HEIGHT = 300, 200
WHITE = (255, 255, 255)
FRAME = (40, 90, 160)
PAGE = (245, 247, 250)
INK_IN = (120, 120, 120)
INK_OUT = (30, 130, 80)
ARROW = (40, 90, 160)

pixels = [[WHITE] * WIDTH for _ in range(HEIGHT)]


def fill(x0, y0, x1, y1, color):
    for y in range(max(y0, 0), min(y1, HEIGHT)):
        row = pixels[y]
        for x in range(max(x0, 0), min(x1, WIDTH)):
            row[x] = color


def outline(x0, y0, x1, y1, color, thickness=2):
    fill(x0, y0, x1, y0 + thickness, color)
    fill(x0, y1 - thickness, x1, y1, color)
    fill(x0, y0, x0 + thickness, y1, color)
    fill(x1 - thickness, y0, x1, y1, color)


def page(x, y, ink, widths):
    fill(x, y, x + 80, y + 110, PAGE)
    outline(x, y, x + 80, y + 110, FRAME)
    for line, width in enumerate(widths):
        top = y + 14 + line * 12
        fill(x + 10, top, x + 10 + width, top + 5, ink)


def arrow(x, y):
    fill(x, y - 4, x + 24, y + 4, ARROW)
    for step in range(14):
        fill(x + 24 + step, y - 13 + step, x + 25 + step, y + 14 - step, ARROW)


outline(0, 0, WIDTH, HEIGHT, FRAME, 3)
page(40, 45, INK_IN, [60, 52, 58, 40, 56, 30, 48])
arrow(132, 100)
page(180, 45, INK_OUT, [60, 52, 58, 40, 56, 30, 48])


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in pixels)
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)) +
       chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
with open(sys.argv[1] if len(sys.argv) > 1 else "splash.png", "wb") as out:
    out.write(png)
