"""Review frames of the interface pictures: composes a main-menu frame, a
dialog, the map screen, a level-start screen and the fame screen from the
generated pictures, the way the game lays them out, with stand-in text, so
that the pictures can be judged together.

Run: /usr/bin/python3 tools/content/ui_review.py OUT_DIR REVIEW_DIR
"""
import pathlib
import sys

import cairo

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import artkit as ak  # noqa: E402
import ui_art  # noqa: E402
import ui_kit as k  # noqa: E402


def label(ctx, text, cx, baseline, size, color, outline=None, bold=True):
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    e = ctx.text_extents(text)
    ctx.move_to(cx - e.width / 2 - e.x_bearing, baseline)
    ctx.text_path(text)
    if outline:
        ctx.set_line_width(3)
        k.set_rgb(ctx, outline)
        ctx.stroke_preserve()
    k.set_rgb(ctx, color)
    ctx.fill()


def nine(ctx, img, x, y, w, h, cel=None):
    """Equal-thirds nine-part box as the game draws it (tiled edges)."""
    if cel is not None:
        img = img[cel[0]:cel[1]]
    ih, iw = img.shape[:2]
    skin_box(ctx, img, x, y, w, h, iw // 3, iw // 3, ih // 3, ih // 3)


def darkened_menu(p):
    """The main-menu backdrop under a black veil of alpha 128."""
    surf, ctx = k.new(800, 600)
    k.paste(ctx, p["MM_BACKGROUND"], 0, 0)
    ctx.rectangle(0, 0, 800, 600)
    ctx.set_source_rgba(0, 0, 0, 0.5)
    ctx.fill()
    return surf, ctx


def main_menu(p, path):
    surf, ctx = k.new(800, 600)
    k.paste(ctx, p["MM_BACKGROUND"], 0, 0)
    k.paste(ctx, p["MM_FLIP_ON"], 56, 31)
    k.paste(ctx, p["MM_WICK_ON"], 432, 12)
    k.paste(ctx, p["MM_TWO_ON"], 661, 15)
    k.paste(ctx, p["FLAG_STORY"], 16, 177)
    k.paste(ctx, p["FLAG_EXPERT"], 648, 274)
    k.paste(ctx, p["MM_MENU"], 237, 148)
    k.paste(ctx, p["MM_WELCOMEBACK"], 297, 175)
    label(ctx, "Sam", 405, 240, 16, ak.hex_rgb("#be4244"))
    for i, t in enumerate(["Story", "Challenge", "Relax", "Hall of Fame", "Options", "Help", "Quit"]):
        label(ctx, t, 405, 270 + i * 40 + 12, 22, ak.WHITE, k.OUT)
        if i in (1, 2):
            k.paste(ctx, p["MM_LOCK"], 405 - 90 - 22, 270 + i * 40 - 9)
    ak.save_png(surf, path)


def dialog(p, path):
    surf, ctx = darkened_menu(p)
    x, y, w, h = 100, 40, 600, 520
    nine(ctx, p["DIALOG_BACK"], x, y, w, h)
    label(ctx, "Options", 400, y + 52, 26, ak.WHITE, k.OUT)
    k.paste(ctx, p["DIALOG_ROBO_LEFT"], 400 - 60 - 15 - 40, y + 40 - 22)
    k.paste(ctx, p["DIALOG_ROBO_RIGHT"], 400 + 60 + 15, y + 40 - 22)
    sp = p["DIALOG_SPARKLE"]
    for i, (sx, sy) in enumerate(((x + 60, y + 100), (x + w - 60, y + 130), (x + 60, y + 200))):
        k.paste(ctx, sp[:, (i + 2) * 24:(i + 3) * 24], sx - 12, sy - 12)
    # slider
    bar = p["SLIDER_BAR"]
    ctx.save()
    k.paste(ctx, bar[:, 0:12], x + 150, y + 120)
    for i in range(20):
        k.paste(ctx, bar[:, 12:24], x + 162 + i * 12, y + 120)
    k.paste(ctx, bar[:, 24:36], x + 402, y + 120)
    ctx.restore()
    k.paste(ctx, p["SLIDER"], x + 300, y + 112)
    label(ctx, "Music", x + 100, y + 132, 16, ak.hex_rgb("#494744"))
    cb = p["CHECKBOX"]
    k.paste(ctx, cb[:28], x + 80, y + 170)
    label(ctx, "Full screen", x + 170, y + 190, 15, ak.hex_rgb("#494744"))
    k.paste(ctx, cb[28:], x + 80, y + 206)
    label(ctx, "Custom cursors", x + 185, y + 226, 15, ak.hex_rgb("#494744"))
    rb = p["RADIOBUTTON"]
    for i in range(3):
        k.paste(ctx, rb[:24] if i == 0 else rb[24:], x + 320, y + 170 + i * 27)
        label(ctx, ["Easy", "Normal", "Hard"][i], x + 380, y + 187 + i * 27, 14, ak.hex_rgb("#494744"))
    # framed picture (help page) and list with scroll bar
    if "HELP_PAGE1" in p:
        hp = p["HELP_PAGE1"]
        k.paste_scaled(ctx, hp, x + 60, y + 270, 240, 150)
        nine(ctx, p["DIALOG_INNER_WINDOW"], x + 51, y + 261, 240 + 21, 150 + 21)
    ctx.rectangle(x + 330, y + 270, 180, 150)
    k.set_rgb(ctx, ak.WHITE)
    ctx.fill()
    for i in range(6):
        label(ctx, f"Song {i + 1}", x + 400, y + 292 + i * 22, 14, ak.hex_rgb("#a00000") if i == 1 else (0, 0, 0), bold=False)
    nine(ctx, p["DIALOG_INNER_WINDOW"], x + 321, y + 260, 180 + 20, 150 + 22)
    nine(ctx, p["SCROLLBAR_BAR"], x + 488, y + 270, 22, 150)
    k.paste(ctx, p["SCROLLBAR_UPARROW"][:22], x + 488, y + 262)
    k.paste(ctx, p["SCROLLBAR_DOWNARROW"][:22], x + 488, y + 406)
    nine(ctx, p["SCROLLBAR_THUMB"], x + 488, y + 300, 21, 50)
    # buttons: normal, over, pressed
    btn = p["DIALOG_BUTTON"]
    for i, t in enumerate(["Back", "Help", "OK"]):
        bx = x + 70 + i * 165
        nine(ctx, btn, bx, y + 445, 140, 42, cel=(i * 42, i * 42 + 42))
        label(ctx, t, bx + 70, y + 445 + 26 + (2 if i == 2 else 0), 18, ak.WHITE, k.OUT)
    ak.save_png(surf, path)


def level_start(p, path):
    surf, ctx = k.new(800, 600)
    k.paste(ctx, p["LS_BACKGROUND2A"], 0, 0)
    k.paste(ctx, p["LS_BACKGROUND2B"], 0, 300)
    label(ctx, "Day 3", 400, 44, 30, ak.hex_rgb("#e8e8e7"))
    k.paste(ctx, p["LS_CHROME_BALL"], 320, 22)
    k.paste(ctx, p["LS_CHROME_BALL"], 456, 22)
    label(ctx, "Goal", 120, 31, 15, ak.hex_rgb("#b62a2c"))
    label(ctx, "$250", 120, 52, 18, ak.hex_rgb("#d3d3d3"))
    label(ctx, "Record", 680, 31, 15, ak.hex_rgb("#b62a2c"))
    label(ctx, "New customers today", 400, 134, 20, ak.hex_rgb("#dcdcdb"))
    small = p["CUSTOMERS_SMALL"]
    for i in range(6):
        px = 400 - 3 * 74 + i * 74 + 6
        nine(ctx, p["LS_CHARBOX_SMALL"], px - 12, 146, 86, 78)
        k.paste(ctx, small[(i * 3) * 52:(i * 3) * 52 + 52], px, 158)
    # info panel with the checker box skin (left 37, right 64, top 34, bottom 66)
    cb = p["CHECKERBOX1"]
    skin_box(ctx, cb, 102, 270, 595, 225, 37, 64, 34, 66)
    ctx.rectangle(102 + 35, 270 + 30, 188, 157)
    k.set_rgb(ctx, ak.hex_rgb("#bbbbbb"))
    ctx.fill()
    k.paste(ctx, p["STORYEND_CREDIT_ALIENS"], 102 + 49, 270 + 27)
    nine(ctx, p["DIALOG_INNER_WINDOW"], 102 + 26, 270 + 21, 188 + 21, 157 + 21)
    k.paste(ctx, p["LS_NEW_BIG"], 102 + 34, 270 + 187 - 24)
    label(ctx, "Visitors", 500, 310, 18, ak.hex_rgb("#800000"))
    label(ctx, "They come from far away", 500, 336, 14, ak.hex_rgb("#494744"), bold=False)
    btn = p["DIALOG_BUTTON"]
    nine(ctx, btn, 20, 538, 150, 42, cel=(0, 42))
    label(ctx, "Menu", 95, 564, 18, ak.WHITE, k.OUT)
    nine(ctx, btn, 630, 538, 150, 42, cel=(42, 84))
    label(ctx, "Start", 705, 564, 18, ak.WHITE, k.OUT)
    frame(ctx, p, True)
    ak.save_png(surf, path)


def skin_box(ctx, img, x, y, w, h, left, right, top, bottom):
    """Nine-part box with given insets (tiled middles)."""
    ih, iw = img.shape[:2]
    src = ak.from_rgba(img.copy())
    xs = [(0, left, x, left), (left, iw - left - right, x + left, w - left - right), (iw - right, right, x + w - right, right)]
    ys = [(0, top, y, top), (top, ih - top - bottom, y + top, h - top - bottom), (ih - bottom, bottom, y + h - bottom, bottom)]
    for (sx, sw, dx, dw) in xs:
        for (sy, sh, dy, dh) in ys:
            ctx.save()
            ctx.rectangle(dx, dy, dw, dh)
            ctx.clip()
            for j in range(max(1, -(-dh // sh))):
                for i in range(max(1, -(-dw // sw))):
                    ctx.set_source_surface(src, dx + i * sw - sx, dy + j * sh - sy)
                    ctx.rectangle(dx + i * sw, dy + j * sh, sw, sh)
                    ctx.fill()
            ctx.restore()


def frame(ctx, p, menu):
    lw = p["SCREENFRAME_LEFT"].shape[1]
    k.paste(ctx, p["SCREENFRAME_LEFT"], 0, 0)
    k.paste(ctx, p["SCREENFRAME_TOP"], lw, 0)
    k.paste(ctx, p["SCREENFRAME_RIGHT"], 800 - p["SCREENFRAME_RIGHT"].shape[1], 0)
    k.paste(ctx, p["SCREENFRAME_BOTTOM"], lw, 600 - p["SCREENFRAME_BOTTOM"].shape[0])
    c = p["SCREENFRAME_MENUCORNER" if menu else "SCREENFRAME_CORNER"]
    k.paste(ctx, c, 800 - c.shape[1], 600 - c.shape[0])
    if menu:
        b = p["DIALOG_BUTTON_SMALL"]
        k.paste(ctx, b[:36], 708, 559)
        label(ctx, "Menu", 708 + 43, 559 + 23, 13, ak.WHITE, k.OUT)


def map_screen(p, path):
    surf, ctx = k.new(800, 600)
    k.paste(ctx, p["MAP_BACKGROUND_TOP"], 0, 0)
    k.paste(ctx, p["MAP_BACKGROUND_BOTTOM"], 0, 300)
    for name, x in (("MAP_CLOUD_BACKGROUND1", 40), ("MAP_CLOUD_BACKGROUND3", 300), ("MAP_CLOUD_FOREGROUND2", 520)):
        k.paste(ctx, p[name], x, 10)
    k.paste(ctx, p["MAP_MOUNTAINS"], 622, 68)
    k.paste(ctx, p["MAP_SUNBEAM"], 289, 16, 0.6)
    import ui_map
    for (name, x, y) in ui_map.BUILDING_SPOTS_REVIEW:
        k.paste(ctx, p[name], x, y)
    k.paste(ctx, p["MAP_DINER_FLIP"], 441, 80)
    k.paste(ctx, p["MAP_DINER_WICK"], 473, 77)
    k.paste(ctx, p["MAP_DINER_2"], 494, 76)
    k.paste(ctx, p["MAP_BILLBOARD"], 11, 26)
    k.paste(ctx, p["MAP_BILLBOARD_FLIP"], 25, 37)
    k.paste(ctx, p["MAP_BILLBOARD_WICK"], 125, 35)
    k.paste(ctx, p["MAP_BILLBOARD_2"], 184, 38)
    label(ctx, "$1,250", 114, 130, 18, ak.hex_rgb("#454442"))
    for (x, y) in ui_map.PIP_REVIEW:
        k.paste(ctx, p["MAP_PIP"][36:54], x, y)
    k.paste(ctx, p["MAP_PIP"][0:18], ui_map.PIP_REVIEW[2][0], ui_map.PIP_REVIEW[2][1])
    for (x, y) in ui_map.SEPARATOR_POINTS[:8]:
        k.paste(ctx, p["MAP_SEPARATOR"][0:20], x, y)
    k.paste(ctx, p["MAP_BOAT"][0:40], 725, 330)
    k.paste(ctx, p["MAP_TIKI_PALM"][0:70], 710, 380)
    k.paste(ctx, p["MAP_FISH"][120:150], 580, 455)
    k.paste(ctx, p["MAP_WAVE2"][0:16], 647, 486)
    k.paste(ctx, p["MAP_LANTERN_BIG"][0:30], 280, 499)
    k.paste(ctx, p["MAP_DUST"][0:110], 640 - 21, 245 - 10, 0.8)
    k.paste(ctx, p["MAP_DIALOG"], 465, 350)
    label(ctx, "Breakfast Rush", 465 + 145, 350 + 32, 16, ak.hex_rgb("#454442"))
    for i in range(3):
        k.paste(ctx, p["MAP_STAR"], 465 + 120 + i * 16, 350 + 92)
    frame(ctx, p, True)
    ak.save_png(surf, path)


def fame(p, path):
    surf, ctx = k.new(800, 600)
    k.paste(ctx, p["FAME_BACKGROUND"], 0, 0)
    k.paste(ctx, p["FAME_SIGN_HALL"], 165, 10)
    k.paste(ctx, p["FAME_SIGN_OF"], 322, 8)
    k.paste(ctx, p["FAME_SIGN_FAME"], 408, 12)
    for i, x in enumerate((25, 216, 408, 599)):
        k.paste(ctx, p["FAME_TAB_FRONT1" if i == 0 else "FAME_TAB_BACK"], x, 133)
        label(ctx, ["Trophies", "Story", "Challenge", "Relax"][i], x + 93, 160, 15, ak.hex_rgb("#343432"))
    for i in range(4):
        for j in range(2):
            x = 34 + i * 187
            y = 208 + j * 166
            won = (i + j) % 2 == 0
            k.paste(ctx, p["FAME_TROPHY_BORDER_COMPLETE" if won else "FAME_TROPHIES_BORDER_INCOMPLETE"], x, y)
            s = i + j * 4 + 1
            if s > 7:
                continue
            if won:
                ctx.save()
                ctx.rectangle(x + 12, y + 12, 146, 146)
                ctx.clip()
                k.paste(ctx, p["FAME_TROPHY_STARBURST"], x - 20, y - 20)
                ctx.restore()
                t = p[f"TROPHY_TROPHY{s}"]
                k.paste(ctx, t, x + 85 - t.shape[1] // 2, y + 105 - t.shape[0])
            else:
                c = p[f"FAME_TROPHY{s}_CUTOUT"]
                k.paste(ctx, c, x + 40, y + 10)
            label(ctx, "Trophy", x + 85, y + 130, 13, ak.hex_rgb("#343432"))
    ak.save_png(surf, path)


def mode_screen(p, path):
    surf, ctx = k.new(800, 600)
    k.paste(ctx, p["MODE_BACKGROUND"], 0, 0)
    k.paste(ctx, p["MODE_CHALLENGE"], 140, 13)
    k.paste(ctx, p["MODE_CHALLENGE_ON"], 140, 13)
    k.paste(ctx, p["MODE_CHALLENGEMODE_ON"], 451, 18)
    for i in range(4):
        for j in range(2):
            x, y = (46, 222, 398, 574)[i], (164, 344)[j]
            nine(ctx, p["LS_BOX"], x, y, 180, 185)
            label(ctx, "Diner", x + 90, y + 30, 16, ak.hex_rgb("#494744"))
            n = i + j * 4
            if n >= 6:
                lock = p["MODE_LOCK"]
                k.paste(ctx, lock, x + 90 - 35, y + 92 - 42 + 15)
                continue
            star = p[["MODE_BRONZESTAR", "MODE_SILVERSTAR", "MODE_GOLDSTAR"][n % 3]]
            off = [(42, 60), (33, 51), (23, 40)][n % 3]
            k.paste(ctx, star, x + off[0], y + off[1])
            label(ctx, "$12,345", x + 90, y + 172, 15, ak.hex_rgb("#a00000"))
    b = p["DIALOG_BUTTON_SMALL"]
    k.paste(ctx, b[:36], 708, 559)
    label(ctx, "Menu", 708 + 43, 559 + 23, 13, ak.WHITE, k.OUT)
    ak.save_png(surf, path)


def loading(p, path):
    surf, ctx = darkened_menu(p)
    k.paste(ctx, p["LOADING_LOADINGBAR"], 252, 444)
    nine(ctx, p["LOADING_LOADINGBAR_FILL"], 268, 461, int(275 * 0.6), 12)
    label(ctx, "Loading...", 405, 439, 24, ak.WHITE, k.OUT)
    word = p["LOADING_ZEPTU_ZEPTU"]
    k.paste(ctx, word, 144, 186)
    k.paste(ctx, p["LOADING_ZEPTU_GAMES"], 394, word.shape[0] + 181)
    person = p["LOADING_ZEPTU_PERSON"]
    k.paste(ctx, person, word.shape[1] + 134, word.shape[0] + 180 - person.shape[0])
    # the towed banner over the top
    x, y = 300, 60
    k.paste(ctx, p["BBP_PLANE"], x, y)
    k.paste(ctx, p["BBP_HEAD"][:, 100:120], x + 26, y - 12)
    k.paste(ctx, p["BBP_PROP"][:, 0:10], x, y - 2)
    left = p["BBP_BANNER_LEFT"]
    k.paste(ctx, left, x + 111, y + 13)
    for i in range(20):
        k.paste(ctx, p["BBP_BANNER_MID"], x + 111 + left.shape[1] + i * 8, y + 13)
    k.paste(ctx, p["BBP_BANNER_WAVE"], x + 111 + left.shape[1] + 64, y + 10)
    k.paste(ctx, p["BBP_BANNER_RIGHT"], x + 111 + left.shape[1] + 160, y + 13)
    label(ctx, "Tips are up!", x + 250, y + 31, 14, (0, 0, 0))
    ak.save_png(surf, path)


def story_end(p, path):
    """The saucer scene: space behind the window, the aliens' eye cels."""
    import ui_people
    surf, ctx = k.new(475, 318)
    space = p["STORYEND_SPACE"]
    k.paste(ctx, space, 38 + 150, 27)
    k.paste(ctx, space, 38 + 150 - space.shape[1], 27)
    k.paste(ctx, p["STORYEND_BACKGROUND"], 0, 0)
    for i, (side, _ci, _s, (ex, ey)) in enumerate(ui_people.STORY_ALIENS):
        eyes = p[f"STORYEND_ALIEN_{side}_EYES"]
        cel = (0, 2, 3)[i]
        k.paste(ctx, eyes[28 * cel:28 * cel + 28], ex, ey)
    k.paste(ctx, p["STORYEND_SAUCERWINDOW"], 331, 21)
    ak.save_png(surf, path)


def item_choice(p, path):
    """The item-choice dialog over the level-start screen: three choices
    framed by the check-box skin (the second one highlighted)."""
    surf, ctx = k.new(800, 600)
    k.paste(ctx, p["LS_BACKGROUND1A"], 0, 0)
    k.paste(ctx, p["LS_BACKGROUND1B"], 0, 300)
    label(ctx, "Pick a bonus", 400, 100, 22, ak.hex_rgb("#dcdcdb"))
    plate = p["ITEM_BUTTON"]
    for i, y in enumerate((130, 270, 410)):
        x = 157
        skin = p["CHECKERBOX1_OVER" if i == 1 else "CHECKERBOX1"]
        skin_box(ctx, skin, x - 10, y - 20, 485 + 20, 100 + 50, 37, 64, 34, 66)
        k.paste(ctx, plate[120 * i:120 * i + 120], x + 14, y - 10)
        label(ctx, "Speedy machines", x + 260, y + 30, 17, ak.hex_rgb("#800000"))
        label(ctx, "All machines work faster", x + 260, y + 55, 13, ak.hex_rgb("#494744"), bold=False)
    ak.save_png(surf, path)


def main(out_dir, review_dir):
    review_dir = pathlib.Path(review_dir)
    review_dir.mkdir(parents=True, exist_ok=True)
    p = ui_art.contact_sheet(out_dir, review_dir / "ui-sheet.png")
    main_menu(p, review_dir / "mock-main-menu.png")
    dialog(p, review_dir / "mock-dialog.png")
    level_start(p, review_dir / "mock-level-start.png")
    map_screen(p, review_dir / "mock-map.png")
    fame(p, review_dir / "mock-fame.png")
    mode_screen(p, review_dir / "mock-mode.png")
    loading(p, review_dir / "mock-loading.png")
    story_end(p, review_dir / "mock-story-end.png")
    item_choice(p, review_dir / "mock-item-choice.png")


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
