"""Breakfast, dinner, dessert and pizza items: breads and their toaster looks,
eggs, sausages, toppings, meats, vegetables, potatoes, pasta, cakes, pizza
layers and the plates."""
import math

import artkit as ak
from items_food import (SPRINKLE_COLOURS, bits, crouton, food, green_bits, mushroom_slice, olive, pepper_ring,
                        pepperoni, shreds, sprinkles)
from items_kit import (C, LINE, THIN, blob_points, body, curve, dots, ellipse, flat, grill_marks, in_ellipse, line,
                       outline, poly, rrect, scatter, shine, slab, smooth, sphere, stick)

# ---------------------------------------------------------------------------
# Flat breakfast breads. Each lies as a slab from its top (SLAB_TOP) to the
# origin line; the top face is what toppings sit on. Each has its own
# silhouette and colour idea, readable at play size: the pancake a soft pill
# with a pale puffy rim under a browned face, the waffle a square block with
# pockets along its edge and a deep grid, the toast a square slice with a dark
# crust round a pale crumb, the hash brown a ragged orange patty of shreds.

SLAB_TOP, SLAB_EDGE = 3, 3.5


def slab_band(ctx, it, inset, r, rgb, dark, light):
    """The slab's outlined band; returns its left and right edges and the
    height of its top face."""
    x0, x1 = inset, it.w - inset
    rrect(ctx, x0, SLAB_TOP, x1 - x0, it.oy - SLAB_TOP, r)
    body(ctx, rgb, (x0, SLAB_TOP, x1, it.oy), dark=dark, light=light)
    return x0, x1, it.oy - SLAB_TOP - SLAB_EDGE


def d_pancake(side, face, ring):
    def draw(ctx, it):
        top = SLAB_TOP
        x0, x1, fh = slab_band(ctx, it, 1.5, (it.oy - top) / 2, side, -0.18, 0.3)
        cx, cy, rx, ry = it.w / 2, top + fh / 2 + 0.6, (x1 - x0) / 2 - 2.5, fh / 2
        ellipse(ctx, cx, cy, rx, ry + 0.3)
        ak.fill_shaded(ctx, face, cx - rx, cy - ry, cx + rx, cy + ry, dark=-0.15, light=0.15)
        ctx.new_path()
        line(ctx, [(x0 + 3, it.oy - 1.6), (x1 - 3, it.oy - 1.6)], ring, 1.0)
        shine(ctx, it.w * 0.3, top + 1.6, it.w * 0.1, 0.9, 0.35)
    return draw


def d_waffle(side, face, pocket):
    def draw(ctx, it):
        top, edge = SLAB_TOP, SLAB_EDGE
        x0, x1, fh = slab_band(ctx, it, 2, 2.0, side, -0.25, 0.2)
        # square pockets along the front edge
        for k in range(7):
            px = x0 + 3.2 + k * (x1 - x0 - 6) / 6.5
            rrect(ctx, px, it.oy - edge - 0.4, 3.2, edge - 0.6, 0.6)
            flat(ctx, pocket)
        # the face: dark pockets between pale raised ridges
        rrect(ctx, x0 + 1.6, top + 0.9, x1 - x0 - 3.2, fh, 1.5)
        flat(ctx, pocket)
        ctx.save()
        rrect(ctx, x0 + 1.6, top + 0.9, x1 - x0 - 3.2, fh, 1.5)
        ctx.clip()
        for k in range(9):
            x = x0 + 2.4 + k * (x1 - x0 - 4.8) / 8
            line(ctx, [(x, top), (x, top + fh + 1)], face, 1.5)
        for y in (top + 1.2, top + 1 + fh / 2, top + fh + 0.6):
            line(ctx, [(x0, y), (x1, y)], face, 1.3)
        ctx.restore()
        shine(ctx, it.w * 0.3, top + 1.5, it.w * 0.1, 0.8, 0.35)
    return draw


def d_toast(crust, crumb, speck):
    def draw(ctx, it):
        top = SLAB_TOP
        x0, x1, fh = slab_band(ctx, it, 2, 2.5, crust, -0.3, 0.15)
        rrect(ctx, x0 + 2.2, top + 1.2, x1 - x0 - 4.4, fh - 0.6, 2.2)
        ak.fill_shaded(ctx, crumb, x0, top, x1, top + fh, dark=-0.08, light=0.15)
        ctx.new_path()
        dots(ctx, scatter(3, 14, x0 + 5, top + 2.2, x1 - 5, top + fh - 0.6), 0.6, speck)
        shine(ctx, it.w * 0.3, top + 1.8, it.w * 0.1, 0.8, 0.35)
    return draw


def hash_pts(it, top, wob, seed):
    cx, cy = it.w / 2, (top + it.oy) / 2
    rx, ry = it.w / 2 - 2.5, (it.oy - top) / 2
    return blob_points(cx, cy, rx, ry, 14, wob, seed)


def d_hashbrown(rgb, face, strands):
    def draw(ctx, it):
        top = 2.5
        smooth(ctx, hash_pts(it, top, 0.1, 41), tension=0.3)
        ak.fill_shaded(ctx, rgb, 2, top, it.w - 2, it.oy, dark=-0.3, light=0.2)
        ctx.new_path()
        fh = it.oy - top - 3.5
        cx, cy, rx, ry = it.w / 2, top + fh / 2 + 0.9, it.w / 2 - 4.5, fh / 2
        smooth(ctx, blob_points(cx, cy, rx, ry, 12, 0.1, 42), tension=0.3)
        flat(ctx, face)
        # shreds all over the patty, drawn inside its outline
        ctx.save()
        smooth(ctx, hash_pts(it, top, 0.1, 41), tension=0.3)
        ctx.clip()
        for k, (x, y) in enumerate(scatter(43, 30, 3, top + 0.5, it.w - 3, it.oy - 1)):
            a = 0.35 * math.sin(k * 2.7)
            d = 2.4 + (k % 3) * 0.6
            line(ctx, [(x - d * math.cos(a), y - d * math.sin(a)), (x + d * math.cos(a), y + d * math.sin(a))],
                 strands[k % len(strands)], 0.9)
        ctx.restore()
        smooth(ctx, hash_pts(it, top, 0.1, 41), tension=0.3)
        outline(ctx)
        shine(ctx, it.w * 0.32, top + 2, it.w * 0.1, 0.9, 0.3)
    return draw


def slice_path(ctx, h, inset):
    """Outline of an upright bread slice (34 px wide), shrunk by inset for its crumb."""
    i = inset
    ctx.new_sub_path()
    ctx.move_to(4 + i, h - 1.5 - i)
    ctx.line_to(4 + i, 12 + i * 0.33)
    ctx.curve_to(1 + i * 1.17, 10 + i * 0.33, 1 + i * 1.17, 2 + i, 10 + i * 0.17, 2 + i)
    ctx.curve_to(14, 2 + i, 16, 3.5 + i, 17, 4.5 + i)
    ctx.curve_to(18, 3.5 + i, 20, 2 + i, 24 - i * 0.17, 2 + i)
    ctx.curve_to(33 - i * 1.17, 2 + i, 33 - i * 1.17, 10 + i * 0.33, 30 - i, 12 + i * 0.33)
    ctx.line_to(30 - i, h - 1.5 - i)
    ctx.close_path()


def upright(kind, rgb, face, pattern=None):
    """A slice standing on its edge, seen from the front (toaster look). The
    top 18 rows are what shows above the toaster slot."""
    def draw(ctx, it):
        w, h = it.w, it.h
        if kind == "slice":
            slice_path(ctx, h, 0)
            body(ctx, rgb, (1, 2, w - 1, h))
            slice_path(ctx, h, 3)
            ak.fill_shaded(ctx, face, 4, 5, 30, h, dark=-0.12, light=0.12)
            ctx.new_path()
        elif kind == "round":
            ellipse(ctx, w / 2, h / 2 + 3, w / 2 - 2.5, h / 2 - 4.5)
            body(ctx, rgb, (2, 7, w - 2, h))
            ellipse(ctx, w / 2, h / 2 + 3, w / 2 - 5.5, h / 2 - 7.5)
            ak.fill_shaded(ctx, face, 5, 10, w - 5, h - 4, dark=-0.12, light=0.12)
            ctx.new_path()
        elif kind == "square":
            rrect(ctx, 3, 3, w - 6, h - 4.5, 5)
            body(ctx, rgb, (3, 3, w - 3, h))
            rrect(ctx, 6, 6, w - 12, h - 10.5, 3)
            ak.fill_shaded(ctx, face, 6, 6, w - 6, h - 4, dark=-0.12, light=0.12)
            ctx.new_path()
        elif kind == "oval":
            smooth(ctx, blob_points(w / 2, h / 2 + 0.5, w / 2 - 4, h / 2 - 2.5, 16, 0.06, 44), tension=0.3)
            body(ctx, rgb, (4, 2, w - 4, h))
        elif kind == "halves":
            for k, x in enumerate((3, 16)):
                rrect(ctx, x, 4 + k * 2, 15, h - 5.5 - k * 2, 7)
                body(ctx, rgb, (x, 4, x + 15, h))
                rrect(ctx, x + 3, 7 + k * 2, 9, h - 11.5 - k * 2, 4.5)
                flat(ctx, face)
        if pattern:
            pattern(ctx, it)
        shine(ctx, w * 0.32, 9, 3, 2, 0.4)
    return draw


def upright_grid(rgb):
    def draw(ctx, it):
        w, h = it.w, it.h
        ctx.save()
        rrect(ctx, 6, 6, w - 12, h - 10.5, 3)
        ctx.clip()
        for k in range(1, 5):
            line(ctx, [(6 + k * (w - 12) / 5, 6), (6 + k * (w - 12) / 5, h - 4)], rgb, 1.4)
            line(ctx, [(6, 6 + k * (h - 10) / 5), (w - 6, 6 + k * (h - 10) / 5)], rgb, 1.4)
        ctx.restore()
    return draw


def upright_dots(rgb, seed):
    def draw(ctx, it):
        dots(ctx, scatter(seed, 26, 7, 8, it.w - 7, it.h - 5), 0.8, rgb)
    return draw


def upright_muffin(rgb):
    def draw(ctx, it):
        for x in (10.5, 23.5):
            dots(ctx, scatter(int(x), 8, x - 3, 10, x + 3, it.h - 8), 0.8, rgb)
        for x in (4.6, 29.4):
            dots(ctx, scatter(int(x) + 30, 7, x - 1, 8, x + 1, it.h - 4), 0.7, FLOUR)
    return draw


def upright_shreds(strands, seed):
    def draw(ctx, it):
        ctx.save()
        smooth(ctx, blob_points(it.w / 2, it.h / 2 + 0.5, it.w / 2 - 5, it.h / 2 - 3.5, 16, 0.06, 44), tension=0.3)
        ctx.clip()
        for k, (x, y) in enumerate(scatter(seed, 40, 5, 4, it.w - 5, it.h - 3)):
            a = 1.2 + 0.5 * math.sin(k * 2.9)
            d = 2.6 + (k % 3) * 0.7
            line(ctx, [(x - d * math.cos(a), y - d * math.sin(a)), (x + d * math.cos(a), y + d * math.sin(a))],
                 strands[k % len(strands)], 1.0)
        ctx.restore()
    return draw


FLOUR = ak.hex_rgb("#fbf6ea")


def muffin(rgb, face, whole=True, top_half=False):
    """English muffin: a floury domed top half over a flat bottom half, the
    craggy crumb showing where they are split."""
    def draw(ctx, it):
        w = it.w
        crumb = ak.shade(rgb, 0.45)
        if whole:
            top, mid = 2.5, it.oy - 6
            rrect(ctx, 2.5, mid - 1.5, w - 5, it.oy - mid + 1.5, 3)
            body(ctx, ak.shade(rgb, -0.08), (2.5, mid, w - 2.5, it.oy))
            zig = [(4 + k * (w - 8) / 12, mid - 0.6 + (0.9 if k % 2 else -0.5)) for k in range(13)]
            line(ctx, zig, crumb, 2.0)
            ctx.new_sub_path()
            ctx.move_to(2.5, mid - 1.8)
            ctx.curve_to(2.5, top, 8, top, w / 2, top)
            ctx.curve_to(w - 8, top, w - 2.5, top, w - 2.5, mid - 1.8)
            ctx.close_path()
            body(ctx, rgb, (2, top, w - 2, mid))
            dots(ctx, scatter(5, 16, 6, top + 1, w - 6, mid - 3), 0.8, FLOUR)
            dots(ctx, scatter(15, 6, 6, mid + 1, w - 6, it.oy - 2), 0.6, ak.shade(rgb, -0.35))
        elif top_half:
            ctx.new_sub_path()
            ctx.move_to(2.5, it.oy)
            ctx.curve_to(2.5, 3, 8, 2.5, w / 2, 2.5)
            ctx.curve_to(w - 8, 2.5, w - 2.5, 3, w - 2.5, it.oy)
            ctx.close_path()
            body(ctx, rgb, (2, 2, w - 2, it.oy))
            dots(ctx, scatter(6, 18, 6, 4, w - 6, it.oy - 2), 0.8, FLOUR)
            ctx.new_sub_path()
            ctx.move_to(3, it.oy - 0.5)
            ctx.line_to(w - 3, it.oy - 0.5)
            ak.stroke_outline(ctx, 1.5)
        else:
            top = it.oy - 6
            slab(ctx, 2.5, w - 2.5, top - 2, it.oy, rgb, face=face, face_h=4, r=3)
            dots(ctx, scatter(7, 12, 7, top - 0.8, w - 7, top + 1.6), 0.75, ak.shade(face, -0.3))
            dots(ctx, scatter(8, 6, 6, top + 3.2, w - 6, it.oy - 1.5), 0.7, FLOUR)
        shine(ctx, w * 0.3, 5, 5, 1.2, 0.35)
    return draw


# ---------------------------------------------------------------------------
# Eggs, sausages, bacon, potatoes

def egg(ctx, it, cx, cy, rx, ry, yolk_r, fold=False):
    if fold:
        rrect(ctx, 3, it.oy - 8, it.w - 6, 8, 4)
        body(ctx, C["egg_white"], (3, it.oy - 8, it.w - 3, it.oy))
        rrect(ctx, 8, it.oy - 6, it.w - 16, 3, 1.5)
        flat(ctx, C["yolk"])
        return
    smooth(ctx, blob_points(cx, cy, rx, ry, 9, 0.1, 5))
    body(ctx, C["egg_white"], (cx - rx, cy - ry, cx + rx, cy + ry), dark=-0.18, light=0.1)
    ellipse(ctx, cx + 2, cy - ry * 0.25, yolk_r, yolk_r * 0.8)
    body(ctx, C["yolk"], (cx + 2 - yolk_r, cy - yolk_r, cx + 2 + yolk_r, cy + yolk_r), THIN, dark=-0.3, light=0.35)
    shine(ctx, cx + 2 - yolk_r * 0.35, cy - ry * 0.25 - yolk_r * 0.35, yolk_r * 0.35, yolk_r * 0.22, 0.8)


def d_egg(ctx, it):
    egg(ctx, it, it.w / 2, it.oy - 6, it.w / 2 - 3, 6.5, 6)


def d_egg_plate(ctx, it):
    egg(ctx, it, it.w / 2, it.oy - 8, it.w / 2 - 3, 8.5, 6)


def d_egg_sandwich(ctx, it):
    egg(ctx, it, 0, 0, 0, 0, 0, fold=True)


def d_links(ctx, it):
    for cx in (8.5, 21.5):
        rrect(ctx, cx - 6.5, it.oy - 8, 13, 8, 4)
        body(ctx, C["sausage"], (cx - 6.5, it.oy - 8, cx + 6.5, it.oy), THIN, dark=-0.3, light=0.35)
        shine(ctx, cx - 2, it.oy - 6, 2.5, 1, 0.5)


def sausage_patty(ctx, it, thick):
    slab(ctx, 2.5, it.w - 2.5, it.oy - thick, it.oy, C["sausage"], face=ak.shade(C["sausage"], 0.2),
         face_h=thick * 0.55, r=thick / 2)
    dots(ctx, scatter(9, 10, 6, it.oy - thick + 2, it.w - 6, it.oy - 2), 0.7, ak.shade(C["sausage"], 0.5))


def d_bacon_plate(ctx, it):
    from items_food import bacon_strip
    bacon_strip(ctx, 3, it.w - 3, it.oy - 7, 1.5, 0.2, 3.8)
    bacon_strip(ctx, 3, it.w - 3, it.oy - 3, 1.5, 1.9, 3.8)


def d_homefries(ctx, it):
    pts = [(7, 11), (13, 11.5), (19, 11), (25, 11.5), (31, 11), (10, 7), (17, 6.5), (24, 7), (14, 3.5), (21, 3.5),
           (28, 7.5)]
    for k, (x, y) in enumerate(pts):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(0.4 * math.sin(k * 1.9))
        rrect(ctx, -3.2, -3, 6.4, 6, 1.5)
        body(ctx, C["potato"], (-3, -3, 3, 3), 1.2, dark=-0.4, light=0.25)
        ctx.restore()


def d_butter(ctx, it, sugar=False):
    poly(ctx, [(2, 3.5), (7, 1.5), (12, 3.5), (12, 6), (7, 7), (2, 6)])
    body(ctx, C["butter"], (2, 1, 12, 7), ak.LINE_ICON)
    poly(ctx, [(2.6, 3.6), (7, 1.9), (11.4, 3.6), (7, 5.2)])
    flat(ctx, ak.shade(C["butter"], 0.45))
    if sugar:
        dots(ctx, [(4, 3.5), (6, 2.6), (8, 3.8), (10, 3.3), (7, 4.5), (5, 5.5), (9, 5.6)], 0.6, ak.WHITE)


def puddle(rgb, seed, gloss=True, dollop=False):
    """A glossy pool; a dollop also rises to a curled peak with a swirl line."""
    def draw(ctx, it):
        cx, cy = it.w / 2, it.oy - it.h * 0.35
        smooth(ctx, blob_points(cx, cy, it.w / 2 - 3, it.h * 0.33, 9, 0.12, seed))
        body(ctx, rgb, (2, 1, it.w - 2, it.oy), THIN, dark=-0.3, light=0.3)
        if dollop:
            ctx.new_sub_path()
            ctx.move_to(cx - it.w * 0.28, cy + 0.5)
            ctx.curve_to(cx - it.w * 0.2, 1.5, cx + 1, 0.8, cx + 2, 1.2)
            ctx.curve_to(cx + 1, 2.5, cx + it.w * 0.25, 2.5, cx + it.w * 0.3, cy + 0.5)
            ctx.close_path()
            body(ctx, rgb, (cx - it.w * 0.3, 1, cx + it.w * 0.3, cy + 1), THIN, dark=-0.3, light=0.35)
        curve(ctx, [(cx - it.w * 0.3, cy + 0.8), (cx - it.w * 0.05, cy + 1.8), (cx + it.w * 0.25, cy + 0.3)],
              ak.shade(rgb, 0.35), 1.0)
        if gloss:
            shine(ctx, cx - it.w * 0.15, cy - it.h * 0.12, it.w * 0.1, it.h * 0.07, 0.7)
    return draw


def whip(ctx, cx, bottom, rx, hgt, line_w=THIN):
    """A swirl of whipped cream: three stacked rounded tiers and a tip."""
    tiers = [(bottom - hgt * 0.22, rx, hgt * 0.24), (bottom - hgt * 0.5, rx * 0.72, hgt * 0.2),
             (bottom - hgt * 0.74, rx * 0.45, hgt * 0.16)]
    ctx.new_sub_path()
    ctx.move_to(cx - rx, bottom - 1)
    ctx.curve_to(cx - rx - 1, bottom - hgt * 0.5, cx - rx * 0.3, bottom - hgt * 0.75, cx - 1, bottom - hgt + 1)
    ctx.curve_to(cx + 1, bottom - hgt - 0.5, cx + 2, bottom - hgt, cx + 1.5, bottom - hgt + 2)
    ctx.curve_to(cx + rx * 0.6, bottom - hgt * 0.7, cx + rx + 1, bottom - hgt * 0.45, cx + rx, bottom - 1)
    ctx.curve_to(cx + rx * 0.5, bottom + 0.5, cx - rx * 0.5, bottom + 0.5, cx - rx, bottom - 1)
    ctx.close_path()
    body(ctx, C["cream"], (cx - rx, bottom - hgt, cx + rx, bottom), line_w, dark=-0.22, light=0.2)
    for y, r, _ in tiers:
        curve(ctx, [(cx - r * 0.85, y + 1), (cx, y + 2), (cx + r * 0.85, y)], ak.shade(C["cream"], -0.3), 1.0)
    shine(ctx, cx - rx * 0.35, bottom - hgt * 0.55, rx * 0.22, hgt * 0.1, 0.9)


def d_whip(ctx, it):
    whip(ctx, it.w / 2, it.oy, it.w / 2 - 2.5, it.oy - 2)


def d_apples(ctx, it):
    for k, (x, y) in enumerate(((7, 7), (13, 5), (19, 7.5))):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(-0.5 + k * 0.5)
        ctx.new_sub_path()
        ctx.arc(0, 2, 5.5, math.pi * 1.05, math.pi * 1.95)
        ctx.arc_negative(0, 2, 2.6, math.pi * 1.95, math.pi * 1.05)
        ctx.close_path()
        body(ctx, C["apple"], (-5, -4, 5, 2), 1.2, dark=-0.3, light=0.3)
        ctx.new_sub_path()
        ctx.arc(0, 2, 5.5, math.pi * 1.2, math.pi * 1.8)
        ctx.set_source_rgb(*ak.hex_rgb("#c23a2a"))
        ctx.set_line_width(1.2)
        ctx.stroke()
        ctx.restore()


def d_blueberries(ctx, it):
    for x, y in ((5, 6), (11, 6.5), (17, 6), (8, 3.5), (14, 3.5)):
        sphere(ctx, x, y, 3.2, C["blueberry"], 1.0)


def strawberry_slice(ctx, x, y, s, k, line_w=1.1):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(0.4 * math.sin(k * 2.2))
    ctx.new_sub_path()
    ctx.move_to(0, s)
    ctx.curve_to(-s * 1.2, s * 0.2, -s * 0.9, -s, 0, -s * 0.6)
    ctx.curve_to(s * 0.9, -s, s * 1.2, s * 0.2, 0, s)
    ctx.close_path()
    body(ctx, C["strawberry"], (-s, -s, s, s), line_w)
    ctx.new_sub_path()
    ctx.move_to(0, s * 0.55)
    ctx.curve_to(-s * 0.6, 0, -s * 0.4, -s * 0.5, 0, -s * 0.25)
    ctx.curve_to(s * 0.4, -s * 0.5, s * 0.6, 0, 0, s * 0.55)
    flat(ctx, ak.hex_rgb("#f6a3a3"))
    ctx.restore()


def d_strawberries(ctx, it):
    for k, (x, y) in enumerate(((6.5, 6.5), (13, 5.5), (19.5, 6.5))):
        strawberry_slice(ctx, x, y, 4.3, k)


def d_sugar(ctx, it):
    cx = it.w / 2
    ctx.new_sub_path()
    ctx.move_to(2.5, it.oy)
    ctx.curve_to(5, 2, it.w - 5, 2, it.w - 2.5, it.oy)
    ctx.close_path()
    body(ctx, ak.WHITE, (2, 1, it.w - 2, it.oy), THIN, dark=-0.25, light=0.0)
    dots(ctx, scatter(4, 8, 5, 4, it.w - 5, it.oy - 1), 0.5, ak.hex_rgb("#d8dde4"))


def d_jam(ctx, it):
    puddle(C["jam"], 7, dollop=True)(ctx, it)


# Overlays cut from their base's canvas


def face_of(it, top=3, edge=3.5):
    face_h = it.oy - top - edge
    return it.w / 2, top + face_h / 2 + 0.6, it.w / 2 - 4, face_h / 2


def d_jam_on(base_top, edge):
    def draw(ctx, it):
        cx, cy, rx, ry = face_of(it, base_top, edge)
        smooth(ctx, blob_points(cx, cy, rx * 0.75, ry * 0.8, 9, 0.12, 8))
        body(ctx, C["jam"], (cx - rx, cy - ry, cx + rx, cy + ry), THIN, dark=-0.3, light=0.35)
        shine(ctx, cx - rx * 0.3, cy - ry * 0.3, rx * 0.2, ry * 0.2, 0.6)
    return draw


def d_sugar_waffle(ctx, it):
    cx, cy, rx, ry = face_of(it)
    dots(ctx, scatter(12, 40, cx - rx, cy - ry, cx + rx, cy + ry, in_ellipse(cx, cy, rx, ry)), 0.75, ak.WHITE)
    dots(ctx, scatter(13, 10, cx - rx, cy - ry, cx + rx, cy + ry, in_ellipse(cx, cy, rx * 0.9, ry * 0.9)), 0.6,
         ak.hex_rgb("#c9d0d8"))


PANCAKE_TOP = 2  # top edge of a pancake in its image
# centre lines of the top faces of a waffle and of a pancake (the slabs: top 3, edge 3.5)
WAFFLE_FACE = round(3 + (12 - 3 - 3.5) / 2)
PANCAKE_FACE = round(3 + (10 - 3 - 3.5) / 2)
SYRUP_ABS = (-1, -5)  # syrup-on-pancake canvas relative to the top pancake's top-left


def d_syrup_pancake(ctx, it):
    # pool on the top pancake's face, drips down its front edge
    px, py = -SYRUP_ABS[0], -SYRUP_ABS[1] + PANCAKE_TOP
    cx, cy = px + 23, py + 2.5
    ctx.new_sub_path()
    ctx.move_to(cx - 18, cy)
    ctx.curve_to(cx - 18, cy - 4, cx + 18, cy - 4, cx + 18, cy)
    for x, bottom in ((cx + 15, cy + 6), (cx + 7, cy + 9), (cx - 2, cy + 5.5), (cx - 11, cy + 8.5)):
        ctx.line_to(x + 2, cy + 2)
        ctx.curve_to(x + 2, bottom + 1.5, x - 2, bottom + 1.5, x - 2, cy + 2)
    ctx.line_to(cx - 18, cy + 1)
    ctx.close_path()
    body(ctx, C["syrup"], (cx - 18, cy - 4, cx + 18, cy + 9), THIN, dark=-0.25, light=0.35)
    shine(ctx, cx - 6, cy - 1.5, 5, 1, 0.6)


# ---------------------------------------------------------------------------
# Donuts (one canvas and origin for every look)

DONUT = (20, 10, 17, 7.5)  # cx, cy, rx, ry of the ring's top


SUGAR_COAT = ak.hex_rgb("#f6ecd8")


def donut_ring(ctx, it, rgb, icing=None, jam=False, sugar=False):
    """Plain: a golden ring with the pale fry band round its middle; sugar: the
    ring coated white; jam: a filled ball with no hole and a red spot of jam."""
    cx, cy, rx, ry = DONUT
    coat = SUGAR_COAT if sugar else rgb
    if jam:
        ellipse(ctx, cx, cy + 0.8, rx, ry + 0.8)
    else:
        ellipse(ctx, cx, cy + 1.5, rx, ry)
        ellipse(ctx, cx, cy - 0.5, rx * 0.32, ry * 0.3)
    ctx.set_fill_rule(1)
    body(ctx, coat, (cx - rx, cy - ry, cx + rx, cy + ry + 2), dark=-0.2 if sugar else -0.28)
    ctx.set_fill_rule(0)
    if not sugar:
        # the pale band where the dough sat in the oil
        ctx.save()
        ellipse(ctx, cx, cy + 1.5, rx - 1, ry - 1)
        ctx.clip()
        arc_band = [(cx - rx + 1, cy + 1.8), (cx - rx * 0.5, cy + ry - 0.4), (cx + rx * 0.5, cy + ry - 0.4),
                    (cx + rx - 1, cy + 1.8)]
        curve(ctx, arc_band, ak.hex_rgb("#f3d49a"), 1.8)
        ctx.restore()
    if icing:
        icing_ring(ctx, icing)
    if sugar:
        ctx.save()
        ellipse(ctx, cx, cy + 1.5, rx - 1, ry - 1)
        ctx.clip()
        dots(ctx, scatter(21, 46, cx - rx, cy - ry, cx + rx, cy + ry + 3,
                          lambda x, y: jam or not in_ellipse(cx, cy - 0.5, rx * 0.4, ry * 0.4)(x, y)), 0.75, ak.WHITE)
        dots(ctx, scatter(24, 12, cx - rx, cy - ry, cx + rx, cy + ry + 3), 0.6, ak.hex_rgb("#d9c7a6"))
        ctx.restore()
    if jam:
        smooth(ctx, [(cx - 5, cy - 0.3), (cx - 2, cy - 2.8), (cx + 3, cy - 2.6), (cx + 5.5, cy + 0.2),
                     (cx + 3.5, cy + 2.4), (cx + 2, cy + 4.6), (cx + 0.4, cy + 2.8), (cx - 3.5, cy + 2.3)], tension=0.5)
        body(ctx, C["jam"], (cx - 5, cy - 3, cx + 5, cy + 5), THIN, dark=-0.3, light=0.35)
        shine(ctx, cx - 1.5, cy - 1.2, 1.6, 0.8, 0.7)
    shine(ctx, cx - rx * 0.55, cy - ry * 0.35, 3, 1.3, 0.5)


def icing_ring(ctx, rgb, line_w=THIN):
    cx, cy, rx, ry = DONUT
    ctx.new_sub_path()
    n = 16
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        wob = 1.2 if i % 2 else 0
        pts.append((cx + math.cos(a) * (rx - 2), cy + math.sin(a) * (ry - 1.5) + (wob if math.sin(a) > 0 else 0)))
    smooth(ctx, pts)
    ellipse(ctx, cx, cy - 0.5, rx * 0.32 + 1.5, ry * 0.3 + 1.2)
    ctx.set_fill_rule(1)
    body(ctx, rgb, (cx - rx, cy - ry, cx + rx, cy + ry), line_w, dark=-0.25, light=0.3)
    ctx.set_fill_rule(0)


def on_ring(cx, cy, rx, ry):
    return lambda x, y: in_ellipse(cx, cy, rx - 3, ry - 2)(x, y) and not in_ellipse(cx, cy - 0.5, rx * 0.45,
                                                                                         ry * 0.45)(x, y)


def d_donut_sprinkles(ctx, it):
    cx, cy, rx, ry = DONUT
    sprinkles(ctx, scatter(22, 22, cx - rx, cy - ry, cx + rx, cy + ry, on_ring(cx, cy, rx, ry)), 2, 2.6, 1.2)


def d_donut_cheese(ctx, it):
    cx, cy, rx, ry = DONUT
    shreds(ctx, scatter(23, 14, cx - rx, cy - ry, cx + rx, cy + ry, on_ring(cx, cy, rx, ry)), C["cheese"], 3, 4.0,
           1.4)


# ---------------------------------------------------------------------------
# Rolls and breads of the dinner plate


def roll(kind):
    def draw(ctx, it):
        w, b = it.w, it.oy
        if kind == "corn":
            poly(ctx, [(3, 6), (w - 5, 3.5), (w - 2.5, 6.5), (w - 3, b - 1), (4, b)])
            body(ctx, ak.hex_rgb("#f0c34c"), (2, 3, w - 2, b))
            poly(ctx, [(3, 6), (w - 5, 3.5), (w - 2.5, 6.5), (5, 9)])
            flat(ctx, ak.hex_rgb("#d89a34"))
            dots(ctx, scatter(4, 8, 5, 10, w - 5, b - 2), 0.6, ak.hex_rgb("#c08a2a"))
            return
        ctx.new_sub_path()
        ctx.move_to(2.5, b - 1)
        ctx.curve_to(1.5, 4, w - 1.5, 4, w - 2.5, b - 1)
        ctx.curve_to(w * 0.7, b + 0.5, w * 0.3, b + 0.5, 2.5, b - 1)
        ctx.close_path()
        rgb = {"split": ak.hex_rgb("#d9954a"), "kaiser": ak.hex_rgb("#c9843c"), "house": ak.hex_rgb("#e5b066")}[kind]
        body(ctx, rgb, (2, 3, w - 2, b), dark=-0.3, light=0.3)
        if kind == "split":
            curve(ctx, [(6, 8), (w / 2, 6), (w - 6, 8)], ak.shade(rgb, -0.5), 1.4)
            curve(ctx, [(7, 7), (w / 2, 5), (w - 7, 7)], ak.CREAM, 1.0)
        elif kind == "kaiser":
            for a in (-0.9, -0.3, 0.3, 0.9):
                line(ctx, [(w / 2, 8.5), (w / 2 + math.sin(a) * 8, 8.5 - math.cos(a) * 3.8)], ak.shade(rgb, -0.5), 1.1)
        else:
            curve(ctx, [(5, b - 4), (w / 2, 6), (w - 5, b - 5)], ak.shade(rgb, -0.4), 1.2)
        shine(ctx, w * 0.35, 7, 3, 1.3, 0.45)
    return draw


# ---------------------------------------------------------------------------
# Vegetables, potatoes, pasta


def coins(rgb, seed, boiled, n=6, peas=False, mix=None):
    def draw(ctx, it):
        pts = [(5, 8.5), (11, 9), (17, 8.5), (23, 9), (8, 5), (14, 5), (20, 5.5), (11, 2.8), (17, 3)]
        pts = [(x + (it.w - 28) / 2, y) for x, y in pts][:n]
        for k, (x, y) in enumerate(pts):
            kind_rgb = rgb if mix is None else mix[k % 2]
            is_pea = peas if mix is None else (k % 2 == 1)
            if is_pea:
                sphere(ctx, x, y, 2.7, kind_rgb, 1.0, glint=boiled)
            else:
                ellipse(ctx, x, y, 3.4, 2.4)
                body(ctx, kind_rgb, (x - 3.4, y - 2.4, x + 3.4, y + 2.4), 1.0, dark=-0.3, light=0.3)
                ellipse(ctx, x, y, 1.5, 1.0)
                flat(ctx, ak.shade(kind_rgb, 0.35))
                if boiled:
                    shine(ctx, x - 1.3, y - 1, 0.9, 0.5, 0.9)
    return draw


def d_potato_raw(ctx, it):
    smooth(ctx, blob_points(it.w / 2, it.oy - 7, it.w / 2 - 3, 6.5, 8, 0.08, 11))
    body(ctx, C["potato_skin"], (2, 2, it.w - 2, it.oy))
    dots(ctx, [(8, 8), (15, 6), (18, 11), (11, 12)], 0.8, ak.shade(C["potato_skin"], -0.4))


POTATO_FILL = (20, 8, 11, 3.5)  # the opening of the baked potato: cx, cy, rx, ry


def d_potato_baked(ctx, it):
    ellipse(ctx, it.w / 2, it.oy - 7, it.w / 2 - 2.5, 7.5)
    body(ctx, C["potato_skin"], (2, 3, it.w - 2, it.oy))
    cx, cy, rx, ry = POTATO_FILL
    smooth(ctx, blob_points(cx, cy, rx, ry, 8, 0.1, 12))
    body(ctx, ak.hex_rgb("#f6e3a6"), (cx - rx, cy - ry, cx + rx, cy + ry), THIN, dark=-0.15, light=0.2)
    rrect(ctx, cx - 3, cy - 3, 6, 3.5, 1)
    body(ctx, C["butter"], (cx - 3, cy - 3, cx + 3, cy + 0.5), 1.0)


def potato_topping(kind):
    def draw(ctx, it):
        cx, cy, rx, ry = POTATO_FILL
        spots = scatter({"cheese": 31, "bacon": 32, "onion": 33}[kind], 10, cx - rx, cy - ry - 1, cx + rx, cy + ry,
                        in_ellipse(cx, cy - 0.5, rx - 1, ry))
        if kind == "cheese":
            smooth(ctx, blob_points(cx, cy - 0.5, rx - 1, ry - 0.5, 8, 0.15, 34))
            body(ctx, C["cheese"], (cx - rx, cy - ry, cx + rx, cy + ry), 1.0, light=0.35)
            shreds(ctx, spots[:5], C["cheese"], 5, 3.0, 1.1)
        elif kind == "bacon":
            bits(ctx, spots, C["bacon"], 2.2)
        else:
            green_bits(ctx, spots)
    return draw


def mound(ctx, it, rgb, edge, shoulder, dark=-0.3, light=0.2):
    """A soft heap resting on the origin line (mashed potato, pasta)."""
    cx = it.w / 2
    ctx.new_sub_path()
    ctx.move_to(edge, it.oy)
    ctx.curve_to(edge - 1.5, 6 if shoulder < 10 else 5, shoulder, 2, cx, 2.5)
    ctx.curve_to(it.w - shoulder, 2, it.w - edge + 1.5, 6 if shoulder < 10 else 5, it.w - edge, it.oy)
    ctx.close_path()
    body(ctx, rgb, (2, 2, it.w - 2, it.oy), dark=dark, light=light)


def d_potato_mashed(ctx, it):
    cx = it.w / 2
    mound(ctx, it, ak.hex_rgb("#f7edc9"), 2.5, 8, -0.25, 0.15)
    curve(ctx, [(8, 9), (cx, 6), (it.w - 8, 9)], ak.hex_rgb("#d8c48f"), 1.1)
    shine(ctx, 10, 5.5, 3.5, 1.3, 0.6)


def d_gravy_mashed(ctx, it):
    cx = it.w / 2
    ctx.new_sub_path()
    ctx.move_to(6, 6)
    ctx.curve_to(10, 1.5, it.w - 10, 1.5, it.w - 6, 6)
    for x, b in ((it.w - 8, 11), (cx + 3, 9), (cx - 4, 12), (8, 9.5)):
        ctx.line_to(x + 1.8, 7)
        ctx.curve_to(x + 1.8, b + 1.5, x - 1.8, b + 1.5, x - 1.8, 7)
    ctx.close_path()
    body(ctx, C["gravy"], (5, 1, it.w - 5, 12), THIN, dark=-0.3, light=0.3)
    shine(ctx, cx - 4, 4, 3, 0.9, 0.6)


def spaghetti(ctx, it, rgb):
    cx = it.w / 2
    mound(ctx, it, rgb, 3, 10)
    for k in range(7):
        y = 5 + k * 1.6
        curve(ctx, [(5 + k % 2 * 2, y + 1.5), (cx - 6, y - 1), (cx + 4, y + 1.5), (it.w - 6, y - 0.5)],
              ak.shade(rgb, -0.3), 0.9)


def d_pasta_sauce(rgb, cheese=False):
    def draw(ctx, it):
        cx = it.w / 2
        smooth(ctx, blob_points(cx, 6.5, 11, 4.2, 9, 0.12, 41 if cheese else 42))
        body(ctx, rgb, (cx - 11, 2, cx + 11, 11), THIN, dark=-0.3, light=0.35)
        if cheese:
            shreds(ctx, [(cx - 4, 5.5), (cx + 3, 6), (cx, 8)], C["cheese"], 4, 3.0, 1.0)
        else:
            dots(ctx, [(cx - 4, 6), (cx + 3, 5), (cx + 1, 8)], 0.9, C["parsley"])
        shine(ctx, cx - 4, 4.5, 3, 0.9, 0.6)
    return draw


def d_pasta_raw(ctx, it):
    """A bundle of dry spaghetti tied in the middle: the strands fan out to
    both ends, so that they read one by one and not as a bar."""
    mid = it.w / 2
    n = 5
    strands = []
    for k in range(n):
        end = 1.4 + k * 1.8  # spread at the ends
        pinch = 3.4 + k * 0.8  # squeezed under the band
        strands.append([(2.5, end + 0.4), (mid - 3, pinch), (mid + 3, pinch), (it.w - 2.5, end - 0.2)])
    for pts in strands:
        line(ctx, pts, ak.OUTLINE, 1.7)
    for k, pts in enumerate(strands):
        line(ctx, pts, ak.shade(C["pasta"], 0.12 if k % 2 else -0.04), 1.0)
    rrect(ctx, mid - 3, 1.5, 6, it.oy - 1.5, 1)
    body(ctx, ak.KETCHUP, (mid - 3, 1, mid + 3, it.oy), 1.0)


# ---------------------------------------------------------------------------
# Meats (one canvas per cut; the gravy looks share it)

MEAT_FACE = (20, 9.5, 17, 7)


def meat_shape(ctx, kind, dy=0.0):
    cx, cy, rx, ry = MEAT_FACE
    cy += dy
    if kind == "chicken":
        # a breast: round and full on the left, tapering to the right
        smooth(ctx, [(cx - rx, cy + 1), (cx - rx * 0.7, cy - ry), (cx + rx * 0.2, cy - ry + 1),
                     (cx + rx, cy - 0.5), (cx + rx * 0.3, cy + ry - 0.5), (cx - rx * 0.6, cy + ry)])
    elif kind == "salmon":
        poly(ctx, [(cx - rx, cy - ry + 2), (cx + rx - 3, cy - ry), (cx + rx, cy + ry - 2), (cx - rx + 3, cy + ry)])
    elif kind == "rib":
        smooth(ctx, [(cx - rx, cy), (cx - rx * 0.6, cy - ry), (cx + rx * 0.15, cy - ry + 1), (cx + rx * 0.45, cy),
                     (cx + rx * 0.15, cy + ry), (cx - rx * 0.6, cy + ry)])
    elif kind == "ham":
        ellipse(ctx, cx, cy, rx, ry)
    else:
        smooth(ctx, blob_points(cx, cy, rx, ry, 8, 0.08, 17))


MEATS = {
    "chicken": (C["raw_chicken"], ak.hex_rgb("#eec782")),
    "ham": (ak.hex_rgb("#f08f98"), ak.hex_rgb("#e47f7f")),
    "rib": (ak.hex_rgb("#cf4d45"), ak.hex_rgb("#874327")),
    "salmon": (C["salmon_raw"], C["salmon"]),
    "steak": (ak.hex_rgb("#c23f3a"), ak.hex_rgb("#66301d")),
}
FAT = ak.hex_rgb("#f7ecd9")
BONE = ak.hex_rgb("#fbf4e4")


def rib_bone(ctx, dy=0.0):
    """The rib steak's bone: a white shaft out to the right with a knobbed end."""
    cx, cy, rx, ry = MEAT_FACE
    cy += dy
    x0, x1 = cx + rx * 0.2, 35.5
    rrect(ctx, x0, cy - 1.8, x1 - x0, 3.6, 1.8)
    ellipse(ctx, x1, cy - 2.0, 2.4, 2.2)
    ellipse(ctx, x1, cy + 2.0, 2.4, 2.2)


def meat(kind, grilled):
    def draw(ctx, it):
        rgb = MEATS[kind][1 if grilled else 0]
        cx, cy, rx, ry = MEAT_FACE
        if kind == "rib":
            # outline every part of the bone first, then fill them as one
            for dy, tone in ((1.5, -0.25), (0.0, 0.0)):
                rib_bone(ctx, dy)
                ctx.set_source_rgb(*ak.OUTLINE)
                ctx.set_line_width(2 * THIN)
                ctx.stroke_preserve()
                ak.fill_shaded(ctx, ak.shade(BONE, tone), cx, cy - 5, 39, cy + 5, dark=-0.18, light=0.2)
                ctx.new_path()
        meat_shape(ctx, kind, 3)
        side = FAT if kind == "ham" else ak.shade(rgb, -0.35)
        body(ctx, side, (cx - rx, cy - ry, cx + rx, cy + ry + 3))
        if kind in ("steak", "rib"):
            # marbling along the cut edge
            ctx.save()
            meat_shape(ctx, kind, 3)
            ctx.clip()
            for k, x in enumerate(range(int(cx - rx) + 2, int(cx + rx), 5)):
                y = cy + ry * 0.6 + 1.5 + (k % 2)
                curve(ctx, [(x, y), (x + 1.5, y + 1.2), (x + 3, y + 0.6)], FAT, 1.0, 0.9)
            ctx.restore()
        meat_shape(ctx, kind)
        body(ctx, FAT if kind in ("ham", "steak") else rgb, (cx - rx, cy - ry, cx + rx, cy + ry), dark=-0.25,
             light=0.25)
        ctx.save()
        meat_shape(ctx, kind)
        ctx.clip()
        if kind == "ham":
            ellipse(ctx, cx - 0.5, cy - 0.3, rx - 2.6, ry - 2.0)
            ak.fill_shaded(ctx, rgb, cx - rx, cy - ry, cx + rx, cy + ry, dark=-0.2, light=0.2)
            ctx.new_path()
        if kind == "steak":
            # a white fat cap along the back edge
            meat_shape(ctx, kind, 3.0)
            ak.fill_shaded(ctx, rgb, cx - rx, cy - ry, cx + rx, cy + ry, dark=-0.25, light=0.2)
            ctx.new_path()
        if grilled:
            mark = {"chicken": ak.hex_rgb("#8a4e1c"), "ham": ak.hex_rgb("#a2423e")}.get(kind)
            grill_marks(ctx, cx - rx - 6, cx + rx, cy - ry, cy + ry, step=6.5, rgb=mark, width=1.8, slope=0.8)
        elif kind == "salmon":
            for k in range(-3, 4):
                curve(ctx, [(cx + k * 5 - 2, cy - ry), (cx + k * 5 + 1, cy), (cx + k * 5 - 1, cy + ry)], ak.WHITE,
                      1.0, 0.7)
        elif kind in ("steak", "rib"):
            for k in range(4):
                curve(ctx, [(cx - 12 + k * 7, cy - 2 + (k % 2) * 2), (cx - 9 + k * 7, cy + (k % 2)),
                            (cx - 6 + k * 7, cy - 1.5 + (k % 2) * 2)], FAT, 1.0, 0.8)
        elif kind == "chicken":
            curve(ctx, [(cx - 10, cy - 2), (cx - 2, cy - 1), (cx + 8, cy - 1.5)], ak.WHITE, 1.0, 0.5)
        ctx.restore()
        if kind == "salmon" and grilled:
            for k in range(-2, 3):
                curve(ctx, [(cx + k * 6 - 2, cy - ry + 1), (cx + k * 6, cy), (cx + k * 6 - 1, cy + ry - 1)],
                      ak.shade(rgb, 0.4), 0.9)
        shine(ctx, cx - rx * 0.45, cy - ry * 0.45, 4, 1.3, 0.45)
    return draw


def gravy_on(kind):
    def draw(ctx, it):
        cx, cy, rx, ry = MEAT_FACE
        ctx.save()
        meat_shape(ctx, kind)
        ctx.clip()
        smooth(ctx, blob_points(cx + 1, cy - 1, rx * 0.75, ry * 0.75, 9, 0.12, 18))
        ctx.restore()
        # gravy pool on top, with drips over the front edge
        smooth(ctx, blob_points(cx + 1, cy - 1, rx * 0.7, ry * 0.7, 9, 0.12, 18))
        body(ctx, C["gravy"], (cx - rx, cy - ry, cx + rx, cy + ry), THIN, dark=-0.3, light=0.3)
        for x, b in ((cx - 6, cy + ry + 1.5), (cx + 4, cy + ry + 2.5)):
            rrect(ctx, x - 1.6, cy + 2, 3.2, b - cy - 2, 1.6)
            body(ctx, C["gravy"], (x - 2, cy, x + 2, b), 1.0)
        shine(ctx, cx - 4, cy - 3, 3.5, 1.1, 0.6)
    return draw


def d_gravy(ctx, it):
    puddle(C["gravy"], 19)(ctx, it)


def d_chicken_strip(ctx, it):
    smooth(ctx, [(3, it.oy - 3), (6, 4), (14, 2.5), (26, 4), (it.w - 2.5, 7), (24, it.oy), (12, it.oy - 0.5)])
    body(ctx, C["breaded"], (2, 2, it.w - 2, it.oy), dark=-0.35, light=0.3)
    dots(ctx, scatter(14, 10, 6, 4, it.w - 6, it.oy - 2), 0.7, ak.shade(C["breaded"], -0.4))


def d_shrimp(turn):
    def draw(ctx, it):
        ctx.save()
        ctx.translate(it.w / 2, it.h / 2 + 0.5)
        ctx.rotate(turn)
        ctx.scale(1 if turn >= 0 else -1, 1)
        ctx.new_sub_path()
        ctx.arc(0, 1, 7.5, math.pi * 0.95, math.pi * 2.1)
        ctx.arc_negative(0, 1, 2.8, math.pi * 2.1, math.pi * 0.95)
        ctx.close_path()
        body(ctx, C["breaded"], (-8, -7, 8, 3), THIN, dark=-0.35, light=0.35)
        poly(ctx, [(7.5, 2), (10, 5), (6.5, 5.5)])
        body(ctx, ak.hex_rgb("#e8573a"), (6, 2, 10, 6), 1.0)
        dots(ctx, [(-4, -4), (0, -5.5), (4, -4)], 0.6, ak.shade(C["breaded"], -0.45))
        ctx.restore()
    return draw


def d_parsley(ctx, it):
    line(ctx, [(it.w / 2, it.oy), (it.w / 2, 6)], ak.shade(C["parsley"], -0.2), 1.4)
    for x, y in ((4.5, 5.5), (9.5, 5.5), (7, 3.2), (4.5, 8.5), (9.5, 8.5)):
        smooth(ctx, blob_points(x, y, 2.6, 2.3, 6, 0.2, int(x * 10 + y)))
        body(ctx, C["parsley"], (x - 3, y - 3, x + 3, y + 3), 1.0, light=0.35)


def d_corncob(ctx, it):
    rrect(ctx, 3, 2.5, it.w - 9, it.oy - 2.5, 5)
    body(ctx, C["corn"], (3, 2, it.w - 6, it.oy))
    for k in range(6):
        x = 6 + k * 3.8
        for y in (5, 8.5):
            ellipse(ctx, x, y, 1.4, 1.3)
            flat(ctx, ak.shade(C["corn"], 0.35))
    poly(ctx, [(it.w - 9, 3), (it.w - 2.5, 5), (it.w - 2.5, it.oy - 2), (it.w - 9, it.oy - 0.5)])
    body(ctx, ak.hex_rgb("#8cc04f"), (it.w - 9, 3, it.w - 2, it.oy), THIN)


def d_lasagna(ctx, it):
    w, b = it.w, it.oy
    poly(ctx, [(3, 8), (12, 3), (w - 3, 3), (w - 3, b - 4), (w - 12, b), (3, b)])
    body(ctx, ak.hex_rgb("#e8c36c"), (3, 3, w - 3, b))
    poly(ctx, [(3, 8), (12, 3), (w - 3, 3), (w - 12, 8)])
    body(ctx, C["sauce"], (3, 3, w - 3, 8), THIN, light=0.3)
    shreds(ctx, [(12, 5.5), (18, 4.5), (24, 6), (28, 4.5)], C["cheese"], 6, 3.0, 1.0)
    for y in (12, 16):
        line(ctx, [(4, y), (w - 13, y)], C["sauce"], 2.0)
        line(ctx, [(w - 12, y - 1), (w - 4, y - 5)], ak.shade(C["sauce"], -0.2), 2.0)


def d_meatloaf(ctx, it):
    w, b = it.w, it.oy
    poly(ctx, [(3, 7), (9, 3), (w - 3, 3), (w - 3, b - 4), (w - 9, b), (3, b)])
    body(ctx, ak.hex_rgb("#8a4b2e"), (3, 3, w - 3, b))
    poly(ctx, [(3, 7), (9, 3), (w - 3, 3), (w - 9, 7)])
    body(ctx, C["sauce"], (3, 3, w - 3, 7), THIN, light=0.3)
    dots(ctx, scatter(16, 10, 5, 9, w - 11, b - 2), 0.8, ak.hex_rgb("#5e2f1b"))


def d_steakfries(ctx, it):
    for k, (x, y, a) in enumerate(((8, it.oy, -0.5), (14, it.oy, -0.2), (20, it.oy, 0.15), (26, it.oy, 0.45),
                                   (17, it.oy - 3, 1.4))):
        ctx.save()
        ctx.translate(x, y - 4)
        ctx.rotate(a + math.pi / 2 * 0.9)
        poly(ctx, [(-6, -2.5), (6, -3), (6.5, 2.5), (-6, 2.5)])
        body(ctx, C["potato"], (-6, -3, 6, 3), 1.2, dark=-0.35, light=0.3)
        line(ctx, [(-5.5, -2.3), (5.8, -2.6)], C["potato_skin"], 1.1)
        ctx.restore()


# ---------------------------------------------------------------------------
# Desserts (slices on a small plate; toppings sit on the slice top)

CAKE_TOP = 8  # the slice top's resting line, from the image top


def cake(kind):
    def draw(ctx, it):
        w, b = it.w, it.oy
        top_y = 4
        # wedge in three-quarter view: top face triangle-ish, front face band
        front = {"apple": C["pie"], "cherry": C["pie"], "carrot": ak.hex_rgb("#d98a45"),
                 "cheese": ak.hex_rgb("#f8e6b0"), "choc": C["chocolate"], "straw": ak.hex_rgb("#f6d2da")}[kind]
        topc = {"apple": ak.hex_rgb("#e8b262"), "cherry": ak.hex_rgb("#e8b262"), "carrot": ak.CREAM,
                "cheese": ak.hex_rgb("#fbeec8"), "choc": ak.hex_rgb("#4a2414"), "straw": ak.hex_rgb("#f49ab0")}[kind]
        pts_front = [(3, 13), (w - 3, 9), (w - 3, b - 3), (3, b)]
        poly(ctx, pts_front)
        body(ctx, front, (3, 9, w - 3, b))
        if kind in ("apple", "cherry"):
            filling = ak.hex_rgb("#f0cf6a") if kind == "apple" else ak.hex_rgb("#b81e32")
            poly(ctx, [(5, 16), (w - 5, 12.5), (w - 5, b - 6), (5, b - 3.5)])
            body(ctx, filling, (5, 12, w - 5, b - 3), 1.1, light=0.3)
            if kind == "cherry":
                dots(ctx, [(10, b - 8), (18, b - 10), (26, b - 11)], 1.6, ak.hex_rgb("#e0394a"))
        elif kind in ("choc", "carrot", "straw"):
            layer = {"choc": ak.hex_rgb("#a86a3e"), "carrot": ak.CREAM, "straw": ak.hex_rgb("#e0394a")}[kind]
            line(ctx, [(4, (13 + b) / 2 + 1), (w - 4, (9 + b - 3) / 2 + 1)], layer, 2.4)
            if kind == "carrot":
                dots(ctx, [(9, 21), (16, 19), (24, 21), (28, 16), (12, 16)], 0.8, ak.hex_rgb("#f07f23"))
        else:
            line(ctx, [(4, b - 2.5), (w - 4, b - 5.5)], ak.hex_rgb("#c9843c"), 3.0)
        poly(ctx, [(3, 13), (14, top_y), (w - 3, 9), (w - 3, 9)])
        ctx.new_path()
        poly(ctx, [(3, 13), (16, top_y), (w - 3, 9)])
        body(ctx, topc, (3, top_y, w - 3, 13), light=0.3)
        if kind in ("apple", "cherry"):
            for k in range(3):
                line(ctx, [(8 + k * 7, 10.5 - k * 1.2), (12 + k * 7, 7.5 - k * 0.8)], ak.shade(topc, -0.35), 1.2)
        if kind == "carrot":
            dots(ctx, [(17, 7.5)], 1.6, ak.hex_rgb("#f07f23"))
        if kind == "straw":
            strawberry_slice(ctx, 18, 7, 3.2, 0, 1.0)
        if kind == "choc":
            curve(ctx, [(8, 11), (14, 7.5), (22, 8.5), (30, 8)], ak.hex_rgb("#8a5030"), 1.0)
    return draw


# ---------------------------------------------------------------------------
# Plates

def plate(ctx, it, cx, cy, rx, ry, rim=3.0, depth=3.0):
    ellipse(ctx, cx, cy + depth, rx, ry)
    body(ctx, ak.shade(C["plate"], -0.2), (cx - rx, cy - ry, cx + rx, cy + ry + depth))
    ellipse(ctx, cx, cy, rx, ry)
    body(ctx, C["plate"], (cx - rx, cy - ry, cx + rx, cy + ry), dark=-0.15, light=0.1)
    ellipse(ctx, cx, cy + 0.5, rx - rim * 2, ry - rim)
    ctx.set_source_rgb(*C["plate_rim"])
    ctx.set_line_width(1.2)
    ctx.stroke()
    ellipse(ctx, cx, cy, rx - 1.5, ry - 1)
    ctx.set_source_rgb(*ak.TEAL)
    ctx.set_line_width(1.0)
    ctx.stroke()
    shine(ctx, cx - rx * 0.5, cy - ry * 0.45, rx * 0.18, ry * 0.12, 0.7)


def d_plate(ctx, it):
    plate(ctx, it, it.w / 2, it.h / 2 - 2, it.w / 2 - 2.5, it.h / 2 - 4)


def d_plate_stack(ctx, it):
    for k in range(3):
        plate(ctx, it, it.w / 2, it.oy - 7 - k * 3.5, it.w / 2 - 2.5, 6, 2.0, 2.0)


def d_plate_pasta(ctx, it):
    plate(ctx, it, it.w / 2, it.h / 2, it.w / 2 - 2.5, it.h / 2 - 4)
    ctx.save()
    ctx.translate(12, 4)
    spaghetti(ctx, type("P", (), {"w": 40, "h": 18, "oy": 16})(), C["pasta"])
    d_pasta_sauce(C["sauce"])(ctx, type("P", (), {"w": 40, "h": 18, "oy": 16})())
    ctx.restore()


# ---------------------------------------------------------------------------
# Pizza: every layer shares the dough's canvas and origin

PIZZA = (32, 17, 29, 13)  # cx, cy, rx, ry of the crust's top


def pizza_base(ctx, it, crust, inner):
    cx, cy, rx, ry = PIZZA
    ellipse(ctx, cx, cy + 3, rx, ry)
    body(ctx, ak.shade(crust, -0.3), (cx - rx, cy - ry, cx + rx, cy + ry + 3))
    ellipse(ctx, cx, cy, rx, ry)
    body(ctx, crust, (cx - rx, cy - ry, cx + rx, cy + ry), dark=-0.2, light=0.25)
    ellipse(ctx, cx, cy + 0.5, rx - 4, ry - 3)
    flat(ctx, inner)


def pizza_spots(seed, n):
    cx, cy, rx, ry = PIZZA
    pts = scatter(seed, n, cx - rx, cy - ry, cx + rx, cy + ry, in_ellipse(cx, cy + 0.5, rx - 9, ry - 6))
    return sorted(pts, key=lambda p: p[1])


def d_dough(ctx, it):
    pizza_base(ctx, it, C["dough"], ak.shade(C["dough"], 0.2))
    shine(ctx, 18, 9, 6, 2, 0.4)


def d_pizza_sauce(ctx, it):
    cx, cy, rx, ry = PIZZA
    smooth(ctx, blob_points(cx, cy + 0.5, rx - 5, ry - 3.5, 12, 0.05, 51))
    body(ctx, C["sauce"], (cx - rx, cy - ry, cx + rx, cy + ry), THIN, light=0.3)


def d_pizza_cheese(ctx, it, cooked=False):
    cx, cy, rx, ry = PIZZA
    if cooked:
        smooth(ctx, blob_points(cx, cy + 0.5, rx - 5.5, ry - 4, 22, 0.03, 52))
        body(ctx, C["cheese"], (cx - rx, cy - ry, cx + rx, cy + ry), 1.2, light=0.35)
        dots(ctx, scatter(53, 10, cx - rx + 8, cy - ry + 5, cx + rx - 8, cy + ry - 4), 1.3, ak.hex_rgb("#e39a2a"))
    else:
        shreds(ctx, scatter(54, 46, cx - rx, cy - ry, cx + rx, cy + ry, in_ellipse(cx, cy + 0.5, rx - 6, ry - 4)),
               ak.hex_rgb("#fbe07a"), 7, 4.0, 1.3)


def d_cheese_pizza(ctx, it):
    pizza_base(ctx, it, C["crust"], C["sauce"])
    d_pizza_cheese(ctx, it, cooked=True)
    shine(ctx, 16, 8, 5, 1.5, 0.4)


CHAR = ak.hex_rgb("#4a2414")


def baked_pepperoni(ctx, x, y, r, ry):
    """A slice that curled into a cup in the oven: dark browned rim, a deeper
    red hollow and a shiny spot of fat."""
    ellipse(ctx, x, y, r, ry)
    body(ctx, ak.hex_rgb("#7a1c14"), (x - r, y - ry, x + r, y + ry), 1.2, dark=-0.35, light=0.15)
    ellipse(ctx, x + 0.2, y + 0.5, r * 0.62, ry * 0.55)
    flat(ctx, ak.hex_rgb("#c23a28"))
    ellipse(ctx, x, y, r - 0.6, ry - 0.5)
    ctx.set_source_rgba(*CHAR, 0.9)
    ctx.set_line_width(1.0)
    ctx.stroke()
    shine(ctx, x - r * 0.25, y + ry * 0.1, r * 0.28, ry * 0.22, 0.85)


def baked_pepper(ctx, x, y, k):
    """A blistered pepper ring: darker green, charred flecks and a wet glint."""
    pepper_ring(ctx, x, y, 3.7, 2.1, k)
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(0.3 * math.sin(k * 2.3))
    ellipse(ctx, 0, 0, 3.7, 2.1)
    ctx.set_source_rgb(*ak.hex_rgb("#2f6e22"))
    ctx.set_line_width(1.6)
    ctx.stroke()
    for a in (0.4 + k, 2.4 + k, 4.3 + k):
        dots(ctx, [(3.7 * math.cos(a), 2.1 * math.sin(a))], 0.75, CHAR)
    shine(ctx, -2.2, -1.6, 1.0, 0.5, 0.85)
    ctx.restore()


def pizza_topping(kind, cooked):
    """Raw toppings are bright and flat; baked ones are browned, curled and
    shiny, so the two read apart at a glance."""
    def draw(ctx, it):
        seed = {"peppers": 61, "mush": 62, "olives": 63, "pep": 64}[kind]
        n = {"peppers": 5, "mush": 5, "olives": 7, "pep": 6}[kind]
        for k, (x, y) in enumerate(pizza_spots(seed, n)):
            if kind == "peppers":
                if cooked:
                    baked_pepper(ctx, x, y, k)
                else:
                    pepper_ring(ctx, x, y, 4, 2.3, k)
            elif kind == "mush":
                if cooked:
                    mushroom_slice(ctx, x, y, 3.4, 1.1, ak.hex_rgb("#9a6238"))
                    shine(ctx, x - 1.2, y - 1.8, 1.2, 0.6, 0.85)
                else:
                    mushroom_slice(ctx, x, y, 3.8, 1.1)
            elif kind == "olives":
                if cooked:
                    ellipse(ctx, x, y, 2.5, 2.0)
                    body(ctx, ak.hex_rgb("#2a2028"), (x - 2.5, y - 2, x + 2.5, y + 2), 1.0, dark=-0.2, light=0.3)
                    ellipse(ctx, x + 0.2, y + 0.3, 1.0, 0.75)
                    flat(ctx, ak.hex_rgb("#8a4a2a"))
                    shine(ctx, x - 1.1, y - 1.0, 0.9, 0.5, 0.95)
                else:
                    olive(ctx, x, y, 2.6, 1.0, sliced=True)
            elif cooked:
                baked_pepperoni(ctx, x, y, 4.2, 3.0)
            else:
                pepperoni(ctx, x, y, 4.6, 1.2, None, 3.0)
    return draw


def d_dough_ball(ctx, it):
    ellipse(ctx, it.w / 2, it.oy - 8, it.w / 2 - 3, 8)
    body(ctx, C["dough"], (3, 2, it.w - 3, it.oy), dark=-0.3, light=0.3)
    shine(ctx, 12, 8, 4, 2, 0.55)


def d_tomato_sauce(ctx, it):
    puddle(C["sauce"], 71, dollop=True)(ctx, it)
    dots(ctx, [(10, 6), (17, 5.5)], 0.8, C["parsley"])


# ---------------------------------------------------------------------------


def register_all():
    # breads and their toaster looks; toaster dish: a later slice moves by (idx, idy)
    toast_geo = dict(idx=12, idy=-2, height=0)
    side = dict(price=0, conveyor=False)
    food(505, "Bread", 44, 16, (22, 14), d_toast(ak.hex_rgb("#d09a55"), ak.hex_rgb("#f8ecce"), ak.hex_rgb("#dcc48e")),
         layer=1, price=1, **toast_geo)
    food(578, "Toast", 44, 16, (22, 14), d_toast(ak.hex_rgb("#7a4218"), ak.hex_rgb("#f2c879"), ak.hex_rgb("#c98f45")),
         layer=1, price=2, conveyor=False, **dict(toast_geo, height=2))
    food(506, "BreadSide", 34, 40, (17, 40), upright("slice", C["bread_crust"], C["bread"],
                                                     upright_dots(ak.hex_rgb("#d9c08a"), 1)), **side)
    food(579, "ToastSide", 34, 40, (17, 40), upright("slice", ak.hex_rgb("#7a4218"), ak.hex_rgb("#f0c47a"),
                                                     upright_dots(ak.hex_rgb("#b87a36"), 2)), **side)
    food(507, "WaffleRaw", 46, 14, (23, 12), d_waffle(ak.hex_rgb("#e6c98a"), C["waffle_raw"],
                                                      ak.hex_rgb("#c4a05c")), price=1, **toast_geo)
    food(580, "Waffle", 46, 14, (23, 12), d_waffle(ak.hex_rgb("#c17a26"), ak.hex_rgb("#eeb456"), ak.hex_rgb("#7e4516")),
         price=2, conveyor=False, subs=[dict(id="Breakfast", layer=20, height=3)], **toast_geo)
    food(508, "WaffleRawSide", 34, 40, (17, 40), upright("square", ak.hex_rgb("#e0c27e"), C["waffle_raw"],
                                                         upright_grid(ak.hex_rgb("#c9a462"))), **side)
    food(581, "WaffleSide", 34, 40, (17, 40), upright("square", ak.hex_rgb("#b9782c"), C["waffle"],
                                                      upright_grid(ak.hex_rgb("#9a5e22"))), **side)
    food(582, "HashbrownRaw", 36, 14, (18, 12), d_hashbrown(ak.hex_rgb("#e2cf92"), C["hash_raw"],
                                                            (ak.hex_rgb("#bfa462"), ak.hex_rgb("#fbf3d8"))), price=1, **toast_geo)
    food(584, "Hashbrown", 36, 14, (18, 12), d_hashbrown(ak.hex_rgb("#c0621a"), ak.hex_rgb("#e6902e"),
                                                         (ak.hex_rgb("#93440f"), ak.hex_rgb("#f7c060"))), price=2,
         conveyor=False, subs=[dict(id="Breakfast", layer=1, adjustx=14, adjusty=2)], **toast_geo)
    food(583, "HashbrownRawSide", 34, 40, (17, 40), upright("oval", C["hash_raw"], C["hash_raw"],
                                                            upright_shreds((ak.hex_rgb("#bfa462"), ak.hex_rgb("#fbf3d8")), 3)), **side)
    food(585, "HashbrownSide", 34, 40, (17, 40), upright("oval", ak.hex_rgb("#e08a2c"), C["hash"],
                                                         upright_shreds((ak.hex_rgb("#93440f"), ak.hex_rgb("#f7c060")),
                                                                        4)), **side)
    food(586, "EnglishMuffinRaw", 40, 18, (20, 16), muffin(C["muffin"], C["muffin"]), price=1, **toast_geo)
    food(588, "EnglishMuffin", 40, 18, (20, 16), muffin(C["muffin_toast"], C["muffin_toast"]), price=2, layer=1,
         conveyor=False, **dict(toast_geo, height=2))
    food(587, "EnglishMuffinRawSide", 34, 40, (17, 40), upright("halves", C["muffin"], ak.shade(C["muffin"], 0.3),
                                                                upright_muffin(ak.hex_rgb("#c9b07c"))), **side)
    food(589, "EnglishMuffinSide", 34, 40, (17, 40), upright("halves", C["muffin_toast"], ak.hex_rgb("#e8b870"),
                                                             upright_muffin(ak.hex_rgb("#a86a2c"))), **side)
    bs = lambda h, layer: [dict(id="BreakfastSandwich", height=h, layer=layer)]  # noqa: E731
    food(590, "EnglishMuffinBottomRaw", 42, 12, (21, 10), muffin(C["muffin"], ak.shade(C["muffin"], 0.3), False),
         price=1, conveyor=False, subs=bs(5, 0))
    food(591, "EnglishMuffinTopRaw", 42, 14, (21, 12), muffin(C["muffin"], ak.shade(C["muffin"], 0.3), False, True),
         price=0, conveyor=False, subs=bs(0, 100))
    food(592, "EnglishMuffinBottom", 42, 12, (21, 10), muffin(C["muffin_toast"], ak.hex_rgb("#e8b870"), False),
         price=2, conveyor=False, subs=bs(5, 0))
    food(593, "EnglishMuffinTop", 42, 14, (21, 12), muffin(C["muffin_toast"], ak.hex_rgb("#e8b870"), False, True),
         price=0, conveyor=False, subs=bs(0, 100))
    # eggs, sausages, sides of the breakfast plate ("Breakfast": layer = side group, adjust = step in a run)
    food(510, "EggFried", 48, 18, (24, 14), d_egg, height=6, layer=5, price=2)
    food(527, "EggFried_Plate", 44, 22, (22, 18), d_egg_plate, price=2, conveyor=False,
         subs=[dict(id="Breakfast", layer=3, adjustx=15, adjusty=7)])
    food(528, "EggFried_Sandwich", 44, 12, (22, 10), d_egg_sandwich, price=2, conveyor=False,
         subs=bs(6, 2))
    food(511, "SausageLink", 30, 12, (15, 10), d_links, price=2,
         subs=[dict(id="Breakfast", layer=4, adjustx=6, adjusty=7)])
    food(512, "SausagePatty", 40, 14, (20, 12), lambda c, it: sausage_patty(c, it, 8), price=2, height=6, layer=2,
         subs=bs(6, 2))
    food(529, "SausagePatty_Plate", 36, 16, (18, 13), lambda c, it: sausage_patty(c, it, 8), price=2,
         conveyor=False, subs=[dict(id="Breakfast", layer=5, adjustx=8, adjusty=8)])
    food(530, "SausagePatty_Sandwich", 44, 12, (22, 10), lambda c, it: sausage_patty(c, it, 7), price=2,
         conveyor=False, subs=bs(6, 2))
    food(531, "Bacon_Plate", 40, 16, (20, 13), d_bacon_plate, price=2, conveyor=False,
         subs=[dict(id="Breakfast", layer=6, adjustx=3, adjusty=3)])
    food(513, "HomeFries", 36, 16, (18, 14), d_homefries, price=2,
         subs=[dict(id="Breakfast", layer=2, adjustx=8, adjusty=2)])
    food(509, "Pancake", 46, 12, (23, 10), d_pancake(ak.hex_rgb("#f6dc9e"), ak.hex_rgb("#c4772a"), ak.hex_rgb("#e0b066")), price=2,
         subs=[dict(id="Breakfast", layer=21, height=4)])
    # toppings: on a waffle or pancake they are placed from the main's upper-left corner
    tops = {
        "Butter": ((16, 1), (16, -1), (15, 1), (13, 2)),
        "Syrup": ((5, -1), SYRUP_ABS),
        "WhipCream": ((12, -10), (12, -12)),
        "Apples": ((4, -2), (4, -4)),
        "Blueberries": ((20, -1), (20, -3)),
        "Strawberries": ((12, -3), (12, -5)),
        "Sugar": ((0, 0), (0, 0)),
    }

    def topping_subs(name, layer):
        waffle, pancake = tops[name][0], tops[name][1]
        subs = [dict(id="Waffle", absx=waffle[0], absy=waffle[1]), dict(id="Pancake", absx=pancake[0],
                                                                         absy=pancake[1]),
                dict(id="Breakfast", layer=layer)]
        if name == "Butter":
            subs += [dict(id="Toast", absx=tops[name][2][0], absy=tops[name][2][1]),
                     dict(id="EnglishMuffin", absx=tops[name][3][0], absy=tops[name][3][1])]
        return subs

    food(514, "Butter", 14, 8, (7, 7), d_butter, price=1, layer=5, conveyor=False,
         subs=topping_subs("Butter", 30))
    food(515, "Butter_Sugar", 14, 8, (7, 7), lambda c, it: d_butter(c, it, True), price=1, conveyor=False,
         subs=[dict(id="Breakfast", layer=30)])
    food(516, "Syrup", 36, 14, (18, 12), puddle(ak.hex_rgb("#b5601c"), 5), price=1, conveyor=False,
         subs=topping_subs("Syrup", 31))
    food(522, "Syrup_Pancake", 48, 20, (24, 16), d_syrup_pancake, price=1, conveyor=False,
         subs=[dict(id="Breakfast", layer=31)])
    food(517, "WhipCream", 22, 16, (11, 15), d_whip, price=1, layer=22, height=8, conveyor=False,
         subs=topping_subs("WhipCream", 32))
    food(518, "Apples", 26, 12, (13, 10), d_apples, price=1, layer=23,
         subs=topping_subs("Apples", 34) + [dict(id="Cereal", absx=8, absy=0)])
    food(519, "Blueberries", 22, 10, (11, 9), d_blueberries, price=1, layer=24,
         subs=topping_subs("Blueberries", 35) + [dict(id="Cereal", absx=28, absy=1)])
    food(520, "Strawberries", 26, 12, (13, 10), d_strawberries, price=1, layer=25,
         subs=topping_subs("Strawberries", 36) + [dict(id="Cereal", absx=17, absy=-3)])
    food(521, "Sugar", 20, 10, (10, 9), d_sugar, price=1, layer=2, conveyor=False,
         subs=[dict(id="Waffle", absx=0, absy=0), dict(id="Pancake", absx=0, absy=PANCAKE_FACE - WAFFLE_FACE)])
    food(526, "Sugar_Waffle", 46, 14, (23, 12), d_sugar_waffle, price=1, conveyor=False,
         subs=[dict(id="Breakfast", layer=33)])
    food(523, "Jam", 18, 10, (9, 9), d_jam, price=1, layer=4, conveyor=False,
         subs=[dict(id="Toast", absx=0, absy=0), dict(id="EnglishMuffin", absx=0, absy=0)])
    food(524, "Jam_Toast", 44, 16, (22, 14), d_jam_on(3, 3.5), price=1, conveyor=False)
    food(525, "Jam_EnglishMuffin", 40, 18, (20, 16), d_jam_on(2.5, 8), price=1, conveyor=False)
    # donuts: one canvas and origin; the Donut has height 0 so the cheese look lands on it
    food(594, "Donut", 40, 20, (20, 18), lambda c, it: donut_ring(c, it, C["donut"]), price=2, layer=1, height=0)
    food(595, "DonutSugar", 40, 20, (20, 18), lambda c, it: donut_ring(c, it, C["donut"], sugar=True), price=2,
         conveyor=False)
    food(596, "DonutJam", 40, 20, (20, 18), lambda c, it: donut_ring(c, it, C["donut"], jam=True), price=2,
         conveyor=False)
    food(597, "DonutSugarJam", 40, 20, (20, 18), lambda c, it: donut_ring(c, it, C["donut"], jam=True, sugar=True),
         price=2, conveyor=False)
    food(598, "DonutFudge", 40, 20, (0, 0), lambda c, it: icing_ring(c, C["fudge"]), price=1, conveyor=False)
    food(599, "DonutSprinkles", 40, 20, (0, 0), d_donut_sprinkles, price=1, conveyor=False)
    food(600, "DonutCheese", 40, 20, (20, 18), d_donut_cheese, price=1, conveyor=False)
    # dinner breads (layer 30 = the bread group of the dinner plate)
    for rid, name, w, kind, slot in ((601, "SplitTopRoll", 26, "split", None), (602, "Cornbread", 24, "corn", None),
                                     (603, "Kaiserroll", 24, "kaiser", None), (604, "Phouseroll", 26, "house", None)):
        food(rid, name, w, 16, (w // 2, 15), roll(kind), price=2, layer=30, subs=[dict(id="ClownPlate", layer=5)])
    food(605, "TomatoSauce", 28, 12, (14, 10), d_tomato_sauce, price=1, layer=2, conveyor=False)
    # vegetables
    food(618, "CarrotsRaw", 28, 12, (14, 11), coins(C["carrot"], 1, False), price=1, layer=1)
    food(619, "CarrotsBoiled", 28, 12, (14, 11), coins(ak.shade(C["carrot"], 0.1), 2, True), price=2, layer=11,
         conveyor=False)
    food(620, "PeasRaw", 28, 12, (14, 11), coins(ak.shade(C["pea"], -0.1), 3, False, 9, True), price=1, layer=2)
    food(621, "PeasBoiled", 28, 12, (14, 11), coins(C["pea"], 4, True, 9, True), price=2, layer=10, conveyor=False)
    food(622, "CarrotsPeas", 30, 12, (15, 11), coins(None, 5, True, 9, mix=(C["carrot"], C["pea"])), price=2,
         conveyor=False)
    food(623, "CarrotsPeas_Raw", 30, 12, (15, 11),
         coins(None, 6, False, 9, mix=(ak.shade(C["carrot"], -0.1), ak.shade(C["pea"], -0.1))), price=1,
         conveyor=False)
    # potatoes and pasta
    food(624, "PotatoRaw", 26, 18, (13, 16), d_potato_raw, price=1)
    food(625, "PotatoBaked", 40, 20, (20, 18), d_potato_baked, price=3, layer=10, conveyor=False,
         height=18 - POTATO_FILL[1])
    food(626, "PotatoMashed", 30, 16, (15, 15), d_potato_mashed, price=3, layer=10, conveyor=False)
    food(627, "PastaRaw", 34, 10, (17, 9), d_pasta_raw, price=1)
    food(628, "PastaBoiled", 40, 18, (20, 16), lambda c, it: spaghetti(c, it, C["pasta"]), price=3, layer=1,
         conveyor=False, pasta=True)
    food(679, "MacNCheese", 40, 18, (20, 16), d_pasta_sauce(C["cheese"], True), price=1, conveyor=False,
         pasta_side=True)
    food(680, "PastaTomatoSauce", 40, 18, (20, 16), d_pasta_sauce(C["sauce"]), price=1, conveyor=False, pasta=True)
    food(681, "PastaDinnerPlate", 64, 30, (32, 26), d_plate_pasta, price=3, conveyor=False)
    # meats: raw for the oven, grilled for the plate; gravy looks share the grilled canvas
    for rid, name, kind in ((629, "Chicken", "chicken"), (631, "Ham", "ham"), (633, "RibSteak", "rib"),
                            (635, "Salmon", "salmon"), (637, "Steak", "steak")):
        food(rid, name + "Raw", 40, 20, (20, 18), meat(kind, False), price=1)
        price = {"chicken": 6, "ham": 6, "salmon": 6, "rib": 7, "steak": 7}[kind]
        food(rid + 1, name + "Grilled", 40, 20, (20, 18), meat(kind, True), price=price, layer=20, conveyor=False,
             height=6)
    for rid, name, kind in ((666, "Gravy_Chicken", "chicken"), (667, "Gravy_Ham", "ham"),
                            (669, "Gravy_RibSteak", "rib"), (670, "Gravy_Steak", "steak")):
        food(rid, name, 40, 20, (20, 18), gravy_on(kind), price=1, conveyor=False, gravy=True)
    food(668, "Gravy_MashedPotatos", 30, 16, (15, 15), d_gravy_mashed, price=1, conveyor=False, gravy=True)
    food(665, "Gravy", 30, 12, (15, 10), d_gravy, price=1, conveyor=False, record_as=None)
    for rid, name, kind in ((612, "ShreddedCheese_Potato", "cheese"), (613, "BaconBits_Potato", "bacon"),
                            (614, "GreenOnions_Potato", "onion")):
        food(rid, name, 40, 20, (0, 0), potato_topping(kind), price=1, conveyor=False, potato_topping=True)
    food(639, "ChickenStrip", 30, 12, (15, 11), d_chicken_strip, price=4, layer=20)
    food(640, "Parsley", 14, 12, (7, 11), d_parsley, price=1, layer=10)
    food(641, "CornCob", 34, 14, (17, 12), d_corncob, price=2, layer=10)
    food(642, "Lasagna", 36, 22, (18, 20), d_lasagna, price=5, layer=20)
    food(643, "Meatloaf", 36, 18, (18, 16), d_meatloaf, price=5, layer=20)
    food(644, "SteakFries", 34, 16, (17, 15), d_steakfries, price=2, layer=10)
    food(645, "Shrimp", 22, 14, (11, 13), d_shrimp(0.0), price=2, layer=20, absx=0, absy=0)
    shrimp_fan = {2: (9, -2, 0.35), 3: (-8, -3, -0.3), 4: (4, -7, 0.15), 5: (-4, -8, -0.45)}
    for k, (dx, dy, turn) in shrimp_fan.items():
        food(645 + k - 1, "Shrimp%d" % k, 22, 14, (11, 13), d_shrimp(turn), price=2, conveyor=False,
             shrimp=(dx, dy))
    # desserts
    for rid, name, kind in ((655, "ApplePie", "apple"), (656, "CarrotCake", "carrot"), (657, "CheeseCake", "cheese"),
                            (658, "CherryPie", "cherry"), (659, "ChocolateCake", "choc"),
                            (660, "StrawberryCake", "straw")):
        food(rid, name, 36, 28, (18, 26), cake(kind), price=4, layer=10, height=26 - CAKE_TOP)
    # plates
    food(678, "PlateEntreeSmall", 64, 26, (32, 20), d_plate, price=0, layer=0, height=4,
         subs=[dict(id="Breakfast", layer=0)])
    food(654, "PlateSide", 48, 20, (24, 16), d_plate, record_as=None)
    food(677, "PlateEntreeConveyor", 56, 24, (28, 20), d_plate_stack, price=0, conveyor=False)
    food(676, "PlateEntreeBig", 84, 40, (42, 26), d_plate, price=0, conveyor=False, big_plate=True)
    # pizza: every layer on the dough's canvas, height 0
    # the layers are placed absolutely over the base; the base's height lifts
    # anything stacked on it (whipped cream) to the middle of the pie
    pz = dict(height=0, conveyor=False, absx=0, absy=0)
    lift = 30 - PIZZA[1]
    food(650, "PizzaDough", 64, 34, (32, 30), d_dough, price=3, layer=0, height=lift, condimenticon=True)
    food(682, "PizzaDoughConveyor", 36, 22, (18, 20), d_dough_ball, price=3, conveyor=False)
    food(684, "PizzaTomatoSauce", 64, 34, (32, 30), d_pizza_sauce, price=1, layer=1, **pz)
    food(683, "PizzaCheese", 64, 34, (32, 30), d_pizza_cheese, price=1, layer=2, **pz)
    food(685, "CheesePizza", 64, 34, (32, 30), d_cheese_pizza, price=5, layer=0, condimenticon=True,
         **dict(pz, absx=-1000, absy=-1000, height=lift))
    for rid, name, kind, layer in ((686, "PizzaGreenPeppers", "peppers", 3), (688, "PizzaMushrooms", "mush", 4),
                                   (690, "PizzaOlives", "olives", 5), (692, "PizzaPepperoni", "pep", 6)):
        food(rid, name + "C", 64, 34, (32, 30), pizza_topping(kind, True), price=1, layer=layer, **pz)
        food(rid + 1, name + "UC", 64, 34, (32, 30), pizza_topping(kind, False), price=1, layer=layer, **pz)
