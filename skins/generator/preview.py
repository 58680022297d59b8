#!/usr/bin/env python3
"""Writes preview bitmaps of every skin folder: a mock window painted with the engine's rules and a
contact sheet of all strips enlarged four times. BMP only; nothing here needs an image library.

    python3 skins/generator/preview.py [output-folder]      (default: out/skin-preview/)

The previews are not part of a skin folder, so a packer never picks them up.
"""

import os
import sys

import mockup
import sheet
from canvas import write_bmp
from skinfile import SkinFolder

HERE = os.path.dirname(os.path.abspath(__file__))
SKINS = os.path.dirname(HERE)
REPO = os.path.dirname(SKINS)


def skin_folders():
    return sorted(os.path.join(SKINS, d) for d in os.listdir(SKINS)
                  if os.path.exists(os.path.join(SKINS, d, "skin.ini")))


def write_previews(out):
    os.makedirs(out, exist_ok=True)
    written = []
    for folder in skin_folders():
        name = os.path.basename(folder)
        title = SkinFolder(folder).ini.read_string("TitlebarSkin", "SkinName", name)
        for kind, picture in (("preview", mockup.compose(folder, title)), ("sheet", sheet.contact_sheet(folder))):
            path = os.path.join(out, f"{name}-{kind}.bmp")
            write_bmp(path, picture)
            written.append(path)
    return written


if __name__ == "__main__":
    for path in write_previews(sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "out", "skin-preview")):
        print(path)
