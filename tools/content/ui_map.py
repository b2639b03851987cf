"""The map screen: the painted landscape with the road through the 120 level
markers, the eight restaurants (open and closed looks), the billboard, clouds,
mountains, sun rays, and the little animated things (boat, fish, waves, palm,
torches, lanterns, balloons, pennants, ball, tumbleweed, dust), and the level
card dialog."""
import math

import cairo
import numpy as np

import artkit as ak
import ui_kit as k

# top-left corners of the small marker cels (18 x 18), stage by stage
PIPS = [
    [(481, 123), (503, 120), (525, 119), (558, 120), (580, 121), (602, 122), (636, 128), (656, 135), (674, 143),
     (699, 162), (708, 176), (714, 190), (719, 216), (718, 231), (716, 246)],
    [(635, 314), (613, 314), (596, 305), (592, 277), (595, 262), (600, 247), (610, 221), (613, 206), (610, 191),
     (584, 175), (562, 177), (544, 186), (515, 204), (495, 211), (473, 212)],
    [(378, 169), (363, 158), (348, 147), (322, 132), (304, 124), (283, 120), (252, 120), (232, 126), (216, 136),
     (198, 157), (192, 172), (191, 187), (199, 217), (211, 230), (227, 241)],
    [(374, 269), (396, 268), (418, 265), (449, 257), (471, 254), (493, 253), (523, 259), (539, 269), (548, 282),
     (551, 306), (546, 320), (534, 332), (508, 346), (488, 352), (466, 355)],
    [(304, 336), (288, 327), (273, 317), (250, 300), (236, 289), (222, 278), (192, 263), (170, 262), (151, 269),
     (138, 291), (137, 306), (141, 321), (160, 344), (175, 355), (190, 366)],
    [(296, 425), (316, 431), (338, 435), (378, 438), (400, 439), (422, 440), (458, 441), (480, 441), (502, 441),
     (538, 437), (560, 434), (582, 431), (620, 426), (642, 424), (664, 423)],
    [(686, 487), (670, 496), (651, 504), (620, 514), (599, 520), (577, 524), (548, 529), (526, 532), (504, 535),
     (473, 537), (451, 538), (429, 538), (391, 537), (369, 536), (347, 534)],
    [(229, 504), (211, 495), (194, 485), (160, 463), (146, 452), (133, 440), (111, 411), (103, 397), (97, 382),
     (91, 350), (89, 335), (89, 320), (90, 284), (91, 269), (85, 242)],
]

SEPARATOR_POINTS = [(550, 121), (626, 128), (693, 156), (721, 209), (594, 296), (607, 239), (605, 185), (535, 199),
                    (340, 143), (276, 122), (211, 150), (197, 207), (440, 264), (515, 257), (552, 299), (527, 343),
                    (265, 312), (214, 273), (145, 284), (153, 338), (367, 438), (448, 443), (528, 441), (607, 430),
                    (641, 511), (570, 529), (496, 538), (418, 540), (179, 478), (126, 429), (97, 371), (93, 308)]

# where each building picture stands (top-left), open and closed
SHINY = {"DINER": (373, 68), "BOARDWALK": (640, 234), "SALOON": (378, 146), "CITY": (243, 171),
         "CIRCUS": (309, 288), "SPORTSBAR": (187, 339), "BEACHHUT": (673, 400), "PAGODA": (240, 451)}
DINGY = {"BOARDWALK": (640, 245), "SALOON": (378, 156), "CITY": (243, 181), "CIRCUS": (309, 288),
         "SPORTSBAR": (183, 366), "BEACHHUT": (674, 405), "PAGODA": (240, 451)}

BUILDING_SPOTS_REVIEW = [("MAP_DINER_SHINY", 373, 68), ("MAP_BOARDWALK_SHINY", 640, 234),
                         ("MAP_SALOON_SHINY", 378, 146), ("MAP_CITY_SHINY", 243, 171),
                         ("MAP_CIRCUS_DINGY", 309, 288), ("MAP_SPORTSBAR_DINGY", 183, 366),
                         ("MAP_BEACHHUT_DINGY", 674, 405), ("MAP_PAGODA_DINGY", 240, 451)]
PIP_REVIEW = PIPS[0] + PIPS[1] + PIPS[2][:5]

WATER = ak.hex_rgb("#3aa0d8")
WATER_DEEP = ak.hex_rgb("#2a7fc0")
LAND = ak.hex_rgb("#9bd05a")
LAND_DARK = ak.hex_rgb("#7cb844")
SAND = ak.hex_rgb("#f2dc9c")
ROAD = ak.hex_rgb("#f3e3bb")
PLANK = ak.hex_rgb("#b98a55")


# The landscape's colours. The first career plays on a sunny day; the expert
# career on the same map in the warm light of the evening rush, so that a
# player sees at a glance which career the map belongs to.
DAY = {
    "sky": [ak.hex_rgb("#7cc8f0"), ak.hex_rgb("#c9ecfb")], "stars": 0, "lamps": False,
    "sun": ak.hex_rgb("#ffd84a"), "sun_rim": ak.hex_rgb("#fff2a0"), "glow": 0,
    "hills": ak.hex_rgb("#7fbf6a"), "land_top": ak.hex_rgb("#a8d86a"), "land": LAND, "land_dark": LAND_DARK,
    "sand": SAND, "water": WATER, "water_deep": WATER_DEEP, "ripple": ak.WHITE,
    "plot": ak.hex_rgb("#d9c48a"), "road": ak.hex_rgb("#e4c486"), "tree": ak.hex_rgb("#4f9a3a"),
    "rock": ak.hex_rgb("#8a94b0"), "snow": ak.WHITE, "foothill": ak.hex_rgb("#a6d768"),
}
EVENING = {
    "sky": [ak.hex_rgb("#5a4a9c"), ak.hex_rgb("#d9708a"), ak.hex_rgb("#ffb870")], "stars": 26, "lamps": True,
    "sun": ak.hex_rgb("#ff8a3c"), "sun_rim": ak.hex_rgb("#ffc878"), "glow": 16,
    "hills": ak.hex_rgb("#7f9a62"), "land_top": ak.hex_rgb("#b8cc60"), "land": ak.hex_rgb("#8ab34c"),
    "land_dark": ak.hex_rgb("#6f8c3a"), "sand": ak.hex_rgb("#f4cf94"), "water": ak.hex_rgb("#4a86c8"),
    "water_deep": ak.hex_rgb("#3a5aa8"), "ripple": ak.hex_rgb("#ffd9b8"), "plot": ak.hex_rgb("#dcb47c"),
    "road": ak.hex_rgb("#f6dcb0"), "tree": ak.hex_rgb("#4a8a36"),
    "rock": ak.hex_rgb("#8e80aa"), "snow": ak.hex_rgb("#ffe2d6"), "foothill": ak.hex_rgb("#b6c462"),
}


# ---------------------------------------------------------------- landscape

def _water_path(ctx):
    """The bay in the middle right, the open sea to the right and along the
    bottom, and the lagoon around the pagoda."""
    ctx.new_path()
    # bay + right channel
    ctx.move_to(432, 380)
    ctx.curve_to(470, 366, 560, 372, 610, 352)
    ctx.curve_to(640, 336, 700, 332, 740, 322)
    ctx.curve_to(770, 316, 790, 318, 800, 316)
    ctx.line_to(800, 392)
    ctx.curve_to(760, 388, 700, 384, 672, 400)
    ctx.curve_to(650, 420, 655, 470, 668, 488)
    ctx.curve_to(640, 500, 560, 500, 500, 506)
    ctx.curve_to(460, 510, 436, 500, 430, 470)
    ctx.curve_to(424, 440, 420, 400, 432, 380)
    ctx.close_path()
    # the lagoon around the pagoda opening into the sea along the bottom
    ctx.move_to(200, 600)
    ctx.curve_to(196, 560, 212, 520, 246, 512)
    ctx.curve_to(300, 500, 372, 520, 384, 556)
    ctx.curve_to(480, 556, 600, 552, 700, 538)
    ctx.curve_to(750, 530, 780, 520, 800, 516)
    ctx.line_to(800, 600)
    ctx.close_path()


def _road_points():
    pts = []
    for stage in PIPS:
        for (x, y) in stage:
            pts.append((x + 9, y + 9))
    return pts


def _smooth_path(ctx, pts):
    ctx.move_to(*pts[0])
    for i in range(1, len(pts) - 1):
        x0, y0 = pts[i]
        x1, y1 = pts[i + 1]
        ctx.curve_to(x0, y0, x0, y0, (x0 + x1) / 2, (y0 + y1) / 2)
    ctx.line_to(*pts[-1])


def landscape(pal=None):
    pal = pal or DAY
    w, h = 800, 600
    surf, ctx = k.new(w, h)
    # sky
    k.vgrad(ctx, 0, 0, 90, [(i / (len(pal["sky"]) - 1), c) for i, c in enumerate(pal["sky"])])
    ctx.rectangle(0, 0, w, 100)
    ctx.fill()
    if pal["stars"]:
        rng = np.random.RandomState(7)
        for _ in range(pal["stars"]):
            x, y = 210 + rng.rand() * 470, 4 + rng.rand() * 34
            k.circle(ctx, x, y, 0.7 + rng.rand() * 0.8)
            k.set_rgb(ctx, ak.WHITE, 0.5 + rng.rand() * 0.4)
            ctx.fill()
    if pal["glow"]:
        g = cairo.RadialGradient(712, 24, 14, 712, 24, 26 + pal["glow"])
        g.add_color_stop_rgba(0, *pal["sun_rim"], 1.0)
        g.add_color_stop_rgba(1, *pal["sun_rim"], 0.0)
        ctx.set_source(g)
        k.circle(ctx, 712, 24, 26 + pal["glow"])
        ctx.fill()
    k.circle(ctx, 712, 24, 26)
    k.set_rgb(ctx, pal["sun_rim"])
    ctx.fill()
    k.circle(ctx, 712, 24, 19)
    k.set_rgb(ctx, pal["sun"])
    ctx.fill()
    # far hills (horizon)
    ctx.move_to(0, 80)
    for i in range(9):
        x0 = i * 100
        ctx.curve_to(x0 + 30, 46 + 10 * (i % 3), x0 + 70, 46 + 10 * ((i + 1) % 3), x0 + 100, 72)
    ctx.line_to(w, 130)
    ctx.line_to(0, 130)
    ctx.close_path()
    k.set_rgb(ctx, pal["hills"])
    ctx.fill()
    # the land
    ctx.move_to(0, 92)
    for i in range(8):
        x0 = i * 100
        ctx.curve_to(x0 + 30, 80 + 6 * (i % 2), x0 + 70, 80 + 6 * ((i + 1) % 2), x0 + 100, 90)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    k.vgrad(ctx, 0, 80, h, [(0, pal["land_top"]), (1, pal["land"])])
    ctx.fill()
    # the mountains' lower part belongs to the background
    k.paste(ctx, ak.to_rgba(mountains(pal)), 622, 68)
    # rolling meadows: soft swells, lit on their upper left and shaded below
    rolling_meadows(ctx, pal)
    # meadow patches and little trees for texture
    rng = np.random.RandomState(11)
    for _ in range(70):
        x, y = rng.rand() * w, 100 + rng.rand() * 480
        k.ellipse(ctx, x, y, 10 + rng.rand() * 18, 4 + rng.rand() * 5)
        k.set_rgb(ctx, pal["land_dark"], 0.35)
        ctx.fill()
    # water: sandy shore, then the water with depth and ripples
    _water_path(ctx)
    path = ctx.copy_path()
    ctx.set_line_width(16)
    k.set_rgb(ctx, pal["sand"])
    ctx.stroke()
    ctx.append_path(path)
    k.vgrad(ctx, 0, 300, 600, [(0, pal["water"]), (1, pal["water_deep"])])
    ctx.fill_preserve()
    ctx.set_line_width(2)
    k.set_rgb(ctx, pal["ripple"], 0.7)
    ctx.stroke()
    ctx.save()
    ctx.append_path(path)
    ctx.clip()
    # shallows: a lighter band along every shore, deeper water further out
    ctx.append_path(path)
    ctx.set_line_width(30)
    k.set_rgb(ctx, ak.mix(pal["water"], pal["sand"], 0.3), 0.45)
    ctx.stroke()
    ctx.append_path(path)
    ctx.set_line_width(12)
    k.set_rgb(ctx, ak.mix(pal["water"], pal["ripple"], 0.45), 0.5)
    ctx.stroke()
    for _ in range(60):
        x, y = rng.rand() * w, 300 + rng.rand() * 300
        ctx.move_to(x, y)
        ctx.curve_to(x + 4, y - 3, x + 8, y - 3, x + 12, y)
    ctx.set_line_width(1.5)
    k.set_rgb(ctx, pal["ripple"], 0.45)
    ctx.stroke()
    ctx.restore()
    # beach peninsula of the beach hut
    k.ellipse(ctx, 735, 458, 70, 52)
    k.set_rgb(ctx, pal["sand"])
    ctx.fill()
    # plots under the buildings
    for name, (x, y) in SHINY.items():
        bw, bh = BUILDING_SIZES[name]
        if name == "DINER":
            bh = 54  # the car sits high; the road in front of it carries the first pips
        k.ellipse(ctx, x + bw / 2, y + bh - 8, bw * 0.52, 12)
        k.set_rgb(ctx, pal["plot"] if name not in ("PAGODA", "BOARDWALK") else PLANK, 0.85)
        ctx.fill()
    # the road, one lane through every marker: sandy on land, planks over water
    road = _road_points()
    for over_water in (False, True):
        ctx.save()
        ctx.append_path(path)
        if not over_water:
            ctx.rectangle(0, 0, w, h)
            ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ctx.clip()
        ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
        ctx.new_path()
        _smooth_path(ctx, road)
        lane = ctx.copy_path()
        ctx.set_line_width(20 if not over_water else 22)
        k.set_rgb(ctx, ak.shade(pal["road"], -0.45) if not over_water else ak.shade(PLANK, -0.5))
        ctx.stroke()
        ctx.append_path(lane)
        ctx.set_line_width(16 if not over_water else 18)
        k.set_rgb(ctx, pal["road"] if not over_water else PLANK)
        ctx.stroke()
        ctx.append_path(lane)
        if over_water:
            ctx.set_line_width(18)
            ctx.set_dash([2, 5])
            k.set_rgb(ctx, ak.shade(PLANK, -0.35))
        else:
            ctx.set_line_width(2)
            ctx.set_dash([6, 8])
            k.set_rgb(ctx, ak.WHITE, 0.6)
        ctx.stroke()
        ctx.set_dash([])
        if over_water:
            bridge_rails(ctx, road)
        ctx.restore()
    # farm fields and fences in the open country, flowers and pebbles away
    # from the road and the water
    flowers(ctx, road, path)
    fields(ctx, pal, road, path)
    # bushes and trees in empty places
    for (x, y) in ((40, 230), (60, 470), (150, 520), (330, 90), (560, 90), (600, 160), (460, 310),
                   (120, 160), (30, 380), (250, 100), (360, 250), (700, 290), (160, 220)):
        tree(ctx, x, y, 10 + (x % 5), pal["tree"])
    groves(ctx, pal, road, path)
    if pal["lamps"]:
        street_lamps(ctx, road, path)
    return surf


# Open country between the road's loops, away from the buildings, the
# billboard and the markers: rolling swells, fields and groves fill it.
MEADOWS = [(40, 300, 70, 60), (150, 560, 110, 40), (610, 300, 80, 28), (420, 150, 70, 26), (500, 300, 50, 34),
           (170, 300, 40, 34), (590, 220, 34, 40), (300, 250, 40, 20), (40, 530, 60, 40), (760, 230, 50, 70)]
FIELDS = [(18, 262, 50, 34, -0.12, "wheat"), (16, 412, 54, 40, 0.08, "rows"), (112, 530, 64, 30, -0.05, "rows"),
          (574, 212, 26, 40, 0.0, "wheat"), (478, 290, 42, 36, 0.1, "rows"), (744, 200, 44, 66, 0.0, "rows")]
GROVES = [(20, 170, 3), (58, 372, 3), (30, 570, 4), (146, 302, 3), (300, 248, 2), (636, 300, 3), (420, 150, 2),
          (514, 250, 2), (770, 300, 2), (190, 588, 3)]


def _country_clear(x, y, r, road, water_path, ctx):
    """The point with radius r keeps clear of the road, the water, the
    buildings, the billboard and the map's edges."""
    pts = np.asarray(road)
    if np.min(np.hypot(pts[:, 0] - x, pts[:, 1] - y)) < 13 + r:
        return False
    if not (4 + r < x < 796 - r and 100 + r < y < 598 - r):
        return False
    if 8 - r < x < 214 + r and 24 - r < y < 218 + r:
        return False
    for n, (bx, by) in SHINY.items():
        bw, bh = BUILDING_SIZES[n]
        if bx - r < x < bx + bw + r and by - r < y < by + bh + 4 + r:
            return False
    return not _in_path(ctx, water_path, x, y)


def rolling_meadows(ctx, pal):
    """Broad low swells in the open country: a lighter crown on the upper
    left, a darker foot on the lower right, soft edges."""
    for (x, y, rx, ry) in MEADOWS:
        for dy, col, a in ((ry * 0.35, pal["land_dark"], 0.6), (-ry * 0.12, pal["land_top"], 0.8)):
            g = cairo.RadialGradient(x - rx * 0.2, y + dy, 1, x - rx * 0.2, y + dy, rx)
            g.add_color_stop_rgba(0, *col, a)
            g.add_color_stop_rgba(0.6, *col, a * 0.6)
            g.add_color_stop_rgba(1, *col, 0.0)
            ctx.save()
            ctx.translate(x - rx * 0.2, y + dy)
            ctx.scale(1.0, ry / rx)
            ctx.translate(-(x - rx * 0.2), -(y + dy))
            ctx.set_source(g)
            k.circle(ctx, x - rx * 0.2, y + dy, rx)
            ctx.fill()
            ctx.restore()


def fields(ctx, pal, road, water_path):
    """Little farm plots: wheat (golden with stubble strokes) or crop rows
    (green furrows), each edged by a low fence on its lower side."""
    for (x, y, w, h, ang, kind) in FIELDS:
        corners = [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]
        if not all(_country_clear(cx, cy, 1, road, water_path, ctx) for cx, cy in corners):
            continue
        ctx.save()
        ctx.translate(x + w / 2, y + h / 2)
        ctx.rotate(ang)
        ctx.translate(-w / 2, -h / 2)
        base = ak.mix(pal["land"], ak.MUSTARD, 0.55) if kind == "wheat" else ak.mix(pal["land"], k.WOOD, 0.55)
        k.rrect(ctx, 0, 0, w, h, 4)
        k.set_rgb(ctx, base)
        ctx.fill_preserve()
        ctx.set_line_width(1.2)
        k.set_rgb(ctx, ak.shade(base, -0.35), 0.8)
        ctx.stroke()
        ctx.save()
        k.rrect(ctx, 0, 0, w, h, 4)
        ctx.clip()
        if kind == "wheat":
            for i in range(int(w // 5)):
                for j in range(int(h // 6)):
                    px, py = 3 + i * 5 + (j % 2) * 2.5, 4 + j * 6
                    ctx.move_to(px, py + 2)
                    ctx.line_to(px + 0.8, py - 1.5)
            ctx.set_line_width(1.0)
            k.set_rgb(ctx, ak.shade(base, -0.3), 0.7)
            ctx.stroke()
        else:
            for j in range(int(h // 5) + 1):
                ctx.move_to(0, 2.5 + j * 5)
                ctx.line_to(w, 2.5 + j * 5)
            ctx.set_line_width(2.6)
            k.set_rgb(ctx, ak.shade(pal["tree"], 0.15))
            ctx.stroke()
        ctx.restore()
        # fence posts and a rail along the lower edge
        ctx.move_to(-2, h + 3)
        ctx.line_to(w + 2, h + 3)
        ctx.set_line_width(1.2)
        k.set_rgb(ctx, k.WOOD)
        ctx.stroke()
        for i in range(int(w // 8) + 1):
            ctx.rectangle(-2 + i * (w + 4) / max(1, int(w // 8)) - 0.8, h, 1.6, 5)
        k.set_rgb(ctx, ak.shade(k.WOOD, -0.25))
        ctx.fill()
        ctx.restore()


def groves(ctx, pal, road, water_path):
    """Small clumps of round trees, the back ones first, in the open country."""
    rng = np.random.RandomState(31)
    for (x, y, n) in GROVES:
        spots = []
        for i in range(n):
            a = rng.rand() * 2 * math.pi
            d = 0 if i == 0 else 9 + rng.rand() * 6
            tx, ty, r = x + d * math.cos(a), y + d * 0.6 * math.sin(a), 7 + rng.rand() * 4
            if _country_clear(tx, ty, r, road, water_path, ctx):
                spots.append((tx, ty, r))
        for i, (tx, ty, r) in enumerate(sorted(spots, key=lambda t: t[1])):
            leaves = ak.shade(pal["tree"], (0.08, -0.06, 0.14, 0.0)[i % 4])
            tree(ctx, tx, ty, r, leaves)


def bridge_rails(ctx, road):
    """Posts and a hand rail on both sides of the planks where the road
    crosses water (the caller clips to the water)."""
    pts = _smooth_points(road)
    for side in (1, -1):
        rail = []
        for i in range(len(pts) - 1):
            (x0, y0), (x1, y1) = pts[i], pts[i + 1]
            d = math.hypot(x1 - x0, y1 - y0) or 1.0
            rail.append((x0 + side * 11 * (y1 - y0) / d, y0 - side * 11 * (x1 - x0) / d))
        ctx.new_path()
        ctx.move_to(*rail[0])
        for q in rail[1:]:
            ctx.line_to(*q)
        ctx.set_line_width(3.2)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke_preserve()
        ctx.set_line_width(1.6)
        k.set_rgb(ctx, ak.shade(PLANK, 0.15))
        ctx.stroke()
        for (x, y) in rail[::5]:
            k.circle(ctx, x, y, 2.3)
            k.fill_stroke(ctx, ak.shade(k.WOOD, -0.1), 1.0)


def _smooth_points(road, step=3.0):
    """Points every few pixels along the road's lane."""
    surf, ctx = k.new(4, 4)
    _smooth_path(ctx, road)
    out = []
    for kind, data in ctx.copy_path_flat():
        if kind in (cairo.PATH_MOVE_TO, cairo.PATH_LINE_TO):
            if out and math.hypot(data[0] - out[-1][0], data[1] - out[-1][1]) < step:
                continue
            out.append((data[0], data[1]))
    return out


def street_lamps(ctx, road, water_path):
    """Lit lamp posts beside the road, clear of the water, the buildings, the
    billboard and the markers."""
    pts = np.array(road)
    boxes = [(x - 6, y - 6, x + BUILDING_SIZES[n][0] + 6, y + BUILDING_SIZES[n][1] + 6) for n, (x, y) in SHINY.items()]
    boxes.append((11, 26, 200, 215))
    placed = []
    for i in range(4, len(road) - 1, 7):
        (x0, y0), (x1, y1) = road[i], road[i + 1]
        d = math.hypot(x1 - x0, y1 - y0) or 1.0
        for side in (1, -1):
            x, y = x0 + side * 20 * (y1 - y0) / d, y0 - side * 20 * (x1 - x0) / d
            if np.min(np.hypot(pts[:, 0] - x, pts[:, 1] - y)) < 17 or not (20 < x < 780 and 110 < y < 580):
                continue
            if any(bx0 < x < bx1 and by0 < y - 14 < by1 for (bx0, by0, bx1, by1) in boxes):
                continue
            if any(math.hypot(x - px, y - py) < 60 for (px, py) in placed):
                continue
            if _in_path(ctx, water_path, x, y):
                continue
            placed.append((x, y))
            break
    for (x, y) in placed:
        glow = cairo.RadialGradient(x, y - 16, 1, x, y - 16, 16)
        glow.add_color_stop_rgba(0, 1.0, 0.92, 0.6, 0.75)
        glow.add_color_stop_rgba(1, 1.0, 0.85, 0.5, 0.0)
        ctx.set_source(glow)
        k.circle(ctx, x, y - 16, 16)
        ctx.fill()
        k.ellipse(ctx, x, y + 1, 6, 2.2)
        k.set_rgb(ctx, ak.hex_rgb("#3c4a28"), 0.35)
        ctx.fill()
        ctx.rectangle(x - 1.2, y - 14, 2.4, 15)
        k.set_rgb(ctx, ak.hex_rgb("#3a3644"))
        ctx.fill()
        k.circle(ctx, x, y - 16, 3.4)
        k.fill_stroke(ctx, ak.hex_rgb("#fff0a8"), 1.0, (x - 3.4, y - 19.4, x + 3.4, y - 12.6))


def _in_path(ctx, path, x, y):
    """The point lies inside the path (the context's own path is left empty)."""
    ctx.new_path()
    ctx.append_path(path)
    inside = ctx.in_fill(x, y)
    ctx.new_path()
    return inside


def flowers(ctx, road, water_path):
    rng = np.random.RandomState(21)
    pts = np.array(road)
    placed = 0
    while placed < 90:
        x, y = rng.rand() * 800, 110 + rng.rand() * 480
        if np.min(np.hypot(pts[:, 0] - x, pts[:, 1] - y)) < 18 or (x > 615 and y < 185):
            continue
        if _in_path(ctx, water_path, x, y):
            continue
        col = [ak.WHITE, ak.MUSTARD, k.PINK, ak.KETCHUP][placed % 4]
        for i in range(5):
            a = i * 2 * math.pi / 5
            k.circle(ctx, x + 2.2 * math.cos(a), y + 2.2 * math.sin(a), 1.6)
        k.set_rgb(ctx, col, 0.9)
        ctx.fill()
        k.circle(ctx, x, y, 1.1)
        k.set_rgb(ctx, ak.MUSTARD if col != ak.MUSTARD else ak.KETCHUP)
        ctx.fill()
        placed += 1


def tree(ctx, x, y, r, leaves=None):
    ctx.rectangle(x - 2, y, 4, r * 0.8)
    k.set_rgb(ctx, k.WOOD)
    ctx.fill()
    k.circle(ctx, x, y - r * 0.2, r)
    k.fill_stroke(ctx, leaves or DAY["tree"], 1.5, (x - r, y - r, x + r, y + r))
    ak.highlight(ctx, x - r * 0.35, y - r * 0.55, r * 0.3, r * 0.2, 0.35)


# ---------------------------------------------------------------- buildings

BUILDING_SIZES = {"DINER": (170, 72), "BOARDWALK": (108, 124), "SALOON": (129, 99), "CITY": (135, 152),
                  "CIRCUS": (164, 108), "SPORTSBAR": (142, 121), "BEACHHUT": (125, 105), "PAGODA": (124, 122)}


def _window(ctx, x, y, w, h, lit=True, r=2):
    k.rrect(ctx, x, y, w, h, r)
    k.fill_stroke(ctx, ak.hex_rgb("#ffe9a0") if lit else ak.hex_rgb("#6a7a8a"), 1.3, (x, y, x + w, y + h))


def _door(ctx, x, y, w, h, col=ak.KETCHUP):
    k.rrect(ctx, x, y, w, h, 2)
    k.fill_stroke(ctx, col, 1.5, (x, y, x + w, y + h))


def draw_building(ctx, name, w, h):
    """Draws the open look of a building filling w x h."""
    lw = 2.0
    if name == "DINER":
        # streamlined chrome diner car with a roof sign; the car ends at y 50
        # so that the first pips on the road in front of it stay in sight
        k.rrect(ctx, 4, 28, w - 8, 22, 10)
        k.fill_stroke(ctx, ak.CHROME, lw, (4, 28, w - 4, 50))
        ctx.rectangle(6, 42, w - 12, 4)
        k.set_rgb(ctx, ak.KETCHUP)
        ctx.fill()
        for i in range(8):
            if 70 <= 14 + i * 18 <= 92:
                continue
            _window(ctx, 14 + i * 18, 31, 12, 10)
        _door(ctx, 74, 31, 16, 19, ak.TEAL)
        # sign on the roof: a plate fitted round the title's letters (x 73-149, y 4-28)
        for px in (88, 128):
            ctx.rectangle(px, 24, 4, 6)
            k.set_rgb(ctx, k.OUT)
            ctx.fill()
        k.rrect(ctx, 73, 4, 76, 24, 6)
        k.vgrad(ctx, 0, 4, 28, [(0, ak.shade(ak.NIGHT, 0.12)), (1, ak.shade(ak.NIGHT, -0.12))])
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 1.6)
    elif name == "BOARDWALK":
        # snack stand on a pier: stilts, deck, striped awning
        for x in (14, 40, 66, 92):
            ctx.rectangle(x, 90, 5, h - 92)
        k.set_rgb(ctx, ak.shade(k.WOOD, -0.2))
        ctx.fill()
        ctx.rectangle(2, 86, w - 4, 10)
        k.fill_stroke(ctx, PLANK, lw)
        k.rrect(ctx, 16, 36, w - 32, 50, 4)
        k.fill_stroke(ctx, ak.hex_rgb("#f6f0e0"), lw)
        _window(ctx, 26, 46, w - 52, 20)
        ctx.rectangle(20, 66, w - 40, 6)
        k.fill_stroke(ctx, ak.KETCHUP, 1.3)
        # awning
        for i in range(6):
            x0 = 8 + i * (w - 16) / 6
            ctx.move_to(x0, 18)
            ctx.line_to(x0 + (w - 16) / 6, 18)
            ctx.line_to(x0 + (w - 16) / 6, 34)
            ctx.arc(x0 + (w - 16) / 12, 34, (w - 16) / 12, 0, math.pi)
            ctx.close_path()
            k.set_rgb(ctx, ak.KETCHUP if i % 2 == 0 else ak.CREAM)
            ctx.fill_preserve()
            ak.stroke_outline(ctx, 1.3)
        # a giant ice-cream cone on the roof
        ctx.move_to(w / 2 - 8, 18)
        ctx.line_to(w / 2, 2 + 30)
        ctx.line_to(w / 2 + 8, 18)
        k.circle(ctx, w / 2, 10, 9)
        k.fill_stroke(ctx, ak.hex_rgb("#f29bb3"), 1.5)
    elif name == "SALOON":
        # false-front western saloon with a balcony
        ctx.move_to(10, h - 2)
        ctx.line_to(10, 22)
        ctx.line_to(30, 22)
        ctx.line_to(30, 8)
        ctx.line_to(w - 30, 8)
        ctx.line_to(w - 30, 22)
        ctx.line_to(w - 10, 22)
        ctx.line_to(w - 10, h - 2)
        ctx.close_path()
        k.fill_stroke(ctx, ak.hex_rgb("#c48a52"), lw)
        for i in range(12):
            ctx.move_to(12, 26 + i * 6)
            ctx.line_to(w - 12, 26 + i * 6)
        ctx.set_line_width(0.8)
        k.set_rgb(ctx, ak.shade(k.WOOD, -0.1), 0.6)
        ctx.stroke()
        k.rrect(ctx, 34, 11, w - 68, 13, 3)
        k.fill_stroke(ctx, ak.CREAM, 1.3)
        k.star(ctx, w / 2, 17.5, 5, ak.KETCHUP, 1)
        ctx.rectangle(6, 48, w - 12, 6)
        k.fill_stroke(ctx, k.WOOD, 1.4)
        for x in (20, 52, w - 62, w - 30):
            _window(ctx, x, 28, 14, 16)
        _door(ctx, w / 2 - 12, h - 34, 24, 30, ak.hex_rgb("#8a5a30"))
        for x in (18, w - 30):
            _window(ctx, x, h - 36, 14, 18)
    elif name == "CITY":
        # tower block with a cafe front at the bottom
        k.rrect(ctx, 14, 8, w - 28, h - 10, 4)
        k.fill_stroke(ctx, ak.hex_rgb("#9aa8c0"), lw)
        for row in range(7):
            for col in range(5):
                _window(ctx, 22 + col * 20, 18 + row * 15, 12, 9, lit=False, r=1)
        ctx.rectangle(8, h - 36, w - 16, 34)
        k.fill_stroke(ctx, ak.hex_rgb("#f6f0e0"), lw)
        for i in range(7):
            x0 = 8 + i * (w - 16) / 7
            ctx.rectangle(x0, h - 44, (w - 16) / 7, 10)
            k.set_rgb(ctx, ak.TEAL if i % 2 == 0 else ak.CREAM)
            ctx.fill_preserve()
            ak.stroke_outline(ctx, 1)
        _window(ctx, 16, h - 30, 40, 20)
        _window(ctx, w - 56, h - 30, 40, 20)
        _door(ctx, w / 2 - 9, h - 30, 18, 28, ak.TEAL)
        ctx.rectangle(w / 2 - 2, 0, 4, 10)
        k.set_rgb(ctx, k.OUT)
        ctx.fill()
    elif name == "CIRCUS":
        # big-top tent with red and cream stripes
        cx = w / 2
        ctx.move_to(cx, 6)
        ctx.curve_to(cx - 30, 30, cx - 70, 36, 6, 56)
        ctx.line_to(w - 6, 56)
        ctx.curve_to(cx + 70, 36, cx + 30, 30, cx, 6)
        ctx.close_path()
        k.fill_stroke(ctx, ak.KETCHUP, lw)
        for i in range(-3, 4):
            ctx.move_to(cx, 6)
            ctx.line_to(cx + i * 22 - 7, 56)
            ctx.line_to(cx + i * 22 + 7, 56)
            ctx.close_path()
        k.set_rgb(ctx, ak.CREAM)
        ctx.fill()
        ctx.rectangle(14, 56, w - 28, h - 58)
        k.fill_stroke(ctx, ak.hex_rgb("#f6f0e0"), lw)
        for i in range(9):
            ctx.rectangle(14 + i * (w - 28) / 9, 56, (w - 28) / 18, h - 58)
        k.set_rgb(ctx, ak.KETCHUP)
        ctx.fill()
        ctx.rectangle(14, 56, w - 28, h - 58)
        ak.stroke_outline(ctx, lw)
        # entrance flap
        ctx.move_to(cx - 18, h - 2)
        ctx.curve_to(cx - 16, 74, cx - 6, 66, cx, 64)
        ctx.curve_to(cx + 6, 66, cx + 16, 74, cx + 18, h - 2)
        ctx.close_path()
        k.fill_stroke(ctx, ak.NIGHT, 1.6)
        # scalloped trim
        for i in range(10):
            ctx.new_path()
            ctx.arc(14 + 7 + i * (w - 28) / 10, 56, 7, 0, math.pi)
            k.fill_stroke(ctx, ak.MUSTARD, 1.2)
        ctx.move_to(cx, 6)
        ctx.line_to(cx, 0)
        ak.stroke_outline(ctx, 2)
    elif name == "SPORTSBAR":
        k.rrect(ctx, 8, 30, w - 16, h - 32, 6)
        k.fill_stroke(ctx, ak.hex_rgb("#3a6ab0"), lw)
        # pennant poles at the flag points
        for x in (23, 68, 113):
            ctx.move_to(x, 30)
            ctx.line_to(x, 2 if x == 68 else 16)
            ctx.set_line_width(2)
            k.set_rgb(ctx, k.OUT)
            ctx.stroke()
        # scoreboard sign on the roof
        k.rrect(ctx, 36, 18, w - 72, 22, 4)
        k.fill_stroke(ctx, ak.hex_rgb("#2a2a34"), 1.6)
        for i in range(6):
            ctx.rectangle(44 + i * 10, 24, 6, 10)
        k.set_rgb(ctx, ak.MUSTARD)
        ctx.fill()
        # big ball
        k.circle(ctx, w - 24, 50, 14)
        k.fill_stroke(ctx, ak.hex_rgb("#f08a24"), 1.6)
        ctx.move_to(w - 38, 50)
        ctx.line_to(w - 10, 50)
        ctx.move_to(w - 24, 36)
        ctx.line_to(w - 24, 64)
        ctx.set_line_width(1.2)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()
        for i in range(4):
            _window(ctx, 16 + i * 22, 50, 16, 20)
        ctx.rectangle(8, 78, w - 16, 8)
        k.set_rgb(ctx, ak.CREAM)
        ctx.fill()
        _door(ctx, w / 2 - 10, h - 32, 20, 30, ak.KETCHUP)
        _window(ctx, 16, h - 28, 34, 18)
        _window(ctx, w - 50, h - 28, 34, 18)
    elif name == "BEACHHUT":
        # tiki hut on stilts, thatched roof; torch poles under the flame points
        for x in (26, 93):
            ctx.rectangle(x - 2, 50 if x == 26 else 36, 4, h - (50 if x == 26 else 36) - 4)
            k.fill_stroke(ctx, k.WOOD, 1.2)
            k.rrect(ctx, x - 4, (37 if x == 26 else 23) + 14, 8, 6, 2)
            k.fill_stroke(ctx, ak.shade(k.WOOD, -0.3), 1)
        ctx.rectangle(34, 50, 56, h - 56)
        k.fill_stroke(ctx, ak.hex_rgb("#c9955a"), lw)
        for i in range(6):
            ctx.move_to(34 + i * 11, 52)
            ctx.line_to(34 + i * 11, h - 8)
        ctx.set_line_width(1)
        k.set_rgb(ctx, ak.shade(k.WOOD, -0.2), 0.7)
        ctx.stroke()
        _window(ctx, 42, 62, 18, 14)
        _door(ctx, 66, 64, 16, h - 72, ak.TEAL)
        ctx.move_to(24, 56)
        ctx.line_to(62, 20)
        ctx.line_to(100, 56)
        ctx.close_path()
        k.fill_stroke(ctx, ak.hex_rgb("#e0b450"), lw)
        for i in range(9):
            ctx.move_to(28 + i * 8.5, 56)
            ctx.line_to(30 + i * 8.5, 62)
        ctx.set_line_width(2)
        k.set_rgb(ctx, ak.hex_rgb("#c89030"))
        ctx.stroke()
    elif name == "PAGODA":
        # three-tier pagoda on a wooden deck over the lagoon
        ctx.rectangle(6, h - 22, w - 12, 8)
        k.fill_stroke(ctx, PLANK, 1.6)
        for x in (12, 40, 80, 108):
            ctx.rectangle(x, h - 14, 4, 12)
        k.set_rgb(ctx, ak.shade(k.WOOD, -0.2))
        ctx.fill()
        tiers = [(30, h - 58, w - 60, 36), (40, 44, w - 80, 22), (48, 20, w - 96, 16)]
        roofs = [(h - 62, 50), (40, 40), (18, 30)]
        for (x, y, tw, th) in tiers:
            ctx.rectangle(x, y, tw, th)
            k.fill_stroke(ctx, ak.hex_rgb("#f6e8c8"), 1.6)
        _door(ctx, w / 2 - 9, h - 48, 18, 26, ak.KETCHUP)
        _window(ctx, 36, h - 50, 14, 14)
        _window(ctx, w - 50, h - 50, 14, 14)
        for (ry, half) in roofs:
            ctx.move_to(w / 2 - half - 14, ry + 6)
            ctx.curve_to(w / 2 - half, ry + 4, w / 2 - half * 0.6, ry - 8, w / 2, ry - 10)
            ctx.curve_to(w / 2 + half * 0.6, ry - 8, w / 2 + half, ry + 4, w / 2 + half + 14, ry + 6)
            ctx.line_to(w / 2 + half, ry + 10)
            ctx.line_to(w / 2 - half, ry + 10)
            ctx.close_path()
            k.fill_stroke(ctx, ak.KETCHUP, 1.8)
        ctx.move_to(w / 2, 8)
        ctx.line_to(w / 2, 0)
        ak.stroke_outline(ctx, 2.2)


def building(name, shiny, size=None):
    w, h = size or BUILDING_SIZES[name]
    bw, bh = BUILDING_SIZES[name]
    surf, ctx = k.new(w, h)
    # closed looks are drawn at the open look's scale, anchored at the bottom
    ctx.save()
    if (w, h) != (bw, bh):
        s = min(w / bw, h / bh)
        ctx.translate((w - bw * s) / 2, h - bh * s)
        ctx.scale(s, s)
    draw_building(ctx, name, bw, bh)
    ctx.restore()
    rgba = ak.to_rgba(surf)
    if shiny:
        return rgba
    rgba = k.desaturate(rgba, 0.7, 0.18)
    surf2 = ak.from_rgba(rgba)
    ctx = cairo.Context(surf2)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    # boards nailed across the front, a few cobweb strands
    rng = np.random.RandomState(len(name))
    for i in range(3):
        y = h * (0.45 + 0.16 * i)
        x0, x1 = w * (0.18 + 0.05 * rng.rand()), w * (0.82 - 0.05 * rng.rand())
        ctx.save()
        ctx.translate((x0 + x1) / 2, y)
        ctx.rotate((rng.rand() - 0.5) * 0.35)
        k.rrect(ctx, -(x1 - x0) / 2, -4, x1 - x0, 8, 1.5)
        k.fill_stroke(ctx, ak.hex_rgb("#8a6a48"), 1.5)
        for sx in (-1, 1):
            k.circle(ctx, sx * ((x1 - x0) / 2 - 4), 0, 1.2)
            k.set_rgb(ctx, k.OUT)
            ctx.fill()
        ctx.restore()
    return ak.to_rgba(surf2)


def diner_shiny():
    """The diner with the unlit title baked on its roof sign."""
    rgba = building("DINER", True)
    surf = ak.from_rgba(rgba)
    ctx = cairo.Context(surf)
    k.paste(ctx, sign_render(DINER_SIGN, False, DINER_POS), 0, 0)
    return surf


# The diner's place on the map (the top left of its picture).
DINER_POS = (373, 68)

# The two signs that read "Flipwick 2". The map draws the lit title as three
# pictures at fixed screen spots: "Flip" at its part's (x, y), "wick" at its
# own and the "2" at its own; each lights and flickers on its own, over the
# unlit title baked into the sign's picture. As on the menu's title the whole
# title is laid out once, letter by letter on one baseline and one letter size,
# and drawn whole (one plate runs under every letter); each part's picture is
# cut from that drawing between its spot and the next part's spot, so "Flip"
# and "wick" meet like the letters within a word. The letters keep clear of
# the space left of `left` (the billboard's emblem) and end before `right`;
# `bottom` is the sign band's lower edge. Where "wick" would be cramped
# between its spot and the "2"'s (the diner's roof sign leaves it 21 pixels),
# `wick_end` lets it run on under the "2"'s picture: the "2" stands after it,
# and each part's picture leaves out the other parts' letter faces, so one
# word lights without the other.
DINER_SIGN = {"parts": (("Flip", 441, 80, ak.KETCHUP), ("wick", 473, 77, ak.MUSTARD), ("2", 494, 76, ak.KETCHUP)),
              "left": 450, "wick_end": 502, "right": 515, "bottom": 95, "lw": 0.7, "round": 0.6, "rim": 0.45,
              "gap": 0.6, "glow": 1.2}
BILLBOARD_SIGN = {"parts": (("Flip", 25, 37, ak.KETCHUP), ("wick", 125, 35, ak.MUSTARD), ("2", 184, 38, ak.KETCHUP)),
                  "left": 68, "right": 200, "bottom": 66, "lw": 1.3, "round": 1.6, "rim": 1.4, "gap": 1.8, "glow": 2.2}
SIGN_FACE = "DejaVu Sans Condensed"


def _sign_reach(sign):
    """How far plate and outline reach beyond a glyph's shape."""
    return sign["round"] / 2 + 2 * sign["lw"] + sign["rim"]


def sign_boxes(sign):
    """The three pictures' screen boxes (x, y, w, h): each runs to the next
    part's spot (the "2" to `right`) and down to the band's lower edge."""
    parts = sign["parts"]
    wick_end = parts[2][1]
    if "wick_end" in sign:
        wick_end = max(wick_end, int(math.ceil(sign["wick_end"] + _sign_reach(sign))))
    ends = [parts[1][1], wick_end, int(math.ceil(sign["right"] + _sign_reach(sign)))]
    bottom = int(math.ceil(sign["bottom"]))
    return [(x, y, end - x, bottom - y) for (_t, x, y, _c), end in zip(parts, ends)]


def _wick_end(sign):
    """Where the letters of "wick" end at the latest (half a gap before)."""
    return sign.get("wick_end", sign["parts"][2][1])


def _sign_ink(text, size):
    """(x bearing, width, top above the baseline, depth below it) of the sign face."""
    xb, yb, tw, th = k.text_box(text, size, family=SIGN_FACE)
    return xb, tw, -yb, th + yb


def sign_layout(sign):
    """[(part, char, pen x, size, baseline)] in screen coordinates: the largest
    letter size at which "wick" runs from its spot to the "2"'s spot, "Flip"
    ends at "wick"'s spot without passing `left`, and the letters (with the
    "p"'s descender) fit between the parts' tops and the band's bottom. A
    half gap lies on each side of a seam, so no letter face crosses it. The
    "2" stands a little taller on the same baseline."""
    (_f, _fx, fy, _c0), (_w, wx, wy, _c1), (_t, tx, ty, _c2) = sign["parts"]
    gap, reach = sign["gap"], _sign_reach(sign)
    wick_end = _wick_end(sign)
    top, bottom = max(fy, wy), sign["bottom"]

    def run(word, size):
        return sum(_sign_ink(c, size)[1] for c in word) + (len(word) - 1) * gap

    size = 80.0
    while size > 3:
        up, down = _sign_ink("Fl", size)[2], _sign_ink("p", size)[3]
        if (wx + gap / 2 + run("wick", size) <= wick_end - gap / 2 and wx - gap / 2 - run("Flip", size) >= sign["left"]
                and up + down + 2 * reach <= bottom - top):
            break
        size -= 0.1
    up, down = _sign_ink("Fl", size)[2], _sign_ink("p", size)[3]
    base = top + reach + up + (bottom - top - up - down - 2 * reach) / 2
    glyphs = []
    x = wx + gap / 2
    for c in "wick":
        xb, w, _u, _d = _sign_ink(c, size)
        glyphs.append((1, c, x - xb, size, base))
        x += w + gap
    x = wx - gap / 2
    for c in reversed("Flip"):
        xb, w, _u, _d = _sign_ink(c, size)
        x -= w
        glyphs.append((0, c, x - xb, size, base))
        x -= gap
    two = size * 1.3
    # after a "wick" that runs on, the "2" keeps a word space from it
    two_x = max(tx, wick_end) + gap + (size * 0.25 if "wick_end" in sign else 0.0)
    while two > size:
        xb, w, up2, down2 = _sign_ink("2", two)
        if two_x + w + reach <= sign["right"] + reach and base - up2 - reach >= ty and base + down2 + reach <= bottom:
            break
        two -= 0.1
    xb, w, _u, _d = _sign_ink("2", two)
    glyphs.append((2, "2", two_x - xb, two, base))
    return glyphs


def sign_render(sign, lit, origin, canvas=None, scale=1.0):
    """The whole title, lit or not, drawn at `scale` into a canvas whose top
    left is the screen point `origin` (the canvas is `canvas` (w, h) in its
    own pixels, or the sign's boxes' reach). Plate and outline look the same
    lit or not; only the letter faces light up."""
    if canvas is None:
        boxes = sign_boxes(sign)
        canvas = (int(math.ceil((max(x + w for x, _y, w, _h in boxes) - origin[0]) * scale)),
                  int(math.ceil((max(y + h for _x, y, _w, h in boxes) - origin[1]) * scale)))
    surf, ctx = k.new(*canvas)
    ctx.scale(scale, scale)
    ctx.translate(-origin[0], -origin[1])
    glyphs = sign_layout(sign)
    size, base = glyphs[0][3], glyphs[0][4]
    import ui_screens
    ui_screens.title_lettering(ctx, glyphs, [part[3] for part in sign["parts"]], lit, SIGN_FACE, sign["lw"],
                               sign["round"], sign["rim"], (base - size * 0.75, base),
                               (-size * 0.02, -size * 0.04, max(0.5, size * 0.03)))
    return ak.to_rgba(surf)


def sign_parts(sign):
    """The three lit pictures, each cut from the whole lit title at its box,
    each with its own soft glow."""
    boxes = sign_boxes(sign)
    x0 = min(x for x, _y, _w, _h in boxes)
    y0 = min(y for _x, y, _w, _h in boxes)
    full = sign_render(sign, True, (x0, y0))
    out = []
    for i, ((x, y, w, h), (_t, _px, _py, color)) in enumerate(zip(boxes, sign["parts"])):
        part = np.array(full[y - y0:y - y0 + h, x - x0:x - x0 + w])
        others = _faces_mask(sign, (x, y, w, h), lambda p: p != i)
        part = (part.astype(np.float64) * (1.0 - others[:, :, None])).round().astype(np.uint8)
        out.append(k.with_glow(np.ascontiguousarray(part), sign["glow"], ak.shade(color, 0.45), 1.3))
    return out


def _faces_mask(sign, box, which):
    """Coverage (0-1) in the box of the letter faces and their outlines of the
    parts `which` accepts: a part's picture leaves these out, so that where
    pictures overlap only the part's own letters light up."""
    x, y, w, h = box
    surf, ctx = k.new(w, h)
    ctx.translate(-x, -y)
    ctx.select_font_face(SIGN_FACE, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for part, c, gx, size, base in sign_layout(sign):
        if which(part):
            ctx.set_font_size(size)
            ctx.move_to(gx, base)
            ctx.text_path(c)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(sign["round"] + 2 * sign["lw"])
    ctx.stroke_preserve()
    ctx.fill()
    return ak.to_rgba(surf)[:, :, 3].astype(np.float64) / 255.0


def sign_emblem(ctx, x, y, s):
    """The menu title's emblem (a spatula tossing a patty), scaled to `s`
    pixels high with its top left at (x, y)."""
    import ui_screens
    f = s / 124.0  # the emblem's height on the menu's sign (y 18 to 142)
    ctx.save()
    ctx.translate(x - 48 * f, y - 18 * f)
    ctx.scale(f, f)
    ui_screens.title_emblem(ctx)
    ctx.restore()


BILLBOARD_LIGHTS = [(184, 160), (172, 160), (160, 160), (148, 160), (136, 160), (124, 160), (112, 160), (100, 160),
                    (88, 160), (76, 160), (64, 160), (52, 160), (40, 160), (31, 153), (31, 141), (31, 129),
                    (31, 117), (31, 105), (31, 93), (31, 81), (43, 68), (55, 68), (67, 68), (79, 68), (91, 68),
                    (103, 68), (115, 68), (126, 68), (138, 68), (151, 68), (175, 68), (184, 76), (184, 88),
                    (184, 99), (184, 111), (184, 123), (184, 135), (184, 147)]


def billboard():
    """The road-side billboard at (11, 26): the title band at the top (screen
    y 33-67) with the emblem left of the unlit title, the light panel for the
    money text, the unlit bulbs of the chasing frame. The board reaches right
    as far as the title's "2" does."""
    ox, oy = 11, 26
    w, h = BILLBOARD_SIZE
    right = w - 2
    surf, ctx = k.new(w, h)
    # legs
    for x in (40, 150):
        ctx.rectangle(x, 150, 8, 40)
        k.fill_stroke(ctx, k.WOOD, 1.6)
    # board
    k.rrect(ctx, 10, 4, right - 10, 152, 10)
    k.fill_stroke(ctx, ak.KETCHUP, 2.5, (10, 4, right, 156))
    # title band (screen y 33-67)
    k.rrect(ctx, 12, 7, right - 14, 34, 8)
    k.vgrad(ctx, 0, 7, 41, [(0, ak.shade(ak.NIGHT, 0.12)), (1, ak.shade(ak.NIGHT, -0.12))])
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    sign_emblem(ctx, 15, 9, 31)
    k.paste(ctx, sign_render(BILLBOARD_SIGN, False, (ox, oy), (w, h)), 0, 0)
    # money panel x 46-182, y 80-170 on screen -> inside the light frame
    k.rrect(ctx, 24, 46, 164 - 10, 102, 6)
    k.set_rgb(ctx, ak.CREAM)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    for (x, y) in BILLBOARD_LIGHTS:
        k.circle(ctx, x - ox + 4, y - oy + 4, 3.2)
        k.fill_stroke(ctx, ak.hex_rgb("#c8bfa0"), 1)
    return surf


# The billboard's picture reaches from (11, 26) to the right end of the title's "2".
BILLBOARD_SIZE = (sign_boxes(BILLBOARD_SIGN)[2][0] + sign_boxes(BILLBOARD_SIGN)[2][2] + 2 - 11, 190)


def billboard_light():
    surf, ctx = k.new(8, 8)
    g = cairo.RadialGradient(3.5, 3.5, 0.5, 4, 4, 4)
    g.add_color_stop_rgb(0, 1, 1, 0.95)
    g.add_color_stop_rgb(0.6, *ak.hex_rgb("#ffe060"))
    g.add_color_stop_rgb(1, *ak.hex_rgb("#f0a020"))
    k.circle(ctx, 4, 4, 3.5)
    ctx.set_source(g)
    ctx.fill()
    return surf


# ---------------------------------------------------------------- small animated things

def pip(size, kind, cel):
    """Marker stone: cel 0 selected bright, cel 1 selected blink-off, 2 normal."""
    surf, ctx = k.new(size, size)
    r = size / 2 - 1.5
    cx = cy = size / 2
    base = {"normal": ak.CREAM, "expert": ak.hex_rgb("#7fb0e8"), "perfect": ak.MUSTARD}[kind]
    if cel == 0:
        col = ak.shade(base, 0.4) if kind != "normal" else ak.hex_rgb("#fff7b0")
    elif cel == 1:
        col = ak.shade(base, -0.15)
    else:
        col = base
    lw = max(1.2, size / 14)
    if cel == 0:
        k.circle(ctx, cx, cy, r)
        k.set_rgb(ctx, ak.KETCHUP)
        ctx.fill()
        r2 = r - lw * 1.3
    else:
        r2 = r
    k.circle(ctx, cx, cy, r2)
    k.fill_stroke(ctx, col, lw, (cx - r, cy - r, cx + r, cy + r))
    if kind == "perfect":
        k.star(ctx, cx, cy + 0.5, r2 * 0.62, ak.shade(ak.MUSTARD, 0.35) if cel != 1 else ak.MUSTARD, max(0.8, lw * 0.6))
    elif kind == "expert":
        k.circle(ctx, cx, cy, r2 * 0.42)
        k.set_rgb(ctx, k.BLUE)
        ctx.fill()
    else:
        ak.highlight(ctx, cx - r2 * 0.3, cy - r2 * 0.35, r2 * 0.3, r2 * 0.2, 0.6)
    return ak.to_rgba(surf)


def pip_strip(size, kind):
    return ak.strip([pip(size, kind, c) for c in range(3)], rows=3)


def separators():
    """32 signposts of 20 x 20, alternating styles."""
    cels = []
    for i in range(32):
        surf, ctx = k.new(20, 20)
        ctx.rectangle(9, 6, 2.5, 13)
        k.fill_stroke(ctx, k.WOOD, 1)
        col = [ak.KETCHUP, ak.TEAL, ak.MUSTARD, ak.LETTUCE][(i // 4) % 4]
        d = 1 if i % 2 == 0 else -1
        ctx.move_to(10 - 7 * d, 2)
        ctx.line_to(10 + 5 * d, 2)
        ctx.line_to(10 + 8 * d, 5.5)
        ctx.line_to(10 + 5 * d, 9)
        ctx.line_to(10 - 7 * d, 9)
        ctx.close_path()
        k.fill_stroke(ctx, col, 1.1)
        cels.append(ak.to_rgba(surf))
    return ak.strip(cels, rows=32)


def clouds(w, h, far, seed):
    surf, ctx = k.new(w, h)
    k.cloud(ctx, 2, 2, w - 4, h - 4, ak.WHITE if not far else ak.hex_rgb("#eef6fc"), lw=0 if far else 1.0,
            alpha=0.55 if far else 0.95, seed=seed)
    return surf


def mountains(pal=None):
    pal = pal or DAY
    w, h = 178, 110
    surf, ctx = k.new(w, h)
    peaks = [(42, 30, 40), (96, 6, 58), (148, 22, 30)]
    for (px, py, half) in peaks:
        ctx.move_to(px - half, h)
        ctx.line_to(px, py)
        ctx.line_to(px + half, h)
        ctx.close_path()
        k.fill_stroke(ctx, pal["rock"], 2, (px - half, py, px + half, h))
        # snow cap
        ctx.move_to(px - half * 0.3, py + (h - py) * 0.3)
        ctx.line_to(px, py)
        ctx.line_to(px + half * 0.3, py + (h - py) * 0.3)
        ctx.line_to(px + half * 0.12, py + (h - py) * 0.24)
        ctx.line_to(px, py + (h - py) * 0.32)
        ctx.line_to(px - half * 0.14, py + (h - py) * 0.24)
        ctx.close_path()
        k.fill_stroke(ctx, pal["snow"], 1.4)
    # grassy foothills along the bottom
    ctx.move_to(0, h)
    ctx.curve_to(20, h - 2, 40, 94, 90, 98)
    ctx.curve_to(120, 92, 150, 94, w, 96)
    ctx.line_to(w, h)
    ctx.close_path()
    k.set_rgb(ctx, pal["foothill"])
    ctx.fill()
    return surf


def sunbeam():
    w, h = 511, 300
    surf, ctx = k.new(w, h)
    sx, sy = 423 + 0, -16 + 8  # the sun at screen (712, 8) -> local
    for i in range(7):
        a0 = math.radians(100 + i * 10)
        a1 = a0 + math.radians(4)
        ctx.move_to(sx, sy)
        ctx.line_to(sx + 700 * math.cos(a0), sy + 700 * math.sin(a0))
        ctx.line_to(sx + 700 * math.cos(a1), sy + 700 * math.sin(a1))
        ctx.close_path()
    g = cairo.RadialGradient(sx, sy, 10, sx, sy, 520)
    g.add_color_stop_rgba(0, 1, 1, 0.85, 0.45)
    g.add_color_stop_rgba(1, 1, 1, 0.85, 0.0)
    ctx.set_source(g)
    ctx.fill()
    return surf


def balloon(color):
    cels = []
    for c in range(3):
        surf, ctx = k.new(16, 22)
        if c == 0:
            k.ellipse(ctx, 8, 8, 6.5, 7.5)
            k.fill_stroke(ctx, color, 1.2, (1, 0, 15, 16), light=0.4)
            ctx.move_to(8, 15.5)
            ctx.curve_to(6, 18, 10, 19, 8, 22)
            ctx.set_line_width(0.9)
            k.set_rgb(ctx, k.OUT)
            ctx.stroke()
            ak.highlight(ctx, 5.5, 5, 1.5, 2.2, 0.6)
        else:
            n = 6 if c == 1 else 8
            rr = 5 if c == 1 else 7.5
            for i in range(n):
                a = 2 * math.pi * i / n
                ctx.move_to(8 + 2 * math.cos(a), 8 + 2 * math.sin(a))
                ctx.line_to(8 + rr * math.cos(a), 8 + rr * math.sin(a))
            ctx.set_line_width(1.6 if c == 1 else 1.1)
            k.set_rgb(ctx, color)
            ctx.stroke()
        cels.append(ak.to_rgba(surf))
    return ak.strip(cels, rows=3)


def pennant(color):
    cels = []
    for c in range(4):
        surf, ctx = k.new(20, 16)
        ph = c * math.pi / 2
        ctx.move_to(1, 2)
        for i in range(1, 11):
            x = 1 + i * 1.8
            y = 2 + math.sin(ph + i * 0.6) * 1.5 + i * 0.55
            ctx.line_to(x, y)
        for i in range(10, -1, -1):
            x = 1 + i * 1.8
            y = 13 + math.sin(ph + i * 0.6) * 1.5 - i * 0.55
            ctx.line_to(x, y)
        ctx.close_path()
        k.fill_stroke(ctx, color, 1.1)
        cels.append(ak.to_rgba(surf))
    return ak.strip(cels, rows=4)


def fish():
    """8 cels of 40 x 30: leaping out of the water and back."""
    cels = []
    for c in range(8):
        surf, ctx = k.new(40, 30)
        t = c / 7
        x = 6 + 28 * t
        y = 26 - 20 * math.sin(math.pi * t)
        ang = (t - 0.5) * 2.0
        if c in (0, 7):
            # splash ring only
            k.ellipse(ctx, x, 26, 6, 2)
            ctx.set_line_width(1.2)
            k.set_rgb(ctx, ak.WHITE)
            ctx.stroke()
        else:
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(ang)
            k.ellipse(ctx, 0, 0, 7, 3.5)
            k.fill_stroke(ctx, ak.hex_rgb("#f08a24"), 1.1)
            ctx.move_to(-6, 0)
            ctx.line_to(-11, -3.5)
            ctx.line_to(-11, 3.5)
            ctx.close_path()
            k.fill_stroke(ctx, ak.hex_rgb("#f08a24"), 1.1)
            k.circle(ctx, 3.5, -0.8, 0.9)
            k.set_rgb(ctx, k.OUT)
            ctx.fill()
            ctx.restore()
        cels.append(ak.to_rgba(surf))
    return ak.strip(cels, rows=8)


def wave():
    cels = []
    for c in range(6):
        surf, ctx = k.new(60, 16)
        t = c / 5
        hgt = 4 + 7 * math.sin(math.pi * t)
        ctx.move_to(4, 14)
        ctx.curve_to(18, 14, 24, 14 - hgt, 34, 14 - hgt)
        ctx.curve_to(40, 14 - hgt, 44, 12 - hgt * 0.4, 40, 11 - hgt * 0.2)
        ctx.curve_to(46, 13, 50, 14, 56, 14)
        ctx.close_path()
        k.set_rgb(ctx, ak.WHITE, 0.9)
        ctx.fill_preserve()
        ctx.set_line_width(1)
        k.set_rgb(ctx, ak.hex_rgb("#2a7fc0"))
        ctx.stroke()
        cels.append(ak.to_rgba(surf))
    return ak.strip(cels, rows=6)


def palm():
    cels = []
    for c in range(8):
        surf, ctx = k.new(50, 70)
        sway = (c - 3.5) / 3.5 * 4
        ctx.move_to(25, 70)
        ctx.curve_to(24, 50, 22 + sway * 0.5, 34, 25 + sway, 22)
        k.double_stroke(ctx, 6, k.OUT, 4, ak.hex_rgb("#a0703a"))
        tx, ty = 25 + sway, 22
        for i in range(6):
            a = math.radians(-170 + i * 32) + sway * 0.02
            ctx.move_to(tx, ty)
            ctx.curve_to(tx + 10 * math.cos(a), ty + 10 * math.sin(a) - 6,
                         tx + 20 * math.cos(a), ty + 20 * math.sin(a) - 2,
                         tx + 22 * math.cos(a), ty + 22 * math.sin(a) + 6)
            k.double_stroke(ctx, 6, k.OUT, 4, ak.hex_rgb("#4f9a3a"))
        for sx in (-1, 1):
            k.circle(ctx, tx + sx * 3, ty + 3, 2.5)
            k.fill_stroke(ctx, k.WOOD, 0.8)
        cels.append(ak.to_rgba(surf))
    return ak.strip(cels, rows=8)


def flame():
    cels = []
    for c in range(4):
        surf, ctx = k.new(10, 16)
        lean = [-1, 0.5, 1, -0.5][c]
        ctx.move_to(5, 15.5)
        ctx.curve_to(0.5, 13, 1.5, 8, 5 + lean * 2, 1 + c % 2)
        ctx.curve_to(8.5, 8, 9.5, 13, 5, 15.5)
        ctx.close_path()
        g = cairo.LinearGradient(0, 16, 0, 0)
        g.add_color_stop_rgb(0, *ak.hex_rgb("#ffe070"))
        g.add_color_stop_rgb(1, *ak.hex_rgb("#f04a20"))
        ctx.set_source(g)
        ctx.fill()
        cels.append(ak.to_rgba(surf))
    return ak.strip(cels, rows=4)


def lantern(w, h):
    cels = []
    for c in range(4):
        surf, ctx = k.new(w, h)
        ctx.move_to(w / 2, 0)
        ctx.line_to(w / 2, h * 0.18)
        ctx.set_line_width(1)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()
        glow = [1.0, 0.85, 0.7, 0.85][c]
        k.ellipse(ctx, w / 2, h * 0.55, w / 2 - 1, h * 0.36)
        k.fill_stroke(ctx, ak.shade(ak.KETCHUP, 0.25 * glow), 1.1, (0, h * 0.2, w, h * 0.9))
        k.ellipse(ctx, w / 2, h * 0.55, w * 0.2, h * 0.24)
        k.set_rgb(ctx, ak.hex_rgb("#ffe070"), 0.8 * glow)
        ctx.fill()
        for yy in (h * 0.2, h * 0.86):
            ctx.rectangle(w * 0.3, yy, w * 0.4, h * 0.06)
        k.set_rgb(ctx, ak.OUTLINE)
        ctx.fill()
        cels.append(ak.to_rgba(surf))
    return ak.strip(cels, rows=4)


def circus_ball():
    cels = []
    for c in range(6):
        surf, ctx = k.new(20, 20)
        k.circle(ctx, 10, 10, 8.5)
        k.set_rgb(ctx, ak.CREAM)
        ctx.fill()
        ctx.save()
        k.circle(ctx, 10, 10, 8.5)
        ctx.clip()
        a = c * math.pi / 6
        for i in range(3):
            ctx.save()
            ctx.translate(10, 10)
            ctx.rotate(a + i * 2 * math.pi / 3)
            ctx.move_to(0, 0)
            ctx.arc(0, 0, 10, 0, math.pi / 3)
            ctx.close_path()
            k.set_rgb(ctx, [ak.KETCHUP, k.BLUE, ak.MUSTARD][i])
            ctx.fill()
            ctx.restore()
        ctx.restore()
        k.circle(ctx, 10, 10, 8.5)
        ak.stroke_outline(ctx, 1.3)
        ak.highlight(ctx, 7, 6, 2.5, 1.5, 0.7)
        cels.append(ak.to_rgba(surf))
    return ak.strip(cels, rows=6)


def boat():
    cels = []
    for c in range(4):
        surf, ctx = k.new(50, 40)
        dy = [0, 1.5, 2.5, 1.5][c]
        rot = [0, 0.04, 0, -0.04][c]
        ctx.save()
        ctx.translate(25, 30 + dy)
        ctx.rotate(rot)
        ctx.move_to(-20, -4)
        ctx.line_to(20, -4)
        ctx.line_to(14, 5)
        ctx.line_to(-14, 5)
        ctx.close_path()
        k.fill_stroke(ctx, ak.KETCHUP, 1.5)
        ctx.rectangle(-20, -5, 40, 3)
        k.set_rgb(ctx, ak.CREAM)
        ctx.fill()
        ctx.move_to(0, -4)
        ctx.line_to(0, -27)
        ctx.set_line_width(1.5)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()
        ctx.move_to(1.5, -26)
        ctx.line_to(16, -7)
        ctx.line_to(1.5, -7)
        ctx.close_path()
        k.fill_stroke(ctx, ak.WHITE, 1.2)
        ctx.restore()
        k.ellipse(ctx, 25, 36 + dy * 0.5, 20, 2)
        k.set_rgb(ctx, ak.WHITE, 0.6)
        ctx.fill()
        cels.append(ak.to_rgba(surf))
    return ak.strip(cels, rows=4)


def tumbleweed():
    """A loose ball of dry twigs."""
    surf, ctx = k.new(24, 24)
    rng = np.random.RandomState(3)
    k.circle(ctx, 12, 12, 9.5)
    k.set_rgb(ctx, ak.hex_rgb("#d8b070"), 0.35)
    ctx.fill()
    for i in range(26):
        a0 = rng.rand() * 2 * math.pi
        r = 3 + rng.rand() * 6.5
        ctx.new_path()
        ctx.arc(12 + rng.uniform(-3, 3), 12 + rng.uniform(-3, 3), r, a0, a0 + 1.2 + rng.rand() * 1.5)
        ctx.set_line_width(1.1 if i % 3 else 1.6)
        k.set_rgb(ctx, ak.hex_rgb("#8a6030") if i % 2 else ak.hex_rgb("#b08040"))
        ctx.stroke()
    return surf


def tumble_shadow():
    surf, ctx = k.new(24, 8)
    g = cairo.RadialGradient(12, 4, 0, 12, 4, 11)
    g.add_color_stop_rgba(0, 0.1, 0.08, 0.05, 0.8)
    g.add_color_stop_rgba(1, 0.1, 0.08, 0.05, 0)
    ctx.save()
    ctx.translate(12, 4)
    ctx.scale(1, 0.34)
    ctx.translate(-12, -4)
    ctx.arc(12, 4, 11.5, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(g)
    ctx.fill()
    return surf


def city_lights():
    """2 cels of 110 x 120: two sets of lit windows matching the tower's
    window grid (tower at (243, 171), these at (258, 189))."""
    cels = []
    for c in range(2):
        surf, ctx = k.new(110, 120)
        # tower windows (local to the building: 22 + col * 20, 18 + row * 15) minus (15, 18)
        for row in range(7):
            for col in range(5):
                if (row * 5 + col + c) % 3 == 0 or (row + col * 2 + c) % 5 == 0:
                    x = 22 + col * 20 - 15
                    y = 18 + row * 15 - 18
                    k.rrect(ctx, x, y, 12, 9, 1)
                    k.set_rgb(ctx, ak.hex_rgb("#ffe27a"))
                    ctx.fill()
        cels.append(ak.to_rgba(surf))
    return ak.strip(cels, rows=2)


def dust():
    """8 cels of 150 x 110: a drifting dust cloud."""
    cels = []
    for c in range(8):
        surf, ctx = k.new(150, 110)
        rng = np.random.RandomState(5)
        ph = c * 2 * math.pi / 8
        for i in range(9):
            bx = 20 + rng.rand() * 110 + 6 * math.sin(ph + i)
            by = 40 + rng.rand() * 50 + 3 * math.cos(ph + i * 1.3)
            r = 12 + rng.rand() * 16
            g = cairo.RadialGradient(bx, by, 0, bx, by, r)
            g.add_color_stop_rgba(0, 0.78, 0.7, 0.55, 0.55)
            g.add_color_stop_rgba(1, 0.78, 0.7, 0.55, 0)
            ctx.set_source(g)
            k.circle(ctx, bx, by, r)
            ctx.fill()
        cels.append(ak.to_rgba(surf))
    return ak.strip(cels, rows=8)


def map_dialog():
    """290 x 170 oval level card: cream inside (opaque), chrome rim,
    transparent outside."""
    w, h = 290, 170
    surf, ctx = k.new(w, h)
    k.ellipse(ctx, w / 2, h / 2, w / 2 - 2, h / 2 - 2)
    k.fill_stroke(ctx, ak.CHROME, 2.5, (0, 0, w, h), dark=-0.3, light=0.4)
    k.ellipse(ctx, w / 2, h / 2, w / 2 - 10, h / 2 - 10)
    k.set_rgb(ctx, ak.CREAM)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    k.ellipse(ctx, w / 2, h / 2, w / 2 - 15, h / 2 - 15)
    ctx.set_line_width(1.5)
    k.set_rgb(ctx, ak.MUSTARD)
    ctx.set_dash([4, 4])
    ctx.stroke()
    ctx.set_dash([])
    ak.highlight(ctx, w * 0.3, 10, 40, 3, 0.6)
    return surf


def draw(save):
    full = ak.to_rgba(landscape())
    save("MAP_BACKGROUND_TOP", np.ascontiguousarray(full[:300]))
    save("MAP_BACKGROUND_BOTTOM", np.ascontiguousarray(full[300:]))
    save("MAP_MOUNTAINS", mountains())
    save("MAP_EVENING", ak.to_rgba(landscape(EVENING)))
    save("MAP_EVENING_MOUNTAINS", mountains(EVENING))
    save("MAP_SUNBEAM", sunbeam())
    for i, (w, h) in enumerate(((180, 70), (160, 65), (200, 75), (170, 65), (190, 70)), 1):
        save(f"MAP_CLOUD_FOREGROUND{i}", clouds(w, h, False, i))
    for i, (w, h) in enumerate(((140, 50), (120, 45), (160, 55), (130, 50), (150, 50)), 1):
        save(f"MAP_CLOUD_BACKGROUND{i}", clouds(w, h, True, 10 + i))
    save("MAP_PIP", pip_strip(18, "normal"))
    save("MAP_PIP_EXPERT", pip_strip(18, "expert"))
    save("MAP_PIP_PERFECT", pip_strip(18, "perfect"))
    save("MAP_PIP_BIG", pip_strip(32, "normal"))
    save("MAP_PIP_EXPERT_BIG", pip_strip(32, "expert"))
    save("MAP_PIP_PERFECT_BIG", pip_strip(32, "perfect"))
    save("MAP_SEPARATOR", separators())
    import ui_screens as sc
    save("MAP_DINER_SHINY", diner_shiny())
    for nm, layer in zip(("FLIP", "WICK", "2"), sign_parts(DINER_SIGN)):
        save("MAP_DINER_" + nm, layer)
    for name in ("BOARDWALK", "SALOON", "CITY", "CIRCUS", "SPORTSBAR", "BEACHHUT", "PAGODA"):
        save(f"MAP_{name}_SHINY", building(name, True))
        dw, dh = {"BOARDWALK": (108, 113), "SALOON": (129, 89), "CITY": (135, 142), "CIRCUS": (164, 108),
                  "SPORTSBAR": (146, 94), "BEACHHUT": (124, 100), "PAGODA": (124, 122)}[name]
        save(f"MAP_{name}_DINGY", building(name, False, (dw, dh)))
    save("MAP_BILLBOARD", billboard())
    for nm, layer in zip(("FLIP", "WICK", "2"), sign_parts(BILLBOARD_SIGN)):
        save("MAP_BILLBOARD_" + nm, layer)
    save("MAP_BILLBOARD_LIGHT", billboard_light())
    for name, col in (("GREEN", ak.LETTUCE), ("PURPLE", k.PURPLE), ("RED", ak.KETCHUP), ("YELLOW", ak.MUSTARD)):
        save(f"MAP_BALLOON_{name}", balloon(col))
    save("MAP_FLAG_WHITE", pennant(ak.WHITE))
    save("MAP_FLAG_ORANGE", pennant(k.ORANGE))
    save("MAP_FISH", fish())
    save("MAP_WAVE2", wave())
    save("MAP_TIKI_PALM", palm())
    save("MAP_TIKI_FLAME", flame())
    save("MAP_LANTERN_BIG", lantern(20, 30))
    save("MAP_LANTERN_MEDIUM", lantern(16, 24))
    save("MAP_LANTERN_SMALL", lantern(12, 18))
    save("MAP_CIRCUS_BALL", circus_ball())
    save("MAP_BOAT", boat())
    save("MAP_TUMBLEWEED", tumbleweed())
    save("MAP_TUMBLEWEED_SHADOW", tumble_shadow())
    save("MAP_CITY_LIGHTS", city_lights())
    save("MAP_DUST", dust())
    save("MAP_DIALOG", map_dialog())
