"""Paints a mock window from a skin folder with the engine's drawing rules (nine-slice with margin
collapse, three-slice bars, whole-frame stretching, magenta transparency), so the art can be judged
in use. Text uses a 5 x 7 pixel face; Windows draws its own fonts, so only colours and places count.
"""

import glyphs
from canvas import KEY, Image
from skinfile import SkinFolder, parse_colour

BLACK = (0, 0, 0)
SCROLL_WIDTH = 17  # the system scroll-bar width under Wine and Windows at 96 dpi


# --- the engine's drawing rules -----------------------------------------------------------------
def frame_of(strip, index, count, vertical=False):
    if vertical:
        fh = strip.height // count
        return strip.crop(0, (index - 1) * fh, strip.width, index * fh)
    fw = strip.width // count
    return strip.crop((index - 1) * fw, 0, index * fw, strip.height)


def stretch(src, w, h):
    """Nearest-pixel stretch, as GDI's COLORONCOLOR mode does."""
    out = Image(max(w, 0), max(h, 0))
    for y in range(out.height):
        sy = y * src.height // h
        for x in range(out.width):
            out.px[y * out.width + x] = src.px[sy * src.width + x * src.width // w]
    return out


def put(dst, src, x0, y0, x1, y1, sx0, sy0, sx1, sy1):
    if x1 <= x0 or y1 <= y0 or sx1 <= sx0 or sy1 <= sy0:
        return
    dst.blit(stretch(src.crop(sx0, sy0, sx1, sy1), x1 - x0, y1 - y0), x0, y0)


def nine_slice(fr, w, h, margins, tile=False):
    L, T, R, B = margins
    if L + R > w:
        L = R = 0
    if T + B > h:
        T = B = 0
    FW, FH = fr.width, fr.height
    out = Image(w, h)
    put(out, fr, 0, 0, L, T, 0, 0, L, T)
    put(out, fr, 0, h - B, L, h, 0, FH - B, L, FH)
    put(out, fr, w - R, 0, w, T, FW - R, 0, FW, T)
    put(out, fr, 0, T, L, h - B, 0, T, L, FH - B)
    put(out, fr, L, 0, w - R, T, L, 0, FW - R, T)
    if tile:
        cell = fr.crop(L, T, FW - R, FH - B)
        if cell.width > 0 and cell.height > 0:
            for y in range(T, h - B, cell.height):
                for x in range(L, w - R, cell.width):
                    out.blit(cell.crop(0, 0, min(cell.width, w - R - x), min(cell.height, h - B - y)), x, y)
    else:
        put(out, fr, L, T, w - R, h - B, L, T, FW - R, FH - B)
    put(out, fr, w - R, h - B, w, h, FW - R, FH - B, FW, FH)
    put(out, fr, w - R, T, w, h - B, FW - R, T, FW, FH - B)
    put(out, fr, L, h - B, w - R, h, L, FH - B, FW - R, FH)
    return out


def three_slice(fr, w, h, left, right):
    out = Image(w, h)
    FW = fr.width
    put(out, fr, 0, 0, left, h, 0, 0, left, fr.height)
    mw = FW - left - right
    x = left
    while mw > 0 and x < w - right:
        put(out, fr, x, 0, x + mw, h, left, 0, left + mw, fr.height)
        x += mw
    out_right = stretch(fr.crop(FW - right, 0, FW, fr.height), right, h) if right > 0 else None
    if out_right:
        out.blit(out_right, w - right, 0)
    return out


def text(img, x, y, s, colour):
    for i, ch in enumerate(s):
        img.mask(glyphs.FONT.get(ch, glyphs.FONT["?"]), x + i * glyphs.FONT_ADVANCE, y, colour)


def text_centred(img, x0, y0, x1, y1, s, colour, lift=0):
    text(img, x0 + (x1 - x0 - glyphs.text_width(s)) // 2, y0 + (y1 - y0 - 7) // 2 - lift, s, colour)


# --- the mock -----------------------------------------------------------------------------------
class Mock:
    def __init__(self, folder):
        self.skin = SkinFolder(folder)
        self.ini = self.skin.ini
        c = self.skin.colour
        self.face = c("ButtonFace")
        self.colours = {k: c(k) for k in ("WindowText", "ButtonFace", "Scrollbar", "HilightText", "Hilight",
                                          "Menubar", "Menu", "MenuText", "ButtonText", "ButtonHilight",
                                          "ButtonShadow", "ButtonDkShadow", "MenuBarText", "TitleTextActive",
                                          "TitleTextNoActive")}

    def margins(self, section):
        r = self.ini.read_int
        return (r(section, "LeftWidth"), r(section, "TopHeight"), r(section, "RightWidth"),
                r(section, "BottomHeight"))

    def element(self, dst, section, key, x, y, w, h, index, count, trans=None, tile=None):
        strip = self.skin.image(section, key)
        if strip is None:
            return
        trans = self.ini.read_int(section, "Trans") == 1 if trans is None else trans
        tile = self.ini.read_int(section, "Tile") == 1 if tile is None else tile
        pic = nine_slice(frame_of(strip, index, count), w, h, self.margins(section), tile)
        dst.blit(pic, x, y, key=KEY if trans else None)

    def glyph_frame(self, dst, strip, x, y, w, h, index, count):
        dst.blit(stretch(frame_of(strip, index, count), w, h), x, y, key=KEY)

    # window frame, title and caption buttons
    def window(self, W, H, caption, active=True, menu=("File", "Edit", "View", "Help"), hot_button=None,
               hot_menu=None):
        ini, P = self.ini, "Personality"
        left, right = self.skin.image(P, "Left"), self.skin.image(P, "Right")
        top, bottom = self.skin.image(P, "Top"), self.skin.image(P, "Bottom")
        counts = {s: ini.read_int(P, s + "Frame", 1) for s in ("Left", "Right", "Top", "Bottom")}
        BL, BR = left.width // counts["Left"], right.width // counts["Right"]
        TH, BB = top.height // counts["Top"], bottom.height // counts["Bottom"]
        MB = 19 if menu else 0
        img = Image(W, H, self.face)
        f = 1 if active else 2

        def side(name, strip, x, y, w, h, vertical):
            n = counts[name]
            fr = frame_of(strip, f if n > 1 else 1, n, vertical)
            if vertical:
                m = (ini.read_int(P, name + "TopHeight"), 0, ini.read_int(P, name + "BotHeight"), 0)
            else:
                m = (0, ini.read_int(P, name + "TopHeight"), 0, ini.read_int(P, name + "BotHeight"))
            img.blit(nine_slice(fr, w, h, m, ini.read_int(P, name + "Stretch", 1) != 1), x, y)

        side("Left", left, 0, 0, BL, H, False)
        side("Right", right, W - BR, 0, BR, H, False)
        side("Bottom", bottom, BL, H - BB, W - BL - BR, BB, True)
        side("Top", top, BL, 0, W - BL - BR, TH, True)
        # caption text and its backdrop
        back = self.skin.image(P, "TextBack")
        tl, tr = ini.read_int(P, "TXTBackleft"), ini.read_int(P, "TXTBackRight")
        label = "  " + caption
        tw = glyphs.text_width(label) + 1 + tl + tr
        TW = W - BL - BR
        align = ini.read_int(P, "TextAlignment")
        dx = {0: ini.read_int(P, "TextShift"), 1: (TW - tw) // 2,
              2: TW - ini.read_int(P, "TextRightClip") - tw}.get(align, 0)
        x0 = BL + dx
        if back:
            bar = three_slice(frame_of(back, f, 2, vertical=True), tw, TH, tl, tr)
            img.blit(bar, x0, 0, key=KEY)
        shift_v = int(ini.read_int(P, "TextShiftVert") / 2)
        text(img, x0 + tl + 6, (TH - 11) // 2 + shift_v + 2,
             caption, self.colours["TitleTextActive" if active else "TitleTextNoActive"])
        # caption buttons
        for name in ini.section_names():
            u = name.upper()
            if not u.startswith("BUTTON") or u in ("BUTTONS", "BUTTON", "BUTTON.RADIO", "BUTTON.CHECKBOX"):
                continue
            action = ini.read_int(name, "Action")
            vis = ini.read_int(name, "Visibility")
            if vis == 1:
                continue  # the mock window is not maximized
            x, y = ini.read_int(name, "Xcoord"), ini.read_int(name, "Ycoord")
            if action == 3:
                self.icon(img, x, y)
                continue
            strip = self.skin.image(name, "ButtonImage")
            n = ini.read_int(name, "frame")
            fw = strip.width // n
            bx = W - x if ini.read_int(name, "Align") == 1 else x
            state = 1 if active else 4
            if hot_button == action:
                state = 3
            self.glyph_frame(img, strip, bx, y, fw, strip.height, state, n)
        if menu:
            self.menu_bar(img, BL, TH, W - BR, TH + MB, menu, active, hot_menu)
        return img, (BL, TH + MB, W - BR, H - BB)

    def icon(self, img, x, y):
        """A stand-in window icon of our own: a small blue-green document."""
        img.fill(x + 2, y + 1, x + 13, y + 15, (250, 250, 250))
        img.frame(x + 2, y + 1, x + 13, y + 15, (60, 90, 120))
        for k, yy in enumerate((4, 7, 10)):
            img.hline(x + 4, x + 11 - k, y + yy, (40, 130, 170))

    def menu_bar(self, img, x0, y0, x1, y1, items, active, hot):
        P = "Personality"
        strip = self.skin.image(P, "menuBar")
        left, right = self.ini.read_int(P, "TileLeftMenu", 1), self.ini.read_int(P, "TileRightMenu", 1)
        fr = frame_of(strip, 1 if active else 2, 2, vertical=True)
        if self.ini.read_int(P, "TileMenu") == 1:
            band = nine_slice(fr, x1 - x0, y1 - y0, (left, 0, right, 0))
        else:
            band = three_slice(fr, x1 - x0, y1 - y0, left, right)
        img.blit(band, x0, y0)
        x = x0 + left + 4
        for i, item in enumerate(items):
            w = glyphs.text_width(item) + 1 + 10
            if hot == i:
                img.frame(x, y0, x + w, y1 - 1, self.colours["ButtonHilight"])
            text_centred(img, x, y0, x + w, y1 - 1, item, self.colours["MenuBarText"])
            x += w

    # controls
    def push_button(self, img, x, y, w, h, caption, state):
        img.fill(x, y, x + w, y + h, self.face)
        self.element(img, "Buttons", "Bitmap", x, y, w, h, state, 5)
        key = {1: "NormalColour2", 4: "MouseOverColour2", 2: "PressedColour2"}.get(state)
        colour = parse_colour(self.ini.read_string("Buttons", key)) if key else self.colours["ButtonText"]
        if state == 3:
            colour = (128, 128, 128)
        text_centred(img, x, y, x + w, y + h, caption, colour, lift=1)

    def check(self, img, x, y, caption, index, radio=False):
        key, fkey = ("RadioButton", "RadioButtonFrame") if radio else ("CheckButton", "CheckButtonFrame")
        strip = self.skin.image("Buttons", key)
        n = self.ini.read_int("Buttons", fkey)
        fw = strip.width // n
        self.glyph_frame(img, strip, x, y, fw, strip.height, index, n)
        text(img, x + 18, y + 3, caption, BLACK if index not in (3, 4, 7, 8, 12) else (128, 128, 128))

    def combo(self, img, x, y, w, h, caption, state):
        e = SCROLL_WIDTH
        img.fill(x, y, x + w, y + h, (255, 255, 255))
        text(img, x + 5, y + (h - 7) // 2, caption, BLACK if state != 3 else (128, 128, 128))
        ring = nine_slice(frame_of(self.skin.image("SunkEdge", "Image"), state, 4), w, h,
                          self.margins("SunkEdge"))
        for yy in range(h):
            for xx in range(w):
                inside_text = 2 <= xx < w - e - 4 and 2 <= yy < h - 2
                if not inside_text:
                    img.set(x + xx, y + yy, ring.get(xx, yy))
        bx = x + w - e - 2
        self.glyph_frame(img, self.skin.image("ComboButton", "Image"), bx, y, e + 2, h, state, 4)
        extra = self.skin.image("ExtraImages", "Image")
        gw = extra.width // 5
        ax = bx + (e - gw) // 2
        img.blit(frame_of(extra, state, 5), ax, y + (h - extra.height) // 2, key=KEY)

    def edit(self, img, x, y, w, h, caption, spin=False):
        img.fill(x, y, x + w, y + h, (255, 255, 255))
        img.frame(x, y, x + w, y + h, self.colours["ButtonShadow"])
        text(img, x + 5, y + (h - 7) // 2, caption, BLACK)
        if spin:
            faces, glyph = self.skin.image("UpDown.Vert", "Image"), self.skin.image("UpDown.Vert", "GlyphImage")
            sx, sw = x + w - 17, 16
            img.fill(sx, y + 1, sx + sw, y + h - 1, self.face)
            half = (h - 2) // 2
            for k, (yy, hh) in enumerate(((y + 1, half), (y + 1 + half, h - 2 - half))):
                idx = 4 * k + (2 if k == 0 else 4)  # up pressed, down hot: two looks at once
                self.glyph_frame(img, faces, sx, yy, sw, hh, idx, 8)
                gw, gh = glyph.width // 8, glyph.height
                img.blit(frame_of(glyph, idx, 8), sx + (sw - gw) // 2, yy + (hh - gh) // 2, key=KEY)

    def progress(self, img, x, y, w, h, percent):
        img.fill(x, y, x + w, y + h, self.face)
        strip = self.skin.image("Progress", "Bitmap")
        style = self.ini.read_int("Progress", "Style")
        count = 1 if style == 1 else 2
        img.blit(nine_slice(frame_of(strip, 1, count), w, h, self.margins("Progress")), x, y, key=KEY)
        bar = w * percent // 100
        if style == 1:
            chunk = self.skin.image("Progress", "Chunk")
            band = Image(bar, chunk.height)
            for k in range(bar // chunk.width + 1):
                band.blit(chunk, k * chunk.width, 0)
            img.blit(band, x + self.margins("Progress")[0], y + (h - chunk.height) // 2, key=KEY)
        elif bar > 0:
            img.blit(nine_slice(frame_of(strip, 2, 2), bar, h, self.margins("Progress")), x, y, key=KEY)

    def trackbar(self, img, x, y, w, percent, section="Trackbar.ThumbHorz"):
        img.fill(x + 5, y + 8, x + w - 5, y + 12, (255, 255, 255))
        img.bevel(x + 5, y + 8, x + w - 5, y + 12, (128, 128, 128), (255, 255, 255))
        strip = self.skin.image(section, "Image")
        tx = x + 5 + (w - 21) * percent // 100
        self.glyph_frame(img, strip, tx, y, strip.width // 5, strip.height, 2, 5)
        for k in range(0, 11):
            img.vline(x + 10 + (w - 21) * k // 10, y + 23, y + 26, BLACK)

    def tabs(self, img, x, y, w, h, names, current):
        strip, border = self.skin.image("Tabs", "Image"), self.skin.image("Tabs", "Border")
        th = 20  # tab rows are 18 high; the selected tab stands 2 higher
        img.fill(x, y, x + w, y + h, self.face)
        ptop = y + th + 1
        cx = x + 2
        for i, name in enumerate(names):
            tw = glyphs.text_width(name) + 16
            r = (cx, y + 3, cx + tw, ptop) if i != current else (cx - 2, y + 1, cx + tw + 2, ptop)
            self.element(img, "Tabs", "Image", r[0], r[1], r[2] - r[0], r[3] - r[1], 2 if i == current else 1, 5)
            key = "MouseOverColour2" if i == current else "NormalColour2"
            text_centred(img, r[0], r[1], r[2], r[3], name, parse_colour(self.ini.read_string("Tabs", key)))
            cx += tw
        frame = nine_slice(border, w, h - (ptop - y), (4, 5, 4, 4))
        fh = h - (ptop - y)
        for yy in range(fh):
            for xx in range(w):
                if xx < 4 or yy < 5 or xx >= w - 4 or yy >= fh - 4:
                    img.set(x + xx, ptop + yy, frame.get(xx, yy))

    def scrollbar(self, img, x, y, length, vertical, pos, size, pressed_second=True):
        """A bar as the engine composes it: 16 across, arrows at both ends, track, thumb."""
        n, L = SCROLL_WIDTH, length
        bw, bh = (16, L) if vertical else (L, 16)
        work = Image(bw, bh, self.colours["Scrollbar"])
        prefix = "Vert" if vertical else "Horz"
        track = self.skin.image(prefix + "Scroll", "Image")
        tl = L - 2 * n
        tw, th = (16, tl) if vertical else (tl, 16)
        work.blit(nine_slice(frame_of(track, 1, 4), tw, th, self.margins(prefix + "Scroll")),
                  0 if vertical else n, n if vertical else 0)
        strip = self.skin.image("Scrollbar", "Image")
        first, second = (9, 13) if vertical else (1, 5)
        second += 1 if pressed_second else 0
        work.blit(stretch(frame_of(strip, first, 23), 16, n), 0, 0, key=KEY)
        work.blit(stretch(frame_of(strip, second, 23), 16, n), bw - 16 if not vertical else 0,
                  bh - n if vertical else 0, key=KEY)
        thumb_sec = prefix + "ScrollThumb"
        thumb = self.skin.image(thumb_sec, "Image")
        count = self.ini.read_int(thumb_sec, "FrameCount", 3)
        ts = tl * size // 100
        tp = (tl - ts) * pos // 100
        pic = nine_slice(frame_of(thumb, 1, count), 16 if vertical else ts, ts if vertical else 16,
                         self.margins(thumb_sec))
        work.blit(pic, 0 if vertical else n + tp, n + tp if vertical else 0, key=KEY)
        img.blit(work, x, y)

    def header(self, img, x, y, w, names, widths):
        strip = self.skin.image("Headerbar", "Image")
        h = 17
        cx = x
        for name, sw in zip(names, widths):
            img.blit(nine_slice(frame_of(strip, 1, 5), sw, h, self.margins("Headerbar")), cx, y)
            text(img, cx + 6, y + (h - 7) // 2, name, BLACK)
            cx += sw
        if cx < x + w:
            img.blit(nine_slice(frame_of(strip, 1, 5), x + w - cx, h, self.margins("Headerbar")), cx, y)

    def status_bar(self, img, x, y, w, h, panels):
        strip = self.skin.image("StatusBarEdges", "Image")
        img.fill(x, y, x + w, y + h, self.face)
        colour = parse_colour(self.ini.read_string("StatusBarEdges", "NormalColour2"))
        cx = x
        for i, (caption, pw, bevel) in enumerate(panels):
            right = x + w if i == len(panels) - 1 else cx + pw
            img.blit(nine_slice(frame_of(strip, bevel, 3), right - cx, h - 2, self.margins("StatusBarEdges")),
                     cx, y + 2)
            text(img, cx + 4, y + 2 + (h - 2 - 7) // 2 - 1, caption, colour)
            cx = right + 2
        extra = self.skin.image("ExtraImages", "Image")
        gw = extra.width // 5
        img.blit(frame_of(extra, 5, 5), x + w - 1 - gw, y + h - 1 - extra.height, key=KEY)

    def group_box(self, img, x, y, w, h, caption):
        c = self.colours["ButtonShadow"]
        top = y + 5
        img.frame(x + 1, top, x + w - 1, y + h - 1, c)
        for cx, cy in ((x + 1, top), (x + w - 2, top), (x + 1, y + h - 2), (x + w - 2, y + h - 2)):
            img.set(cx, cy, self.face)
        img.fill(x + 8, y, x + 10 + glyphs.text_width(caption) + 1, y + 10, self.face)
        text(img, x + 9, y + 2, caption, BLACK)

    def popup(self, items, width=150):
        """items: (caption, state) with state normal/selected/disabled/separator."""
        heights = [8 if s == "separator" else 20 for _, s in items]
        W, H = width, sum(heights) + 6
        back = self.skin.image("MenuBackground", "Image")
        bg = nine_slice(back, W, H, self.margins("MenuBackground"),
                        self.ini.read_int("MenuBackground", "Tile") == 1)
        img = bg.copy()
        strip = self.skin.image("MenuItem", "Image")
        lw = self.margins("MenuItem")[0]
        y = 3
        for (caption, state), ih in zip(items, heights):
            iw = W - 6
            if state == "separator":
                fw, fh = strip.width // 5, strip.height
                sy = fh - ih if fh > ih else 0
                fr = frame_of(strip, 2, 5).crop(0, sy, fw, fh)
                rw = self.margins("MenuItem")[2]
                sep = Image(iw, ih)
                put(sep, fr, 0, 0, lw, ih, 0, 0, lw, fr.height)
                put(sep, fr, iw - rw, 0, iw, ih, fw - rw, 0, fw, fr.height)
                put(sep, fr, lw, 0, iw - rw, ih, lw, 0, fw - rw, fr.height)
                img.blit(sep, 3, y, key=KEY)
            else:
                pic = nine_slice(frame_of(strip, 4 if state == "selected" else 1, 5), iw, ih,
                                 self.margins("MenuItem"))
                img.blit(pic, 3, y, key=KEY)
                colour = {"selected": self.colours["HilightText"], "disabled": self.colours["ButtonShadow"]}.get(
                    state, self.colours["MenuText"])
                box = 3 + 1 + lw
                if caption.startswith("*"):  # checked: the system check mark, drawn in black
                    caption = caption[1:]
                    img.mask(glyphs.CHECK7, box + 5, y + 7, BLACK)
                text(img, box + 16 + 3, y + (ih - 7) // 2, caption, colour)
            y += ih
        return img


def compose(folder, title):
    """The full preview picture for one skin: active window with controls, an inactive window, a
    popup menu."""
    m = Mock(folder)
    W, H = 470, 370
    win, (cx0, cy0, cx1, cy1) = m.window(W, H, title + " - Veneer", hot_button=2, hot_menu=1)
    x, y = cx0 + 10, cy0 + 10
    for i, (cap, state) in enumerate((("Normal", 1), ("Hot", 4), ("Pressed", 2), ("Disabled", 3),
                                      ("Default", 5))):
        m.push_button(win, x + i * 82, y, 75, 25, cap, state)
    y += 36
    m.group_box(win, x, y, 200, 118, "Options")
    for k, (cap, idx) in enumerate((("Unchecked", 1), ("Checked", 5), ("Mixed", 9), ("Hot", 2),
                                    ("Disabled", 8))):
        m.check(win, x + 10, y + 14 + k * 20, cap, idx)
    for k, (cap, idx) in enumerate((("Radio one", 1), ("Radio two", 5), ("Hot", 6), ("Disabled", 8))):
        m.check(win, x + 110, y + 14 + k * 20, cap, idx, radio=True)
    gx = x + 214
    m.combo(win, gx, y + 2, 150, 21, "Combo box", 1)
    m.combo(win, gx, y + 28, 150, 21, "Focused", 4)
    m.combo(win, gx, y + 54, 150, 21, "Pressed", 2)
    m.edit(win, gx, y + 80, 100, 21, "42", spin=True)
    m.progress(win, gx, y + 108, 180, 16, 62)
    y += 128
    m.trackbar(win, x, y, 200, 40)
    m.scrollbar(win, x + 214, y + 4, 200, False, 30, 35)
    y += 34
    m.tabs(win, x, y, 200, 92, ["General", "Colours", "More"], 1)
    m.header(win, x + 214, y, 220, ["Name", "Size", "Date"], [90, 50, 60])
    win.fill(x + 214, y + 17, x + 434 - 16, y + 92, (255, 255, 255))
    win.frame(x + 214, y + 17, x + 434, y + 92, m.colours["ButtonShadow"])
    for k, row in enumerate(("readme.txt", "skin.ini", "button.bmp")):
        text(win, x + 220, y + 26 + k * 12, row, BLACK)
    m.scrollbar(win, x + 434 - 16, y + 17, 75, True, 0, 40)
    m.status_bar(win, cx0, cy1 - 20, cx1 - cx0, 20, [("Ready", 120, 1), ("Skin: " + title, 140, 1), ("", 0, 3)])

    inactive, _ = m.window(260, 120, "Inactive window", active=False, menu=None)
    menu = m.popup([("Open", "normal"), ("Save", "selected"), ("*Word wrap", "normal"), ("Print", "disabled"),
                    ("", "separator"), ("Exit", "normal")])
    sheet = Image(W + 300, H + 20, (112, 132, 150))
    sheet.blit(win, 10, 10, key=KEY)
    sheet.blit(menu, W + 30, 40, key=KEY)
    sheet.blit(inactive, W + 30, 220, key=KEY)
    return sheet
