"""The skin.ini text of a theme: every section and key the engine reads, in the engine's load order."""

import elements

# Caption-button visibility codes (see docs/skin-format.md): 0 always, 1 maximized, 2 not maximized,
# 6 window has a maximize box, 8 window has a minimize box.
ALWAYS, MAXIMIZED, NOT_MAXIMIZED, HAS_MAX_BOX, HAS_MIN_BOX = 0, 1, 2, 6, 8
HELP_ACTION = 40  # any action code the engine does not know is posted to the window


def colour(c):
    return f"{c[0]} {c[1]} {c[2]}"


def caption_layout(t):
    """Xcoord of each right-aligned caption button, measured from the window's right edge."""
    w, gap = t.cap_size[0], t.cap_gap
    close = t.border + 3 + w
    maximize = close + w + gap
    minimize = maximize + w + gap
    help_ = minimize + w + gap + 4
    return dict(close=close, maximize=maximize, minimize=minimize, help=help_)


def plain(image, margins=(0, 0, 0, 0), trans=0, tile=0, text=None, style=0, extra=()):
    """Keys of a plain element. margins = (left, top, right, bottom); text = (normal, hot, pressed)."""
    left, top, right, bottom = margins
    keys = [("Image", image), ("Style", style), ("LeftWidth", left), ("RightWidth", right),
            ("TopHeight", top), ("BottomHeight", bottom), ("Trans", trans), ("Tile", tile),
            ("NormalColour", -1), ("MouseOverColour", -1), ("PressedColour", -1)]
    if text:
        keys += [("NormalColour2", colour(text[0])), ("MouseOverColour2", colour(text[1])),
                 ("PressedColour2", colour(text[2]))]
    return keys + list(extra)


def bordered(image, second_key, second_image, margins=(0, 0, 0, 0), trans=0, tile=0, text=None):
    keys = plain(image, margins, trans, tile, text)
    keys = [k for k in keys if k[0] != "Style"]  # bordered elements have no style
    if second_key:
        keys.insert(1, (second_key, second_image))
    return keys


def build(t, menu_margins, cut_sides):
    """Returns the list of (section, comment, [(key, value)]). cut_sides names the border strips
    that hold key-colour pixels: only those are worth a region scan (Trans 1)."""
    m = elements.frame_margins(t)
    cap = caption_layout(t)
    text = t.colours["ButtonText"]
    tc, tco = t.caption_text, t.caption_text_off
    sections = []

    def add(name, comment, keys):
        sections.append((name, comment, keys))

    add("TitlebarSkin", "Shown to the user as the skin's name.", [("SkinName", t.title)])

    personality = []
    for side, image, first, second in (("Left", "left.bmp", m["side_top"], m["side_bottom"]),
                                       ("Right", "right.bmp", m["side_top"], m["side_bottom"]),
                                       ("Top", "top.bmp", m["title_left"], m["title_right"]),
                                       ("Bottom", "bottom.bmp", m["bottom_left"], m["bottom_right"])):
        personality += [(side, image), (side + "TopHeight", first), (side + "BotHeight", second),
                        (side + "Frame", 2), (side + "Stretch", 1),
                        (side + "Trans", 1 if side in cut_sides else 0)]
    personality += [
        ("TextBack", "textback.bmp"), ("TXTBackleft", 6), ("TXTBackRight", 6),
        ("TextShift", t.text_shift), ("TextShiftVert", t.text_shift_vert),
        ("TextRightClip", cap["help"] - t.border + 4), ("TextAlignment", t.caption_align),
        ("Textbackground", 1),
        ("ActiveTextR", tc[0]), ("ActiveTextG", tc[1]), ("ActiveTextB", tc[2]),
        ("InActiveTextR", tco[0]), ("InActiveTextG", tco[1]), ("InActiveTextB", tco[2]),
        ("menuBar", "menubar.bmp"), ("TileMenu", 0), ("TileLeftMenu", 2), ("TileRightMenu", 2),
    ]
    add("Personality", "Window frame, title bar, caption text and menu bar.", personality)
    add("Fonts", "Read for completeness; the caption uses the system caption font.", [("FontHeight", 13)])
    add("Colours", None, [(k, colour(v)) for k, v in t.colours.items()])
    for i, (what, c) in enumerate((("accent", t.accent), ("accent, dark", t.accent_dark),
                                   ("accent, light", t.accent_light), ("window frame", t.frame_fill))):
        add(f"Colour{i}", f"Palette entry for applications: {what}.", [("color", colour(c))])

    def caption_button(name, comment, action, x, vis, vis1, image):
        keys = [("Action", action), ("Align", 1), ("Xcoord", x), ("Ycoord", t.cap_y), ("Visibility", vis),
                ("Visibility1", vis1), ("CombineOp", -1), ("frame", 4), ("ButtonImage", image)]
        add(name, comment, keys)

    caption_button("ButtonClose", "Caption buttons: frames normal, pressed, hot, inactive window.",
                   0, cap["close"], ALWAYS, ALWAYS, "close.bmp")
    caption_button("ButtonMaximize", "Shown while the window is not maximized.",
                   1, cap["maximize"], NOT_MAXIMIZED, HAS_MAX_BOX, "maximize.bmp")
    caption_button("ButtonRestore", "Shown while the window is maximized; same place as maximize.",
                   1, cap["maximize"], MAXIMIZED, HAS_MAX_BOX, "restore.bmp")
    caption_button("ButtonMinimize", None, 2, cap["minimize"], HAS_MIN_BOX, ALWAYS, "minimize.bmp")
    caption_button("ButtonHelp", f"Posts the skin-button message with code {HELP_ACTION} to the window.",
                   HELP_ACTION, cap["help"], HAS_MAX_BOX, ALWAYS, "help.bmp")
    icon_y = (t.title_h - (2 if t.title_rule else 1) - 16) // 2
    add("ButtonSystem", "The window icon; a click opens the system menu. No image: the engine draws the icon.",
        [("Action", 3), ("Align", 0), ("Xcoord", t.border + 4), ("Ycoord", icon_y), ("Visibility", ALWAYS),
         ("Visibility1", ALWAYS), ("CombineOp", -1), ("frame", 1)])
    add("MDICONTROLS", "Minimize, restore and close of a maximized MDI child, four frames each.",
        [("Image", "mdi.bmp")])

    add("Buttons", "Push buttons (frames normal, pressed, disabled, hot, default) and the check and radio marks.",
        [("Bitmap", "button.bmp"), ("LeftWidth", 4), ("RightWidth", 4), ("TopHeight", 4), ("BottomHeight", 4),
         ("Trans", 1), ("Tile", 0), ("CheckButton", "check.bmp"), ("CheckButtonFrame", 12),
         ("RadioButton", "radio.bmp"), ("RadioButtonFrame", 8),
         ("NormalColour", -1), ("MouseOverColour", -1), ("PressedColour", -1),
         ("NormalColour2", colour(t.btn_text)), ("MouseOverColour2", colour(t.btn_text_hot)),
         ("PressedColour2", colour(t.btn_text_pressed))])
    if t.progress_mode == "chunks":
        add("Progress", "Style 1: the bitmap is the trough, the chunk is repeated along the bar.",
            [("Bitmap", "progress.bmp"), ("Chunk", "chunk.bmp"), ("Style", 1), ("LeftWidth", 3),
             ("RightWidth", 3), ("TopHeight", 3), ("BottomHeight", 3), ("Trans", 1), ("Tile", 0)])
    else:
        add("Progress", "Style 0: frame 1 is the trough, frame 2 the bar stretched to the position.",
            [("Bitmap", "progress.bmp"), ("Style", 0), ("LeftWidth", 4), ("RightWidth", 4),
             ("TopHeight", 3), ("BottomHeight", 3), ("Trans", 1), ("Tile", 0)])

    add("GroupBoxEdge", "Loaded but not drawn by the engine yet: frames enabled, disabled.",
        plain("groupedge.bmp", (5, 5, 5, 5), trans=1, text=(text, text, text)))
    add("GroupBox", "Loaded but not drawn by the engine yet: plate behind a group box caption.",
        plain("grouplabel.bmp", (5, 5, 5, 5), trans=1, text=(text, text, text),
              extra=[("BackgroundAlignment", 0), ("BackgroundLeftShift", 6), ("BackgroundRightShift", 6)]))
    add("Toolbars", "Loaded but not drawn by the engine yet: normal, pressed, disabled, hot, checked.",
        plain("toolbar.bmp", (4, 4, 4, 4), trans=1, text=(t.btn_text, t.btn_text_hot, t.btn_text_pressed)))
    add("Tabs", "Frames: tab, selected tab, disabled, hot, selected; Border is the page frame.",
        bordered("tabs.bmp", "Border", "tabborder.bmp", (5, 4, 5, 2), trans=1,
                 text=(t.tab_text, t.tab_text_sel, t.tab_text_sel)))
    add("StatusBarEdges", "Frames: lowered, raised, flat. NormalColour2 is the panel text colour.",
        plain("statusbar.bmp", (2, 2, 2, 2), text=(t.status_text, t.status_text, t.status_text)))
    add("ComboButton", "Drop-down button, stretched whole: normal, pressed, disabled, hot.",
        bordered("combo.bmp", None, None, trans=1, text=(text, text, text)))
    add("SunkEdge", "Combo box ring: normal, pressed, disabled, hot or focused.",
        plain("sunken.bmp", (2, 2, 2, 2), text=(text, text, text)))
    add("ExtraImages", "Drop-down arrow (normal, pressed, disabled, hot) and the size grip.",
        plain("extras.bmp", trans=1, text=(text, text, text)))
    add("Headerbar", "List-view header sections; frame 1 is drawn.",
        plain("header.bmp", (2, 2, 3, 3), text=(text, text, text)))
    add("MenuItem", "Frames: item, separator, selected disabled, selected, outlined.",
        plain("menuitem.bmp", (4, 3, 4, 3), trans=1, text=(t.menu_text, t.menu_text, t.menu_text)))
    add("MenuBackground", "Popup menus: the outer three pixels are the frame.",
        plain("menuback.bmp", menu_margins, text=(text, text, text)))
    add("Scrollbar", "23 frames: arrows left, right, up, down (normal, pressed, disabled, hot), then grips and size box.",
        plain("scroll.bmp", trans=1, text=(text, text, text)))
    add("HorzScroll", "Track: normal, pressed, disabled, hot.",
        plain("hscroll.bmp", text=(text, text, text)))
    add("VertScroll", "Track: normal, pressed, disabled, hot.",
        plain("vscroll.bmp", text=(text, text, text)))
    add("HorzScrollThumb", "Thumb: normal, pressed, hot.",
        plain("hthumb.bmp", (3, 0, 3, 0), trans=1, text=(text, text, text), extra=[("FrameCount", 3)]))
    add("VertScrollThumb", "Thumb: normal, pressed, hot.",
        plain("vthumb.bmp", (0, 3, 0, 3), trans=1, text=(text, text, text), extra=[("FrameCount", 3)]))
    for kind, image in (("Horz", "trackhorz.bmp"), ("Vert", "trackvert.bmp"), ("Left", "trackleft.bmp"),
                        ("Right", "trackright.bmp"), ("Up", "trackup.bmp"), ("Down", "trackdown.bmp")):
        add(f"Trackbar.Thumb{kind}",
            "Frames: normal, pressed (drawn for every state), disabled, hot, focused." if kind == "Horz" else None,
            plain(image, trans=1, text=(text, text, text)))
    add("UpDown.Horz", "Frames 1-4 left button, 5-8 right button: normal, pressed, disabled, hot.",
        bordered("updownh.bmp", "GlyphImage", "arrowsh.bmp", trans=1, text=(text, text, text)))
    add("UpDown.Vert", "Frames 1-4 up button, 5-8 down button: normal, pressed, disabled, hot.",
        bordered("updownv.bmp", "GlyphImage", "arrowsv.bmp", trans=1, text=(text, text, text)))
    return sections


def render(t, sections):
    """INI text with CR LF line ends, as the engine's own tools write it."""
    out = [f"; {t.title}, a skin for Veneer. Made with skins/generator/make_skins.py, which writes it again.", ""]
    for name, comment, keys in sections:
        if comment:
            out.append(f"; {comment}")
        out.append(f"[{name}]")
        out += [f"{k}={v}" for k, v in keys]
        out.append("")
    return "\r\n".join(out)
