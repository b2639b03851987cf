"""Board pieces around the stations: the top bar panels and banners, the
item-making machine, the bubbles and patience pieces over the customers,
the tip meter with its robot, the recycler can and pipe, the work table,
treat-tray stand and refill button.
"""
import math

import cairo
import numpy as np

import artkit as ak
import board_common as bc
import items_extra as ix

hx = ak.hex_rgb
PANEL_RIM = ak.TEAL
FIELD = hx("#fffaf0")
LABEL_PLATE = ak.shade(ak.MUSTARD, 0.35)

# Where the machine's eyes sit (top-left of the 60 x 24 eye cels) on the
# item-making machine; the normal eyes are painted into its picture there.
EYES_POS = (26, 58)


# ---------------------------------------------------------------- top bar

RAIL_H = 3  # the trim along a railed panel's top edge


def panel(w, h, fields, icons=(), right=False, plates=(), rail=False):
    """A rounded cream panel hanging from the top edge with light fields.
    `plates` are mustard label plates (x, y, w, h) drawn under the fields,
    for the short labels the code writes beside them. A railed panel hangs
    from a trim along the screen's top edge, so that its fields read as set
    into the panel rather than cut off by the edge; its plates that start
    above the edge are tabs hanging from that trim."""
    surf, ctx = bc.canvas(w, h)
    x0 = 6 if right else -14
    x1 = w + 14 if right else w - 3
    bc.rrect(ctx, x0, -14, x1 - x0, h + 14 - 3, 12)
    bc.paint(ctx, ak.CREAM, lw=3, dark=-0.12, light=0.2)
    bc.rrect(ctx, x0 + 4, -14, x1 - x0 - 8, h + 14 - 9, 9)
    ctx.set_source_rgb(*PANEL_RIM)
    ctx.set_line_width(3)
    ctx.stroke()
    if rail:
        _top_rail(ctx, x0, x1)
    for px, py, pw, ph in plates:
        if rail and py < 0:
            _rail_tab(ctx, px, pw, py + ph)
            continue
        bc.rrect(ctx, px, py, pw, ph, min(6, ph / 2))
        bc.paint(ctx, LABEL_PLATE, lw=1.5, dark=-0.1, light=0.25)
    for fx, fy, fw, fh in fields:
        bc.rrect(ctx, fx, fy, fw, fh, fh / 2)
        ctx.set_source_rgb(*FIELD)
        ctx.fill_preserve()
        ctx.set_source_rgba(*bc.OUT, 0.55)
        ctx.set_line_width(1.5)
        ctx.stroke()
        bc.rrect(ctx, fx + 2, fy + 1.5, fw - 4, 2.5, 1.2)
        ctx.set_source_rgba(*bc.OUT, 0.12)
        ctx.fill()
    for kind, icon_x, icon_y in icons:
        ICONS[kind](ctx, icon_x, icon_y)
    return bc.rgba(surf)


def _top_rail(ctx, x0, x1):
    """The trim along the top edge: the rim colour with a light line and a
    dark edge under it, its ends rounded into the panel's sides."""
    ctx.save()
    bc.rrect(ctx, x0, -14, x1 - x0, 14 + RAIL_H + 6, 10)
    ctx.clip()
    ctx.rectangle(x0, -2, x1 - x0, RAIL_H + 2)
    ctx.set_source_rgb(*ak.shade(PANEL_RIM, -0.15))
    ctx.fill()
    ctx.rectangle(x0, 0, x1 - x0, 1.2)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.fill()
    ctx.move_to(x0, RAIL_H + 0.5)
    ctx.line_to(x1, RAIL_H + 0.5)
    ak.stroke_outline(ctx, 1.5)
    ctx.restore()


def _rail_tab(ctx, x, w, bottom):
    """A label tab hanging from the top rail: square at the rail, rounded below."""
    r = min(6, w / 2)
    ctx.move_to(x, -2)
    ctx.line_to(x + w, -2)
    ctx.line_to(x + w, bottom - r)
    ctx.arc(x + w - r, bottom - r, r, 0, math.pi / 2)
    ctx.arc(x + r, bottom - r, r, math.pi / 2, math.pi)
    ctx.close_path()
    bc.paint(ctx, LABEL_PLATE, lw=1.5, dark=-0.1, light=0.25)


def icon_person(ctx, x, y):
    bc.ellipse(ctx, x + 6, y + 4, 4, 4)
    bc.paint(ctx, ak.KETCHUP, lw=1.25)
    bc.rrect(ctx, x + 1, y + 9, 10, 8, 4)
    bc.paint(ctx, ak.KETCHUP, lw=1.25)


def icon_clock(ctx, x, y):
    bc.ellipse(ctx, x + 8, y + 8, 7.5, 7.5)
    bc.paint(ctx, ak.CREAM, lw=1.5)
    bc.line(ctx, x + 8, y + 8, x + 8, y + 3, lw=1.5)
    bc.line(ctx, x + 8, y + 8, x + 11.5, y + 9, lw=1.5)


ICONS = {"person": icon_person, "clock": icon_clock}


def progress_bar(w=92, h=14):
    surf, ctx = bc.canvas(w, h)
    bc.rrect(ctx, 0.75, 0.75, w - 1.5, h - 1.5, (h - 1.5) / 2)
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgb(0, *hx("#a8e07c"))
    g.add_color_stop_rgb(1, *hx("#f7d25a"))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*bc.OUT, 0.7)
    ctx.set_line_width(1.5)
    ctx.stroke()
    bc.rrect(ctx, 4, 2.5, w - 8, 3, 1.5)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()
    return bc.rgba(surf)


def sign(w, h, word, rgb, sub=None, stars=False, pause=False):
    surf, ctx = bc.canvas(w, h)
    if stars:
        # a ribbon banner with folded tails
        for s in (-1, 1):
            x = w / 2 + s * (w / 2 - 4)
            bc.poly(ctx, [(x, h * 0.42), (x - s * 64, h * 0.42), (x - s * 64, h * 0.82), (x, h * 0.82),
                          (x - s * 20, h * 0.62)])
            bc.paint(ctx, ak.shade(rgb, -0.25), lw=3)
    bx, by, bw, bh = (40, 18, w - 80, h - 36) if stars else (6, 6, w - 12, h - 12)
    bc.rrect(ctx, bx, by, bw, bh, 22)
    bc.paint(ctx, rgb, lw=3, light=0.35)
    bc.rrect(ctx, bx + 7, by + 7, bw - 14, bh - 14, 16)
    ctx.set_source_rgba(*ak.CREAM, 0.85)
    ctx.set_line_width(3)
    ctx.set_dash([9, 6])
    ctx.stroke()
    ctx.set_dash([])
    tx = w / 2
    if pause:
        for dx in (-w / 2 + 40, -w / 2 + 62):
            bc.rrect(ctx, tx + dx, h / 2 - 22, 15, 44, 5)
            bc.paint(ctx, ak.CREAM, lw=3)
        tx = (96 + w - 14) / 2
    size = bh * (0.5 if sub is None and not pause else 0.42)
    bc.text_path(ctx, word, tx, by + bh * (0.68 if sub is None else 0.55), size)
    ctx.set_source_rgb(*bc.OUT)
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*ak.CREAM)
    ctx.fill()
    if sub:
        bc.text_path(ctx, sub, tx, by + bh * 0.86, bh * 0.2)
        ctx.set_source_rgb(*ak.MUSTARD)
        ctx.fill()
    if stars:
        for sx, sy, r in ((bx + 18, by + 14, 12), (bx + bw - 18, by + 14, 12), (w / 2, 10, 9)):
            bc.star_path(ctx, sx, sy, r, r * 0.45)
            bc.paint(ctx, ak.MUSTARD, lw=2, light=0.5)
    return bc.rgba(surf)


# ---------------------------------------------------------------- tank and cabinet

# The tank's feed pipes: left edge, width, and the rows of the coupling nut and
# the cap that close each pipe's lower end. A head not bought yet leaves its
# pipe capped under the tank; a bought head hangs over the cap and hides it
# (the head boxes' tops lie at screen y 43-47).
TANK_PIPES = (4, 28, 84)
TANK_PIPE_W = 11
TANK_NUT = (48, 54)
TANK_CAP_END = 60


def icecream_tank(w=126, h=70):
    surf, ctx = bc.canvas(w, h)
    # three feed pipes down to the soft-serve heads hanging below (their
    # tops at screen x 639-682, 678-728, 741-788), each closed by a nut and
    # a domed cap
    for x in TANK_PIPES:
        ctx.rectangle(x, 40, TANK_PIPE_W, TANK_NUT[0] + 2 - 40)
        bc.paint(ctx, bc.STEEL, lw=2.5)
        cap_top = TANK_NUT[1] - 1
        bc.rrect(ctx, x + 0.5, cap_top, TANK_PIPE_W - 1, TANK_CAP_END - cap_top, 4)
        bc.paint(ctx, bc.STEEL, lw=2, light=0.5)
        bc.rrect(ctx, x - 2.5, TANK_NUT[0], TANK_PIPE_W + 5, TANK_NUT[1] - TANK_NUT[0], 2)
        bc.paint(ctx, bc.STEEL_DARK, lw=2)
    bc.rrect(ctx, 2, -20, w - 4, 64, 18)
    bc.paint(ctx, bc.STEEL, lw=3, light=0.45)
    for k, c in enumerate((bc.VANILLA, bc.CHOC, bc.STRAWB)):
        x = 10 + k * 38
        bc.rrect(ctx, x, 8, 30, 24, 8)
        ctx.set_source_rgb(*ak.shade(c, -0.1))
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 2)
        bc.rrect(ctx, x + 4, 11, 6, 14, 3)
        ctx.set_source_rgba(1, 1, 1, 0.5)
        ctx.fill()
    bc.shine(ctx, 12, -4, w - 40, 5)
    return bc.rgba(surf)


def shake_fudge_base(w=174, h=190):
    surf, ctx = bc.canvas(w, h)
    # back panel where the mixer and the fudge warmer are mounted
    bc.rrect(ctx, 10, 2, w - 14, 130, 12)
    bc.paint(ctx, hx("#e9dcc4"), lw=3)
    bc.rrect(ctx, 18, 10, w - 30, 20, 8)
    bc.paint(ctx, ak.KETCHUP, lw=2.5)
    for k in range(6):
        bc.ellipse(ctx, 34 + k * 24, 20, 3, 3)
        ctx.set_source_rgb(*ak.CREAM)
        ctx.fill()
    # counter top and cabinet
    bc.rrect(ctx, 2, 118, w - 2, 20, 6)
    bc.paint(ctx, bc.STEEL, lw=3, light=0.5)
    bc.rrect(ctx, 8, 134, w - 12, h - 137, 6)
    bc.paint(ctx, ak.TEAL, lw=3)
    for x in (14, 14 + (w - 24) / 2):
        bc.rrect(ctx, x + 4, 142, (w - 24) / 2 - 10, h - 152, 5)
        ctx.set_source_rgba(*bc.OUT, 0.35)
        ctx.set_line_width(2)
        ctx.stroke()
        bc.rrect(ctx, x + (w - 24) / 4 - 10, 150, 18, 5, 2.5)
        bc.paint(ctx, bc.STEEL, lw=1.5)
    return bc.rgba(surf)


# ---------------------------------------------------------------- item-making machine

REZ_BODY = hx("#e8573f")


def _rez_layers():
    """Body, mouth interior, front rim and chute of the machine (240 x 200)."""
    body = REZ_BODY
    layers = {}
    # body and face
    surf, ctx = bc.canvas(240, 200)
    bc.rrect(ctx, 6, 18, 178, 176, 26)
    bc.paint(ctx, body, lw=3)
    ctx.new_path()
    ctx.arc(95, 40, 84, math.pi * 1.08, math.pi * 1.92)
    ctx.close_path()
    bc.paint(ctx, ak.shade(body, 0.1), lw=3)
    bc.ellipse(ctx, 95, 2, 10, 7)  # antenna
    bc.paint(ctx, ak.MUSTARD, lw=2.5)
    bc.line(ctx, 95, 8, 95, 16, lw=3)
    # face plate around the eyes
    ex, ey = EYES_POS
    bc.rrect(ctx, ex - 10, ey - 9, 80, 42, 16)
    bc.paint(ctx, ak.CREAM, lw=3)
    # side rivets, dial and a gauge
    for y in (60, 100, 140, 176):
        bc.ellipse(ctx, 16, y, 3, 3)
        bc.paint(ctx, bc.STEEL, lw=1.5)
    bc.ellipse(ctx, 48, 126, 19, 19)
    bc.paint(ctx, ak.CREAM, lw=3)
    for k in range(5):
        a = math.pi * (1.1 + 0.2 * k)
        bc.line(ctx, 48 + 13 * math.cos(a), 126 + 13 * math.sin(a), 48 + 17 * math.cos(a), 126 + 17 * math.sin(a),
                lw=1.5)
    bc.line(ctx, 48, 126, 57, 117, ak.KETCHUP, 2.5)
    bc.ellipse(ctx, 48, 126, 3, 3)
    bc.paint(ctx, bc.OUT, lw=0)
    for k, c in enumerate((ak.LETTUCE, ak.MUSTARD, ak.TEAL)):
        bc.rrect(ctx, 26 + k * 20, 156, 14, 22, 5)
        bc.paint(ctx, c, lw=2.5, light=0.45)
    # the intake socket where the recycler pipe arrives
    bc.rrect(ctx, 190, 166, 34, 34, 10)
    bc.paint(ctx, bc.STEEL, lw=3)
    bc.ellipse(ctx, 210, 183, 10, 10)
    ctx.set_source_rgb(*ak.shade(bc.STEEL, -0.5))
    ctx.fill()
    layers["body"] = bc.rgba(surf)
    # the mouth: a dark arched opening on the right
    surf, ctx = bc.canvas(240, 200)
    bc.rrect(ctx, 104, 56, 74, 104, 28)
    bc.dark_hole(ctx, 104, 56, 178, 160, hx("#5a3a30"))
    ctx.new_path()
    for k in range(3):
        bc.line(ctx, 112, 86 + k * 18, 170, 86 + k * 18, hx("#6a4a3c"), 2, 0.7)
    layers["mouth"] = bc.rgba(surf)
    # the rim around the mouth (in front of items passing it)
    surf, ctx = bc.canvas(240, 200)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    bc.rrect(ctx, 96, 48, 90, 120, 34)
    bc.rrect(ctx, 104, 56, 74, 104, 28)
    bc.paint(ctx, bc.STEEL, lw=3, light=0.5)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    for x in (112, 132, 152):  # curtain strips hanging in the mouth's top
        bc.rrect(ctx, x, 58, 18, 16, 4)
        bc.paint(ctx, hx("#f2b632"), lw=2, alpha=0.85)
    layers["rim"] = bc.rgba(surf)
    # the chute from the mouth down to the belt
    surf, ctx = bc.canvas(240, 200)
    bc.poly(ctx, [(120, 150), (176, 150), (240, 176), (240, 198), (200, 198), (120, 170)])
    bc.paint(ctx, bc.STEEL, lw=3, light=0.4)
    bc.poly(ctx, [(126, 154), (176, 154), (238, 180), (238, 186), (176, 162), (126, 162)])
    ctx.set_source_rgb(*hx("#4a4440"))
    ctx.fill()
    layers["chute"] = bc.rgba(surf)
    return layers


def rez_eye_cels():
    """5 cels: 0 angry (narrow, frowning) ... 4 normal (open, friendly),
    opaque over the eye area so they cover the painted normal eyes."""
    cels = []
    for c in range(5):
        f = c / 4.0  # 0 angry, 1 normal
        surf, ctx = bc.canvas(60, 24)
        bc.rrect(ctx, 0, 0, 60, 24, 8)
        ctx.set_source_rgb(*ak.CREAM)
        ctx.fill()
        for s, cx in ((-1, 16), (1, 44)):
            ry = 5 + 5 * f
            bc.ellipse(ctx, cx, 13, 9, ry)
            bc.paint(ctx, (1, 1, 1), lw=2)
            bc.ellipse(ctx, cx + 1, 13 + (1 - f), 4.5, min(4.5, ry - 1))
            ctx.set_source_rgb(*(ak.mix(ak.KETCHUP, ak.TEAL, f)))
            ctx.fill()
            bc.ellipse(ctx, cx - 0.5, 11.5, 1.6, 1.6)
            ctx.set_source_rgb(1, 1, 1)
            ctx.fill()
            # lid / brow: high and level when friendly, low and slanted when angry
            inner = (1 - f) * 6
            yl = -2 + (1 - f) * 9 + (inner if s < 0 else 0)
            yr = -2 + (1 - f) * 9 + (inner if s > 0 else 0)
            ctx.move_to(cx - 11, yl)
            ctx.line_to(cx + 11, yr)
            ctx.line_to(cx + 11, -4)
            ctx.line_to(cx - 11, -4)
            ctx.close_path()
            ctx.set_source_rgb(*ak.CREAM)
            ctx.fill()
            if f < 1:
                ctx.move_to(cx - 10, yl)
                ctx.line_to(cx + 10, yr)
                ctx.set_source_rgb(*bc.OUT)
                ctx.set_line_width(2.5)
                ctx.stroke()
        cels.append(bc.rgba(surf))
    return cels


# The machine stands on a short pedestal whose foot ends on the line where
# the belt's stand ends (y 221 on the board), right of the tip meter's glass
# (x 0-50): its contact shadow falls into the machine's shadow picture.
PEDESTAL = (60, 134, 221)  # foot's left and right, foot's bottom


def _rez_pedestal(h):
    """The column and foot under the machine's body (behind the body)."""
    left, right, bottom = PEDESTAL
    surf, ctx = bc.canvas(240, h)
    mid = (left + right) / 2
    bc.rrect(ctx, mid - 17, 180, 34, bottom - 8 - 180 + 2, 4)
    bc.paint(ctx, bc.STEEL, lw=3, light=0.45)
    bc.line(ctx, mid - 9, 198, mid - 9, bottom - 11, (1, 1, 1), 2, 0.35)
    bc.rrect(ctx, left, bottom - 10, right - left, 10, 5)
    bc.paint(ctx, ak.shade(REZ_BODY, -0.15), lw=3, light=0.35)
    return bc.rgba(surf)


def rezeritron():
    L = _rez_layers()
    left = bc.empty(240, PEDESTAL[2] + 2)
    bc.blit(left, _rez_pedestal(PEDESTAL[2] + 2), 0, 0)
    for k in ("body", "mouth", "chute", "rim"):
        bc.blit(left, L[k], 0, 0)
    eyes = rez_eye_cels()
    bc.blit(left, eyes[4], *EYES_POS)
    # the mask: body and rim in front of the path inside the machine (not the
    # mouth or the chute, where items are seen)
    mask = bc.empty(240, 200)
    bc.blit(mask, L["body"], 0, 0)
    bc.blit(mask, eyes[4], *EYES_POS)
    hole = L["mouth"][:, :, 3] > 0
    chute = L["chute"][:, :, 3] > 0
    mask[hole | chute] = 0
    bc.blit(mask, L["rim"], 0, 0)
    mask[:, 178:] = 0
    # leave the eyes out: they are drawn live (angry looks) under this mask
    ex, ey = EYES_POS
    mask[ey:ey + 24, ex:ex + 60] = 0
    # where the mask shows it must equal the machine picture exactly
    m = mask[:, :, 3] > 0
    mask[m] = left[:200][m]
    mask = mask[59:159].copy()
    # the right part: the first stretch of belt leaving the chute
    surf, ctx = bc.canvas(120, 70)
    pts = [(0, 38), (60, 40), (120, 42)]
    for off, width, rgb in ((8, 20, bc.STEEL), (0, 18, hx("#4a4440"))):
        ctx.move_to(pts[0][0], pts[0][1] + off)
        for p in pts[1:]:
            ctx.line_to(p[0], p[1] + off)
        ctx.set_line_width(width + 6)
        ctx.set_source_rgb(*bc.OUT)
        ctx.stroke_preserve()
        ctx.set_line_width(width)
        ctx.set_source_rgb(*rgb)
        ctx.stroke()
    for x in range(4, 120, 10):
        bc.line(ctx, x, 31 + x // 20, x, 43 + x // 20, (1, 1, 1), 1.5, 0.25)
    bc.ellipse(ctx, 8, 44, 9, 9)
    bc.paint(ctx, bc.STEEL, lw=2.5)
    ctx.rectangle(40, 56, 8, 14)
    bc.paint(ctx, bc.STEEL_DARK, lw=2)
    right = bc.rgba(surf)
    # drawn at (0, 220), below the machine's body (which ends at y 195): the
    # belt's stand reaches down there, and its foot gets a small soft contact
    # shadow (a strip here would float on the wall under the machine),
    # and the machine's pedestal foot, which ends at this picture's top (y 221
    # on the board): a wide soft contact shadow, a little to the right (light
    # from the upper left)
    shadow = bc.foot_shadow(300, 50, 273, 9, 4)
    foot = bc.foot_shadow(300, 50, (PEDESTAL[0] + PEDESTAL[1]) / 2 + 4, (PEDESTAL[1] - PEDESTAL[0]) / 2 + 6, 6,
                       alpha=0.75)
    shadow[:, :, 3] = np.maximum(shadow[:, :, 3], foot[:, :, 3])
    return {"REZERITRON_LEFT": left, "REZERITRON_RIGHT": right, "REZERITRON_MASK": mask,
            "REZERITRON_SHADOW": shadow, "REZERITRONEYES": eyes}


# ---------------------------------------------------------------- bubbles and patience

def speech_bubble(bad=False):
    # drawn at the customer's x - 81: 161 wide keeps the bubble of the right
    # most counter place (x 720 with four places) inside the screen
    w, h = 161, 100
    surf, ctx = bc.canvas(w, h)
    fill = ak.CREAM if not bad else hx("#ffd9cf")
    ctx.new_path()
    if not bad:
        bc.rrect(ctx, 8, 3, w - 11, h - 6, 26)
    else:
        # a jagged, puffed outline
        cx, cy, rx, ry = w / 2 + 3, h / 2, w / 2 - 6, h / 2 - 4
        n = 28
        pts = []
        for k in range(n):
            a = 2 * math.pi * k / n
            rr = 1.0 if k % 2 == 0 else 0.9
            px = cx + rx * rr * math.cos(a)
            py = cy + ry * rr * math.sin(a)
            px = max(6, min(w - 3, px))
            py = max(2, min(h - 2, py))
            pts.append((px, py))
        bc.poly(ctx, pts)
    # tail to the head at the left
    ctx.new_sub_path()
    bc.poly(ctx, [(14, 44), (0, 58), (18, 62)])
    ctx.set_source_rgb(*fill)
    ctx.fill_preserve()
    ctx.set_source_rgb(*bc.OUT)
    ctx.set_line_width(3)
    ctx.stroke()
    # hide the seam between tail and body
    bc.poly(ctx, [(15, 46), (6, 57), (20, 59)])
    ctx.set_source_rgb(*fill)
    ctx.fill()
    if bad:
        for k in range(3):
            bc.line(ctx, w - 22 + k * 5, 8 - k, w - 18 + k * 5, 16 - k, ak.KETCHUP, 2)
    return bc.rgba(surf)


def thought_bubble(w=90, h=50):
    surf, ctx = bc.canvas(w, h)
    ctx.new_path()
    for cx, cy, r in ((45, 22, 20), (26, 24, 15), (64, 24, 15), (36, 12, 12), (56, 12, 12)):
        bc.ellipse(ctx, cx, cy, r, r * 0.85)
    ctx.set_source_rgb(*bc.OUT)
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*ak.CREAM)
    ctx.fill()
    # the trail of small puffs stays 7 px inside the picture's left edge: the
    # bubble is drawn at the customer's x - 126, and the leftmost customer
    # stands at x 120
    for cx, cy, r in ((16, 40, 4.5), (10.5, 46, 2.5)):
        bc.ellipse(ctx, cx, cy, r, r)
        bc.paint(ctx, ak.CREAM, lw=2)
    return bc.rgba(surf)


def service(points, w, h):
    """The result after payment: a face with as many stars as points."""
    surf, ctx = bc.canvas(w, h)
    col = {1: hx("#e0705a"), 2: hx("#f0a050"), 3: ak.MUSTARD, 4: hx("#9bd35a"), 5: hx("#5cc85a")}[points]
    r = min(h / 2 - 4, 22)
    cx, cy = w / 2, r + 3
    bc.ellipse(ctx, cx, cy, r, r)
    bc.paint(ctx, col, lw=2.5, light=0.4)
    mood = {1: "angry", 2: "grumpy", 3: "neutral", 4: "happy", 5: "delighted"}[points]
    import board_customers as cu
    cu.face(ctx, cx, cy, r, mood, col, cheeks=points >= 4, brows=points <= 2)
    n = points
    sr = 6 if n < 5 else 7
    total = n * (2 * sr + 1)
    for k in range(n):
        x = w / 2 - total / 2 + sr + k * (2 * sr + 1)
        bc.star_path(ctx, x, h - sr - 2, sr, sr * 0.45)
        bc.paint(ctx, ak.MUSTARD if points >= 3 else hx("#f28a5a"), lw=1.25, light=0.5)
    if points == 5:
        for sx, sy in ((10, 10), (w - 10, 12)):
            bc.star_path(ctx, sx, sy, 7, 3, points=4)
            bc.paint(ctx, hx("#fff3a0"), lw=1.25)
    return bc.rgba(surf)


def checkmark(w=22, h=22):
    surf, ctx = bc.canvas(w, h)
    bc.poly(ctx, [(2, 12), (7, 7), (10, 11), (18, 2), (21, 7), (10, 20)])
    bc.paint(ctx, hx("#4cc34a"), lw=1.75, light=0.4)
    return bc.rgba(surf)


def patience_widget(annoyed=False, w=84, h=36):
    surf, ctx = bc.canvas(w, h)
    col = hx("#d8eef0") if not annoyed else hx("#f6b3a6")
    bc.rrect(ctx, 1.5, 1.5, w - 3, h - 3, 10)
    bc.paint(ctx, col, lw=2, light=0.35)
    # five star sockets (stars at widget x 1 + 15 i, y 2)
    for i in range(5):
        bc.star_path(ctx, 1 + 15 * i + 7, 2 + 7, 6.5, 3)
        ctx.set_source_rgba(*bc.OUT, 0.22)
        ctx.fill()
    if annoyed:
        for x in (w - 10, w - 4):
            ctx.move_to(x, 3)
            ctx.curve_to(x - 3, 6, x + 3, 9, x, 13)
            ctx.set_source_rgba(1, 1, 1, 0.9)
            ctx.set_line_width(1.5)
            ctx.stroke()
    return bc.rgba(surf)


def patience_bar_base():
    def draw(ctx, c):
        n = c + 1
        bc.rrect(ctx, 0.75, 0.75, 12 * n + 4 - 1.5 + 2, 10.5, 5)
        ctx.set_source_rgb(*hx("#5a4a40"))
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 1.5)

    return bc.cel_strip(7 - 1, 76, 12, draw)


def patience_bar():
    def draw(ctx, c):
        n = c + 1
        w = 12 * (n - 1) + 14
        bc.rrect(ctx, 0, 0, w, 8, 4)
        g = cairo.LinearGradient(0, 0, w, 0)
        g.add_color_stop_rgb(0, *hx("#e8503a"))
        g.add_color_stop_rgb(0.5, *hx("#f2c232"))
        g.add_color_stop_rgb(1, *hx("#5cc85a"))
        ctx.set_source(g)
        ctx.fill()
        bc.rrect(ctx, 2, 1.2, w - 4, 2, 1)
        ctx.set_source_rgba(1, 1, 1, 0.55)
        ctx.fill()

    return bc.cel_strip(7 - 1, 74, 8, draw)


def patience_notches():
    def draw(ctx, c):
        n = c + 2
        for i in range(n - 1):
            ctx.rectangle(12 * i, 0, 2, 8)
        ctx.set_source_rgb(*hx("#5a4a40"))
        ctx.fill()

    return bc.cel_strip(7 - 2, 52, 8, draw)


def patience_ice(w=96, h=48):
    surf, ctx = bc.canvas(w, h)
    bc.poly(ctx, [(6, 8), (30, 2), (70, 4), (92, 10), (94, 38), (66, 46), (24, 45), (3, 36)])
    ctx.set_source_rgba(*hx("#bfe9ff"), 0.7)
    ctx.fill_preserve()
    ctx.set_source_rgba(*hx("#3a7ea8"), 1)
    ctx.set_line_width(2.5)
    ctx.stroke()
    for (x0, y0, x1, y1) in ((14, 10, 30, 6), (12, 16, 20, 14), (70, 36, 86, 32)):
        bc.line(ctx, x0, y0, x1, y1, (1, 1, 1), 3, 0.9)
    bc.line(ctx, 40, 12, 52, 30, hx("#3a7ea8"), 1.2, 0.6)
    bc.line(ctx, 52, 30, 64, 24, hx("#3a7ea8"), 1.2, 0.6)
    return bc.rgba(surf)


def cone(w=56, h=72):
    surf, ctx = bc.canvas(w, h)
    s = w / 56
    bc.rrect(ctx, 2 * s, h - 12 * s, w - 4 * s, 10 * s, 3 * s)
    bc.paint(ctx, hx("#f07a2a"), lw=2.5 * s)
    bc.poly(ctx, [(w / 2 - 6 * s, 3 * s), (w / 2 + 6 * s, 3 * s), (w - 10 * s, h - 12 * s), (10 * s, h - 12 * s)])
    bc.paint(ctx, hx("#f7862e"), lw=3 * s, light=0.35)
    ctx.save()
    bc.poly(ctx, [(w / 2 - 6 * s, 3 * s), (w / 2 + 6 * s, 3 * s), (w - 10 * s, h - 12 * s), (10 * s, h - 12 * s)])
    ctx.clip()
    for y0 in (20, 40):
        ctx.rectangle(0, y0 * s, w, 8 * s)
    ctx.set_source_rgb(*ak.CREAM)
    ctx.fill()
    ctx.restore()
    return bc.rgba(surf)


def shuriken(w=16, h=16):
    surf, ctx = bc.canvas(w, h)
    bc.star_path(ctx, 8, 8, 7.5, 2.6, points=4, rot=0.3)
    bc.paint(ctx, bc.STEEL, lw=1.25, light=0.5)
    bc.ellipse(ctx, 8, 8, 1.6, 1.6)
    ctx.set_source_rgb(*bc.OUT)
    ctx.fill()
    return bc.rgba(surf)


# ---------------------------------------------------------------- the helper robot and tip meter

FRONT = 4.5  # the robot's heading cel that faces the viewer (90 degrees)


def robot(ctx, x, y, eyes="open"):
    """The helper robot as the item pictures draw it (facing the viewer),
    its 56 x 64 cel placed with its top-left at (x, y). Closed eyes for the
    sleeping robot."""
    ctx.save()
    ctx.translate(x, y)
    ix.robot_cel(ctx, FRONT)
    if eyes == "closed":
        ax, ay = ix.ROBOT_ANCHOR
        vx, vy = ax, ay - 26 - 4 - 4 - 2  # the visor of the front-facing cel
        bc.rrect(ctx, vx - 9, vy - 4, 18, 8, 4)
        ctx.set_source_rgb(*ak.NIGHT)
        ctx.fill()
        for ex in (-4, 4):
            ctx.new_path()
            ctx.arc(vx + ex, vy - 0.5, 2.4, 0.15 * math.pi, 0.85 * math.pi)
            ctx.set_source_rgb(*hx("#5aa0a8"))
            ctx.set_line_width(1.4)
            ctx.stroke()
    ctx.restore()


def robot_pic(eyes="open"):
    surf, ctx = bc.canvas(56, 56)
    robot(ctx, 0, -2, eyes=eyes)
    return bc.rgba(surf)


def meter_cels(w=56, h=200):
    """11 cels of the tip meter: a glass tube filling with coins (empty to
    full), a launch pad on top and a dock at the bottom."""
    def draw(ctx, c):
        # launch pad on top
        bc.rrect(ctx, 3, 2, w - 6, 12, 6)
        bc.paint(ctx, bc.STEEL, lw=2.5, light=0.5)
        # the tube
        tx, ty, tw, th = 12, 12, w - 24, 140
        bc.rrect(ctx, tx, ty, tw, th, 12)
        ctx.set_source_rgba(*hx("#dff4fa"), 0.9)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 2.5)
        fill_h = (th - 8) * c / 10.0
        if c > 0:
            ctx.save()
            bc.rrect(ctx, tx + 3, ty + 3, tw - 6, th - 6, 9)
            ctx.clip()
            top = ty + th - 4 - fill_h
            for k in range(int(fill_h // 6) + 1):
                yy = ty + th - 8 - k * 6
                if yy < top - 2:
                    break
                bc.ellipse(ctx, w / 2 + (3 if k % 2 else -3), yy, 11, 3.6)
                bc.paint(ctx, ak.MUSTARD, lw=1.25, light=0.5)
            ctx.restore()
        bc.rrect(ctx, tx + 4, ty + 6, 4, th - 20, 2)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.fill()
        for k in range(1, 5):
            bc.line(ctx, tx + tw - 7, ty + th * k / 5, tx + tw - 2, ty + th * k / 5, lw=1.5)
        # dock at the bottom, where the robot sleeps
        bc.rrect(ctx, 2, 150, w - 4, 48, 10)
        bc.paint(ctx, ak.KETCHUP, lw=2.5)
        bc.rrect(ctx, 8, 158, w - 16, 30, 8)
        ctx.set_source_rgb(*ak.shade(ak.KETCHUP, -0.5))
        ctx.fill()
        if c == 10:
            for k in range(3):
                bc.ellipse(ctx, 16 + k * 12, 193, 3, 2)
                ctx.set_source_rgb(*hx("#8ff08a"))
                ctx.fill()

    return bc.cel_strip(11, w, h, draw)


def rise_cels(w=60, h=300):
    def draw(ctx, c):
        r = c
        robot(ctx, 6 * r / 5.0, 238 - 240 * r / 5.0, eyes="open")

    return bc.cel_strip(6, w, h, draw)


def blast_cels(w=30, h=250):
    def draw(ctx, c):
        r = c + 1
        y_top = 243 - 48 * r - 1  # the thruster of the robot in rise cel r
        if r <= 4:
            ctx.translate(1.2 * r, 0)  # the robot drifts right as it rises
            ln = 34 + 6 * (r % 2)
            for k, (rgb, ww) in enumerate(((hx("#f7862e"), 10), (hx("#ffd84a"), 6), ((1, 1, 1), 3))):
                ctx.move_to(w / 2 - ww, y_top)
                ctx.curve_to(w / 2 - ww, y_top + ln * 0.5, w / 2 - 1, y_top + ln * (0.9 - 0.15 * k), w / 2,
                             y_top + ln * (1 - 0.2 * k))
                ctx.curve_to(w / 2 + 1, y_top + ln * (0.9 - 0.15 * k), w / 2 + ww, y_top + ln * 0.5, w / 2 + ww,
                             y_top)
                ctx.close_path()
                ctx.set_source_rgb(*rgb)
                ctx.fill()

    return bc.cel_strip(5, w, h, draw)


def upgrade_label():
    def draw(ctx, c):
        bc.rrect(ctx, 1.5, 1.5, 51, 25, 8)
        bc.paint(ctx, ak.MUSTARD if c == 0 else hx("#ffe680"), lw=2, light=0.4)
        bc.rrect(ctx, 5, 5, 44, 18, 6)
        ctx.set_source_rgba(*bc.OUT, 0.5)
        ctx.set_line_width(1.5)
        ctx.stroke()
        for k in range(3):
            bc.ellipse(ctx, 12 + k * 4, 14, 1.5, 1.5)
            ctx.set_source_rgba(*bc.OUT, 0.5)
            ctx.fill()

    return bc.cel_strip(2, 54, 28, draw)


def upgrade_button():
    cels = []
    for c in range(3):  # lit, normal, pressed
        surf, ctx = bc.canvas(38, 24)
        dy = 2 if c == 2 else 0
        bc.rrect(ctx, 2, 6, 34, 16, 8)
        bc.paint(ctx, bc.STEEL_DARK, lw=2)
        col = hx("#5cd85a") if c == 0 else (hx("#3ca83a") if c == 1 else hx("#2f8a2e"))
        bc.rrect(ctx, 5, 2 + dy, 28, 14, 7)
        bc.paint(ctx, col, lw=2, light=0.5 if c == 0 else 0.25)
        bc.star_path(ctx, 19, 9 + dy, 5, 2.2)
        ctx.set_source_rgba(1, 1, 1, 0.9 if c == 0 else 0.6)
        ctx.fill()
        cels.append(bc.rgba(surf))
    return cels


def dark_eyes():
    """The darkened visor of the parked robot (its heading cel 0), drawn at
    the robot's position - (6, 37), i.e. at (22, 19) of the robot's cel."""
    a = math.radians(ix.heading(0))
    dx, dy = math.cos(a), -math.sin(a)
    ax, ay = ix.ROBOT_ANCHOR
    cx, cy = ax + dx * 2, ay - 26 + dy * 2
    vx, vy = cx + dx * 6 - 22, cy - 4 + dy * 4 - 19
    surf, ctx = bc.canvas(24, 18)
    bc.rrect(ctx, vx - 10, vy - 5, 20, 10, 5)
    ctx.set_source_rgb(*ak.shade(ak.NIGHT, -0.35))
    ctx.fill()
    for ex in (-4, 4):
        bc.ellipse(ctx, vx + ex + dx * 2, vy + dy * 1.5, 2.2, 2.6)
        ctx.set_source_rgb(*hx("#2f5a60"))
        ctx.fill()
    return bc.rgba(surf)


# ---------------------------------------------------------------- work table, tray, button, recycler

def machine_button(down=False):
    surf, ctx = bc.canvas(32, 32)
    bc.ellipse(ctx, 16, 22, 14, 8)
    bc.paint(ctx, bc.STEEL_DARK, lw=2)
    top = 20 if down else 14
    if not down:
        ctx.rectangle(6, 14, 20, 8)
        ctx.set_source_rgb(*ak.shade(ak.KETCHUP, -0.3))
        ctx.fill()
    bc.ellipse(ctx, 16, top, 11, 6.5)
    bc.paint(ctx, ak.KETCHUP if not down else ak.shade(ak.KETCHUP, -0.2), lw=2, light=0.45)
    return bc.rgba(surf)


def worktable(w=110, h=76):
    """The table's feet stand at y 74, on the line its shadow (drawn 64 px
    below the picture's top) starts from."""
    surf, ctx = bc.canvas(w, h)
    for x in (30, w - 38):  # the back legs, seen under the top
        ctx.rectangle(x, 30, 8, 30)
        bc.paint(ctx, ak.shade(bc.STEEL_DARK, -0.25), lw=2)
    for x in (10, w - 20):
        ctx.rectangle(x, 30, 10, 44)
        bc.paint(ctx, bc.STEEL_DARK, lw=2.5)
    bc.poly(ctx, [(14, 8), (w - 14, 8), (w - 2, 34), (2, 34)])
    bc.paint(ctx, hx("#d9a86c"), lw=3, light=0.3)
    ctx.rectangle(2, 33, w - 4, 8)
    bc.paint(ctx, hx("#a8743e"), lw=2.5)
    ctx.set_source_rgba(*bc.OUT, 0.18)
    ctx.set_line_width(1.2)
    for k in range(1, 4):
        ctx.move_to(14 + k * (w - 28) / 4, 10)
        ctx.line_to(2 + k * (w - 4) / 4, 32)
    ctx.stroke()
    return bc.rgba(surf)


def tray_stand(w=90, h=50):
    surf, ctx = bc.canvas(w, h)
    ctx.rectangle(w / 2 - 5, 14, 10, 28)
    bc.paint(ctx, bc.STEEL, lw=2.5)
    bc.ellipse(ctx, w / 2, 42, 30, 6)
    bc.paint(ctx, bc.STEEL_DARK, lw=2.5)
    bc.ellipse(ctx, w / 2, 10, 42, 8)
    bc.paint(ctx, hx("#e9dcc4"), lw=3, light=0.3)
    return bc.rgba(surf)


BULGE = [(402, 114), (393, 122), (377, 128), (359, 130), (339, 119), (318, 119), (308, 138), (309, 145),
         (312, 151), (320, 159), (305, 171), (281, 174), (262, 174), (237, 171), (217, 169), (195, 169)]


# The lump cels (40 x 30) are drawn with their top-left at the bulge points,
# so the pipe's centre line runs through the points + (20, 15).
PIPE = [(x + 20, y + 15) for x, y in BULGE]


def _pipe_path(ctx, ox, oy):
    pts = [(PIPE[0][0] + 2, PIPE[0][1] - 14)] + [(x - ox, y - oy) for x, y in PIPE]
    pts[0] = (pts[0][0] - ox, pts[0][1] - oy)
    ctx.move_to(*pts[0])
    for k in range(1, len(pts) - 1):
        mx = (pts[k][0] + pts[k + 1][0]) / 2
        my = (pts[k][1] + pts[k + 1][1]) / 2
        ctx.curve_to(pts[k][0], pts[k][1], pts[k][0], pts[k][1], mx, my)
    ctx.line_to(*pts[-1])


# The pipe picture's place on the board and its size: wide enough to reach
# under the can, where the pipe leaves the can's foot, and deep enough for the
# pipe's lower run, so that no end of the pipe is cut flat.
PIPE_AT = (191, 133)
PIPE_SIZE = (260, 72)


def recycler_shadow(w=280, h=60, ox=168, oy=104):
    """The can's contact shadow under its foot and a thin soft shadow hugging
    the pipe's lower right side (light from the upper left), drawn at
    (ox, oy); the pipe's lower run lies below this picture and casts none."""
    can = bc.shadow(w, h, [("box", 216, 24, 56, 9, 4)], soft=2)
    surf, ctx = bc.canvas(w, h)
    # only where the pipe shows (from PIPE_AT on), left of the can's foot
    ctx.rectangle(0, PIPE_AT[1] - oy + 4, 391 - ox + 3, h)
    ctx.clip()
    _pipe_path(ctx, ox - 3, oy - 4)
    ctx.set_line_width(16)
    ctx.set_source_rgb(1, 1, 1)
    ctx.stroke()
    a = bc.rgba(surf)[:, :, 3].astype(np.float32)
    a = np.clip(bc.blur_alpha(a, 2) * 1.4, 0, 255) * 0.6
    # fade out before the picture's edges instead of ending in a hard cut
    yy = np.arange(h)[:, None]
    xx = np.arange(w)[None, :]
    edge = np.minimum(np.minimum(yy, h - 1 - yy), np.minimum(xx, w - 1 - xx))
    ramp = np.clip(edge / 8.0, 0, 1)
    a *= ramp
    out = can.copy()
    out[:, :, 3] = np.maximum(can[:, :, 3], np.rint(a).astype(np.uint8))
    return out


def _pipe(ctx, ox, oy):
    """The pipe from the can's foot to the machine's intake (through the bulge
    points), in a picture whose top-left lies at (ox, oy) on the board."""
    for width, rgb in ((20, bc.OUT), (14, bc.STEEL)):
        _pipe_path(ctx, ox, oy)
        ctx.set_line_width(width)
        ctx.set_source_rgb(*rgb)
        ctx.stroke()
    _pipe_path(ctx, ox, oy - 3)
    ctx.set_line_width(3)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.stroke()
    for x, y in PIPE[5::4]:
        bc.rrect(ctx, x - ox - 8, y - oy - 9, 16, 18, 3)
        bc.paint(ctx, bc.STEEL_DARK, lw=2)


def recycler():
    can = hx("#3c9a5a")
    out = {}
    surf, ctx = bc.canvas(*PIPE_SIZE)
    _pipe(ctx, *PIPE_AT)
    out["RECYCLER_LEFT"] = bc.rgba(surf)
    # the can (drawn at (377, 44)); the mouth at y 50-65. The pipe's stub
    # above the pipe picture's top is drawn here, behind the can's body, so
    # that the pipe runs out from under the can without a seam.
    surf, ctx = bc.canvas(70, 90)
    ctx.save()
    ctx.rectangle(0, 0, 70, PIPE_AT[1] - 44)
    ctx.clip()
    _pipe(ctx, 377, 44)
    ctx.restore()
    bc.poly(ctx, [(6, 16), (64, 16), (58, 86), (12, 86)])
    bc.paint(ctx, can, lw=3)
    for x in (22, 35, 48):
        bc.line(ctx, x, 26, x - (x - 35) * 0.1, 78, ak.shade(can, -0.3), 3)
    bc.ellipse(ctx, 35, 16, 30, 9)
    bc.paint(ctx, ak.shade(can, 0.15), lw=3)
    bc.ellipse(ctx, 35, 16, 23, 6)
    ctx.set_source_rgb(*hx("#1e2a22"))
    ctx.fill()
    # recycling arrows mark
    ctx.save()
    ctx.translate(35, 52)
    for k in range(3):
        ctx.rotate(2 * math.pi / 3)
        bc.poly(ctx, [(-3, -12), (6, -12), (9, -7), (4, -7)])
        ctx.set_source_rgb(*ak.CREAM)
        ctx.fill()
    ctx.restore()
    out["RECYCLER_RIGHT"] = bc.rgba(surf)
    # the front rim at (385, 47): the lower half of the can's rim ring
    surf, ctx = bc.canvas(52, 20)
    ctx.rectangle(0, 13, 52, 7)
    ctx.clip()
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    bc.ellipse(ctx, 27, 13, 30, 9)
    bc.ellipse(ctx, 27, 13, 23, 6)
    bc.paint(ctx, ak.shade(can, 0.15), lw=3)
    out["RECYCLERTOP"] = bc.rgba(surf)
    out["RECYCLER_SHADOW"] = recycler_shadow()
    # the lump travelling through the pipe, one cel per bulge point
    cels = []
    for i in range(16):
        surf, ctx = bc.canvas(40, 30)
        p0 = BULGE[max(0, i - 1)]
        p1 = BULGE[min(15, i + 1)]
        ang = math.atan2(p1[1] - p0[1], p1[0] - p0[0])
        ctx.translate(20, 15)
        ctx.rotate(ang)
        bc.ellipse(ctx, 0, 0, 13, 10.5)
        bc.paint(ctx, bc.STEEL, lw=2.5, light=0.5)
        cels.append(bc.rgba(surf))
    out["RECYCLER_ANIM"] = cels
    for name in ("RECYCLER_BURG1", "RECYCLER_BURG2"):
        surf, ctx = bc.canvas(30, 24)
        bc.rrect(ctx, 2, 2, 26, 20, 6)
        bc.paint(ctx, hx("#ffe680"), lw=2)
        ctx.new_path()
        ctx.arc(15, 11, 7, math.pi, 2 * math.pi)
        ctx.close_path()
        bc.paint(ctx, ak.BUN, lw=1.5)
        bc.rrect(ctx, 8, 12, 14, 3, 1.5)
        bc.paint(ctx, hx("#7a4428"), lw=1.25)
        bc.rrect(ctx, 8, 15, 14, 3.5, 1.5)
        bc.paint(ctx, ak.BUN, lw=1.25)
        out[name] = bc.rgba(surf)
    return out


def draw_all():
    out = {
        # fields under the texts the code draws; the "$" and "GOAL" labels
        # the code writes at the far left get plates of their own: the "$"
        # one hangs from the top edge left of the money field, the "GOAL"
        # one sits just inside the screen edge, under the goal field's end
        # career and challenge: railed like the relax panels below, the
        # first row's fields set below the trim around the baseline y 17
        "INTERFACE_NORMAL_LEFT": panel(136, 48, [(34, 7, 46, 16), (82, 7, 46, 16), (29, 24, 96, 18)],
                                       [("person", 85, 8)],
                                       plates=[(11, -8, 20, 24), (1, 27, 33, 13)], rail=True),
        "INTERFACE_NORMAL_RIGHT": panel(180, 34, [(20, 7, 94, 17)], right=True, rail=True),
        "INTERFACE_CHALLENGE_LEFT": panel(96, 50, [(21, 7, 61, 16), (2, 27, 72, 17)], [("clock", 6, 28)],
                                          plates=[(-1, -8, 20, 24)], rail=True),
        "INTERFACE_CHALLENGE_RIGHT": panel(180, 34, [(20, 7, 98, 17)], right=True, rail=True),
        # relax: the panels hang from a trim along the top edge, their fields
        # set below it around the texts' places (money and round on the
        # baseline y 17, the count on y 38); the customers field stands clear
        # of the screen's left edge (the count is written right-aligned at
        # x 48), its person icon inside the panel's rim; the "$" (baseline
        # y 10, right edge x 20) on a tab hanging from the trim; the round's
        # field reaches left past the "ROUND" label centred on x 650
        "INTERFACE_RELAX_LEFT": panel(90, 54, [(23, 7, 51, 16), (10, 27, 42, 17)], [("person", 56, 27)],
                                      plates=[(5, -8, 16, 24)], rail=True),
        "INTERFACE_RELAX_RIGHT": panel(190, 34, [(16, 7, 109, 17)], right=True, rail=True),
        "INTERFACE_PROGRESS_BAR": progress_bar(),
        "PAUSED": sign(320, 110, "PAUSED", ak.TEAL, pause=True),
        "GOAL": sign(420, 160, "GOAL!", ak.KETCHUP, sub="well done", stars=True),
        "ICECREAM_TANK": icecream_tank(),
        # drawn at (758, 52), under the strawberry head: where that head is missing it falls on the bare back
        # wall, so it is a light band under the tank's feed pipe rather than a dark block
        "ICECREAM_TANK_SHADOW": bc.shadow(60, 40, [("box", 4, 4, 50, 10, 5)], soft=2, alpha=0.5),
        "SHAKEANDHOTFUDGEBASE": shake_fudge_base(),
        "TOPPINGSTATION_SHADOW": bc.shadow(176, 60, [("box", 8, 14, 160, 32, 14)]),
        "SPEECHBUBBLE_PERFECT": speech_bubble(False),
        "SPEECHBUBBLE_BAD": speech_bubble(True),
        "THOUGHTBUBBLE": thought_bubble(),
        "SERVICE_1": service(1, 70, 50),
        "SERVICE_2": service(2, 72, 56),
        "SERVICE_3": service(3, 72, 56),
        "SERVICE_4": service(4, 82, 60),
        "SERVICE_5": service(5, 98, 62),
        "RED_STAR": bc.star(18, 18, ak.KETCHUP),
        "YELLOW_STAR": bc.star(18, 18, ak.MUSTARD),
        "GREEN_STAR": bc.star(18, 18, hx("#5cc85a")),
        "CHECKMARK": checkmark(),
        "PATIENCE_WIDGET": patience_widget(False),
        "PATIENCE_WIDGET_ANNOY": patience_widget(True),
        "PATIENCE_BAR_BASE": patience_bar_base(),
        "PATIENCE_BAR": patience_bar(),
        "PATIENCE_BAR_NOTCHES": patience_notches(),
        "PATIENCE_STAR": bc.star(14, 14, ak.MUSTARD),
        "PATIENCE_ICE": patience_ice(),
        "TRAFFIC_CONE": cone(),
        "TRAFFIC_CONE_MINI": cone(28, 36),
        "SHURIKEN": shuriken(),
        "DUDIZIZUD_METER": meter_cels(),
        "DUDIZIZUD_RISE": rise_cels(),
        "DUDIZIZUDBLAST_RISE": blast_cels(),
        "DUDIZIZUD_20_LABEL": upgrade_label(),
        "DUDIZIZUD_20_BUTTON": upgrade_button(),
        "DUDIZIZUD_DARKEYES": dark_eyes(),
        "DUDIZIZUD_DORMANT": robot_pic("closed"),
        "LS_DUDIZIZUD_TIP": robot_pic("open"),
        "MACHINE_BUTTON_UP": machine_button(False),
        "MACHINE_BUTTON_DOWN": machine_button(True),
        "CONVEYOR_WORKTABLE": worktable(),
        "WORKSTATION_SHADOW": bc.shadow(130, 26, [("box", 12, 7, 106, 8, 4)], soft=2, alpha=0.8),
        "SNACKTRAY_BASE": tray_stand(),
    }
    out.update(rezeritron())
    out.update(recycler())
    return out
