"""The kitchen machines: milkshake mixer and hot-fudge warmer, oven and
boiling pot, toaster, drink dispensers, fryer/cereal/soup cabinets,
soft-serve heads and condiment pumps, with their platforms, lamp gauges,
bolts, streams and shadows. Each picture is drawn for the machine at its
authored board position, so the parts of one machine register with each
other at the offsets noted beside them.
"""
import math

import cairo
import numpy as np

import artkit as ak
import board_common as bc

hx = ak.hex_rgb
BODY = hx("#e9dcc4")  # cream enamel of the cabinets
BODY_DARK = ak.shade(BODY, -0.2)


def streams(w, h, n, rgb, start, loop_end, cx=None, thick=None, rest_empty=False, soft=False):
    cels = bc.stream(w, h, n, rgb, start, loop_end, thick=thick)
    if cx is not None and abs(cx - w / 2) > 0.5:
        shift = int(round(cx - w / 2))
        moved = []
        for c in cels:
            m = np.zeros_like(c)
            if shift > 0:
                m[:, shift:] = c[:, :w - shift]
            else:
                m[:, :w + shift] = c[:, -shift:]
            moved.append(m)
        cels = moved
    if soft:
        cels = [_ribbed(c, rgb, k) for k, c in enumerate(cels)]
    if rest_empty:
        cels[0] = bc.empty(w, h)
    return cels


def _ribbed(cel, rgb, k):
    """Soft-serve look: ribs across the stream."""
    out = cel.copy()
    a = out[:, :, 3] > 0
    ys = np.arange(cel.shape[0])[:, None]
    rib = ((ys + k) % 6) < 2
    dark = np.array([int(v * 255) for v in ak.shade(rgb, -0.18)], np.uint8)
    m = a & rib
    out[m, :3] = dark
    return out


# ---------------------------------------------------------------- shake and fudge

def shake_mixer():
    """45 cels at (722, 234): raised (0), lowering (1-5), spinning (6-38),
    rising (39-44); the spindle reaches into the cup at (739, 339)."""
    cels = []
    for c in range(45):
        if c == 0:
            d = 0.0
        elif c <= 5:
            d = c / 5.0
        elif c <= 38:
            d = 1.0
        else:
            d = 1.0 - (c - 38) / 6.0
        drop = 34 * d
        surf, ctx = bc.canvas(34, 110)
        # arm from the back panel
        bc.rrect(ctx, 4, 2, 26, 14, 5)
        bc.paint(ctx, bc.STEEL_DARK, lw=2.5)
        # spindle and whisk
        sx = 17
        ctx.rectangle(sx - 2, 30 + drop, 4, 44)
        bc.paint(ctx, bc.STEEL, lw=1.5)
        spin = c >= 6 and c <= 38
        wy = 70 + drop
        if spin:
            ph = (c % 4) / 4.0
            for k in range(3):
                ww = 9 * math.cos((ph + k / 3.0) * math.pi)
                bc.ellipse(ctx, sx, wy, abs(ww) + 1.5, 5)
                ctx.set_source_rgba(*ak.shade(bc.STEEL, -0.3), 0.8)
                ctx.set_line_width(1.5)
                ctx.stroke()
            for k in range(3):
                bc.line(ctx, 3, wy - 6 + k * 6, 8, wy - 8 + k * 6, (1, 1, 1), 1.5, 0.8)
                bc.line(ctx, 26, wy - 8 + k * 6, 31, wy - 6 + k * 6, (1, 1, 1), 1.5, 0.8)
        else:
            bc.ellipse(ctx, sx, wy, 7, 5)
            ctx.set_source_rgb(*bc.STEEL)
            ctx.fill_preserve()
            ak.stroke_outline(ctx, 1.5)
        # motor head
        bc.rrect(ctx, 3, 8 + drop, 28, 26, 9)
        bc.paint(ctx, ak.KETCHUP, lw=2.5, light=0.4)
        bc.ellipse(ctx, 17, 20 + drop, 4, 4)
        ctx.set_source_rgb(*(hx("#8ff08a") if spin else ak.CREAM))
        ctx.fill()
        cels.append(bc.rgba(surf))
    return cels


def hotfudge_machine(w=60, h=95):
    """Back image at (666, 220): a fudge warmer (a steel-jacketed pot on a
    heater base, at the right) with a pump on its lid; the pump's gooseneck
    spout ends over the cup at (685, 325), where the stream starts at
    (679..695, 261), i.e. local (13..29, 41). Everything stays 2 px inside
    the picture."""
    surf, ctx = bc.canvas(w, h)
    fudge = hx("#8a4a2a")
    # heater base with a dial and a lamp
    bc.rrect(ctx, 24, 72, 33, 20, 6)
    bc.paint(ctx, ak.KETCHUP, lw=2.5)
    bc.ellipse(ctx, 34, 82, 4.5, 4.5)
    bc.paint(ctx, ak.CREAM, lw=1.5)
    bc.line(ctx, 34, 82, 36.5, 79, bc.OUT, 1.5)
    bc.lamp(ctx, 48, 82, 3, hx("#ffb52e"), True)
    # the pot: chrome jacket with a window onto the warm fudge
    bc.rrect(ctx, 26, 34, 29, 40, 8)
    bc.paint(ctx, bc.STEEL, lw=2.5, light=0.45)
    bc.rrect(ctx, 31, 44, 19, 22, 5)
    ctx.set_source_rgb(*fudge)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    bc.ellipse(ctx, 40.5, 46, 8, 2.2)
    ctx.set_source_rgb(*ak.shade(fudge, 0.25))
    ctx.fill()
    bc.shine(ctx, 33, 47, 3, 14, 0.4)
    # a drip of fudge over the rim
    ctx.move_to(27, 36)
    ctx.curve_to(27, 44, 30, 46, 31, 40)
    ctx.line_to(31, 36)
    ctx.close_path()
    bc.paint(ctx, bc.CHOC, lw=1.2)
    # lid
    bc.rrect(ctx, 23, 28, 33, 9, 4)
    bc.paint(ctx, bc.STEEL_DARK, lw=2.5, light=0.4)
    # pump: cylinder, plunger rod and a red push knob
    bc.rrect(ctx, 36, 12, 12, 18, 3)
    bc.paint(ctx, bc.STEEL, lw=2, light=0.5)
    ctx.rectangle(40, 5, 4, 8)
    bc.paint(ctx, bc.STEEL_DARK, lw=1.5)
    bc.rrect(ctx, 34, 2.5, 16, 6, 3)
    bc.paint(ctx, ak.KETCHUP, lw=2, light=0.45)
    # gooseneck spout from the pump down over the cup
    ctx.new_path()
    ctx.move_to(37, 18)
    ctx.line_to(27, 18)
    ctx.curve_to(21, 18, 21, 22, 21, 27)
    ctx.line_to(21, 34)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(8.5)
    ctx.set_source_rgb(*bc.OUT)
    ctx.stroke_preserve()
    ctx.set_line_width(4.5)
    ctx.set_source_rgb(*bc.STEEL)
    ctx.stroke()
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)
    bc.poly(ctx, [(16, 33), (26, 33), (24.5, 41), (17.5, 41)])
    bc.paint(ctx, bc.STEEL_DARK, lw=2)
    bc.ellipse(ctx, 21, 41.5, 2.2, 1.6)
    ctx.set_source_rgb(*bc.CHOC)
    ctx.fill()
    return bc.rgba(surf)


# ---------------------------------------------------------------- oven

OVEN_RED = hx("#c8453a")


def oven(w=150, h=110):
    surf, ctx = bc.canvas(w, h)
    bc.rrect(ctx, 2, 8, w - 4, h - 10, 14)
    bc.paint(ctx, OVEN_RED, lw=3)
    bc.rrect(ctx, 30, 1.5, 60, 12.5, 5)  # vent on top
    bc.paint(ctx, bc.STEEL, lw=2.5)
    for x in (40, 52, 64, 76):
        bc.line(ctx, x, 4, x, 10, lw=2)
    # the mouth
    bc.rrect(ctx, 10, 28, 108, 66, 10)
    bc.dark_hole(ctx, 0, 28, 0, 94, hx("#5a2a1a"))
    ak.stroke_outline(ctx, 3)
    for y in (40, 56):
        bc.line(ctx, 16, y, 112, y, hx("#7a3a24"), 2)
    # lamp column at the right (lamps drawn by their own picture at x 123)
    bc.rrect(ctx, 121, 38, 16, 34, 5)
    ctx.set_source_rgb(*hx("#3a2a24"))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    bc.ellipse(ctx, 129, 86, 7, 7)
    bc.paint(ctx, bc.STEEL, lw=2)
    bc.line(ctx, 129, 86, 133, 82, lw=2)
    return bc.rgba(surf)


def oven_feet(w=152, h=28):
    surf, ctx = bc.canvas(w, h)
    for x in (10, w - 26):
        bc.rrect(ctx, x, -4, 16, h - 2, 5)
        bc.paint(ctx, bc.STEEL_DARK, lw=2.5)
    return bc.rgba(surf)


def oven_grill_glow():
    def draw(ctx, c):
        a = 0.55 + 0.35 * math.sin(c * 0.9) if c < 10 else 0.3
        for k in range(5):
            x = 12 + k * 21
            hgt = 16 + 8 * math.sin(c * 1.3 + k * 1.7)
            bc.poly(ctx, [(x - 8, 46), (x, 46 - hgt), (x + 8, 46)])
            ctx.set_source_rgba(*hx("#ff8a2a"), a)
            ctx.fill()
            bc.poly(ctx, [(x - 4, 46), (x, 46 - hgt * 0.6), (x + 4, 46)])
            ctx.set_source_rgba(*hx("#ffe060"), a)
            ctx.fill()
        ctx.rectangle(4, 44, 102, 4)
        ctx.set_source_rgba(*hx("#ff5a2a"), a)
        ctx.fill()

    return bc.cel_strip(11, 110, 50, draw)


def oven_door_closed(w=115, h=65):
    surf, ctx = bc.canvas(w, h)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    bc.rrect(ctx, 1.5, 1.5, w - 3, h - 3, 10)
    bc.rrect(ctx, 16, 14, w - 32, h - 30, 6)
    bc.paint(ctx, ak.shade(OVEN_RED, 0.1), lw=3)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    bc.rrect(ctx, 16, 14, w - 32, h - 30, 6)
    ctx.set_source_rgba(*hx("#ffd0a0"), 0.22)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    bc.line(ctx, 24, 20, 40, 20, (1, 1, 1), 3, 0.55)
    bc.rrect(ctx, 30, 4, w - 60, 6, 3)
    bc.paint(ctx, bc.STEEL, lw=2)
    return bc.rgba(surf)


def oven_door_anim():
    """The door swinging shut in the anim frame (160 x 110, anchor (-40, 32)
    from the oven): the closed-door picture turned about its hinge along the
    mouth's bottom edge (frame y 58), from hanging open (cel 0, as the open
    door at (-30, 82)) to upright (last cel, as the closed door at (3, 25))."""
    door = ak.from_rgba(oven_door_closed())
    hinge_y, x0 = 58, 43

    def draw(ctx, c):
        f = c / 5.0
        ext = -36 + (65 + 36) * f  # signed height above the hinge
        if abs(ext) < 2:
            ext = 2
        lean = 20 * (1 - f) if ext < 0 else 8 * (1 - f)  # the far edge leans toward the viewer
        ctx.save()
        ctx.translate(x0, hinge_y)
        ctx.transform(cairo.Matrix(1, 0, lean / 65, ext / 65, 0, 0))
        ctx.set_source_surface(door, 0, -65)
        ctx.paint()
        ctx.restore()

    return bc.cel_strip(6, 160, 110, draw)


def oven_door_open(w=130, h=40):
    """The door hanging open downward at (-30, 82) from the oven."""
    surf, ctx = bc.canvas(w, h)
    bc.poly(ctx, [(33, 8), (w - 2, 8), (w - 22, h - 3), (12, h - 3)])
    bc.paint(ctx, ak.shade(OVEN_RED, 0.1), lw=3)
    bc.poly(ctx, [(40, 14), (w - 14, 14), (w - 26, h - 10), (24, h - 10)])
    ctx.set_source_rgba(*hx("#ffd0a0"), 0.3)
    ctx.fill()
    bc.rrect(ctx, 40, 3, w - 50, 6, 3)
    bc.paint(ctx, bc.STEEL, lw=2)
    return bc.rgba(surf)


def oven_rack(w=100, h=20):
    surf, ctx = bc.canvas(w, h)
    bc.rrect(ctx, 2, 4, w - 4, 10, 4)
    ctx.set_source_rgb(*bc.STEEL)
    ctx.set_line_width(2.5)
    ctx.stroke()
    for x in range(10, w - 6, 10):
        bc.line(ctx, x, 5, x - 2, 13, bc.STEEL_DARK, 2)
    return bc.rgba(surf)


def oven_hilite(w=150, h=100):
    surf, ctx = bc.canvas(w, h)
    # mouth at oven (10..118, 28..94) -> hilite local (28..136, 1..67)
    bc.rrect(ctx, 26, 1, 112, 68, 12)
    ctx.set_source_rgba(*hx("#ffe14a"), 0.95)
    ctx.set_line_width(5)
    ctx.stroke()
    bc.rrect(ctx, 31, 6, 102, 58, 8)
    ctx.set_source_rgba(*hx("#fff6b0"), 0.6)
    ctx.set_line_width(2)
    ctx.stroke()
    return bc.rgba(surf)


def oven_lights(w=12, h=28):
    surf, ctx = bc.canvas(w, h)
    for k, c in enumerate((ak.KETCHUP, hx("#ffb52e"), bc.LAMP_GREEN)):
        bc.lamp(ctx, 6, 4.5 + k * 9.3, 3.6, c, True)
    return bc.rgba(surf)


# ---------------------------------------------------------------- boiling pot

POT = hx("#9aa4ae")


def boiling_pot(w=80, h=80):
    surf, ctx = bc.canvas(w, h)
    # stove: legs and burner ring
    for x in (8, 64):
        ctx.rectangle(x, 56, 8, 22)
        bc.paint(ctx, bc.STEEL_DARK, lw=2.2)
    bc.rrect(ctx, 2, 48, 76, 14, 6)
    bc.paint(ctx, hx("#4a4440"), lw=2.5)
    bc.ellipse(ctx, 40, 44, 30, 5)
    ctx.set_source_rgb(*hx("#2a2420"))
    ctx.fill()
    # the pot: inner back and walls
    bc.rrect(ctx, 6, 8, 68, 38, 10)
    bc.paint(ctx, POT, lw=3, light=0.4)
    bc.ellipse(ctx, 40, 10, 34, 8)
    bc.paint(ctx, ak.shade(POT, -0.35), lw=3)
    bc.ellipse(ctx, 40, 12, 30, 5)
    ctx.set_source_rgb(*hx("#6fb8d8"))
    ctx.fill()
    for s in (-1, 1):
        bc.rrect(ctx, 40 + s * 33 - 5, 16, 10, 6, 3)
        bc.paint(ctx, hx("#4a4440"), lw=2)
    return bc.rgba(surf)


def pot_front(w=80, h=40):
    """The pot's front wall at (0, 7): hides what sinks into the water."""
    surf, ctx = bc.canvas(w, h)
    ctx.new_path()
    ctx.move_to(6, 4)
    ctx.curve_to(20, 12, 60, 12, 74, 4)
    ctx.line_to(74, 30)
    ctx.curve_to(74, 36, 70, 39, 64, 39)
    ctx.line_to(16, 39)
    ctx.curve_to(10, 39, 6, 36, 6, 30)
    ctx.close_path()
    bc.paint(ctx, POT, lw=3, light=0.4)
    bc.shine(ctx, 12, 14, 5, 16)
    return bc.rgba(surf)


def boil_surface(w, h, n, rough, water=hx("#6fb8d8")):
    def draw(ctx, c):
        for k in range(6 if rough else 4):
            x = (k + 0.5) * w / (6 if rough else 4) + (3 * math.sin(c * 1.7 + k))
            y = h * 0.55 + (h * 0.2) * math.sin(c * 1.3 + k * 2.1)
            r = (h * 0.32 if rough else h * 0.22) * (0.7 + 0.3 * math.sin(c + k))
            bc.ellipse(ctx, x, y, r, r * 0.8)
            ctx.set_source_rgba(*ak.shade(water, 0.45), 0.95)
            ctx.fill_preserve()
            ctx.set_source_rgba(*ak.shade(water, -0.3), 0.9)
            ctx.set_line_width(1.2)
            ctx.stroke()

    return bc.cel_strip(n, w, h, draw)


def flames(w, h, n, blue=False):
    def draw(ctx, c):
        k_n = 7 if w > 70 else 6
        for k in range(k_n):
            x = (k + 0.5) * w / k_n
            fh = h * (0.6 + 0.35 * math.sin(c * 1.9 + k * 1.3))
            outer = hx("#4a8aff") if blue else hx("#ff8a2a")
            inner = hx("#bfe0ff") if blue else hx("#ffe060")
            for col, s in ((outer, 1.0), (inner, 0.55)):
                ctx.move_to(x - 5 * s, h)
                ctx.curve_to(x - 5 * s, h - fh * s * 0.5, x, h - fh * s * 0.8, x, h - fh * s)
                ctx.curve_to(x, h - fh * s * 0.8, x + 5 * s, h - fh * s * 0.5, x + 5 * s, h)
                ctx.close_path()
                ctx.set_source_rgba(*col, 0.95)
                ctx.fill()

    return bc.cel_strip(n, w, h, draw)


def steam(w, h, n, strong):
    def draw(ctx, c):
        for k in range(3 if strong else 2):
            ph = (c / n + k / 3.0) % 1.0
            y = h - 6 - ph * (h - 14)
            x = w / 2 + (k - 1) * (w / 4) + 4 * math.sin(ph * 6)
            r = (6 + 8 * ph) * (1.0 if strong else 0.7)
            a = (0.85 if strong else 0.55) * (1 - ph * 0.7)
            bc.ellipse(ctx, x, y, r, r * 0.8)
            ctx.set_source_rgba(1, 1, 1, a)
            ctx.fill_preserve()
            ctx.set_source_rgba(*hx("#9aa8b4"), a * 0.6)
            ctx.set_line_width(1.2)
            ctx.stroke()

    return bc.cel_strip(n, w, h, draw)


def pot_lights(w=42, h=8):
    surf, ctx = bc.canvas(w, h)
    bc.rrect(ctx, 0.5, 0.5, w - 1, h - 1, 3.5)
    ctx.set_source_rgb(*ak.shade(bc.STEEL, -0.45))
    ctx.fill()
    for k, x in enumerate((4, 14, 25, 36)):
        bc.lamp(ctx, x, 4, 3, (ak.KETCHUP, hx("#ffb52e"), hx("#ffe14a"), bc.LAMP_GREEN)[k], True)
    return bc.rgba(surf)


# ---------------------------------------------------------------- toaster

TOASTER = hx("#c9d2da")


def toaster(w=125, h=90):
    surf, ctx = bc.canvas(w, h)
    # 3/4 view: top face with two slots, front face, side face
    bc.poly(ctx, [(8, 10), (100, 2), (122, 18), (30, 28)])
    bc.paint(ctx, ak.shade(TOASTER, 0.2), lw=3)
    bc.poly(ctx, [(30, 28), (122, 18), (122, 70), (30, 86)])
    bc.paint(ctx, TOASTER, lw=3, light=0.45)
    bc.poly(ctx, [(8, 10), (30, 28), (30, 86), (8, 68)])
    bc.paint(ctx, ak.shade(TOASTER, -0.2), lw=3)
    # slots (pieces stand at (44, 7) and (86, 16))
    for sx, sy in ((44, 9), (86, 16)):
        bc.poly(ctx, [(sx - 26, sy + 2), (sx + 18, sy - 2), (sx + 26, sy + 3), (sx - 18, sy + 7)])
        ctx.set_source_rgb(*hx("#2a2420"))
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 2)
    # lever grooves (knobs from (2, 33) and (44, 43), 27 px travel)
    for gx, gy in ((10, 36), (52, 46)):
        bc.rrect(ctx, gx - 2, gy, 5, 32, 2.5)
        ctx.set_source_rgb(*hx("#3a3430"))
        ctx.fill()
    # a red stripe and feet
    bc.poly(ctx, [(30, 62), (122, 50), (122, 56), (30, 68)])
    ctx.set_source_rgb(*ak.KETCHUP)
    ctx.fill()
    bc.shine(ctx, 36, 34, 30, 4, 0.55)
    return bc.rgba(surf)


def toaster_mask(slot):
    """The front lip of a slot (over the sinking piece), cut from the
    toaster picture itself so it matches exactly."""
    full = toaster()
    x, y = (7, 3) if slot == 0 else (51, 13)
    part = full[y:y + 22, x:x + 50].copy()
    # keep only the lip in front of the slot opening and the face below it
    surf, ctx = bc.canvas(50, 22)
    sx, sy = (44 - x, 9 - y) if slot == 0 else (86 - x, 16 - y)
    bc.poly(ctx, [(sx - 28, sy + 5), (sx + 30, sy), (sx + 30, 22), (sx - 28, 22)])
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    keep = bc.rgba(surf)[:, :, 3] > 128
    slot_surf, sctx = bc.canvas(50, 22)
    bc.poly(sctx, [(sx - 26, sy + 2), (sx + 18, sy - 2), (sx + 26, sy + 3), (sx - 18, sy + 7)])
    sctx.set_source_rgb(1, 1, 1)
    sctx.fill()
    hole = bc.rgba(slot_surf)[:, :, 3] > 100
    part[~keep | hole] = 0
    return part


def toaster_knob(w=16, h=10):
    surf, ctx = bc.canvas(w, h)
    bc.rrect(ctx, 1, 1, w - 2, h - 2, 4)
    bc.paint(ctx, hx("#3a3430"), lw=1.5, light=0.45)
    return bc.rgba(surf)


# ---------------------------------------------------------------- drinks

def drink_machine(w, span, window, kind, body, liquid, label):
    """A drink cabinet (w x 100). The three cabinets overlap their
    neighbours, so each draws only its own column `span` (local left,
    right). `window` = (x, top, w, bottom) is the tank (the code draws the
    soda bubbles there); the niche where the cup stands is at the bottom.
    kind: "soda" (see-through tank of fizzy drink), "milk" (white churn
    with a bottle badge), "juice" (glass dome full of oranges), "coffee"
    (bean hopper over a brewer)."""
    surf, ctx = bc.canvas(w, 100)
    x0, x1 = span
    bw = x1 - x0
    wx, wt, ww, wb = window
    # cabinet
    if kind == "juice":
        bc.rrect(ctx, x0 + 1.5, 34, bw - 3, 64.5, 8)
    else:
        bc.rrect(ctx, x0 + 1.5, 1.5, bw - 3, 97, 8)
    bc.paint(ctx, body, lw=3)
    # the niche where the cup stands
    bc.rrect(ctx, x0 + 5, 74, bw - 10, 22, 6)
    ctx.set_source_rgb(*ak.shade(body, -0.45))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    bc.line(ctx, x0 + 9, 93, x1 - 9, 93, ak.shade(bc.STEEL, -0.2), 2)
    if kind == "soda":
        # a see-through tank with a chrome cap and a foot band
        bc.rrect(ctx, wx, wt + 2, ww, wb - wt - 2, 7)
        g = cairo.LinearGradient(wx, 0, wx + ww, 0)
        g.add_color_stop_rgb(0, *ak.shade(liquid, 0.25))
        g.add_color_stop_rgb(1, *ak.shade(liquid, -0.2))
        ctx.set_source(g)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 2.5)
        bc.rrect(ctx, wx + 4, wt + 8, 4, wb - wt - 18, 2)
        ctx.set_source_rgba(1, 1, 1, 0.55)
        ctx.fill()
        bc.rrect(ctx, wx - 1, wt + 1, ww + 2, 7, 3)  # cap
        bc.paint(ctx, bc.STEEL, lw=2, light=0.5)
        bc.rrect(ctx, x0 + 3, wb, bw - 6, 5, 2.5)  # foot band
        bc.paint(ctx, ak.shade(body, -0.25), lw=1.5)
        bx, by = wx + ww / 2, wb - 15
        bc.ellipse(ctx, bx, by, 8.5, 8.5)
        bc.paint(ctx, ak.CREAM, lw=2)
        label(ctx, bx, by)
    elif kind == "milk":
        # a white churn-shaped front with brown spots and a bottle badge
        bc.rrect(ctx, wx, wt + 4, ww, wb - wt - 4, 10)
        bc.paint(ctx, bc.MILK, lw=2.5, light=0.4)
        ctx.save()
        bc.rrect(ctx, wx, wt + 4, ww, wb - wt - 4, 10)
        ctx.clip()
        for sx, sy, rx, ry in ((wx + 6, wt + 14, 6, 4), (wx + ww - 5, wt + 30, 7, 5), (wx + 8, wt + 44, 4, 3)):
            bc.ellipse(ctx, sx, sy, rx, ry)
            ctx.set_source_rgb(*hx("#5a4030"))
            ctx.fill()
        ctx.restore()
        bc.rrect(ctx, x0 + 3, wt + 1, bw - 6, 7, 3)
        bc.paint(ctx, hx("#5aa9e6"), lw=2)
        bc.rrect(ctx, x0 + 3, wb, bw - 6, 5, 2.5)
        bc.paint(ctx, hx("#5aa9e6"), lw=1.5)
        label(ctx, wx + ww / 2, wb - 16)
    elif kind == "juice":
        # a glass dome heaped with oranges over a squeezer cone
        cx = wx + ww / 2
        ctx.new_path()
        ctx.arc(cx, 36, ww / 2, math.pi, 2 * math.pi)
        ctx.close_path()
        ctx.set_source_rgba(*hx("#e8f4f8"), 0.9)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 2.5)
        ctx.save()
        ctx.new_path()
        ctx.arc(cx, 36, ww / 2 - 2, math.pi, 2 * math.pi)
        ctx.close_path()
        ctx.clip()
        for ox, oy in ((-10, 30), (0, 31), (10, 30), (-5, 22), (5, 22), (0, 14)):
            bc.ellipse(ctx, cx + ox, oy, 5.5, 5.5)
            bc.paint(ctx, bc.ORANGE, lw=1.5, light=0.4)
        ctx.restore()
        bc.shine(ctx, cx - ww / 2 + 5, 16, 3, 14, 0.6)
        bc.rrect(ctx, x0 + 3, 34, bw - 6, 6, 3)
        bc.paint(ctx, bc.STEEL, lw=2, light=0.5)
        bc.ellipse(ctx, cx, 55, 9, 9)
        bc.paint(ctx, ak.CREAM, lw=2)
        label(ctx, cx, 55)
    else:  # coffee
        # bean hopper (glass, full of beans) over the brewer with its lamp
        bc.poly(ctx, [(wx, wt + 4), (wx + ww, wt + 4), (wx + ww - 5, 34), (wx + 5, 34)])
        ctx.set_source_rgba(*hx("#e8f4f8"), 0.9)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 2.5)
        ctx.save()
        bc.poly(ctx, [(wx, wt + 4), (wx + ww, wt + 4), (wx + ww - 5, 34), (wx + 5, 34)])
        ctx.clip()
        ctx.rectangle(wx, wt + 12, ww, 30)
        ctx.set_source_rgb(*hx("#5a3420"))
        ctx.fill()
        for k in range(12):
            bx = wx + 4 + (k * 9) % (ww - 6)
            by = wt + 15 + (k * 5) % 16
            bc.ellipse(ctx, bx, by, 2.6, 1.8)
            ctx.set_source_rgb(*hx("#8a5a34"))
            ctx.fill()
        ctx.restore()
        bc.rrect(ctx, wx - 1, wt + 1, ww + 2, 6, 3)
        bc.paint(ctx, bc.STEEL_DARK, lw=2)
        # brewer face: a copper panel with a cup badge and a lamp
        bc.rrect(ctx, x0 + 4, 38, bw - 8, 30, 5)
        bc.paint(ctx, hx("#c07a3a"), lw=2)
        label(ctx, x0 + bw / 2, 50)
        bc.lamp(ctx, x1 - 9, 62, 2.6, ak.KETCHUP, True)
    return bc.rgba(surf)


def lab_orange(ctx, x, y):
    bc.ellipse(ctx, x, y + 1, 5, 5)
    bc.paint(ctx, bc.ORANGE, lw=1.25)
    bc.ellipse(ctx, x + 1, y - 5, 2, 1.2)
    ctx.set_source_rgb(*ak.LETTUCE)
    ctx.fill()


def lab_cola(ctx, x, y):
    bc.rrect(ctx, x - 3, y - 6, 6, 12, 2.5)
    bc.paint(ctx, ak.KETCHUP, lw=1.25)


def lab_lime(ctx, x, y):
    ctx.new_path()
    ctx.arc(x, y + 2, 6, math.pi, 2 * math.pi)
    ctx.close_path()
    bc.paint(ctx, ak.LETTUCE, lw=1.25)


def lab_milk(ctx, x, y):
    bc.poly(ctx, [(x - 4, y - 2), (x, y - 6), (x + 4, y - 2), (x + 4, y + 6), (x - 4, y + 6)])
    bc.paint(ctx, hx("#5aa9e6"), lw=1.25)


def lab_coffee(ctx, x, y):
    """A steaming mug."""
    bc.rrect(ctx, x - 6, y - 3, 10, 9, 2.5)
    bc.paint(ctx, ak.CREAM, lw=1.4)
    ctx.new_path()
    ctx.arc(x + 4.5, y + 1.5, 2.6, -math.pi / 2, math.pi / 2)
    ak.stroke_outline(ctx, 1.4)
    bc.ellipse(ctx, x - 1, y - 2.2, 4, 1.3)
    ctx.set_source_rgb(*hx("#6b3b24"))
    ctx.fill()
    for sx in (-3, 1):
        ctx.move_to(x + sx, y - 5)
        ctx.curve_to(x + sx - 2, y - 7, x + sx + 2, y - 8, x + sx, y - 10)
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.set_line_width(1.3)
    ctx.stroke()


def nozzle(w, cx, rgb=bc.STEEL):
    """Dispensing head (front), spout centred on local x `cx`, tip at y ~39."""
    surf, ctx = bc.canvas(w, 60)
    x0 = min(cx - 14, w - 30)  # the head stays inside the picture
    bc.rrect(ctx, x0, 24, 28, 12, 5)
    bc.paint(ctx, rgb, lw=2.5, light=0.45)
    bc.poly(ctx, [(cx - 5, 35), (cx + 5, 35), (cx + 4, 41), (cx - 4, 41)])
    bc.paint(ctx, bc.STEEL_DARK, lw=2)
    bc.rrect(ctx, x0 + 20, 14, 6, 12, 3)
    bc.paint(ctx, ak.KETCHUP, lw=1.8)
    return bc.rgba(surf)


def coffee_nozzle(w, cx):
    surf, ctx = bc.canvas(w, 60)
    x0 = min(cx - 16, w - 34)
    bc.rrect(ctx, x0, 16, 32, 20, 6)
    bc.paint(ctx, hx("#5a3a2a"), lw=2.5)
    bc.poly(ctx, [(cx - 4, 35), (cx + 4, 35), (cx + 3, 41), (cx - 3, 41)])
    bc.paint(ctx, bc.STEEL_DARK, lw=2)
    bc.ellipse(ctx, x0 + 9, 24, 3, 3)
    ctx.set_source_rgb(*bc.LAMP_GREEN)
    ctx.fill()
    return bc.rgba(surf)


# ---------------------------------------------------------------- sides

def fryer_body(w, span, label, colour):
    """One fryer of the bank of three (w x 105): the pictures overlap their
    neighbours, so each draws only its own column `span` (local left, right)
    and stays clear elsewhere. At the top the oil well where the basket
    hangs (baskets at y 0-42), a control strip with a thermostat dial, a
    lamp and the fryer's badge, and below the niche where the container
    stands (clipped at y 40-93)."""
    surf, ctx = bc.canvas(w, 105)
    x0, x1 = span
    bw = x1 - x0
    # cabinet
    bc.rrect(ctx, x0 + 1.5, 10, bw - 3, 93, 7)
    bc.paint(ctx, colour, lw=3)
    # oil well: steel rim, dark well, hot golden oil
    bc.rrect(ctx, x0 + 2, 5, bw - 4, 12, 5)
    bc.paint(ctx, bc.STEEL, lw=2.5, light=0.5)
    bc.rrect(ctx, x0 + 5, 9, bw - 10, 28, 5)
    ctx.set_source_rgb(*hx("#3a2e26"))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    bc.rrect(ctx, x0 + 7, 24, bw - 14, 11, 4)
    ctx.set_source_rgb(*hx("#e8a92c"))
    ctx.fill()
    for k in range(4):
        bc.ellipse(ctx, x0 + 11 + k * (bw - 20) / 3.0, 25 + (k % 2) * 3, 1.8, 1.8)
        ctx.set_source_rgba(1, 0.95, 0.7, 0.9)
        ctx.fill()
    # control strip: dial, lamp and badge
    bc.rrect(ctx, x0 + 4, 38, bw - 8, 13, 4)
    bc.paint(ctx, ak.shade(colour, 0.25), lw=1.8)
    bc.ellipse(ctx, x0 + 10, 44.5, 4, 4)
    bc.paint(ctx, ak.CREAM, lw=1.5)
    bc.line(ctx, x0 + 10, 44.5, x0 + 12, 42, bc.OUT, 1.5)
    bc.lamp(ctx, x0 + 19, 44.5, 2.6, ak.KETCHUP, True)
    label(ctx, x1 - 11, 44.5)
    # the niche where the container stands
    bc.rrect(ctx, x0 + 5, 53, bw - 10, 47, 6)
    ctx.set_source_rgb(*ak.shade(colour, -0.4))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    bc.rrect(ctx, x0 + 8, 55, bw - 16, 4, 2)
    ctx.set_source_rgba(0, 0, 0, 0.18)
    ctx.fill()
    return bc.rgba(surf)


def lab_fries(ctx, x, y):
    for k in range(3):
        bc.rrect(ctx, x - 5 + k * 3, y - 7 + (k % 2), 2.5, 9, 1)
        bc.paint(ctx, hx("#f7d25a"), lw=1)
    bc.rrect(ctx, x - 6, y, 12, 6, 1.5)
    bc.paint(ctx, ak.KETCHUP, lw=1.25)


def lab_rings(ctx, x, y):
    bc.ellipse(ctx, x, y, 6, 4.5)
    bc.ellipse(ctx, x, y, 2.5, 1.8)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    bc.paint(ctx, hx("#e0a040"), lw=1.25)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)


def lab_curly(ctx, x, y):
    bc.curl(ctx, x, y)


def basket(front):
    """A fryer basket (46 x 42): a wire basket whose rim is at y 14, with a
    red-gripped handle at the right. The back half (behind the pieces) is the
    far wall's mesh over a dark inside; the front half is open wire mesh, so
    the pieces show through, with the rim and the handle."""
    surf, ctx = bc.canvas(46, 42)
    outline = [(3, 14), (43, 14), (40, 37), (37, 40), (9, 40), (6, 37)]

    def mesh(dark_a, wire, step):
        ctx.save()
        bc.poly(ctx, outline)
        ctx.clip()
        for x in range(0, 48, step):
            ctx.move_to(x, 12)
            ctx.line_to(x + (x - 23) * 0.08, 42)
        for y in range(17, 42, step):
            ctx.move_to(0, y)
            ctx.line_to(46, y)
        ctx.set_source_rgba(*bc.OUT, dark_a)
        ctx.set_line_width(2.4)
        ctx.stroke_preserve()
        ctx.set_source_rgb(*wire)
        ctx.set_line_width(1.1)
        ctx.stroke()
        ctx.restore()

    if not front:
        bc.poly(ctx, outline)
        ctx.set_source_rgba(*hx("#2a2220"), 0.55)
        ctx.fill()
        mesh(0.5, ak.shade(bc.STEEL, -0.3), 5)
        bc.ellipse(ctx, 23, 14, 20, 3.5)
        ctx.set_source_rgba(*hx("#2a2220"), 0.6)
        ctx.fill()
        return bc.rgba(surf)
    mesh(0.9, bc.STEEL, 5)
    bc.poly(ctx, outline)
    ak.stroke_outline(ctx, 2)
    # the rim, a little above so the front wire shows under it
    bc.rrect(ctx, 1.5, 12, 43, 5, 2.5)
    bc.paint(ctx, bc.STEEL, lw=1.8, light=0.55)
    # handle: a rod up from the rim's right end to a red grip
    ctx.move_to(39, 13)
    ctx.line_to(41, 6)
    ctx.set_source_rgb(*bc.OUT)
    ctx.set_line_width(4.5)
    ctx.stroke()
    ctx.move_to(39, 13)
    ctx.line_to(41, 6)
    ctx.set_source_rgb(*bc.STEEL)
    ctx.set_line_width(2)
    ctx.stroke()
    bc.rrect(ctx, 36.5, 1.5, 8, 7, 3)
    bc.paint(ctx, ak.KETCHUP, lw=1.8, light=0.45)
    return bc.rgba(surf)


def side_oil(w=46, h=42):
    surf, ctx = bc.canvas(w, h)
    bc.rrect(ctx, 5, 12, 36, 26, 6)
    ctx.set_source_rgba(*hx("#f2c232"), 0.75)
    ctx.fill()
    for k in range(7):
        x = 9 + (k * 13) % 30
        y = 16 + (k * 7) % 18
        bc.ellipse(ctx, x, y, 2.2, 2.2)
        ctx.set_source_rgba(1, 1, 0.9, 0.9)
        ctx.fill()
    return bc.rgba(surf)


def single_fries():
    def draw(ctx, c):
        ctx.translate(4, 8)
        ctx.rotate((c - 3.5) * 0.12)
        bc.rrect(ctx, -2.2, -7, 4.4, 14, 1.5)
        bc.paint(ctx, hx("#f7d25a"), lw=1.1, light=0.4)

    return bc.cel_strip(8, 8, 16, draw)


def single_rings():
    def draw(ctx, c):
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        tilt = 1 - 0.12 * c
        bc.ellipse(ctx, 7, 5, 6.2, 4.2 * tilt)
        bc.ellipse(ctx, 7, 5, 2.6, 1.6 * tilt)
        bc.paint(ctx, hx("#e0a040"), lw=1.1, light=0.35)

    return bc.cel_strip(4, 14, 10, draw)


def single_curly():
    def draw(ctx, c):
        ctx.translate(6, 6)
        ctx.rotate(c * 1.2)
        lab_curly(ctx, 0, 0)

    return bc.cel_strip(5, 12, 12, draw)


def hopper(kind):
    """4 cels of a hopper or soup kettle (50 x 45); cels 1-3 rock it."""
    def draw(ctx, c):
        ang = (0, -0.08, 0.0, 0.08)[c]
        ctx.translate(25, 24)
        ctx.rotate(ang)
        ctx.translate(-25, -24)
        if kind in ("flakes", "fruityos", "oatmeal"):
            fillc = {"flakes": hx("#f2b632"), "fruityos": hx("#e86aa0"), "oatmeal": hx("#e8d4a8")}[kind]
            bc.poly(ctx, [(4, 4), (46, 4), (40, 30), (24, 36), (14, 36), (8, 28)])
            bc.paint(ctx, hx("#dfeff5"), lw=2.5)
            ctx.save()
            bc.poly(ctx, [(6, 14), (44, 14), (40, 30), (24, 35), (14, 35), (8, 28)])
            ctx.clip()
            ctx.rectangle(0, 14, 50, 30)
            ctx.set_source_rgb(*fillc)
            ctx.fill()
            for k in range(14):
                x = 8 + (k * 11) % 34
                y = 16 + (k * 7) % 16
                if kind == "fruityos":
                    bc.ellipse(ctx, x, y, 3, 3)
                    ctx.set_source_rgb(*(ak.MUSTARD, ak.LETTUCE, hx("#9b59b6"), ak.KETCHUP)[k % 4])
                    ctx.fill()
                else:
                    bc.ellipse(ctx, x, y, 3, 2)
                    ctx.set_source_rgb(*ak.shade(fillc, -0.25))
                    ctx.fill()
            ctx.restore()
            bc.rrect(ctx, 13, 34, 10, 9, 2)  # chute (x 13..22)
            bc.paint(ctx, bc.STEEL, lw=2)
            bc.rrect(ctx, 2, 2, 46, 6, 3)
            bc.paint(ctx, bc.STEEL, lw=2)
        else:
            soup = {"chicken": hx("#f2d27a"), "tomato": hx("#d8402f"), "potato": hx("#efe0c0")}[kind]
            bc.rrect(ctx, 8, 8, 36, 30, 10)
            bc.paint(ctx, bc.STEEL, lw=2.5, light=0.45)
            bc.ellipse(ctx, 26, 9, 18, 4)
            bc.paint(ctx, soup, lw=2)
            bc.poly(ctx, [(8, 14), (0, 22), (3, 25), (10, 20)])  # spout at the left
            bc.paint(ctx, bc.STEEL, lw=2)
            bc.rrect(ctx, 40, 14, 10, 6, 3)
            bc.paint(ctx, hx("#3a3430"), lw=1.8)
            bc.ellipse(ctx, 26, 26, 6, 6)
            bc.paint(ctx, soup, lw=1.5)

    return bc.cel_strip(4, 50, 45, draw)


# ---------------------------------------------------------------- ice cream

def softserve_head(w, flavour, nx, tip_y, body, pivot):
    """A soft-serve head (w x 100) hanging under the ice-cream tank: a
    freezer box in the flavour's colour crowned with a swirl of its ice
    cream, a chrome collar with a star spout whose tip is at (nx, tip_y) over
    the cup, and the lever's mounting boss at `pivot` (the lever is its own
    picture). Below the spout the picture is clear: the cup stands there on
    its tray. `body` is the box's (left, right) in the picture."""
    surf, ctx = bc.canvas(w, 100)
    x0, x1 = body
    bw = x1 - x0
    shell = ak.mix(flavour, ak.CREAM, 0.25)
    # the freezer box, hung from the tank above on two rods
    top = 11
    bot = tip_y + 4
    for rx in (x0 + 7, x1 - 7):
        ctx.rectangle(rx - 2.5, 0, 5, top + 4)
        bc.paint(ctx, bc.STEEL_DARK, lw=1.8)
    if x1 < 50:
        # the head left of the tank hangs from a bracket bolted to the tank's side
        bc.rrect(ctx, x0 + 3, 1.5, w - x0 - 3, 6, 3)
        bc.paint(ctx, bc.STEEL_DARK, lw=1.8)
    bc.rrect(ctx, x0 + 1.5, top, bw - 3, bot - top, 8)
    bc.paint(ctx, shell, lw=3, light=0.35)
    bc.rrect(ctx, x0 + 4, bot - 7, bw - 8, 4, 2)  # flavour band
    ctx.set_source_rgb(*ak.shade(flavour, -0.2))
    ctx.fill()
    # label plate with a cone and a scoop of the flavour
    lx = (x0 + x1) / 2 + (5 if nx < x0 + 12 else 0)
    bc.rrect(ctx, lx - 8, top + 3, 16, bot - top - 12, 4)
    bc.paint(ctx, ak.CREAM, lw=1.5)
    ly = top + 3 + (bot - top - 12) / 2
    bc.poly(ctx, [(lx - 3.5, ly), (lx + 3.5, ly), (lx, ly + 7)])
    bc.paint(ctx, ak.BUN, lw=1.2)
    bc.ellipse(ctx, lx, ly - 1, 4.5, 3.8)
    bc.paint(ctx, flavour if flavour != bc.VANILLA else ak.shade(flavour, -0.08), lw=1.2, light=0.4)
    bc.shine(ctx, x0 + 5, top + 3, 3, bot - top - 12, 0.5)
    # the crown: a swirl of the flavour on the box
    cx = (x0 + x1) / 2
    for k, (ry, rx) in enumerate(((10.5, bw * 0.34), (6.5, bw * 0.24), (3.0, bw * 0.13))):
        bc.ellipse(ctx, cx, ry, rx, 3.6)
        bc.paint(ctx, flavour, lw=2, light=0.45)
    ctx.move_to(cx, 3.2)
    ctx.curve_to(cx + 1, 1.5, cx + 3, 1.5, cx + 3.5, 2.5)
    ak.stroke_outline(ctx, 2)
    # chrome collar and star spout over the cup
    cl = max(2.5, nx - 8)
    bc.rrect(ctx, cl, tip_y - 12, nx + 8 - cl, 7, 3)
    bc.paint(ctx, bc.STEEL, lw=2, light=0.5)
    hw = min(5.0, nx - 1.5)  # the spout stays inside the picture
    spout = [(nx - hw, tip_y - 5), (nx + hw, tip_y - 5), (nx + hw * 0.7, tip_y), (nx + 1.2, tip_y - 1.5),
             (nx, tip_y + 0.5), (nx - 1.2, tip_y - 1.5), (nx - hw * 0.7, tip_y)]
    bc.poly(ctx, spout)
    bc.paint(ctx, bc.STEEL_DARK, lw=1.8)
    # the lever's mounting boss
    bc.ellipse(ctx, pivot[0], pivot[1], 4, 4)
    bc.paint(ctx, bc.STEEL_DARK, lw=1.5)
    return bc.rgba(surf)


def knob_cels(colour):
    """51 cels of the dispensing lever: pulled down over the first cels, held,
    released at the end; cel 0 at rest (up)."""
    cels = []
    for c in range(51):
        if c < 8:
            f = c / 8.0
        elif c < 43:
            f = 1.0
        else:
            f = (50 - c) / 7.0
        ang = -0.9 + 1.5 * f
        surf, ctx = bc.canvas(30, 40)
        px, py = 20, 20
        bc.ellipse(ctx, px, py, 5, 5)
        bc.paint(ctx, bc.STEEL_DARK, lw=2)
        ex, ey = px - 15 * math.cos(ang), py + 15 * math.sin(ang)
        bc.line(ctx, px, py, ex, ey, bc.OUT, 6)
        bc.line(ctx, px, py, ex, ey, bc.STEEL, 3)
        bc.ellipse(ctx, ex, ey, 5.5, 5.5)
        bc.paint(ctx, colour, lw=2, light=0.45)
        cels.append(bc.rgba(surf))
    return cels


# ---------------------------------------------------------------- condiments

def pump(w, tip_x, bottle, cap, label=None, can=False):
    """A pump dispenser (w x 105): the bottle stands at the left on a stand,
    the pump arm reaches right to the nozzle tip at (tip_x, 27)."""
    surf, ctx = bc.canvas(w, 105)
    bx = 8
    bw = min(46, tip_x - 14)
    # stand
    bc.rrect(ctx, 2, 88, bx + bw + 10, 15, 5)
    bc.paint(ctx, bc.STEEL_DARK, lw=2.5)
    # bottle
    if can:
        bc.rrect(ctx, bx, 30, bw, 60, 12)
        bc.paint(ctx, bottle, lw=3, light=0.45)
        bc.rrect(ctx, bx + 4, 44, bw - 8, 24, 5)
        ctx.set_source_rgb(*hx("#5aa9e6"))
        ctx.fill()
    else:
        ctx.new_path()
        ctx.move_to(bx + bw * 0.3, 30)
        ctx.curve_to(bx - 2, 36, bx, 60, bx + 2, 88)
        ctx.line_to(bx + bw - 2, 88)
        ctx.curve_to(bx + bw, 60, bx + bw + 2, 36, bx + bw * 0.7, 30)
        ctx.close_path()
        bc.paint(ctx, bottle, lw=3, light=0.4)
        if label:
            bc.rrect(ctx, bx + 6, 52, bw - 12, 22, 5)
            bc.paint(ctx, ak.CREAM, lw=2)
            label(ctx, bx + bw / 2, 63)
    # pump head and arm to the tip
    bc.rrect(ctx, bx + bw / 2 - 8, 14, 16, 18, 4)
    bc.paint(ctx, cap, lw=2.5)
    bc.rrect(ctx, bx + bw / 2 - 4, 4, 8, 12, 3)
    bc.paint(ctx, bc.STEEL, lw=2)
    ctx.new_path()
    ctx.move_to(bx + bw / 2, 18)
    ctx.line_to(tip_x, 18)
    ctx.line_to(tip_x, 24)
    ctx.set_line_width(6 + 6)
    ctx.set_source_rgb(*bc.OUT)
    ctx.stroke_preserve()
    ctx.set_line_width(6)
    ctx.set_source_rgb(*cap)
    ctx.stroke()
    bc.poly(ctx, [(tip_x - 4, 22), (tip_x + 4, 22), (tip_x + 2, 28), (tip_x - 2, 28)])
    bc.paint(ctx, cap, lw=2)
    return bc.rgba(surf)


def lab_tomato(ctx, x, y):
    bc.ellipse(ctx, x, y + 1, 6, 5)
    bc.paint(ctx, ak.KETCHUP, lw=1.25)
    bc.ellipse(ctx, x, y - 4, 2, 1.2)
    ctx.set_source_rgb(*ak.LETTUCE)
    ctx.fill()


def lab_seed(ctx, x, y):
    bc.ellipse(ctx, x, y, 6, 4)
    bc.paint(ctx, ak.MUSTARD, lw=1.25)


def lab_leaf(ctx, x, y):
    bc.ellipse(ctx, x, y, 7, 3.5)
    bc.paint(ctx, ak.LETTUCE, lw=1.25)


def lab_drop(ctx, x, y):
    bc.poly(ctx, [(x, y - 6), (x + 4, y + 2), (x - 4, y + 2)])
    bc.ellipse(ctx, x, y + 2, 4, 4)
    bc.paint(ctx, hx("#b5651d"), lw=1.25)


def splooge(rgb, n=8, w=32, h=16, swirl=False):
    cels = []
    for c in range(n):
        f = (c + 1) / n
        surf, ctx = bc.canvas(w, h)
        rx, ry = 4 + 11 * f, 2 + 4.5 * f
        bc.ellipse(ctx, w / 2, h - ry - 1.5, rx, ry)
        bc.paint(ctx, rgb, lw=1.25, light=0.45)
        if swirl and f > 0.4:
            bc.ellipse(ctx, w / 2, h - ry * 1.8, rx * 0.55, ry * 0.8)
            bc.paint(ctx, rgb, lw=1.25, light=0.45)
        cels.append(bc.rgba(surf))
    return cels


# ---------------------------------------------------------------- everything

def draw_all():
    S = bc.shadow
    out = {}
    # milkshake mixer and hot fudge
    out["PLATFORM_SHAKE"] = bc.platform(60, 24)
    out["SHAKE_PLATFORM_SHADOW"] = bc.soft_patch(60, 30)
    out["SHAKEMIXERANIM"] = shake_mixer()
    out["PLATFORMLIGHT_SHAKE"] = bc.gauge(56, 10)
    out["HOTFUDGEMACHINE"] = hotfudge_machine()
    out["PLATFORM_HOTFUDGE"] = bc.platform(62, 24)
    out["HOTFUDGE_PLAFORM_SHADOW"] = bc.soft_patch(62, 30)
    out["HOTFUDGESTREAM"] = streams(16, 70, 61, bc.CHOC, 20, 40, thick=6)
    out["PLATFORMLIGHT_HOTFUDGE"] = bc.gauge(56, 10)
    # oven
    out["OVEN"] = oven()
    out["OVEN_FEET"] = oven_feet()
    out["OVEN_SHADOW"] = S(190, 40, [("box", 16, 8, 160, 24, 10)])
    out["OVENANIM_GRILL"] = oven_grill_glow()
    out["OVENDOOR_OPEN"] = oven_door_open()
    out["OVENDOOR_CLOSED"] = oven_door_closed()
    out["OVENDOOR_ANIM"] = oven_door_anim()
    out["OVENGRILL_CLOSED"] = oven_rack()
    out["OVEN_HILITE"] = oven_hilite()
    out["OVEN_LIGHTS"] = oven_lights()
    out["OVEN_BOLT"] = bc.bolt(18, 30)
    # boiling pot
    out["BOILINGPOT"] = boiling_pot()
    out["BOILINGPOT_FRONT"] = pot_front()
    out["BOILINGPOT_LIGHTS"] = pot_lights()
    out["BOILINGPOT_BOLT"] = bc.bolt(18, 30)
    out["BOILINGPOTANIM_BOILBACK"] = boil_surface(60, 20, 4, True)
    out["BOILINGPOTANIM_BOILFRONT"] = boil_surface(60, 16, 4, True)
    out["BOILINGPOTANIM_BOILFLAME"] = flames(76, 24, 4)
    out["BOILINGPOTANIM_BOILSTEAM"] = steam(56, 50, 6, True)
    out["BOILINGPOTANIM_SIMMERBACK"] = boil_surface(56, 16, 4, False)
    out["BOILINGPOTANIM_SIMMERFRONT"] = boil_surface(56, 12, 4, False)
    out["BOILINGPOTANIM_SIMMERSTEAM"] = steam(56, 30, 6, False)
    out["BOILINGPOTANIM_SIMMERFLAME"] = flames(60, 12, 4, blue=True)
    # toaster
    out["TOASTER"] = toaster()
    out["TOASTER_SHADOW"] = S(120, 30, [("box", 6, 6, 108, 16, 8)])
    out["TOASTER_MASK_LEFT"] = toaster_mask(0)
    out["TOASTER_MASK_RIGHT"] = toaster_mask(1)
    out["TOASTER_KNOB"] = toaster_knob()
    out["TOASTER_BOLT"] = bc.bolt(18, 22)
    # drinks: the cabinets at 461, 504 and 533 overlap, so each draws its own
    # column: 461-506, 506-551 and 551-590. Soda tanks hold the bubble areas
    # (468-504 x 0-68, 509-549 x 0-73, 553-586 x 0-69).
    out["ORANGE_MACHINE"] = drink_machine(50, (0, 45), (7, 0, 36, 68), "soda", bc.ORANGE, bc.ORANGE, lab_orange)
    out["MILK_MACHINE"] = drink_machine(50, (0, 45), (7, 0, 32, 68), "milk", hx("#5aa9e6"), bc.MILK, lab_milk)
    out["COLA_MACHINE"] = drink_machine(50, (2, 47), (5, 0, 40, 73), "soda", ak.KETCHUP, bc.COLA, lab_cola)
    out["OJ_MACHINE"] = drink_machine(50, (2, 47), (5, 0, 40, 73), "juice", hx("#ffab3a"), bc.ORANGE, lab_orange)
    out["LEMONLIME_MACHINE"] = drink_machine(57, (18, 57), (21, 0, 33, 69), "soda", ak.LETTUCE, bc.LIME,
                                             lab_lime)
    out["COFFEE_MACHINE"] = drink_machine(57, (18, 57), (22, 0, 31, 69), "coffee", hx("#4a3a34"), None,
                                          lab_coffee)
    out["ORANGE_NOZZLE"] = nozzle(50, 475 - 459)
    out["MILK_NOZZLE"] = nozzle(50, 475 - 460)
    out["COLA_NOZZLE"] = nozzle(50, 534 - 506)
    out["OJ_NOZZLE"] = nozzle(50, 534 - 506, hx("#ffab3a"))
    # spouts over the streams: orange/milk x 475, cola/juice 534, lemon-lime/coffee 588
    out["LEMONLIME_NOZZLE"] = nozzle(45, 588 - 549)
    out["COFFEE_NOZZLE"] = coffee_nozzle(45, 588 - 549)
    for name, rgb in (("ORANGE", bc.ORANGE), ("MILK", bc.MILK), ("COLA", bc.COLA), ("LIME", bc.LIME)):
        out[name + "_ANIM"] = streams(10, 55, 7, rgb, 0, 6, thick=5)
    # cup platforms and lamp gauges: (name, platform width, gauge width)
    for name, pw, gw in (("ORANGE", 48, 44), ("COLA", 42, 36), ("LIME", 42, 30), ("ONIONRING", 44, 44),
                         ("FRIES", 40, 36), ("CURLYFRIES", 40, 30)):
        out["PLATFORM_" + name] = bc.platform(pw, 20)
        out["PLATFORMLIGHT_" + name] = bc.gauge(gw, 8)
    # The drink cabinets' shadows lie below their cup trays (orange (484, 120)
    # under the tray at (448, 96), cola (443, 134) under (509, 99), lemon-lime
    # (566, 134) under (564, 96)): each tray stands on a short column whose
    # foot ends on its shadow's top edge, and the shadow is the foot's soft
    # contact shadow, a little to the right (light from the upper left). The
    # orange foot is wide, to reach over its shadow's left edge.
    for name, plat, (tx, ty), pw, (sx, sy), sw, foot_w in (
            ("ORANGE", "ORANGE", (448, 96), 48, (484, 120), 80, 40),
            ("COLA", "COLA", (509, 99), 42, (443, 134), 110, 22),
            ("LEMONLIME", "LIME", (564, 96), 42, (566, 134), 80, 22)):
        out["PLATFORM_" + plat] = bc.platform(pw, 20, foot=sy + 1 - ty, foot_w=foot_w)
        foot_x = tx + pw / 2 + (8 if foot_w > 22 else 3)
        cx = max(foot_x - sx, 12)
        out[name + "_MACHINE_SHADOW"] = bc.foot_shadow(sw, 30, cx, 12 if name == "ORANGE" else 16, 5)
    # sides: cabinets, baskets, hoppers and kettles
    # the bank of fryers: bodies at x 221, 247 and 289 overlap, so each draws
    # its own column: 221-262, 260-307 and 307-358 (baskets at 209, 262, 313)
    for name, w, span, label, rgb in (("ONIONRING", 60, (0, 41), lab_rings, "#e8b24a"),
                                      ("FRENCHFRY", 60, (13, 60), lab_fries, "#e8573f"),
                                      ("CURLYFRY", 70, (18, 69), lab_curly, "#3aa6a0")):
        out[name + "_MACHINE"] = fryer_body(w, span, label, hx(rgb))
    # shadows at (173, 0), (196, 0) and (212, 0), left of their bodies' columns
    # (221-262, 260-307, 307-358, the cabinets from y 10 to 103): each shadow
    # is its column moved 6 px right and 5 down, on the back counter only
    # (from y 72: none on the window band behind), so that the bank casts a
    # soft rim to its lower right (light from the upper left) and nothing
    # shows left of it
    for name, at, (c0, c1), sw in (("ONIONRING", 173, (221, 262), 110), ("FRENCHFRY", 196, (260, 307), 132),
                                   ("CURLYFRY", 212, (307, 358), 166)):
        out[name + "_MACHINE_SHADOW"] = S(sw, 125, [("box", c0 - at + 6, 72, c1 - c0, 36, 7)], soft=3)
    for k in ("ONIONRINGS", "FRIES", "CURLYFRIES"):
        out["CAGEBACK_" + k] = basket(False)
        out["CAGE_" + k] = basket(True)
    out["SIDE_OIL"] = side_oil()
    out["INDIVIDUAL_FRIES"] = single_fries()
    out["INDIVIDUAL_ONIONRINGS"] = single_rings()
    out["INDIVIDUAL_CURLYFRIES"] = single_curly()
    out["FLAKES_SHAKE"] = hopper("flakes")
    out["FRUITYOS_SHAKE"] = hopper("fruityos")
    out["OATMEAL_SHAKE"] = hopper("oatmeal")
    out["CHICKENSOUP_SHAKE"] = hopper("chicken")
    out["TOMATOSOUP_SHAKE"] = hopper("tomato")
    out["POTATOSOUP_SHAKE"] = hopper("potato")
    out["OATMEAL_POUR"] = streams(22, 80, 26, hx("#e8d4a8"), 6, 20, thick=9)
    out["CHICKENSOUP_POUR"] = streams(22, 80, 26, hx("#f2d27a"), 6, 20, thick=7)
    out["TOMATOSOUP_POUR"] = streams(22, 80, 26, hx("#d8402f"), 6, 20, thick=7)
    out["POTATOSOUP_POUR"] = streams(22, 80, 26, hx("#efe0c0"), 6, 20, thick=7)
    # ice cream
    # (name, width, flavour, spout x, spout tip y, box span, lever pivot, platform, gauge): spouts over
    # the streams at 643, 700 and 765 (tops y 66, 73, 74); levers turn about (645, 57), (700, 64), (763, 65)
    for name, w, rgb, nx, ty, span, piv, pw, gw in (
            ("VANILLA", 45, bc.VANILLA, 643 - 638, 66 - 32, (1, 44), (7, 25), 52, 50),
            ("CHOCOLATE", 52, bc.CHOC, 700 - 677, 73 - 35, (1, 51), (23, 29), 46, 44),
            ("STRAWBERRY", 60, bc.STRAWB, 765 - 729, 74 - 36, (12, 59), (34, 29), 56, 44)):
        out[name + "_MACHINE"] = softserve_head(w, rgb, nx, ty, span, piv)
        out["PLATFORM_" + name] = bc.platform(pw, 18)
        out["PLATFORMLIGHT_" + name] = bc.gauge(gw, 8)
        stream_rgb = ak.shade(rgb, 0.15) if name == "CHOCOLATE" else rgb
        out["STREAM_" + name] = streams(30, 70, 41, stream_rgb, 20, 41, thick=13, rest_empty=True, soft=True)
    out["VANILLA_MACHINE_SHADOW"] = S(60, 40, [("box", 6, 6, 48, 26, 10)])
    out["CHOCOLATE_MACHINE_SHADOW"] = S(60, 40, [("box", 6, 6, 48, 26, 10)])
    # the strawberry head's shadow falls at (768, 165), on the back counter's trim under its tray: a thin soft
    # band where the tray's lip shades the trim, not a dark block on the bare wall
    out["STRAWBERRY_MACHINE_SHADOW"] = S(32, 40, [("box", 0, 4, 30, 7, 3)], soft=2, alpha=0.55)
    out["KNOB_VANILLA"] = knob_cels(bc.VANILLA)
    out["KNOB_CHOCOLATE"] = knob_cels(bc.CHOC)
    out["KNOB_STRAWBERRY"] = knob_cels(bc.STRAWB)
    # condiments (nozzle tips over the dishes: ketchup 142, mustard 69, ranch 215)
    out["KETCHUP_MACHINE"] = pump(100, 142 - 59, ak.KETCHUP, ak.shade(ak.KETCHUP, -0.1), lab_tomato)
    out["SYRUP_MACHINE"] = pump(100, 142 - 59, hx("#b5651d"), hx("#8a4a2a"), lab_drop)
    out["MUSTARD_MACHINE"] = pump(95, 69, ak.MUSTARD, ak.shade(ak.MUSTARD, -0.1), lab_seed)
    out["WHIPCREAM_MACHINE"] = pump(95, 69, hx("#f4f4f8"), ak.KETCHUP, can=True)
    out["RANCH_MACHINE"] = pump(80, 215 - 174, hx("#f4f1e6"), ak.LETTUCE, lab_leaf)
    # Their shadows (ketchup at (84, 334), mustard (0, 364), ranch (182, 320))
    # are the soft contact shadows under the pump's stand (bottom at the
    # body's y + 103) and under the cup tray (bottom 18 px below the tray's
    # place: (118, 339), (42, 360), (191, 334)), each a little to the right.
    shadows = {"KETCHUP": [(12, 7, 32, 4), (61, 24, 26, 5)],
               "MUSTARD": [(37, 0, 32, 4), (72, 15, 29, 5)],
               "RANCH": [(19, 16, 24, 4), (36, 32, 26, 5)]}
    for name, sw, pw, gw in (("KETCHUP", 110, 48, 36), ("MUSTARD", 110, 54, 30), ("RANCH", 90, 48, 40)):
        out[name + "_MACHINE_SHADOW"] = bc.contact_shadow(sw, 40, shadows[name], alpha=0.8)
        out["PLATFORM_" + name] = bc.platform(pw, 20)
        out["PLATFORMLIGHT_" + name] = bc.gauge(gw, 8)
    out["STREAM_KETCHUP"] = streams(24, 80, 61, ak.KETCHUP, 20, 41, cx=12, thick=6)
    out["STREAM_SYRUP"] = streams(24, 80, 61, hx("#b5651d"), 20, 41, cx=12, thick=6)
    out["STREAM_MUSTARD"] = streams(44, 80, 61, ak.MUSTARD, 20, 41, cx=22, thick=6)
    out["STREAM_WHIP"] = streams(44, 80, 61, hx("#fbfbf4"), 20, 41, cx=22, thick=10, soft=True)
    out["STREAM_RANCH"] = streams(24, 80, 61, hx("#f4f1e6"), 20, 41, cx=4, thick=6)
    out["SPLOOGE_KETCHUP"] = splooge(ak.KETCHUP)
    out["SPLOOGE_MUSTARD"] = splooge(ak.MUSTARD)
    out["SPLOOGE_RANCH"] = splooge(hx("#f4f1e6"))
    out["SPLOOGE_SYRUP"] = splooge(hx("#b5651d"))
    out["SPLOOGE_WHIP"] = splooge(hx("#fbfbf4"), swirl=True)
    return out
