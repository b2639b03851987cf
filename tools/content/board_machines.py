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
    """Back image at (666, 220); the spout over the cup at (685, 325): the
    stream starts at (679, 261)."""
    surf, ctx = bc.canvas(w, h)
    # stand
    ctx.rectangle(44, 40, 10, 55)
    bc.paint(ctx, bc.STEEL_DARK, lw=2.5)
    # the warmer pot
    bc.rrect(ctx, 6, 6, 48, 36, 12)
    bc.paint(ctx, hx("#8a4a2a"), lw=3)
    bc.ellipse(ctx, 30, 8, 24, 6)
    bc.paint(ctx, hx("#5a2e1c"), lw=2.5)
    bc.rrect(ctx, 12, 18, 36, 10, 5)
    ctx.set_source_rgb(*ak.CREAM)
    ctx.fill()
    ctx.move_to(16, 23)
    for k in range(6):
        ctx.line_to(20 + k * 5, 21 + 4 * (k % 2))
    ctx.set_source_rgb(*bc.CHOC)
    ctx.set_line_width(2)
    ctx.stroke()
    # spout over the stream, which starts at local (13..29, 41)
    bc.poly(ctx, [(14, 36), (28, 36), (24, 42), (18, 42)])
    bc.paint(ctx, bc.STEEL, lw=2.5)
    # drips
    bc.ellipse(ctx, 46, 10, 3, 5)
    ctx.set_source_rgb(*bc.CHOC)
    ctx.fill()
    return bc.rgba(surf)


# ---------------------------------------------------------------- oven

OVEN_RED = hx("#c8453a")


def oven(w=150, h=110):
    surf, ctx = bc.canvas(w, h)
    bc.rrect(ctx, 2, 8, w - 4, h - 10, 14)
    bc.paint(ctx, OVEN_RED, lw=3)
    bc.rrect(ctx, 30, 0, 60, 14, 5)  # vent on top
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
        ctx.rectangle(x, 56, 8, 24)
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
        bc.rrect(ctx, 40 + s * 38 - 5, 16, 10, 6, 3)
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

def drink_machine(w, liquid, window, kind, label):
    """A dispenser cabinet: a see-through tank (the window, local rect) over
    a niche where the cup stands."""
    surf, ctx = bc.canvas(w, 100)
    bc.rrect(ctx, 1.5, 1.5, w - 3, 97, 8)
    bc.paint(ctx, BODY, lw=3)
    bc.rrect(ctx, 3, 66, w - 6, 5, 2.5)  # a stripe in the drink's colour
    ctx.set_source_rgb(*ak.shade(liquid, -0.1) if kind == "soda" else ak.KETCHUP)
    ctx.fill()
    # the niche
    bc.rrect(ctx, 5, 74, w - 10, 22, 6)
    ctx.set_source_rgb(*ak.shade(BODY, -0.35))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    wx, wy, ww, wh = window
    bc.rrect(ctx, wx, 4, ww, wh - 4, 6)
    if kind == "soda":
        g = cairo.LinearGradient(wx, 0, wx + ww, 0)
        g.add_color_stop_rgb(0, *ak.shade(liquid, 0.2))
        g.add_color_stop_rgb(1, *ak.shade(liquid, -0.2))
        ctx.set_source(g)
        ctx.fill_preserve()
    else:
        ctx.set_source_rgb(*liquid)
        ctx.fill_preserve()
    ak.stroke_outline(ctx, 2.5)
    bc.rrect(ctx, wx + 3, 8, 4, wh - 16, 2)
    for yy in (wh * 0.35, wh * 0.7):  # tank bands
        ctx.rectangle(wx, yy, ww, 2)
        ctx.set_source_rgba(*bc.OUT, 0.25)
        ctx.fill()
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.fill()
    # label badge on the tank
    lx = wx + ww / 2
    ly = window[3] - 14
    bc.ellipse(ctx, lx, ly, 9, 9)
    bc.paint(ctx, ak.CREAM, lw=2)
    label(ctx, lx, ly)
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
    bc.ellipse(ctx, x, y, 3.5, 5)
    bc.paint(ctx, hx("#6b3b24"), lw=1.25)
    bc.line(ctx, x, y - 4, x, y + 4, ak.CREAM, 1)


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

def fryer_body(w, basket_x, label, colour):
    """Cabinet of a fryer/cereal/soup station: an oil well at the top (the
    basket hangs there) and a niche for the container below."""
    surf, ctx = bc.canvas(w, 105)
    bc.rrect(ctx, 1.5, 8, w - 3, 95, 8)
    bc.paint(ctx, colour, lw=3)
    bc.rrect(ctx, 6, 14, w - 12, 26, 6)
    ctx.set_source_rgb(*hx("#3a2e26"))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    bc.ellipse(ctx, w / 2, 20, w / 2 - 10, 3)
    ctx.set_source_rgba(*hx("#f2c232"), 0.6)
    ctx.fill()
    bc.rrect(ctx, 5, 48, w - 10, 52, 6)
    ctx.set_source_rgb(*ak.shade(colour, -0.35))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    bc.rrect(ctx, 3, 0, w - 6, 12, 5)
    bc.paint(ctx, bc.STEEL, lw=2.5)
    label(ctx, w - 12, 44)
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
    """A fryer basket (46 x 42): back half behind the pieces, front half
    (wire mesh with a handle) over them."""
    surf, ctx = bc.canvas(46, 42)
    if not front:
        bc.rrect(ctx, 4, 10, 38, 28, 6)
        ctx.set_source_rgba(*hx("#3a3430"), 0.85)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 2)
        return bc.rgba(surf)
    ctx.save()
    bc.rrect(ctx, 4, 18, 38, 20, 6)
    ctx.clip()
    ctx.set_source_rgb(*bc.STEEL)
    ctx.set_line_width(1.3)
    for x in range(-20, 60, 5):
        ctx.move_to(x, 18)
        ctx.line_to(x + 20, 38)
        ctx.move_to(x + 20, 18)
        ctx.line_to(x, 38)
    ctx.stroke()
    ctx.restore()
    bc.rrect(ctx, 4, 18, 38, 20, 6)
    ak.stroke_outline(ctx, 2)
    bc.rrect(ctx, 2, 16, 42, 5, 2.5)
    bc.paint(ctx, bc.STEEL, lw=1.8)
    ctx.rectangle(20, 2, 6, 15)
    bc.paint(ctx, hx("#3a3430"), lw=1.8)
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

def softserve_head(w, flavour, nx):
    """A soft-serve head: a chunky rounded freezer box in the flavour's
    colour on a steel column (behind the cup), its swirl nozzle sticking out
    at the left over the cup (local x `nx`, tip at y 34)."""
    surf, ctx = bc.canvas(w, 100)
    shell = ak.mix(flavour, ak.CREAM, 0.3)
    # the column down to the drip tray
    bc.rrect(ctx, nx + 6, 40, w - nx - 12, 58, 6)
    bc.paint(ctx, bc.STEEL, lw=3, light=0.45)
    bc.rrect(ctx, nx + 11, 56, w - nx - 22, 34, 4)
    ctx.set_source_rgb(*ak.shade(bc.STEEL, -0.4))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    # the freezer box with a domed lid
    bc.rrect(ctx, nx + 1, 6, w - nx - 3, 40, 12)
    bc.paint(ctx, shell, lw=3, light=0.35)
    ctx.new_path()
    ctx.arc((nx + w) / 2, 10, (w - nx) / 2 - 6, math.pi, 2 * math.pi)
    ctx.close_path()
    bc.paint(ctx, ak.shade(shell, 0.25), lw=2.5)
    bc.rrect(ctx, nx + 5, 30, w - nx - 11, 6, 3)
    ctx.set_source_rgb(*ak.shade(flavour, -0.25))
    ctx.fill()
    # a cone badge on the box
    bx = (nx + w) / 2 + 2
    bc.poly(ctx, [(bx - 5, 20), (bx + 5, 20), (bx, 30)])
    bc.paint(ctx, ak.BUN, lw=1.5)
    bc.ellipse(ctx, bx, 17, 6, 5)
    bc.paint(ctx, flavour, lw=1.5, light=0.4)
    # the swirl nozzle
    bc.rrect(ctx, max(0, nx - 9), 16, 22, 12, 5)
    bc.paint(ctx, bc.STEEL, lw=2.5, light=0.5)
    bc.poly(ctx, [(nx - 7, 27), (nx + 7, 27), (nx + 3, 35), (nx - 3, 35)])
    bc.paint(ctx, bc.STEEL_DARK, lw=2)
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
    # drinks (windows: orange 7..43 x 0..68, cola 5..45 x 0..73, lemon-lime 20..53 x 0..69)
    out["ORANGE_MACHINE"] = drink_machine(50, bc.ORANGE, (7, 0, 36, 68), "soda", lab_orange)
    out["MILK_MACHINE"] = drink_machine(50, bc.MILK, (7, 0, 36, 68), "still", lab_milk)
    out["COLA_MACHINE"] = drink_machine(50, bc.COLA, (5, 0, 40, 72), "soda", lab_cola)
    out["OJ_MACHINE"] = drink_machine(50, hx("#ffab3a"), (5, 0, 40, 72), "still", lab_orange)
    out["LEMONLIME_MACHINE"] = drink_machine(57, bc.LIME, (20, 0, 33, 69), "soda", lab_lime)
    out["COFFEE_MACHINE"] = drink_machine(57, hx("#4a2a1c"), (20, 0, 33, 69), "still", lab_coffee)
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
    for name in ("ORANGE", "COLA", "LEMONLIME"):
        out[name + "_MACHINE_SHADOW"] = S(80, 30, [("box", 4, 4, 72, 20, 8)])
    # sides: cabinets, baskets, hoppers and kettles
    for name, w, label, rgb in (("ONIONRING", 60, lab_rings, "#e8b24a"), ("FRENCHFRY", 60, lab_fries, "#e8573f"),
                                ("CURLYFRY", 70, lab_curly, "#3aa6a0")):
        out[name + "_MACHINE"] = fryer_body(w, 0, label, hx(rgb))
        out[name + "_MACHINE_SHADOW"] = S(w + 20, 110, [("box", w / 2, 10, w - 14, 94, 10)])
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
    # ice cream (nozzles over the cups: vanilla 643, chocolate 698, strawberry 765)
    for name, w, rgb, nx, pw, gw in (("VANILLA", 45, bc.VANILLA, 643 - 638, 52, 50),
                                     ("CHOCOLATE", 52, bc.CHOC, 698 - 677, 46, 44),
                                     ("STRAWBERRY", 60, bc.STRAWB, 765 - 729, 56, 44)):
        out[name + "_MACHINE"] = softserve_head(w, rgb, nx)
        out["PLATFORM_" + name] = bc.platform(pw, 18)
        out["PLATFORMLIGHT_" + name] = bc.gauge(gw, 8)
        stream_rgb = ak.shade(rgb, 0.15) if name == "CHOCOLATE" else rgb
        out["STREAM_" + name] = streams(30, 70, 41, stream_rgb, 20, 41, thick=13, rest_empty=True, soft=True)
    out["VANILLA_MACHINE_SHADOW"] = S(60, 40, [("box", 6, 6, 48, 26, 10)])
    out["CHOCOLATE_MACHINE_SHADOW"] = S(60, 40, [("box", 6, 6, 48, 26, 10)])
    out["STRAWBERRY_MACHINE_SHADOW"] = S(32, 40, [("box", 2, 6, 34, 26, 10)])
    out["KNOB_VANILLA"] = knob_cels(bc.VANILLA)
    out["KNOB_CHOCOLATE"] = knob_cels(bc.CHOC)
    out["KNOB_STRAWBERRY"] = knob_cels(bc.STRAWB)
    # condiments (nozzle tips over the dishes: ketchup 142, mustard 69, ranch 215)
    out["KETCHUP_MACHINE"] = pump(100, 142 - 59, ak.KETCHUP, ak.shade(ak.KETCHUP, -0.1), lab_tomato)
    out["SYRUP_MACHINE"] = pump(100, 142 - 59, hx("#b5651d"), hx("#8a4a2a"), lab_drop)
    out["MUSTARD_MACHINE"] = pump(95, 69, ak.MUSTARD, ak.shade(ak.MUSTARD, -0.1), lab_seed)
    out["WHIPCREAM_MACHINE"] = pump(95, 69, hx("#f4f4f8"), ak.KETCHUP, can=True)
    out["RANCH_MACHINE"] = pump(80, 215 - 174, hx("#f4f1e6"), ak.LETTUCE, lab_leaf)
    for name, sw, pw, gw in (("KETCHUP", 110, 48, 36), ("MUSTARD", 110, 54, 30), ("RANCH", 90, 48, 40)):
        out[name + "_MACHINE_SHADOW"] = S(sw, 40, [("box", 6, 8, sw - 14, 24, 10)])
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
