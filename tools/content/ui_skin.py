"""Dialog skin and controls: cursors, dialog panel, button sheets, slider,
check boxes, radio and jukebox buttons, scroll bar, picture frame, screen
frame, boxes of the level screens, speech bubbles, the loading bar."""
import math

import cairo
import numpy as np

import artkit as ak
import ui_kit as k

RIM_RED = ak.hex_rgb("#c8372a")
RIM_TEAL = ak.TEAL
PANEL_CREAM = ak.CREAM
INNER_CREAM = ak.hex_rgb("#fff8ea")


# ---------------------------------------------------------------- cursors

def _cursor_pointer():
    surf, ctx = k.new(32, 32)
    ctx.translate(10, 10)
    ctx.move_to(0, 0)
    for p in ((0, 17), (4.5, 13), (7.5, 20), (10.5, 18.5), (7.5, 12), (13, 12)):
        ctx.line_to(*p)
    ctx.close_path()
    k.fill_stroke(ctx, ak.WHITE, 1.6, (0, 0, 14, 20), dark=-0.12)
    return surf


def _hand(ctx, closed):
    # palm
    k.rrect(ctx, 6, 14, 18, 14, 5)
    k.fill_stroke(ctx, ak.WHITE, 1.6, (6, 14, 24, 28), dark=-0.12)
    fingers = [(7, 4), (11.5, 2), (16, 3), (20.5, 6)] if not closed else [(7, 11), (11.5, 10), (16, 10), (20.5, 11)]
    for i, (fx, fy) in enumerate(fingers):
        if not closed and i > 0:
            fy = 10 + i * 0.3
        k.rrect(ctx, fx - 2.2, fy, 4.4, 18 - fy + 2, 2.2)
        k.fill_stroke(ctx, ak.WHITE, 1.4, (fx - 2, fy, fx + 2, 20), dark=-0.12)
    # thumb
    ctx.save()
    ctx.translate(6, 20)
    ctx.rotate(-0.7 if not closed else -0.2)
    k.rrect(ctx, -8, -2.2, 9, 4.4, 2.2)
    k.fill_stroke(ctx, ak.WHITE, 1.4, (-8, -2, 1, 2), dark=-0.12)
    ctx.restore()


def _cursor_hand():
    surf, ctx = k.new(32, 32)
    ctx.translate(2, 0)
    # pointing hand: index finger up at (10, 2)
    k.rrect(ctx, 5, 13, 17, 15, 5)
    k.fill_stroke(ctx, ak.WHITE, 1.6, (5, 13, 22, 28), dark=-0.12)
    k.rrect(ctx, 5.8, 2, 4.6, 17, 2.3)
    k.fill_stroke(ctx, ak.WHITE, 1.4, (6, 2, 10, 19), dark=-0.12)
    for fx in (12.5, 17):
        k.rrect(ctx, fx - 2.2, 11.5, 4.4, 7, 2.2)
        k.fill_stroke(ctx, ak.WHITE, 1.4, (fx - 2, 11, fx + 2, 18), dark=-0.12)
    k.rrect(ctx, 19.5, 13, 4.2, 7, 2.1)
    k.fill_stroke(ctx, ak.WHITE, 1.4, (19, 13, 24, 20), dark=-0.12)
    ctx.save()
    ctx.translate(6, 21)
    ctx.rotate(-0.6)
    k.rrect(ctx, -7, -2.2, 8, 4.4, 2.2)
    k.fill_stroke(ctx, ak.WHITE, 1.4, (-7, -2, 1, 2), dark=-0.12)
    ctx.restore()
    return surf


def _cursor_dragging():
    surf, ctx = k.new(32, 32)
    ctx.translate(1, 0)
    _hand(ctx, True)
    return surf


def _cursor_text():
    surf, ctx = k.new(32, 32)
    ctx.move_to(6, 3)
    ctx.curve_to(9, 3, 10, 4, 10, 6)
    ctx.line_to(10, 24)
    ctx.curve_to(10, 26, 9, 27, 6, 27)
    ctx.move_to(14, 3)
    ctx.curve_to(11, 3, 10, 4, 10, 6)
    ctx.move_to(14, 27)
    ctx.curve_to(11, 27, 10, 26, 10, 24)
    ctx.move_to(7, 15)
    ctx.line_to(13, 15)
    path = ctx.copy_path()
    ctx.set_line_width(4.2)
    k.set_rgb(ctx, k.OUT)
    ctx.stroke()
    ctx.append_path(path)
    ctx.set_line_width(1.8)
    k.set_rgb(ctx, ak.WHITE)
    ctx.stroke()
    return surf


# ---------------------------------------------------------------- panels

def dialog_back():
    """144 x 144 nine-part panel, 48-px corners: soft shadow, red rim, cream
    card. Every band crossing the middle third is uniform along it."""
    w = h = 144
    surf, ctx = k.new(w, h)
    # drop shadow (right and bottom), built from a blurred rounded rect
    sh, sctx = k.new(w, h)
    k.rrect(sctx, 8, 10, w - 12, h - 12, 24)
    k.set_rgb(sctx, (0.16, 0.1, 0.06), 0.55)
    sctx.fill()
    sh_rgba = ak.to_rgba(sh)
    blurred = np.zeros_like(sh_rgba)
    a = k._box_blur(sh_rgba[:, :, 3].astype(np.float32), 3)
    blurred[:, :, 0:3] = (40, 26, 16)
    blurred[:, :, 3] = np.clip(a, 0, 255).astype(np.uint8)
    # make the shadow uniform along the middle thirds
    blurred[48:96, :, 3] = blurred[72:73, :, 3]
    blurred[:, 48:96, 3] = blurred[:, 72:73, 3]
    k.paste(ctx, blurred, 0, 0)
    # rim and card
    k.rrect(ctx, 3, 3, w - 12, h - 12, 26)
    k.set_rgb(ctx, RIM_RED)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 3)
    # rim shading: lighter top band, darker bottom band (uniform along edges)
    ctx.save()
    k.rrect(ctx, 3, 3, w - 12, h - 12, 26)
    ctx.clip()
    k.vgrad(ctx, 0, 3, 20, [(0, ak.shade(RIM_RED, 0.3)), (1, RIM_RED)])
    ctx.rectangle(0, 0, w, 20)
    ctx.fill()
    k.vgrad(ctx, 0, h - 26, h - 9, [(0, RIM_RED), (1, ak.shade(RIM_RED, -0.25))])
    ctx.rectangle(0, h - 26, w, 20)
    ctx.fill()
    ctx.restore()
    k.rrect(ctx, 3, 3, w - 12, h - 12, 26)
    ak.stroke_outline(ctx, 3)
    # cream card
    k.rrect(ctx, 14, 14, w - 34, h - 34, 16)
    k.set_rgb(ctx, PANEL_CREAM)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    # mustard piping inside the card
    k.rrect(ctx, 20, 20, w - 46, h - 46, 11)
    k.set_rgb(ctx, ak.MUSTARD)
    ctx.set_line_width(2)
    ctx.stroke()
    # small rivets in the corners of the rim
    for (x, y) in ((9, 9), (w - 15, 9), (9, h - 15), (w - 15, h - 15)):
        k.circle(ctx, x, y, 2.2)
        k.fill_stroke(ctx, ak.CHROME, 1, (x - 2, y - 2, x + 2, y + 2))
    return surf


def pill_sheet(w, ch, base, lw=2.0, arrow=0, radius=None, over=0.22):
    """Three looks stacked (normal, over, pressed) of a push button, each a
    nine-part box of equal thirds: radius within a third, shading in three
    horizontal bands (flat middle band) so edges and centre tile."""
    surf, ctx = k.new(w, ch * 3)
    third = ch / 3
    r = radius if radius is not None else min(third, w / 3) - 2
    looks = [(base, 0), (ak.shade(base, over), 0), (ak.shade(base, -0.2), 1.5)]
    for i, (col, dy) in enumerate(looks):
        y0 = i * ch
        ctx.save()
        ctx.rectangle(0, y0, w, ch)
        ctx.clip()
        # under-shadow lip (darker base), the face sits on it unless pressed
        k.rrect(ctx, 1.5, y0 + 2.5, w - 3, ch - 4, r)
        k.set_rgb(ctx, ak.shade(col, -0.45))
        ctx.fill_preserve()
        ak.stroke_outline(ctx, lw)
        face_h = ch - 6.5 + dy
        k.rrect(ctx, 1.5, y0 + 1.5 + dy, w - 3, face_h - dy, r)
        path = ctx.copy_path()
        k.set_rgb(ctx, col)
        ctx.fill_preserve()
        ctx.clip()
        # top highlight band within the top third
        k.vgrad(ctx, 0, y0 + 1.5 + dy, y0 + third, [(0, ak.shade(col, 0.45)), (1, col)])
        ctx.rectangle(0, y0, w, third)
        ctx.fill()
        # bottom darker band within the bottom third
        k.vgrad(ctx, 0, y0 + 2 * third, y0 + ch, [(0, col), (1, ak.shade(col, -0.25))])
        ctx.rectangle(0, y0 + 2 * third, w, third)
        ctx.fill()
        ctx.restore()
        ctx.save()
        ctx.append_path(path)
        ak.stroke_outline(ctx, lw)
        # glossy streak along the top (uniform horizontally between corners)
        ctx.move_to(r * 0.9, y0 + 4.5 + dy)
        ctx.line_to(w - r * 0.9, y0 + 4.5 + dy)
        ctx.set_line_width(max(1.5, third * 0.25))
        k.set_rgb(ctx, ak.WHITE, 0.45)
        ctx.stroke()
        if arrow:
            ax = w * 0.16 if arrow < 0 else w * 0.84
            ay = y0 + dy + (ch - 5) / 2
            s = third * 0.55
            ctx.move_to(ax - arrow * s * 0.4, ay - s)
            ctx.line_to(ax + arrow * s * 0.7, ay)
            ctx.line_to(ax - arrow * s * 0.4, ay + s)
            ctx.close_path()
            k.set_rgb(ctx, ak.CREAM)
            ctx.fill_preserve()
            ak.stroke_outline(ctx, 1.2)
        ctx.restore()
    return surf


def slider_bar():
    """Three parts side by side (left cap, groove, right cap), 12 x 14 each.
    The groove is pale: the game draws the stretch up to the knob a second
    time tinted with a strong colour (a multiply), so this one picture gives
    both the empty groove and the lit one, shading and caps alike."""
    surf, ctx = k.new(36, 14)
    y0, y1 = 2, 12
    r = (y1 - y0) / 2
    mid = (y0 + y1) / 2

    def groove(x0, x1, left, right):
        ctx.new_path()
        if left:
            ctx.arc(x0 + 2 + r, mid, r, math.pi / 2, 3 * math.pi / 2)
        else:
            ctx.move_to(x0, y1)
            ctx.line_to(x0, y0)
        if right:
            ctx.arc(x1 - 2 - r, mid, r, -math.pi / 2, math.pi / 2)
        else:
            ctx.line_to(x1, y0)
            ctx.line_to(x1, y1)
        ctx.close_path()
    for x0, left, right in ((0, True, False), (12, False, False), (24, False, True)):
        ctx.save()
        ctx.rectangle(x0, 0, 12, 14)
        ctx.clip()
        groove(x0 - (0 if left else 2), x0 + 12 + (0 if right else 2), left, right)
        # sunk into the panel: shaded under its top edge, light at the bottom
        k.vgrad(ctx, 0, y0, y1, [(0, ak.shade(ak.CREAM, -0.3)), (0.4, ak.shade(ak.CREAM, -0.08)),
                                  (1, ak.hex_rgb("#fffdf6"))])
        ctx.fill_preserve()
        ctx.set_line_width(1.5)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()
        ctx.restore()
    return surf


def slider_knob():
    surf, ctx = k.new(26, 30)
    k.rrect(ctx, 3, 2, 20, 26, 9)
    k.fill_stroke(ctx, RIM_RED, 2, (3, 2, 23, 28), dark=-0.3, light=0.35)
    for yy in (11, 15, 19):
        ctx.move_to(9, yy)
        ctx.line_to(17, yy)
    ctx.set_line_width(1.4)
    k.set_rgb(ctx, ak.shade(RIM_RED, -0.45))
    ctx.stroke()
    ak.highlight(ctx, 9, 6.5, 4, 2, 0.55)
    return surf


def checkbox():
    """28 x 56: checked on top, unchecked below."""
    surf, ctx = k.new(28, 56)
    for i in range(2):
        y = i * 28
        k.rrect(ctx, 3, y + 3, 22, 22, 5)
        k.fill_stroke(ctx, ak.WHITE, 2, (3, y + 3, 25, y + 25), dark=-0.12, light=0.0)
        k.rrect(ctx, 5.5, y + 5.5, 17, 17, 3.5)
        k.set_rgb(ctx, ak.shade(ak.CREAM, -0.08))
        ctx.set_line_width(1.2)
        ctx.stroke()
        if i == 0:
            k.check_mark(ctx, 4, y + 1, 22, ak.LETTUCE, 1.2)
    return surf


def radio(size, checked_color):
    """size x 2 size: selected look on top, unselected below."""
    surf, ctx = k.new(size, 2 * size)
    r = size / 2 - 2
    for i in range(2):
        cx, cy = size / 2, i * size + size / 2
        k.circle(ctx, cx, cy, r)
        k.fill_stroke(ctx, ak.WHITE, 2, (cx - r, cy - r, cx + r, cy + r), dark=-0.15, light=0.0)
        k.circle(ctx, cx, cy, r - 3)
        k.set_rgb(ctx, ak.shade(ak.CREAM, -0.1))
        ctx.set_line_width(1.2)
        ctx.stroke()
        if i == 0:
            rr = r * 0.55
            k.circle(ctx, cx, cy, rr)
            k.fill_stroke(ctx, checked_color, 1.4, (cx - rr, cy - rr, cx + rr, cy + rr), dark=-0.3, light=0.35)
            ak.highlight(ctx, cx - rr * 0.35, cy - rr * 0.4, rr * 0.3, rr * 0.2, 0.6)
    return surf


def juke_button(size):
    """size x 2 size: the jukebox's play button, the song now playing on top
    (a lit red button with a white play sign), every other song below (a
    cream button with a teal play sign), so that the playing row shows at a
    glance down the list."""
    surf, ctx = k.new(size, 2 * size)
    r = size / 2 - 1.5
    for i in range(2):
        cx, cy = size / 2, i * size + size / 2
        lit = i == 0
        k.circle(ctx, cx, cy, r)
        k.fill_stroke(ctx, RIM_RED if lit else ak.CREAM, 1.6, (cx - r, cy - r, cx + r, cy + r),
                      dark=-0.25 if lit else -0.12, light=0.2 if lit else 0.0)
        if lit:
            ak.highlight(ctx, cx - r * 0.4, cy - r * 0.5, r * 0.35, r * 0.2, 0.5)
        s = r * 0.5
        ctx.move_to(cx - s * 0.55, cy - s)
        ctx.line_to(cx + s * 0.95, cy)
        ctx.line_to(cx - s * 0.55, cy + s)
        ctx.close_path()
        k.fill_stroke(ctx, ak.WHITE if lit else ak.TEAL, 1.2, (cx - s, cy - s, cx + s, cy + s),
                      dark=-0.1, light=0.0)
    return surf


def inner_window():
    """36 x 36 picture frame, 12-px corners, empty centre: a 9-px wooden
    band with a 3-px shadow on the right and bottom."""
    surf, ctx = k.new(36, 36)
    # shadow band (right, bottom), uniform along the edges
    k.set_rgb(ctx, (0.15, 0.1, 0.06), 0.35)
    ctx.rectangle(3, 33, 33, 3)
    ctx.rectangle(33, 3, 3, 30)
    ctx.fill()
    # frame band 0..9 (outer) with the opening from 9 to 24
    ctx.rectangle(0, 0, 33, 33)
    ctx.rectangle(9, 9, 15, 15)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    k.set_rgb(ctx, ak.TEAL)
    ctx.fill()
    # bevel: light outer top/left, dark bottom/right
    ctx.set_line_width(2)
    k.set_rgb(ctx, ak.shade(ak.TEAL, 0.35))
    ctx.move_to(1, 32)
    ctx.line_to(1, 1)
    ctx.line_to(32, 1)
    ctx.stroke()
    k.set_rgb(ctx, ak.shade(ak.TEAL, -0.35))
    ctx.move_to(1, 32)
    ctx.line_to(32, 32)
    ctx.line_to(32, 1)
    ctx.stroke()
    # mustard inner lip
    ctx.set_line_width(1.5)
    k.set_rgb(ctx, ak.MUSTARD)
    ctx.rectangle(7.75, 7.75, 17.5, 17.5)
    ctx.stroke()
    ctx.set_line_width(1)
    k.set_rgb(ctx, k.OUT)
    ctx.rectangle(0.5, 0.5, 32, 32)
    ctx.stroke()
    ctx.rectangle(8.5, 8.5, 16, 16)
    ctx.stroke()
    return surf


def robo_head(mirror):
    surf, ctx = k.new(40, 40)
    if mirror:
        ctx.translate(40, 0)
        ctx.scale(-1, 1)
    # antenna
    ctx.move_to(22, 9)
    ctx.line_to(25, 3)
    ctx.set_line_width(2)
    k.set_rgb(ctx, k.OUT)
    ctx.stroke()
    k.circle(ctx, 25.5, 3.5, 2.5)
    k.fill_stroke(ctx, ak.KETCHUP, 1.2)
    # head dome
    k.rrect(ctx, 5, 8, 30, 27, 12)
    k.fill_stroke(ctx, ak.CHROME, 2, (5, 8, 35, 35))
    # visor
    k.rrect(ctx, 9, 15, 24, 11, 5.5)
    k.fill_stroke(ctx, ak.NIGHT, 1.5, (9, 15, 33, 26))
    for ex in (16, 26):
        k.circle(ctx, ex, 20.5, 2.6)
        k.set_rgb(ctx, ak.hex_rgb("#7ef0e0"))
        ctx.fill()
    # ear bolt and a peeking hand
    k.circle(ctx, 6, 23, 3)
    k.fill_stroke(ctx, ak.MUSTARD, 1.2)
    ctx.new_path()
    ctx.arc(20, 29, 4, 0.3, math.pi - 0.3)
    ctx.set_line_width(1.6)
    k.set_rgb(ctx, k.OUT)
    ctx.stroke()
    ak.highlight(ctx, 12, 12, 4, 2, 0.6)
    return surf


def dialog_sparkles():
    # The sparkles stand on the dialog's paper at fixed places down both
    # sides, behind whatever text a wide dialog writes there: a pale, soft
    # glint without an outline, so that dark letters over it stay as easy to
    # read as on the paper itself.
    surf, ctx = k.new(144, 24)
    sizes = [4.5, 6.5, 8.5, 10.5, 11.5, 7.5]
    glow = ak.mix(ak.MUSTARD, ak.CREAM, 0.3)
    for i, s in enumerate(sizes):
        cx, cy = 12 + 24 * i, 12
        k.sparkle_path(ctx, cx, cy, s, 0.28)
        k.set_rgb(ctx, glow, 0.75)
        ctx.fill()
        k.sparkle_path(ctx, cx, cy, s * 0.55, 0.3)
        k.set_rgb(ctx, ak.WHITE, 0.5)
        ctx.fill()
    return surf


def scrollbar_bar():
    w, h = 21, 66
    surf, ctx = k.new(w, h)
    k.rrect(ctx, 2, 1, w - 4, h - 2, 7)
    k.set_rgb(ctx, ak.shade(ak.CREAM, -0.12))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    # inner groove (uniform vertically in the middle third)
    ctx.move_to(w / 2, 8)
    ctx.line_to(w / 2, h - 8)
    ctx.set_line_width(5)
    k.set_rgb(ctx, ak.shade(ak.CREAM, -0.3))
    ctx.stroke()
    return surf


def scrollbar_thumb():
    w, h = 21, 48
    surf, ctx = k.new(w, h)
    k.rrect(ctx, 1.5, 1.5, w - 3, h - 3, 7)
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgb(0, *ak.shade(RIM_TEAL, 0.3))
    g.add_color_stop_rgb(0.45, *RIM_TEAL)
    g.add_color_stop_rgb(1, *ak.shade(RIM_TEAL, -0.3))
    ctx.set_source(g)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.6)
    # No grip lines: the middle third is repeated along a long thumb, and
    # lines in it came out as clusters of ribs all down the thumb. A light
    # stripe on the lit side, uniform along it, instead.
    ctx.move_to(6, 9)
    ctx.line_to(6, h - 9)
    ctx.set_line_width(2)
    k.set_rgb(ctx, ak.shade(RIM_TEAL, 0.5), 0.7)
    ctx.stroke()
    return surf


def scroll_arrow(up):
    surf, ctx = k.new(22, 44)
    for i in range(2):
        y = i * 22
        dy = 1 if i else 0
        col = RIM_TEAL if i == 0 else ak.shade(RIM_TEAL, -0.25)
        k.circle(ctx, 11, y + 11 + dy, 9.5)
        k.fill_stroke(ctx, col, 1.6, (1, y + 1, 21, y + 21))
        s = 4.5
        cy = y + 11 + dy
        d = -1 if up else 1
        ctx.move_to(11 - s, cy - d * s * 0.45)
        ctx.line_to(11, cy + d * s * 0.75)
        ctx.line_to(11 + s, cy - d * s * 0.45)
        ctx.set_line_width(2.6)
        k.set_rgb(ctx, ak.CREAM)
        ctx.stroke()
        if i == 0:
            ak.highlight(ctx, 7, y + 6, 3, 1.6, 0.5)
    return surf


# ---------------------------------------------------------------- screen frame

FRAME = ak.hex_rgb("#b8392c")


def _frame_strip(w, h, vertical):
    surf, ctx = k.new(w, h)
    k.set_rgb(ctx, FRAME)
    ctx.paint()
    t = w if vertical else h
    # bevel stripes parallel to the edge
    if vertical:
        g = cairo.LinearGradient(0, 0, w, 0)
    else:
        g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *ak.shade(FRAME, -0.3))
    g.add_color_stop_rgb(0.35, *ak.shade(FRAME, 0.2))
    g.add_color_stop_rgb(0.7, *FRAME)
    g.add_color_stop_rgb(1, *ak.shade(FRAME, -0.35))
    ctx.set_source(g)
    ctx.paint()
    # mustard piping and dark edge lines
    k.set_rgb(ctx, ak.MUSTARD)
    if vertical:
        ctx.rectangle(t * 0.55, 0, 2, h)
    else:
        ctx.rectangle(0, t * 0.55, w, 2)
    ctx.fill()
    k.set_rgb(ctx, k.OUT)
    if vertical:
        ctx.rectangle(0, 0, 1.2, h)
        ctx.rectangle(w - 1.2, 0, 1.2, h)
    else:
        ctx.rectangle(0, 0, w, 1.2)
        ctx.rectangle(0, h - 1.2, w, 1.2)
    ctx.fill()
    # rivets
    step = 48
    n = (h if vertical else w) // step
    for i in range(n):
        p = step / 2 + i * step
        x, y = (t / 2, p) if vertical else (p, t / 2)
        if vertical:
            x = t * 0.28
        else:
            y = t * 0.28
        k.circle(ctx, x, y, 1.8)
        k.fill_stroke(ctx, ak.CHROME, 0.8, (x - 2, y - 2, x + 2, y + 2))
    return surf


def _frame_fillet(w, h):
    """The plain frame corner: a small rounded fillet where the right and
    bottom strips (16 px) meet and a brass rivet, nothing higher, so the
    screen's own buttons in the bottom row stay clear."""
    surf, ctx = k.new(w, h)
    ix, iy, r = w - 16, h - 16, 10
    ctx.move_to(ix + 1, iy - r)
    ctx.line_to(ix + 1, iy + 1)
    ctx.line_to(ix - r, iy + 1)
    ctx.curve_to(ix - r * 0.45, iy + 1, ix + 1, iy - r * 0.45, ix + 1, iy - r)
    ctx.close_path()
    k.set_rgb(ctx, ak.shade(FRAME, -0.1))
    ctx.fill()
    ctx.move_to(ix - r, iy + 0.6)
    ctx.curve_to(ix - r * 0.45, iy + 0.6, ix + 0.6, iy - r * 0.45, ix + 0.6, iy - r)
    ctx.set_line_width(1.2)
    k.set_rgb(ctx, k.OUT)
    ctx.stroke()
    ctx.arc(w - 8, h - 8, 3.5, 0, 2 * math.pi)
    k.set_rgb(ctx, ak.MUSTARD)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1)
    return surf


def screen_frame_corner(w, h, plate):
    if not plate:
        return _frame_fillet(w, h)
    surf, ctx = k.new(w, h)
    # a rounded plate rising from the bottom-right corner
    ctx.move_to(w, h)
    ctx.line_to(0, h)
    ctx.line_to(0, h - 16)
    ctx.curve_to(w * 0.25, h - 16, w * 0.2, 2, w * 0.5, 2)
    ctx.line_to(w, 2)
    ctx.close_path()
    k.fill_stroke(ctx, FRAME, 2, (0, 0, w, h), dark=-0.3, light=0.25)
    ctx.move_to(4, h - 10)
    ctx.curve_to(w * 0.28, h - 10, w * 0.24, 7.5, w * 0.52, 7.5)
    ctx.line_to(w, 7.5)
    ctx.set_line_width(2)
    k.set_rgb(ctx, ak.MUSTARD)
    ctx.stroke()
    if plate:
        # recessed plate behind the small menu button at (708, 559): local (4, 11)
        k.rrect(ctx, w - 96, h - 47, 92, 43, 12)
        k.set_rgb(ctx, ak.shade(FRAME, -0.45))
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 1.5)
    return surf


# ---------------------------------------------------------------- boxes

def ls_box():
    """60 x 60 nine-part light panel with a rounded border (20-px corners)."""
    surf, ctx = k.new(60, 60)
    k.rrect(ctx, 1.5, 1.5, 57, 57, 14)
    k.set_rgb(ctx, RIM_TEAL)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    k.rrect(ctx, 7, 7, 46, 46, 9)
    k.set_rgb(ctx, INNER_CREAM)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.3)
    ctx.move_to(14, 4)
    ctx.line_to(46, 4)
    ctx.set_line_width(1.5)
    k.set_rgb(ctx, ak.WHITE, 0.45)
    ctx.stroke()
    return surf


def _harlequin(ctx, x0, y, w, h, period, c1, c2):
    """A band of diamonds repeating every `period` px horizontally."""
    ctx.save()
    ctx.rectangle(x0, y, w, h)
    ctx.clip()
    k.set_rgb(ctx, c2)
    ctx.paint()
    k.set_rgb(ctx, c1)
    p = period
    n = int(w / p) + 2
    for i in range(-1, n):
        cx = x0 + i * p + p / 2
        ctx.move_to(cx, y)
        ctx.line_to(cx + p / 2, y + h / 2)
        ctx.line_to(cx, y + h)
        ctx.line_to(cx - p / 2, y + h / 2)
        ctx.close_path()
    ctx.fill()
    ctx.restore()


def ls_box_checkers():
    """126 x 150 box skin, insets left 36, right 63, top 37, bottom 63: the
    top and bottom carry a diamond-check band repeating every 9 px; the
    sides are uniform; light interior."""
    w, h = 126, 150
    surf, ctx = k.new(w, h)
    k.rrect(ctx, 1.5, 1.5, w - 3, h - 3, 16)
    k.set_rgb(ctx, RIM_RED)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2)
    k.rrect(ctx, 8, 8, w - 16, h - 16, 10)
    k.set_rgb(ctx, INNER_CREAM)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.3)
    # check bands inside the interior: rows 12-21 and h-22..h-13
    for yb in (13, h - 22):
        ctx.save()
        k.rrect(ctx, 8, 8, w - 16, h - 16, 10)
        ctx.clip()
        _harlequin(ctx, 0, yb, w, 9, 9, RIM_RED, INNER_CREAM)
        ctx.restore()
        ctx.move_to(8, yb - 0.5)
        ctx.line_to(w - 8, yb - 0.5)
        ctx.move_to(8, yb + 9.5)
        ctx.line_to(w - 8, yb + 9.5)
        ctx.set_line_width(1)
        k.set_rgb(ctx, ak.shade(RIM_RED, -0.3))
        ctx.stroke()
    return surf


def charbox_small():
    """54 x 48 info box: white card with a rounded dark outline (18 x 16
    corners), drawn 6 pixels in from the canvas edge: the begin-level
    screen draws it 12 pixels out around portraits that stand 12 apart, so
    that neighbouring cards meet instead of overlapping."""
    m = 6
    surf, ctx = k.new(54, 48)
    k.rrect(ctx, m + 1.25, m + 1.25, 54 - 2 * m - 2.5, 48 - 2 * m - 2.5, 8)
    k.set_rgb(ctx, ak.WHITE)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2.5)
    k.rrect(ctx, m + 4, m + 4, 54 - 2 * m - 8, 48 - 2 * m - 8, 5)
    k.set_rgb(ctx, ak.shade(ak.CREAM, -0.04))
    ctx.set_line_width(1.2)
    ctx.stroke()
    return surf


def service_slot():
    surf, ctx = k.new(24, 24)
    k.rrect(ctx, 1, 1, 22, 22, 7)
    k.set_rgb(ctx, ak.shade(ak.CREAM, -0.18))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.4)
    # inner shadow along the top
    ctx.move_to(6, 4)
    ctx.line_to(18, 4)
    ctx.set_line_width(2)
    k.set_rgb(ctx, ak.shade(ak.CREAM, -0.35))
    ctx.stroke()
    return surf


def checkerbox(over):
    """120 x 160 box skin (insets within 34 px of every edge decorated, plain
    beyond): red rim with a cream stripe, check squares in the corners only,
    light centre. The over look glows mustard."""
    w, h = 120, 160
    surf, ctx = k.new(w, h)
    rim = ak.shade(ak.MUSTARD, 0.1) if over else RIM_RED
    if over:
        # warm glow ring hugging the rim
        k.rrect(ctx, 0.5, 0.5, w - 1, h - 1, 20)
        k.set_rgb(ctx, ak.hex_rgb("#ffe07a"), 0.9)
        ctx.fill()
    k.rrect(ctx, 3, 3, w - 6, h - 6, 18)
    k.set_rgb(ctx, rim)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2.5)
    k.rrect(ctx, 9, 9, w - 18, h - 18, 13)
    k.set_rgb(ctx, ak.CREAM)
    ctx.set_line_width(2.5)
    ctx.stroke()
    k.rrect(ctx, 14, 14, w - 28, h - 28, 9)
    k.set_rgb(ctx, INNER_CREAM)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    # checker squares in the four corners (inside 34 px of the corner)
    for (x, y) in ((17, 17), (w - 33, 17), (17, h - 33), (w - 33, h - 33)):
        ctx.save()
        k.rrect(ctx, 14, 14, w - 28, h - 28, 9)
        ctx.clip()
        k.checker_band(ctx, x, y, 16, 16, 4, rim if not over else ak.KETCHUP, INNER_CREAM)
        ctx.restore()
        ctx.rectangle(x, y, 16, 16)
        ctx.set_line_width(1)
        k.set_rgb(ctx, ak.shade(RIM_RED, -0.3))
        ctx.stroke()
    return surf


def item_button():
    """134 x 120 cels, three looks stacked (normal, over, down): a rounded plate 108 wide centred on x 67,
    where the choice button centres the offered item (the cel's sides stay clear)."""
    surf, ctx = k.new(134, 360)
    x0, w = 13, 108
    for i in range(3):
        y = i * 120
        dy = 2 if i == 2 else 0
        col = [INNER_CREAM, ak.hex_rgb("#fffbe0"), ak.shade(ak.CREAM, -0.1)][i]
        rim = [RIM_TEAL, ak.shade(RIM_TEAL, 0.25), ak.shade(RIM_TEAL, -0.2)][i]
        k.rrect(ctx, x0, y + 4, w, 112, 18)
        k.set_rgb(ctx, ak.shade(rim, -0.4))
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 2)
        k.rrect(ctx, x0, y + 2 + dy, w, 110, 18)
        k.set_rgb(ctx, rim)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 2)
        k.rrect(ctx, x0 + 7, y + 9 + dy, w - 14, 96, 12)
        g = cairo.RadialGradient(67, y + 50 + dy, 5, 67, y + 57 + dy, 66)
        g.add_color_stop_rgb(0, *ak.shade(col, 0.3))
        g.add_color_stop_rgb(1, *ak.shade(col, -0.06))
        ctx.set_source(g)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 1.4)
        if i == 1:
            k.rrect(ctx, x0 + 7, y + 9, w - 14, 96, 12)
            k.set_rgb(ctx, ak.MUSTARD)
            ctx.set_line_width(3)
            ctx.stroke()
        ak.highlight(ctx, x0 + 23, y + 14 + dy, 12, 3, 0.5)
    return surf


def loading_bar():
    """307 x 46 chrome trough; the fill runs inside from (16, 17), 275 x 12."""
    w, h = 307, 46
    surf, ctx = k.new(w, h)
    k.rrect(ctx, 2, 2, w - 4, h - 4, 18)
    k.fill_stroke(ctx, ak.CHROME, 3, (0, 0, w, h), dark=-0.35, light=0.4)
    k.rrect(ctx, 8, 7, w - 16, h - 14, 13)
    k.fill_stroke(ctx, ak.KETCHUP, 2, (8, 7, w - 8, h - 7), dark=-0.2, light=0.2)
    # dark trough where the fill runs
    k.rrect(ctx, 13, 14, 281, 18, 8)
    k.set_rgb(ctx, ak.shade(ak.NIGHT, -0.3))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    ak.highlight(ctx, 40, 6, 24, 2.2, 0.55)
    return surf


def loading_fill():
    """24 x 12 nine-part glowing fill with a uniform middle column."""
    surf, ctx = k.new(24, 12)
    k.rrect(ctx, 0.5, 0.5, 23, 11, 4)
    k.vgrad(ctx, 0, 0, 12, [(0, ak.hex_rgb("#fff2a8")), (0.45, ak.MUSTARD), (1, ak.hex_rgb("#d98a12"))])
    ctx.fill_preserve()
    ctx.set_line_width(1)
    k.set_rgb(ctx, ak.shade(ak.MUSTARD, -0.45))
    ctx.stroke()
    return surf


# ---------------------------------------------------------------- speech bubbles

def speech_bubble():
    surf, ctx = k.new(48, 48)
    k.rrect(ctx, 1.5, 1.5, 45, 45, 13)
    k.set_rgb(ctx, ak.WHITE)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2.5)
    return surf


def bubble_pointer(direction):
    """Tail of a speech bubble. Down/up: 22 x 20 with 8 px overlapping the
    bubble edge; left/right: 20 x 22."""
    if direction in ("down", "up"):
        w, h = 22, 20
    else:
        w, h = 20, 22
    surf, ctx = k.new(w, h)
    ctx.save()
    # draw the down pointer in a 22 x 20 frame, then rotate
    if direction == "up":
        ctx.translate(w, h)
        ctx.rotate(math.pi)
    elif direction == "left":
        ctx.translate(w, 0)
        ctx.rotate(math.pi / 2)
    elif direction == "right":
        ctx.translate(0, h)
        ctx.rotate(-math.pi / 2)
    # overlap zone 0..8 (white, covering the bubble's edge line), tail below
    ctx.move_to(3, 0)
    ctx.line_to(19, 0)
    ctx.line_to(19, 6.8)
    ctx.curve_to(15, 10, 12, 14, 9, 19)
    ctx.curve_to(9.5, 14, 7, 9, 3, 6.8)
    ctx.close_path()
    k.set_rgb(ctx, ak.WHITE)
    ctx.fill()
    ctx.move_to(19, 6.8)
    ctx.curve_to(15, 10, 12, 14, 9, 19)
    ctx.curve_to(9.5, 14, 7, 9, 3, 6.8)
    ctx.set_line_width(2.5)
    k.set_rgb(ctx, k.OUT)
    ctx.stroke()
    ctx.restore()
    return surf


def draw(save):
    save("CURSOR_POINTER", _cursor_pointer())
    save("CURSOR_HAND", _cursor_hand())
    save("CURSOR_DRAGGING", _cursor_dragging())
    save("CURSOR_TEXT", _cursor_text())
    bub = np.zeros((6, 4, 4), np.uint8)
    bub[1, 1] = (255, 255, 255, 255)
    bub[3:5, 1:3] = (255, 255, 255, 255)
    save("SIMPLEBUBBLES", bub)
    save("BLANKIMAGE", np.zeros((1, 1, 4), np.uint8))
    save("DIALOG_BACK", dialog_back())
    # The dialogs' buttons carry white labels: their over look lightens less,
    # so that the label still reads while the mouse is on it.
    save("DIALOG_BUTTON", pill_sheet(96, 42, RIM_RED, over=0.1))
    save("DIALOG_BUTTON_SMALL", pill_sheet(87, 36, RIM_RED, radius=10))
    save("DIALOG_BUTTON_TINY", pill_sheet(60, 21, RIM_RED, lw=1.5, radius=5))
    save("DIALOG_BUTTON_LEFT", pill_sheet(96, 42, RIM_RED, arrow=-1))
    save("DIALOG_BUTTON_RIGHT", pill_sheet(96, 42, RIM_RED, arrow=1))
    save("SLIDER_BAR", slider_bar())
    save("SLIDER", slider_knob())
    save("CHECKBOX", checkbox())
    save("RADIOBUTTON", radio(24, RIM_RED))
    save("JUKEBUTTON", juke_button(26))
    save("DIALOG_INNER_WINDOW", inner_window())
    save("DIALOG_ROBO_LEFT", robo_head(False))
    save("DIALOG_ROBO_RIGHT", robo_head(True))
    save("DIALOG_SPARKLE", dialog_sparkles())
    save("SCROLLBAR_BAR", scrollbar_bar())
    save("SCROLLBAR_THUMB", scrollbar_thumb())
    save("SCROLLBAR_UPARROW", scroll_arrow(True))
    save("SCROLLBAR_DOWNARROW", scroll_arrow(False))
    save("SCREENFRAME_LEFT", _frame_strip(16, 600, True))
    save("SCREENFRAME_RIGHT", _frame_strip(16, 600, True))
    save("SCREENFRAME_TOP", _frame_strip(768, 16, False))
    save("SCREENFRAME_BOTTOM", _frame_strip(768, 16, False))
    save("SCREENFRAME_CORNER", screen_frame_corner(64, 48, False))
    save("SCREENFRAME_MENUCORNER", screen_frame_corner(112, 56, True))
    save("LS_BOX", ls_box())
    save("LS_BOX_CHECKERS", ls_box_checkers())
    save("LS_CHARBOX_SMALL", charbox_small())
    save("LS_SERVICE_SLOT", service_slot())
    save("CHECKERBOX1", checkerbox(False))
    save("CHECKERBOX1_OVER", checkerbox(True))
    save("ITEM_BUTTON", item_button())
    save("LOADING_LOADINGBAR", loading_bar())
    save("LOADING_LOADINGBAR_FILL", loading_fill())
    save("STORY_SPEECHBUBBLE", speech_bubble())
    for d in ("down", "up", "left", "right"):
        save("STORY_SPEECHBUBBLE_POINTER_" + d.upper(), bubble_pointer(d))
