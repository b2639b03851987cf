"""The story panels, one drawing function each, keyed by picture name.

Bubble panels keep their speaker's head under the bubble pointer (the
story file's px1) below the bubble band at the top of the picture.
"""
import math

import artkit as ak
import board_common as bc
import story_kit as sk
from story_kit import W, H, hx

OWNER = sk.Owner
OLD = sk.OldOwner


def _diner_inside(ctx, evening=False):
    sk.wall(ctx, "diner", y1=H, stripe_y=150)
    sk.window(ctx, 20, 20, 130, 100, "#9fcbe8" if not evening else "#4a4f8c", "#fde7b8" if not evening else "#f59a5c",
              draw_view=lambda c: (sk.hills(c, 100, "#9bd05a", 8, 1.0, 2, w=160), sk.cloud(c, 50, 50, 0.6)))
    sk.window(ctx, 325, 20, 130, 100, "#9fcbe8", "#fde7b8",
              draw_view=lambda c: (sk.hills(c, 100, "#9bd05a", 8, 0.2, 2, w=475), sk.tree(c, 400, 96, 20)))


# ---------------------------------------------------------------- story 0


def _town_house(ctx, x, base, w, h, wall, roof, door="#8a5a3a", chimney=False):
    """A small town house standing on `base`, its left wall at x."""
    if chimney:
        ctx.rectangle(x + w * 0.68, base - h - h * 0.42, w * 0.14, h * 0.4)
        sk.paint(ctx, hx("#b0705a"), lw=1.6)
    ctx.rectangle(x, base - h, w, h)
    sk.paint(ctx, hx(wall), lw=2)
    bc.poly(ctx, [(x - 4, base - h), (x + w / 2, base - h - h * 0.62), (x + w + 4, base - h)])
    sk.paint(ctx, hx(roof), lw=2)
    ctx.rectangle(x + w * 0.36, base - h * 0.52, w * 0.28, h * 0.52)
    sk.paint(ctx, hx(door), lw=1.5)
    for wx in ((x + w * 0.1,) if w < 40 else (x + w * 0.08, x + w * 0.72)):
        ctx.rectangle(wx, base - h * 0.8, w * 0.2, h * 0.24)
        sk.paint(ctx, hx("#fdf0c8"), lw=1.3)


def _town(ctx):
    """The little town of Flipwick on the slope behind the diner: houses, a
    clock tower and trees standing on y 164-176."""
    ctx.rectangle(206, 82, 26, 86)
    sk.paint(ctx, hx("#e8dcc4"), lw=2)
    bc.poly(ctx, [(201, 82), (219, 56), (237, 82)])
    sk.paint(ctx, hx("#5a7aa8"), lw=2)
    sk.circle(ctx, 219, 100, 8)
    sk.paint(ctx, hx("#fffaf0"), lw=1.6)
    bc.line(ctx, 219, 100, 219, 95, OUT_RGB(), 1.4)
    bc.line(ctx, 219, 100, 223, 101, OUT_RGB(), 1.4)
    for (x, b, w, h, wall, roof, ch) in ((14, 170, 34, 26, "#e6a07a", "#d8402f", False),
                                         (58, 166, 44, 32, "#9ec4e0", "#b0503a", True),
                                         (112, 168, 30, 24, "#f2d58a", "#8a5a8a", False),
                                         (150, 164, 40, 30, "#f4f0e4", "#3aa6a0", True),
                                         (246, 166, 36, 26, "#f2b0a0", "#5a7aa8", False),
                                         (296, 168, 44, 30, "#cfe0a8", "#d8402f", True),
                                         (390, 170, 34, 26, "#f2d58a", "#b0503a", False),
                                         (432, 166, 40, 30, "#9ec4e0", "#8a5a8a", True)):
        _town_house(ctx, x, b, w, h, wall, roof, chimney=ch)
    for (x, y, r) in ((108, 172, 12), (196, 174, 11), (348, 174, 13), (384, 176, 10)):
        sk.tree(ctx, x, y, r)


def s0_p1(ctx):
    sk.sky(ctx, "#b4c8d8", "#f6dcb0", 200)  # a hazy, sleepy afternoon
    sk.sun(ctx, 402, 52, 24)
    sk.cloud(ctx, 60, 44, 0.9)
    sk.cloud(ctx, 250, 30, 0.65)
    sk.hills(ctx, 150, "#bcdc86", 16, 1.1, 2)
    sk.hills(ctx, 168, "#a8d46a", 12, 0.4, 3)
    _town(ctx)
    sk.ground(ctx, 176, "#9bd05a")
    # a low picket fence along the town's edge
    for x in range(0, W, 12):
        bc.rrect(ctx, x + 2, 172, 5, 14, 2)
        sk.paint(ctx, hx("#fbf1dc"), lw=1.2)
    ctx.rectangle(0, 177, W, 3)
    sk.paint(ctx, hx("#fbf1dc"), lw=1.2)
    # the road through town, in front of the diner
    bc.poly(ctx, [(0, 254), (W, 248), (W, 296), (0, 302)])
    sk.paint(ctx, hx("#cbbfa8"), lw=2)
    for x in range(10, W, 60):
        ctx.rectangle(x, 270 - x * 0.012, 28, 4)
        sk.flat(ctx, ak.CREAM)
    # the diner on its gravel lot, its shadow under it; its sign is off
    ak.ellipse(ctx, 236, 238, 166, 12)
    ctx.set_source_rgba(0.45, 0.4, 0.3, 0.45)
    ctx.fill()
    sk.building(ctx, "DINER", 236, 278, 1.85, grey=0.35)
    # a street lamp, a bench and a tree in front
    ctx.rectangle(412, 160, 4, 80)
    sk.paint(ctx, hx("#4a5260"), lw=1.5)
    bc.rrect(ctx, 404, 150, 20, 12, 4)
    sk.paint(ctx, hx("#e8e0c8"), lw=1.5)
    bc.rrect(ctx, 428, 222, 38, 6, 2)
    sk.paint(ctx, hx("#b0703a"), lw=1.5)
    bc.rrect(ctx, 428, 210, 38, 6, 2)
    sk.paint(ctx, hx("#b0703a"), lw=1.5)
    for x in (432, 458):
        ctx.rectangle(x, 228, 3, 10)
        sk.paint(ctx, hx("#4a5260"), lw=1)
    sk.tree(ctx, 28, 236, 30)
    # a sleepy "z z z" over the roof
    for i, (x, y, s) in enumerate(((330, 100, 14), (348, 80, 18), (370, 56, 22))):
        bc.text_path(ctx, "z", x, y, s)
        ctx.set_source_rgb(*ak.NIGHT)
        ctx.fill()
    # a sleepy cat curled up by the diner's door
    ak.ellipse(ctx, 292, 246, 16, 8)
    sk.paint(ctx, hx("#f2a052"), lw=2)
    sk.circle(ctx, 280, 240, 7)
    sk.paint(ctx, hx("#f2a052"), lw=2)
    for s in (-1, 1):
        bc.poly(ctx, [(280 + s * 6, 237), (280 + s * 3, 230), (280 + s * 1, 236)])
        sk.paint(ctx, hx("#f2a052"), lw=1.5)


def s0_p2(ctx):
    _diner_inside(ctx)
    sk.floor(ctx, 270)
    # the old owner (left, under the pointer at 120) hands the keys to the new owner
    sk.figure(ctx, OLD(), 120, 122, 0.95, "happy", "down")
    sk.figure(ctx, OWNER(), 350, 120, 0.95, "delighted", "up")
    # keys held out between them
    bc.line(ctx, 150, 225, 225, 200, OUT_RGB(), 14)
    bc.line(ctx, 150, 225, 225, 200, hx("#a27cc4"), 9)
    sk.circle(ctx, 230, 198, 7)
    sk.paint(ctx, hx("#f6cfa8"), lw=2)
    sk.circle(ctx, 236, 212, 8)
    sk.stroke(ctx, ak.MUSTARD, 3)
    for dx, rot in ((0, 0.3), (8, -0.2)):
        ctx.save()
        ctx.translate(240 + dx, 222)
        ctx.rotate(rot)
        bc.rrect(ctx, -3, 0, 6, 26, 2)
        sk.paint(ctx, ak.MUSTARD, lw=1.8)
        ctx.rectangle(3, 16, 5, 3)
        ctx.rectangle(3, 22, 4, 3)
        sk.paint(ctx, ak.MUSTARD, lw=1.2)
        ctx.restore()
    sk.sparkle(ctx, 262, 205, 8)
    sk.sparkle(ctx, 222, 240, 6)


def OUT_RGB():
    return ak.OUTLINE


def office(ctx):
    # back office: warm wall, a shelf, a plan of the chain of restaurants
    ctx.rectangle(0, 0, W, H)
    ak.fill_shaded(ctx, hx("#e9d7b8"), 0, 0, W, H, -0.1, 0.08)
    ctx.new_path()
    for i in range(0, W, 30):
        ctx.rectangle(i, 0, 3, 230)
    sk.flat(ctx, hx("#d9c29c"), 0.6)
    sk.floor(ctx, 250, "#b98a5e", "#a87a50", size=40)
    # the plan pinned on the wall: eight little houses joined by a road
    bc.rrect(ctx, 18, 40, 140, 96, 4)
    sk.paint(ctx, ak.CREAM, lw=2.5, dark=-0.05)
    ctx.move_to(30, 120)
    ctx.curve_to(60, 60, 100, 130, 146, 56)
    sk.stroke(ctx, ak.KETCHUP, 2.5)
    for i, (x, y) in enumerate(((32, 116), (50, 92), (68, 96), (88, 108), (104, 100), (118, 82), (132, 70), (146, 56))):
        ctx.rectangle(x - 5, y - 5, 10, 8)
        sk.paint(ctx, (ak.TEAL, ak.MUSTARD, ak.KETCHUP, ak.LETTUCE)[i % 4], lw=1.2)
    for x in (24, 152):
        sk.circle(ctx, x, 46, 3.5)
        sk.paint(ctx, ak.KETCHUP, lw=1.2)
    # shelf with tip jars and a piggy bank
    ctx.rectangle(196, 112, 90, 8)
    sk.paint(ctx, hx("#a0703a"), lw=2)
    for x in (205, 230):
        bc.rrect(ctx, x, 84, 20, 28, 4)
        sk.paint(ctx, hx("#d8eef0"), lw=2)
        for k in range(3):
            sk.coin(ctx, x + 6 + k * 4, 106 - k * 5, 4)
    ak.ellipse(ctx, 270, 100, 15, 11)
    sk.paint(ctx, hx("#f4a0b0"), lw=2)
    sk.circle(ctx, 278, 97, 1.6)
    sk.flat(ctx, ak.OUTLINE)
    # the clock: the game turns its hands about the face's centre
    cx, cy = 324, 39
    sk.clock_face(ctx, cx, cy, 22)
    # desk with a computer and papers; Bolt stands on it under the bubble pointer
    ctx.rectangle(250, 232, 210, 18)
    sk.paint(ctx, hx("#b07a44"), lw=3)
    ctx.rectangle(262, 250, 18, 60)
    ctx.rectangle(430, 250, 18, 60)
    sk.paint(ctx, hx("#8a5a32"), lw=3)
    bc.rrect(ctx, 400, 190, 52, 38, 4)
    sk.paint(ctx, ak.CHROME, lw=2.5)
    bc.rrect(ctx, 405, 195, 42, 28, 3)
    sk.paint(ctx, ak.NIGHT, lw=1.5)
    for k in range(4):
        ctx.rectangle(410, 200 + k * 5, 12 + (k * 7) % 20, 2)
    sk.flat(ctx, hx("#7ff0e0"))
    ctx.rectangle(418, 228, 16, 5)
    sk.paint(ctx, ak.CHROME, lw=1.5)
    for k in range(3):
        ctx.save()
        ctx.translate(270 + k * 6, 226 - k * 3)
        ctx.rotate(-0.1 + k * 0.08)
        ctx.rectangle(0, 0, 40, 6)
        sk.paint(ctx, ak.WHITE, lw=1.5)
        ctx.restore()
    sk.bolt(ctx, 330, 180, 2.4, arms=("down", "wave"), eyes="happy")
    # he has just whirred to life
    for x, y, r in ((298, 112, 8), (364, 120, 6), (286, 150, 5)):
        sk.sparkle(ctx, x, y, r)
    # the new owner peeks in at the door
    ctx.rectangle(60, 150, 90, 160)
    sk.paint(ctx, hx("#a0703a"), lw=3)
    ctx.rectangle(70, 160, 70, 150)
    sk.flat(ctx, hx("#5a3a22"))
    sk.figure(ctx, OWNER(), 112, 166, 0.8, "surprised", "down")
    sk.circle(ctx, 150, 240, 4)
    sk.paint(ctx, ak.MUSTARD, lw=1.5)


def s0_p5(ctx):
    # the diner's glass door from inside, the sign flipped to OPEN, a queue outside
    ctx.rectangle(0, 0, W, H)
    sk.flat(ctx, hx("#f3e6cf"))
    sk.wall(ctx, "diner", y1=H, stripe_y=260)

    def view(c):
        sk.sky(c, "#9fcbe8", "#fde7b8", 200)
        sk.sun(c, 230, 40, 18)
        sk.hills(c, 150, "#a8d46a", 10, 1.3, 2)
        sk.ground(c, 180, "#cbbfa8")
        sk.figure(c, 9, 95, 92, 0.8, "happy", "wave")
        sk.figure(c, 7, 170, 100, 0.75, "happy", "down")
        sk.figure(c, 15, 320, 96, 0.8, "happy", "down")
        sk.figure(c, 1, 395, 100, 0.78, "happy", "down")

    sk.window(ctx, 20, 20, 435, 250, "#9fcbe8", "#fde7b8", draw_view=view)
    # the door frame and its hanging sign
    bc.line(ctx, 237, 22, 237, 270, ak.OUTLINE, 10)
    bc.line(ctx, 237, 22, 237, 270, hx("#ffffff"), 5)
    bc.line(ctx, 205, 70, 237, 40, ak.OUTLINE, 2)
    bc.line(ctx, 269, 70, 237, 40, ak.OUTLINE, 2)
    sk.sign(ctx, 177, 70, 120, 46, "OPEN", ak.KETCHUP, size=30, rot=-0.06)
    for x, y in ((160, 80), (318, 66)):
        sk.sparkle(ctx, x, y, 9)


# ---------------------------------------------------------------- story 1


def s1_p1(ctx):
    sk.sky(ctx, "#9fcbe8", "#fde7b8", 220)
    sk.sun(ctx, 420, 46, 24)
    sk.cloud(ctx, 300, 40, 0.9)
    sk.cloud(ctx, 70, 30, 0.6)
    sk.hills(ctx, 150, "#a8d46a", 12, 0.9, 2)
    _town(ctx)
    sk.ground(ctx, 176, "#9bd05a")
    # the pavement in front of the diner, where the line waits
    bc.poly(ctx, [(0, 200), (W, 194), (W, 262), (0, 268)])
    sk.paint(ctx, hx("#e2d6bc"), lw=2)
    for x in range(0, W, 40):
        bc.line(ctx, x + 10, 200 - x * 0.012, x - 6, 266 - x * 0.012, hx("#cbbfa8"), 1.5)
    # the diner, open and busy: its sign lit
    ak.ellipse(ctx, 104, 199, 96, 7)
    ctx.set_source_rgba(0.3, 0.3, 0.2, 0.3)
    ctx.fill()
    sk.building(ctx, "DINER", 104, 224, 1.15, lit=True)
    # a long line from the door off to the right
    kinds = [(9, "happy", "down"), (2, "neutral", "tap"), (6, "happy", "down"), (15, "happy", "down"),
             (1, "look_l", "down"), (14, "happy", "wave"), (10, "happy", "down")]
    for i, (kind, mood, pose) in enumerate(kinds):
        x = 222 + i * 37
        sk.figure(ctx, kind, x, 142 + (i % 2) * 6, 0.55, mood, pose, legs=True)


def s1_p2(ctx):
    sk.wall(ctx, "diner", stripe_y=170)
    sk.counter(ctx, 262, "diner")
    # the owner listens on the left, Bolt holds up a photo of the grill
    sk.figure(ctx, OWNER(), 105, 120, 0.95, "delighted", "down")

    def photo(c, x, y):
        c.save()
        c.translate(x - 52, y - 66)
        c.scale(0.82, 0.82)
        c.rotate(-0.05)
        bc.rrect(c, 0, 0, 104, 74, 3)
        sk.paint(c, ak.WHITE, lw=2.5, dark=-0.05)
        c.rectangle(7, 7, 90, 52)
        c.save()
        c.clip_preserve()
        c.new_path()
        sk.sky(c, "#7fbfe8", "#d8f0fa", 60)
        sk.sea(c, 38)
        sk.building(c, "BOARDWALK", 50, 58, 0.4)
        c.restore()
        c.rectangle(7, 7, 90, 52)
        sk.stroke(c, ak.OUTLINE, 1.5)
        c.restore()

    sk.bolt(ctx, 360, 226, 2.5, arms="up", eyes="happy")
    photo(ctx, 370, 205)
    # coins piled on the counter
    for i in range(7):
        sk.coin(ctx, 205 + (i % 4) * 16, 258 - (i // 4) * 10, 9)


def s1_p3(ctx):
    sk.sky(ctx, "#7fbfe8", "#d8f0fa", 170)
    sk.sun(ctx, 420, 45, 22)
    sk.cloud(ctx, 80, 40, 0.8)
    sk.sea(ctx, 140)
    # the boardwalk planks
    bc.poly(ctx, [(0, 200), (W, 180), (W, H), (0, H)])
    sk.paint(ctx, hx("#c9955a"), lw=3)
    for i in range(0, W + 40, 28):
        bc.line(ctx, i, 200 - i * 0.042, i - 30, H, ak.shade(hx("#c9955a"), -0.3), 2)
    sk.building(ctx, "BOARDWALK", 150, 210, 1.35)
    # gulls
    for x, y in ((260, 60), (300, 80), (330, 50)):
        ctx.move_to(x - 10, y)
        ctx.curve_to(x - 6, y - 6, x - 2, y - 6, x, y)
        ctx.curve_to(x + 2, y - 6, x + 6, y - 6, x + 10, y)
        sk.stroke(ctx, ak.OUTLINE, 2.5)
    # beachgoers heading for the grill
    sk.figure(ctx, 14, 290, 140, 0.62, "happy", "wave", legs=True)
    sk.figure(ctx, 17, 360, 146, 0.6, "happy", "down", legs=True)
    sk.figure(ctx, 10, 430, 150, 0.58, "happy", "down", legs=True)
    sk.palm(ctx, 30, 230, 110)


def s1_p4(ctx):
    sk.wall(ctx, "boardwalk", stripe_y=120)
    sk.window(ctx, 30, 16, 410, 90, "#7fbfe8", "#d8f0fa", draw_view=lambda c: sk.sea(c, 70))
    # customers at the counter; the copycat on the right wears the same look as
    # the one before him and points at her order
    sk.figure(ctx, 14, 100, 120, 0.9, "happy", "down")
    sk.figure(ctx, 9, 245, 122, 0.9, "happy", "menu")
    sk.figure(ctx, 16, 385, 118, 0.9, "look_l", "menu")
    sk.counter(ctx, 262, "boardwalk")
    bc.text_path(ctx, "?", 430, 150, 42)
    sk.paint(ctx, ak.MUSTARD, lw=2.5)


# ---------------------------------------------------------------- story 2


def s2_p1(ctx):
    sk.sky(ctx, "#f0a070", "#fde2b0", 170)
    sk.sun(ctx, 380, 120, 30, "#ffd27a")
    sk.sea(ctx, 140, "#4a8cc0")
    bc.poly(ctx, [(0, 205), (W, 190), (W, H), (0, H)])
    sk.paint(ctx, hx("#c9955a"), lw=3)
    for i in range(0, W + 40, 28):
        bc.line(ctx, i, 205 - i * 0.032, i - 30, H, ak.shade(hx("#c9955a"), -0.3), 2)
    sk.building(ctx, "BOARDWALK", 250, 215, 1.35)
    sk.bunting(ctx, 10, 190, 40, 30, ["#d8402f", "#f2b632", "#3aa6a0"])
    # happy visitors chatting, hearts and stars for the talk of the coast
    sk.figure(ctx, 11, 70, 150, 0.6, "delighted", "up", legs=True)
    sk.figure(ctx, 6, 400, 140, 0.62, "happy", "wave", legs=True)
    for x, y in ((90, 110), (410, 100), (160, 90)):
        sk.sparkle(ctx, x, y, 10)
    # falling leaves: summer is over
    for x, y, r in ((40, 60, 0.4), (200, 40, -0.6), (330, 70, 0.9)):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(r)
        ak.ellipse(ctx, 0, 0, 8, 4)
        sk.paint(ctx, hx("#e08a3a"), lw=1.5)
        ctx.restore()


def s2_p2(ctx):
    sk.wall(ctx, "boardwalk", stripe_y=160)
    sk.counter(ctx, 262, "boardwalk")
    # the dusty letter under the pointer (x 200), the owner holding it, Bolt peeks
    sk.figure(ctx, OWNER(), 110, 140, 0.9, "surprised", "down")
    ctx.save()
    ctx.translate(200, 190)
    ctx.rotate(0.08)
    bc.rrect(ctx, -48, -34, 96, 68, 3)
    sk.paint(ctx, hx("#efdcb0"), lw=2.5)
    for k in range(4):
        ctx.rectangle(-36, -20 + k * 11, 60 - (k % 2) * 18, 3)
    sk.flat(ctx, hx("#b89a70"))
    # a sheriff's star seal
    bc.star_path(ctx, 30, 18, 11, 5, 5)
    sk.paint(ctx, ak.MUSTARD, lw=1.8)
    ctx.restore()
    for x, y, r in ((170, 150, 7), (250, 160, 9), (236, 230, 6), (150, 210, 8), (262, 205, 5)):
        sk.circle(ctx, x, y, r)
        sk.flat(ctx, hx("#c9a86a"), 0.6)
    sk.circle(ctx, 140, 186, 10)
    sk.paint(ctx, sk.cu.SKIN["light"], lw=2.5)
    sk.circle(ctx, 250, 196, 10)
    sk.paint(ctx, sk.cu.SKIN["light"], lw=2.5)
    sk.bolt(ctx, 405, 200, 2.3, arms="down", eyes="wide")


def s2_p3(ctx):
    sk.wall(ctx, "boardwalk", stripe_y=170)
    sk.floor(ctx, 262, "#e8d9bd", "#d8c4a0")
    # a packed suitcase
    bc.rrect(ctx, 40, 200, 110, 80, 8)
    sk.paint(ctx, hx("#c9503c"), lw=3)
    bc.rrect(ctx, 78, 186, 34, 18, 6)
    sk.stroke(ctx, ak.OUTLINE, 4)
    ctx.rectangle(40, 232, 110, 10)
    sk.paint(ctx, hx("#a0683a"), lw=2)
    for x, y, c in ((60, 206, "#3aa6a0"), (118, 210, "#f2b632")):
        sk.circle(ctx, x, y + 40, 9)
        sk.paint(ctx, hx(c), lw=1.5)
    # the owner laughing behind the case
    sk.figure(ctx, OWNER(), 130, 110, 0.85, "delighted", "down")
    bc.rrect(ctx, 40, 200, 110, 80, 8)
    sk.paint(ctx, hx("#c9503c"), lw=3)
    ctx.rectangle(40, 232, 110, 10)
    sk.paint(ctx, hx("#a0683a"), lw=2)
    # Bolt in a western hat perched on his antenna, under the pointer (330)
    sk.bolt(ctx, 330, 205, 2.5, arms=("down", "wave"), eyes="happy", hat=sk.cowboy_hat)
    for x, y in ((380, 150), (285, 160)):
        sk.sparkle(ctx, x, y, 8)


def s2_p4(ctx):
    sk.sky(ctx, "#f6b070", "#fde7b8", 190)
    sk.sun(ctx, 70, 150, 34, "#ffd27a")
    sk.mesas(ctx, 175)
    sk.ground(ctx, 175, "#e2b878")
    sk.building(ctx, "SALOON", 240, 215, 1.6)
    sk.cactus(ctx, 60, 240, 70)
    sk.cactus(ctx, 430, 230, 56)
    sk.figure(ctx, 4, 370, 130, 0.6, "happy", "wave", legs=True)
    sk.figure(ctx, 5, 110, 136, 0.58, "happy", "down", legs=True)


# ---------------------------------------------------------------- story 3


def _horse(ctx, x, y, s, rgb="#a0683a"):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    bc.poly(ctx, [(-8, 40), (-10, 0), (0, -30), (14, -38), (34, -20), (30, -12), (12, -14), (10, 40)])
    sk.paint(ctx, hx(rgb), lw=3 / abs(s))
    bc.poly(ctx, [(-10, 0), (-2, -34), (6, -34), (-2, 0)])
    sk.paint(ctx, hx("#5a3a22"), lw=2 / abs(s))
    sk.circle(ctx, 14, -26, 2.2)
    sk.flat(ctx, ak.OUTLINE)
    bc.poly(ctx, [(2, -34), (6, -44), (10, -34)])
    sk.paint(ctx, hx(rgb), lw=2 / abs(s))
    ctx.restore()


def s3_p1(ctx):
    sk.sky(ctx, "#4a4f8c", "#f59a5c", 200)
    sk.stars(ctx, 4, 20, 60)
    sk.mesas(ctx, 180, "#a8604a")
    sk.ground(ctx, 180, "#c99a62")
    # string lights
    ctx.move_to(0, 30)
    ctx.curve_to(150, 70, 320, 70, W, 30)
    sk.stroke(ctx, ak.OUTLINE, 2)
    for i in range(12):
        t = (i + 0.5) / 12
        x = W * t
        y = 30 + 40 * 4 * t * (1 - t) * 0.75 + 4
        sk.circle(ctx, x, y, 5)
        sk.paint(ctx, (ak.MUSTARD, ak.KETCHUP, ak.LETTUCE)[i % 3], lw=1.5)
    # the grill with steaks and smoke
    bc.rrect(ctx, 190, 190, 100, 30, 6)
    sk.paint(ctx, hx("#4a4a52"), lw=3)
    for x in (200, 275):
        bc.line(ctx, x, 220, x - 6, 270, ak.OUTLINE, 6)
    for x in (215, 245):
        ak.ellipse(ctx, x + 10, 190, 14, 6)
        sk.paint(ctx, hx("#8a4426"), lw=2)
    for k, (x, y, r) in enumerate(((230, 165, 12), (245, 140, 15), (230, 112, 17))):
        sk.circle(ctx, x, y, r)
        sk.flat(ctx, ak.WHITE, 0.55)
    # cowhands, horses, the owner and Bolt
    _horse(ctx, 16, 170, 1.4)
    sk.figure(ctx, 4, 142, 120, 0.7, "delighted", "up", legs=True)
    sk.figure(ctx, 5, 320, 126, 0.68, "delighted", "wave", legs=True)
    sk.figure(ctx, OWNER(), 392, 140, 0.62, "happy", "down", legs=True)
    sk.bolt(ctx, 84, 200, 1.6, arms="up", eyes="happy", hat=sk.cowboy_hat)


def s3_p2(ctx):
    sk.sky(ctx, "#5aa9e6", "#bfe3f7", 220)
    sk.skyline(ctx, 200, "#9ab0cc", 5)
    sk.skyline(ctx, 215, "#7f96b8", 9)
    sk.ground(ctx, 215, "#bfbfc4")
    for x in range(0, W, 50):
        ctx.rectangle(x, 262, 26, 5)
    sk.flat(ctx, ak.WHITE)
    # hurrying business people
    sk.figure(ctx, 2, 70, 140, 0.58, "neutral", "tap", legs=True)
    sk.figure(ctx, 1, 400, 142, 0.56, "neutral", "down", legs=True)
    sk.motion_lines(ctx, 40, 170, 3, 30, 10, ak.OUTLINE)
    # the owner's little van driving in with Bolt at the window
    x, y = 230, 236
    bc.rrect(ctx, x - 80, y - 74, 160, 64, 12)
    sk.paint(ctx, ak.TEAL, lw=3)
    bc.rrect(ctx, x + 20, y - 100, 56, 34, 8)
    sk.paint(ctx, ak.TEAL, lw=3)
    bc.rrect(ctx, x + 28, y - 94, 42, 24, 5)
    sk.paint(ctx, hx("#d8eef0"), lw=2)
    ctx.save()
    bc.rrect(ctx, x + 28, y - 94, 42, 24, 5)
    ctx.clip()
    sk.bolt(ctx, x + 49, y - 70, 1.0, arms="down", eyes="happy", thruster=False)
    ctx.restore()
    ctx.rectangle(x - 80, y - 40, 160, 8)
    sk.flat(ctx, ak.KETCHUP)
    sk.burger(ctx, x - 35, y - 46, 14)
    for wx in (x - 48, x + 48):
        sk.circle(ctx, wx, y - 8, 15)
        sk.paint(ctx, hx("#3e3e46"), lw=3)
        sk.circle(ctx, wx, y - 8, 6)
        sk.paint(ctx, ak.CHROME, lw=1.5)
    sk.motion_lines(ctx, x - 90, y - 60, 3, 40, 12, ak.OUTLINE)


def s3_p3(ctx):
    sk.wall(ctx, "deli", stripe_y=150)
    # salami and cheese hanging at the sides
    for x in (40, 75, 400, 435):
        bc.line(ctx, x, 0, x, 40, ak.OUTLINE, 2)
        bc.rrect(ctx, x - 9, 40, 18, 56, 9)
        sk.paint(ctx, hx("#b0443a"), lw=2.5)
    # the businessman under the pointer (230) taps his watch
    sk.clock_face(ctx, 415, 176, 24)
    bc.line(ctx, 415, 176, 415, 158, ak.OUTLINE, 3)
    bc.line(ctx, 415, 176, 428, 182, ak.OUTLINE, 3)
    sk.figure(ctx, 2, 230, 118, 0.95, "impatient", "tap")
    sk.counter(ctx, 262, "deli")


def s3_p4(ctx):
    sk.wall(ctx, "deli", stripe_y=150)
    sk.counter(ctx, 262, "deli")
    sk.sign(ctx, 24, 30, 130, 44, "OPEN", "#2f7a52", size=28)
    # Bolt racing with sandwiches, a big stopwatch on his chest panel
    sk.motion_lines(ctx, 210, 150, 5, 90, 14, ak.shade(hx("#2f7a52"), -0.1))

    def sandwich(c, x, y):
        for k in range(2):
            bx = x - 44 + k * 88
            by = y - 2
            bc.rrect(c, bx - 18, by - 14, 36, 10, 5)
            sk.paint(c, ak.BUN, lw=2)
            c.rectangle(bx - 19, by - 5, 38, 5)
            sk.paint(c, ak.LETTUCE, lw=1.5)
            bc.rrect(c, bx - 18, by, 36, 9, 4)
            sk.paint(c, ak.BUN, lw=2)

    sk.bolt(ctx, 300, 170, 2.7, arms="side", eyes="happy", flame=True, hold=sandwich)
    # a stopwatch set to super speed
    sk.circle(ctx, 400, 70, 30)
    sk.paint(ctx, ak.CHROME, lw=3)
    sk.circle(ctx, 400, 70, 22)
    sk.paint(ctx, ak.WHITE, lw=2)
    ctx.move_to(400, 70)
    ctx.arc(400, 70, 22, -math.pi / 2, math.pi * 0.9)
    ctx.close_path()
    sk.flat(ctx, ak.KETCHUP, 0.75)
    bc.line(ctx, 400, 70, 400, 52, ak.OUTLINE, 3)
    bc.rrect(ctx, 394, 32, 12, 9, 2)
    sk.paint(ctx, ak.CHROME, lw=2)


# ---------------------------------------------------------------- story 4


def s4_p1(ctx):
    sk.wall(ctx, "deli", stripe_y=140)
    sk.clock_face(ctx, 237, 50, 26)
    bc.line(ctx, 237, 50, 237, 32, ak.OUTLINE, 3)
    bc.line(ctx, 237, 50, 250, 56, ak.OUTLINE, 3)
    kinds = [(1, "happy", "down", 60), (2, "delighted", "down", 165), (2, "impatient", "tap", 310),
             (1, "happy", "menu", 415)]
    for kind, mood, pose, x in kinds:
        sk.figure(ctx, kind, x, 122, 0.82, mood, pose)
    sk.counter(ctx, 262, "deli")
    for x in (100, 210, 360):
        sk.plate(ctx, x, 262, 24, lambda c, px, py, r: sk.burger(c, px, py + 4, r))


def s4_p2(ctx):
    sk.wall(ctx, "deli", stripe_y=150)
    # the ringmaster bursts in under the pointer (150)
    for i in range(10):
        a = -math.pi + i * math.pi / 9
        bc.line(ctx, 150 + math.cos(a) * 90, 200 + math.sin(a) * 90, 150 + math.cos(a) * 130,
                200 + math.sin(a) * 130, ak.MUSTARD, 5, 0.7)
    sk.figure(ctx, sk.Ringmaster(), 150, 96, 1.0, "delighted", "up")
    sk.figure(ctx, OWNER(), 380, 140, 0.85, "surprised", "down")
    sk.counter(ctx, 262, "deli")


def s4_p3(ctx):
    sk.sky(ctx, "#5aa9e6", "#bfe3f7", 200)
    sk.cloud(ctx, 380, 40, 0.8)
    sk.ground(ctx, 190, "#9bd05a")
    sk.building(ctx, "CIRCUS", 240, 200, 1.6)
    sk.bunting(ctx, 0, 120, 30, 30, ["#d8402f", "#f2b632", "#3aa6a0"])
    # balloons
    for x, y, c in ((420, 60, ak.KETCHUP), (440, 80, ak.MUSTARD), (400, 85, ak.TEAL)):
        bc.line(ctx, x, y + 16, 430, 170, ak.OUTLINE, 1.2)
        ak.ellipse(ctx, x, y, 13, 16)
        sk.paint(ctx, c, lw=2)
    sk.figure(ctx, 3, 70, 140, 0.62, "delighted", "wave", legs=True)
    sk.figure(ctx, 10, 390, 146, 0.6, "delighted", "up", legs=True)
    sk.figure(ctx, 7, 300, 152, 0.58, "happy", "down", legs=True)
    # a juggler's balls over the clown
    for k, (x, y) in enumerate(((40, 110), (70, 92), (100, 108))):
        sk.circle(ctx, x, y, 7)
        sk.paint(ctx, (ak.KETCHUP, ak.MUSTARD, ak.TEAL)[k], lw=2)


def s4_p4(ctx):
    sk.sky(ctx, "#f6e3d3", "#ecc9b4", H)
    for i in range(0, W, 60):
        bc.poly(ctx, [(i, 0), (i + 30, 0), (i + 15, H)])
        sk.flat(ctx, ak.KETCHUP, 0.18)
    sk.counter(ctx, 262, "circus")
    # Bolt juggling plates (badly), under the pointer (330)
    sk.bolt(ctx, 330, 214, 2.4, arms="up", eyes="worried")
    for k, (x, y, r) in enumerate(((268, 156, -0.4), (296, 136, 0.3), (392, 146, 0.8))):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(r)
        ak.ellipse(ctx, 0, 0, 18, 7)
        sk.paint(ctx, ak.WHITE, lw=2)
        ak.ellipse(ctx, 0, 0, 10, 3.5)
        sk.stroke(ctx, ak.CHROME, 1.2)
        ctx.restore()
    # one plate slipping away
    ctx.save()
    ctx.translate(228, 196)
    ctx.rotate(1.1)
    ak.ellipse(ctx, 0, 0, 18, 7)
    sk.paint(ctx, ak.WHITE, lw=2)
    ctx.restore()
    for k in range(3):
        bc.line(ctx, 236 + k * 7, 168 - k * 3, 244 + k * 7, 178 - k * 3, ak.OUTLINE, 2)
    sk.figure(ctx, 3, 90, 130, 0.8, "delighted", "down")


# ---------------------------------------------------------------- story 5


def s5_p1(ctx):
    sk.sky(ctx, "#9fcbe8", "#fde7b8", 200)
    sk.hills(ctx, 150, "#a8d46a", 10, 0.5, 2)
    sk.ground(ctx, 180, "#9bd05a")
    bc.poly(ctx, [(0, 170), (W, 158), (W, 172), (0, 186)])
    sk.paint(ctx, hx("#cbbfa8"), lw=2)
    # the circus wagons rolling off to the right
    for k in range(3):
        x = 300 + k * 62
        bc.rrect(ctx, x, 120 - k * 3, 56, 36, 5)
        sk.paint(ctx, (ak.KETCHUP, ak.MUSTARD, ak.TEAL)[k], lw=2)
        bc.poly(ctx, [(x - 2, 120 - k * 3), (x + 28, 104 - k * 3), (x + 58, 120 - k * 3)])
        sk.paint(ctx, ak.CREAM, lw=2)
        for wx in (x + 10, x + 46):
            sk.circle(ctx, wx, 158 - k * 3, 7)
            sk.paint(ctx, hx("#5a3a22"), lw=2)
    # the snack stand stays, busy as ever
    sk.building(ctx, "CIRCUS", 140, 220, 1.1)
    sk.figure(ctx, 7, 60, 150, 0.55, "happy", "down", legs=True)
    sk.figure(ctx, 10, 250, 150, 0.55, "delighted", "up", legs=True)
    for x, y in ((40, 80), (230, 60), (150, 40)):
        sk.sparkle(ctx, x, y, 10)


def _sportsbar_inside(ctx):
    sk.wall(ctx, "sportsbar", stripe_y=150)
    for x, c in ((30, "#2e5d3e"), (400, "#f2b632")):
        bc.poly(ctx, [(x, 20), (x + 50, 32), (x, 44)])
        sk.paint(ctx, hx(c), lw=2)
        bc.line(ctx, x, 18, x, 60, ak.OUTLINE, 3)


def s5_p2(ctx):
    _sportsbar_inside(ctx)

    def view(c):
        # the stadium across the road, its floodlights already on
        for x in (365, 440):
            sk.glow(c, x, 46, 26, "#fff3a0", 0.7)
        c.rectangle(350, 84, 105, 40)
        ak.ellipse(c, 402, 84, 54, 16)
        sk.paint(c, hx("#9aa0b0"), lw=2)
        ak.ellipse(c, 402, 84, 44, 9)
        sk.paint(c, hx("#4f9a3a"), lw=2)
        for x in (365, 440):
            bc.line(c, x, 120, x, 50, ak.OUTLINE, 3)
            c.rectangle(x - 9, 40, 18, 9)
            sk.paint(c, hx("#fff3a0"), lw=1.5)

    sk.window(ctx, 345, 20, 115, 100, "#4a4f8c", "#f59a5c", draw_view=view)
    # the manager (a fan in team colours) under the pointer (160)
    sk.figure(ctx, 12, 160, 110, 0.95, "delighted", "up")
    sk.figure(ctx, OWNER(), 380, 140, 0.82, "happy", "down")
    sk.counter(ctx, 262, "sportsbar")


def s5_p3(ctx):
    _sportsbar_inside(ctx)
    sk.floor(ctx, 262, "#b98a5e", "#a87a50", size=40)
    # the tip meter: a tall glass tube, half painted in stripes
    x0, y0, w, h = 300, 40, 60, 220
    bc.rrect(ctx, x0, y0, w, h, 26)
    sk.paint(ctx, hx("#d8eef0"), lw=3)
    ctx.save()
    bc.rrect(ctx, x0, y0, w, h, 26)
    ctx.clip()
    for k in range(0, 12):
        ctx.rectangle(x0, y0 + 100 + k * 20, w, 10)
        sk.flat(ctx, hx("#2e5d3e") if k % 2 else ak.MUSTARD)
        ctx.rectangle(x0, y0 + 110 + k * 20, w, 10)
        sk.flat(ctx, ak.MUSTARD if k % 2 else hx("#2e5d3e"))
    ctx.restore()
    bc.rrect(ctx, x0, y0, w, h, 26)
    sk.stroke(ctx, ak.OUTLINE, 3)
    bc.shine(ctx, x0 + 8, y0 + 14, 8, 70, 0.5)
    # paint cans
    for x, c in ((395, "#2e5d3e"), (430, "#f2b632")):
        bc.rrect(ctx, x - 15, 232, 30, 34, 3)
        sk.paint(ctx, ak.CHROME, lw=2.5)
        ak.ellipse(ctx, x, 234, 15, 5)
        sk.paint(ctx, hx(c), lw=2)
    # Bolt with a brush, drips of team paint on him
    hands = sk.bolt(ctx, 180, 160, 3.0, arms=("down", "point"), eyes="happy")
    hx_, hy_ = hands[1]
    bc.line(ctx, hx_, hy_, hx_ + 40, hy_ - 10, ak.OUTLINE, 8)
    bc.line(ctx, hx_, hy_, hx_ + 40, hy_ - 10, hx("#a0683a"), 4)
    bc.rrect(ctx, hx_ + 36, hy_ - 18, 18, 14, 3)
    sk.paint(ctx, ak.MUSTARD, lw=2)
    sk.circle(ctx, 160, 124, 4)
    sk.flat(ctx, hx("#2e5d3e"))
    sk.circle(ctx, 205, 176, 3)
    sk.flat(ctx, ak.MUSTARD)


def s5_p4(ctx):
    _sportsbar_inside(ctx)
    # the big screen with a green pitch
    bc.rrect(ctx, 140, 12, 200, 110, 6)
    sk.paint(ctx, hx("#2a2a32"), lw=3)
    ctx.rectangle(150, 22, 180, 90)
    sk.flat(ctx, hx("#4f9a3a"))
    for x in (150, 240):
        ctx.rectangle(x, 22, 1, 90)
    ctx.rectangle(150, 22, 180, 90)
    sk.stroke(ctx, ak.WHITE, 2)
    sk.circle(ctx, 240, 67, 18)
    sk.stroke(ctx, ak.WHITE, 2)
    sk.circle(ctx, 280, 60, 6)
    sk.paint(ctx, ak.WHITE, lw=1.5)
    # loud fans cheering at the counter
    sk.figure(ctx, 12, 80, 128, 0.85, "delighted", "up")
    sk.figure(ctx, 21, 240, 130, 0.85, "delighted", "fist")
    sk.figure(ctx, 11, 400, 132, 0.85, "happy", "wave")
    sk.counter(ctx, 262, "sportsbar")
    for x, y in ((160, 150), (320, 146)):
        for k in range(3):
            ctx.new_path()
            ctx.arc(x, y, 12 + k * 8, -2.4, -1.6) if x < 240 else ctx.arc(x, y, 12 + k * 8, -1.5, -0.7)
            sk.stroke(ctx, ak.KETCHUP, 3)


# ---------------------------------------------------------------- story 6


def s6_p1(ctx):
    sk.sky(ctx, "#1c2650", "#4a4f8c", 220)
    sk.stars(ctx, 6, 30, 160)
    for x, y, c in ((90, 60, "#f2b632"), (380, 50, "#d8402f"), (250, 30, "#6cb33f")):
        for i in range(12):
            a = i * math.pi / 6
            bc.line(ctx, x + math.cos(a) * 10, y + math.sin(a) * 10, x + math.cos(a) * 30, y + math.sin(a) * 30,
                    hx(c), 3)
    sk.ground(ctx, 215, "#3c6a4a")
    sk.building(ctx, "SPORTSBAR", 100, 226, 1.15)
    # fans lift the cup
    sk.figure(ctx, 12, 260, 120, 0.7, "delighted", "up", legs=True)
    sk.figure(ctx, 21, 410, 130, 0.66, "delighted", "up", legs=True)
    cx, cy = 335, 140
    bc.poly(ctx, [(cx - 24, cy - 40), (cx + 24, cy - 40), (cx + 14, cy - 6), (cx - 14, cy - 6)])
    sk.paint(ctx, ak.MUSTARD, lw=3)
    for s in (-1, 1):
        ctx.new_path()
        ctx.arc(cx + s * 26, cy - 30, 9, 0, 2 * math.pi)
        sk.stroke(ctx, ak.OUTLINE, 7)
        ctx.new_path()
        ctx.arc(cx + s * 26, cy - 30, 9, 0, 2 * math.pi)
        sk.stroke(ctx, ak.MUSTARD, 3.5)
    ctx.rectangle(cx - 5, cy - 6, 10, 14)
    sk.paint(ctx, ak.MUSTARD, lw=2.5)
    bc.rrect(ctx, cx - 16, cy + 8, 32, 10, 2)
    sk.paint(ctx, hx("#6b3b24"), lw=2.5)
    bc.shine(ctx, cx - 16, cy - 36, 5, 20, 0.5)
    # confetti
    import numpy as np
    rnd = np.random.RandomState(7)
    for _ in range(40):
        x, y = rnd.rand() * W, rnd.rand() * 200
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rnd.rand() * 3)
        ctx.rectangle(-3, -1.5, 6, 3)
        sk.flat(ctx, (ak.KETCHUP, ak.MUSTARD, ak.LETTUCE, ak.TEAL, ak.WHITE)[rnd.randint(5)])
        ctx.restore()


def _island(ctx, night=False):
    sk.sea(ctx, 150, "#2f6fa8" if night else "#3aa0d8", night=night)
    ak.ellipse(ctx, 240, 260, 300, 80)
    sk.paint(ctx, hx("#c9b27a") if night else hx("#f2dc9c"), lw=3)


def s6_p2(ctx):
    sk.sky(ctx, "#5ab8e6", "#d8f4fa", 170)
    sk.sun(ctx, 60, 50, 26)
    _island(ctx)
    sk.palm(ctx, 60, 250, 140)
    # a hut with a chef's hat sign: the cook is wanted
    sk.building(ctx, "BEACHHUT", 150, 236, 0.9)
    bc.rrect(ctx, 110, 120, 56, 36, 4)
    sk.paint(ctx, ak.CREAM, lw=2.5)
    for dx, dy, r in ((-8, 0, 7), (0, -5, 8), (8, 0, 7)):
        sk.circle(ctx, 138 + dx, 136 + dy, r)
    sk.paint(ctx, ak.WHITE, lw=1.8)
    ctx.rectangle(130, 138, 16, 8)
    sk.paint(ctx, ak.WHITE, lw=1.8)
    bc.text_path(ctx, "?", 176, 146, 28)
    sk.paint(ctx, ak.KETCHUP, lw=2)
    # Bolt on vacation, sun hat and shades, suitcase in hand, under the pointer (330)
    bc.rrect(ctx, 370, 205, 56, 44, 6)
    sk.paint(ctx, hx("#f07a4a"), lw=3)
    sk.bolt(ctx, 330, 200, 2.4, arms=("down", "side"), shades=True, hat=sk.sun_hat)
    bc.line(ctx, 385, 200, 410, 200, ak.OUTLINE, 4)


def s6_p3(ctx):
    sk.sky(ctx, "#5ab8e6", "#d8f4fa", 170)
    sk.cloud(ctx, 300, 40, 0.8)
    _island(ctx)
    sk.palm(ctx, 430, 250, 150, -0.12)
    sk.building(ctx, "BEACHHUT", 230, 246, 1.55)
    # the owner hangs a flower garland, Bolt carries a surfboard
    sk.figure(ctx, OWNER(), 80, 150, 0.65, "delighted", "wave", legs=True)
    ctx.save()
    ctx.translate(332, 166)
    ctx.rotate(-0.25)
    ak.ellipse(ctx, 0, 0, 14, 50)
    sk.paint(ctx, ak.MUSTARD, lw=2.5)
    ctx.rectangle(-14, -4, 28, 8)
    sk.flat(ctx, hx("#f07a4a"))
    ctx.restore()
    sk.bolt(ctx, 360, 188, 1.8, arms=("side", "down"), eyes="happy")


def s6_p4(ctx):
    sk.sky(ctx, "#141c3c", "#2c3e66", 170)
    sk.stars(ctx, 8, 50, 150)
    sk.moon(ctx, 60, 50, 18)
    _island(ctx, night=True)
    # the hut, the owner and Bolt looking out, all in the dark
    sk.building(ctx, "BEACHHUT", 120, 236, 1.1)
    sk.figure(ctx, OWNER(), 250, 142, 0.6, "look_r", "down", legs=True)
    sk.bolt(ctx, 318, 196, 1.7, arms=("down", "point"), eyes="wide")
    ctx.rectangle(0, 140, W, H - 140)
    sk.flat(ctx, hx("#1c2650"), 0.35)
    sk.lantern(ctx, 200, 130, 10, "#f07a4a")
    # the strange light blinking over the water
    sk.glow(ctx, 380, 90, 50, "#b8fff0", 0.55)
    sk.circle(ctx, 380, 90, 6)
    sk.flat(ctx, ak.WHITE)
    for a in range(8):
        t = a * math.pi / 4
        bc.line(ctx, 380 + math.cos(t) * 12, 90 + math.sin(t) * 12, 380 + math.cos(t) * 20, 90 + math.sin(t) * 20,
                hx("#b8fff0"), 2)
    for k, (x0, x1) in enumerate(((360, 400), (350, 410), (365, 395))):
        bc.line(ctx, x0, 156 + k * 8, x1, 156 + k * 8, hx("#b8fff0"), 3, 0.6 - k * 0.15)


# ---------------------------------------------------------------- story 7


def s7_p1(ctx):
    sk.wall(ctx, "beachhut", stripe_y=140)
    sk.window(ctx, 30, 16, 410, 96, "#5ab8e6", "#d8f4fa", draw_view=lambda c: sk.sea(c, 80))
    sk.figure(ctx, 14, 70, 130, 0.82, "delighted", "wave")
    sk.figure(ctx, 13, 230, 104, 1.05, "happy", "down")
    sk.figure(ctx, 6, 390, 128, 0.82, "happy", "down")
    sk.counter(ctx, 262, "beachhut")
    # flower garlands
    for x in (120, 330):
        for k in range(5):
            sk.circle(ctx, x + k * 9, 258 - (k % 2) * 3, 5)
            sk.paint(ctx, (hx("#f07a8a"), ak.MUSTARD, ak.WHITE)[k % 3], lw=1.2)


def _harbour(ctx, dusk=True):
    if dusk:
        sk.sky(ctx, "#4a4f8c", "#f59a5c", 190)
    else:
        sk.sky(ctx, "#141c3c", "#2c3e66", 190)
        sk.stars(ctx, 12, 40, 140)
    sk.mesas(ctx, 190, "#6a6a9a" if dusk else "#3a4470")
    sk.sea(ctx, 185, "#2f6fa8", night=not dusk)
    bc.poly(ctx, [(0, 240), (W, 228), (W, H), (0, H)])
    sk.paint(ctx, hx("#9c7a5a"), lw=3)


def _boat(ctx, x, y, s):
    bc.poly(ctx, [(x - 30 * s, y), (x + 30 * s, y), (x + 22 * s, y + 12 * s), (x - 22 * s, y + 12 * s)])
    sk.paint(ctx, ak.KETCHUP, lw=2)
    bc.poly(ctx, [(x, y - 2), (x, y - 40 * s), (x + 22 * s, y - 6 * s)])
    sk.paint(ctx, ak.CREAM, lw=2)


def s7_p2(ctx):
    _harbour(ctx)
    _boat(ctx, 400, 200, 1.0)
    _boat(ctx, 60, 206, 0.8)
    sk.building(ctx, "PAGODA", 240, 240, 1.55)
    ctx.move_to(0, 60)
    ctx.curve_to(150, 110, 330, 110, W, 60)
    sk.stroke(ctx, ak.OUTLINE, 2)
    for i in range(9):
        t = (i + 0.5) / 9
        sk.lantern(ctx, W * t, 60 + 50 * 4 * t * (1 - t) * 0.75 + 12, 9, ("#d8402f", "#f2b632")[i % 2])


def s7_p3(ctx):
    _harbour(ctx, dusk=False)
    # three lights in the sky, in a row
    for x, y in ((80, 40), (120, 30), (160, 44)):
        sk.glow(ctx, x, y, 26, "#b8fff0", 0.6)
        sk.circle(ctx, x, y, 4)
        sk.flat(ctx, ak.WHITE)
    sk.building(ctx, "PAGODA", 90, 236, 0.9, grey=0.2)
    sk.lantern(ctx, 190, 150, 10)
    # Bolt, worried, looks up (pointer 330); the owner beside him
    sk.bolt(ctx, 330, 200, 2.5, arms=("up", "down"), eyes="worried")
    for k in range(3):
        ctx.new_path()
        ctx.arc(330, 128, 8 + k * 7, -2.4, -0.7)
        sk.stroke(ctx, hx("#b8fff0"), 2.5, 0.9 - k * 0.25)
    sk.figure(ctx, OWNER(), 430, 168, 0.62, "look_l", "down", legs=True)


def s7_p4(ctx):
    _harbour(ctx, dusk=False)
    for x, y in ((390, 40), (420, 30), (448, 44)):
        sk.glow(ctx, x, y, 18, "#b8fff0", 0.45)
        sk.circle(ctx, x, y, 3)
        sk.flat(ctx, ak.WHITE)
    sk.building(ctx, "PAGODA", 237, 236, 1.5)
    for x in (40, 110, 364, 434):
        sk.lantern(ctx, x, 110 + (x % 3) * 6, 12, "#d8402f")
    # the owner cuts the ribbon with Bolt cheering
    bc.line(ctx, 0, 250, W, 250, ak.OUTLINE, 9)
    bc.line(ctx, 0, 250, W, 250, ak.KETCHUP, 5)
    sk.figure(ctx, OWNER(), 90, 168, 0.6, "delighted", "up", legs=True)
    sk.bolt(ctx, 400, 218, 1.7, arms="up", eyes="happy")


# ---------------------------------------------------------------- story 8


def s8_p1(ctx):
    _harbour(ctx, dusk=False)
    sk.building(ctx, "PAGODA", 237, 236, 1.5, grey=0.15)
    # the lights drop from the sky in beams
    for x, y in ((150, 30), (240, 16), (330, 30)):
        sk.beam(ctx, x, y, 10, 70, 200, 0.35)
        sk.glow(ctx, x, y, 28, "#b8fff0", 0.7)
        sk.circle(ctx, x, y, 6)
        sk.flat(ctx, ak.WHITE)
    # dishes stacked after the last dinner
    for k in range(4):
        ak.ellipse(ctx, 60, 236 - k * 6, 26, 7)
        sk.paint(ctx, ak.WHITE, lw=2)


def s8_p2(ctx):
    _harbour(ctx, dusk=False)
    sk.beam(ctx, 105, 110, 60, 150, 240, 0.3)
    sk.saucer(ctx, 105, 110, 1.35)
    sk.building(ctx, "PAGODA", 150, 244, 1.0)
    # the counter in front; Bolt peeks over it under the pointer (330)
    sk.bolt(ctx, 330, 236, 2.4, arms=("up", "up"), eyes="wide")
    t = sk.ui_theme("pagoda")
    ctx.rectangle(200, 262, 275, 80)
    sk.paint(ctx, hx(t["front"]), lw=3)
    bc.rrect(ctx, 194, 252, 290, 14, 4)
    sk.paint(ctx, hx(t["top"]), lw=3)
    for x, y in ((282, 150), (378, 150)):
        bc.text_path(ctx, "!", x, y, 26)
        sk.paint(ctx, ak.MUSTARD, lw=2)


SCENES = {
    "s0_p1": s0_p1, "s0_p2": s0_p2, "dudizizud_office": office, "s0_p5": s0_p5,
    "s1_p1": s1_p1, "s1_p2": s1_p2, "s1_p3": s1_p3, "s1_p4": s1_p4,
    "s2_p1": s2_p1, "s2_p2": s2_p2, "s2_p3": s2_p3, "s2_p4": s2_p4,
    "s3_p1": s3_p1, "s3_p2": s3_p2, "s3_p3": s3_p3, "s3_p4": s3_p4,
    "s4_p1": s4_p1, "s4_p2": s4_p2, "s4_p3": s4_p3, "s4_p4": s4_p4,
    "s5_p1": s5_p1, "s5_p2": s5_p2, "s5_p3": s5_p3, "s5_p4": s5_p4,
    "s6_p1": s6_p1, "s6_p2": s6_p2, "s6_p3": s6_p3, "s6_p4": s6_p4,
    "s7_p1": s7_p1, "s7_p2": s7_p2, "s7_p3": s7_p3, "s7_p4": s7_p4,
    "s8_p1": s8_p1, "s8_p2": s8_p2,
}
