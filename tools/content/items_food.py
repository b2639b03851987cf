"""Burger parts, salad ingredients and toppings, snack pieces and the small
plain items (treat, menu card, shirt, biscuit, condiment icons)."""
import math

import artkit as ak
from items_kit import (C, ICON, LINE, THIN, blob_points, body, curve, dots, ellipse, flat, grill_marks, in_ellipse,
                       line, outline, poly, register, rrect, scatter, shine, slab, smooth, sphere, stick,
                       strokes)

# Salad overlays are cut from a drawing of the whole bowl: the bowl's top-left
# sits at SALAD_ABS inside the overlay canvas (the heap rises above the rim).
SALAD_ABS = (0, -14)
BOWL_RIM = (28, 6, 26, 5)  # opening ellipse of the bowl in bowl pixels: cx, cy, rx, ry


def food(rid, name, w, h, origin, draw, **rec):
    rec.setdefault("ox", origin[0])
    rec.setdefault("oy", origin[1])
    return register(rid, "FOOD_" + name, w, h, draw, origin=origin, record=rec)


# ---------------------------------------------------------------------------
# Burger stack. The origin of a layer is the bottom centre of its resting line;
# its height is the distance up to the line the next layer rests on.

H_BOTTOMBUN, H_PATTY, H_CHEESE, H_LETTUCE, H_TOMATO, H_BACON, H_TOPBUN = 7, 9, 3, 5, 4, 4, 26


def d_bottombun(ctx, it):
    top = it.oy - H_BOTTOMBUN
    rrect(ctx, 3, top - 3, 54, it.oy - top + 3, 6)
    body(ctx, C["bun"], (3, top - 3, 57, it.oy))
    ellipse(ctx, 30, top - 0.5, 25.5, 3.2)
    ak.fill_shaded(ctx, C["bun_cut"], 5, top - 3, 55, top + 3, dark=-0.12, light=0.1)
    outline(ctx, 1.2)
    dots(ctx, scatter(3, 10, 10, top - 2, 50, top + 1.5, in_ellipse(30, top - 0.5, 23, 2.5)), 0.7,
         ak.shade(C["bun_cut"], -0.25))


def d_patty(rgb, bumpy, seed):
    def draw(ctx, it):
        top = it.oy - H_PATTY - 1
        x0, x1 = 2.5, it.w - 2.5
        if bumpy:
            pts = []
            for i in range(14):
                a = 2 * math.pi * i / 14
                pts.append((it.w / 2 + math.cos(a) * (x1 - x0) / 2 * (1 + 0.04 * math.sin(i * 2.7)),
                            (top + it.oy) / 2 + math.sin(a) * (it.oy - top) / 2 * (1 + 0.12 * math.sin(i * 1.9))))
            smooth(ctx, pts)
            body(ctx, rgb, (x0, top, x1, it.oy))
            dots(ctx, scatter(seed, 26, x0 + 4, top + 2, x1 - 4, it.oy - 2), 0.8, ak.shade(rgb, -0.35))
            dots(ctx, scatter(seed + 1, 14, x0 + 4, top + 2, x1 - 4, it.oy - 4), 0.7, ak.shade(rgb, 0.45))
        else:
            slab(ctx, x0, x1, top, it.oy, rgb, face=ak.shade(rgb, 0.22), face_h=4.5)
            grill_marks(ctx, x0 + 7, x1 - 6, top + 5, it.oy - 2, step=9)
        shine(ctx, it.w * 0.3, top + 2.5, 8, 1.3, 0.35)
    return draw


def d_cheese(ctx, it):
    """A square slice lying flat, seen from above at the board's angle: a yellow top face (with a few
    holes) that reads on its own on the belt, a thin front edge, and two side corners hanging over the
    edge of what it lies on in a stack."""
    bot = it.oy
    top = 1.0                      # the back edge of the face, above the stacking height
    edge = bot - 1.5               # where the face meets the front edge
    face = [(9, top), (it.w - 9, top), (it.w - 3, edge), (3, edge)]
    # The front edge and the drooping corners.
    ctx.new_sub_path()
    ctx.move_to(3, edge - 0.5)
    ctx.line_to(it.w - 3, edge - 0.5)
    ctx.line_to(it.w - 1.5, it.h - 1.5)
    ctx.line_to(it.w - 8, bot + 0.5)
    ctx.curve_to(it.w - 22, bot + 1.3, 22, bot + 1.3, 8, bot + 0.5)
    ctx.line_to(1.5, it.h - 1.5)
    ctx.close_path()
    body(ctx, ak.shade(C["cheese"], -0.12), (1, edge - 1, it.w - 1, it.h - 1), dark=-0.35, light=0.1)
    # The top face.
    ctx.new_sub_path()
    ctx.move_to(*face[0])
    for pt in face[1:]:
        ctx.line_to(*pt)
    ctx.close_path()
    body(ctx, C["cheese"], (3, top, it.w - 3, edge), dark=-0.12, light=0.32)
    for x, y, r in ((17, 4.3, 2.2), (32, 5.4, 2.6), (46, 3.6, 1.9), (25, 2.6, 1.2), (41, 6.0, 1.3)):
        ellipse(ctx, x, y, r, r * 0.6)
        flat(ctx, ak.shade(C["cheese"], -0.5))
        ellipse(ctx, x + r * 0.2, y + r * 0.15, r * 0.75, r * 0.4)
        flat(ctx, ak.shade(C["cheese"], -0.25))
    line(ctx, [(10, top + 1.0), (it.w - 10, top + 1.0)], ak.shade(C["cheese"], 0.55), 0.9)


def d_lettuce(ctx, it):
    top, bot = 2.5, it.h - 2.5
    pts = []
    n = 11
    for i in range(n + 1):
        x = 2.5 + (it.w - 5) * i / n
        pts.append((x, top + (0 if i % 2 else 3.5)))
    for i in range(n, -1, -1):
        x = 2.5 + (it.w - 5) * i / n + 2
        pts.append((min(x, it.w - 2.5), bot - (0 if i % 2 else 2.5)))
    smooth(ctx, pts)
    body(ctx, C["lettuce"], (0, top, it.w, bot), dark=-0.35, light=0.3)
    for i in range(1, 6):
        x = it.w * i / 6
        curve(ctx, [(x - 3, bot - 2), (x, (top + bot) / 2), (x + 3, top + 2.5)], ak.shade(C["lettuce"], 0.5), 1.0)


def tomato_slice(ctx, cx, cy, rx, ry, line_w=LINE):
    ellipse(ctx, cx, cy, rx, ry)
    body(ctx, C["tomato"], (cx - rx, cy - ry, cx + rx, cy + ry), line_w)
    ellipse(ctx, cx, cy, rx * 0.72, ry * 0.62)
    flat(ctx, ak.hex_rgb("#f0735c"))
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        ellipse(ctx, cx + math.cos(a) * rx * 0.42, cy + math.sin(a) * ry * 0.38, max(rx * 0.12, 0.8),
                max(ry * 0.14, 0.6))
        flat(ctx, ak.hex_rgb("#fbe2a0"))


def d_tomato(ctx, it):
    cy = it.oy - 3
    tomato_slice(ctx, 15, cy, 12.5, 3.5)
    tomato_slice(ctx, 41, cy + 0.5, 12.5, 3.5)


def bacon_strip(ctx, x0, x1, y, amp, phase, width=3.6, line_w=THIN):
    pts_top, pts_bot = [], []
    n = 10
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        yy = y + amp * math.sin(phase + i * 1.25)
        pts_top.append((x, yy - width / 2))
        pts_bot.append((x, yy + width / 2))
    smooth(ctx, pts_top + pts_bot[::-1])
    body(ctx, C["bacon"], (x0, y - 4, x1, y + 4), line_w, dark=-0.35, light=0.2)
    mid = [(x, (a[1] + b[1]) / 2) for (x, _), a, b in zip(pts_top, pts_top, pts_bot)]
    curve(ctx, mid[1:-1], C["fat"], 1.0)


def d_bacon(ctx, it):
    bacon_strip(ctx, 3, it.w - 4, it.oy - 5, 1.6, 0.0)
    bacon_strip(ctx, 5, it.w - 2.5, it.oy - 2.5, 1.4, 1.6)


def d_topbun(ctx, it):
    bot = it.oy
    ctx.new_sub_path()
    ctx.move_to(3, bot - 3)
    ctx.curve_to(3, bot - 18, 16, 2.5, it.w / 2, 2.5)
    ctx.curve_to(it.w - 16, 2.5, it.w - 3, bot - 18, it.w - 3, bot - 3)
    ctx.curve_to(it.w - 3, bot, it.w - 6, bot, it.w - 8, bot)
    ctx.line_to(8, bot)
    ctx.curve_to(6, bot, 3, bot, 3, bot - 3)
    ctx.close_path()
    body(ctx, C["bun"], (3, 2, it.w - 3, bot), dark=-0.3, light=0.3)
    shine(ctx, 20, 9, 8, 3.2, 0.4)
    seeds = [(16, 14), (24, 8), (31, 12), (38, 7), (45, 13), (21, 19), (34, 18), (47, 20), (12, 21), (28, 23),
             (41, 24), (53, 22)]
    for k, (x, y) in enumerate(seeds):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(0.6 * math.sin(k * 2.1))
        ellipse(ctx, 0, 0, 1.7, 1.0)
        ctx.set_source_rgb(*ak.shade(C["bun_cut"], 0.4))
        ctx.fill_preserve()
        ctx.set_source_rgba(*ak.shade(C["bun"], -0.45), 1)
        ctx.set_line_width(0.6)
        ctx.stroke()
        ctx.restore()


def d_cheesemelt(ctx, it):
    top = it.oy - 3
    pts = [(3, top + 1), (it.w / 2, top - 2.5), (it.w - 3, top + 1)]
    drips = [(it.w - 4, 13), (it.w - 14, 11), (44, 14), (30, 10), (20, 14), (9, 12), (4, 10)]
    ctx.new_sub_path()
    ctx.move_to(*pts[0])
    ctx.curve_to(12, top - 2, 24, top - 2.5, pts[1][0], pts[1][1])
    ctx.curve_to(40, top - 2.5, 52, top - 2, pts[2][0], pts[2][1])
    for x, y in drips:
        ctx.line_to(x + 2.5, top + 4)
        ctx.curve_to(x + 2.5, y + 1, x - 2.5, y + 1, x - 2.5, top + 4)
    ctx.close_path()
    body(ctx, C["cheese"], (2, top - 3, it.w - 2, it.h - 2))
    shine(ctx, 22, top, 9, 1.2, 0.45)


def d_tomato_conveyor(ctx, it):
    sphere(ctx, 16, 10.5, 9, C["tomato"], LINE)
    poly(ctx, [(13, 2.5), (16, 4), (19, 2.5), (17.5, 5), (20, 6), (16, 6), (12, 6), (14.5, 5)])
    body(ctx, C["lettuce"], (12, 2, 20, 6), 1.0)
    tomato_slice(ctx, 31, it.oy - 4, 10, 3.8)


# ---------------------------------------------------------------------------
# Small toppings: piles of pieces


def onion_ring(ctx, cx, cy, rx, ry, line_w=THIN):
    ellipse(ctx, cx, cy, rx, ry)
    strokes(ctx, [(ak.OUTLINE, 3.6), (C["onion"], 2.2), (C["onion_edge"], 0.9)])


def olive(ctx, cx, cy, r, line_w=THIN, sliced=False):
    ellipse(ctx, cx, cy, r, r * 0.8)
    body(ctx, C["olive"], (cx - r, cy - r, cx + r, cy + r), line_w, dark=-0.2, light=0.35)
    if sliced:
        ellipse(ctx, cx, cy, r * 0.42, r * 0.34)
        flat(ctx, ak.hex_rgb("#c9a4a8"))
    else:
        shine(ctx, cx - r * 0.35, cy - r * 0.3, r * 0.3, r * 0.2, 0.7)


def crouton(ctx, cx, cy, s, k, line_w=THIN):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(0.35 * math.sin(k * 1.7))
    rrect(ctx, -s / 2, -s / 2, s, s * 0.85, 1.2)
    body(ctx, C["crouton"], (-s / 2, -s / 2, s / 2, s / 2), line_w, dark=-0.35, light=0.3)
    ctx.restore()


def pepper_ring(ctx, cx, cy, rx, ry, k):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(0.3 * math.sin(k * 2.3))
    ellipse(ctx, 0, 0, rx, ry)
    strokes(ctx, [(ak.OUTLINE, 3.2), (C["pepper"], 1.8)])
    ctx.restore()


def mushroom_slice(ctx, cx, cy, s, line_w=THIN, rgb=None):
    rgb = C["mushroom"] if rgb is None else rgb
    ctx.new_sub_path()
    ctx.arc(cx, cy, s, math.pi, 2 * math.pi)
    ctx.line_to(cx + s * 0.35, cy)
    ctx.line_to(cx + s * 0.35, cy + s * 0.9)
    ctx.line_to(cx - s * 0.35, cy + s * 0.9)
    ctx.line_to(cx - s * 0.35, cy)
    ctx.close_path()
    body(ctx, rgb, (cx - s, cy - s, cx + s, cy + s), line_w, dark=-0.3, light=0.2)
    curve(ctx, [(cx - s * 0.7, cy - 0.5), (cx, cy - s * 0.45), (cx + s * 0.7, cy - 0.5)], C["mush_dark"], 0.8)


def pepperoni(ctx, cx, cy, r, line_w=THIN, rgb=None, ry=None):
    rgb = C["pepperoni"] if rgb is None else rgb
    ry = r * 0.75 if ry is None else ry
    ellipse(ctx, cx, cy, r, ry)
    body(ctx, rgb, (cx - r, cy - ry, cx + r, cy + ry), line_w, dark=-0.3, light=0.2)
    dots(ctx, [(cx - r * 0.35, cy - ry * 0.2), (cx + r * 0.3, cy + ry * 0.25), (cx + r * 0.1, cy - ry * 0.45)],
         r * 0.14, ak.shade(rgb, 0.55))


def d_onions(ctx, it):
    for cx, cy, rx in ((9, 8, 6.5), (20, 8.5, 6.5), (15, 6, 6)):
        onion_ring(ctx, cx, cy, rx, 3.6)


def d_olives(ctx, it):
    for cx, cy in ((6.5, 7), (17.5, 7), (12, 4.8)):
        olive(ctx, cx, cy, 4.4)


def d_croutons(ctx, it):
    for k, (cx, cy) in enumerate(((6, 7.5), (13, 7.5), (20, 7.5), (9.5, 4), (16.5, 4))):
        crouton(ctx, cx, cy, 5.5, k)


def d_greenpeppers(ctx, it):
    for k, (cx, cy) in enumerate(((7, 7), (19, 7.5), (13, 5))):
        pepper_ring(ctx, cx, cy, 5, 3, k)


def d_mushrooms(ctx, it):
    for cx, cy in ((7, 6.5), (19, 6.5), (13, 5)):
        mushroom_slice(ctx, cx, cy, 5)


def d_pepperoni(ctx, it):
    for cx, cy in ((7, 7.5), (19, 7.5), (13, 4.5)):
        pepperoni(ctx, cx, cy, 5.3)


# ---------------------------------------------------------------------------
# Salad overlays (bowl canvas plus headroom)


def heap_top(it):
    ax, ay = -SALAD_ABS[0], -SALAD_ABS[1]
    cx, cy, rx, ry = BOWL_RIM
    return cx + ax, cy + ay, rx, ry


def d_salad_lettuce(ctx, it):
    cx, cy, rx, ry = heap_top(it)
    pts = [(cx - rx + 1, cy)]
    n = 9
    for i in range(n + 1):
        a = math.pi + math.pi * i / n
        bump = 3 if i % 2 else 0
        pts.append((cx + math.cos(a) * (rx - 2), cy + math.sin(a) * (13 + bump) - 1))
    pts.append((cx + rx - 1, cy))
    pts.append((cx + rx * 0.6, cy + ry * 0.75))
    pts.append((cx, cy + ry))
    pts.append((cx - rx * 0.6, cy + ry * 0.75))
    smooth(ctx, pts)
    body(ctx, C["lettuce"], (cx - rx, cy - 16, cx + rx, cy + ry), dark=-0.4, light=0.3)
    for k, (x, y) in enumerate(((cx - 14, cy - 6), (cx - 3, cy - 10), (cx + 10, cy - 6), (cx + 2, cy - 1),
                                (cx - 10, cy + 1), (cx + 15, cy + 1))):
        curve(ctx, [(x - 4, y + 2), (x, y - 2), (x + 5, y)], ak.shade(C["lettuce"], -0.45), 1.1)
        curve(ctx, [(x - 3, y + 3.5), (x + 1, y), (x + 5, y + 2)], ak.shade(C["lettuce"], 0.45), 0.9)


def salad_spots(it, seed, n):
    cx, cy, rx, ry = heap_top(it)
    return scatter(seed, n, cx - rx + 7, cy - 11, cx + rx - 7, cy + 2, in_ellipse(cx, cy - 4, rx - 6, 8.5))


def d_salad_tomato(ctx, it):
    for k, (x, y) in enumerate(salad_spots(it, 11, 4)):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(0.5 * math.sin(k * 3.1))
        ctx.new_sub_path()
        ctx.arc(0, 0, 4.6, 0, math.pi)
        ctx.close_path()
        body(ctx, C["tomato"], (-5, -1, 5, 5), THIN)
        ctx.new_sub_path()
        ctx.arc(0, 0.3, 2.8, 0.2, math.pi - 0.2)
        ctx.close_path()
        flat(ctx, ak.hex_rgb("#f48a6e"))
        ctx.restore()


def d_salad_onions(ctx, it):
    for k, (x, y) in enumerate(salad_spots(it, 12, 4)):
        onion_ring(ctx, x, y, 4.5, 2.6)


def d_salad_olives(ctx, it):
    for x, y in salad_spots(it, 13, 6):
        olive(ctx, x, y, 2.7, 1.0, sliced=True)


def d_salad_croutons(ctx, it):
    for k, (x, y) in enumerate(salad_spots(it, 14, 6)):
        crouton(ctx, x, y, 4.6, k, 1.1)


def d_salad_greenpeppers(ctx, it):
    for k, (x, y) in enumerate(salad_spots(it, 15, 4)):
        pepper_ring(ctx, x, y, 4, 2.2, k)


def d_salad_mushrooms(ctx, it):
    for x, y in salad_spots(it, 16, 4):
        mushroom_slice(ctx, x, y, 3.6, 1.1)


def shreds(ctx, pts, rgb, seed, length=4.0, width=1.4):
    for k, (x, y) in enumerate(pts):
        a = 0.9 * math.sin(seed + k * 2.3)
        dx, dy = math.cos(a) * length / 2, math.sin(a) * length / 2
        line(ctx, [(x - dx, y - dy), (x + dx, y + dy)], ak.shade(rgb, -0.55), width + 1.0)
        line(ctx, [(x - dx, y - dy), (x + dx, y + dy)], rgb, width)


def bits(ctx, pts, rgb, s=2.2):
    for k, (x, y) in enumerate(pts):
        rrect(ctx, x - s / 2, y - s / 2, s, s * 0.9, 0.6)
        ctx.set_source_rgb(*rgb)
        ctx.fill_preserve()
        ctx.set_source_rgb(*ak.shade(rgb, -0.5))
        ctx.set_line_width(0.7)
        ctx.stroke()


def green_bits(ctx, pts):
    for x, y in pts:
        ellipse(ctx, x, y, 1.5, 1.1)
        ctx.set_source_rgb(*C["green_onion"])
        ctx.fill_preserve()
        ctx.set_source_rgb(*ak.shade(C["green_onion"], -0.5))
        ctx.set_line_width(0.7)
        ctx.stroke()
        ellipse(ctx, x, y, 0.6, 0.45)
        flat(ctx, ak.shade(C["green_onion"], 0.6))


def d_salad_cheese(ctx, it):
    shreds(ctx, salad_spots(it, 17, 16), C["cheese"], 1)


def d_salad_baconbits(ctx, it):
    bits(ctx, salad_spots(it, 18, 14), C["bacon"])


def d_salad_greenonions(ctx, it):
    green_bits(ctx, salad_spots(it, 19, 16))


def d_dinner_cheese(ctx, it):
    cx = it.w / 2
    poly(ctx, [(3, it.oy), (cx - 4, 3), (cx + 4, 2.5), (it.w - 3, it.oy)])
    ctx.new_path()
    ellipse(ctx, cx, it.oy - 3, cx - 3, 4.5)
    body(ctx, C["cheese"], (2, 2, it.w - 2, it.oy + 1))
    shreds(ctx, scatter(5, 10, 5, 3, it.w - 5, it.oy - 1, in_ellipse(cx, it.oy - 3, cx - 5, 3.5)), C["cheese"], 2,
           3.5, 1.1)


def d_baconbits(ctx, it):
    ellipse(ctx, it.w / 2, it.oy - 3, it.w / 2 - 3, 4)
    body(ctx, ak.shade(C["bacon"], -0.2), (2, 1, it.w - 2, it.oy + 1), THIN)
    bits(ctx, scatter(6, 9, 5, 3, it.w - 5, it.oy - 1, in_ellipse(it.w / 2, it.oy - 3, it.w / 2 - 5, 3)),
         ak.shade(C["bacon"], 0.15), 2.4)


def d_greenonions(ctx, it):
    ellipse(ctx, it.w / 2, it.oy - 3, it.w / 2 - 3, 4)
    body(ctx, ak.shade(C["green_onion"], -0.1), (2, 1, it.w - 2, it.oy + 1), THIN)
    green_bits(ctx, scatter(7, 9, 5, 3, it.w - 5, it.oy - 1, in_ellipse(it.w / 2, it.oy - 3, it.w / 2 - 5, 3)))


# ---------------------------------------------------------------------------
# Snack pieces and plain items


def nugget(ctx, cx, cy, rx, ry, seed, line_w=THIN):
    smooth(ctx, blob_points(cx, cy, rx, ry, 7, 0.12, seed))
    body(ctx, C["breaded"], (cx - rx, cy - ry, cx + rx, cy + ry), line_w, dark=-0.35, light=0.3)
    dots(ctx, scatter(seed, 4, cx - rx * 0.6, cy - ry * 0.5, cx + rx * 0.6, cy + ry * 0.5), 0.6,
         ak.shade(C["breaded"], -0.4))


def wing(ctx, it, line_w=THIN):
    w, h = it.w, it.h
    smooth(ctx, [(2, h * 0.55), (w * 0.3, 2.5), (w * 0.7, 3), (w - 2, h * 0.45), (w * 0.75, h - 2), (w * 0.45, h * 0.7),
                 (w * 0.2, h - 2)])
    body(ctx, ak.hex_rgb("#c8642a"), (0, 0, w, h), line_w, dark=-0.35, light=0.35)
    shine(ctx, w * 0.4, h * 0.35, w * 0.12, h * 0.1, 0.5)


def sticks(rgb, tip, n, leaf=None):
    def draw(ctx, it):
        w = it.w
        for k in range(n):
            x = w / 2 + (k - (n - 1) / 2) * (w / (n + 0.8))
            stick(ctx, x, 3 + (k % 2) * 1.5, it.oy, w / (n + 0.6), rgb, (k - (n - 1) / 2) * 0.12, 1.0, tip)
        if leaf:
            for k in range(2):
                x = w / 2 + (k - 0.5) * 3
                line(ctx, [(x, 4), (x + (k - 0.5) * 4, 1)], leaf, 1.6)
    return draw


def pouch(fill):
    """Mini paper pouch with something sticking out of it (snack tray sides)."""
    def draw(ctx, it):
        w, h = it.w, it.h
        fill(ctx, it)
        top = h * 0.4
        poly(ctx, [(1.5, top), (w - 1.5, top), (w - 3, it.oy), (3, it.oy)])
        body(ctx, C["paper_red"], (1, top, w - 1, it.oy), 1.2)
        line(ctx, [(3, top + 3), (w - 3, top + 3)], ak.CREAM, 1.1)
    return draw


def pouch_fries(ctx, it):
    w = it.w
    for k in range(4):
        x = 3.5 + k * (w - 7) / 3
        stick(ctx, x, 1.5 + (k % 2) * 2, it.h * 0.6, 2.6, C["fries"], (k - 1.5) * 0.1, 0.9)


def pouch_rings(ctx, it):
    for cx, cy in ((it.w * 0.35, it.h * 0.3), (it.w * 0.65, it.h * 0.34)):
        ellipse(ctx, cx, cy, 4, 3.6)
        strokes(ctx, [(ak.OUTLINE, 3.4), (C["breaded"], 2.0)])


def pouch_curly(ctx, it):
    for k, cx in enumerate((it.w * 0.33, it.w * 0.66)):
        pts = [(cx + 2.2 * math.sin(t * 1.6), 2 + t * 1.2) for t in range(7)]
        curve(ctx, pts, ak.OUTLINE, 3.2)
        curve(ctx, pts, C["fries"], 1.8)


def d_toy(ctx, it):
    # a little wind-up robot figure
    w = it.w
    rrect(ctx, 3, 1.5, w - 6, 6.5, 2)
    body(ctx, ak.TEAL, (3, 1, w - 3, 8), 1.1)
    dots(ctx, [(w / 2 - 2, 4.5), (w / 2 + 2, 4.5)], 0.9, ak.WHITE)
    rrect(ctx, 2, 8.5, w - 4, 6, 1.5)
    body(ctx, ak.KETCHUP, (2, 8, w - 2, 15), 1.1)
    line(ctx, [(5, 15), (5, it.oy)], ak.OUTLINE, 2.0)
    line(ctx, [(w - 5, 15), (w - 5, it.oy)], ak.OUTLINE, 2.0)
    ellipse(ctx, w / 2, 11.5, 1.5, 1.2)
    flat(ctx, ak.MUSTARD)


def dip_cup(rgb):
    def draw(ctx, it):
        w, h = it.w, it.h
        poly(ctx, [(1.5, 3), (w - 1.5, 3), (w - 3, h - 1.5), (3, h - 1.5)])
        body(ctx, ak.CREAM, (1, 3, w - 1, h - 1), 1.2)
        ellipse(ctx, w / 2, 3.5, w / 2 - 1.5, 2.3)
        body(ctx, rgb, (1, 1, w - 1, 6), 1.1, dark=-0.3, light=0.3)
    return draw


def d_treat(ctx, it):
    cx, cy = it.w / 2, it.oy - 7
    ellipse(ctx, cx, cy, 10, 7)
    body(ctx, ak.hex_rgb("#d99a4e"), (cx - 10, cy - 7, cx + 10, cy + 7))
    for x, y in ((cx - 4, cy - 2), (cx + 3, cy - 3), (cx + 5, cy + 2.5), (cx - 2, cy + 3), (cx, cy)):
        ellipse(ctx, x, y, 1.5, 1.1)
        flat(ctx, C["chocolate"])
    shine(ctx, cx - 4, cy - 4, 3, 1.4, 0.4)


def d_menu(ctx, it):
    w = it.w
    poly(ctx, [(3, 3), (w / 2, 5), (w / 2, it.oy), (3, it.oy - 2)])
    body(ctx, ak.KETCHUP, (3, 3, w / 2, it.oy), THIN)
    poly(ctx, [(w / 2, 5), (w - 3, 3), (w - 3, it.oy - 2), (w / 2, it.oy)])
    body(ctx, ak.CREAM, (w / 2, 3, w - 3, it.oy), THIN)
    for k in range(4):
        y = 10 + k * 4
        line(ctx, [(w / 2 + 3, y), (w - 6, y - 0.6)], ak.shade(ak.CREAM, -0.45), 1.2)
    ellipse(ctx, w / 4 + 1, 13, 3.5, 3.5)
    flat(ctx, ak.MUSTARD)


def d_shirt(ctx, it):
    w = it.w
    poly(ctx, [(9, 3), (12, 5), (18, 5), (21, 3), (28, 8), (25, 12), (23, 11), (23, it.oy), (7, it.oy), (7, 11),
               (5, 12), (2, 8)])
    body(ctx, ak.TEAL, (2, 3, 28, it.oy))
    ellipse(ctx, w / 2, 13.5, 4, 4)
    flat(ctx, ak.MUSTARD)
    line(ctx, [(12, 5), (15, 7.5), (18, 5)], ak.shade(ak.TEAL, -0.5), 1.2)


def d_biscuit(ctx, it):
    w = it.w
    ctx.new_sub_path()
    for cx, cy in ((5, 4.5), (5, 9.5), (w - 5, 4.5), (w - 5, 9.5)):
        ellipse(ctx, cx, cy, 3.6, 3.6)
    rrect(ctx, 5, 4, w - 10, 6, 2)
    ctx.set_fill_rule(1)
    path = ctx.copy_path()
    ctx.new_path()
    ctx.append_path(path)
    ak.fill_shaded(ctx, ak.hex_rgb("#dcb173"), 0, 0, w, it.h)
    ctx.new_path()
    # outline only around the union: stroke each piece and refill the inside
    for cx, cy in ((5, 4.5), (5, 9.5), (w - 5, 4.5), (w - 5, 9.5)):
        ellipse(ctx, cx, cy, 3.6, 3.6)
        outline(ctx, THIN)
    rrect(ctx, 5, 4, w - 10, 6, 2)
    outline(ctx, THIN)
    for cx, cy in ((5, 4.5), (5, 9.5), (w - 5, 4.5), (w - 5, 9.5)):
        ellipse(ctx, cx, cy, 2.9, 2.9)
        ak.fill_shaded(ctx, ak.hex_rgb("#dcb173"), 0, 0, w, it.h)
        ctx.new_path()
    rrect(ctx, 5, 4.7, w - 10, 4.6, 1.5)
    ak.fill_shaded(ctx, ak.hex_rgb("#dcb173"), 0, 0, w, it.h)
    ctx.new_path()
    dots(ctx, [(w / 2 - 3, 7), (w / 2, 6.5), (w / 2 + 3, 7)], 0.6, ak.shade(ak.hex_rgb("#dcb173"), -0.45))


def d_cherry(ctx, it):
    curve(ctx, [(6, 8), (7, 4), (10, 1.5)], ak.hex_rgb("#4e7a2a"), 1.4)
    sphere(ctx, it.w / 2, it.oy - 4.5, 4.6, ak.hex_rgb("#d3212d"), 1.3)


SPRINKLE_COLOURS = [ak.hex_rgb(c) for c in ("#e8453c", "#f2b632", "#3aa6a0", "#f6f0e2", "#8e5bd1", "#5bb04a")]


def sprinkles(ctx, pts, seed, length=2.6, width=1.2):
    for k, (x, y) in enumerate(pts):
        a = 3.0 * math.sin(seed * 1.3 + k * 2.7)
        dx, dy = math.cos(a) * length / 2, math.sin(a) * length / 2
        line(ctx, [(x - dx, y - dy), (x + dx, y + dy)], SPRINKLE_COLOURS[k % len(SPRINKLE_COLOURS)], width)


def d_sprinkles(ctx, it):
    cx = it.w / 2
    ellipse(ctx, cx, it.oy - 3.5, cx - 2.5, 4.2)
    body(ctx, ak.hex_rgb("#fbe9ee"), (2, 2, it.w - 2, it.oy + 1), THIN)
    sprinkles(ctx, scatter(8, 14, 4, 3.5, it.w - 4, it.oy - 1, in_ellipse(cx, it.oy - 3.5, cx - 4, 3.4)), 1, 2.4, 1.1)


def condiment_icon(rgb):
    def draw(ctx, it):
        w, h = it.w, it.h
        cx = w / 2
        ctx.new_sub_path()
        ctx.move_to(cx, 1.5)
        ctx.curve_to(cx + 2, 5, w - 1.8, 7.5, w - 1.8, 10.5)
        ctx.curve_to(w - 1.8, 13.5, w * 0.72, h - 1.5, cx, h - 1.5)
        ctx.curve_to(w * 0.28, h - 1.5, 1.8, 13.5, 1.8, 10.5)
        ctx.curve_to(1.8, 7.5, cx - 2, 5, cx, 1.5)
        ctx.close_path()
        body(ctx, rgb, (1, 1, w - 1, h - 1), ICON, dark=-0.3, light=0.3)
        shine(ctx, cx - 2.2, 9.5, 1.5, 2.2, 0.75)
    return draw


def register_all():
    # burger stack (layers: bun 0, patties 2, cheese 3, bacon 4, egg 5, lettuce 60, tomato 62, top bun 100)
    food(450, "BottomBun", 60, 20, (30, 19), d_bottombun, height=H_BOTTOMBUN, layer=0, price=0)
    food(451, "BeefPatty", 58, 16, (29, 14), d_patty(C["beef"], False, 1), height=H_PATTY, layer=2, price=2)
    food(452, "ChickenPatty", 62, 16, (31, 14), d_patty(C["breaded"], True, 2), height=H_PATTY, layer=2, price=2)
    food(453, "Cheese", 62, 14, (31, 9), d_cheese, height=H_CHEESE, layer=3, price=1,
         subs=[dict(id="BreakfastSandwich", height=H_CHEESE, layer=3)])
    food(454, "Lettuce", 64, 14, (32, 10), d_lettuce, height=H_LETTUCE, layer=60, price=1,
         subs=[dict(id="BreakfastSandwich", height=H_LETTUCE, layer=6)])
    food(455, "Tomato", 56, 10, (28, 8), d_tomato, height=H_TOMATO, layer=62, price=1)
    food(456, "Bacon", 60, 12, (30, 9), d_bacon, height=H_BACON, layer=4, price=2,
         subs=[dict(id="BreakfastSandwich", height=H_BACON, layer=4)])
    food(457, "TopBun", 62, 30, (31, 28), d_topbun, height=H_TOPBUN, layer=100, price=0, condimenticon=True)
    food(458, "CheeseMelt", 64, 16, (32, 8), d_cheesemelt, height=H_CHEESE, layer=3, price=1,
         subs=[dict(id="BreakfastSandwich", height=H_CHEESE, layer=3)])
    food(459, "TomatoConveyor", 44, 20, (22, 18), d_tomato_conveyor, price=1, conveyor=False)
    # salad ingredients and toppings
    food(460, "Onions", 30, 14, (15, 12), d_onions, price=1, layer=3,
         subs=[dict(id="ClownPlate", layer=5)])
    food(461, "Olives", 24, 12, (12, 10), d_olives, price=1, layer=4)
    food(462, "Croutons", 26, 12, (13, 10), d_croutons, price=1, layer=5)
    food(651, "GreenPeppers", 26, 12, (13, 10), d_greenpeppers, price=1, layer=4)
    food(652, "Mushrooms", 26, 12, (13, 10), d_mushrooms, price=1, layer=4)
    food(653, "Pepperoni", 26, 12, (13, 10), d_pepperoni, price=1, layer=4)
    food(606, "DinnerCheese", 26, 12, (13, 10), d_dinner_cheese, price=1, layer=11)
    food(607, "BaconBits", 24, 10, (12, 9), d_baconbits, price=1, layer=13)
    food(608, "GreenOnions", 24, 10, (12, 9), d_greenonions, price=1, layer=12)
    salad = [(465, "SaladLettuce", d_salad_lettuce, 1), (469, "SaladTomato", d_salad_tomato, 2),
             (468, "SaladOnions", d_salad_onions, 3), (464, "SaladGreenPeppers", d_salad_greenpeppers, 4),
             (466, "SaladMushrooms", d_salad_mushrooms, 5), (467, "SaladOlives", d_salad_olives, 6),
             (616, "SaladCheese", d_salad_cheese, 7), (463, "SaladCroutons", d_salad_croutons, 8),
             (615, "SaladBaconBits", d_salad_baconbits, 9), (617, "SaladGreenOnions", d_salad_greenonions, 10)]
    for rid, name, fn, layer in salad:
        subs = [dict(id="ClownPlate", layer=5, absx=-28, absy=-18)] if name == "SaladCroutons" else None
        food(rid, name, 56, 40, (0, 0), fn, absx=SALAD_ABS[0], absy=SALAD_ABS[1], layer=layer, price=1,
             conveyor=False, subs=subs, nohot=True)
    # snack pieces: origin = bottom centre where the piece stands in the tray
    food(471, "SnackNugget", 14, 10, (7, 9), lambda c, it: nugget(c, 7, 5.5, 5.5, 3.6, 3), layer=10, price=2,
         conveyor=False)
    food(472, "SnackWing", 18, 12, (9, 11), wing, layer=11, price=2, conveyor=False)
    food(473, "SnackCelery", 10, 22, (5, 21), sticks(C["celery"], None, 2, C["parsley"]), layer=12, price=2,
         conveyor=False)
    food(474, "SnackCarrot", 10, 22, (5, 21), sticks(C["carrot"], None, 2, C["parsley"]), layer=13, price=2,
         conveyor=False)
    food(475, "SnackFries", 14, 20, (7, 19), pouch(pouch_fries), layer=14, price=2, conveyor=False)
    food(476, "SnackOnionRings", 16, 18, (8, 17), pouch(pouch_rings), layer=15, price=2, conveyor=False)
    food(477, "SnackCurlyFries", 16, 20, (8, 19), pouch(pouch_curly), layer=16, price=2, conveyor=False)
    food(478, "SnackToy", 16, 18, (8, 17), d_toy, layer=17, price=2)
    food(483, "ChickenNugget", 16, 12, (8, 11), lambda c, it: nugget(c, 8, 6.5, 6.3, 4.3, 4), layer=10, price=2)
    food(484, "ChickenWing", 20, 14, (10, 13), wing, layer=11, price=2)
    food(485, "Celery", 12, 24, (6, 23), sticks(C["celery"], None, 2, C["parsley"]), layer=12, price=2)
    food(486, "Carrot", 12, 24, (6, 23), sticks(C["carrot"], None, 2, C["parsley"]), layer=13, price=2)
    # plain deliverables
    food(493, "Treat", 24, 20, (12, 17), d_treat, price=0, conveyor=False)
    food(494, "Menu", 26, 30, (13, 28), d_menu, price=0)
    food(495, "Shirt", 30, 24, (15, 22), d_shirt, price=0)
    food(496, "DogBiscuit", 26, 14, (13, 12), d_biscuit, price=0)
    food(497, "Cherry", 12, 16, (6, 15), d_cherry, price=1, layer=20)
    food(498, "Sprinkles", 22, 12, (11, 10), d_sprinkles, price=1, layer=11)
    # condiment icons: origin (0, 0), so a row is centred on the condiment-icon point
    for rid, name, rgb in ((500, "Ketchup", ak.KETCHUP), (501, "Mustard", ak.MUSTARD), (502, "Ranch", C["ranch"])):
        food(rid, name, 15, 16, (0, 0), condiment_icon(rgb), price=1, layer=200, icon=True, conveyor=False)
