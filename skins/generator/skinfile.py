"""Reads a skin folder the way the engine reads a package: the INI rules (trimmed lines, ';' comments,
case-blind section and key names, first section and first key win) and the colour rule."""

import os
import re

from canvas import read_bmp


def split_lines(text):
    text = text.split("\0", 1)[0]
    return [ln for ln in re.split(r"\r\n|\r|\n", text)]


def trim(s):
    i, j = 0, len(s)
    while i < j and ord(s[i]) <= 32:
        i += 1
    while j > i and ord(s[j - 1]) <= 32:
        j -= 1
    return s[i:j]


class Ini:
    def __init__(self, text):
        self.lines = [trim(ln) for ln in split_lines(text)]
        self.lines = [ln for ln in self.lines if ln and not ln.startswith(";")]
        self.sections = [(ln, i) for i, ln in enumerate(self.lines) if ln.startswith("[") and ln.endswith("]")]

    def section_index(self, name):
        for header, i in self.sections:
            if header.lower() == f"[{name}]".lower():
                return i
        return -1

    def section_names(self):
        return [trim(trim(h)[1:-1]) for h, _ in self.sections]

    def keys(self, section):
        """(key, value) pairs of the first section of that name, in order."""
        i = self.section_index(section)
        if i < 0:
            return []
        out = []
        for ln in self.lines[i + 1:]:
            if ln.startswith("[") and ln.endswith("]"):
                break
            key, eq, value = ln.partition("=")
            out.append((trim(key).lower(), trim(value) if eq else None))
        return out

    def read_string(self, section, key, default=""):
        key = key.lower()
        if not key:
            return default
        for k, v in self.keys(section):
            if k == key:
                return v if v else default
        return default

    def read_int(self, section, key, default=0):
        s = self.read_string(section, key, "")
        if len(s) > 2 and s[0] == "0" and s[1] in "xX":
            s = "$" + s[2:]
        m = re.fullmatch(r"([+-]?)(\d+|\$[0-9a-fA-F]+)", s)
        if not m:
            return default
        v = int(m.group(2)[1:], 16) if m.group(2).startswith("$") else int(m.group(2))
        v = -v if m.group(1) == "-" else v
        return v if -2 ** 31 <= v < 2 ** 31 else default


def parse_colour(text):
    """The engine's colour rule; returns (r, g, b)."""
    values, slot, number = [0, 0, 0], 1, ""
    for ch in trim(text):
        if ch.isdigit() and ch.isascii():
            number += ch
        elif number:
            if slot <= 3:
                values[slot - 1] = int(number)
            slot += 1
            number = ""
    if slot == 3 and number:
        values[2] = int(number)
    return tuple(v % 256 for v in values)


class SkinFolder:
    def __init__(self, folder):
        self.folder = folder
        with open(os.path.join(folder, "skin.ini"), "rb") as f:
            self.ini = Ini(f.read().decode("latin-1"))
        self._images = {}

    def image_name(self, value):
        """The entry name the engine looks for, or None when the value names no bitmap."""
        name = re.split(r"[\\:]", value)[-1]
        if not name or not name.endswith(".bmp"):
            return None
        return name.lower()

    def image(self, section, key):
        name = self.image_name(self.ini.read_string(section, key))
        if name is None:
            return None
        if name not in self._images:
            path = os.path.join(self.folder, name)
            self._images[name] = read_bmp(path) if os.path.exists(path) else None
        return self._images[name]

    def colour(self, key, default=(0, 0, 0)):
        v = self.ini.read_string("Colours", key)
        return parse_colour(v) if v else default
