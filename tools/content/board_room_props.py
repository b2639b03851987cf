"""Fittings hung on and stood in the restaurant rooms: menu boards, clocks,
shelves of jars and bottles, lamps, signs and the theme pieces of each place.

Every piece draws on a cairo context in the flat outlined style of the play
field. Lamps and lit signs take the room's `Lamps` record: in the evening
they are drawn lit and leave a glow for the room's light pass.
"""
import math

import cairo

import artkit as ak
import board_common as bc

OUT = bc.OUT


def hx(t):
    return ak.hex_rgb(t)


class Lamps:
    """Whether the lamps are on, and the glows the lit ones throw:
    (x, y, radius, rgb, strength)."""

    def __init__(self, lit):
        self.lit = lit
        self.glows = []

    def glow(self, x, y, r, rgb, strength=0.5):
        if self.lit:
            self.glows.append((x, y, r, rgb, strength))


def bulb(ctx, x, y, r, rgb, lamps, glow_r=0, strength=0.45):
    """A light bulb: pale glass when off, bright with a white core when lit."""
    bc.ellipse(ctx, x, y, r, r)
    if lamps.lit:
        ctx.set_source_rgb(*ak.mix(rgb, (1, 1, 1), 0.35))
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 1.2)
        bc.ellipse(ctx, x - r * 0.25, y - r * 0.25, r * 0.45, r * 0.45)
        ctx.set_source_rgb(1, 1, 0.94)
        ctx.fill()
        if glow_r:
            lamps.glow(x, y, glow_r, rgb, strength)
    else:
        ctx.set_source_rgb(*ak.mix(rgb, hx("#e9e4da"), 0.65))
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 1.2)
        bc.ellipse(ctx, x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.3)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.fill()


# ---- boards and frames ---------------------------------------------------

def menu_board(ctx, x, y, w, h, frame, face, ink, icons, rows=3, title=None):
    """A framed menu board: a title band, then rows of a small food picture
    and a written line ending in a price dot."""
    bc.rrect(ctx, x, y, w, h, 6)
    bc.paint(ctx, frame, lw=3)
    bc.rrect(ctx, x + 6, y + 6, w - 12, h - 12, 3)
    ctx.set_source_rgb(*face)
    ctx.fill()
    top = y + 10
    if title:
        bc.text_path(ctx, title, x + w / 2, y + 25, 15, bold=True)
        ctx.set_source_rgb(*ink)
        ctx.fill()
        top = y + 32
    step = (y + h - 10 - top) / rows
    for r in range(rows):
        cy = top + step * (r + 0.5)
        icon = icons[r % len(icons)]
        icon(ctx, x + 22, cy, min(10, step * 0.38))
        lx0, lx1 = x + 38, x + w - 30
        bc.line(ctx, lx0, cy - 2, lx0 + (lx1 - lx0) * (0.55 + 0.12 * ((r * 7) % 3)), cy - 2, ink, 2.5)
        bc.line(ctx, lx0, cy + 4, lx0 + (lx1 - lx0) * 0.35, cy + 4, ak.mix(ink, face, 0.45), 1.5)
        bc.ellipse(ctx, x + w - 20, cy, 4, 4)
        ctx.set_source_rgb(*ink)
        ctx.fill()


def _chalk_sandwich(ctx, x, y, s):
    ctx.new_path()
    ctx.move_to(x - s, y - s * 0.15)
    ctx.curve_to(x - s, y - s * 0.95, x + s, y - s * 0.95, x + s, y - s * 0.15)
    ctx.close_path()
    ctx.move_to(x - s * 1.05, y + s * 0.05)
    ctx.curve_to(x - s * 0.5, y - s * 0.2, x + s * 0.5, y + s * 0.3, x + s * 1.05, y + s * 0.05)
    ctx.rectangle(x - s, y + s * 0.3, 2 * s, s * 0.4)


def _chalk_cup(ctx, x, y, s):
    ctx.new_path()
    ctx.move_to(x - s * 0.75, y - s * 0.55)
    ctx.line_to(x - s * 0.55, y + s * 0.7)
    ctx.line_to(x + s * 0.55, y + s * 0.7)
    ctx.line_to(x + s * 0.75, y - s * 0.55)
    ctx.close_path()
    ctx.new_sub_path()
    ctx.arc(x + s * 0.8, y, s * 0.3, -math.pi / 2, math.pi / 2)
    for k in (-0.25, 0.2):  # steam
        ctx.move_to(x + k * s, y - s * 0.75)
        ctx.curve_to(x + (k - 0.2) * s, y - s, x + (k + 0.2) * s, y - s * 1.1, x + k * s, y - s * 1.35)


def _chalk_pickle(ctx, x, y, s):
    ctx.new_path()
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(-0.5)
    ctx.scale(s, s * 0.45)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    for k in (-0.4, 0.1, 0.55):
        ctx.new_sub_path()
        ctx.arc(x + k * s * 0.9, y - k * s * 0.5, s * 0.07, 0, 2 * math.pi)


def chalk_board(ctx, x, y, w, h, frame, title=None, stand=False):
    """A chalkboard of the day's dishes: a title word, then rows of a chalk
    drawing (sandwich, coffee, pickle), a dotted line and a yellow price."""
    if stand:
        bc.line(ctx, x + 10, y + h - 4, x + 2, y + h + 22, lw=4)
        bc.line(ctx, x + w - 10, y + h - 4, x + w - 2, y + h + 22, lw=4)
    bc.rrect(ctx, x, y, w, h, 4)
    bc.paint(ctx, frame, lw=3)
    bc.rrect(ctx, x + 5, y + 5, w - 10, h - 10, 2)
    ctx.set_source_rgb(*hx("#2f3a36"))
    ctx.fill()
    # smudges of wiped chalk
    for k, (u, v, r) in enumerate(((0.3, 0.55, 18), (0.72, 0.78, 14), (0.55, 0.3, 12))):
        grad = cairo.RadialGradient(x + w * u, y + h * v, 0, x + w * u, y + h * v, r)
        grad.add_color_stop_rgba(0, 1, 1, 1, 0.07)
        grad.add_color_stop_rgba(1, 1, 1, 1, 0)
        ctx.set_source(grad)
        ctx.arc(x + w * u, y + h * v, r, 0, 2 * math.pi)
        ctx.fill()
    chalk = hx("#eef0e6")
    yellow = hx("#f2d36b")
    top = y + 12
    if title:
        bc.text_path(ctx, title, x + w / 2, y + 22, 13, bold=True)
        ctx.set_source_rgba(*chalk, 0.9)
        ctx.fill()
        bc.line(ctx, x + w / 2 - 24, y + 28, x + w / 2 + 24, y + 28, chalk, 1.2, alpha=0.6)
        top = y + 32
    rows = ((_chalk_sandwich, "$4"), (_chalk_cup, "$2"), (_chalk_pickle, "$1"))
    step = (y + h - 10 - top) / len(rows)
    for r, (icon, price) in enumerate(rows):
        yy = top + step * (r + 0.5)
        icon(ctx, x + 22, yy, step * 0.42)
        ctx.set_source_rgba(*chalk, 0.85)
        ctx.set_line_width(1.6)
        ctx.stroke()
        ctx.set_source_rgba(*chalk, 0.6)
        for k in range(7):
            ctx.arc(x + 40 + k * 6, yy + 3, 1.0, 0, 2 * math.pi)
            ctx.fill()
        bc.text_path(ctx, price, x + w - 24, yy + 5, 12, bold=True)
        ctx.set_source_rgba(*yellow, 0.9)
        ctx.fill()


def framed_picture(ctx, x, y, w, h, frame, paint_inside, mat=None):
    bc.rrect(ctx, x, y, w, h, 3)
    bc.paint(ctx, frame, lw=3)
    ix, iy, iw, ih = x + 6, y + 6, w - 12, h - 12
    if mat is not None:
        ctx.rectangle(ix, iy, iw, ih)
        ctx.set_source_rgb(*mat)
        ctx.fill()
        ix, iy, iw, ih = ix + 4, iy + 4, iw - 8, ih - 8
    ctx.save()
    ctx.rectangle(ix, iy, iw, ih)
    ctx.clip()
    paint_inside(ctx, ix, iy, iw, ih)
    ctx.restore()
    ctx.rectangle(ix, iy, iw, ih)
    ak.stroke_outline(ctx, 1.5)


def clock(ctx, x, y, r, rim, face, hour=10, minute=10):
    bc.ellipse(ctx, x, y, r, r)
    bc.paint(ctx, rim, lw=3)
    bc.ellipse(ctx, x, y, r * 0.8, r * 0.8)
    ctx.set_source_rgb(*face)
    ctx.fill()
    for k in range(12):
        a = k * math.pi / 6
        r0 = r * (0.62 if k % 3 == 0 else 0.68)
        bc.line(ctx, x + r0 * math.cos(a), y + r0 * math.sin(a), x + r * 0.74 * math.cos(a),
                y + r * 0.74 * math.sin(a), OUT, 1.5)
    ah = (hour % 12 + minute / 60) * math.pi / 6 - math.pi / 2
    am = minute * math.pi / 30 - math.pi / 2
    bc.line(ctx, x, y, x + r * 0.4 * math.cos(ah), y + r * 0.4 * math.sin(ah), OUT, 2.5)
    bc.line(ctx, x, y, x + r * 0.6 * math.cos(am), y + r * 0.6 * math.sin(am), OUT, 2)
    bc.ellipse(ctx, x, y, 2, 2)
    ctx.set_source_rgb(*OUT)
    ctx.fill()


def wall_shelf(ctx, x, y, w, board, brackets=True):
    """A plank shelf on two brackets; returns the y things stand on."""
    if brackets:
        for bx in (x + 12, x + w - 18):
            bc.poly(ctx, [(bx, y + 6), (bx + 6, y + 6), (bx + 6, y + 20)])
            bc.paint(ctx, ak.shade(board, -0.2), lw=2)
    bc.rrect(ctx, x, y, w, 7, 2)
    bc.paint(ctx, board, lw=2.5)
    return y


def jar(ctx, x, base, w, h, glass, fill, lid):
    bc.rrect(ctx, x - w / 2, base - h, w, h, 4)
    ctx.set_source_rgba(*glass, 0.55)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    bc.rrect(ctx, x - w / 2 + 3, base - h * 0.72, w - 6, h * 0.72 - 3, 3)
    ctx.set_source_rgb(*fill)
    ctx.fill()
    for k in range(3):
        bc.ellipse(ctx, x - w / 4 + k * w / 4, base - h * 0.45 + (k % 2) * 5, w * 0.12, w * 0.12)
    ctx.set_source_rgba(*ak.shade(fill, 0.3), 0.9)
    ctx.fill()
    bc.rrect(ctx, x - w / 2 - 1, base - h - 5, w + 2, 7, 2)
    bc.paint(ctx, lid, lw=2)
    bc.shine(ctx, x - w / 2 + 3, base - h + 4, 3, h * 0.5, 0.5)


def bottle(ctx, x, base, h, glass, label):
    w = h * 0.32
    ctx.new_path()
    ctx.move_to(x - w / 2, base)
    ctx.line_to(x - w / 2, base - h * 0.55)
    ctx.curve_to(x - w / 2, base - h * 0.72, x - w * 0.18, base - h * 0.72, x - w * 0.18, base - h * 0.85)
    ctx.line_to(x - w * 0.18, base - h)
    ctx.line_to(x + w * 0.18, base - h)
    ctx.line_to(x + w * 0.18, base - h * 0.85)
    ctx.curve_to(x + w * 0.18, base - h * 0.72, x + w / 2, base - h * 0.72, x + w / 2, base - h * 0.55)
    ctx.line_to(x + w / 2, base)
    ctx.close_path()
    bc.paint(ctx, glass, lw=2)
    ctx.rectangle(x - w / 2 + 1, base - h * 0.45, w - 2, h * 0.22)
    ctx.set_source_rgb(*label)
    ctx.fill()
    bc.shine(ctx, x - w / 2 + 2, base - h * 0.62, 2.5, h * 0.4, 0.45)


# ---- lamps ---------------------------------------------------------------

def sconce(ctx, x, y, metal, shade, lamps, glow_r=90):
    """A wall lamp: a plate, an arm and a cone shade open at the top."""
    bc.rrect(ctx, x - 5, y + 6, 10, 18, 3)
    bc.paint(ctx, metal, lw=2)
    bc.line(ctx, x, y + 12, x, y - 2, OUT, 3)
    bulb(ctx, x, y - 6, 5, hx("#ffd27a"), lamps)
    bc.poly(ctx, [(x - 14, y - 22), (x + 14, y - 22), (x + 9, y - 4), (x - 9, y - 4)])
    bc.paint(ctx, shade if not lamps.lit else ak.mix(shade, hx("#fff2c0"), 0.45), lw=2.5)
    lamps.glow(x, y - 12, glow_r, hx("#ffd08a"), 0.55)


def oil_lamp(ctx, x, y, brass, lamps):
    bc.line(ctx, x - 14, y + 16, x, y + 16, OUT, 3)
    bc.ellipse(ctx, x, y + 12, 12, 6)
    bc.paint(ctx, brass, lw=2.5)
    bc.ellipse(ctx, x, y - 6, 9, 14)
    ctx.set_source_rgba(*hx("#f4efe0"), 0.55 if not lamps.lit else 0.9)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    bc.ellipse(ctx, x, y - 2, 3, 6)
    ctx.set_source_rgb(*(hx("#ffb43a") if lamps.lit else hx("#b9a58a")))
    ctx.fill()
    bc.rrect(ctx, x - 6, y - 24, 12, 5, 2)
    bc.paint(ctx, brass, lw=2)
    lamps.glow(x, y - 4, 80, hx("#ffb860"), 0.6)


def paper_lantern(ctx, x, y, body, band, lamps, r=19, hang_from=None):
    if hang_from is not None:
        bc.line(ctx, x, hang_from, x, y - r + 2, OUT, 2)
    bc.rrect(ctx, x - r * 0.5, y - r - 2, r, 5, 2)
    bc.paint(ctx, band, lw=2)
    bc.ellipse(ctx, x, y + 4, r, r * 1.1)
    fill = ak.mix(body, hx("#ffe3a0"), 0.55) if lamps.lit else body
    bc.paint(ctx, fill, lw=3)
    for dx in (-0.45, 0, 0.45):
        bc.line(ctx, x + dx * r, y - r * 0.8, x + dx * r, y + r * 1.05, ak.shade(fill, -0.25), 1.2)
    bc.rrect(ctx, x - r * 0.5, y + r * 1.1, r, 5, 2)
    bc.paint(ctx, band, lw=2)
    bc.line(ctx, x, y + r * 1.1 + 5, x, y + r * 1.1 + 14, band, 2)
    lamps.glow(x, y + 4, r * 4.5, ak.mix(body, hx("#ffd27a"), 0.5), 0.5)


def string_lights(ctx, x0, y0, x1, y1, sag, colors, lamps, step=28, r=5):
    """A sagging wire with bulbs along it."""
    def at(t):
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)
        return x, y
    ctx.new_path()
    ctx.move_to(x0, y0)
    for k in range(1, 41):
        ctx.line_to(*at(k / 40))
    ctx.set_source_rgb(*OUT)
    ctx.set_line_width(1.6)
    ctx.stroke()
    n = max(2, int(abs(x1 - x0) / step))
    for k in range(n):
        x, y = at((k + 0.5) / n)
        ctx.rectangle(x - 2, y, 4, 4)
        ctx.set_source_rgb(*OUT)
        ctx.fill()
        bulb(ctx, x, y + 8, r, colors[k % len(colors)], lamps, glow_r=r * 7, strength=0.35)


def neon_sign(ctx, text, x, y, size, tube, backing, lamps):
    """A neon word on a dark backing: a pale tube by day, bright with a glow
    in the evening."""
    ctx.save()
    ctx.select_font_face("DejaVu Sans", 0, 1)
    ctx.set_font_size(size)
    ext = ctx.text_extents(text)
    ctx.restore()
    w, h = ext.width + size * 0.9, size * 1.45
    bc.rrect(ctx, x - w / 2, y - h / 2, w, h, 8)
    bc.paint(ctx, backing, lw=3)
    bc.text_path(ctx, text, x, y + size * 0.36, size, bold=True)
    if lamps.lit:
        ctx.set_source_rgba(*tube, 0.55)
        ctx.set_line_width(6)
        ctx.stroke_preserve()
        ctx.set_source_rgb(*ak.mix(tube, (1, 1, 1), 0.55))
        ctx.fill()
        lamps.glow(x, y, max(w, h) * 0.9, tube, 0.55)
    else:
        ctx.set_source_rgb(*ak.mix(tube, hx("#d9d4cc"), 0.55))
        ctx.fill_preserve()
        ctx.set_source_rgba(*OUT, 0.6)
        ctx.set_line_width(1.2)
        ctx.stroke()
    ctx.new_path()


# ---- theme pieces --------------------------------------------------------

def icon_egg(ctx, x, y, s):
    ctx.new_path()
    ctx.move_to(x - s, y)
    for k in range(1, 9):
        a = k * math.pi / 4
        rr = s * (1.0 if k % 2 else 0.82)
        ctx.line_to(x + rr * math.cos(a), y + rr * 0.8 * math.sin(a))
    ctx.close_path()
    bc.paint(ctx, hx("#ffffff"), lw=1.5)
    bc.ellipse(ctx, x + 1, y, s * 0.4, s * 0.4)
    bc.paint(ctx, ak.MUSTARD, lw=1.2)


def icon_burger(ctx, x, y, s):
    bc.ellipse(ctx, x, y - s * 0.3, s, s * 0.55)
    bc.paint(ctx, ak.BUN, lw=1.5)
    bc.rrect(ctx, x - s, y - s * 0.1, 2 * s, s * 0.45, 2)
    bc.paint(ctx, hx("#7a4428"), lw=1.5)
    bc.rrect(ctx, x - s * 0.9, y + s * 0.4, 1.8 * s, s * 0.45, 2)
    bc.paint(ctx, ak.BUN, lw=1.5)


def icon_pie(ctx, x, y, s):
    bc.poly(ctx, [(x - s, y + s * 0.6), (x + s, y + s * 0.6), (x + s * 0.2, y - s * 0.7)])
    bc.paint(ctx, hx("#e8b062"), lw=1.5)
    bc.line(ctx, x - s * 0.5, y + s * 0.2, x + s * 0.6, y + s * 0.2, hx("#b5452e"), 2)


def pennant(ctx, x, y, length, c1, c2):
    bc.poly(ctx, [(x, y), (x + length, y + length * 0.22), (x, y + length * 0.44)])
    bc.paint(ctx, c1, lw=2.5)
    bc.poly(ctx, [(x + 6, y + length * 0.15), (x + length * 0.45, y + length * 0.22), (x + 6, y + length * 0.29)])
    ctx.set_source_rgb(*c2)
    ctx.fill()
    bc.line(ctx, x, y - 4, x, y + length * 0.6, OUT, 3)


def dartboard(ctx, x, y, r):
    cols = (hx("#2f2a26"), hx("#efe2c0"))
    for k in range(16):
        ctx.new_path()
        ctx.move_to(x, y)
        ctx.arc(x, y, r, k * math.pi / 8, (k + 1) * math.pi / 8)
        ctx.close_path()
        ctx.set_source_rgb(*cols[k % 2])
        ctx.fill()
    for rr, c in ((r * 0.62, ak.KETCHUP), (r * 0.22, ak.LETTUCE), (r * 0.1, ak.KETCHUP)):
        bc.ellipse(ctx, x, y, rr, rr)
        ctx.set_source_rgb(*c)
        ctx.set_line_width(3 if rr > r * 0.15 else 1)
        if rr > r * 0.15:
            ctx.stroke()
        else:
            ctx.fill()
    bc.ellipse(ctx, x, y, r, r)
    ak.stroke_outline(ctx, 3)
    bc.ellipse(ctx, x, y, r + 6, r + 6)
    ctx.set_source_rgb(*hx("#3b2a20"))
    ctx.set_line_width(5)
    ctx.stroke()


def scoreboard(ctx, x, y, w, h, frame, lamps):
    bc.rrect(ctx, x, y, w, h, 5)
    bc.paint(ctx, frame, lw=3)
    bc.rrect(ctx, x + 6, y + 6, w - 12, h - 12, 3)
    ctx.set_source_rgb(*hx("#1f2a22"))
    ctx.fill()
    digit = hx("#ffcc40") if lamps.lit else hx("#8a7a4a")
    for k, (label, score) in enumerate((("HOME", "3"), ("AWAY", "2"))):
        cx = x + w * (0.27 + 0.46 * k)
        bc.text_path(ctx, label, cx, y + 22, 10, bold=True)
        ctx.set_source_rgb(*hx("#e8e2d0"))
        ctx.fill()
        bc.text_path(ctx, score, cx, y + h - 12, 26, bold=True)
        ctx.set_source_rgb(*digit)
        ctx.fill()
    lamps.glow(x + w / 2, y + h / 2, w * 0.8, hx("#ffd060"), 0.3)


def lifebuoy(ctx, x, y, r, c1, c2):
    for k in range(4):
        ctx.new_path()
        ctx.arc(x, y, r, k * math.pi / 2, (k + 1) * math.pi / 2)
        ctx.arc_negative(x, y, r * 0.55, (k + 1) * math.pi / 2, k * math.pi / 2)
        ctx.close_path()
        ctx.set_source_rgb(*(c1 if k % 2 == 0 else c2))
        ctx.fill()
    bc.ellipse(ctx, x, y, r, r)
    bc.ellipse(ctx, x, y, r * 0.55, r * 0.55)
    ak.stroke_outline(ctx, 2.5)


def fishing_net(ctx, x0, y0, x1, y1, rope, floats):
    """A net hung in a sagging swag with cork floats and a starfish."""
    ctx.set_source_rgba(*rope, 0.9)
    ctx.set_line_width(1.2)
    n = 9
    for k in range(n + 1):
        t = k / n
        x = x0 + (x1 - x0) * t
        top = y0 + 10 * math.sin(t * math.pi)
        bot = y1 + 14 * math.sin(t * math.pi)
        ctx.move_to(x, top)
        ctx.line_to(x + (x1 - x0) / n * 0.5, bot)
    for j in range(5):
        f = j / 4
        ctx.move_to(x0, y0 + (y1 - y0) * f)
        for k in range(1, 21):
            t = k / 20
            ctx.line_to(x0 + (x1 - x0) * t, y0 + (y1 - y0) * f + (10 + 4 * f) * math.sin(t * math.pi))
    ctx.stroke()
    bc.line(ctx, x0, y0, x1, y0, rope, 3.5)
    for k in range(4):
        t = (k + 0.5) / 4
        bc.ellipse(ctx, x0 + (x1 - x0) * t, y1 + 14 * math.sin(t * math.pi) + 2, 6, 4)
        bc.paint(ctx, floats, lw=1.5)
    star(ctx, x0 + (x1 - x0) * 0.62, y0 + (y1 - y0) * 0.5 + 8, 11, hx("#f08a5a"))


def star(ctx, x, y, r, rgb, lw=2):
    bc.star_path(ctx, x, y, r, r * 0.45)
    bc.paint(ctx, rgb, lw=lw)


def catch_plaque(ctx, x, y, w, h, wood, body, belly, fin):
    """The day's catch mounted on a shaped wooden board: a bevelled plaque
    hung on a cord from a nail, the fish leaping across it with fins, tail,
    side stripe and a glinting eye, and a brass name plate under it."""
    cx = x + w / 2
    # the cord and its nail
    bc.line(ctx, cx - w * 0.3, y + 6, cx, y - 12, hx("#b8906a"), 2)
    bc.line(ctx, cx + w * 0.3, y + 6, cx, y - 12, hx("#b8906a"), 2)
    bc.ellipse(ctx, cx, y - 12, 3, 3)
    bc.paint(ctx, hx("#9aa4ad"), lw=1.5)

    def board(inset):
        r = h / 2 - inset
        ctx.new_path()
        ctx.move_to(x + inset + r * 0.6, y + inset)
        ctx.line_to(x + w - inset - r * 0.6, y + inset)
        ctx.curve_to(x + w - inset + 2, y + inset, x + w - inset + 2, y + h - inset, x + w - inset - r * 0.6,
                     y + h - inset)
        ctx.line_to(x + inset + r * 0.6, y + h - inset)
        ctx.curve_to(x + inset - 2, y + h - inset, x + inset - 2, y + inset, x + inset + r * 0.6, y + inset)
        ctx.close_path()
    board(0)
    bc.paint(ctx, ak.shade(wood, -0.12), lw=2.5)
    board(5)
    bc.paint(ctx, ak.shade(wood, 0.12), lw=1.2, light=0.35)
    # wood grain
    ctx.set_line_width(1)
    ctx.set_source_rgba(*OUT, 0.16)
    for k in range(3):
        yy = y + 11 + k * (h - 22) / 2
        ctx.move_to(x + 12, yy)
        ctx.curve_to(x + w * 0.35, yy - 3, x + w * 0.6, yy + 3, x + w - 12, yy)
    ctx.stroke()
    # the fish, leaping from lower left to upper right
    fx, fy, L = cx - 2, y + h * 0.46, w * 0.36
    ctx.save()
    ctx.translate(fx, fy)
    ctx.rotate(-0.16)
    # tail and fins behind the body
    bc.poly(ctx, [(L * 0.78, 0), (L * 1.12, -L * 0.36), (L * 1.02, 0), (L * 1.12, L * 0.34)])
    bc.paint(ctx, fin, lw=2)
    ctx.new_path()
    ctx.move_to(-L * 0.25, -L * 0.28)
    ctx.curve_to(-L * 0.05, -L * 0.62, L * 0.35, -L * 0.55, L * 0.45, -L * 0.22)
    ctx.close_path()
    bc.paint(ctx, fin, lw=2)
    bc.poly(ctx, [(L * 0.1, L * 0.25), (L * 0.32, L * 0.46), (L * 0.4, L * 0.2)])
    bc.paint(ctx, fin, lw=1.8)
    # the body: a fat spindle, dark back and pale belly
    def spindle():
        ctx.new_path()
        ctx.move_to(-L, 0)
        ctx.curve_to(-L * 0.7, -L * 0.42, L * 0.45, -L * 0.4, L * 0.82, 0)
        ctx.curve_to(L * 0.45, L * 0.38, -L * 0.7, L * 0.4, -L, 0)
        ctx.close_path()
    spindle()
    ak.fill_shaded(ctx, body, -L, -L * 0.4, L * 0.8, L * 0.4, -0.28, 0.3)
    ctx.save()
    ctx.clip()
    ctx.rectangle(-L, L * 0.04, 2 * L, L)
    ctx.set_source_rgb(*belly)
    ctx.fill()
    # the side stripe and a few scales
    ctx.set_source_rgba(*ak.shade(fin, 0.1), 0.8)
    ctx.rectangle(-L, -L * 0.06, 2 * L, L * 0.1)
    ctx.fill()
    ctx.set_source_rgba(*OUT, 0.28)
    ctx.set_line_width(1)
    for k in range(4):
        ctx.new_path()
        ctx.arc(-L * 0.25 + k * L * 0.22, -L * 0.1, L * 0.1, -math.pi * 0.4, math.pi * 0.4)
        ctx.stroke()
    ctx.restore()
    spindle()
    ak.stroke_outline(ctx, 2.5)
    # gill, eye and mouth
    ctx.new_path()
    ctx.arc(-L * 0.62, 0, L * 0.2, -math.pi * 0.35, math.pi * 0.35)
    ak.stroke_outline(ctx, 1.5)
    bc.ellipse(ctx, -L * 0.76, -L * 0.09, L * 0.085, L * 0.085)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.2)
    bc.ellipse(ctx, -L * 0.745, -L * 0.085, L * 0.045, L * 0.045)
    ctx.set_source_rgb(*OUT)
    ctx.fill()
    bc.line(ctx, -L * 0.98, L * 0.06, -L * 0.86, L * 0.09, OUT, 1.5)
    ctx.restore()
    # the brass name plate
    bc.rrect(ctx, cx - 16, y + h - 13, 32, 8, 2)
    bc.paint(ctx, hx("#d9a53a"), lw=1.5, light=0.5)
    bc.line(ctx, cx - 9, y + h - 9, cx + 9, y + h - 9, ak.shade(hx("#d9a53a"), -0.45), 1)


def horseshoe(ctx, x, y, r, c):
    ctx.new_path()
    ctx.arc_negative(x, y, r, math.pi * 0.85, math.pi * 0.15)
    ctx.arc(x, y, r * 0.55, math.pi * 0.15, math.pi * 0.85)
    ctx.close_path()
    bc.paint(ctx, c, lw=2.5)
    for k in range(5):
        a = math.pi * (1.05 + 0.22 * k)
        bc.ellipse(ctx, x + r * 0.78 * math.cos(-a), y - r * 0.78 * math.sin(-a), 1.6, 1.6)
        ctx.set_source_rgb(*OUT)
        ctx.fill()


def mirror(ctx, x, y, w, h, frame, glass):
    """An arched mirror in a carved frame."""
    def arch(ix, iy, iw, ih):
        ctx.new_path()
        ctx.move_to(ix, iy + ih)
        ctx.line_to(ix, iy + iw / 2)
        ctx.arc(ix + iw / 2, iy + iw / 2, iw / 2, math.pi, 2 * math.pi)
        ctx.line_to(ix + iw, iy + ih)
        ctx.close_path()
    arch(x, y, w, h)
    bc.paint(ctx, frame, lw=3)
    arch(x + 8, y + 8, w - 16, h - 16)
    ctx.set_source_rgb(*glass)
    ctx.fill()
    for k in range(2):
        bc.poly(ctx, [(x + 16 + k * 14, y + h - 14), (x + 28 + k * 14, y + h - 14),
                      (x + w - 18 + k * 6, y + 22), (x + w - 24 + k * 6, y + 22)])
        ctx.set_source_rgba(1, 1, 1, 0.25)
        ctx.fill()
    arch(x + 8, y + 8, w - 16, h - 16)
    ak.stroke_outline(ctx, 1.5)


def wanted_poster(ctx, x, y, w, h, paper, ink):
    bc.poly(ctx, [(x, y), (x + w, y + 2), (x + w - 2, y + h), (x + 2, y + h - 2)])
    bc.paint(ctx, paper, lw=2)
    bc.text_path(ctx, "WANTED", x + w / 2, y + 15, 10, bold=True, serif=True)
    ctx.set_source_rgb(*ink)
    ctx.fill()
    bc.ellipse(ctx, x + w / 2, y + h * 0.52, w * 0.24, h * 0.2)
    ctx.set_source_rgba(*ink, 0.55)
    ctx.fill()
    bc.ellipse(ctx, x + w / 2, y + h * 0.36, w * 0.26, 4)
    ctx.rectangle(x + w * 0.36, y + h * 0.22, w * 0.28, h * 0.13)
    ctx.set_source_rgba(*ink, 0.75)
    ctx.fill()
    for k in range(2):
        bc.line(ctx, x + 8, y + h - 16 + k * 7, x + w - 8, y + h - 16 + k * 7, ak.mix(ink, paper, 0.4), 1.5)
    for px, py in ((x + 4, y + 4), (x + w - 5, y + 5)):
        bc.ellipse(ctx, px, py, 2, 2)
        ctx.set_source_rgb(*OUT)
        ctx.fill()


def salamis(ctx, x, rail_y, y, low):
    bc.line(ctx, x - 40, rail_y, x + 60, rail_y, OUT, 3)
    for k, (dx, c, ln) in enumerate(((-24, "#a3463a", 48), (0, "#e0b060", 36), (22, "#8e3b30", 52),
                                     (44, "#c45a3f", 40))):
        bc.line(ctx, x + dx, rail_y, x + dx, y, OUT, 1.5)
        bc.rrect(ctx, x + dx - 7, y, 14, ln, 7)
        bc.paint(ctx, low(hx(c)), lw=2.5)
        bc.line(ctx, x + dx - 5, y + ln * 0.4, x + dx + 5, y + ln * 0.4 + 3, low(hx("#fbf1dc")), 1.2)


def cheese_wheel(ctx, x, y, r, low):
    bc.ellipse(ctx, x, y, r, r * 0.55)
    ctx.rectangle(x - r, y, 2 * r, r * 0.5)
    bc.paint(ctx, low(hx("#f2c94c")), lw=2.5)
    bc.ellipse(ctx, x, y, r, r * 0.55)
    bc.paint(ctx, low(hx("#f7da7a")), lw=2.5)
    bc.poly(ctx, [(x, y), (x + r * 0.9, y - r * 0.25), (x + r * 0.95, y + r * 0.2)])
    ctx.set_source_rgb(*low(hx("#fbe9a8")))
    ctx.fill()


def drum(ctx, x, y, w, h, body, rim):
    """A circus drum seen from a little above: a cylinder with a pale skin on
    top, rims at both ends, the zigzag lacing between them, and two sticks
    resting across the skin."""
    ry = h * 0.17  # the ellipse of the ends
    top, bot = y - h / 2 + ry, y + h / 2 - ry
    x0, x1 = x - w / 2, x + w / 2
    # the shell
    ctx.new_path()
    ctx.move_to(x0, top)
    ctx.line_to(x0, bot)
    ctx.save()
    ctx.translate(x, bot)
    ctx.scale(w / 2, ry)
    ctx.arc_negative(0, 0, 1, math.pi, 0)
    ctx.restore()
    ctx.line_to(x1, top)
    ctx.close_path()
    bc.paint(ctx, body, lw=2.5, light=0.35)
    # the lacing: a zigzag of cord from rim to rim, with its tension tabs
    cord = hx("#fbf1dc")
    n = 6
    ctx.new_path()
    for k in range(n + 1):
        u = -1 + 2 * k / n
        xx = x + u * w / 2 * 0.92
        dy = ry * math.sqrt(max(0.0, 1 - u * u))
        ctx.line_to(xx, (top + dy + 4) if k % 2 == 0 else (bot + dy - 4))
    ctx.set_source_rgb(*cord)
    ctx.set_line_width(1.6)
    ctx.stroke()
    # the lower rim and the front of the upper rim
    for cy, lo in ((bot, True), (top, False)):
        ctx.new_path()
        ctx.save()
        ctx.translate(x, cy)
        ctx.scale(w / 2 + 2, ry + 1)
        ctx.arc(0, 0, 1, 0, math.pi)
        ctx.restore()
        ctx.save()
        ctx.translate(x, cy + 5)
        ctx.scale(w / 2 + 2, ry + 1)
        ctx.arc_negative(0, 0, 1, math.pi, 0)
        ctx.restore()
        ctx.close_path()
        bc.paint(ctx, rim, lw=2, light=0.45)
    # the skin on top
    bc.ellipse(ctx, x, top, w / 2, ry)
    bc.paint(ctx, hx("#f6ead2"), lw=2, light=0.35)
    # two sticks across it
    for a, b in (((x - w * 0.3, top - ry * 0.2), (x + w * 0.45, top - ry * 1.6)),
                 ((x - w * 0.12, top + ry * 0.5), (x + w * 0.52, top - ry * 0.4))):
        bc.line(ctx, a[0], a[1], b[0], b[1], OUT, 4.2)
        bc.line(ctx, a[0], a[1], b[0], b[1], hx("#e8c590"), 2.2)
        bc.ellipse(ctx, a[0], a[1], 3.2, 3.2)
        bc.paint(ctx, hx("#fbf1dc"), lw=1.5)


def hoop(ctx, x, y, r, c1, c2):
    for k in range(12):
        ctx.new_path()
        ctx.arc(x, y, r, k * math.pi / 6, (k + 1) * math.pi / 6)
        ctx.set_source_rgb(*(c1 if k % 2 else c2))
        ctx.set_line_width(7)
        ctx.stroke()
    for rr in (r - 4, r + 4):
        bc.ellipse(ctx, x, y, rr, rr)
        ak.stroke_outline(ctx, 1.5)


def surfboard(ctx, x, y, length, angle, c1, c2):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    bc.ellipse(ctx, 0, 0, length * 0.17, length / 2)
    bc.paint(ctx, c1, lw=2.5)
    ctx.rectangle(-2.5, -length * 0.45, 5, length * 0.9)
    ctx.set_source_rgb(*c2)
    ctx.fill()
    bc.poly(ctx, [(-2, length * 0.32), (2, length * 0.32), (0, length * 0.45)])
    ctx.restore()


def tiki_mask(ctx, x, y, wood, paintc):
    bc.rrect(ctx, x - 18, y - 34, 36, 68, 14)
    bc.paint(ctx, wood, lw=2.5)
    for dx in (-8, 8):
        bc.ellipse(ctx, x + dx, y - 12, 7, 6)
        bc.paint(ctx, hx("#fbf1dc"), lw=1.5)
        bc.ellipse(ctx, x + dx, y - 12, 3, 3)
        ctx.set_source_rgb(*OUT)
        ctx.fill()
    bc.line(ctx, x - 14, y - 24, x + 14, y - 24, paintc, 3)
    bc.rrect(ctx, x - 12, y + 8, 24, 12, 5)
    bc.paint(ctx, ak.shade(wood, -0.3), lw=2)
    for dx in (-6, 0, 6):
        bc.line(ctx, x + dx, y + 9, x + dx, y + 19, hx("#fbf1dc"), 1.5)
    bc.poly(ctx, [(x - 4, y - 6), (x + 4, y - 6), (x + 3, y + 4), (x - 3, y + 4)])
    bc.paint(ctx, ak.shade(wood, 0.1), lw=1.5)


def shell(ctx, x, y, s, c):
    ctx.new_path()
    ctx.move_to(x, y + 18 * s)
    for k in range(7):
        a = math.pi + k * math.pi / 6
        ctx.line_to(x + 26 * s * math.cos(a), y + 18 * s + 28 * s * math.sin(a))
    ctx.close_path()
    bc.paint(ctx, c, lw=2.5)
    for k in range(1, 6):
        a = math.pi + k * math.pi / 6
        bc.line(ctx, x, y + 18 * s, x + 20 * s * math.cos(a), y + 18 * s + 22 * s * math.sin(a), OUT, 1.3)


def pineapple(ctx, x, base, s=1.0):
    for a in (-0.6, -0.2, 0.2, 0.6):
        ctx.save()
        ctx.translate(x, base - 40 * s)
        ctx.rotate(a)
        bc.ellipse(ctx, 0, -10 * s, 4 * s, 12 * s)
        ctx.restore()
        bc.paint(ctx, ak.LETTUCE, lw=1.5)
    bc.ellipse(ctx, x, base - 20 * s, 13 * s, 20 * s)
    bc.paint(ctx, hx("#e8a94b"), lw=2.5)
    for k in range(-2, 3):
        bc.line(ctx, x - 10 * s, base - 22 * s + k * 7 * s, x + 10 * s, base - 14 * s + k * 7 * s,
                ak.shade(hx("#e8a94b"), -0.3), 1.2)


def fan(ctx, x, y, r, c1, c2):
    ctx.new_path()
    ctx.move_to(x, y)
    ctx.arc(x, y, r, math.pi * 1.12, math.pi * 1.88)
    ctx.close_path()
    bc.paint(ctx, c1, lw=2.5)
    ctx.new_path()
    ctx.arc(x, y, r * 0.92, math.pi * 1.15, math.pi * 1.85)
    ctx.set_source_rgb(*c2)
    ctx.set_line_width(3)
    ctx.stroke()
    for k in range(9):
        a = math.pi * (1.12 + 0.76 * k / 8)
        bc.line(ctx, x, y, x + r * math.cos(a), y + r * math.sin(a), ak.shade(c1, -0.3), 1.2)
    bc.ellipse(ctx, x, y, 3, 3)
    ctx.set_source_rgb(*OUT)
    ctx.fill()


def moon_window(ctx, x, y, r, frame, sky, leaf):
    """A round window with a bamboo view and a lattice rim."""
    bc.ellipse(ctx, x, y, r + 8, r + 8)
    bc.paint(ctx, frame, lw=3)
    ctx.save()
    bc.ellipse(ctx, x, y, r, r)
    ctx.clip()
    ctx.rectangle(x - r, y - r, 2 * r, 2 * r)
    ctx.set_source_rgb(*sky)
    ctx.fill()
    for k, dx in enumerate((-0.55, -0.15, 0.4)):
        bx = x + dx * r
        ctx.rectangle(bx - 3, y - r, 6, 2 * r)
        ctx.set_source_rgb(*ak.shade(leaf, -0.1 * k))
        ctx.fill()
        for j in range(4):
            ctx.rectangle(bx - 3, y - r + j * r * 0.55, 6, 1.5)
            ctx.set_source_rgba(*OUT, 0.5)
            ctx.fill()
            ctx.save()
            ctx.translate(bx + 4, y - r * 0.7 + j * r * 0.45)
            ctx.rotate(0.5 if j % 2 else -0.3)
            bc.ellipse(ctx, 8, 0, 9, 2.5)
            ctx.restore()
            ctx.set_source_rgb(*leaf)
            ctx.fill()
    ctx.restore()
    bc.ellipse(ctx, x, y, r, r)
    ak.stroke_outline(ctx, 2)


# ---- small things on the counter -----------------------------------------

def cake_dome(ctx, x, base, glass, cake):
    bc.rrect(ctx, x - 4, base - 14, 8, 14, 2)
    bc.paint(ctx, glass, lw=2)
    bc.ellipse(ctx, x, base - 14, 26, 5)
    bc.paint(ctx, glass, lw=2)
    bc.rrect(ctx, x - 17, base - 34, 34, 19, 5)
    bc.paint(ctx, cake, lw=2)
    bc.rrect(ctx, x - 17, base - 34, 34, 7, 3)
    bc.paint(ctx, hx("#fbf1dc"), lw=1.5)
    for dx in (-9, 0, 9):
        bc.ellipse(ctx, x + dx, base - 36, 3, 3)
        bc.paint(ctx, ak.KETCHUP, lw=1)
    ctx.new_path()
    ctx.move_to(x - 24, base - 15)
    ctx.line_to(x - 24, base - 38)
    ctx.arc(x, base - 38, 24, math.pi, 2 * math.pi)
    ctx.line_to(x + 24, base - 15)
    ctx.set_source_rgba(1, 1, 1, 0.22)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    bc.ellipse(ctx, x, base - 64, 4, 4)
    bc.paint(ctx, glass, lw=1.5)
    bc.shine(ctx, x - 19, base - 50, 4, 18, 0.55)


def teapot(ctx, x, base, body, lid):
    ctx.new_path()
    ctx.move_to(x + 14, base - 12)
    ctx.curve_to(x + 24, base - 14, x + 26, base - 26, x + 34, base - 28)
    ctx.set_source_rgb(*OUT)
    ctx.set_line_width(5)
    ctx.stroke()
    bc.ellipse(ctx, x - 17, base - 14, 7, 8)
    ctx.set_source_rgb(*OUT)
    ctx.set_line_width(3)
    ctx.stroke()
    bc.ellipse(ctx, x, base - 13, 18, 13)
    bc.paint(ctx, body, lw=2.5)
    bc.ellipse(ctx, x, base - 26, 9, 3.5)
    bc.paint(ctx, lid, lw=2)
    bc.ellipse(ctx, x, base - 31, 3, 3)
    bc.paint(ctx, lid, lw=1.5)
    for dx in (26, 40):
        bc.rrect(ctx, x + dx - 6, base - 10, 12, 10, 3)
        bc.paint(ctx, hx("#f3ead8"), lw=1.8)


def popcorn_box(ctx, x, base):
    bc.poly(ctx, [(x - 14, base - 34), (x + 14, base - 34), (x + 10, base), (x - 10, base)])
    bc.paint(ctx, hx("#fbf1dc"), lw=2)
    for dx in (-8, 0, 8):
        ctx.rectangle(x + dx - 2.5, base - 33, 5, 32)
    ctx.set_source_rgb(*ak.KETCHUP)
    ctx.fill()
    for dx, dy in ((-10, -36), (-3, -40), (5, -38), (11, -35), (-6, -44), (3, -46)):
        bc.ellipse(ctx, x + dx, base + dy, 5, 4.5)
        bc.paint(ctx, hx("#fff3c8"), lw=1.3)


def snack_bowl(ctx, x, base, bowl, snack):
    for dx, dy in ((-10, -14), (-2, -17), (7, -15), (13, -12), (-14, -10), (3, -12)):
        bc.ellipse(ctx, x + dx, base + dy, 5, 3.5)
        bc.paint(ctx, snack, lw=1.2)
    ctx.new_path()
    ctx.move_to(x - 22, base - 12)
    ctx.curve_to(x - 20, base + 1, x + 20, base + 1, x + 22, base - 12)
    ctx.close_path()
    bc.paint(ctx, bowl, lw=2)


def coconut_cup(ctx, x, base):
    bc.ellipse(ctx, x, base - 14, 16, 14)
    bc.paint(ctx, hx("#8a5a36"), lw=2.5)
    bc.ellipse(ctx, x, base - 24, 13, 4)
    bc.paint(ctx, hx("#fbf1dc"), lw=1.5)
    bc.line(ctx, x + 4, base - 24, x + 12, base - 46, hx("#f07a4a"), 2.5)
    ctx.new_path()
    ctx.move_to(x - 8, base - 38)
    ctx.line_to(x + 4, base - 50)
    ctx.line_to(x + 16, base - 38)
    ctx.close_path()
    bc.paint(ctx, hx("#3aa6a0"), lw=1.8)


def bread_basket(ctx, x, base):
    for dx, c in ((-9, "#d9a055"), (8, "#c98a40"), (0, "#e8b062")):
        bc.ellipse(ctx, x + dx, base - 18, 12, 8)
        bc.paint(ctx, hx(c), lw=2)
    bc.poly(ctx, [(x - 22, base - 14), (x + 22, base - 14), (x + 17, base), (x - 17, base)])
    bc.paint(ctx, hx("#b07a44"), lw=2)
    for k in range(4):
        bc.line(ctx, x - 18 + k * 12, base - 13, x - 15 + k * 10, base - 1, ak.shade(hx("#b07a44"), -0.3), 1.2)


def pendant(ctx, x, top, y, shade, lamps):
    """A lamp hung on a cord: a dome shade with the bulb under it."""
    bc.line(ctx, x, top, x, y - 14, OUT, 2)
    bulb(ctx, x, y + 2, 5, hx("#ffd27a"), lamps)
    ctx.new_path()
    ctx.arc(x, y, 15, math.pi, 2 * math.pi)
    ctx.close_path()
    bc.paint(ctx, shade, lw=2.5)
    lamps.glow(x, y + 8, 100, hx("#ffd08a"), 0.5)
