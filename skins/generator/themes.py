"""The two skins as data: their colours and the few sizes that shape their art.

Daylight is the default skin: warm paper greys with a teal accent, left-aligned caption.
Graphite is the dark one: charcoal window chrome with an amber accent, centred caption, and a
mid-grey face so that the black text that controls draw themselves stays readable.
"""


class Theme:
    def __init__(self, **kw):
        self.__dict__.update(kw)


DAYLIGHT = Theme(
    name="daylight",
    title="Daylight",
    # window frame
    title_h=28, border=5, radius_top=7, radius_bottom=4,
    title_top=(253, 252, 250), title_bottom=(229, 227, 221),
    title_top_off=(247, 246, 243), title_bottom_off=(236, 235, 231),
    frame_fill=(229, 227, 221), frame_fill_off=(236, 235, 231),
    frame_outline=(108, 114, 124), frame_outline_off=(160, 163, 168),
    frame_light=(255, 255, 255), frame_shadow=(206, 204, 197),
    frame_inner=(186, 184, 177), frame_inner_off=(208, 207, 203),
    title_rule=(22, 128, 138), title_rule_off=(200, 198, 193),
    caption_text=(24, 36, 48), caption_text_off=(150, 152, 156),
    caption_align=0, text_shift=16, text_shift_vert=-2, caption_back="underline",
    # caption buttons
    cap_size=(21, 19), cap_y=4, cap_gap=1, glyph_set=9,
    cap_glyph=(58, 66, 78), cap_glyph_off=(176, 177, 178),
    cap_plate_top=(255, 255, 255), cap_plate_bottom=(218, 236, 238),
    cap_plate_outline=(22, 128, 138), cap_pressed=(188, 220, 224), cap_pressed_outline=(12, 92, 100),
    cap_glyph_hot=(12, 92, 100),
    close_top=(232, 104, 88), close_bottom=(204, 66, 50), close_outline=(160, 44, 32),
    close_pressed=(164, 46, 34),
    # palette
    face=(236, 234, 229), face_light=(250, 249, 246), face_dark=(214, 212, 206),
    field=(255, 255, 255), text=(30, 34, 40),
    accent=(22, 128, 138), accent_dark=(12, 92, 100), accent_light=(206, 233, 235),
    accent_top=(60, 168, 176), accent_bottom=(16, 112, 122),
    outline=(142, 147, 155), outline_soft=(196, 196, 192), outline_strong=(88, 94, 104),
    # push buttons
    btn_top=(255, 255, 254), btn_bottom=(226, 224, 218), btn_hot_top=(250, 254, 254),
    btn_hot_bottom=(214, 234, 236), btn_pressed_top=(206, 214, 214), btn_pressed_bottom=(230, 234, 233),
    btn_disabled=(240, 239, 236), btn_text=(30, 34, 40), btn_text_hot=(10, 78, 86),
    btn_text_pressed=(10, 78, 86),
    # menus
    menu=(252, 251, 249), menu_gutter=(241, 239, 234), menu_gutter_line=(222, 220, 214),
    menu_outline=(142, 147, 155), menu_text=(30, 34, 40),
    menu_sel_top=(220, 241, 243), menu_sel_bottom=(198, 230, 233), menu_sel_outline=(22, 128, 138),
    menubar_top=(246, 245, 241), menubar_bottom=(235, 233, 228), menubar_line=(210, 208, 202),
    menubar_off=(241, 240, 237), menu_gutter_width=22,
    # scroll bars
    scroll_back=(240, 239, 235), scroll_edge=(226, 224, 219),
    thumb_top=(218, 216, 210), thumb_bottom=(200, 198, 192), thumb_outline=(150, 150, 146),
    thumb_hot_top=(214, 238, 240), thumb_hot_bottom=(190, 224, 228),
    arrow_style="triangle",
    # tabs and other bars
    tab_top=(242, 241, 237), tab_bottom=(226, 224, 218), tab_sel_top=(255, 255, 254),
    tab_sel_bottom=(246, 245, 242), tab_text=(70, 76, 86), tab_text_sel=(20, 24, 30),
    header_top=(253, 252, 250), header_bottom=(232, 230, 224), header_line=(196, 194, 188),
    status_text=(40, 44, 52), progress_mode="chunks",
    trough=(248, 247, 244), trough_shadow=(214, 212, 206),
    colours={
        "WindowText": (30, 34, 40), "ButtonFace": (236, 234, 229), "Scrollbar": (240, 239, 235),
        "HilightText": (14, 52, 58), "Hilight": (198, 230, 233), "Menubar": (240, 239, 235),
        "Menu": (252, 251, 249), "MenuText": (30, 34, 40), "ButtonText": (30, 34, 40),
        "ButtonHilight": (22, 128, 138), "Buttonlight": (248, 247, 244), "ButtonShadow": (150, 154, 160),
        "ButtonDkShadow": (90, 96, 106), "MenuBarText": (30, 34, 40), "TitleTextActive": (24, 36, 48),
        "TitleTextNoActive": (150, 152, 156),
    },
)

GRAPHITE = Theme(
    name="graphite",
    title="Graphite",
    title_h=26, border=4, radius_top=5, radius_bottom=3,
    title_top=(74, 79, 87), title_bottom=(44, 47, 53),
    title_top_off=(60, 63, 69), title_bottom_off=(50, 53, 58),
    frame_fill=(44, 47, 53), frame_fill_off=(50, 53, 58),
    frame_outline=(16, 17, 20), frame_outline_off=(30, 32, 36),
    frame_light=(98, 104, 113), frame_shadow=(34, 36, 41),
    frame_inner=(28, 30, 34), frame_inner_off=(38, 40, 45),
    title_rule=None, title_rule_off=None,
    caption_text=(238, 240, 242), caption_text_off=(130, 134, 140),
    caption_align=1, text_shift=16, text_shift_vert=0, caption_back="inset",
    cap_size=(20, 18), cap_y=4, cap_gap=2, glyph_set=8,
    cap_glyph=(206, 210, 216), cap_glyph_off=(104, 108, 115),
    cap_plate_top=(104, 110, 119), cap_plate_bottom=(78, 83, 91),
    cap_plate_outline=(128, 134, 143), cap_pressed=(28, 30, 34), cap_pressed_outline=(18, 19, 22),
    cap_glyph_hot=(255, 255, 255),
    close_top=(222, 90, 70), close_bottom=(188, 56, 42), close_outline=(120, 30, 22),
    close_pressed=(140, 38, 28),
    face=(172, 176, 182), face_light=(206, 209, 214), face_dark=(150, 154, 160),
    field=(255, 255, 255), text=(20, 22, 26),
    accent=(236, 160, 48), accent_dark=(168, 102, 14), accent_light=(250, 212, 150),
    accent_top=(252, 196, 104), accent_bottom=(222, 138, 28),
    outline=(60, 64, 70), outline_soft=(128, 132, 138), outline_strong=(28, 30, 34),
    btn_top=(230, 232, 235), btn_bottom=(192, 196, 202), btn_hot_top=(252, 249, 243),
    btn_hot_bottom=(222, 210, 188), btn_pressed_top=(160, 164, 170), btn_pressed_bottom=(184, 188, 194),
    btn_disabled=(182, 185, 190), btn_text=(20, 22, 26), btn_text_hot=(20, 22, 26),
    btn_text_pressed=(20, 22, 26),
    menu=(228, 230, 233), menu_gutter=None, menu_gutter_line=None,
    menu_outline=(20, 22, 25), menu_text=(20, 22, 26),
    menu_sel_top=(250, 190, 96), menu_sel_bottom=(232, 154, 42), menu_sel_outline=(168, 102, 14),
    menubar_top=(50, 53, 59), menubar_bottom=(42, 45, 50), menubar_line=(26, 28, 31),
    menubar_off=(48, 50, 55), menu_gutter_width=0,
    scroll_back=(46, 49, 54), scroll_edge=(36, 38, 42),
    thumb_top=(132, 137, 145), thumb_bottom=(108, 113, 121), thumb_outline=(26, 28, 31),
    thumb_hot_top=(156, 161, 170), thumb_hot_bottom=(128, 133, 142),
    arrow_style="chevron",
    tab_top=(78, 83, 90), tab_bottom=(58, 62, 68), tab_sel_top=(200, 204, 209),
    tab_sel_bottom=(176, 180, 186), tab_text=(224, 227, 231), tab_text_sel=(20, 22, 26),
    header_top=(238, 240, 243), header_bottom=(208, 211, 216), header_line=(122, 126, 132),
    status_text=(20, 22, 26), progress_mode="bar",
    trough=(52, 55, 61), trough_shadow=(30, 32, 36),
    colours={
        "WindowText": (20, 22, 26), "ButtonFace": (172, 176, 182), "Scrollbar": (46, 49, 54),
        "HilightText": (20, 20, 20), "Hilight": (236, 164, 60), "Menubar": (44, 47, 52),
        "Menu": (228, 230, 233), "MenuText": (20, 22, 26), "ButtonText": (20, 22, 26),
        "ButtonHilight": (236, 160, 48), "Buttonlight": (206, 209, 214), "ButtonShadow": (104, 108, 115),
        "ButtonDkShadow": (36, 38, 42), "MenuBarText": (226, 229, 233), "TitleTextActive": (238, 240, 242),
        "TitleTextNoActive": (130, 134, 140),
    },
)

THEMES = [DAYLIGHT, GRAPHITE]
