"""Full screens and their lettering: main menu (backdrop, title sign, menu
board, welcome words, flags), loading screen (company word and mascot),
screen wipe bun, level banners, mode screen, fame screen, story pictures and
the level-start backgrounds."""
import math

import cairo
import numpy as np

import artkit as ak
import ui_kit as k

TITLE_RED = ak.KETCHUP
TITLE_MUSTARD = ak.MUSTARD
COMPANY = ("PONDHOP", "games")


# ---------------------------------------------------------------- lettering layers

def word_layer(text, w, h, color, lit, pad=None, italic=False, rim=ak.CREAM, rim_w=None, align=0):
    """A sign word fitted in w x h (centred, or against the left (align -1)
    or right (1) edge). The unlit and lit looks share one geometry, so a lit
    word drawn over its unlit twin lines up exactly."""
    pad = pad if pad is not None else max(3, int(h * 0.1))
    rim_w = rim_w if rim_w is not None else max(1.0, h * 0.035)
    surf, ctx = k.new(w, h)
    col = color if lit else ak.mix(ak.shade(color, -0.35), (0.55, 0.5, 0.47), 0.55)
    rim_col = rim if lit else ak.mix(rim, (0.6, 0.57, 0.53), 0.5)
    # an aligned word keeps no pad on the side it is aligned to
    left = 0 if align < 0 else pad
    right = 0 if align > 0 else pad
    k.lettering(ctx, text, left, pad, w - left - right, h - 2 * pad, col, lw=max(1.0, h * 0.035),
                round_w=max(1.0, h * 0.05), rim=rim_col, rim_w=rim_w, italic=italic, align=align)
    rgba = ak.to_rgba(surf)
    if lit:
        rgba = k.with_glow(rgba, max(1, pad * 0.45), ak.shade(color, 0.45), 1.3)
    return rgba


# The title sign reads "Flipwick 2": the menu draws its lit parts as three
# pictures at fixed screen spots (canvas x, y, w, h). The word is laid out
# once in screen coordinates, so "Flip" ends where "wick" begins and every
# letter shares one size and baseline; each part is cut from that layout.
TITLE_PARTS = (("Flip", 56, 31, 370, 115, TITLE_RED),
               ("wick", 432, 12, 225, 130, TITLE_MUSTARD),
               ("2", 661, 15, 120, 130, TITLE_RED))
TITLE_FACE = "DejaVu Sans Condensed"
TITLE_LW = 3.0      # dark outline around each letter
TITLE_ROUND = 5.0   # rounding of the letter corners
TITLE_RIM = 4.0     # cream plate band around the outline
TITLE_GAP = 18      # ink gap between letters: the faces stay clear of the
                    # 6-px seam between the "Flip" and "wick" pictures
TITLE_GLOW = 5


def _title_glyphs():
    """[(part index, char, pen x, size, baseline)] in screen coordinates."""
    ctx = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 4, 4))
    ctx.select_font_face(TITLE_FACE, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)

    def ink(text, size):
        """(x bearing, width, top above the baseline, depth below it)."""
        ctx.set_font_size(size)
        e = ctx.text_extents(text)
        return e.x_bearing, e.width, -e.y_bearing, e.height + e.y_bearing

    # how far the drawing reaches beyond the glyph shapes (plate, outline, glow)
    reach = TITLE_ROUND / 2 + 2 * TITLE_LW + TITLE_RIM + TITLE_GLOW
    flip, wick, two = TITLE_PARTS
    seam = (flip[1] + flip[3] + wick[1]) / 2.0  # middle of the seam between "Flip" and "wick"
    # the largest size at which "wick" fits its picture and "Flip" (with the
    # descender of its "p") fits its picture's height
    size = 120.0
    while size > 20:
        wick_w = sum(ink(c, size)[1] for c in "wick") + 3 * TITLE_GAP
        _xb, _w, up, _d = ink("Fl", size)
        down = ink("p", size)[3]
        if seam + TITLE_GAP / 2.0 + wick_w + reach <= wick[1] + wick[3] and up + down + 2 * reach <= flip[4]:
            break
        size -= 1
    glyphs = []
    x = seam + TITLE_GAP / 2.0
    for c in "wick":
        xb, w, _u, _d = ink(c, size)
        glyphs.append((1, c, x - xb, size))
        x += w + TITLE_GAP
    x = seam - TITLE_GAP / 2.0
    for c in reversed("Flip"):
        xb, w, _u, _d = ink(c, size)
        x -= w
        glyphs.append((0, c, x - xb, size))
        x -= TITLE_GAP
    # the "2" stands taller on the same baseline, centred in its picture
    two_size = size * 1.35
    xb, w, _u, _d = ink("2", two_size)
    glyphs.append((2, "2", two[1] + (two[3] - w) / 2.0 - xb - 4, two_size))
    # one baseline, centring "Flip" (ascender to descender) in its picture
    up = ink("Fl", size)[2]
    down = ink("p", size)[3]
    base = flip[2] + (flip[4] - up - down) / 2.0 + up
    return [(k, c, x, s, base) for k, c, x, s in glyphs]


def _title_render(lit):
    """The whole title at screen coordinates (800 x 160), each part's faces lit
    or not; plate and outline look the same either way."""
    surf, ctx = k.new(800, 160)
    title_lettering(ctx, _title_glyphs(), [part[5] for part in TITLE_PARTS], lit, TITLE_FACE,
                    TITLE_LW, TITLE_ROUND, TITLE_RIM, (30, 130), (-2, -4, 3))
    return ak.to_rgba(surf)


def title_lettering(ctx, glyphs, colors, lit, face, lw, round_w, rim, grad, light):
    """Draws a title laid out as [(part, char, pen x, size, baseline)]: one
    cream plate with a dark outline under every letter, then each part's
    letter faces in its colour (dimmed when not lit), shaded down from y
    grad[0] to grad[1], with a thin light line near the top of each glyph
    (offset light[0], light[1], width light[2])."""
    ctx.select_font_face(face, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)

    def path(only=None):
        ctx.new_path()
        for part, c, x, s, base in glyphs:
            if only is None or part == only:
                ctx.set_font_size(s)
                ctx.move_to(x, base)
                ctx.text_path(c)

    path()
    ctx.set_line_width(round_w + 4 * lw + 2 * rim)
    k.set_rgb(ctx, k.OUT)
    ctx.stroke_preserve()
    ctx.set_line_width(round_w + 2 * lw + 2 * rim)
    k.set_rgb(ctx, ak.CREAM)
    ctx.stroke_preserve()
    ctx.set_line_width(round_w + 2 * lw)
    k.set_rgb(ctx, k.OUT)
    ctx.stroke()
    for part, color in enumerate(colors):
        col = color if lit else ak.mix(ak.shade(color, -0.35), (0.55, 0.5, 0.47), 0.55)
        path(part)
        g = cairo.LinearGradient(0, grad[0], 0, grad[1])
        g.add_color_stop_rgb(0.0, *ak.shade(col, 0.25))
        g.add_color_stop_rgb(0.5, *col)
        g.add_color_stop_rgb(1.0, *ak.shade(col, -0.25))
        ctx.set_source(g)
        ctx.set_line_width(round_w)
        ctx.stroke_preserve()
        ctx.fill()
        ctx.save()
        path(part)
        ctx.clip()
        path(part)
        ctx.translate(light[0], light[1])
        ctx.set_line_width(light[2])
        k.set_rgb(ctx, ak.WHITE, 0.35 if lit else 0.15)
        ctx.stroke()
        ctx.restore()


def title_words(lit):
    """The three lit parts of the game's title, each cut from the one layout
    at the spot where the menu draws it."""
    full = _title_render(lit)
    out = []
    for _t, x, y, w, h, color in TITLE_PARTS:
        part = np.zeros((h, w, 4), np.uint8)
        src = full[y:y + h, x:min(x + w, 800)]
        part[:src.shape[0], :src.shape[1]] = src
        if lit:
            part = k.with_glow(part, TITLE_GLOW * 0.6, ak.shade(color, 0.45), 1.3)
        out.append(part)
    return out


# ---------------------------------------------------------------- scenery helpers

def night_sky(ctx, w, h, seed=1):
    k.vgrad(ctx, 0, 0, h, [(0, ak.shade(ak.NIGHT, -0.35)), (0.7, ak.NIGHT), (1, ak.hex_rgb("#4a5f8f"))])
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    rng = np.random.RandomState(seed)
    for _ in range(90):
        x, y = rng.rand() * w, rng.rand() * h * 0.9
        r = 0.6 + rng.rand() * 1.2
        k.circle(ctx, x, y, r)
        k.set_rgb(ctx, ak.WHITE, 0.4 + 0.5 * rng.rand())
        ctx.fill()


def checker_floor(ctx, x, y, w, h, cell=40, c1=ak.NIGHT, c2=ak.CREAM, persp=True):
    """A checkered floor seen in perspective from above."""
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    k.set_rgb(ctx, c2)
    ctx.paint()
    rows = 7
    ys = [y + h * (i / rows) ** 1.35 for i in range(rows + 1)]
    vx = x + w / 2

    def sx(c, yy):
        scale = 0.55 + 0.9 * (yy - y) / h
        return vx + c * cell * scale

    n = int(w / cell) + 6
    for r in range(rows):
        y0, y1 = ys[r], ys[r + 1]
        for c in range(-n, n):
            if (r + c) % 2:
                continue
            ctx.move_to(sx(c, y0), y0)
            ctx.line_to(sx(c + 1, y0), y0)
            ctx.line_to(sx(c + 1, y1), y1)
            ctx.line_to(sx(c, y1), y1)
            ctx.close_path()
    k.set_rgb(ctx, c1)
    ctx.fill()
    ctx.restore()


def bulbs(ctx, x, y, w, h, step=22, r=3.2, lit=False):
    n_w = int(w / step)
    n_h = int(h / step)
    pts = [(x + i * w / n_w, y) for i in range(n_w + 1)] + [(x + i * w / n_w, y + h) for i in range(n_w + 1)]
    pts += [(x, y + j * h / n_h) for j in range(1, n_h)] + [(x + w, y + j * h / n_h) for j in range(1, n_h)]
    for (px, py) in pts:
        k.circle(ctx, px, py, r)
        k.fill_stroke(ctx, ak.hex_rgb("#fff1b0") if lit else ak.hex_rgb("#d9cfa8"), 1.1)


def window_with_sky(ctx, x, y, w, h, sky_top, sky_bottom, sun=None, frame=ak.CHROME):
    k.rrect(ctx, x, y, w, h, 10)
    k.vgrad(ctx, 0, y, y + h, [(0, sky_top), (1, sky_bottom)])
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    if sun:
        sx, sy, sr, sc = sun
        k.circle(ctx, sx, sy, sr)
        k.set_rgb(ctx, sc)
        ctx.fill()
    k.cloud(ctx, x + w * 0.1, y + h * 0.15, w * 0.45, h * 0.25, ak.WHITE, 0, 0.8, seed=int(x))
    # distant rooftops
    for i in range(6):
        bx = x + i * w / 6
        bh = h * (0.15 + 0.12 * ((i * 7) % 3))
        ctx.rectangle(bx, y + h - bh, w / 6 - 3, bh)
    k.set_rgb(ctx, ak.shade(sky_bottom, -0.45), 0.8)
    ctx.fill()
    ctx.restore()
    k.rrect(ctx, x, y, w, h, 10)
    ctx.set_line_width(8)
    k.set_rgb(ctx, frame)
    ctx.stroke_preserve()
    ak.stroke_outline(ctx, 2)
    ctx.move_to(x + w / 2, y)
    ctx.line_to(x + w / 2, y + h)
    ctx.set_line_width(5)
    k.set_rgb(ctx, frame)
    ctx.stroke()


# ---------------------------------------------------------------- main menu

def mm_background():
    w, h = 800, 600
    surf, ctx = k.new(w, h)
    night_sky(ctx, w, 330)
    # diner building: teal wall with chrome band
    k.vgrad(ctx, 0, 150, 520, [(0, ak.shade(ak.TEAL, -0.15)), (1, ak.shade(ak.TEAL, -0.45))])
    ctx.rectangle(0, 170, w, 360)
    ctx.fill()
    # roof edge with scallop awning
    ctx.rectangle(0, 160, w, 22)
    k.set_rgb(ctx, ak.CHROME)
    ctx.fill()
    for i in range(21):
        ctx.new_path()
        ctx.arc(i * 40 + 20, 182, 20, 0, math.pi)
        ctx.close_path()
        k.set_rgb(ctx, ak.KETCHUP if i % 2 == 0 else ak.CREAM)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 2)
    ctx.rectangle(0, 160, w, 22)
    ak.stroke_outline(ctx, 2)
    # windows left and right of the board, warm light inside
    for x0 in (20, 600):
        for j in range(2):
            wx = x0 + j * 92
            if wx + 82 > w - 10:
                continue
            k.rrect(ctx, wx, 250, 82, 150, 12)
            k.vgrad(ctx, 0, 250, 400, [(0, ak.hex_rgb("#ffe9a8")), (1, ak.hex_rgb("#f2b04a"))])
            ctx.fill_preserve()
            ctx.set_line_width(7)
            k.set_rgb(ctx, ak.CHROME)
            ctx.stroke_preserve()
            ak.stroke_outline(ctx, 2)
            # silhouettes of stools/counter inside
            ctx.rectangle(wx + 6, 360, 70, 10)
            k.set_rgb(ctx, ak.shade(ak.KETCHUP, -0.2), 0.7)
            ctx.fill()
    # chrome stripe along the wall
    ctx.rectangle(0, 430, w, 16)
    k.vgrad(ctx, 0, 430, 446, [(0, ak.WHITE), (0.5, ak.CHROME), (1, ak.shade(ak.CHROME, -0.4))])
    ctx.fill()
    ctx.rectangle(0, 446, w, 12)
    k.set_rgb(ctx, ak.KETCHUP)
    ctx.fill()
    # pavement with checker floor
    checker_floor(ctx, 0, 458, w, 142, 44, ak.shade(ak.NIGHT, 0.1), ak.CREAM)
    ctx.move_to(0, 458)
    ctx.line_to(w, 458)
    ak.stroke_outline(ctx, 2.5)
    # the big title sign: cream board on two posts, bulbs around it
    for px in (120, 680):
        ctx.rectangle(px - 6, 140, 12, 30)
        k.fill_stroke(ctx, ak.CHROME, 2)
    k.rrect(ctx, 28, 6, 744, 146, 30)
    k.set_rgb(ctx, ak.KETCHUP)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 3)
    k.rrect(ctx, 40, 16, 720, 126, 22)
    k.vgrad(ctx, 0, 16, 142, [(0, ak.CREAM), (1, ak.shade(ak.CREAM, -0.1))])
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    bulbs(ctx, 34, 11, 732, 136, step=24, r=3.4, lit=False)
    # unlit title words exactly where the lit ones go
    # the unlit title, drawn whole so the plate runs on under the seams
    k.paste(ctx, _title_render(False), 0, 0)
    title_emblem(ctx)
    return surf


def title_emblem(ctx):
    """A spatula flipping a patty, on the sign left of the word."""
    ctx.save()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    # motion arcs from the blade up to the patty
    for r, a in ((62, 0.55), (74, 0.35)):
        ctx.new_path()
        ctx.arc(150, 110, r, math.pi * 1.12, math.pi * 1.55)
        ctx.set_line_width(4)
        k.set_rgb(ctx, ak.MUSTARD, a + 0.3)
        ctx.set_dash([10, 8])
        ctx.stroke()
    ctx.set_dash([])
    # steel neck and red handle
    for a, b, col in (((136, 96), (170, 112), ak.CHROME), ((166, 110), (214, 130), ak.KETCHUP)):
        for lw, c in ((16, k.OUT), (10, col)):
            ctx.move_to(*a)
            ctx.line_to(*b)
            ctx.set_line_width(lw)
            k.set_rgb(ctx, c)
            ctx.stroke()
    # the blade, tilted as it tosses
    ctx.save()
    ctx.translate(128, 100)
    ctx.rotate(-0.35)
    k.rrect(ctx, -36, -14, 50, 28, 6)
    k.fill_stroke(ctx, ak.CHROME, 3, (-36, -14, 50, 28))
    for sx in (-26, -16, -6):
        k.rrect(ctx, sx, -8, 4, 16, 2)
        k.set_rgb(ctx, ak.shade(ak.CHROME, -0.45))
        ctx.fill()
    ctx.restore()
    # the patty in the air, turning over
    ctx.save()
    ctx.translate(118, 44)
    ctx.rotate(0.3)
    k.ellipse(ctx, 0, 0, 34, 15)
    k.fill_stroke(ctx, ak.hex_rgb("#8a4a2a"), 3, (-34, -15, 68, 30))
    for gx in (-16, -2, 12):
        ctx.move_to(gx - 6, -7)
        ctx.line_to(gx + 6, 7)
    ctx.set_line_width(3)
    k.set_rgb(ctx, ak.shade(ak.hex_rgb("#8a4a2a"), -0.45))
    ctx.stroke()
    ctx.restore()
    # sparkles
    for x, y, r in ((64, 40, 9), (176, 36, 7), (76, 118, 6)):
        ctx.new_path()
        k.sparkle_path(ctx, x, y, r)
        k.set_rgb(ctx, ak.MUSTARD)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 1.5)
    ctx.restore()


def mm_menu():
    """336 x 440 menu board: red frame, cream card, teal band behind the entries.

    Drawn at (237, 148). The game writes on it: the player's name (baseline
    y 240), the "change player" label (y 246-261) and seven entries 40 apart
    from y 270 (32 high each, the last ending at y 542). The band starts
    below the label and ends with room under the last entry.
    """
    w, h = 336, 440
    ox, oy = 237, 148
    band_top, band_bottom = 264 - oy, 550 - oy
    surf, ctx = k.new(w, h)
    # hanging chains
    for cx in (60, w - 60):
        for j in range(3):
            k.ellipse(ctx, cx, 4 + j * 7, 3, 4.5)
            k.double_stroke(ctx, 2, ak.CHROME, 0.8, k.OUT)
    k.rrect(ctx, 4, 20, w - 8, h - 24, 28)
    k.fill_stroke(ctx, ak.KETCHUP, 3, (0, 20, w, h))
    k.rrect(ctx, 16, 32, w - 32, h - 48, 18)
    k.vgrad(ctx, 0, 32, h - 16, [(0, ak.CREAM), (1, ak.shade(ak.CREAM, -0.08))])
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    # teal band behind the menu entries (labels are white with dark outline)
    k.rrect(ctx, 34, band_top, w - 68, band_bottom - band_top, 16)
    k.vgrad(ctx, 0, band_top, band_bottom,
            [(0, ak.shade(ak.TEAL, 0.05)), (1, ak.shade(ak.TEAL, -0.25))])
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    # dotted rules between the entries
    for i in range(6):
        y = 270 + 40 * i + 36 - oy
        ctx.move_to(54, y)
        ctx.line_to(w - 54, y)
    ctx.set_line_width(1.2)
    k.set_rgb(ctx, ak.shade(ak.TEAL, 0.3), 0.8)
    ctx.set_dash([3, 5])
    ctx.stroke()
    ctx.set_dash([])
    # checker trim under the band
    k.checker_band(ctx, 48, band_bottom + 9, w - 96, 6, 6, ak.KETCHUP, ak.CREAM)
    # corner stars
    for (x, y) in ((30, 46), (w - 30, 46), (30, h - 30), (w - 30, h - 30)):
        k.star(ctx, x, y, 8, ak.MUSTARD, 1.5)
    ak.highlight(ctx, 60, 26, 30, 3, 0.5)
    return surf


def flag(w, h, color, emblem):
    """A pennant hanging from a short pole, with an emblem (no words)."""
    surf, ctx = k.new(w, h)
    # pole
    k.rrect(ctx, 4, 4, w - 8, 8, 4)
    k.fill_stroke(ctx, k.WOOD, 2)
    for x in (6, w - 6):
        k.circle(ctx, x, 8, 5)
        k.fill_stroke(ctx, ak.MUSTARD, 1.5)
    # swallow-tailed banner
    ctx.move_to(14, 12)
    ctx.line_to(w - 14, 12)
    ctx.line_to(w - 14, h - 6)
    ctx.line_to(w / 2, h - 28)
    ctx.line_to(14, h - 6)
    ctx.close_path()
    k.fill_stroke(ctx, color, 2.5, (14, 12, w - 14, h))
    ctx.move_to(22, 18)
    ctx.line_to(w - 22, 18)
    ctx.line_to(w - 22, h - 20)
    ctx.line_to(w / 2, h - 40)
    ctx.line_to(22, h - 20)
    ctx.close_path()
    ctx.set_line_width(2)
    k.set_rgb(ctx, ak.CREAM)
    ctx.set_dash([5, 3])
    ctx.stroke()
    ctx.set_dash([])
    cx, cy = w / 2, h * 0.42
    if emblem == "book":
        k.star(ctx, cx, cy, 24, ak.MUSTARD, 2)
    elif emblem == "expert":
        k.star(ctx, cx - 18, cy + 4, 15, ak.CHROME, 2)
        k.star(ctx, cx + 18, cy + 4, 15, ak.CHROME, 2)
        k.star(ctx, cx, cy - 6, 18, ak.MUSTARD, 2)
    else:
        import ui_trophy
        ui_trophy.cup(ctx, cx, cy - 22, 50, 46, lw=1.8)
    return surf


# ---------------------------------------------------------------- loading

# The loading screen sets the maker's word at x 144, the mascot right after the word's picture and the
# second word at x 394: blank on the left of both words' pictures moves the group to the screen's middle.
COMPANY_SHIFT = 31


def _shifted(rgba, dx):
    import numpy as np
    out = np.zeros((rgba.shape[0], rgba.shape[1] + dx, 4), rgba.dtype)
    out[:, dx:] = rgba
    return out


def company_word():
    return _shifted(word_layer(COMPANY[0], 260, 80, ak.LETTUCE, True, rim=ak.CREAM), COMPANY_SHIFT)


def company_games():
    return _shifted(word_layer(COMPANY[1], 200, 50, ak.TEAL, True, rim=ak.CREAM, italic=True), COMPANY_SHIFT)


# ---------------------------------------------------------------- wipe bun and banners

def giant_bun_top():
    w, h = 800, 330
    surf, ctx = k.new(w, h)
    # lettuce frill hanging below the cut face
    ctx.new_path()
    ctx.move_to(0, 280)
    for i in range(41):
        x = i * 20
        ctx.curve_to(x + 5, 322, x + 15, 322, x + 20, 284)
    ctx.line_to(w, 260)
    ctx.line_to(0, 260)
    ctx.close_path()
    k.fill_stroke(ctx, ak.LETTUCE, 3, (0, 260, w, 322))
    # bun crown, opaque to the top edge
    ctx.new_path()
    ctx.move_to(0, 0)
    ctx.line_to(w, 0)
    ctx.line_to(w, 290)
    ctx.curve_to(w * 0.7, 300, w * 0.3, 300, 0, 290)
    ctx.close_path()
    g = cairo.LinearGradient(0, 0, w, 300)
    g.add_color_stop_rgb(0, *ak.shade(ak.BUN, 0.3))
    g.add_color_stop_rgb(0.5, *ak.BUN)
    g.add_color_stop_rgb(1, *ak.shade(ak.BUN, -0.3))
    ctx.set_source(g)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 4)
    # toasted cut face band
    ctx.new_path()
    ctx.move_to(0, 270)
    ctx.curve_to(w * 0.3, 282, w * 0.7, 282, w, 270)
    ctx.line_to(w, 290)
    ctx.curve_to(w * 0.7, 300, w * 0.3, 300, 0, 290)
    ctx.close_path()
    k.set_rgb(ctx, ak.hex_rgb("#f6dca0"))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 3)
    # sesame seeds
    rng = np.random.RandomState(7)
    seeds = [((i + 0.5) * 62 + (j % 2) * 31 + rng.uniform(-14, 14), 24 + j * 40 + rng.uniform(-10, 10))
             for j in range(6) for i in range(13)]
    for (x, y) in seeds:
        a = rng.rand() * math.pi
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(a)
        k.ellipse(ctx, 0, 0, 8, 4)
        k.fill_stroke(ctx, ak.hex_rgb("#fff4d6"), 1.5)
        ctx.restore()
    # shine
    k.ellipse(ctx, 200, 60, 150, 22)
    k.set_rgb(ctx, ak.WHITE, 0.2)
    ctx.fill()
    return surf


def giant_bun_bottom():
    w, h = 800, 300
    surf, ctx = k.new(w, h)
    # bottom bun, opaque to the bottom edge
    ctx.new_path()
    ctx.move_to(0, 62)
    ctx.curve_to(w * 0.3, 56, w * 0.7, 56, w, 62)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    g = cairo.LinearGradient(0, 56, 0, h)
    g.add_color_stop_rgb(0, *ak.hex_rgb("#f6dca0"))
    g.add_color_stop_rgb(0.1, *ak.BUN)
    g.add_color_stop_rgb(1, *ak.shade(ak.BUN, -0.35))
    ctx.set_source(g)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 4)
    # patty with a bumpy edge and grill marks
    ctx.new_path()
    ctx.move_to(0, 22)
    for i in range(32):
        x = i * 25
        ctx.curve_to(x + 6, 14, x + 19, 14, x + 25, 22)
    ctx.line_to(w, 62)
    for i in range(32, 0, -1):
        x = i * 25
        ctx.curve_to(x - 6, 70, x - 19, 70, x - 25, 62)
    ctx.close_path()
    k.fill_stroke(ctx, ak.hex_rgb("#7a4424"), 3, (0, 14, w, 70))
    for i in range(9):
        ctx.move_to(40 + i * 90, 46)
        ctx.line_to(80 + i * 90, 46)
    ctx.set_line_width(5)
    k.set_rgb(ctx, ak.hex_rgb("#4a2814"))
    ctx.stroke()
    # melted cheese on top with drips over the patty
    ctx.new_path()
    ctx.move_to(0, 0)
    ctx.line_to(w, 0)
    ctx.line_to(w, 20)
    for i in range(10, 0, -1):
        x = i * 80
        ctx.line_to(x - 22, 22)
        ctx.curve_to(x - 24, 46, x - 40, 46, x - 42, 22)
    ctx.line_to(0, 22)
    ctx.close_path()
    k.fill_stroke(ctx, ak.MUSTARD, 2.5, (0, 0, w, 46))
    ctx.move_to(0, 4)
    ctx.line_to(w, 4)
    ctx.set_line_width(3)
    k.set_rgb(ctx, ak.WHITE, 0.35)
    ctx.stroke()
    return surf


def banner(text, color, stars, burst_color):
    """520 x 200 level banner: light burst, a ribbon with lettering."""
    w, h = 520, 200
    surf, ctx = k.new(w, h)
    burst = ak.to_rgba(k.radial_burst(420, 200, burst_color, n=20, alpha=0.8))
    k.paste(ctx, burst, 50, 0)
    # ribbon tails
    for sgn in (-1, 1):
        x0 = w / 2 + sgn * 200
        ctx.move_to(x0, 92)
        ctx.line_to(x0 + sgn * 55, 92)
        ctx.line_to(x0 + sgn * 30, 122)
        ctx.line_to(x0 + sgn * 55, 152)
        ctx.line_to(x0, 152)
        ctx.close_path()
        k.fill_stroke(ctx, ak.shade(color, -0.35), 3)
    ctx.new_path()
    ctx.move_to(40, 70)
    ctx.curve_to(180, 50, 340, 50, 480, 70)
    ctx.line_to(480, 140)
    ctx.curve_to(340, 120, 180, 120, 40, 140)
    ctx.close_path()
    k.fill_stroke(ctx, color, 3.5, (40, 50, 480, 140), light=0.3)
    k.lettering(ctx, text, 70, 52, 380, 82, ak.CREAM, lw=3, round_w=3)
    for i in range(stars):
        x = w / 2 + (i - (stars - 1) / 2) * 56
        k.star(ctx, x, 30 + abs(i - (stars - 1) / 2) * 6, 22, ak.MUSTARD, 2.5)
    return surf


# ---------------------------------------------------------------- mode screen

def wall(ctx, w, h, top_col, bottom_col):
    k.vgrad(ctx, 0, 0, h, [(0, top_col), (1, bottom_col)])
    ctx.rectangle(0, 0, w, h)
    ctx.fill()


def wallpaper_stripes(ctx, x, y, w, h, col, step=40, alpha=0.18):
    for i in range(int(w / step) + 1):
        ctx.rectangle(x + i * step, y, step / 2, h)
    k.set_rgb(ctx, col, alpha)
    ctx.fill()


MODE_BOARD = (34, 153, 732, 386)  # the framed board behind the challenge panels and relax controls


def mode_background():
    """Sign band for the title at the top; below it a framed board that holds
    the eight challenge panels (x 46-754, y 164-529) or the relax controls."""
    w, h = 800, 600
    surf, ctx = k.new(w, h)
    wall(ctx, w, h, ak.hex_rgb("#fdf4e0"), ak.hex_rgb("#f1e0bd"))
    wallpaper_stripes(ctx, 0, 140, w, 400, ak.MUSTARD, 36, 0.16)
    # dark sign band at the top holding the unlit title
    ctx.rectangle(0, 0, w, 140)
    k.vgrad(ctx, 0, 0, 140, [(0, ak.shade(ak.NIGHT, -0.3)), (1, ak.NIGHT)])
    ctx.fill()
    bulbs(ctx, 10, 8, w - 20, 124, step=28, r=3.0, lit=False)
    k.checker_band(ctx, 0, 140, w, 7, 7, ak.KETCHUP, ak.CREAM)
    for y in (140, 147):
        ctx.move_to(0, y)
        ctx.line_to(w, y)
    ak.stroke_outline(ctx, 1.5)
    # wainscot at the bottom
    ctx.rectangle(0, 545, w, 55)
    k.vgrad(ctx, 0, 545, 600, [(0, ak.TEAL), (1, ak.shade(ak.TEAL, -0.35))])
    ctx.fill()
    ctx.rectangle(0, 540, w, 6)
    k.set_rgb(ctx, ak.CHROME)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    # the framed board: soft drop shadow, red frame, chrome lip, cream recess
    bx, by, bw, bh = MODE_BOARD
    for i in range(6, 0, -1):
        k.rrect(ctx, bx + 3 - i, by + 5 - i, bw + 2 * i, bh + 2 * i, 22 + i)
        k.set_rgb(ctx, ak.OUTLINE, 0.035)
        ctx.fill()
    k.rrect(ctx, bx, by, bw, bh, 22)
    k.fill_stroke(ctx, ak.KETCHUP, 3, (bx, by, bw, bh))
    k.rrect(ctx, bx + 7, by + 7, bw - 14, bh - 14, 16)
    k.set_rgb(ctx, ak.CHROME)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    k.rrect(ctx, bx + 10, by + 10, bw - 20, bh - 20, 13)
    k.vgrad(ctx, 0, by + 10, by + bh - 10, [(0, ak.shade(ak.CREAM, -0.12)), (1, ak.shade(ak.CREAM, -0.05))])
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    # inner shade along the top and left of the recess
    ctx.save()
    k.rrect(ctx, bx + 10, by + 10, bw - 20, bh - 20, 13)
    ctx.clip()
    k.rrect(ctx, bx + 13, by + 14, bw - 20, bh - 20, 13)
    ctx.set_line_width(6)
    k.set_rgb(ctx, ak.OUTLINE, 0.12)
    ctx.stroke()
    ctx.restore()
    # a light line along the frame's top and bolts at its corners
    ak.highlight(ctx, bx + 120, by + 3, 70, 1.5, 0.5)
    for cx, cy in ((bx + 4, by + 4), (bx + bw - 4, by + 4), (bx + 4, by + bh - 4), (bx + bw - 4, by + bh - 4)):
        k.circle(ctx, cx + (6 if cx < w / 2 else -6), cy + (6 if cy < 300 else -6), 4)
        k.fill_stroke(ctx, ak.CHROME, 1.5)
    return surf


def mode_title_unlit(w, h, parts):
    """`parts` = [(text, x, y, pw, ph, color)] relative to the title image."""
    surf, ctx = k.new(w, h)
    for text, x, y, pw, ph, col in parts:
        k.paste(ctx, word_layer(text, pw, ph, col, False), x, y)
    return surf


# The badge card stands at (538, 237); the game centres the badge on x 628
# between y 280 and 402 and writes its caption on y 262 and the next goal
# from y 442 on. The badge stands in a dark display case, so that the light
# words of the first award and the light money under a badge read clearly.
RELAX_PANEL_CASE = (16, 45, 148, 128)  # x, y, w, h in the card


def relax_panel():
    w, h = 180, 245
    surf, ctx = k.new(w, h)
    k.rrect(ctx, 2, 2, w - 4, h - 4, 18)
    k.fill_stroke(ctx, ak.TEAL, 2.5, (0, 0, w, h))
    k.rrect(ctx, 10, 10, w - 20, h - 20, 12)
    k.set_rgb(ctx, ak.hex_rgb("#fffaf0"))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    k.checker_band(ctx, 10, 34, w - 20, 6, 6, ak.KETCHUP, ak.CREAM)
    # the display case: a chrome lip round a deep blue back
    cx, cy, cw, ch = RELAX_PANEL_CASE
    k.rrect(ctx, cx - 3, cy - 3, cw + 6, ch + 6, 12)
    k.fill_stroke(ctx, ak.CHROME, 1.5, (cx - 3, cy - 3, cx + cw + 3, cy + ch + 3))
    k.rrect(ctx, cx, cy, cw, ch, 9)
    k.vgrad(ctx, 0, cy, cy + ch, [(0, ak.shade(ak.NIGHT, 0.12)), (1, ak.shade(ak.NIGHT, -0.35))])
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    ctx.save()
    k.rrect(ctx, cx, cy, cw, ch, 9)
    ctx.clip()
    # a spotlight from the case's top onto the badge, and the light it throws on the floor
    mid = cx + cw / 2
    ctx.move_to(mid - 16, cy)
    ctx.line_to(mid + 16, cy)
    ctx.line_to(mid + 64, cy + ch)
    ctx.line_to(mid - 64, cy + ch)
    ctx.close_path()
    g = cairo.LinearGradient(0, cy, 0, cy + ch)
    g.add_color_stop_rgba(0, 1, 0.95, 0.75, 0.22)
    g.add_color_stop_rgba(1, 1, 0.95, 0.75, 0.04)
    ctx.set_source(g)
    ctx.fill()
    g = cairo.RadialGradient(mid, cy + ch - 10, 4, mid, cy + ch - 10, 60)
    g.add_color_stop_rgba(0, 1, 0.92, 0.6, 0.35)
    g.add_color_stop_rgba(1, 1, 0.92, 0.6, 0)
    ctx.set_source(g)
    ctx.save()
    ctx.translate(mid, cy + ch - 10)
    ctx.scale(1, 0.22)
    ctx.arc(0, 0, 60, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()
    # inner shade along the top
    k.rrect(ctx, cx + 2, cy + 3, cw, ch, 9)
    ctx.set_line_width(5)
    k.set_rgb(ctx, ak.OUTLINE, 0.35)
    ctx.stroke()
    ctx.restore()
    # a few twinkles in the case's corners, clear of the badge
    for sx, sy, r in ((cx + 13, cy + 14, 5), (cx + cw - 14, cy + 18, 4), (cx + 11, cy + ch - 34, 3),
                      (cx + cw - 12, cy + ch - 30, 5)):
        k.sparkle_path(ctx, sx, sy, r)
        k.set_rgb(ctx, ak.hex_rgb("#fff3c4"), 0.85)
        ctx.fill()
    return surf


def checker_separator():
    surf, ctx = k.new(714, 12)
    k.rrect(ctx, 0.5, 0.5, 713, 11, 3)
    ctx.save()
    ctx.clip()
    k.checker_band(ctx, 0, 0, 714, 12, 6, ak.KETCHUP, ak.CREAM)
    ctx.restore()
    k.rrect(ctx, 0.5, 0.5, 713, 11, 3)
    ak.stroke_outline(ctx, 1.2)
    return surf


# ---------------------------------------------------------------- fame screen

def fame_background():
    w, h = 800, 600
    surf, ctx = k.new(w, h)
    wall(ctx, w, h, ak.shade(ak.NIGHT, -0.2), ak.hex_rgb("#5a3a5a"))
    # velvet curtains at the sides
    for sgn, x0 in ((1, 0), (-1, w)):
        for i in range(5):
            x = x0 + sgn * i * 9
            ctx.rectangle(min(x, x + sgn * 9), 0, 9, h)
            k.set_rgb(ctx, ak.shade(ak.KETCHUP, -0.2 - 0.1 * (i % 2)))
            ctx.fill()
    # unlit sign plate across the top (x 150-655, y 4-124)
    k.rrect(ctx, 150, 4, 505, 122, 24)
    k.set_rgb(ctx, ak.shade(ak.NIGHT, -0.35))
    ctx.fill_preserve()
    ctx.set_line_width(6)
    k.set_rgb(ctx, ak.CHROME)
    ctx.stroke_preserve()
    ak.stroke_outline(ctx, 2)
    for text, x, y, pw, ph, col in FAME_WORDS:
        k.paste(ctx, word_layer(text, pw, ph, col, False), x, y)
    # light page panel joined to the tab row, with a lower ledge on the left
    # for the line the game writes centred on (350, 573); the menu button
    # (x 708-793, y 559-591) stays on the wall beside it.
    panels = [(18, 170, 764, 394, 18), (18, 470, 672, 124, 18)]
    for x, y, pw, ph, r in panels:  # rim and outline of both shapes
        k.rrect(ctx, x, y, pw, ph, r)
        ctx.set_line_width(12)
        k.set_rgb(ctx, ak.OUTLINE)
        ctx.stroke()
    for x, y, pw, ph, r in panels:
        k.rrect(ctx, x, y, pw, ph, r)
        ctx.set_line_width(8)
        k.set_rgb(ctx, ak.MUSTARD)
        ctx.stroke()
    for x, y, pw, ph, r in panels:  # the fills hide the rims where the shapes meet
        k.rrect(ctx, x, y, pw, ph, r)
        k.set_rgb(ctx, ak.hex_rgb("#fffaf0"))
        ctx.fill()
    for x, y, pw, ph, r in panels:
        k.rrect(ctx, x + 8, y + 8, pw - 16, ph - 16, 12)
        k.set_rgb(ctx, ak.CREAM)
        ctx.fill()
    return surf


FAME_WORDS = [("Hall", 165, 10, 150, 100, ak.MUSTARD), ("of", 322, 8, 80, 100, ak.CREAM),
              ("Fame", 408, 12, 230, 105, ak.KETCHUP)]


def fame_tab(front):
    w, h = 186, 40
    surf, ctx = k.new(w, h)
    col = ak.hex_rgb("#fffaf0") if front else ak.shade(ak.CREAM, -0.22)
    ctx.move_to(2, h + 2)
    ctx.line_to(2, 14)
    ctx.curve_to(2, 4, 6, 2, 16, 2)
    ctx.line_to(w - 16, 2)
    ctx.curve_to(w - 6, 2, w - 2, 4, w - 2, 14)
    ctx.line_to(w - 2, h + 2)
    path = ctx.copy_path()
    ctx.close_path()
    k.set_rgb(ctx, col)
    ctx.fill()
    ctx.append_path(path)
    ctx.set_line_width(4 if front else 3)
    k.set_rgb(ctx, ak.MUSTARD if front else ak.shade(ak.MUSTARD, -0.3))
    ctx.stroke()
    ctx.append_path(path)
    ak.stroke_outline(ctx, 1.5)
    if front:
        # merges into the page: cover the page rim below
        ctx.rectangle(4, h - 4, w - 8, 4)
        k.set_rgb(ctx, col)
        ctx.fill()
        k.star(ctx, 16, 16, 6, ak.MUSTARD, 1.2)
    return surf


# ---------------------------------------------------------------- story

def clock_hand(w, h):
    surf, ctx = k.new(w, h)
    ctx.move_to(w / 2, 1)
    ctx.line_to(w - 0.8, h - 3)
    ctx.line_to(w / 2, h)
    ctx.line_to(0.8, h - 3)
    ctx.close_path()
    k.set_rgb(ctx, k.OUT)
    ctx.fill()
    return surf


def space_strip():
    w, h = 400, 120
    surf, ctx = k.new(w, h)
    k.vgrad(ctx, 0, 0, h, [(0, ak.hex_rgb("#0e1430")), (1, ak.hex_rgb("#25305e"))])
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    rng = np.random.RandomState(4)
    for _ in range(120):
        x, y = rng.rand() * w, rng.rand() * h
        r = 0.5 + rng.rand() * 1.3
        # wrap at the edges so two copies tile
        for dx in (-w, 0, w):
            k.circle(ctx, x + dx, y, r)
        k.set_rgb(ctx, ak.WHITE, 0.5 + 0.5 * rng.rand())
        ctx.fill()
    # a ringed planet
    k.circle(ctx, 300, 50, 16)
    k.fill_stroke(ctx, ak.hex_rgb("#f0a05a"), 1.5)
    k.ellipse(ctx, 300, 50, 28, 6)
    ctx.set_line_width(2.5)
    k.set_rgb(ctx, ak.hex_rgb("#f6d08a"))
    ctx.stroke()
    return surf


def saucer_window():
    """What shows in the saucer window near the end: the home planet."""
    surf, ctx = k.new(110, 70)
    k.circle(ctx, 55, 42, 30)
    k.fill_stroke(ctx, ak.hex_rgb("#3a8fd0"), 2)
    ctx.save()
    k.circle(ctx, 55, 42, 30)
    ctx.clip()
    for (x, y, rx, ry) in ((45, 32, 12, 7), (68, 50, 10, 8), (40, 56, 8, 4)):
        k.ellipse(ctx, x, y, rx, ry)
        k.set_rgb(ctx, ak.LETTUCE)
        ctx.fill()
    ctx.restore()
    k.sparkle_path(ctx, 12, 12, 6, 0.25)
    k.set_rgb(ctx, ak.WHITE)
    ctx.fill()
    return surf


def storyend_background():
    """Inside the flying saucer: the three aliens at a control desk, a big
    transparent window (x 38-438, y 27-147) through which space scrolls."""
    import ui_people as pp
    w, h = 475, 318
    surf, ctx = k.new(w, h)
    k.vgrad(ctx, 0, 0, h, [(0, ak.hex_rgb("#6b7fa8")), (1, ak.hex_rgb("#3a4a70"))])
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    # rivets along the hull
    for i in range(12):
        k.circle(ctx, 20 + i * 40, 10, 2.5)
        k.set_rgb(ctx, ak.CHROME)
        ctx.fill()
    # window: cut out (transparent), with a chrome frame
    k.rrect(ctx, 38, 27, 400, 120, 40)
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.fill_preserve()
    ctx.restore()
    ctx.set_line_width(10)
    k.set_rgb(ctx, ak.CHROME)
    ctx.stroke_preserve()
    ak.stroke_outline(ctx, 2.5)
    # the three aliens with open eyes; their blinks and glances are separate
    # pictures drawn over the eyes at the table's spots
    for _side, ci, s, (ex, ey) in pp.STORY_ALIENS:
        cx, cy = ex + 30, ey + 14
        pp.alien_body(ctx, cx, cy + 68 * s, s, pp.ALIEN_COLORS[ci], eyes=False, mouth=False)
        pp.alien_eyes(ctx, cx, cy, s, 0)
        pp.alien_mouth(ctx, cx, cy + 20 * s, s, 0)
    # control desk across the bottom
    ctx.new_path()
    ctx.move_to(0, 240)
    ctx.curve_to(150, 222, 325, 222, w, 240)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    k.fill_stroke(ctx, ak.CHROME, 3, (0, 222, w, h))
    rng = np.random.RandomState(2)
    for i in range(14):
        x = 30 + i * 31
        col = [ak.KETCHUP, ak.MUSTARD, ak.LETTUCE, ak.TEAL][i % 4]
        k.circle(ctx, x, 262 + (i % 2) * 14, 6)
        k.fill_stroke(ctx, col, 1.5)
    for i in range(3):
        k.rrect(ctx, 60 + i * 140, 290, 90, 18, 5)
        k.fill_stroke(ctx, ak.shade(ak.NIGHT, -0.2), 2)
        for j in range(5):
            ctx.rectangle(66 + i * 140 + j * 16, 296, 10, 6)
        k.set_rgb(ctx, ak.hex_rgb("#7ef0e0"))
        ctx.fill()
    return surf


# ---------------------------------------------------------------- level start backgrounds

MEALS = {
    1: dict(sky=(ak.hex_rgb("#ffd7a0"), ak.hex_rgb("#fff1d0")), sun=(ak.hex_rgb("#ffb85a")), wall=ak.hex_rgb("#2f5c6e")),
    2: dict(sky=(ak.hex_rgb("#6cc3f0"), ak.hex_rgb("#c8ecff")), sun=(ak.hex_rgb("#fff3a0")), wall=ak.hex_rgb("#2c4a66")),
    3: dict(sky=(ak.hex_rgb("#3a3a7a"), ak.hex_rgb("#f08a5a")), sun=(ak.hex_rgb("#ff7a4a")), wall=ak.hex_rgb("#2a2f52")),
}


def jukebox(ctx, x, y, w, h):
    """A round-topped music box with glowing arches."""
    ctx.new_path()
    ctx.move_to(x, y + h)
    ctx.line_to(x, y + w / 2)
    ctx.arc(x + w / 2, y + w / 2, w / 2, math.pi, 2 * math.pi)
    ctx.line_to(x + w, y + h)
    ctx.close_path()
    k.fill_stroke(ctx, ak.hex_rgb("#8a3a2a"), 2.5, (x, y, x + w, y + h))
    for i, col in enumerate((ak.MUSTARD, ak.KETCHUP, ak.TEAL)):
        inset = 7 + i * 7
        ctx.new_path()
        ctx.arc(x + w / 2, y + w / 2 + 4, w / 2 - inset, math.pi, 2 * math.pi)
        ctx.set_line_width(4)
        k.set_rgb(ctx, col)
        ctx.stroke()
    k.rrect(ctx, x + 12, y + w / 2 + 14, w - 24, 34, 5)
    k.fill_stroke(ctx, ak.hex_rgb("#ffe9a8"), 1.5)
    for i in range(4):
        ctx.move_to(x + 18, y + w / 2 + 22 + i * 6)
        ctx.line_to(x + w - 18, y + w / 2 + 22 + i * 6)
    ctx.set_line_width(1)
    k.set_rgb(ctx, ak.shade(ak.MUSTARD, -0.4))
    ctx.stroke()
    k.rrect(ctx, x + 10, y + h - 50, w - 20, 40, 6)
    k.fill_stroke(ctx, ak.shade(ak.CHROME, -0.2), 1.5)
    for i in range(6):
        ctx.rectangle(x + 16 + i * 9, y + h - 44, 4, 28)
    k.set_rgb(ctx, ak.shade(ak.CHROME, -0.5))
    ctx.fill()


def gumball(ctx, x, y, w, h):
    """A gumball stand: glass globe of colourful balls on a red stand."""
    cx = x + w / 2
    r = w / 2 - 3
    k.rrect(ctx, cx - 10, y + 2 * r - 4, 20, h - 2 * r - 14, 4)
    k.fill_stroke(ctx, ak.KETCHUP, 2)
    k.rrect(ctx, cx - 22, y + h - 18, 44, 16, 5)
    k.fill_stroke(ctx, ak.KETCHUP, 2)
    k.circle(ctx, cx, y + r + 2, r)
    k.set_rgb(ctx, ak.hex_rgb("#dff3f7"), 0.9)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    rng = np.random.RandomState(9)
    cols = [ak.KETCHUP, ak.MUSTARD, ak.LETTUCE, ak.TEAL, k.PURPLE, k.PINK]
    for i in range(26):
        a, d = rng.rand() * 2 * math.pi, math.sqrt(rng.rand()) * (r - 6)
        bx, by = cx + d * math.cos(a), y + r + 2 + d * math.sin(a) * 0.6 + r * 0.3
        k.circle(ctx, bx, by, 4.5)
        k.set_rgb(ctx, cols[i % len(cols)])
        ctx.fill()
    ak.highlight(ctx, cx - r * 0.45, y + r * 0.55, r * 0.2, r * 0.12, 0.7)
    k.rrect(ctx, cx - 8, y + 2 * r + 8, 16, 12, 3)
    k.fill_stroke(ctx, ak.CHROME, 1.3)


def ls_background(meal):
    """800 x 600 diner interior (split into two halves by the caller): a dark
    chrome header band at the top, a dark wall in the middle for the light
    texts, a window showing the time of day, checker floor at the bottom."""
    m = MEALS[meal]
    w, h = 800, 600
    surf, ctx = k.new(w, h)
    wall_col = m["wall"]
    k.vgrad(ctx, 0, 0, h, [(0, ak.shade(wall_col, -0.2)), (0.8, wall_col), (1, ak.shade(wall_col, -0.3))])
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    # low-contrast wallpaper: diamonds between thin stripes
    for i in range(17):
        ctx.rectangle(i * 50, 96, 2, 330)
    k.set_rgb(ctx, ak.shade(wall_col, 0.12), 0.7)
    ctx.fill()
    for i in range(16):
        for j in range(6):
            x, y = 25 + i * 50, 130 + j * 55
            ctx.move_to(x, y - 7)
            ctx.line_to(x + 5, y)
            ctx.line_to(x, y + 7)
            ctx.line_to(x - 5, y)
            ctx.close_path()
    k.set_rgb(ctx, ak.shade(wall_col, 0.18), 0.6)
    ctx.fill()
    # chair rail and wainscot panels
    ctx.rectangle(0, 426, w, 74)
    k.set_rgb(ctx, ak.shade(wall_col, -0.25))
    ctx.fill()
    for i in range(10):
        k.rrect(ctx, 8 + i * 80, 436, 64, 54, 5)
    ctx.set_line_width(2)
    k.set_rgb(ctx, ak.shade(wall_col, 0.1), 0.7)
    ctx.stroke()
    ctx.rectangle(0, 420, w, 8)
    k.vgrad(ctx, 0, 420, 428, [(0, ak.WHITE), (1, ak.CHROME)])
    ctx.fill()
    ctx.rectangle(0, 420, w, 8)
    ak.stroke_outline(ctx, 1.2)
    # a jukebox at the left and a gumball stand at the right (outside the
    # text areas)
    jukebox(ctx, 14, 340, 80, 150)
    gumball(ctx, 716, 352, 70, 140)
    # windows at the sides with the meal's sky (outside the text areas)
    for x in (18, 706):
        window_with_sky(ctx, x, 130, 76, 200, m["sky"][0], m["sky"][1],
                        sun=(x + 38, 190 if meal != 3 else 300, 18, m["sun"]))
    # header band: dark chrome with a red neon stripe. It ends at y 78, so
    # that the menu-choice heading (baseline 95, a dark rim round its light
    # letters) stands on the plain wall below it, not across the band's edge;
    # only the title plate hangs lower, to y 80.
    band = 72
    ctx.rectangle(0, 0, w, band)
    k.vgrad(ctx, 0, 0, band, [(0, ak.hex_rgb("#4a4a56")), (0.6, ak.hex_rgb("#5c5c6a")), (1, ak.hex_rgb("#3a3a46"))])
    ctx.fill()
    ctx.rectangle(0, band, w, 6)
    k.vgrad(ctx, 0, band, band + 6, [(0, ak.WHITE), (1, ak.CHROME)])
    ctx.fill()
    ctx.move_to(0, band + 6)
    ctx.line_to(w, band + 6)
    ak.stroke_outline(ctx, 2)
    # red neon tube along the header's lower edge, rivets along the top
    ctx.move_to(0, band - 4)
    ctx.line_to(w, band - 4)
    ctx.set_line_width(6)
    k.set_rgb(ctx, ak.KETCHUP, 0.35)
    ctx.stroke()
    ctx.move_to(0, band - 4)
    ctx.line_to(w, band - 4)
    ctx.set_line_width(2.5)
    k.set_rgb(ctx, ak.hex_rgb("#ff8a70"))
    ctx.stroke()
    for i in range(20):
        k.circle(ctx, 20 + i * 40, 8, 2)
        k.set_rgb(ctx, ak.CHROME, 0.8)
        ctx.fill()
    # a light frieze across the band under the goal and record captions
    # (dark red text, baseline 31); the light values below them stay on the
    # dark band. One band from edge to edge, so that a side without a
    # caption (no record on a first play) shows the frieze, not an empty tab.
    ctx.rectangle(-4, 13, w + 8, 24)
    k.vgrad(ctx, 0, 13, 37, [(0, ak.CREAM), (1, ak.shade(ak.CREAM, -0.12))])
    ctx.fill_preserve()
    ctx.set_line_width(2)
    k.set_rgb(ctx, ak.CHROME)
    ctx.stroke_preserve()
    ak.stroke_outline(ctx, 1)
    # title plate behind the centre title (255-545, 5-74) and the level name
    # (baseline 75), hanging over the band's edge to y 80. Its chrome rim
    # turns into a dark edge where it hangs below the band, so that nothing
    # light lies around the menu-choice heading's letters (from y 82).
    k.rrect(ctx, 240, 2, 320, 78, 18)
    k.vgrad(ctx, 0, 2, 80, [(0, ak.hex_rgb("#4a4a58")), (1, ak.hex_rgb("#2a2a34"))])
    ctx.fill_preserve()
    path = ctx.copy_path()
    ctx.new_path()
    ctx.save()
    ctx.rectangle(0, 0, w, band)
    ctx.clip()
    ctx.append_path(path)
    ctx.set_line_width(2.5)
    k.set_rgb(ctx, ak.CHROME)
    ctx.stroke()
    ctx.restore()
    ctx.save()
    ctx.rectangle(0, band, w, 20)
    ctx.clip()
    ctx.append_path(path)
    ak.stroke_outline(ctx, 2)
    ctx.restore()
    # counter with stools at the bottom
    ctx.rectangle(0, 500, w, 14)
    k.vgrad(ctx, 0, 500, 514, [(0, ak.WHITE), (1, ak.CHROME)])
    ctx.fill()
    ctx.rectangle(0, 514, w, 86)
    k.vgrad(ctx, 0, 514, 600, [(0, ak.KETCHUP), (1, ak.shade(ak.KETCHUP, -0.45))])
    ctx.fill()
    k.checker_band(ctx, 0, 514, w, 10, 10, ak.shade(ak.NIGHT, -0.2), ak.CREAM)
    ctx.move_to(0, 500)
    ctx.line_to(w, 500)
    ctx.move_to(0, 524)
    ctx.line_to(w, 524)
    ak.stroke_outline(ctx, 2)
    return surf


def draw(save):
    bg = mm_background()
    save("MM_BACKGROUND", bg)
    flip, wick, two = title_words(True)
    save("MM_FLIP_ON", flip)
    save("MM_WICK_ON", wick)
    save("MM_TWO_ON", two)
    save("MM_MENU", mm_menu())
    save("MM_WELCOME", word_layer("Welcome!", 150, 50, ak.TEAL, True, pad=4, rim_w=1.5))
    save("MM_WELCOMEBACK", word_layer("Welcome back!", 216, 54, ak.TEAL, True, pad=4, rim_w=1.5))
    save("FLAG_STORY", flag(150, 110, ak.TEAL, "book"))
    save("FLAG_EXPERT", flag(140, 110, k.BLUE, "expert"))
    save("FLAG_SUPER", flag(150, 110, ak.KETCHUP, "cup"))
    save("LOADING_ZEPTU_ZEPTU", company_word())
    save("LOADING_ZEPTU_GAMES", company_games())
    save("SW_GIANTBUN_TOP", giant_bun_top())
    save("SW_GIANTBUN_BOTTOM", giant_bun_bottom())
    save("LEVELUP", banner("Level up!", ak.TEAL, 1, ak.hex_rgb("#fff0a0")))
    save("EXPERT", banner("Expert!", k.BLUE, 2, ak.hex_rgb("#d8ecff")))
    save("PERFECT", banner("Perfect!", ak.KETCHUP, 3, ak.hex_rgb("#ffe070")))
    # mode screen
    save("MODE_BACKGROUND", mode_background())
    ch_on = word_layer("Challenge", 300, 120, ak.KETCHUP, True)
    chm_on = word_layer("Mode", 210, 115, ak.MUSTARD, True)
    rx_on = word_layer("Relax", 190, 120, ak.LETTUCE, True)
    rxm_on = word_layer("Mode", 210, 120, ak.MUSTARD, True)
    save("MODE_CHALLENGE_ON", ch_on)
    save("MODE_CHALLENGEMODE_ON", chm_on)
    save("MODE_RELAX_ON", rx_on)
    save("MODE_RELAXMODE_ON", rxm_on)
    # unlit titles placed at (140, 13) / (194, 16): lit words at their own screen spots
    save("MODE_CHALLENGE", mode_title_unlit(520, 130, [("Challenge", 0, 0, 300, 120, ak.KETCHUP),
                                                        ("Mode", 311, 5, 210, 115, ak.MUSTARD)]))
    save("MODE_RELAX", mode_title_unlit(410, 125, [("Relax", 0, 0, 190, 120, ak.LETTUCE),
                                                    ("Mode", 200, 0, 210, 120, ak.MUSTARD)]))
    save("MODE_CHECKER_SEPARATOR", checker_separator())
    save("MODE_RELAX_PANEL", relax_panel())
    # fame screen
    save("FAME_BACKGROUND", fame_background())
    for (text, x, y, pw, ph, col), name in zip(FAME_WORDS, ("HALL", "OF", "FAME")):
        save("FAME_SIGN_" + name, word_layer(text, pw, ph, col, True))
    save("FAME_TAB_BACK", fame_tab(False))
    for i in range(1, 5):
        save(f"FAME_TAB_FRONT{i}", fame_tab(True))
    # story
    save("STORY_CLOCK_HOUR", clock_hand(6, 20))
    save("STORY_CLOCK_MINUTE", clock_hand(4, 24))
    save("STORYEND_BACKGROUND", storyend_background())
    save("STORYEND_SPACE", space_strip())
    save("STORYEND_SAUCERWINDOW", saucer_window())
    for meal in (1, 2, 3):
        full = ak.to_rgba(ls_background(meal))
        save(f"LS_BACKGROUND{meal}A", np.ascontiguousarray(full[:300]))
        save(f"LS_BACKGROUND{meal}B", np.ascontiguousarray(full[300:]))
