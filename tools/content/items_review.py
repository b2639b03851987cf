"""Review sheets of the item pictures: every image at 100 % and at 50 %, on a
plain panel and on a room-like background (wall, counter), plus a few dishes
composed the way the game stacks them."""
import pathlib

import cairo

import artkit as ak


def room_background(ctx, w, h):
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgb(0, *ak.hex_rgb("#f3d9a4"))
    grad.add_color_stop_rgb(0.6, *ak.hex_rgb("#e7b978"))
    grad.add_color_stop_rgb(0.6, *ak.hex_rgb("#7a8d99"))
    grad.add_color_stop_rgb(1, *ak.hex_rgb("#5b6b76"))
    ctx.set_source(grad)
    ctx.paint()
    for x in range(0, w, 24):
        ctx.rectangle(x, 0, 12, h * 0.6)
        ctx.set_source_rgba(1, 1, 1, 0.08)
        ctx.fill()


def sheet(entries, path, scale=1.0, room=False, columns=12, cell=110):
    cellw = int(cell * scale)
    label_h = 12
    rows = (len(entries) + columns - 1) // columns
    surf, ctx = ak.surface(columns * cellw, rows * (cellw + label_h))
    if room:
        room_background(ctx, columns * cellw, rows * (cellw + label_h))
    else:
        ctx.set_source_rgb(0.93, 0.9, 0.84)
        ctx.paint()
    for i, (label, rgba) in enumerate(entries):
        cx, cy = (i % columns) * cellw, (i // columns) * (cellw + label_h)
        h, w = rgba.shape[:2]
        s = min(scale, (cellw - 4) / w, (cellw - 4) / h)
        img = ak.from_rgba(rgba)
        ctx.save()
        ctx.translate(cx + (cellw - w * s) / 2, cy + (cellw - h * s) / 2)
        ctx.scale(s, s)
        ctx.set_source_surface(img, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()
        ctx.set_source_rgb(*(ak.WHITE if room else ak.OUTLINE))
        ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        ctx.set_font_size(8)
        ctx.move_to(cx + 2, cy + cellw + 9)
        ctx.show_text(str(label)[:22])
    ak.save_png(surf, path)


def split_cels(it, rgba):
    label = "%d %s" % (it.rid, it.name.replace("FOOD_", ""))
    if it.cels == 1:
        return [(label, rgba)]
    cw = rgba.shape[1] // it.cels
    return [("%d.%d" % (it.rid, k), rgba[:, k * cw:(k + 1) * cw]) for k in range(it.cels)]


def companion(path, suffix):
    return path.with_name(path.stem + "-" + suffix + path.suffix)


def sheets(rendered, path):
    """path: the main sheet (every single-cel image at 100 % on a plain panel);
    companions beside it: 50 %, room background, animation strips."""
    path = pathlib.Path(path)
    singles, strips = [], []
    for it, rgba in rendered:
        (strips if it.cels > 1 else singles).extend(split_cels(it, rgba))
    sheet(singles, path, 1.0)
    sheet(singles, companion(path, "room"), 1.0, room=True)
    sheet(singles, companion(path, "50"), 0.5)
    sheet(singles, companion(path, "room-50"), 0.5, room=True)
    sheet(strips, companion(path, "strips"), 1.0, columns=16, cell=70)
    sheet(strips, companion(path, "strips-room"), 1.0, room=True, columns=16, cell=70)


# ---------------------------------------------------------------------------
# Dishes composed from the geometry file, the way the game arranges them


def parse_coords(text):
    import xml.etree.ElementTree as ET
    root = ET.fromstring("<root>" + text.split("-->", 1)[1] + "</root>")
    recs = {}
    for el in root.findall("Item"):
        r = {k: (v if k in ("id", "type") or not v.lstrip("-").isdigit() else int(v)) for k, v in el.attrib.items()}
        r["subs"] = {s.get("id").lower(): {k: int(v) for k, v in s.attrib.items() if k != "id"}
                     for s in el.findall("SubItem")}
        recs[el.get("type")] = r
    return recs


class Dish:
    def __init__(self, images, recs):
        self.images, self.recs, self.parts = images, recs, []

    def rec(self, name):
        return self.recs.get(name, {})

    def origin(self, name):
        r = self.rec(name)
        return r.get("ox", 0), r.get("oy", 0)

    def sub(self, name, sub):
        r = self.rec(name)
        s = r["subs"].get(sub.lower()) if r else None
        base = dict(absx=r.get("absx", -1000), absy=r.get("absy", -1000), adjustx=r.get("adjustx", 0),
                    adjusty=r.get("adjusty", 0), height=r.get("height", 0), layer=r.get("layer", 0))
        if s:
            base = dict(absx=-1000, absy=-1000, adjustx=0, adjusty=0, height=0, layer=0)
            base.update(s)
        return base

    def put(self, name, pos):
        """Places a part's origin at pos; returns its upper-left corner."""
        ox, oy = self.origin(name)
        ul = (int(pos[0]) - ox, int(pos[1]) - oy)
        self.parts.append((name, ul))
        return ul

    def put_ul(self, name, ul):
        self.parts.append((name, (int(ul[0]), int(ul[1]))))
        return ul

    def condiments(self, base_pos, base_name, names):
        r = self.rec(base_name)
        cx, cy = r.get("condimenticonx", 0), r.get("condimenticony", -20)
        n = len(names)
        x = base_pos[0] + cx - (15 * n) // 2 + 15 * (n - 1)
        y = base_pos[1] + cy - 8
        for i, name in enumerate(names):
            self.put_ul(name, (x - 15 * i, y - (4 if n == 3 and i == 1 else 0)))

    def render(self, size=(150, 110), anchor=(75, 80)):
        import numpy as np
        surf, ctx = ak.surface(*size)
        for name, (x, y) in self.parts:
            rgba = self.images["FOOD_" + name] if "FOOD_" + name in self.images else self.images[name]
            ctx.set_source_surface(ak.from_rgba(rgba), anchor[0] + x, anchor[1] + y)
            ctx.paint()
        return ak.to_rgba(surf)


def dishes(images, recs):
    out = []

    def new():
        return Dish(images, recs)

    # burger: stacked by height, cheese on a patty melts
    d, y = new(), 0
    for part in ("BottomBun", "BeefPatty", "CheeseMelt", "Lettuce", "Tomato", "TopBun"):
        r = d.rec(part)
        pos = (r.get("adjustx", 0), y + r.get("adjusty", 0))
        d.put(part, pos)
        y -= r.get("height", 0)
    d.condiments(pos, "TopBun", ["Ketchup", "Mustard"])
    out.append(("burger", d.render()))
    # double bacon cheeseburger
    d, y = new(), 0
    for part in ("BottomBun", "BeefPatty", "CheeseMelt", "Bacon", "BeefPatty", "CheeseMelt", "Bacon", "Lettuce",
                 "TopBun"):
        r = d.rec(part)
        pos = (r.get("adjustx", 0), y + r.get("adjusty", 0))
        d.put(part, pos)
        y -= r.get("height", 0)
    d.condiments(pos, "TopBun", ["Ketchup", "Mustard", "Ranch"])
    out.append(("double", d.render()))
    # salad
    d = new()
    bo = d.origin("Bowl")
    d.put("Bowl", (0, 0))
    for part in ("SaladLettuce", "SaladTomato", "SaladOnions", "SaladCroutons", "SaladCheese"):
        r = d.rec(part)
        d.put(part, (-bo[0] + r["ox"] + r["absx"], -bo[1] + r["oy"] + r["absy"]))
    d.condiments((0, 0), "Bowl", ["Ranch"])
    out.append(("salad", d.render()))
    # pizzas
    for parts in (("PizzaDough", "PizzaTomatoSauce", "PizzaCheese", "PizzaPepperoniUC", "PizzaOlivesUC"),
                  ("CheesePizza", "PizzaPepperoniC", "PizzaMushroomsC", "PizzaGreenPeppersC")):
        d = new()
        for part in parts:
            d.put(part, (0, 0))
        out.append(("pizza", d.render()))
    # sundae with fudge, sprinkles and a cherry
    for cup, fudge, spr, tag in (("LargeChocolateSundae", "HotFudge", "Sprinkles_Fudge_LG", "Large"),
                                 ("SmallVanillaSundae", "HotFudge_SM", "Sprinkles_Fudge_SM", "Small")):
        d = new()
        d.put(cup, (0, 0))
        base = tuple(-v for v in d.origin(cup))
        for part, kind, sub in ((fudge, "HotFudge", tag), (spr, "Sprinkles", tag + "Fudge"),
                                ("Cherry", "Cherry", tag + "WithTopping")):
            s = d.sub(kind, sub)
            o = d.origin(part)
            d.put(part, (base[0] + s["absx"] + o[0], base[1] + s["absy"] + o[1]))
        d.condiments((0, 0), cup, ["Ketchup"])
        out.append(("sundae", d.render()))
    # snack tray: three nuggets, fries, a toy; a ketchup dip
    d = new()
    to = d.origin("SnackTray")
    d.put("SnackTray", (0, 0))
    row, k = 0, 0
    for part in ("SnackNugget", "SnackNugget", "SnackNugget", "SnackFries", "SnackToy"):
        is_nw = part in ("SnackNugget", "SnackWing")
        r = d.rec(part)
        x = (35 if row == 0 else 50) - 3 * k + r.get("adjustx", 0) - to[0]
        yy = (18 if row == 0 else 22) + k + r.get("adjusty", 0) - to[1]
        d.put(part, (x, yy))
        k += 2 if is_nw else 3
        if k >= 6:
            row, k = row + 1, 0
    r = d.rec("SnackDipKetchup")
    d.put("SnackDipKetchup", (r["absx"] - to[0], r["absy"] - to[1]))
    d.put("SnackTrayFront", (0, 0))
    out.append(("snack", d.render()))
    # dinner combo: roll, chicken with gravy, mashed potato with gravy
    d = new()
    po = d.origin("PlateEntreeBig")
    P = (-po[0], -po[1])
    d.put("PlateEntreeBig", (0, 0))
    groups = {30: (18, 28), 20: (59, 25), 10: (41, 12)}
    for part, layer, look_of in (("Kaiserroll", 30, None), ("PotatoMashed", 10, None),
                                 ("Gravy_MashedPotatos", 11, "PotatoMashed"), ("ChickenGrilled", 20, None),
                                 ("Gravy_Chicken", 21, "ChickenGrilled")):
        r = d.rec(part)
        gp = groups[layer // 10 * 10]
        g = (gp[0] + r.get("adjustx", 0) + P[0], gp[1] + r.get("adjusty", 0) + P[1])
        if look_of:
            o, mo = d.origin(part), d.origin(look_of)
            d.put(part, (g[0] + r["absx"] + o[0] - mo[0], g[1] + r["absy"] + o[1] - mo[1]))
        else:
            d.put(part, g)
    out.append(("dinner", d.render()))
    # dinner, not a combo: steak and gravy on the plate
    d = new()
    d.put("PlateEntreeBig", (0, 0))
    y = -d.rec("PlateEntreeBig").get("height", 0)
    d.put("SteakGrilled", (0, y))
    r = d.rec("Gravy_Steak")
    o, mo = d.origin("Gravy_Steak"), d.origin("SteakGrilled")
    d.put("Gravy_Steak", (r["absx"] + o[0] - mo[0], r["absy"] + o[1] - mo[1]))
    out.append(("steak", d.render()))
    # breakfast: two eggs and two bacons (two groups), then pancakes with syrup and butter
    for parts in ((("EggFried_Plate", 2), ("Bacon_Plate", 2)),
                  (("Hashbrown", 1), ("SausageLink", 2), ("Pancake", 2))):
        d = new()
        d.put("PlateEntreeBig", (0, 0))
        groups_n = len(parts)
        p = (0, -d.sub("PlateEntreeBig", "Breakfast")["height"])
        ul = None
        for gi, (part, count) in enumerate(parts, 1):
            b = d.sub(part, "Breakfast")
            if groups_n > 1:
                gsub = d.sub("PlateEntreeBig", "Breakfast%d%s" % (gi, "b" if groups_n > 2 else ""))
                p = (gsub["adjustx"], gsub["adjusty"])
            elif part == "Pancake":
                p = (p[0] + 1, p[1] - 3)
            m = count - 1
            p = (p[0] - int(m * b["adjustx"] / 2), p[1] - int(m * b["adjusty"] / 2))
            for _ in range(count):
                ul = d.put(part, p)
                p = (p[0] + b["adjustx"], p[1] + b["adjusty"] - b["height"])
        if parts[-1][0] == "Pancake":
            for top, look in (("Syrup", "Syrup_Pancake"), ("Butter", "Butter")):
                s = d.sub(top, "Pancake")
                d.put_ul(look, (ul[0] + s["absx"], ul[1] + s["absy"]))
                ul = (ul[0], ul[1] - d.rec(top).get("height", 0))
        out.append(("breakfast", d.render()))
    # soup with toppings
    d = new()
    bo = d.origin("Bowl")
    d.put("TomatoSoup", (0, 0))
    for part in ("ShreddedCheese_Soup", "BaconBits_Soup"):
        r = d.rec(part)
        d.put(part, (r["absx"] - bo[0], r["absy"] - bo[1]))
    out.append(("soup", d.render()))
    # hot chocolate with cream; oatmeal with fruit
    d = new()
    ul = d.put("HotChocolate", (0, 0))
    r = d.rec("WhipCream_Mug")
    d.put_ul("WhipCream_Mug", (ul[0] + r["absx"], ul[1] + r["absy"]))
    out.append(("mug", d.render()))
    d = new()
    ul = d.put("OatmealMilkBowl", (0, 0))
    for fruit in ("Apples", "Blueberries", "Strawberries"):
        s = d.sub(fruit, "Cereal")
        d.put_ul(fruit, (ul[0] + s["absx"], ul[1] + s["absy"]))
    out.append(("cereal", d.render()))
    # dessert: plate, cake, cream
    d, y = new(), 0
    for part in ("PlateEntreeSmall", "ChocolateCake", "WhipCream"):
        r = d.rec(part)
        d.put(part, (r.get("adjustx", 0), y + r.get("adjusty", 0)))
        y -= r.get("height", 0)
    out.append(("dessert", d.render()))
    # donut side: plate, donut with sprinkles, toast with jam and butter
    for base, tops in (("Donut", (("DonutSprinkles", "Sprinkles"),)),
                       ("Toast", (("Jam_Toast", "Jam"), ("Butter", "Butter")))):
        d, y = new(), 0
        d.put("PlateEntreeSmall", (0, 0))
        y -= d.rec("PlateEntreeSmall").get("height", 0)
        ul = d.put(base, (0, y))
        for look, kind in tops:
            s = d.sub(kind, base)
            o = d.origin(look)
            d.put(look, (ul[0] + s["absx"] + o[0], ul[1] + s["absy"] + o[1]))
        out.append(("side", d.render()))
    # fries with condiments; two slices for the toaster
    d = new()
    d.put("LargeFries", (0, 0))
    d.condiments((0, 0), "LargeFries", ["Ketchup", "Mustard"])
    out.append(("fries", d.render()))
    d = new()
    d.put("Bread", (0, 0))
    r = d.rec("Bread")
    d.put("Bread", (r.get("idx", 0), r.get("idy", 0) - r.get("height", 0)))
    out.append(("toaster", d.render()))
    # breakfast sandwich
    d, y = new(), 0
    for part in ("EnglishMuffinBottom", "EggFried_Sandwich", "CheeseMelt", "Bacon", "EnglishMuffinTop"):
        b = d.sub(part, "BreakfastSandwich")
        d.put(part, (b["adjustx"], y + b["adjusty"]))
        y -= b["height"]
    out.append(("muffin", d.render()))
    # clown plate: plate and three rolls in the fixed slots
    d = new()
    d.put("PlateEntreeBig", (0, 0))
    for part, slot in (("SplitTopRoll", (20, 0)), ("Kaiserroll", (-20, 0)), ("Cornbread", (0, 12))):
        d.put(part, slot)
    out.append(("clown", d.render()))
    # sample tray with four treats
    d = new()
    d.put_ul("SNACKTRAY_PLATE", (-48, -16))
    for pt in ((40, 5), (24, 13), (70, 9), (54, 17)):
        d.put("Treat", (pt[0] - 48, pt[1] - 16))
    out.append(("samples", d.render()))
    return out


def dish_sheets(rendered, coords_text, path):
    images = {it.name: rgba for it, rgba in rendered}
    entries = dishes(images, parse_coords(coords_text))
    path = pathlib.Path(path)
    sheet(entries, companion(path, "dishes"), 1.0, columns=6, cell=150)
    sheet(entries, companion(path, "dishes-room"), 1.0, room=True, columns=6, cell=150)
    sheet(entries, companion(path, "dishes-room-50"), 0.5, room=True, columns=6, cell=150)
