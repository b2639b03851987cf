"""Effects, particles, the towed banner plane, the tutorial mouse, small
icons (stars, ticks, medals, locks, badges, tags) and the award ribbons."""
import math

import cairo
import numpy as np

import artkit as ak
import ui_kit as k


def sparkle_strip():
    """8 cels of 16 x 16, white: a four-point twinkle growing then fading."""
    surf, ctx = k.new(128, 16)
    for i in range(8):
        t = i / 7
        size = 7.5 * math.sin(math.pi * min(1, t * 1.15 + 0.12))
        alpha = 1.0 if t < 0.6 else 1 - (t - 0.6) / 0.45
        cx = 8 + 16 * i
        if size < 0.6:
            continue
        ctx.save()
        ctx.translate(cx, 8)
        ctx.rotate(t * 0.6)
        g = cairo.RadialGradient(0, 0, 0, 0, 0, size)
        g.add_color_stop_rgba(0, 1, 1, 1, alpha)
        g.add_color_stop_rgba(1, 1, 1, 1, alpha * 0.5)
        k.sparkle_path(ctx, 0, 0, size, 0.2)
        ctx.set_source(g)
        ctx.fill()
        k.circle(ctx, 0, 0, size * 0.3)
        k.set_rgb(ctx, ak.WHITE, alpha)
        ctx.fill()
        ctx.restore()
    return surf


def speedbolt():
    surf, ctx = k.new(24, 32)
    pts = [(15, 1.5), (4, 17), (11, 17), (7, 30.5), (20.5, 12), (13, 12), (17.5, 1.5)]
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    k.fill_stroke(ctx, ak.MUSTARD, 1.8, (4, 1, 20, 30), light=0.5)
    return surf


def bigsmiley():
    surf, ctx = k.new(48, 48)
    k.smiley(ctx, 24, 24, 21.5, ak.MUSTARD, 2.2)
    return surf


def happy_heart():
    surf, ctx = k.new(20, 18)
    k.heart_path(ctx, 10, 9.2, 18, 16.5)
    k.fill_stroke(ctx, ak.KETCHUP, 1.4, (1, 1, 19, 17), light=0.35)
    ak.highlight(ctx, 6, 5.5, 2.4, 1.6, 0.7)
    return surf


# ---------------------------------------------------------------- banner plane

CLOTH = ak.hex_rgb("#fff6e4")


def _cloth(ctx, x, y, w, h, lift=0):
    ctx.rectangle(x, y + lift, w, h)
    k.set_rgb(ctx, CLOTH)
    ctx.fill()
    ctx.rectangle(x, y + lift, w, 1.5)
    ctx.rectangle(x, y + lift + h - 1.5, w, 1.5)
    k.set_rgb(ctx, k.OUT)
    ctx.fill()
    ctx.rectangle(x, y + lift + 2.5, w, 1.5)
    ctx.rectangle(x, y + lift + h - 4, w, 1.5)
    k.set_rgb(ctx, ak.KETCHUP)
    ctx.fill()


def banner_left():
    surf, ctx = k.new(40, 24)
    # two rope lines from the left (plane side) converging into the hem
    ctx.move_to(0, 12)
    ctx.line_to(28, 2)
    ctx.move_to(0, 12)
    ctx.line_to(28, 22)
    ctx.set_line_width(1.3)
    k.set_rgb(ctx, ak.shade(k.WOOD, -0.2))
    ctx.stroke()
    k.circle(ctx, 1.5, 12, 1.5)
    k.set_rgb(ctx, k.OUT)
    ctx.fill()
    _cloth(ctx, 28, 0, 12, 24)
    # hem pole
    k.rrect(ctx, 27, 0, 3.5, 24, 1.5)
    k.fill_stroke(ctx, k.WOOD, 1, (27, 0, 31, 24))
    return surf


def banner_mid():
    surf, ctx = k.new(8, 24)
    _cloth(ctx, 0, 0, 8, 24)
    return surf


def banner_right():
    surf, ctx = k.new(26, 24)
    _cloth(ctx, 0, 0, 12, 24)
    # swallow-tail flag end
    ctx.move_to(12, 0)
    ctx.line_to(25, 0)
    ctx.line_to(18, 12)
    ctx.line_to(25, 24)
    ctx.line_to(12, 24)
    ctx.close_path()
    k.set_rgb(ctx, ak.KETCHUP)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.2)
    ctx.move_to(12, 0.75)
    ctx.line_to(12, 23.25)
    ctx.set_line_width(1.5)
    k.set_rgb(ctx, k.OUT)
    ctx.stroke()
    return surf


def banner_wave():
    surf, ctx = k.new(12, 27)
    ctx.save()
    # cloth column lifted in a smooth hump (up to 3 px)
    for x in range(12):
        lift = 3 * (1 - math.sin(math.pi * (x + 0.5) / 12))
        ctx.save()
        ctx.rectangle(x, 0, 1, 27)
        ctx.clip()
        _cloth(ctx, x, 0, 1, 24, lift)
        ctx.restore()
    ctx.restore()
    return surf


def banner_wave_end(right):
    surf, ctx = k.new(12, 24)
    _cloth(ctx, 0, 0, 12, 24)
    if not right:
        k.rrect(ctx, -1, 0, 3.5, 24, 1.5)
        k.fill_stroke(ctx, k.WOOD, 1, (0, 0, 3, 24))
    return surf


def pilot_heads():
    """6 cels of 20 x 20: cel 0 profile facing left, cel 5 facing the viewer."""
    surf, ctx = k.new(120, 20)
    skin = ak.hex_rgb("#f2c39a")
    for i in range(6):
        t = i / 5  # 0 profile -> 1 front
        ctx.save()
        ctx.translate(20 * i, 0)
        cx, cy = 10, 11
        k.ellipse(ctx, cx, cy, 6.5, 7)
        k.fill_stroke(ctx, skin, 1.2, (3, 4, 17, 18))
        # leather cap
        ctx.new_path()
        ctx.arc(cx, cy - 0.5, 7.2, math.pi, 2 * math.pi)
        ctx.close_path()
        k.fill_stroke(ctx, k.WOOD, 1.2, (3, 3, 17, 11))
        # goggles: one lens in profile, two in front view
        off = -4 * (1 - t)
        lenses = [cx + off - 2.6 * t, cx + off + 2.6 * t] if t > 0.2 else [cx + off - 1]
        for lx in lenses:
            k.circle(ctx, lx, 7.5, 2.3)
            k.fill_stroke(ctx, ak.hex_rgb("#8fd3f0"), 1.0)
        # nose toward the flight direction (left) while in profile
        ctx.move_to(cx + off - 3 + 2 * t, 11)
        ctx.line_to(cx + off - 4.5 * (1 - t) - 0.5, 12.5)
        ctx.line_to(cx + off - 2.5 + 2 * t, 13.5)
        ctx.set_line_width(1)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()
        # smile
        ctx.move_to(cx + off * 0.8 - 2 + t, 15)
        ctx.line_to(cx + off * 0.8 + 1 + t, 15.6)
        ctx.stroke()
        # scarf
        ctx.move_to(cx + 3, 18)
        ctx.line_to(cx + 9, 16 + t)
        ctx.set_line_width(2.2)
        k.set_rgb(ctx, ak.KETCHUP)
        ctx.stroke()
        ctx.restore()
    return surf


def propeller():
    surf, ctx = k.new(30, 36)
    for i in range(3):
        ctx.save()
        ctx.translate(10 * i + 5, 18)
        # translucent blur disc seen edge-on
        k.ellipse(ctx, 0, 0, 3.5, 17)
        k.set_rgb(ctx, ak.CHROME, 0.35)
        ctx.fill()
        # one sharp blade position per cel
        yy = [-13, 4, 12][i]
        k.ellipse(ctx, 0, yy * 0.6, 2, 6)
        k.set_rgb(ctx, ak.shade(ak.CHROME, -0.3), 0.85)
        ctx.fill()
        k.ellipse(ctx, 0, 0, 2.5, 3)
        k.set_rgb(ctx, ak.KETCHUP)
        ctx.fill()
        ctx.restore()
    return surf


def plane():
    """A small biplane, nose at the left, tail at the right, 110 x 40."""
    surf, ctx = k.new(110, 40)
    body = ak.KETCHUP
    # lower wing (behind)
    k.rrect(ctx, 18, 27, 42, 6, 3)
    k.fill_stroke(ctx, ak.shade(ak.MUSTARD, -0.15), 1.5)
    # fuselage: nose at x 4, tapering to the tail
    ctx.move_to(6, 16)
    ctx.curve_to(6, 11, 12, 10, 22, 11)
    ctx.line_to(88, 16)
    ctx.line_to(104, 13)
    ctx.line_to(105, 22)
    ctx.line_to(88, 24)
    ctx.line_to(22, 29)
    ctx.curve_to(12, 29, 6, 26, 6, 20)
    ctx.close_path()
    k.fill_stroke(ctx, body, 2, (6, 10, 105, 29))
    # tail fin
    ctx.move_to(88, 16)
    ctx.line_to(98, 3)
    ctx.line_to(105, 4)
    ctx.line_to(104, 14)
    ctx.close_path()
    k.fill_stroke(ctx, ak.MUSTARD, 1.6)
    # cockpit cut-out where the pilot's head shows (head at x 26..46)
    k.ellipse(ctx, 36, 12, 10, 3)
    k.set_rgb(ctx, k.OUT)
    ctx.fill()
    # upper wing and struts
    for sx in (24, 50):
        ctx.move_to(sx, 8)
        ctx.line_to(sx + 2, 28)
    ctx.set_line_width(1.5)
    k.set_rgb(ctx, k.OUT)
    ctx.stroke()
    k.rrect(ctx, 14, 3, 50, 6, 3)
    k.fill_stroke(ctx, ak.MUSTARD, 1.5)
    # stripe and nose cone
    ctx.move_to(60, 15)
    ctx.line_to(86, 17)
    ctx.set_line_width(2.2)
    k.set_rgb(ctx, ak.CREAM)
    ctx.stroke()
    k.ellipse(ctx, 6, 19, 3, 6)
    k.fill_stroke(ctx, ak.CHROME, 1.5)
    # wheel
    ctx.move_to(30, 29)
    ctx.line_to(28, 35)
    ctx.set_line_width(1.5)
    k.set_rgb(ctx, k.OUT)
    ctx.stroke()
    k.circle(ctx, 28, 35.5, 3.5)
    k.fill_stroke(ctx, ak.NIGHT, 1.3)
    ak.highlight(ctx, 24, 14, 8, 1.5, 0.45)
    return surf


# ---------------------------------------------------------------- tutorial mouse

def rightmouse(lit_only):
    surf, ctx = k.new(26, 36)
    body = ak.hex_rgb("#eef0f2")

    def shell():
        k.rrect(ctx, 2, 4, 22, 30, 10)

    if not lit_only:
        # cord
        ctx.move_to(13, 4)
        ctx.curve_to(13, 1, 17, 2, 18, 0)
        ctx.set_line_width(1.4)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()
        shell()
        k.fill_stroke(ctx, body, 1.6, (2, 4, 24, 34))
        ctx.move_to(13, 5)
        ctx.line_to(13, 16)
        ctx.move_to(3, 16)
        ctx.line_to(23, 16)
        ctx.set_line_width(1.2)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()
        # outlined right button
        ctx.move_to(14.5, 5.5)
        ctx.line_to(14.5, 14.5)
        ctx.line_to(22.3, 14.5)
        ctx.curve_to(22.3, 9, 20, 5.6, 14.5, 5.5)
        ctx.set_line_width(1.4)
        k.set_rgb(ctx, ak.KETCHUP)
        ctx.stroke()
        ak.highlight(ctx, 7, 24, 2.5, 5, 0.55)
    else:
        ctx.move_to(14, 5)
        ctx.line_to(14, 15.2)
        ctx.line_to(23.2, 15.2)
        ctx.curve_to(23.2, 8.5, 20.5, 5, 14, 5)
        ctx.close_path()
        g = cairo.LinearGradient(14, 5, 23, 15)
        g.add_color_stop_rgb(0, *ak.hex_rgb("#ffe56b"))
        g.add_color_stop_rgb(1, *ak.hex_rgb("#f0602c"))
        ctx.set_source(g)
        ctx.fill_preserve()
        ctx.set_line_width(1.2)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()
    return surf


# ---------------------------------------------------------------- small icons

def star_icon(size, color=ak.MUSTARD, lw=None):
    surf, ctx = k.new(size, size)
    lw = lw or max(1.0, size / 16)
    k.star(ctx, size / 2, size / 2 + size * 0.04, size / 2 - lw, color, lw)
    return surf


def check_icon(size, color=ak.LETTUCE):
    surf, ctx = k.new(size, size)
    k.check_mark(ctx, 1, 1, size - 2, color, max(0.8, size / 20))
    return surf


def chrome_ball():
    surf, ctx = k.new(24, 24)
    k.circle(ctx, 12, 12, 10.5)
    g = cairo.RadialGradient(8, 7, 1, 12, 12, 12)
    g.add_color_stop_rgb(0, 1, 1, 1)
    g.add_color_stop_rgb(0.35, *ak.CHROME)
    g.add_color_stop_rgb(0.8, *ak.shade(ak.CHROME, -0.45))
    g.add_color_stop_rgb(1, *ak.shade(ak.CHROME, -0.1))
    ctx.set_source(g)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    return surf


def new_tag(w, h):
    surf, ctx = k.new(w, h)
    # a starry red tag with "NEW!" lettering (no code draws this word)
    k.rrect(ctx, 1, 1, w - 2, h - 2, h * 0.35)
    k.fill_stroke(ctx, ak.KETCHUP, max(1.0, h / 12), (0, 0, w, h), light=0.3)
    k.lettering(ctx, "NEW!", 2, 1, w - 4, h - 2, ak.MUSTARD, lw=max(0.8, h / 18), round_w=max(0.6, h / 20))
    return surf


def customers_icon(size, lost):
    surf, ctx = k.new(size, size)
    k.person_icon(ctx, size / 2 - (size * 0.08 if lost else 0), 1, size - 2, ak.TEAL, max(1.0, size / 18))
    if lost:
        k.cross_mark(ctx, size * 0.74, size * 0.7, size * 0.16, ak.KETCHUP)
    return surf


def served_icon():
    surf, ctx = k.new(26, 26)
    k.person_icon(ctx, 11, 1, 24, ak.TEAL, 1.4)
    k.check_mark(ctx, 12, 11, 14, ak.LETTUCE, 1.0)
    return surf


def lock_icon(w, h):
    surf, ctx = k.new(w, h)
    lw = max(1.2, w / 18)
    k.padlock(ctx, 1, 1, w - 2, h - 2, ak.MUSTARD, lw)
    return surf


def medal_ribbon(w, h, metal):
    """Medal on a short V ribbon (44 x 52)."""
    surf, ctx = k.new(w, h)
    r = w * 0.36
    cy = h - r - 2
    # ribbon straps
    for sgn, col in ((-1, ak.TEAL), (1, ak.KETCHUP)):
        ctx.move_to(w / 2 + sgn * w * 0.4, 1)
        ctx.line_to(w / 2 + sgn * w * 0.14, 1)
        ctx.line_to(w / 2 - sgn * w * 0.05, cy - r * 0.3)
        ctx.line_to(w / 2 + sgn * w * 0.2, cy - r * 0.5)
        ctx.close_path()
        k.fill_stroke(ctx, col, 1.4)
    k.medal_disc(ctx, w / 2, cy, r, metal, 1.6)
    return surf


def medal_small(size, metal):
    surf, ctx = k.new(size, size)
    r = size / 2 - 1
    k.medal_disc(ctx, size / 2, size / 2, r, metal, 1.1, star_in=True, ridge=False)
    return surf


def big_star(size, metal, top, radius):
    """The medal star of a challenge panel.

    The mode screen draws the picture with its top-left corner at a fixed spot
    of the panel (bigger medals higher up) and writes the best score over its
    upper part, with the play plate over its lower part. The star itself
    stands in the band between the two, centred across the picture: its
    centre lies at panel y 111 whatever the picture's top (`top`, the
    picture's top in the panel), with a burst of rays behind it that reaches
    up under the score."""
    surf, ctx = k.new(size, size)
    cx = size / 2
    cy = 111 - top
    lw = max(2.0, radius / 10)
    # burst of flat rays in a light tint of the metal
    rays = 12
    reach = radius * 1.75
    for i in range(rays):
        a0 = -math.pi / 2 + (i - 0.22) * 2 * math.pi / rays
        a1 = -math.pi / 2 + (i + 0.22) * 2 * math.pi / rays
        ctx.move_to(cx, cy)
        ctx.line_to(cx + reach * math.cos(a0), cy + reach * math.sin(a0))
        ctx.line_to(cx + reach * math.cos(a1), cy + reach * math.sin(a1))
        ctx.close_path()
    k.set_rgb(ctx, ak.shade(metal, 0.55), 0.55)
    ctx.fill()
    k.star(ctx, cx, cy, radius, metal, lw, inner=0.52)
    # rounded inner star of a lighter tint for depth
    k.star_path(ctx, cx, cy + radius * 0.06, radius * 0.46, 0.52)
    k.set_rgb(ctx, ak.shade(metal, 0.3), 0.7)
    ctx.fill()
    # twinkles beside the star, one more for each better medal
    spots = [(-1.45, -0.55, 0.30), (1.5, -0.2, 0.24), (-1.25, 0.75, 0.2)]
    count = {k.BRONZE: 1, k.SILVER: 2}.get(metal, 3)
    for dx, dy, s in spots[:count]:
        tx, ty, tr = cx + dx * radius, cy + dy * radius, radius * s
        k.star_path(ctx, tx, ty, tr, 0.3, 4)
        k.set_rgb(ctx, ak.shade(metal, 0.7))
        ctx.fill_preserve()
        ctx.set_line_width(1.0)
        k.set_rgb(ctx, k.OUT, 0.6)
        ctx.stroke()
    return surf


def rosette(w, h, main, ribbon, stars):
    """Service badge: scalloped rosette with ribbon tails and star(s).

    The end-of-level screen centres the badge's "+$" label under the
    picture's middle, its top 8 pixels above the picture's bottom, and the
    picture's right edge 12 pixels inside the service box: a narrow picture
    keeps the label clear of the rating stars to its left, and the tails end
    above the bottom rows where the label stands."""
    surf, ctx = k.new(w, h)
    r = (w / 2 - 3) / 1.12
    cx, cy = w / 2, r * 1.12 + 3
    k.ribbon_tails(ctx, cx, cy + r * 0.5, w * 0.7, h - 16 - (cy + r * 0.5), ribbon, 2)
    # scalloped edge
    n = 18
    ctx.new_path()
    for i in range(n * 2 + 1):
        a = 2 * math.pi * i / (n * 2)
        rr = r * (1.12 if i % 2 == 0 else 1.0)
        ctx.line_to(cx + rr * math.cos(a), cy + rr * math.sin(a))
    ctx.close_path()
    k.fill_stroke(ctx, ribbon, 2, (cx - r, cy - r, cx + r, cy + r))
    k.medal_disc(ctx, cx, cy, r * 0.86, main, 2, star_in=False)
    if stars == 1:
        k.star(ctx, cx, cy + 1, r * 0.52, ak.shade(main, 0.25), 1.8)
    else:
        for i in range(stars):
            a = -math.pi / 2 + (i - (stars - 1) / 2) * 0.75
            k.star(ctx, cx + r * 0.42 * math.cos(a) * 1.1, cy + r * 0.1 + r * 0.32 * (1 + math.sin(a)) - r * 0.25,
                   r * 0.27, ak.MUSTARD, 1.4)
        k.star(ctx, cx, cy + r * 0.2, r * 0.36, ak.MUSTARD, 1.6)
    return surf


def perfect_tiny():
    surf, ctx = k.new(40, 40)
    n = 14
    cx, cy, r = 20, 20, 17
    ctx.new_path()
    for i in range(n * 2 + 1):
        a = 2 * math.pi * i / (n * 2)
        rr = r * (1.0 if i % 2 == 0 else 0.86)
        ctx.line_to(cx + rr * math.cos(a), cy + rr * math.sin(a))
    ctx.close_path()
    k.fill_stroke(ctx, k.GOLD, 1.5, (3, 3, 37, 37))
    k.star(ctx, 20, 21, 10, ak.KETCHUP, 1.3)
    return surf


def ls_trophy():
    surf, ctx = k.new(60, 64)
    import ui_trophy
    ui_trophy.cup(ctx, 30, 6, 44, 54, k.GOLD, 2)
    k.sparkle_path(ctx, 51, 10, 6, 0.25)
    k.set_rgb(ctx, ak.WHITE)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1)
    return surf


def ribbon_notext(color):
    """Blank award ribbon 120 x 40: a banner with folded ends."""
    surf, ctx = k.new(120, 40)
    dark = ak.shade(color, -0.35)
    for sgn in (-1, 1):
        x0 = 60 + sgn * 44
        ctx.move_to(x0, 12)
        ctx.line_to(x0 + sgn * 15, 12)
        ctx.line_to(x0 + sgn * 8, 24)
        ctx.line_to(x0 + sgn * 15, 36)
        ctx.line_to(x0, 36)
        ctx.close_path()
        k.fill_stroke(ctx, dark, 1.5)
    ctx.move_to(14, 6)
    ctx.curve_to(45, 2, 75, 2, 106, 6)
    ctx.line_to(106, 30)
    ctx.curve_to(75, 26, 45, 26, 14, 30)
    ctx.close_path()
    k.fill_stroke(ctx, color, 1.8, (14, 3, 106, 30), light=0.3)
    ctx.move_to(18, 9)
    ctx.curve_to(45, 5.5, 75, 5.5, 102, 9)
    ctx.set_line_width(1.2)
    k.set_rgb(ctx, ak.WHITE, 0.5)
    ctx.stroke()
    return surf


def ribbon_star():
    surf, ctx = k.new(32, 32)
    n = 16
    ctx.new_path()
    for i in range(n * 2 + 1):
        a = 2 * math.pi * i / (n * 2)
        rr = 14.5 if i % 2 == 0 else 12.5
        ctx.line_to(16 + rr * math.cos(a), 16 + rr * math.sin(a))
    ctx.close_path()
    k.fill_stroke(ctx, k.GOLD, 1.5, (2, 2, 30, 30))
    k.star(ctx, 16, 16.5, 9, ak.CREAM, 1.2)
    return surf


def map_star():
    return star_icon(15)


def draw(save):
    save("SPARKLE", sparkle_strip())
    save("SPEEDBOLT", speedbolt())
    save("BIGSMILEY", bigsmiley())
    save("HAPPY_HEART", happy_heart())
    save("BBP_BANNER_LEFT", banner_left())
    save("BBP_BANNER_MID", banner_mid())
    save("BBP_BANNER_RIGHT", banner_right())
    save("BBP_BANNER_WAVE", banner_wave())
    save("BBP_BANNER_WAVE_LEFT", banner_wave_end(False))
    save("BBP_BANNER_WAVE_RIGHT", banner_wave_end(True))
    save("BBP_HEAD", pilot_heads())
    save("BBP_PROP", propeller())
    save("BBP_PLANE", plane())
    save("RIGHTMOUSE", rightmouse(False))
    save("RIGHTMOUSE_ON", rightmouse(True))
    save("LS_STAR_BIG", star_icon(30))
    save("LS_STAR_MEDIUM", star_icon(18))
    save("LS_STAR_SMALL", star_icon(14))
    save("MAP_STAR", map_star())
    save("LS_CHECKMARK", check_icon(24))
    save("CHECKMARK_MINI", check_icon(12))
    save("LS_CHROME_BALL", chrome_ball())
    save("LS_NEW_BIG", new_tag(60, 24))
    save("LS_NEW_SMALL", new_tag(30, 14))
    save("LS_CUSTOMERS_ICON", customers_icon(20, True))
    save("MODE_SERVED_ICON_BIG", served_icon())
    save("MM_LOCK", lock_icon(22, 24))
    save("MODE_LOCK", lock_icon(70, 85))
    save("LS_CHALLENGE_BRONZE", medal_ribbon(44, 52, k.BRONZE))
    save("LS_CHALLENGE_SILVER", medal_ribbon(44, 52, k.SILVER))
    save("LS_CHALLENGE_GOLD", medal_ribbon(44, 52, k.GOLD))
    save("FAME_BRONZE", medal_small(18, k.BRONZE))
    save("FAME_SILVER", medal_small(18, k.SILVER))
    save("FAME_GOLD", medal_small(18, k.GOLD))
    save("MODE_BRONZESTAR", big_star(96, k.BRONZE, 60, 20))
    save("MODE_SILVERSTAR", big_star(114, k.SILVER, 51, 22))
    save("MODE_GOLDSTAR", big_star(134, k.GOLD, 40, 24))
    save("LS_BADGE_EXPERT", rosette(86, 110, k.SILVER, k.BLUE, 1))
    save("LS_BADGE_PERFECT", rosette(86, 110, k.GOLD, ak.KETCHUP, 3))
    save("PERFECT_TINY", perfect_tiny())
    save("LS_TROPHY", ls_trophy())
    save("GREEN_RIBBON_NOTEXT", ribbon_notext(ak.LETTUCE))
    save("RED_RIBBON_NOTEXT", ribbon_notext(ak.KETCHUP))
    save("BLUE_RIBBON_NOTEXT", ribbon_notext(k.BLUE))
    save("RIBBON_STAR", ribbon_star())
