"""Fill pictures drawn over items while a machine works: drink bodies and
fizz, shake bodies, scoops building up, melting scoops, sundae scoops, fudge,
milk and soup surfaces, fries and cereal heaps. Sizes follow the container
canvases of the item pictures: small cup 46 x 56 (liquid x 11-35, y 18-52),
large cup 36 x 62 (liquid x 3-33, y 14-58), side cartons 34 x 44 / 40 x 52,
sundae cups 40 x 36 / 48 x 42, mug 40 x 36, glass 28 x 44, bowl 56 x 30.
"""

import cairo

import artkit as ak
import board_common as bc

hx = ak.hex_rgb
LW = 1.5
FLAVOUR = {"VANILLA": bc.VANILLA, "CHOCOLATE": ak.shade(bc.CHOC, 0.2), "STRAWBERRY": bc.STRAWB}
SODA = {"COLA": bc.COLA, "ORANGE": bc.ORANGE, "LEMONLIME": bc.LIME}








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




def draw_all():
    """The fills that are not cut from the item containers (see board_vessels)."""
    out = {}
    for fl, rgb in FLAVOUR.items():
        out["MELT_%s_SM" % fl] = melt_cels(24, 14, rgb)
        out["MELT_%s_LG" % fl] = melt_cels(34, 18, rgb)
    out["FIZZY_COLA"] = fizz_cels(hx("#c89a70"))
    out["FIZZY_ORANGE"] = fizz_cels(bc.ORANGE)
    out["FIZZY_LIME"] = fizz_cels(bc.LIME)
    out["FILL_FUDGE_DONUT"] = fudge_cels(40, 20, "donut")
    out["MILKBOWL_TOP"] = surface(50, 12, bc.MILK)
    out["MILKBOWL_TOP_FRONT"] = surface(50, 6, hx("#fbfbf6"), front=True)
    out["FLAKES_MILK_RING"] = surface(52, 12, bc.MILK, ring=True)
    out["FRUITYOS_MILK_RING"] = surface(50, 12, bc.MILK, ring=True)
    out["OATMEAL_MILK_RING"] = surface(54, 12, bc.MILK, ring=True)
    out["MILK_TUBE_TOP"] = surface(28, 6, bc.MILK)
    out["OJ_TUBE_TOP"] = surface(28, 6, hx("#ffc060"))
    out["OATMEAL_TOP"] = surface(48, 14, hx("#e6cf98"), [(hx("#b58a5a"), "bit")] * 6)
    out["CHICKENSOUP_TOP"] = surface(48, 14, hx("#f2d27a"), [(hx("#fff3c0"), "noodle"), (hx("#f07a2a"), "bit"),
                                                              (ak.LETTUCE, "leaf")] * 3)
    out["POTATOSOUP_TOP"] = surface(48, 14, hx("#efe0c0"), [(hx("#d9b27a"), "bit"), (ak.LETTUCE, "leaf")] * 3)
    out["TOMATOSOUP_TOP"] = surface(48, 14, hx("#d8402f"), [(hx("#f6a08a"), "bit"), (ak.LETTUCE, "leaf")] * 2)
    out["CEREAL_FLAKES_SINGLE"] = cereal_single("flakes")
    out["CEREAL_FRUITYOS_SINGLE"] = cereal_single("fruityos")
    return out
