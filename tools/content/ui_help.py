"""The ten help pages: little illustrated scenes (drawn at 480 x 300) built
from small drawings of the game's things (buns, patties, cups, fries,
customers, order bubbles, machines, the belt, the tip meter and the helper
robot), with arrows and the mouse showing what to do, and under each scene a
title and a few words that say it. The help dialog draws only the page
number: what a page teaches is written on the page."""
import math

import cairo
import numpy as np

import artkit as ak
import ui_kit as k
import ui_people

W, H = 480, 300
PATTY = ak.hex_rgb("#8a4a28")
CHEESE = ak.hex_rgb("#ffcc3a")
TOMATO = ak.hex_rgb("#e04a34")
CUP_RED = ak.KETCHUP


# ---------------------------------------------------------------- little things

def bun_bottom(ctx, cx, cy, s=1.0):
    k.rrect(ctx, cx - 26 * s, cy - 5 * s, 52 * s, 12 * s, 6 * s)
    k.fill_stroke(ctx, ak.BUN, 2)


def bun_top(ctx, cx, cy, s=1.0):
    ctx.new_path()
    ctx.move_to(cx - 27 * s, cy + 6 * s)
    ctx.curve_to(cx - 27 * s, cy - 20 * s, cx + 27 * s, cy - 20 * s, cx + 27 * s, cy + 6 * s)
    ctx.close_path()
    k.fill_stroke(ctx, ak.BUN, 2)
    for (dx, dy) in ((-12, -4), (0, -9), (10, -3), (-4, 0), (16, -8)):
        k.ellipse(ctx, cx + dx * s, cy + dy * s, 2.2 * s, 1.3 * s)
        k.set_rgb(ctx, ak.hex_rgb("#fff4d6"))
        ctx.fill()


def patty(ctx, cx, cy, s=1.0):
    k.rrect(ctx, cx - 27 * s, cy - 6 * s, 54 * s, 12 * s, 6 * s)
    k.fill_stroke(ctx, PATTY, 2)
    for dx in (-14, 0, 14):
        ctx.move_to(cx + (dx - 4) * s, cy - 2 * s)
        ctx.line_to(cx + (dx + 4) * s, cy - 2 * s)
    ctx.set_line_width(2 * s)
    k.set_rgb(ctx, ak.hex_rgb("#4a2814"))
    ctx.stroke()


def cheese(ctx, cx, cy, s=1.0):
    ctx.move_to(cx - 28 * s, cy - 3 * s)
    ctx.line_to(cx + 28 * s, cy - 3 * s)
    ctx.line_to(cx + 24 * s, cy + 3 * s)
    ctx.line_to(cx + 6 * s, cy + 3 * s)
    ctx.line_to(cx, cy + 9 * s)
    ctx.line_to(cx - 6 * s, cy + 3 * s)
    ctx.line_to(cx - 24 * s, cy + 3 * s)
    ctx.close_path()
    k.fill_stroke(ctx, CHEESE, 1.6)


def lettuce(ctx, cx, cy, s=1.0):
    ctx.move_to(cx - 29 * s, cy)
    for i in range(8):
        x = cx - 29 * s + (i + 1) * 58 * s / 8
        ctx.curve_to(x - 5 * s, cy + 7 * s, x - 2 * s, cy + 7 * s, x, cy)
    ctx.line_to(cx + 27 * s, cy - 4 * s)
    ctx.line_to(cx - 27 * s, cy - 4 * s)
    ctx.close_path()
    k.fill_stroke(ctx, ak.LETTUCE, 1.6)


def burger(ctx, cx, cy, s=1.0):
    bun_bottom(ctx, cx, cy + 14 * s, s)
    patty(ctx, cx, cy + 5 * s, s)
    cheese(ctx, cx, cy - 1 * s, s)
    lettuce(ctx, cx, cy - 4 * s, s)
    bun_top(ctx, cx, cy - 10 * s, s)


def cup(ctx, cx, bottom, s=1.0, color=CUP_RED, straw=True, level=1.0):
    w1, w0, h = 30 * s, 22 * s, 46 * s
    if straw:
        ctx.move_to(cx + 4 * s, bottom - h + 2)
        ctx.line_to(cx + 10 * s, bottom - h - 14 * s)
        k.double_stroke(ctx, 4 * s + 2, k.OUT, 4 * s, ak.WHITE)
    ctx.move_to(cx - w1 / 2, bottom - h)
    ctx.line_to(cx + w1 / 2, bottom - h)
    ctx.line_to(cx + w0 / 2, bottom)
    ctx.line_to(cx - w0 / 2, bottom)
    ctx.close_path()
    k.fill_stroke(ctx, ak.WHITE, 2, (cx - w1 / 2, bottom - h, cx + w1 / 2, bottom), dark=-0.15)
    ctx.move_to(cx - w1 / 2 + 2 * s, bottom - h * 0.7)
    ctx.line_to(cx + w1 / 2 - 2 * s, bottom - h * 0.7)
    ctx.line_to(cx + w1 / 2 - 5 * s, bottom - h * 0.3)
    ctx.line_to(cx - w1 / 2 + 5 * s, bottom - h * 0.3)
    ctx.close_path()
    k.set_rgb(ctx, color)
    ctx.fill()
    k.rrect(ctx, cx - w1 / 2 - 2 * s, bottom - h - 4 * s, w1 + 4 * s, 6 * s, 3 * s)
    k.fill_stroke(ctx, ak.CHROME, 1.6)


def fries(ctx, cx, bottom, s=1.0):
    for i in range(7):
        x = cx + (i - 3) * 5 * s
        ctx.rectangle(x - 2.2 * s, bottom - 46 * s + abs(i - 3) * 3 * s, 4.4 * s, 30 * s)
        k.fill_stroke(ctx, ak.hex_rgb("#f6d048"), 1.2)
    ctx.move_to(cx - 17 * s, bottom - 24 * s)
    ctx.line_to(cx + 17 * s, bottom - 24 * s)
    ctx.line_to(cx + 12 * s, bottom)
    ctx.line_to(cx - 12 * s, bottom)
    ctx.close_path()
    k.fill_stroke(ctx, ak.KETCHUP, 2)
    k.star(ctx, cx, bottom - 12 * s, 5 * s, ak.MUSTARD, 1)


def table(ctx, x, y, w, h=26):
    k.rrect(ctx, x, y, w, h, 8)
    k.fill_stroke(ctx, ak.CHROME, 2, (x, y, x + w, y + h))
    ctx.move_to(x + 8, y + 5)
    ctx.line_to(x + w - 8, y + 5)
    ctx.set_line_width(2)
    k.set_rgb(ctx, ak.WHITE, 0.6)
    ctx.stroke()


def grill(ctx, x, y, w, h):
    k.rrect(ctx, x, y, w, h, 8)
    k.fill_stroke(ctx, ak.hex_rgb("#50505c"), 2)
    for i in range(5):
        ctx.move_to(x + 10, y + 8 + i * (h - 16) / 4)
        ctx.line_to(x + w - 10, y + 8 + i * (h - 16) / 4)
    ctx.set_line_width(2)
    k.set_rgb(ctx, ak.hex_rgb("#2a2a30"))
    ctx.stroke()


def arrow(ctx, pts, color=ak.KETCHUP, dashed=True, width=4):
    ctx.new_path()
    ctx.move_to(*pts[0])
    if len(pts) == 3:
        ctx.curve_to(pts[1][0], pts[1][1], pts[1][0], pts[1][1], pts[2][0], pts[2][1])
    else:
        for p in pts[1:]:
            ctx.line_to(*p)
    if dashed:
        ctx.set_dash([9, 6])
    k.double_stroke(ctx, width + 3, ak.WHITE, width, color)
    ctx.set_dash([])
    (x0, y0), (x1, y1) = pts[-2], pts[-1]
    a = math.atan2(y1 - y0, x1 - x0)
    s = 9 + width
    ctx.move_to(x1 + math.cos(a) * 3, y1 + math.sin(a) * 3)
    ctx.line_to(x1 - s * math.cos(a - 0.5), y1 - s * math.sin(a - 0.5))
    ctx.line_to(x1 - s * math.cos(a + 0.5), y1 - s * math.sin(a + 0.5))
    ctx.close_path()
    k.fill_stroke(ctx, color, 1.5)


def hand(ctx, x, y, s=1.6):
    """The pointing-hand cursor, its fingertip at (x, y)."""
    import ui_skin
    img = ak.to_rgba(ui_skin._cursor_hand())
    k.paste_scaled(ctx, img, x - 10 * s, y - 2 * s, 32 * s, 32 * s)


def customer(ctx, cx, bottom, kind, s=1.2):
    ctx.save()
    ctx.translate(cx - 50 * s, bottom - 84 * s)
    ctx.scale(s, s)
    ui_people.portrait(ctx, kind)
    ctx.restore()


def bubble(ctx, x, y, w, h):
    k.rrect(ctx, x, y, w, h, 14)
    k.set_rgb(ctx, ak.WHITE)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2.5)
    ctx.move_to(x + 10, y + h - 14)
    ctx.line_to(x - 12, y + h + 6)
    ctx.line_to(x + 22, y + h - 3)
    ctx.close_path()
    k.set_rgb(ctx, ak.WHITE)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2.5)
    ctx.rectangle(x + 6, y + h - 16, 18, 12)
    k.set_rgb(ctx, ak.WHITE)
    ctx.fill()


def stars_row(ctx, x, y, n, filled, r=10):
    for i in range(n):
        col = ak.MUSTARD if i < filled else ak.shade(ak.CHROME, -0.1)
        k.star(ctx, x + i * (2 * r + 3), y, r, col, 1.6)


def coin_stack(ctx, x, y, n):
    for i in range(n):
        k.ellipse(ctx, x, y - i * 5, 12, 5)
        k.fill_stroke(ctx, k.GOLD, 1.4)


def machine_box(ctx, x, y, w, h, col=ak.TEAL):
    k.rrect(ctx, x, y, w, h, 10)
    k.fill_stroke(ctx, col, 2.5, (x, y, x + w, y + h))
    ak.highlight(ctx, x + w * 0.25, y + 10, w * 0.15, 4, 0.45)


def gauge(ctx, x, y, lit):
    for i in range(4):
        k.circle(ctx, x + i * 14, y, 5)
        k.fill_stroke(ctx, ak.LETTUCE if i < lit else ak.hex_rgb("#556070"), 1.3)


def robot(ctx, cx, cy, s=1.0):
    import ui_skin
    img = ak.to_rgba(ui_skin.robo_head(False))
    k.paste_scaled(ctx, img, cx - 20 * s, cy - 20 * s, 40 * s, 40 * s)


def background(seed=0):
    surf, ctx = k.new(W, H)
    k.vgrad(ctx, 0, 0, H, [(0, ak.hex_rgb("#fff6e2")), (1, ak.hex_rgb("#f3e2bf"))])
    ctx.rectangle(0, 0, W, H)
    ctx.fill()
    for i in range(0, W, 40):
        ctx.rectangle(i, 0, 20, 200)
    k.set_rgb(ctx, ak.MUSTARD, 0.08)
    ctx.fill()
    # counter along the bottom
    ctx.rectangle(0, 236, W, 10)
    k.vgrad(ctx, 0, 236, 246, [(0, ak.WHITE), (1, ak.CHROME)])
    ctx.fill()
    ctx.rectangle(0, 246, W, 54)
    k.vgrad(ctx, 0, 246, 300, [(0, ak.TEAL), (1, ak.shade(ak.TEAL, -0.35))])
    ctx.fill()
    k.checker_band(ctx, 0, 246, W, 8, 8, ak.KETCHUP, ak.CREAM)
    ctx.move_to(0, 236)
    ctx.line_to(W, 236)
    ak.stroke_outline(ctx, 2)
    return surf, ctx


def step_badge(ctx, x, y, n):
    k.circle(ctx, x, y, 13)
    k.fill_stroke(ctx, ak.KETCHUP, 2)
    s, ox, oy = k.fit_text(str(n), 12, 15)
    k.text_path(ctx, str(n), s, x - 6 + ox, y - 7.5 + oy)
    k.set_rgb(ctx, ak.WHITE)
    ctx.fill()


# ---------------------------------------------------------------- pages

def page1():
    """Take an item with a click and put it on a station or the table."""
    surf, ctx = background()
    grill(ctx, 30, 150, 150, 70)
    patty(ctx, 80, 178)
    patty(ctx, 135, 196, 0.9)
    table(ctx, 290, 200, 160)
    bun_bottom(ctx, 370, 194)
    hand(ctx, 84, 176)
    step_badge(ctx, 60, 120, 1)
    arrow(ctx, [(110, 150), (230, 60), (350, 170)])
    patty(ctx, 370, 183)
    hand(ctx, 372, 178)
    step_badge(ctx, 420, 150, 2)
    return surf


def page2():
    """Build a burger on the work table, layer on layer."""
    surf, ctx = background()
    table(ctx, 20, 214, 440)
    # the parts, pulled apart above the table, in the order they go on
    cx = 130
    parts = [(bun_top, 46), (lettuce, 86), (cheese, 112), (patty, 142), (bun_bottom, 196)]
    for f, y in parts:
        f(ctx, cx, y, 1.25)
    for y in (64, 100, 127, 160):
        ctx.move_to(cx + 52, y - 6)
        ctx.line_to(cx + 52, y + 8)
    ctx.set_line_width(3)
    ctx.set_dash([4, 4])
    k.set_rgb(ctx, ak.KETCHUP)
    ctx.stroke()
    ctx.set_dash([])
    arrow(ctx, [(215, 130), (300, 130)], dashed=False, width=5)
    burger(ctx, 370, 168, 1.6)
    for (x, y, r) in ((440, 92, 10), (300, 86, 7), (452, 150, 6)):
        k.sparkle_path(ctx, x, y, r, 0.25)
        k.fill_stroke(ctx, ak.MUSTARD, 1.2)
    return surf


def page3():
    """A customer's order bubble; serve by dropping the item on it."""
    surf, ctx = background()
    customer(ctx, 330, 236, 9, 1.5)
    bubble(ctx, 330, 30, 130, 100)
    burger(ctx, 372, 82, 0.7)
    cup(ctx, 428, 112, 0.7)
    table(ctx, 20, 200, 170)
    burger(ctx, 100, 174)
    hand(ctx, 102, 172)
    arrow(ctx, [(120, 140), (220, 30), (360, 74)])
    return surf


def page4():
    """Patience stars run down while waiting; fast service earns a tip."""
    surf, ctx = background()
    customer(ctx, 120, 236, 1, 1.4)
    stars_row(ctx, 50, 60, 5, 5)
    customer(ctx, 330, 236, 2, 1.4)
    stars_row(ctx, 262, 60, 5, 2)
    # clock between them
    k.circle(ctx, 225, 130, 22)
    k.fill_stroke(ctx, ak.WHITE, 2)
    ctx.move_to(225, 130)
    ctx.line_to(225, 114)
    ctx.move_to(225, 130)
    ctx.line_to(237, 134)
    ctx.set_line_width(3)
    k.set_rgb(ctx, k.OUT)
    ctx.stroke()
    coin_stack(ctx, 60, 226, 4)
    coin_stack(ctx, 90, 226, 3)
    k.sparkle_path(ctx, 190, 160, 10, 0.25)
    k.fill_stroke(ctx, ak.MUSTARD, 1.2)
    for i in range(3):
        k.heart_path(ctx, 160 + i * 14, 48 - i * 10, 14, 13)
        k.fill_stroke(ctx, ak.KETCHUP, 1.3)
    return surf


def page5():
    """Deliver with the right mouse button."""
    import ui_fx
    surf, ctx = background()
    mouse = ak.to_rgba(ui_fx.rightmouse(False))
    lit = ak.to_rgba(ui_fx.rightmouse(True))
    k.paste_scaled(ctx, mouse, 40, 60, 78, 108)
    k.paste_scaled(ctx, lit, 40, 60, 78, 108)
    for i in range(3):
        ctx.new_path()
        ctx.arc(100, 78, 24 + i * 10, -1.2, -0.2)
        ctx.set_line_width(3)
        k.set_rgb(ctx, ak.MUSTARD)
        ctx.stroke()
    table(ctx, 150, 204, 120)
    fries(ctx, 210, 200)
    customer(ctx, 380, 236, 14, 1.4)
    bubble(ctx, 380, 36, 86, 80)
    fries(ctx, 423, 104, 0.8)
    arrow(ctx, [(230, 140), (300, 40), (400, 70)])
    return surf


def page6():
    """Machines fill over time; the lights show when the item is ready."""
    surf, ctx = background()
    # drink machine with cup under the nozzle
    machine_box(ctx, 40, 40, 120, 190, ak.KETCHUP)
    k.rrect(ctx, 60, 60, 80, 50, 8)
    k.fill_stroke(ctx, ak.hex_rgb("#3a2020"), 2)
    ctx.rectangle(92, 110, 16, 22)
    k.fill_stroke(ctx, ak.CHROME, 1.6)
    ctx.rectangle(97, 132, 6, 36)
    k.set_rgb(ctx, ak.hex_rgb("#5a2a1a"))
    ctx.fill()
    cup(ctx, 100, 222, 1.0, straw=False)
    gauge(ctx, 72, 90, 2)
    # fries basket
    machine_box(ctx, 200, 100, 110, 130, ak.CHROME)
    k.rrect(ctx, 214, 120, 82, 50, 6)
    k.fill_stroke(ctx, ak.hex_rgb("#f2c04a"), 2)
    for i in range(8):
        ctx.move_to(220 + i * 10, 126)
        ctx.line_to(224 + i * 10, 162)
    ctx.set_line_width(3)
    k.set_rgb(ctx, ak.hex_rgb("#d8a030"))
    ctx.stroke()
    gauge(ctx, 230, 190, 4)
    # ice cream swirl on the right
    machine_box(ctx, 350, 70, 100, 160, ak.hex_rgb("#f29bb3"))
    ctx.move_to(385, 160)
    ctx.line_to(400, 214)
    ctx.line_to(415, 160)
    ctx.close_path()
    k.fill_stroke(ctx, ak.BUN, 2)
    for i, r in enumerate((16, 12, 8)):
        k.ellipse(ctx, 400, 152 - i * 11, r, 7)
        k.fill_stroke(ctx, ak.hex_rgb("#fff2e6"), 1.6)
    gauge(ctx, 380, 96, 3)
    return surf


def page7():
    """The belt brings items from the item-making machine; the recycler can
    takes what is not needed."""
    surf, ctx = background()
    # machine with a friendly face
    machine_box(ctx, 14, 30, 120, 150, ak.TEAL)
    k.rrect(ctx, 34, 50, 80, 40, 14)
    k.fill_stroke(ctx, ak.NIGHT, 2)
    for ex in (58, 90):
        k.circle(ctx, ex, 70, 8)
        k.set_rgb(ctx, ak.hex_rgb("#7ef0e0"))
        ctx.fill()
    k.rrect(ctx, 100, 120, 40, 40, 6)
    k.fill_stroke(ctx, ak.shade(ak.TEAL, -0.4), 2)
    # belt
    k.rrect(ctx, 120, 160, 260, 26, 13)
    k.fill_stroke(ctx, ak.hex_rgb("#50505c"), 2)
    for i in range(10):
        k.circle(ctx, 133 + i * 26, 173, 7)
        k.fill_stroke(ctx, ak.CHROME, 1.2)
    bun_top(ctx, 190, 150, 0.7)
    patty(ctx, 260, 152, 0.7)
    cheese(ctx, 325, 150, 0.7)
    arrow(ctx, [(170, 118), (330, 118)], dashed=False, width=3)
    # recycler can
    ctx.move_to(392, 120)
    ctx.line_to(460, 120)
    ctx.line_to(452, 226)
    ctx.line_to(400, 226)
    ctx.close_path()
    k.fill_stroke(ctx, ak.LETTUCE, 2.5)
    k.rrect(ctx, 386, 110, 80, 14, 6)
    k.fill_stroke(ctx, ak.shade(ak.LETTUCE, -0.25), 2)
    for i in range(3):
        a = i * 2 * math.pi / 3
        ctx.new_path()
        ctx.arc(426, 172, 16, a, a + 1.6)
        ctx.set_line_width(4)
        k.set_rgb(ctx, ak.WHITE)
        ctx.stroke()
    lettuce(ctx, 420, 80, 0.6)
    arrow(ctx, [(380, 60), (430, 40), (428, 98)], width=3)
    return surf


def page8():
    """The tip meter fills with tips; when full the helper robot flies out
    and serves a customer."""
    surf, ctx = background()
    # meter: a tall glass jar with coins
    k.rrect(ctx, 40, 30, 80, 196, 16)
    k.set_rgb(ctx, ak.hex_rgb("#dff3f7"))
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 2.5)
    k.rrect(ctx, 48, 120, 64, 100, 10)
    k.set_rgb(ctx, k.GOLD)
    ctx.fill()
    for i in range(7):
        for j in range(3):
            k.circle(ctx, 58 + j * 22 + (i % 2) * 10, 130 + i * 13, 6)
            k.fill_stroke(ctx, k.GOLD, 1)
    k.rrect(ctx, 34, 22, 92, 16, 6)
    k.fill_stroke(ctx, ak.CHROME, 2)
    coin_stack(ctx, 150, 90, 1)
    arrow(ctx, [(160, 70), (140, 40), (110, 30)], width=3)
    robot(ctx, 250, 90, 2.2)
    burger(ctx, 250, 150, 0.7)
    arrow(ctx, [(290, 100), (340, 70), (370, 120)], width=3)
    customer(ctx, 400, 236, 12, 1.2)
    return surf


def page9():
    """Items on the belt may carry power-ups; serve them to use the power."""
    import ui_kit
    surf, ctx = background()
    k.rrect(ctx, 20, 170, 440, 26, 13)
    k.fill_stroke(ctx, ak.hex_rgb("#50505c"), 2)
    for i in range(17):
        k.circle(ctx, 33 + i * 26, 183, 7)
        k.fill_stroke(ctx, ak.CHROME, 1.2)
    # items with a small power-up sign above each
    icons = [
        lambda x, y: (k.circle(ctx, x, y, 11), k.fill_stroke(ctx, ak.BUN, 1.6)),
        lambda x, y: (k.star_path(ctx, x, y, 12, 0.45, 6), k.fill_stroke(ctx, ak.hex_rgb("#9fe0ff"), 1.6)),
        lambda x, y: k.coin(ctx, x, y, 11, 1.6),
        lambda x, y: (ctx.move_to(x + 3, y - 12), ctx.line_to(x - 7, y + 2), ctx.line_to(x, y + 2),
                      ctx.line_to(x - 3, y + 12), ctx.line_to(x + 8, y - 3), ctx.line_to(x + 1, y - 3),
                      ctx.close_path(), k.fill_stroke(ctx, ak.MUSTARD, 1.5)),
        lambda x, y: (ctx.move_to(x, y - 12), ctx.line_to(x + 9, y + 10), ctx.line_to(x - 9, y + 10),
                      ctx.close_path(), k.fill_stroke(ctx, k.ORANGE, 1.5)),
        lambda x, y: k.smiley(ctx, x, y, 11, ak.MUSTARD, 1.5),
    ]
    things = [lambda x: bun_top(ctx, x, 160, 0.7), lambda x: patty(ctx, x, 162, 0.7),
              lambda x: cup(ctx, x, 170, 0.6), lambda x: fries(ctx, x, 170, 0.7),
              lambda x: cheese(ctx, x, 160, 0.7), lambda x: lettuce(ctx, x, 160, 0.7)]
    for i in range(6):
        x = 55 + i * 74
        things[i](x)
        k.circle(ctx, x, 98, 20)
        k.set_rgb(ctx, ak.WHITE)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 2)
        icons[i](x, 98)
        ctx.move_to(x, 118)
        ctx.line_to(x, 134)
        ctx.set_line_width(2)
        ctx.set_dash([3, 3])
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()
        ctx.set_dash([])
    return surf


def page10():
    """Level goals, the map of restaurants and the extra modes."""
    import ui_trophy
    surf, ctx = background()
    # goal bar filling with money
    k.rrect(ctx, 30, 30, 200, 30, 15)
    k.fill_stroke(ctx, ak.shade(ak.NIGHT, -0.1), 2)
    k.rrect(ctx, 35, 35, 140, 20, 10)
    k.vgrad(ctx, 0, 35, 55, [(0, ak.hex_rgb("#b8f07a")), (1, ak.LETTUCE)])
    ctx.fill()
    k.coin(ctx, 250, 45, 16, 2)
    # little map card
    k.rrect(ctx, 30, 90, 200, 130, 12)
    k.fill_stroke(ctx, ak.hex_rgb("#9bd05a"), 2)
    ctx.save()
    k.rrect(ctx, 30, 90, 200, 130, 12)
    ctx.clip()
    k.ellipse(ctx, 200, 200, 80, 50)
    k.set_rgb(ctx, ak.hex_rgb("#3aa0d8"))
    ctx.fill()
    ctx.move_to(50, 200)
    ctx.curve_to(80, 110, 140, 180, 200, 110)
    ctx.set_line_width(8)
    k.set_rgb(ctx, ak.hex_rgb("#f3e3bb"))
    ctx.stroke()
    for i, (x, y) in enumerate(((56, 184), (82, 150), (112, 150), (142, 158), (172, 128), (198, 112))):
        k.circle(ctx, x, y, 5)
        k.fill_stroke(ctx, ak.MUSTARD if i < 3 else ak.CREAM, 1.2)
    ctx.restore()
    # trophy and mode medals
    ui_trophy.cup(ctx, 330, 40, 90, 100, lw=2)
    for i, col in enumerate((k.BRONZE, k.SILVER, k.GOLD)):
        k.medal_disc(ctx, 290 + i * 44, 196, 18, col, 1.8)
    return surf


PAGES = [page1, page2, page3, page4, page5, page6, page7, page8, page9, page10]


# The size a page is shown at: the dialog frames it 9 pixels out from y 110
# (the frame with its shadow ends 12 below the page), and its arrow buttons
# stand on the footer button from about y 408: at 270 high the frame ends
# a dozen pixels above them instead of nearly touching them.
SHOWN_W, SHOWN_H = 448, 270
# The part of the drawn scene shown above the words, and the words' band
# (the scenes' top rows are bare wall).
SCENE_TOP, SCENE_BOTTOM = 16, 234
BAND_H = SHOWN_H - round((SCENE_BOTTOM - SCENE_TOP) * SHOWN_W / W)
TITLE_RGB = ak.hex_rgb("#b8321f")
TEXT_RGB = ak.hex_rgb("#3b2a20")
BAND_RGB = ak.hex_rgb("#fbf1dc")

# What each page teaches: a title and one or two sentences.
WORDS = [
    ("Pick up, put down",
     "Click an item to pick it up, then click a station or the work table to put it down."),
    ("Build it on the table",
     "Put the parts on the work table one at a time, bottom bun first, until the order is complete."),
    ("Serve the order",
     "Each customer shows what they want in a bubble. Bring the finished item and click the customer."),
    ("Be quick for tips",
     "Stars show how patient a customer is. The faster you serve, the bigger the tip."),
    ("Right-click to deliver",
     "Holding an item? A right click sends it straight to a customer who ordered it."),
    ("Machines take time",
     "Drinks, fries and ice cream fill up in their machines. Wait for the gauge, then take them."),
    ("The belt",
     "The machine sends items along the belt. Grab what you need; wrong items go in the trash can."),
    ("Tip meter and robot",
     "Tips fill the meter. When it is full, drop the robot on a customer and it serves the whole order."),
    ("Power-ups",
     "Some belt items carry a sign. Serve them for extra money, more speed or happy customers."),
    ("Goals and modes",
     "Reach the money goal to win a level and move along the map. The first restaurant opens Challenge and Relax."),
]


def wrap(ctx, text, width):
    """The words of text in lines no wider than width in the current font."""
    lines, line = [], ""
    for word in text.split():
        trial = (line + " " + word).strip()
        if line and ctx.text_extents(trial).x_advance > width:
            lines.append(line)
            line = word
        else:
            line = trial
    if line:
        lines.append(line)
    return lines


def words_band(ctx, y, title, text):
    """The page's title and sentences centred in the band from y down."""
    k.set_rgb(ctx, BAND_RGB)
    ctx.rectangle(0, y, SHOWN_W, SHOWN_H - y)
    ctx.fill()
    k.set_rgb(ctx, ak.TEAL)
    ctx.rectangle(0, y, SHOWN_W, 3)
    ctx.fill()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(16)
    k.set_rgb(ctx, TITLE_RGB)
    ext = ctx.text_extents(title)
    ctx.move_to(round((SHOWN_W - ext.x_advance) / 2), y + 22)
    ctx.show_text(title)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(13.5)
    k.set_rgb(ctx, TEXT_RGB)
    lines = wrap(ctx, text, SHOWN_W - 36)
    if len(lines) > 2:
        raise ValueError("help text longer than two lines: " + text)
    for i, line in enumerate(lines):
        ext = ctx.text_extents(line)
        ctx.move_to(round((SHOWN_W - ext.x_advance) / 2), y + 42 + i * 18)
        ctx.show_text(line)


def shown(page, words):
    """A page: its scene (drawn at 480 x 300) scaled to the shown width
    above the band with its words."""
    surf, ctx = k.new(SHOWN_W, SHOWN_H)
    scale = SHOWN_W / W
    ctx.save()
    ctx.rectangle(0, 0, SHOWN_W, SHOWN_H - BAND_H)
    ctx.clip()
    k.paste_scaled(ctx, ak.to_rgba(page), 0, -SCENE_TOP * scale, SHOWN_W, H * scale)
    ctx.restore()
    words_band(ctx, SHOWN_H - BAND_H, *words)
    return surf


def draw(save):
    for i, (f, words) in enumerate(zip(PAGES, WORDS), 1):
        save(f"HELP_PAGE{i}", shown(f(), words))
