#!/usr/bin/env python3
"""Draws the demonstration form's pictures as 24-bit BMPs: the four-glyph strip of the Skin/UnSkin
button (up, disabled, down, hot) and the four images of ImageList1. Run it after changing a picture;
its output is committed beside it."""
import struct
from pathlib import Path

HERE = Path(__file__).resolve().parent
KEY = (255, 0, 255)  # transparent


def bmp(width, height, pixel):
    stride = (width * 3 + 3) & ~3
    rows = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        rows += row + bytes(stride - len(row))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return header + info + bytes(rows)


def brush(x, y, ink, shade):
    """A paint brush: a handle from bottom-left to the middle and a round tip of colour above it."""
    dx, dy = x - 10, y - 5
    if dx * dx + dy * dy <= 14:
        return ink
    if 3 <= x <= 9 and abs((15 - y) - (x - 2)) <= 1 and y >= 7:
        return shade
    return None


def glyph_strip(x, y):
    frame, gx = divmod(x, 16)
    looks = [((40, 120, 220), (120, 70, 30)),   # up
             ((160, 160, 160), (128, 128, 128)),  # disabled
             ((20, 80, 170), (90, 50, 20)),      # down
             ((250, 150, 30), (140, 85, 40))]    # hot
    ink, shade = looks[frame]
    shift = 1 if frame == 2 else 0  # the pressed look moves down-right
    return brush(gx - shift, y - shift, ink, shade) or KEY


def image_list(x, y):
    image, ix = divmod(x, 16)
    cx, cy = ix - 7.5, y - 7.5
    if image == 0:  # a filled circle
        return (200, 40, 40) if cx * cx + cy * cy <= 36 else KEY
    if image == 1:  # a square with a frame
        if 2 <= ix <= 13 and 2 <= y <= 13:
            return (0, 0, 0) if ix in (2, 13) or y in (2, 13) else (60, 170, 60)
        return KEY
    if image == 2:  # a triangle
        return (40, 90, 200) if y >= 3 and abs(cx) <= (y - 3) / 2 + 0.5 and y <= 13 else KEY
    return (230, 190, 20) if abs(cx) + abs(cy) <= 6.5 else KEY  # a diamond


(HERE / "SkinButtonGlyphs.bmp").write_bytes(bmp(64, 16, glyph_strip))
(HERE / "ImageList1.bmp").write_bytes(bmp(64, 16, image_list))
