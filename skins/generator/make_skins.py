#!/usr/bin/env python3
"""Writes the skin folders skins/daylight/ and skins/graphite/: skin.ini and every bitmap it names.

The folders are committed and are what gets packed; this program documents how they were made and
writes the same bytes again on every run. Python 3 standard library only.

    python3 skins/generator/make_skins.py [output-root]
"""

import os
import sys

import elements
import skin_ini
from canvas import KEY, bmp_bytes
from themes import THEMES

HERE = os.path.dirname(os.path.abspath(__file__))
SKINS = os.path.dirname(HERE)


def skin_images(t):
    """Every bitmap of one skin, by file name."""
    left, right, top, bottom = elements.border_strips(t)
    images = {"left.bmp": left, "right.bmp": right, "top.bmp": top, "bottom.bmp": bottom,
              "textback.bmp": elements.caption_backdrop(t), "menubar.bmp": elements.menu_bar(t),
              "mdi.bmp": elements.mdi_strip(t)}
    for kind in ("close", "maximize", "restore", "minimize", "help"):
        images[f"{kind}.bmp"] = elements.caption_button(t, kind)
    images["button.bmp"] = elements.push_buttons(t)
    images["check.bmp"] = elements.check_strip(t)
    images["radio.bmp"] = elements.radio_strip(t)
    bar, chunk = elements.progress(t)
    images["progress.bmp"] = bar
    if chunk:
        images["chunk.bmp"] = chunk
    images["groupedge.bmp"] = elements.group_box_edge(t)
    images["grouplabel.bmp"] = elements.group_box_label(t)
    images["toolbar.bmp"] = elements.toolbar_buttons(t)
    images["tabs.bmp"], images["tabborder.bmp"] = elements.tabs(t)
    images["statusbar.bmp"] = elements.status_panels(t)
    images["combo.bmp"] = elements.combo_buttons(t)
    images["sunken.bmp"] = elements.sunken_edges(t)
    images["extras.bmp"] = elements.extra_images(t)
    images["header.bmp"] = elements.header_sections(t)
    images["menuitem.bmp"] = elements.menu_items(t)
    images["menuback.bmp"], menu_margins = elements.menu_background(t)
    images["scroll.bmp"] = elements.scroll_strip(t)
    images["hscroll.bmp"], images["vscroll.bmp"] = elements.scroll_tracks(t)
    images["hthumb.bmp"], images["vthumb.bmp"] = elements.scroll_thumbs(t)
    for kind, strip in elements.trackbar_thumbs(t).items():
        images[f"track{kind}.bmp"] = strip
    images["updownh.bmp"], images["arrowsh.bmp"] = elements.updown(t, horizontal=True)
    images["updownv.bmp"], images["arrowsv.bmp"] = elements.updown(t, horizontal=False)
    return images, menu_margins


def write_skin(t, root):
    folder = os.path.join(root, t.name)
    os.makedirs(folder, exist_ok=True)
    images, menu_margins = skin_images(t)
    cut_sides = {side for side, name in (("Left", "left.bmp"), ("Right", "right.bmp"), ("Top", "top.bmp"),
                                         ("Bottom", "bottom.bmp")) if KEY in images[name].px}
    ini = skin_ini.render(t, skin_ini.build(t, menu_margins, cut_sides))
    wanted = set(images) | {"skin.ini"}
    for stale in sorted(set(os.listdir(folder)) - wanted):  # a renamed bitmap must not linger
        if stale.endswith(".bmp"):
            os.remove(os.path.join(folder, stale))
    for name in sorted(images):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(bmp_bytes(images[name]))
    with open(os.path.join(folder, "skin.ini"), "wb") as f:
        f.write(ini.encode("ascii"))
    return folder


def main(argv):
    root = argv[1] if len(argv) > 1 else SKINS
    for t in THEMES:
        print(write_skin(t, root))


if __name__ == "__main__":
    main(sys.argv)
