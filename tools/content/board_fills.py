"""Fill pictures drawn over items while a machine works: drink bodies and
fizz, shake bodies, scoops building up, melting scoops, sundae scoops, fudge,
milk and soup surfaces, fries and cereal heaps. Sizes follow the container
canvases of the item pictures: small cup 46 x 56 (liquid x 11-35, y 18-52),
large cup 36 x 62 (liquid x 3-33, y 14-58), side cartons 34 x 44 / 40 x 52,
sundae cups 40 x 36 / 48 x 42, mug 40 x 36, glass 28 x 44, bowl 56 x 30.
"""
import math

import cairo
import numpy as np

import artkit as ak
import board_common as bc

hx = ak.hex_rgb
LW = 1.5
FLAVOUR = {"VANILLA": bc.VANILLA, "CHOCOLATE": ak.shade(bc.CHOC, 0.2), "STRAWBERRY": bc.STRAWB}
SODA = {"COLA": bc.COLA, "ORANGE": bc.ORANGE, "LEMONLIME": bc.LIME}


def liquid(w, h, rgb, taper=3, top_line=True):
    surf, ctx = bc.canvas(w, h)
    bc.poly(ctx, [(0, 0), (w, 0), (w - taper, h), (taper, h)])
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgb(0, *ak.shade(rgb, 0.18))
    g.add_color_stop_rgb(0.5, *rgb)
    g.add_color_stop_rgb(1, *ak.shade(rgb, -0.25))
    ctx.set_source(g)
    ctx.fill()
    if top_line:
        bc.ellipse(ctx, w / 2, 1.5, w / 2 - 1, 2)
        ctx.set_source_rgba(*ak.shade(rgb, 0.4), 0.9)
        ctx.fill()
    ctx.rectangle(2, 4, 2.5, h - 8)
    ctx.set_source_rgba(1, 1, 1, 0.3)
    ctx.fill()
    return bc.rgba(surf)


def shake_body(w, h, rgb, x0, x1, top, bottom):
    """Shake in a cup canvas: the body filling the cup (x0..x1 from `top` to
    `bottom`) with a domed head above the rim."""
    surf, ctx = bc.canvas(w, h)
    bc.poly(ctx, [(x0, top), (x1, top), (x1 - 2, bottom), (x0 + 2, bottom)])
    ctx.set_source_rgb(*rgb)
    ctx.fill()
    ctx.new_path()
    ctx.move_to(x0 - 1, top + 2)
    ctx.curve_to(x0, top - 10, x1, top - 10, x1 + 1, top + 2)
    ctx.close_path()
    bc.paint(ctx, rgb, lw=LW, light=0.35)
    bc.ellipse(ctx, (x0 + x1) / 2 - 4, top - 4, 4, 1.8)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()
    return bc.rgba(surf)


def scoop_cels(w, h, rgb, n=16, cx=None, base=None, r_max=None):
    """Ice cream building in a cup: a growing round scoop (cels 0..n-7), the
    finished scoop (n-6), then a soft swirl rising on top (to n-1)."""
    cx = w / 2 if cx is None else cx
    base = h - 2 if base is None else base
    r_max = r_max or min(w / 2 - 1.5, h * 0.42)
    def draw(ctx, c):
        if c <= n - 6:
            f = (c + 1) / (n - 5)
            r = r_max * (0.35 + 0.65 * f)
            swirl = 0.0
        else:
            r = r_max
            swirl = (c - (n - 6)) / 5.0
        cy = base - r * 0.8
        ctx.new_path()
        ctx.arc(cx, cy, r, math.pi * 0.9, math.pi * 2.1)
        ctx.line_to(cx + r * 0.95, base)
        # wavy scoop bottom
        for k in range(6, -1, -1):
            ctx.line_to(cx - r + k * r / 3, base + (1.2 if k % 2 else -0.6))
        ctx.close_path()
        bc.paint(ctx, rgb, lw=LW, light=0.35)
        if swirl > 0:
            top = cy - r * 0.7
            for k in range(3):
                if swirl * 3 < k + 0.3:
                    break
                rr = r * (0.8 - 0.22 * k)
                yy = top - k * r * 0.42
                bc.ellipse(ctx, cx, yy, rr, rr * 0.45)
                bc.paint(ctx, rgb, lw=LW, light=0.35)
            if swirl >= 1.0:
                bc.poly(ctx, [(cx - 3, top - 2.3 * r * 0.42 + 2), (cx + 3, top - 2.3 * r * 0.42 + 2),
                              (cx + 1, max(0.5, top - 2.3 * r * 0.42 - 5))])
                bc.paint(ctx, rgb, lw=LW)
        bc.ellipse(ctx, cx - r * 0.4, cy - r * 0.35, r * 0.22, r * 0.14)
        ctx.set_source_rgba(1, 1, 1, 0.6)
        ctx.fill()

    return bc.cel_strip(n, w, h, draw)


def melt_cels(w, h, rgb, n=8):
    cels = []
    for c in range(n):
        f = c / (n - 1)
        surf, ctx = bc.canvas(w, h)
        ry = (h / 2 - 1.5) * (1 - 0.7 * f)
        rx = (w / 2 - 5) * (0.75 + 0.25 * f)
        bc.ellipse(ctx, w / 2, h - 1.5 - ry, rx, ry)
        bc.paint(ctx, rgb, lw=LW, light=0.35)
        for k in range(3):
            x = w / 2 - rx * 0.7 + k * rx * 0.7
            bc.ellipse(ctx, x, h - 2.5, 2.5 + f * 1.5, 1.5)
            ctx.set_source_rgb(*rgb)
            ctx.fill()
        cels.append(bc.rgba(surf))
    return cels


def sundae_cels(w, h, rgb):
    cels = []
    base = h * 0.55
    r = w * 0.2
    for c in range(3):
        surf, ctx = bc.canvas(w, h)
        spots = [(w * 0.34, base)] if c == 0 else [(w * 0.3, base), (w * 0.66, base)]
        for (x, y) in spots:
            bc.ellipse(ctx, x, y - r * 0.4, r * 1.15, r)
            bc.paint(ctx, rgb, lw=LW, light=0.35)
        if c == 2:
            top = base - r * 1.3
            for k in range(3):
                rr = r * (1.1 - 0.3 * k)
                bc.ellipse(ctx, w / 2, top - k * r * 0.55, rr, rr * 0.5)
                bc.paint(ctx, rgb, lw=LW, light=0.35)
            bc.ellipse(ctx, w / 2 + 2, top - 3 * r * 0.55, 3, 3)
            bc.paint(ctx, ak.KETCHUP, lw=1.2, light=0.5)
        cels.append(bc.rgba(surf))
    return cels


def fudge_cels(w, h, mode, n=8):
    choc = bc.CHOC
    cels = []
    for c in range(n):
        f = (c + 1) / n
        surf, ctx = bc.canvas(w, h)
        if mode == "mug":
            top = h - 2 - (h - 6) * f
            bc.poly(ctx, [(3, top), (w - 3, top), (w - 4, h), (4, h)])
            ctx.set_source_rgb(*choc)
            ctx.fill()
            bc.ellipse(ctx, w / 2, top, w / 2 - 3, 2.5)
            ctx.set_source_rgb(*ak.shade(choc, 0.25))
            ctx.fill()
        elif mode == "donut":
            bc.ellipse(ctx, w / 2, h * 0.5, (w / 2 - 2) * (0.35 + 0.65 * f), (h / 2 - 4) * (0.4 + 0.6 * f))
            bc.paint(ctx, choc, lw=LW, light=0.3)
            for k in range(int(5 * f)):
                x = w / 2 + (k - 2) * (w / 6)
                bc.ellipse(ctx, x, h * 0.5 + (h / 2 - 4) * f * 0.8, 2, 3)
                ctx.set_source_rgb(*choc)
                ctx.fill()
            bc.ellipse(ctx, w / 2, h * 0.5, 5, 2)
            ctx.set_operator(cairo.OPERATOR_CLEAR)
            ctx.fill()
            ctx.set_operator(cairo.OPERATOR_OVER)
        else:
            # drizzle over sundae scoops: a cap with drips growing
            cx, cy = w / 2, h * 0.22
            bc.ellipse(ctx, cx, cy, (w * 0.3) * (0.3 + 0.7 * f), 4 + 3 * f)
            bc.paint(ctx, choc, lw=LW, light=0.3)
            for k in range(4):
                x = cx + (k - 1.5) * w * 0.14
                ln = (6 + 5 * (k % 2)) * f
                bc.rrect(ctx, x - 1.8, cy, 3.6, 3 + ln, 1.8)
                ctx.set_source_rgb(*choc)
                ctx.fill()
        cels.append(bc.rgba(surf))
    return cels


def surface(w, h, rgb, bits=None, ring=False, front=False):
    surf, ctx = bc.canvas(w, h)
    if front:
        # the front lip of the container over the surface: a thin crescent
        ctx.new_path()
        ctx.move_to(0.5, 0.5)
        ctx.curve_to(w * 0.25, h - 0.5, w * 0.75, h - 0.5, w - 0.5, 0.5)
        ctx.curve_to(w * 0.75, h - 3, w * 0.25, h - 3, 0.5, 0.5)
        ctx.close_path()
        ctx.set_source_rgb(*rgb)
        ctx.fill_preserve()
        ctx.set_source_rgba(*bc.OUT, 0.8)
        ctx.set_line_width(1)
        ctx.stroke()
        return bc.rgba(surf)
    bc.ellipse(ctx, w / 2, h / 2, w / 2 - 0.75, h / 2 - 0.75)
    g = cairo.LinearGradient(0, 0, w, h)
    g.add_color_stop_rgb(0, *ak.shade(rgb, 0.25))
    g.add_color_stop_rgb(1, *ak.shade(rgb, -0.12))
    ctx.set_source(g)
    ctx.fill()
    if ring:
        bc.ellipse(ctx, w / 2 + 1, h / 2 - 0.5, w * 0.3, h * 0.28)
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        ctx.fill()
        ctx.set_operator(cairo.OPERATOR_OVER)
    if bits:
        for k, (col, shape) in enumerate(bits):
            x = w * (0.22 + 0.56 * ((k * 0.37) % 1.0))
            y = h * (0.35 + 0.3 * ((k * 0.61) % 1.0))
            if shape == "noodle":
                bc.line(ctx, x - 3, y, x + 3, y + 1, col, 1.8)
            elif shape == "leaf":
                bc.ellipse(ctx, x, y, 2, 1.2)
                ctx.set_source_rgb(*col)
                ctx.fill()
            else:
                ctx.rectangle(x - 1.5, y - 1.2, 3, 2.4)
                ctx.set_source_rgb(*col)
                ctx.fill()
    bc.ellipse(ctx, w * 0.3, h * 0.35, w * 0.12, h * 0.12)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.fill()
    return bc.rgba(surf)


def fizz_cels(rgb, w=30, h=10, n=4):
    def draw(ctx, c):
        for k in range(9):
            x = 3 + (k * 7 + c * 3) % (w - 6)
            y = 3 + ((k * 5 + c * 2) % (h - 5))
            r = 1.2 + ((k + c) % 3) * 0.6
            bc.ellipse(ctx, x, y, r, r)
            ctx.set_source_rgba(*ak.shade(rgb, 0.7), 0.95)
            ctx.fill()

    return bc.cel_strip(n, w, h, draw)


def heap_cels(w, h, kind, n=8, start=0.15):
    """Fries, rings or curly fries rising in a carton canvas."""
    cels = []
    gold = hx("#f7d25a")
    for c in range(n):
        f = start + (1 - start) * (c + 1) / n
        surf, ctx = bc.canvas(w, h)
        top = h - 4 - (h - 6) * f
        rnd = np.random.RandomState(7 + c * 0 + len(kind))
        if kind == "fries":
            for k in range(9):
                x = 5 + k * (w - 10) / 8
                t = top + abs(k - 4) * 1.6 + rnd.randint(0, 4)
                bc.rrect(ctx, x - 2.4, t, 4.8, h - t, 1.5)
                bc.paint(ctx, gold if k % 3 else ak.shade(gold, 0.15), lw=1.1, light=0.35)
        elif kind == "rings":
            y = h - 6
            k = 0
            while y > top - 2:
                for j in range(2):
                    x = w * (0.33 + 0.34 * j) + (3 if k % 2 else -3)
                    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
                    bc.ellipse(ctx, x, y, 7.5, 5)
                    bc.ellipse(ctx, x, y, 3, 1.8)
                    bc.paint(ctx, hx("#e0a040"), lw=1.1, light=0.35)
                    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
                y -= 6
                k += 1
        else:
            y = h - 6
            k = 0
            while y > top - 2:
                for j in range(3):
                    x = w * (0.25 + 0.25 * j) + (2 if k % 2 else -2)
                    ctx.save()
                    ctx.translate(x, y)
                    ctx.rotate(k * 0.9 + j)
                    bc.curl(ctx, 0, 0, turns=16, step=0.7, grow=0.3, width=2.1)
                    ctx.restore()
                y -= 6
                k += 1
        cels.append(bc.rgba(surf))
    return cels


def cereal_heap(kind, w=52, h=18, n=8):
    cels = []
    for c in range(n):
        f = (c + 1) / n
        surf, ctx = bc.canvas(w, h)
        hh = (h - 3) * f
        ctx.new_path()
        ctx.move_to(3, h - 1)
        ctx.curve_to(w * 0.2, h - 1 - hh, w * 0.8, h - 1 - hh, w - 3, h - 1)
        ctx.close_path()
        base = hx("#f2b632") if kind == "flakes" else hx("#f3e2c8")
        bc.paint(ctx, base, lw=LW, light=0.3)
        for k in range(int(12 * f) + 2):
            x = 8 + (k * 13) % (w - 16)
            y = h - 3 - ((k * 7) % max(2, int(hh))) * 0.8
            if kind == "flakes":
                bc.ellipse(ctx, x, y, 3.5, 2.2)
                ctx.set_source_rgb(*hx("#d9902a"))
                ctx.fill()
            else:
                bc.ellipse(ctx, x, y, 3, 2.4)
                ctx.set_source_rgb(*(ak.KETCHUP, ak.LETTUCE, hx("#9b59b6"), ak.MUSTARD)[k % 4])
                ctx.set_line_width(1.8)
                ctx.stroke()
        cels.append(bc.rgba(surf))
    return cels


def cereal_single(kind):
    def draw(ctx, c):
        if kind == "flakes":
            ctx.translate(4, 4)
            ctx.rotate(c * 0.8)
            bc.ellipse(ctx, 0, 0, 3.5, 2.3)
            bc.paint(ctx, hx("#f2b632"), lw=1, light=0.3)
        else:
            bc.ellipse(ctx, 4, 4, 3.2, 3.2)
            ctx.set_source_rgb(*(ak.KETCHUP, ak.LETTUCE, hx("#9b59b6"), ak.MUSTARD)[c])
            ctx.set_line_width(2)
            ctx.stroke()

    return bc.cel_strip(4, 8, 8, draw)


def bowl_front(w=56, h=30, band=ak.TEAL):
    """Front wall and rim of the white bowl (same canvas as the bowl)."""
    surf, ctx = bc.canvas(w, h)
    ctx.new_path()
    ctx.move_to(1.5, 6)
    ctx.curve_to(w * 0.25, 12.5, w * 0.75, 12.5, w - 1.5, 6)
    ctx.curve_to(w - 3, 20, w * 0.75, h - 1.5, w / 2, h - 1.5)
    ctx.curve_to(w * 0.25, h - 1.5, 3, 20, 1.5, 6)
    ctx.close_path()
    bc.paint(ctx, hx("#fbfbf6"), lw=LW, light=0.2)
    ctx.new_path()
    ctx.move_to(4, 14)
    ctx.curve_to(w * 0.3, 20, w * 0.7, 20, w - 4, 14)
    ctx.set_source_rgb(*band)
    ctx.set_line_width(2.5)
    ctx.stroke()
    return bc.rgba(surf)


def draw_all():
    out = {}
    for fl, rgb in FLAVOUR.items():
        out["SHAKEMID_%s_SM" % fl] = shake_body(46, 56, ak.mix(rgb, (1, 1, 1), 0.15), 11, 35, 18, 52)
        out["SHAKEMID_%s_LG" % fl] = shake_body(36, 62, ak.mix(rgb, (1, 1, 1), 0.15), 3, 33, 14, 58)
        out["MELT_%s_SM" % fl] = melt_cels(24, 14, rgb)
        out["MELT_%s_LG" % fl] = melt_cels(34, 18, rgb)
        out["FILL_%s_SM" % fl] = scoop_cels(22, 24, rgb, cx=11, base=15, r_max=9)
        out["FILL_%s_LG" % fl] = scoop_cels(30, 30, rgb, cx=15, base=20, r_max=12)
        out["FILL_SUNDAE_%s_SM" % fl] = sundae_cels(32, 30, rgb)
        out["FILL_SUNDAE_%s_LG" % fl] = sundae_cels(38, 36, rgb)
    for k, rgb in SODA.items():
        out["SODAMID_%s_SM" % k] = liquid(24, 34, rgb)
        out["SODAMID_%s_LG" % k] = liquid(30, 44, rgb)
    out["FIZZY_COLA"] = fizz_cels(hx("#c89a70"))
    out["FIZZY_ORANGE"] = fizz_cels(bc.ORANGE)
    out["FIZZY_LIME"] = fizz_cels(bc.LIME)
    float_rgb = ak.mix(bc.COLA, bc.VANILLA, 0.45)
    out["FLOATMID_COLA_SM"] = liquid(24, 41, float_rgb)
    out["FLOATMID_COLA_LG"] = liquid(34, 56, float_rgb)
    out["FILL_FUDGE_MUG"] = fudge_cels(30, 20, "mug")
    out["FILL_FUDGE_DONUT"] = fudge_cels(40, 20, "donut")
    out["FILL_FUDGE_SM"] = fudge_cels(40, 36, "sundae")
    out["FILL_FUDGE_LG"] = fudge_cels(48, 42, "sundae")
    mug = hx("#fbfbf6")
    out["MILKMUG_TOP"] = surface(28, 8, bc.MILK)
    out["MILKMUG_TOP_FRONT"] = surface(28, 6, mug, front=True)
    out["HOTCHOCOLATE_TOP"] = surface(28, 8, hx("#7a4a30"))
    out["HOTCHOCOLATE_TOP_FRONT"] = surface(28, 6, mug, front=True)
    out["COFFEE_TUBE_TOP"] = surface(28, 8, hx("#4a2a1c"))
    out["MILKBOWL_TOP"] = surface(50, 12, bc.MILK)
    out["MILKBOWL_TOP_FRONT"] = surface(50, 6, hx("#fbfbf6"), front=True)
    out["FLAKES_MILK_RING"] = surface(52, 12, bc.MILK, ring=True)
    out["FRUITYOS_MILK_RING"] = surface(50, 12, bc.MILK, ring=True)
    out["OATMEAL_MILK_RING"] = surface(54, 12, bc.MILK, ring=True)
    out["FLAKESBOWL_FRONT"] = bowl_front()
    out["FRUITYOSBOWL_FRONT"] = bowl_front()
    out["OATMEALBOWL_FRONT"] = bowl_front()
    out["MILK_TUBE"] = liquid(28, 38, bc.MILK, taper=2)
    out["OJ_TUBE"] = liquid(28, 38, hx("#ffab3a"), taper=2)
    out["MILK_TUBE_TOP"] = surface(28, 6, bc.MILK)
    out["OJ_TUBE_TOP"] = surface(28, 6, hx("#ffc060"))
    out["OATMEAL_TOP"] = surface(48, 14, hx("#e8d4a8"), [(hx("#b58a5a"), "bit")] * 6)
    out["CHICKENSOUP_TOP"] = surface(48, 14, hx("#f2d27a"), [(hx("#fff3c0"), "noodle"), (hx("#f07a2a"), "bit"),
                                                              (ak.LETTUCE, "leaf")] * 3)
    out["POTATOSOUP_TOP"] = surface(48, 14, hx("#efe0c0"), [(hx("#d9b27a"), "bit"), (ak.LETTUCE, "leaf")] * 3)
    out["TOMATOSOUP_TOP"] = surface(48, 14, hx("#d8402f"), [(hx("#f6a08a"), "bit"), (ak.LETTUCE, "leaf")] * 2)
    out["FILL_FRIES_SM"] = heap_cels(34, 44, "fries")
    out["FILL_FRIES_LG"] = heap_cels(40, 52, "fries")
    out["FILL_ONIONRINGS_SM"] = heap_cels(34, 44, "rings")
    out["FILL_ONIONRINGS_LG"] = heap_cels(40, 52, "rings")
    out["FILL_CURLYFRIES_SM"] = heap_cels(34, 44, "curly")
    out["FILL_CURLYFRIES_LG"] = heap_cels(40, 52, "curly")
    out["CEREAL_FLAKES_FILL"] = cereal_heap("flakes")
    out["CEREAL_FRUITYOS_FILL"] = cereal_heap("fruityos")
    out["CEREAL_FLAKES_SINGLE"] = cereal_single("flakes")
    out["CEREAL_FRUITYOS_SINGLE"] = cereal_single("fruityos")
    return out
