"""A contact sheet of every bitmap of a skin folder, enlarged, each with its file name.

Magenta stays magenta here: the sheet shows the strips as the skin author sees them.
"""

import os

import glyphs
from canvas import Image, read_bmp

BACKGROUND = (120, 124, 130)
LABEL = (255, 255, 255)


def draw_text(img, x, y, text, colour):
    for i, ch in enumerate(text):
        glyph = glyphs.FONT.get(ch, glyphs.FONT["?"])
        img.mask(glyph, x + i * glyphs.FONT_ADVANCE, y, colour)


def contact_sheet(folder, scale=4, width=1600, names=None):
    names = names or sorted(n for n in os.listdir(folder) if n.endswith(".bmp"))
    tiles = []
    for name in names:
        img = read_bmp(os.path.join(folder, name))
        factor = scale
        while img.width * factor > width - 16 and factor > 1:
            factor -= 1
        tiles.append((name, img.scaled(factor), factor))
    # simple row packing
    x = y = 8
    row_h = 0
    placed = []
    for name, img, factor in tiles:
        w = max(img.width, glyphs.text_width(name) + 40)
        if x + w > width - 8:
            x, y = 8, y + row_h + 8
            row_h = 0
        placed.append((x, y, name, img, factor))
        x += w + 16
        row_h = max(row_h, img.height + 12)
    sheet = Image(width, y + row_h + 8, BACKGROUND)
    for x, y, name, img, factor in placed:
        draw_text(sheet, x, y, f"{name} x{factor}", LABEL)
        sheet.blit(img, x, y + 10)
    return sheet
