#!/usr/bin/env python3
"""Makes the pictures of docs/skin-format.md: every strip of the default skin enlarged, and a mock
window of each skin. Draws with the generator's own code, converts to PNG with ImageMagick.

    python3 skins/generator/doc_images.py
"""

import os
import subprocess
import sys
import tempfile

import preview

DEFAULT_SKIN = "daylight"
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
IMAGES = os.path.join(REPO, "docs", "images")
# No time stamps in the PNGs, so the same art gives the same bytes.
PNG_OPTIONS = ["-define", "png:exclude-chunks=date,time", "-strip"]


def to_png(source, target, percent):
    subprocess.run(["convert", source, "-scale", f"{percent}%", *PNG_OPTIONS, target], check=True)


def main():
    strips = os.path.join(IMAGES, DEFAULT_SKIN)
    os.makedirs(strips, exist_ok=True)
    folder = os.path.join(preview.SKINS, DEFAULT_SKIN)
    for name in sorted(n for n in os.listdir(folder) if n.endswith(".bmp")):
        to_png(os.path.join(folder, name), os.path.join(strips, name[:-4] + ".png"),
               300 if name == "scroll.bmp" else 400)
    with tempfile.TemporaryDirectory() as tmp:
        for path in preview.write_previews(tmp):
            if path.endswith("-preview.bmp"):
                to_png(path, os.path.join(IMAGES, os.path.basename(path)[:-4] + ".png"), 100)
    print(IMAGES)


if __name__ == "__main__":
    sys.exit(main())
