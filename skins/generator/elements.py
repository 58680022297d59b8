"""The art of every skin element, drawn for one theme.

Each maker returns the finished strip (frames already side by side or stacked) in the frame order
the engine reads. Light falls from the top left: highlights on top and left edges, shading on the
bottom and right. Magenta (KEY) marks pixels the engine leaves transparent or cuts from the window.
"""

import glyphs
from canvas import KEY, Image, hstrip, mix, shade, vstrip


# --- shared shapes ------------------------------------------------------------------------------
def plate(w, h, radius, top, bottom, outline, highlight=None, horizontal=False):
    """A rounded plate: gradient fill, one-pixel outline following the corners, optional highlight
    line just inside the top edge (or left edge for a horizontal gradient)."""
    img = Image(w, h)
    if horizontal:
        img.hgradient(0, 0, w, h, top, bottom)
    else:
        img.vgradient(0, 0, w, h, top, bottom)
    if highlight:
        if horizontal:
            img.vline(1, radius, h - radius, highlight)
        else:
            img.hline(radius, w - radius, 1, highlight)
    img.cut_corners(0, 0, w, h, radius)
    if outline:
        img.outline_shape(outline)
    return img


def centred(img, glyph, colour, dx=0, dy=0):
    gw, gh = glyphs.size(glyph)
    img.mask(glyph, (img.width - gw) // 2 + dx, (img.height - gh) // 2 + dy, colour)


def arrow_glyphs(t):
    if t.arrow_style == "chevron":
        return {"up": glyphs.CHEVRON_UP, "down": glyphs.CHEVRON_DOWN, "left": glyphs.CHEVRON_LEFT,
                "right": glyphs.CHEVRON_RIGHT}
    return {"up": glyphs.TRIANGLE_UP, "down": glyphs.TRIANGLE_DOWN, "left": glyphs.TRIANGLE_LEFT,
            "right": glyphs.TRIANGLE_RIGHT}


def is_dark(t):
    return sum(t.title_top) < 384


# --- window frame -------------------------------------------------------------------------------
TEMPLATE_W, TEMPLATE_H = 160, 110
SAMPLE = 4  # rows or columns taken from the uniform middle of a border for its stretched part


def window_template(t, active):
    """A whole empty window outline; the four border strips are cut from it so they always meet."""
    W, H, T, B = TEMPLATE_W, TEMPLATE_H, t.title_h, t.border
    fill = t.frame_fill if active else t.frame_fill_off
    img = Image(W, H, fill)
    img.vgradient(0, 0, W, T, t.title_top if active else t.title_top_off,
                  t.title_bottom if active else t.title_bottom_off)
    rule = t.title_rule if active else t.title_rule_off
    inner = t.frame_inner if active else t.frame_inner_off
    if rule:
        img.fill(0, T - 2, W, T, rule)
    else:
        img.hline(0, W, T - 1, inner)
    # light from the top left, shade at the bottom right
    img.hline(0, W, 1, mix(t.frame_light, img.get(W // 2, 1), 0.35 if active else 0.6))
    img.vline(1, 1, H, mix(t.frame_light, fill, 0.35 if active else 0.6))
    img.vline(W - 2, T, H, t.frame_shadow)
    img.hline(0, W, H - 2, t.frame_shadow)
    # the line that rims the client area
    img.vline(B - 1, T, H - B + 1, inner)
    img.vline(W - B, T, H - B + 1, inner)
    img.hline(B - 1, W - B + 1, H - B, inner)
    img.cut_corners(0, 0, W, H, t.radius_top, corners="tl tr")
    img.cut_corners(0, 0, W, H, t.radius_bottom, corners="bl br")
    img.outline_shape(t.frame_outline if active else t.frame_outline_off)  # the client is still filled
    img.fill(B, T, W - B, H - B, KEY)  # the client belongs to no border strip
    return img


def frame_margins(t):
    """Fixed parts of the four border strips: (left top, left bottom, title left, title right,
    bottom left, bottom right)."""
    return dict(side_top=t.title_h + 3, side_bottom=max(t.border, t.radius_bottom) + 3,
                title_left=max(t.radius_top - t.border, 0) + 6, title_right=max(t.radius_top - t.border, 0) + 6,
                bottom_left=2, bottom_right=2)


def rows_of(img, ranges):
    parts = [img.crop(0, a, img.width, b) for a, b in ranges]
    out = Image(img.width, sum(p.height for p in parts))
    y = 0
    for p in parts:
        out.blit(p, 0, y)
        y += p.height
    return out


def cols_of(img, ranges):
    return rows_of(img.transposed(), ranges).transposed()


def border_strips(t):
    """Left and right: frames side by side; top and bottom: frames stacked. Frame 1 active, 2 not."""
    m = frame_margins(t)
    W, H, T, B = TEMPLATE_W, TEMPLATE_H, t.title_h, t.border
    mid_y, mid_x = (T + H) // 2, W // 2
    side_rows = [(0, m["side_top"]), (mid_y, mid_y + SAMPLE), (H - m["side_bottom"], H)]
    left, right, top, bottom = [], [], [], []
    for active in (True, False):
        tpl = window_template(t, active)
        left.append(rows_of(tpl.crop(0, 0, B, H), side_rows))
        right.append(rows_of(tpl.crop(W - B, 0, W, H), side_rows))
        title = tpl.crop(B, 0, W - B, T)
        tw = title.width
        top.append(cols_of(title, [(0, m["title_left"]), (mid_x, mid_x + SAMPLE), (tw - m["title_right"], tw)]))
        foot = tpl.crop(B, H - B, W - B, H)
        bottom.append(cols_of(foot, [(0, m["bottom_left"]), (mid_x, mid_x + SAMPLE),
                                     (tw - m["bottom_right"], tw)]))
    return hstrip(left), hstrip(right), vstrip(top), vstrip(bottom)


def caption_backdrop(t):
    """Drawn behind the caption text, stretched to the title height; caps of 6 pixels."""
    cap, mid, h = 6, 4, t.title_h
    frames = []
    for active in (True, False):
        img = Image(cap * 2 + mid, h)
        if t.caption_back == "underline":
            # a thicker stretch of the title rule under the caption
            colour = t.title_rule if active else t.title_rule_off
            img.fill(0, h - 5, img.width, h, colour)
            img.cut_corners(0, h - 5, img.width, h + 3, 3, corners="tl tr")
        else:
            # an inset plate: dark inside, shade on top, light on the bottom edge
            fill = (32, 34, 39) if active else (45, 48, 53)
            img.fill(0, 3, img.width, h - 4, fill)
            img.hline(0, img.width, 3, (22, 24, 27) if active else (38, 40, 45))
            img.hline(0, img.width, h - 5, (70, 75, 83) if active else (58, 61, 67))
            img.cut_corners(0, 3, img.width, h - 4, 4)
        frames.append(img)
    return vstrip(frames)


# --- caption buttons ----------------------------------------------------------------------------
def caption_glyph(t, kind):
    table9 = {"close": glyphs.CLOSE9, "maximize": glyphs.MAXIMIZE9, "restore": glyphs.RESTORE9,
              "minimize": glyphs.MINIMIZE9, "help": glyphs.HELP9}
    table8 = {"close": glyphs.CLOSE8, "maximize": glyphs.MAXIMIZE8, "restore": glyphs.RESTORE8,
              "minimize": glyphs.MINIMIZE8, "help": glyphs.HELP8}
    return (table9 if t.glyph_set == 9 else table8)[kind]


def caption_button(t, kind):
    """Frames: 1 normal, 2 pressed, 3 hot, 4 window inactive."""
    w, h = t.cap_size
    glyph = caption_glyph(t, kind)
    close = kind == "close"
    normal = Image(w, h)
    centred(normal, glyph, t.cap_glyph)
    if close:
        pressed = plate(w, h, 3, t.close_pressed, t.close_pressed, t.close_outline)
        hot = plate(w, h, 3, t.close_top, t.close_bottom, t.close_outline, highlight=shade(t.close_top, 0.3))
        centred(pressed, glyph, (255, 255, 255), 1, 1)
        centred(hot, glyph, (255, 255, 255))
    else:
        pressed = plate(w, h, 3, t.cap_pressed, t.cap_pressed, t.cap_pressed_outline)
        hot = plate(w, h, 3, t.cap_plate_top, t.cap_plate_bottom, t.cap_plate_outline,
                    highlight=shade(t.cap_plate_top, 0.3))
        centred(pressed, glyph, t.accent if is_dark(t) else t.accent_dark, 1, 1)
        centred(hot, glyph, t.cap_glyph_hot)
    inactive = Image(w, h)
    centred(inactive, glyph, t.cap_glyph_off)
    return hstrip([normal, pressed, hot, inactive])


def mdi_strip(t):
    """Twelve frames, four per button in the order minimize, restore, close; per button 1 normal,
    2 pressed, 3 hot, 4 hot (the engine shows frame 4 while the mouse is over an MDI button)."""
    w, h = 16, 14
    frames = []
    for glyph in (glyphs.MINIMIZE7, glyphs.RESTORE7, glyphs.CLOSE7):
        normal = Image(w, h)
        centred(normal, glyph, t.menu_text if not is_dark(t) else t.colours["MenuBarText"])
        pressed = plate(w, h, 2, t.cap_pressed, t.cap_pressed, t.cap_pressed_outline)
        centred(pressed, glyph, t.accent if is_dark(t) else t.accent_dark, 1, 1)
        hot = plate(w, h, 2, t.cap_plate_top, t.cap_plate_bottom, t.cap_plate_outline)
        centred(hot, glyph, t.cap_glyph_hot)
        frames += [normal, pressed, hot, hot.copy()]
    return hstrip(frames)


# --- push buttons, check boxes, radio buttons ---------------------------------------------------
def push_buttons(t):
    """Frames: 1 normal, 2 pressed, 3 disabled, 4 hot or focused, 5 default."""
    w, h, r = 24, 24, 3
    light = shade(t.btn_top, 0.6)
    normal = plate(w, h, r, t.btn_top, t.btn_bottom, t.outline, highlight=light)
    pressed = plate(w, h, r, t.btn_pressed_top, t.btn_pressed_bottom, t.outline_strong)
    pressed.hline(r, w - r, 1, shade(t.btn_pressed_top, -0.08))  # inner shade: the face sits lower
    pressed.vline(1, r, h - r, shade(t.btn_pressed_top, -0.05))
    disabled = plate(w, h, r, t.btn_disabled, t.btn_disabled, t.outline_soft)
    hot = plate(w, h, r, t.btn_hot_top, t.btn_hot_bottom, t.accent_dark if not is_dark(t) else t.accent,
                highlight=shade(t.btn_hot_top, 0.6))
    default = plate(w, h, r, t.btn_top, t.btn_bottom, t.outline_strong, highlight=light)
    default.frame(1, 1, w - 1, h - 1, t.accent)  # the accent ring inside the outline
    return hstrip([normal, pressed, disabled, hot, default])


def check_box(t, mark, state):
    """One 13 x 13 check-box frame; mark is 'off', 'on' or 'mixed', state normal/hot/pressed/disabled."""
    s = 13
    dark = is_dark(t)
    outline = {"normal": t.outline, "hot": t.accent_dark if not dark else t.accent,
               "pressed": t.outline_strong, "disabled": t.outline_soft}[state]
    if mark == "on" and state != "disabled":
        top, bottom = (t.accent_top, t.accent_bottom) if state != "pressed" else (t.accent_bottom, t.accent_dark)
        outline = t.accent_dark
    elif state == "disabled":
        top = bottom = t.face_light if mark == "off" else t.outline_soft
    elif state == "pressed":
        top, bottom = shade(t.face, -0.05), t.face_light
    else:
        top, bottom = (255, 255, 255), (234, 234, 232) if not dark else (222, 224, 228)
        if state == "hot":
            bottom = mix(bottom, t.accent_light, 0.4)
    img = plate(s, s, 3, top, bottom, outline)
    ink_on = (255, 255, 255) if not dark else (30, 22, 8)
    if mark == "on":
        img.mask(glyphs.CHECK7, 3, 4, ink_on if state != "disabled" else t.face_light)
    elif mark == "mixed":
        img.mask(glyphs.INDETERMINATE5, 4, 4, t.accent if state != "disabled" else t.outline_soft)
    return img


def check_strip(t):
    """Twelve frames: unchecked, checked, indeterminate; each normal, hot, pressed, disabled."""
    return hstrip([check_box(t, m, s) for m in ("off", "on", "mixed")
                   for s in ("normal", "hot", "pressed", "disabled")])


def radio_button(t, on, state):
    s = 13
    dark = is_dark(t)
    img = Image(s, s)
    img.mask(glyphs.DISC13, 0, 0, (0, 0, 0))
    if on and state != "disabled":
        top, bottom = (t.accent_top, t.accent_bottom) if state != "pressed" else (t.accent_bottom, t.accent_dark)
        outline = t.accent_dark
    elif state == "disabled":
        top = bottom = t.face_light if not on else t.outline_soft
        outline = t.outline_soft
    else:
        top = (255, 255, 255) if state != "pressed" else shade(t.face, -0.05)
        bottom = (234, 234, 232) if not dark else (222, 224, 228)
        if state == "hot":
            bottom = mix(bottom, t.accent_light, 0.4)
        outline = {"normal": t.outline, "hot": t.accent_dark if not dark else t.accent,
                   "pressed": t.outline_strong}[state]
    for y in range(s):
        colour = mix(top, bottom, y / (s - 1))
        for x in range(s):
            if img.get(x, y) != KEY:
                img.set(x, y, colour)
    img.outline_shape(outline)
    if on:
        ink = (255, 255, 255) if not dark else (30, 22, 8)
        img.mask(glyphs.DOT5, 4, 4, ink if state != "disabled" else t.face_light)
    return img


def radio_strip(t):
    """Eight frames: unchecked, checked; each normal, hot, pressed, disabled."""
    return hstrip([radio_button(t, on, s) for on in (False, True)
                   for s in ("normal", "hot", "pressed", "disabled")])


# --- bars: progress, status bar, header, tabs ---------------------------------------------------
def trough(t, w, h):
    """A sunken channel: shade along the top inside edge, rounded ends, transparent corners."""
    img = plate(w, h, 3, t.trough, t.trough, t.outline if not is_dark(t) else t.trough_shadow)
    img.hline(2, w - 2, 1, t.trough_shadow)
    img.vline(1, 2, h - 2, mix(t.trough_shadow, t.trough, 0.5))
    return img


def progress(t):
    """Chunk mode: one trough frame plus a chunk picture. Bar mode: frame 1 trough, frame 2 bar."""
    w, h = 20, 16
    if t.progress_mode == "chunks":
        chunk = Image(9, 10)
        chunk.vgradient(0, 0, 7, 10, t.accent_top, t.accent_bottom)
        chunk.hline(0, 7, 0, shade(t.accent_top, 0.35))
        chunk.vline(6, 0, 10, shade(t.accent_bottom, -0.15))
        return trough(t, w, h), chunk
    bar = Image(w, h)
    inner = plate(w - 4, h - 4, 3, t.accent_top, t.accent_bottom, t.accent_dark,
                  highlight=shade(t.accent_top, 0.4))
    bar.blit(inner, 2, 2)
    return hstrip([trough(t, w, h), bar]), None


def status_panels(t):
    """Frames: 1 lowered, 2 raised, 3 flat."""
    w, h = 12, 18
    light, dark = shade(t.face, 0.7), shade(t.face, -0.3)
    frames = []
    for kind in ("lowered", "raised", "flat"):
        img = Image(w, h, t.face)
        if kind != "flat":
            hi, lo = (dark, light) if kind == "lowered" else (light, dark)
            img.bevel(0, 0, w, h, hi, lo)
        frames.append(img)
    return hstrip(frames)


def header_sections(t):
    """Frames: 1 normal (the only one the engine draws), 2 pressed, 3 disabled, 4 hot, 5 sorted."""
    w, h = 12, 17

    def section(top, bottom, rule=None):
        img = Image(w, h)
        img.vgradient(0, 0, w, h, top, bottom)
        img.hline(0, w, 0, shade(top, 0.5))
        img.hline(0, w, h - 1, t.header_line)
        img.vline(w - 2, 3, h - 3, t.header_line)
        img.vline(w - 1, 3, h - 3, shade(top, 0.6))
        if rule:
            img.fill(0, h - 3, w, h - 1, rule)
        return img

    return hstrip([section(t.header_top, t.header_bottom),
                   section(t.header_bottom, t.header_top),
                   section(t.header_top, t.header_top),
                   section(mix(t.header_top, t.accent_light, 0.5), mix(t.header_bottom, t.accent_light, 0.5)),
                   section(t.header_top, t.header_bottom, rule=t.accent)])


def tab(t, top, bottom, outline, rule=None):
    w, h, r = 20, 22, 4
    img = Image(w, h)
    img.vgradient(0, 0, w, h, top, bottom)
    if rule:
        img.fill(0, 1, w, 3, rule)
    img.cut_corners(0, 0, w, h, r, corners="tl tr")
    # outline the top and sides only: the tab stays open towards its page
    marked = img.copy()
    marked.fill(0, h - 1, w, h, (7, 7, 7))
    edge = Image(w, h + 1)
    edge.blit(marked, 0, 0)
    edge.fill(0, h, w, h + 1, (7, 7, 7))
    edge.outline_shape(outline)
    for y in range(h):
        for x in range(w):
            if edge.get(x, y) == outline:
                img.set(x, y, outline)
    return img


def tabs(t):
    """Frames: 1 tab, 2 selected tab, 3 disabled, 4 hot, 5 selected (copy); plus the page border."""
    line = t.outline if not is_dark(t) else t.outline_strong
    normal = tab(t, t.tab_top, t.tab_bottom, line)
    selected = tab(t, t.tab_sel_top, t.tab_sel_bottom, line, rule=t.accent)
    disabled = tab(t, mix(t.tab_top, t.face, 0.6), mix(t.tab_bottom, t.face, 0.6), t.outline_soft)
    if is_dark(t):  # a tint of the accent turns muddy on dark tabs: lift them instead
        hot = tab(t, shade(t.tab_top, 0.15), shade(t.tab_bottom, 0.15), line)
    else:
        hot = tab(t, mix(t.tab_top, t.accent_light, 0.35), mix(t.tab_bottom, t.accent_light, 0.35), line)
    strip = hstrip([normal, selected, disabled, hot, selected.copy()])

    border = Image(13, 13, t.face)  # fixed margins left 4, top 5, right 4, bottom 4
    border.hline(0, 13, 1, shade(t.face, 0.55))
    border.vline(1, 0, 13, shade(t.face, 0.55))
    border.hline(0, 13, 11, shade(t.face, -0.15))
    border.vline(11, 0, 13, shade(t.face, -0.15))
    border.frame(0, 0, 13, 13, line)
    return strip, border


# --- combo box, edit ring, spin buttons ---------------------------------------------------------
STATES4 = ("normal", "pressed", "disabled", "hot")


def sunken_edges(t):
    """Frames: 1 normal, 2 pressed, 3 disabled, 4 hot or focused. Two-pixel ring, field inside."""
    frames = []
    for s in STATES4:
        outline, inner = {"normal": (t.outline, t.field),
                          "pressed": (t.accent_dark, t.accent_light),
                          "disabled": (t.outline_soft, t.face_light),
                          "hot": (t.accent if is_dark(t) else t.accent_dark, t.accent_light)}[s]
        img = Image(10, 10, t.field)
        img.frame(1, 1, 9, 9, inner)
        img.frame(0, 0, 10, 10, outline)
        frames.append(img)
    return hstrip(frames)


def combo_buttons(t):
    """Frames: 1 normal, 2 pressed, 3 disabled, 4 hot. The outer pixel on top, right and bottom is
    transparent so the edge ring drawn underneath stays whole."""
    w, h = 19, 21  # scroll-bar width + 2 by the height of a combo box in the default font
    dark = is_dark(t)
    looks = {
        "normal": (t.btn_top, t.btn_bottom) if not dark else ((80, 85, 93), (54, 57, 63)),
        "pressed": (t.btn_pressed_top, t.btn_pressed_bottom) if not dark else ((34, 36, 40), (46, 49, 54)),
        "disabled": (t.btn_disabled, t.btn_disabled) if not dark else ((98, 102, 108), (98, 102, 108)),
        "hot": (t.btn_hot_top, t.btn_hot_bottom) if not dark else ((100, 106, 115), (70, 74, 81)),
    }
    frames = []
    for s in STATES4:
        top, bottom = looks[s]
        img = Image(w, h)
        img.vgradient(0, 1, w - 1, h - 1, top, bottom)
        img.hline(1, w - 1, 1, shade(top, 0.4 if not dark else 0.15))
        divider = {"hot": t.accent if dark else t.accent_dark}.get(s, t.outline_soft if not dark else t.outline_strong)
        img.vline(0, 1, h - 1, divider)
        frames.append(img)
    return hstrip(frames)


def extra_images(t):
    """Frames 1-4: the drop-down arrow (normal, pressed, disabled, hot); frame 5: the size grip."""
    s = 12
    dark = is_dark(t)
    arrow = arrow_glyphs(t)["down"]
    colours = {"normal": (58, 66, 78) if not dark else (214, 218, 224),
               "pressed": t.accent_dark if not dark else t.accent,
               "disabled": (176, 177, 178) if not dark else (146, 150, 156),
               "hot": t.accent_dark if not dark else (255, 255, 255)}
    frames = []
    for st in STATES4:
        img = Image(s, s)
        centred(img, arrow, colours[st], 1 if st == "pressed" else 0, 1 if st == "pressed" else 0)
        frames.append(img)
    grip = Image(s, s)
    light, dark_dot = shade(t.face, 0.7), shade(t.face, -0.45)
    for gx, gy in ((9, 9), (6, 9), (3, 9), (9, 6), (6, 6), (9, 3)):
        grip.fill(gx + 1, gy + 1, gx + 3, gy + 3, light)
        grip.fill(gx, gy, gx + 2, gy + 2, dark_dot)
    frames.append(grip)
    return hstrip(frames)


def spin_faces(t, w, h):
    """Four faces: normal, pressed, disabled, hot."""
    dark = is_dark(t)
    if dark:
        looks = {"normal": ((80, 85, 93), (56, 59, 65), t.outline_strong),
                 "pressed": ((34, 36, 40), (44, 47, 52), t.outline_strong),
                 "disabled": ((98, 102, 108), (98, 102, 108), (72, 76, 82)),
                 "hot": ((100, 106, 115), (72, 76, 83), t.accent)}
    else:
        looks = {"normal": (t.btn_top, t.btn_bottom, t.outline),
                 "pressed": (t.btn_pressed_top, t.btn_pressed_bottom, t.outline_strong),
                 "disabled": (t.btn_disabled, t.btn_disabled, t.outline_soft),
                 "hot": (t.btn_hot_top, t.btn_hot_bottom, t.accent_dark)}
    return [plate(w, h, 2, *looks[s]) for s in STATES4]


def spin_glyph_colours(t):
    dark = is_dark(t)
    return {"normal": (58, 66, 78) if not dark else (214, 218, 224),
            "pressed": t.accent_dark if not dark else t.accent,
            "disabled": (176, 177, 178) if not dark else (146, 150, 156),
            "hot": t.accent_dark if not dark else (255, 255, 255)}


def updown(t, horizontal):
    """Faces: frames 1-4 first button (up or left), 5-8 second (down or right), each normal, pressed,
    disabled, hot. The glyph strip has the same eight frames."""
    arrows = arrow_glyphs(t)
    first, second = ("left", "right") if horizontal else ("up", "down")
    w, h = (16, 16) if horizontal else (16, 10)  # at most the usual half, so faces only grow
    faces = spin_faces(t, w, h) * 2
    gw, gh = (4, 7) if horizontal else (7, 4)
    colours = spin_glyph_colours(t)
    glyph_frames = []
    for direction in (first, second):
        for s in STATES4:
            g = Image(gw, gh)
            g.mask(arrows[direction], 0, 0, colours[s])
            glyph_frames.append(g)
    return hstrip(faces), hstrip(glyph_frames)


# --- menus --------------------------------------------------------------------------------------
def menu_items(t):
    """Frames: 1 normal item (transparent), 2 separator, 3 selected but disabled, 4 selected,
    5 outlined (not drawn by the engine). The separator sits in the bottom rows, since the engine
    takes the bottom rows of frame 2 when a separator item is lower than the frame."""
    w, h, r = 24, 20, 3
    normal = Image(w, h)
    sep = Image(w, h)
    line = shade(t.menu, -0.2)
    sep.hline(4, w - 4, h - 5, line)
    sep.hline(4, w - 4, h - 4, shade(t.menu, 0.6))
    selected = Image(w, h)
    selected.blit(plate(w - 2, h - 2, r, t.menu_sel_top, t.menu_sel_bottom, t.menu_sel_outline), 1, 1)
    grey = Image(w, h)
    grey.blit(plate(w - 2, h - 2, r, shade(t.menu, -0.04), shade(t.menu, -0.08), t.outline_soft), 1, 1)
    outlined = Image(w, h)
    ring = plate(w - 2, h - 2, r, (1, 1, 1), (1, 1, 1), t.menu_sel_outline)
    for y in range(h - 2):
        for x in range(w - 2):
            if ring.get(x, y) == t.menu_sel_outline:
                outlined.set(x + 1, y + 1, t.menu_sel_outline)
    return hstrip([normal, sep, grey, selected, outlined])


def menu_background(t):
    """One frame. The outer three pixels become the popup's frame; a left gutter (when the theme has
    one) sits under the check and image column."""
    if t.menu_gutter_width:
        g = t.menu_gutter_width
        w, h = g + 2 + 14, 24
        img = Image(w, h, t.menu)
        img.fill(1, 1, g + 1, h - 1, t.menu_gutter)
        img.vline(g + 1, 1, h - 1, t.menu_gutter_line)
        img.frame(0, 0, w, h, t.menu_outline)
        return img, (g + 2, 4, 4, 4)
    w = h = 16
    img = Image(w, h, t.menu)
    band = (62, 66, 72)
    img.fill(0, 0, w, h, band)
    img.fill(3, 3, w - 3, h - 3, t.menu)
    img.hline(1, w - 1, 1, shade(band, 0.2))
    img.vline(1, 1, h - 1, shade(band, 0.2))
    img.frame(0, 0, w, h, t.menu_outline)
    return img, (4, 4, 4, 4)


def menu_bar(t):
    """Two frames stacked: 1 active window, 2 inactive."""
    w, h = 32, 19  # the system menu bar height, so the band is never squeezed
    active = Image(w, h)
    active.vgradient(0, 0, w, h, t.menubar_top, t.menubar_bottom)
    active.hline(0, w, h - 1, t.menubar_line)
    inactive = Image(w, h, t.menubar_off)
    inactive.hline(0, w, h - 1, t.menubar_line)
    return vstrip([active, inactive])


# --- scroll bars --------------------------------------------------------------------------------
def arrow_button(t, direction, state):
    s = 16
    dark = is_dark(t)
    if dark:
        look = {"normal": ((78, 83, 90), (58, 61, 67), t.outline_strong, (206, 210, 216)),
                "pressed": ((32, 34, 38), (40, 43, 48), t.outline_strong, t.accent),
                "disabled": ((54, 57, 62), (54, 57, 62), (40, 42, 46), (92, 96, 102)),
                "hot": ((98, 104, 112), (74, 78, 85), t.outline_strong, (255, 255, 255))}[state]
    else:
        look = {"normal": (t.btn_top, t.btn_bottom, t.outline_soft, (70, 78, 90)),
                "pressed": (t.accent_light, t.accent_light, t.accent_dark, t.accent_dark),
                "disabled": (t.scroll_back, t.scroll_back, (222, 221, 217), (190, 190, 186)),
                "hot": (t.btn_hot_top, t.btn_hot_bottom, t.accent_dark, t.accent_dark)}[state]
    top, bottom, outline, ink = look
    img = Image(s, s)
    img.blit(plate(s - 2, s - 2, 3, top, bottom, outline), 1, 1)
    shift = 1 if state == "pressed" else 0
    centred(img, arrow_glyphs(t)[direction], ink, shift, shift)
    return img


def scroll_strip(t):
    """23 frames: four groups of four arrows (left, right, up, down; each normal, pressed, disabled,
    hot), then frames the engine does not draw: 17-19 horizontal thumb grip (normal, pressed, hot),
    20-22 vertical thumb grip, 23 the size box."""
    frames = [arrow_button(t, d, s) for d in ("left", "right", "up", "down") for s in STATES4]
    dark = is_dark(t)
    grip_ink = {"normal": t.thumb_outline if not dark else (200, 204, 210),
                "pressed": (255, 255, 255) if not dark else (40, 26, 4),
                "hot": t.accent_dark if not dark else (255, 255, 255)}
    for glyph in (glyphs.GRIP_H, glyphs.GRIP_V):
        for s in ("normal", "pressed", "hot"):
            img = Image(16, 16)
            centred(img, glyph, grip_ink[s])
            frames.append(img)
    box = Image(16, 16, t.face)
    grip = extra_images(t).crop(48, 0, 60, 12)
    box.blit(grip, 3, 3, key=KEY)
    frames.append(box)
    return hstrip(frames)


def scroll_tracks(t):
    """Horizontal track, four frames (normal, pressed, disabled, hot; the engine draws frame 1); the
    vertical track is the same art turned upright."""
    frames = []
    for s in STATES4:
        back = {"normal": t.scroll_back, "pressed": shade(t.scroll_back, -0.06),
                "disabled": t.scroll_back, "hot": shade(t.scroll_back, 0.08)}[s]
        img = Image(16, 16, back)
        img.hline(0, 16, 0, t.scroll_edge)
        img.hline(0, 16, 15, t.scroll_edge if s != "disabled" else back)
        frames.append(img)
    horizontal = hstrip(frames)
    vertical = hstrip([f.transposed() for f in frames])
    return horizontal, vertical


def scroll_thumbs(t):
    """Horizontal thumb, three frames (normal, pressed, hot); the vertical thumb turned upright.
    The rounded ends fit in 3-pixel margins, so even the shortest thumb (8 pixels) keeps them."""
    looks = [(t.thumb_top, t.thumb_bottom, t.thumb_outline),
             (t.accent_top, t.accent_bottom, t.accent_dark),
             (t.thumb_hot_top, t.thumb_hot_bottom, t.thumb_outline)]
    frames = []
    for top, bottom, outline in looks:
        img = Image(16, 16)
        body = plate(14, 12, 4, top, bottom, outline)
        body.hline(2, 12, 1, shade(top, 0.35))  # the same in every column the engine stretches
        img.blit(body, 1, 2)
        frames.append(img)
    return hstrip(frames), hstrip([f.transposed() for f in frames])


# --- track-bar thumbs ---------------------------------------------------------------------------
def thumb_shape(kind):
    """Mask (True inside) of an 11 x 21 upright thumb (the track bar's own thumb size): 'flat',
    'down' (points down) or 'up'."""
    w, h = 11, 21
    inside = [[True] * w for _ in range(h)]
    if kind in ("down", "up"):
        for k in range(1, 6):  # the last five rows narrow to a point
            row = h - 6 + k
            for x in range(w):
                if x < k or x >= w - k:
                    inside[row][x] = False
    if kind == "up":
        inside = inside[::-1]
    return inside


def thumb_frame(t, kind, state):
    w, h = 11, 21
    dark = is_dark(t)
    looks = {"normal": (t.btn_top, t.btn_bottom, t.outline),
             "accent": (t.accent_top, t.accent_bottom, t.accent_dark),
             "disabled": (t.btn_disabled, t.btn_disabled, t.outline_soft),
             "hot": (t.btn_hot_top, t.btn_hot_bottom, t.accent_dark if not dark else t.accent),
             "focused": (t.btn_top, t.btn_bottom, t.accent_dark if not dark else t.accent)}
    top, bottom, outline = looks[state]
    img = Image(w, h)
    img.vgradient(0, 0, w, h, top, bottom)
    img.vline(1, 2, h - 2, shade(top, 0.45))
    mask = thumb_shape(kind)
    for y in range(h):
        for x in range(w):
            if not mask[y][x]:
                img.set(x, y, KEY)
    if kind == "flat":
        img.cut_corners(0, 0, w, h, 3)
    elif kind == "down":
        img.cut_corners(0, 0, w, h, 3, corners="tl tr")
    else:
        img.cut_corners(0, 0, w, h, 3, corners="bl br")
    img.outline_shape(outline)
    # grip lines across the middle of the body
    body_mid = h // 2 - (2 if kind == "down" else -2 if kind == "up" else 0)
    for dy in (-2, 0, 2):
        img.hline(3, w - 3, body_mid + dy, shade(bottom, -0.25))
        img.hline(3, w - 3, body_mid + dy + 1, shade(top, 0.5))
    return img


THUMB_STATES = ("normal", "accent", "disabled", "hot", "focused")


def trackbar_thumbs(t):
    """Six strips of five frames: 1 normal, 2 pressed (the one the engine draws, so it carries the
    accent), 3 disabled, 4 hot, 5 focused. Order: horz, vert, left, right, up, down."""
    def strip(kind, upright=True):
        frames = [thumb_frame(t, kind, s) for s in THUMB_STATES]
        # lying on its side: 'up' art points left, 'down' art points right, light comes from the left
        return hstrip(frames if upright else [f.transposed() for f in frames])

    return {"horz": strip("flat"), "vert": strip("flat", False), "left": strip("up", False),
            "right": strip("down", False), "up": strip("up"), "down": strip("down")}


# --- elements the engine loads but does not draw yet --------------------------------------------
def group_box_edge(t):
    """Two frames: 1 enabled, 2 disabled; an etched rounded frame with a transparent inside."""
    frames = []
    for colour in (t.colours["ButtonShadow"], t.outline_soft):
        img = Image(16, 16)
        outer = plate(15, 15, 4, (1, 1, 1), (1, 1, 1), colour)
        inner = plate(15, 15, 4, (1, 1, 1), (1, 1, 1), shade(t.face, 0.6))
        img.blit(inner, 1, 1)
        for y in range(15):
            for x in range(15):
                if outer.get(x, y) == colour:
                    img.set(x, y, colour)
        for i, c in enumerate(img.px):
            if c == (1, 1, 1):
                img.px[i] = KEY
        frames.append(img)
    return hstrip(frames)


def group_box_label(t):
    """One frame: a soft plate behind a group box caption."""
    return plate(16, 18, 4, t.face_light, t.face, t.outline_soft)


def toolbar_buttons(t):
    """Frames: 1 normal (flat, transparent), 2 pressed, 3 disabled (flat), 4 hot, 5 checked."""
    s = 22
    pressed = plate(s, s, 3, t.btn_pressed_top, t.btn_pressed_bottom, t.outline_strong)
    hot = plate(s, s, 3, t.btn_hot_top, t.btn_hot_bottom, t.accent_dark if not is_dark(t) else t.accent,
                highlight=shade(t.btn_hot_top, 0.6))
    checked = plate(s, s, 3, t.accent_light, t.accent_light, t.accent_dark)
    return hstrip([Image(s, s), pressed, Image(s, s), hot, checked])
