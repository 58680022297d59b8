#!/usr/bin/env python3
"""Checks skin folders against the rules the engine's element model relies on.

    python3 skins/generator/check_skins.py [folder ...]      (default: every skin folder in skins/)
    python3 skins/generator/check_skins.py --fresh            also regenerate into a temporary folder
                                                              and require byte-identical output

Reports every finding on its own line and exits 1 when there is an error.
"""

import os
import re
import sys
import tempfile

from canvas import KEY
from skinfile import SkinFolder, parse_colour

HERE = os.path.dirname(os.path.abspath(__file__))
SKINS = os.path.dirname(HERE)

# Elements with a fixed frame count: section -> (image key, frame count, strip is vertical).
FIXED_FRAMES = {
    "Buttons": ("Bitmap", 5, False), "GroupBoxEdge": ("Image", 2, False), "GroupBox": ("Image", 1, False),
    "Toolbars": ("Image", 5, False), "Tabs": ("Image", 5, False), "StatusBarEdges": ("Image", 3, False),
    "ComboButton": ("Image", 4, False), "SunkEdge": ("Image", 4, False), "ExtraImages": ("Image", 5, False),
    "Headerbar": ("Image", 5, False), "MenuItem": ("Image", 5, False), "MenuBackground": ("Image", 1, False),
    "Scrollbar": ("Image", 23, False), "HorzScroll": ("Image", 4, False), "VertScroll": ("Image", 4, False),
    "UpDown.Horz": ("Image", 8, False), "UpDown.Vert": ("Image", 8, False),
    **{f"Trackbar.Thumb{k}": ("Image", 5, False) for k in ("Horz", "Vert", "Left", "Right", "Up", "Down")},
}
PLAIN_KEYS = ["Image", "Style", "LeftWidth", "RightWidth", "TopHeight", "BottomHeight", "Trans", "Tile",
              "NormalColour", "MouseOverColour", "PressedColour", "NormalColour2", "MouseOverColour2",
              "PressedColour2"]
EXPECTED_KEYS = {
    "TitlebarSkin": ["SkinName"],
    "Personality": [f"{side}{suffix}" for side in ("Left", "Right", "Top", "Bottom")
                    for suffix in ("", "TopHeight", "BotHeight", "Frame", "Stretch", "Trans")]
                   + ["TextBack", "TextShift", "TextShiftVert", "TextRightClip", "TextAlignment", "Textbackground",
                      "TXTBackleft", "TXTBackRight", "ActiveTextR", "ActiveTextG", "ActiveTextB", "InActiveTextR",
                      "InActiveTextG", "InActiveTextB", "menuBar", "TileMenu", "TileLeftMenu", "TileRightMenu"],
    "Fonts": ["FontHeight"],
    "Colours": ["WindowText", "ButtonFace", "Scrollbar", "HilightText", "Hilight", "Menubar", "Menu", "MenuText",
                "ButtonText", "ButtonHilight", "Buttonlight", "ButtonShadow", "ButtonDkShadow", "MenuBarText",
                "TitleTextActive", "TitleTextNoActive"],
    "MDICONTROLS": ["Image"],
    "Buttons": ["Bitmap", "LeftWidth", "RightWidth", "TopHeight", "BottomHeight", "Trans", "Tile", "CheckButton",
                "RadioButton", "NormalColour", "MouseOverColour", "PressedColour", "RadioButtonFrame",
                "CheckButtonFrame", "NormalColour2", "MouseOverColour2", "PressedColour2"],
    "Progress": ["Bitmap", "Style", "LeftWidth", "RightWidth", "TopHeight", "BottomHeight", "Trans", "Tile"],
    "GroupBox": PLAIN_KEYS + ["BackgroundAlignment", "BackgroundLeftShift", "BackgroundRightShift"],
    "Tabs": [k for k in PLAIN_KEYS if k != "Style"] + ["Border"],
    "ComboButton": [k for k in PLAIN_KEYS if k != "Style"],
    "UpDown.Horz": [k for k in PLAIN_KEYS if k != "Style"] + ["GlyphImage"],
    "UpDown.Vert": [k for k in PLAIN_KEYS if k != "Style"] + ["GlyphImage"],
    "HorzScrollThumb": PLAIN_KEYS + ["FrameCount"],
    "VertScrollThumb": PLAIN_KEYS + ["FrameCount"],
}
for _section in ("GroupBoxEdge", "Toolbars", "StatusBarEdges", "SunkEdge", "ExtraImages", "Headerbar", "MenuItem",
                 "MenuBackground", "Scrollbar", "HorzScroll", "VertScroll") + tuple(
                     f"Trackbar.Thumb{k}" for k in ("Horz", "Vert", "Left", "Right", "Up", "Down")):
    EXPECTED_KEYS.setdefault(_section, PLAIN_KEYS)
CAPTION_KEYS = ["Action", "Align", "Xcoord", "Ycoord", "Visibility", "Visibility1", "CombineOp", "frame"]
NOT_CAPTION = {"BUTTONS", "BUTTON.RADIO", "BUTTON.CHECKBOX", "BUTTON"}


class Report:
    def __init__(self, name):
        self.name, self.errors, self.warnings = name, [], []

    def error(self, text):
        self.errors.append(text)

    def warn(self, text):
        self.warnings.append(text)


def check_names(folder, skin, rep):
    names = sorted(os.listdir(folder))
    bitmaps = [n for n in names if n.lower().endswith(".bmp")]
    for n in bitmaps + ["skin.ini"]:
        if not re.fullmatch(r"[a-z0-9_\-]{1,24}\.(bmp|ini)", n):
            rep.error(f"{n}: entry names are short lower-case ASCII with a .bmp or .ini extension")
        if n != "skin.ini" and ".ini" in n:
            rep.error(f"{n}: contains '.ini', so the package would serve it as the INI text")
    named = set()
    for section in skin.ini.section_names():
        for key, value in skin.ini.keys(section):
            if value and value.lower().endswith(".bmp"):
                entry = skin.image_name(value)
                if entry is None:
                    rep.error(f"[{section}] {key}={value}: the extension must be written '.bmp' in lower case")
                    continue
                named.add(entry)
                if entry not in bitmaps:
                    rep.error(f"[{section}] {key}: {entry} is not in the folder")
    for n in bitmaps:
        if n not in named:
            rep.warn(f"{n}: not named by skin.ini, so it would be packed for nothing")


def check_keys(skin, rep):
    ini = skin.ini
    for section, keys in EXPECTED_KEYS.items():
        if ini.section_index(section) < 0:
            rep.error(f"[{section}] missing")
            continue
        present = {k for k, _ in ini.keys(section)}
        for key in keys:
            if key.lower() not in present:
                rep.warn(f"[{section}] {key} not given (the default applies)")
    names = [n for n in ini.section_names() if n.upper().startswith("BUTTON") and n.upper() not in NOT_CAPTION]
    if not names:
        rep.error("no caption-button sections")
    for name in names:
        present = {k for k, _ in ini.keys(name)}
        for key in CAPTION_KEYS:
            if key.lower() not in present:
                rep.warn(f"[{name}] {key} not given")
    seen = {}
    for name in ini.section_names():
        if name.lower() in seen:
            rep.error(f"[{name}] appears twice; only the first is read")
        seen[name.lower()] = True


def check_colours(skin, rep):
    ini = skin.ini
    for key, value in ini.keys("Colours"):
        if value is None:
            continue
        numbers = re.findall(r"\d+", value)
        if len(numbers) != 3 or parse_colour(value) != tuple(int(n) % 256 for n in numbers) \
                or any(int(n) > 255 for n in numbers):
            rep.error(f"[Colours] {key}={value}: not three numbers 0-255 the engine reads back whole")
    for name in ini.section_names():
        if name.upper().startswith("COLOUR") and name.upper() != "COLOURS":
            v = ini.read_string(name, "color")
            if len(re.findall(r"\d+", v)) != 3:
                rep.error(f"[{name}] color={v}: not three numbers")
        for key, value in ini.keys(name):
            if key.endswith("colour2") and value and len(re.findall(r"\d+", value)) != 3:
                rep.error(f"[{name}] {key}={value}: not three numbers")


def check_key_colour(name, img, rep):
    """Pixels that the window-region builder takes for the key (it allows green 0-1) but drawing does
    not, or the reverse, would show as stray dots."""
    for c in set(img.px):
        if c != KEY and c[0] >= 254 and c[1] <= 2 and c[2] >= 254:
            rep.error(f"{name}: colour {c} is almost the key colour; use exactly 255 0 255 or something else")


def frames_of(img, count, vertical):
    total = img.height if vertical else img.width
    return total % count == 0, (img.width, img.height // count) if vertical else (img.width // count, img.height)


def check_element(skin, rep, section, key, count, vertical, margins=None, needs_middle=False):
    img = skin.image(section, key)
    if img is None:
        if skin.ini.read_string(section, key):
            rep.error(f"[{section}] {key}: bitmap missing")
        return None
    label = f"[{section}] {skin.image_name(skin.ini.read_string(section, key))}"
    check_key_colour(label, img, rep)
    ok, (fw, fh) = frames_of(img, count, vertical)
    if not ok:
        rep.error(f"{label}: {'height' if vertical else 'width'} {img.height if vertical else img.width} "
                  f"does not divide into {count} frames")
    if margins:
        left, top, right, bottom = margins
        if left + right > fw:
            rep.error(f"{label}: left+right margins {left}+{right} exceed the frame width {fw}")
        if top + bottom > fh:
            rep.error(f"{label}: top+bottom margins {top}+{bottom} exceed the frame height {fh}")
        if needs_middle and left + right >= fw:
            rep.error(f"{label}: caps {left}+{right} leave no middle to repeat in a frame {fw} wide")
    return fw, fh


def element_margins(skin, section):
    r = skin.ini.read_int
    return (r(section, "LeftWidth"), r(section, "TopHeight"), r(section, "RightWidth"), r(section, "BottomHeight"))


def check_frames(skin, rep):
    ini, P = skin.ini, "Personality"
    # window borders
    for side in ("Left", "Right", "Top", "Bottom"):
        n = ini.read_int(P, side + "Frame", 1)
        first, second = ini.read_int(P, side + "TopHeight"), ini.read_int(P, side + "BotHeight")
        vertical = side in ("Top", "Bottom")
        margins = (first, 0, second, 0) if vertical else (0, first, 0, second)
        size = check_element(skin, rep, P, side, n, vertical, margins)
        img = skin.image(P, side)
        if size and ini.read_int(P, side + "Trans", 1) and img and KEY not in img.px:
            rep.warn(f"[{P}] {side}: Trans is set but the strip has no key-colour pixel to cut")
    left, top = skin.image(P, "Left"), skin.image(P, "Top")
    if left and top:
        title_h = top.height // ini.read_int(P, "TopFrame", 1)
        if ini.read_int(P, "LeftTopHeight") < title_h:
            rep.warn(f"[{P}] LeftTopHeight is lower than the title bar ({title_h}): its corner art stretches")
    check_element(skin, rep, P, "TextBack", 2, True,
                  (ini.read_int(P, "TXTBackleft"), 0, ini.read_int(P, "TXTBackRight"), 0), needs_middle=True)
    three_slice = ini.read_int(P, "TileMenu") != 1
    check_element(skin, rep, P, "menuBar", 2, True,
                  (ini.read_int(P, "TileLeftMenu", 1), 0, ini.read_int(P, "TileRightMenu", 1), 0),
                  needs_middle=three_slice)
    # push buttons and marks
    check_element(skin, rep, "Buttons", "Bitmap", 5, False, element_margins(skin, "Buttons"))
    for key, count_key in (("CheckButton", "CheckButtonFrame"), ("RadioButton", "RadioButtonFrame")):
        img = skin.image("Buttons", key)
        n = ini.read_int("Buttons", count_key)
        if img is not None and n == 0:
            n = max(img.width // (13 if img.height < 16 else 16), 4)
        if img is not None:
            check_element(skin, rep, "Buttons", key, n, False)
            if key == "CheckButton" and n not in (4, 12):
                rep.warn(f"[Buttons] check strip of {n} frames: the engine maps states for 4 or 12 frames")
            if key == "RadioButton" and n not in (4, 8):
                rep.warn(f"[Buttons] radio strip of {n} frames: the engine maps states for 4 or 8 frames")
    # progress
    style = ini.read_int("Progress", "Style")
    check_element(skin, rep, "Progress", "Bitmap", 1 if style == 1 else 2, False, element_margins(skin, "Progress"))
    if style == 1:
        chunk = skin.image("Progress", "Chunk")
        bar = skin.image("Progress", "Bitmap")
        if chunk is None:
            rep.error("[Progress] Style 1 needs a Chunk bitmap")
        elif bar is not None and chunk.height > bar.height:
            rep.warn("[Progress] the chunk is taller than the trough art")
    # elements with fixed counts
    for section, (key, count, vertical) in FIXED_FRAMES.items():
        margins = element_margins(skin, section)
        check_element(skin, rep, section, key, count, vertical, margins)
        second = {"Tabs": "Border", "UpDown.Horz": "GlyphImage", "UpDown.Vert": "GlyphImage"}.get(section)
        if second:
            check_element(skin, rep, section, second, count if section.startswith("UpDown") else 1, False,
                          (4, 5, 4, 4) if section == "Tabs" else None)
    for section in ("HorzScrollThumb", "VertScrollThumb"):
        n = ini.read_int(section, "FrameCount", 3)
        if n < 2:
            rep.error(f"[{section}] FrameCount {n}: the engine draws frame 2 for a pressed thumb")
        else:
            check_element(skin, rep, section, "Image", n, False, element_margins(skin, section))
    # caption buttons
    for name in ini.section_names():
        if not name.upper().startswith("BUTTON") or name.upper() in NOT_CAPTION:
            continue
        action = ini.read_int(name, "Action")
        n = ini.read_int(name, "frame")
        img = skin.image(name, "ButtonImage")
        if action in (3, 11):
            continue  # the engine draws the window icon there
        if img is None:
            rep.error(f"[{name}] no ButtonImage")
            continue
        if n == 0:
            n = 3 if img.width / img.height <= 3.8 else 6
        check_element(skin, rep, name, "ButtonImage", n, False)
        if n < 4:
            rep.warn(f"[{name}] {n} frames: an inactive window shows frame 1")
    mdi = skin.image("MDICONTROLS", "Image")
    if mdi is not None:
        check_element(skin, rep, "MDICONTROLS", "Image", 12, False)


def check_folder(folder):
    rep = Report(os.path.basename(os.path.normpath(folder)))
    if not os.path.exists(os.path.join(folder, "skin.ini")):
        rep.error("skin.ini missing")
        return rep
    skin = SkinFolder(folder)
    check_names(folder, skin, rep)
    check_keys(skin, rep)
    check_colours(skin, rep)
    check_frames(skin, rep)
    return rep


def check_fresh(folders):
    """Regenerates every skin into a temporary root and compares the bytes with the folders."""
    import make_skins
    from themes import THEMES
    problems = []
    with tempfile.TemporaryDirectory() as root:
        for theme in THEMES:
            make_skins.write_skin(theme, root)
        for folder in folders:
            name = os.path.basename(os.path.normpath(folder))
            fresh = os.path.join(root, name)
            if not os.path.isdir(fresh):
                continue
            for entry in sorted(set(os.listdir(fresh)) | set(n for n in os.listdir(folder)
                                                             if n.endswith((".bmp", ".ini")))):
                a, b = os.path.join(folder, entry), os.path.join(fresh, entry)
                if not (os.path.exists(a) and os.path.exists(b)) or open(a, "rb").read() != open(b, "rb").read():
                    problems.append(f"{name}/{entry}: differs from what the generator writes")
    return problems


def main(argv):
    fresh = "--fresh" in argv
    folders = [a for a in argv[1:] if not a.startswith("--")]
    if not folders:
        folders = sorted(os.path.join(SKINS, d) for d in os.listdir(SKINS)
                         if os.path.exists(os.path.join(SKINS, d, "skin.ini")))
    failed = False
    for folder in folders:
        rep = check_folder(folder)
        for e in rep.errors:
            print(f"{rep.name}: error: {e}")
        for w in rep.warnings:
            print(f"{rep.name}: warning: {w}")
        print(f"{rep.name}: {len(rep.errors)} errors, {len(rep.warnings)} warnings")
        failed |= bool(rep.errors)
    if fresh:
        problems = check_fresh(folders)
        for p in problems:
            print(f"error: {p}")
        print(f"regenerated: {'identical' if not problems else f'{len(problems)} differences'}")
        failed |= bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
