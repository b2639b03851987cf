"""Fill pictures drawn inside the item containers while a machine works.

They are cut from the same containers the item pictures are drawn on (the
cups, cartons, sundae cups, glass, mug and bowl of items_cont), so the last
cel of each fill is what the finished item shows, at the offset where the
game draws the fill. Growing cels lead up to that last cel.
"""
import math
import types


import artkit as ak
import board_common as bc
import items_cont as ic
from items_kit import C, LINE, body, dots, shine

CUPS = {"SM": ic.CUP_S, "LG": ic.CUP_L}
SUNDAES = {"SM": ic.SUN_S, "LG": ic.SUN_L}
CARTONS = {"SM": ic.SIDE_S, "LG": ic.SIDE_L}
FLAVOURS = {"VANILLA": ic.FLAVOURS["Vanilla"], "CHOCOLATE": ic.FLAVOURS["Chocolate"],
            "STRAWBERRY": ic.FLAVOURS["Strawberry"]}
SODAS = {"COLA": ic.SODAS["Cola"], "ORANGE": ic.SODAS["OrangeSoda"], "LEMONLIME": ic.SODAS["LemonLimeSoda"]}
FLOAT_RGB = ak.mix(C["cola"], C["vanilla"], 0.25)

# Where the game draws each fill, from the item picture's top-left.
SODA_AT = {"SM": (11, 18), "LG": (3, 14)}
FLOAT_AT = {"SM": (11, 11), "LG": (1, 3)}
SCOOP_AT = {"SM": (12, 8), "LG": (3, 0)}


def render(w, h, *draws, clip=None):
    """Draws item-art layers on a w x h canvas; `clip` adds a clip path first."""
    surf, ctx = bc.canvas(w, h)
    it = types.SimpleNamespace(w=w, h=h)
    if clip:
        clip(ctx)
        ctx.clip()
        ctx.new_path()
    for d in draws:
        d(ctx, it)
    return bc.rgba(surf)


def crop(img, x, y, w, h):
    out = bc.empty(w, h)
    part = img[y:y + h, x:x + w]
    out[:part.shape[0], :part.shape[1]] = part
    return out


def soda_body(size, rgb):
    cup = CUPS[size]
    x, y = SODA_AT[size]
    return crop(render(cup.w, cup.h, ic.liquid(cup, rgb)), x, y, cup.w - 2 * x + 4, cup.bottom - y)


def float_body(size):
    cup = CUPS[size]
    x, y = FLOAT_AT[size]
    img = render(cup.w, cup.h, ic.liquid(cup, FLOAT_RGB, foam=C["vanilla"]))
    return crop(img, x, y, cup.w - 2 * x + (4 if size == "SM" else 2), cup.bottom - y)


def shake_body(size, rgb):
    """The mixed shake in the cup and its creamy heap above the rim (the lid
    and straw come with the finished item)."""
    cup = CUPS[size]

    def heap(ctx, it):
        dh = cup.rx * 0.7
        ctx.new_sub_path()
        ic.arc_of(ctx, cup.cx, cup.top, cup.rx, dh, math.pi, 2 * math.pi)
        ctx.close_path()
        ctx.save()
        ctx.clip()
        ic.smooth(ctx, [(cup.cx - cup.rx, cup.top + 1), (cup.cx - cup.rx * 0.6, cup.top - dh * 0.55),
                        (cup.cx - cup.rx * 0.1, cup.top - dh * 0.8), (cup.cx + cup.rx * 0.5, cup.top - dh * 0.6),
                        (cup.cx + cup.rx, cup.top + 1)])
        ak.fill_shaded(ctx, rgb, 0, cup.top - dh, cup.w, cup.top, dark=-0.2, light=0.25)
        ctx.new_path()
        ctx.restore()

    return render(cup.w, cup.h, ic.liquid(cup, rgb, cup.top + 1), heap)


def scoop_cels(size, rgb, n=16):
    """The scoop of a shake base or float building up: it grows over the
    first cels and is whole from cel n - 6 on (the finished shake base)."""
    cup = CUPS[size]
    x, y = SCOOP_AT[size]
    w, h = (22, 24) if size == "SM" else (30, 30)
    r_full = cup.rx * 0.72
    # the scoop's top must stay inside the cel: the small cup's fill starts 8 px down
    cy = max(cup.top - 1, y + r_full * 0.78 + 1.5)
    cels = []
    for c in range(n):
        f = min(1.0, (c + 1) / (n - 5))
        r = r_full * (0.4 + 0.6 * f)
        img = render(cup.w, cup.h, ic.scoop(cup, rgb, cy=cy + (r_full - r) * 0.7, r=r))
        cels.append(crop(img, x, y, w, h))
    return cels


def sundae_cels(size, rgb):
    """The sundae heap building up: the left scoop, the right one, the top
    one still small, then the whole heap as the finished sundae draws it
    (one pixel left of it: the game draws the fill at (+1, 0))."""
    s = SUNDAES[size]
    (lx, ly, lr), (rx, ry, rr), (tx, ty, tr) = ic.scoops(s)
    steps = [[(lx, ly, lr)], [(lx, ly, lr), (rx, ry, rr)],
             [(lx, ly, lr), (rx, ry, rr), (tx, ty + tr * 0.35, tr * 0.7)], ic.scoops(s)]
    cels = []
    for parts in steps:
        def draw(ctx, it, parts=parts):
            for cx, cy, r in parts:
                ic.scoop_path(ctx, cx, cy, r)
                body(ctx, rgb, (cx - r, cy - r, cx + r, cy + r), LINE, dark=-0.3, light=0.25)
                shine(ctx, cx - r * 0.4, cy - r * 0.45, r * 0.28, r * 0.18, 0.65)
                dots(ctx, [(cx + r * 0.3, cy - r * 0.1), (cx - r * 0.1, cy + r * 0.15)], 0.6, ak.shade(rgb, -0.25))
        cels.append(crop(render(s.w, s.h, draw), 1, 0, s.w - 1, s.h))
    return cels


def sundae_fudge_cels(size, n=8):
    """Fudge running down over the heap from its tip; the last cel is the
    finished topping."""
    s = SUNDAES[size]
    cels = []
    for c in range(n):
        f = (c + 1) / n
        reach = s.tip[1] - 2 + (s.rim_y + 6 - s.tip[1]) * f

        def clip(ctx, reach=reach):
            ctx.rectangle(0, 0, s.w, reach)
        cels.append(render(s.w, s.h, ic.fudge(s), clip=clip))
    return cels


def mug_fudge_cels(n=8):
    """Fudge rising in the mug (drawn at (+1, 0)) up to the finished level."""
    cels = []
    for c in range(n):
        f = (c + 1) / n
        level = 2.0 + (1 - f) * 14
        img = render(40, 36, ic.mug_top(C["fudge"], ic.fudge_ribbon if c == n - 1 else None, level))
        cels.append(crop(img, 1, 0, 30, 20))
    return cels


def mug_surface(rgb, at, extra=None):
    x, y = at
    return crop(render(40, 36, ic.mug_top(rgb, extra)), x, y, 28, 9)


def mug_front_rim():
    """The mug's front rim band (drawn at (+3, +7)) over the surface."""
    return crop(render(40, 36, ic.mug_front), 3, 7, 28, 6)


def bowl_front():
    return render(56, 30, ic.bowl_front)


def glass_column(rgb):
    return crop(render(28, 44, ic.glass_liquid(rgb)), 0, 4, 28, 38)


def fries_cels(size, kind, n=8):
    """The carton's contents rising into place; the last cel is the finished
    heap (the carton's front is drawn over it by the game)."""
    k = CARTONS[size]
    cels = []
    for c in range(n):
        f = (c + 1) / n
        drop = (1 - f) * (k.oy - k.back_top) * 0.8
        surf, ctx = bc.canvas(k.w, k.h)
        ctx.rectangle(0, 0, k.w, k.oy - 2)
        ctx.clip()
        ctx.translate(0, drop)
        ic.fries_fill(k, kind)(ctx, types.SimpleNamespace(w=k.w, h=k.h))
        cels.append(bc.rgba(surf))
    return cels


def cereal_cels(kind, n=8):
    """Dry cereal spreading over the bowl (drawn at (+2, +3)); the last cel is
    the surface of the finished bowl."""
    rgb, texture, seed = ((ak.hex_rgb("#d9a443"), ic.flakes, 1) if kind == "flakes"
                          else (ak.hex_rgb("#e9b44c"), ic.rings, 2))
    cels = []
    for c in range(n):
        f = (c + 1) / n

        def clip(ctx, f=f):
            bc.ellipse(ctx, ic.BOWL["cx"], ic.BOWL["cy"] + 3, 26 * f + 2, 9 * f + 2)
        img = render(56, 30, ic.bowl_surface(rgb, 2.5, texture, seed), clip=clip)
        cels.append(crop(img, 2, 3, 52, 18))
    return cels


def draw_all():
    out = {}
    for size in ("SM", "LG"):
        for name, rgb in SODAS.items():
            out["SODAMID_%s_%s" % (name, size)] = soda_body(size, rgb)
        out["FLOATMID_COLA_" + size] = float_body(size)
        for name, rgb in FLAVOURS.items():
            out["SHAKEMID_%s_%s" % (name, size)] = shake_body(size, rgb)
            out["FILL_%s_%s" % (name, size)] = scoop_cels(size, rgb)
            out["FILL_SUNDAE_%s_%s" % (name, size)] = sundae_cels(size, rgb)
        out["FILL_FUDGE_" + size] = sundae_fudge_cels(size)
        for kind, tag in (("fries", "FRIES"), ("rings", "ONIONRINGS"), ("curly", "CURLYFRIES")):
            out["FILL_%s_%s" % (tag, size)] = fries_cels(size, kind)
    out["FILL_FUDGE_MUG"] = mug_fudge_cels()
    out["COFFEE_TUBE_TOP"] = mug_surface(C["coffee"], (3, 3))
    out["HOTCHOCOLATE_TOP"] = mug_surface(C["cocoa"], (3, 1), ic.marshmallows)
    out["MILKMUG_TOP"] = mug_surface(C["milk"], (2, 1))
    out["MILKMUG_TOP_FRONT"] = mug_front_rim()
    out["HOTCHOCOLATE_TOP_FRONT"] = mug_front_rim()
    for name in ("FLAKESBOWL_FRONT", "FRUITYOSBOWL_FRONT", "OATMEALBOWL_FRONT"):
        out[name] = bowl_front()
    out["MILK_TUBE"] = glass_column(C["milk"])
    out["OJ_TUBE"] = glass_column(C["oj"])
    out["CEREAL_FLAKES_FILL"] = cereal_cels("flakes")
    out["CEREAL_FRUITYOS_FILL"] = cereal_cels("rings")
    return out
