"""Head-and-shoulders portraits of the 21 customer kinds (small and micro
strips), the story's three aliens (credits pictures, eyes and mouths), and the
company mascot of the loading screen."""
import functools
import math

import cairo
import numpy as np

import artkit as ak
import ui_kit as k

SKIN = [ak.hex_rgb(c) for c in ("#f6cfa8", "#e7b48a", "#c98c5e", "#8f5a3a")]
HAIR_BROWN = ak.hex_rgb("#7a4a2a")
HAIR_DARK = ak.hex_rgb("#3e2c22")
HAIR_BLONDE = ak.hex_rgb("#f0cd64")
HAIR_RED = ak.hex_rgb("#c8582a")
HAIR_WHITE = ak.hex_rgb("#eeeae2")
ALIEN = ak.hex_rgb("#8fd65a")

# per kind: skin, outfit colour, hair colour
KINDS = {
    0: ("Alien", ALIEN, ak.hex_rgb("#8b5fbf"), None),
    1: ("BizChick", SKIN[0], ak.hex_rgb("#6b7380"), HAIR_BROWN),
    2: ("BizDude", SKIN[1], ak.NIGHT, HAIR_DARK),
    3: ("Clown", ak.hex_rgb("#fbf6f0"), ak.hex_rgb("#f2b632"), ak.hex_rgb("#f08a24")),
    4: ("Cowboy", SKIN[1], ak.KETCHUP, HAIR_BROWN),
    5: ("Cowgirl", SKIN[0], ak.hex_rgb("#3aa6a0"), HAIR_BLONDE),
    6: ("Hippy", SKIN[1], ak.hex_rgb("#8b5fbf"), HAIR_BROWN),
    7: ("MomAndKid", SKIN[0], ak.hex_rgb("#f29bb3"), HAIR_RED),
    8: ("Punk", SKIN[0], ak.hex_rgb("#333844"), ak.hex_rgb("#e8458c")),
    9: ("Standard", SKIN[1], ak.KETCHUP, HAIR_BROWN),
    10: ("SchoolGirls", SKIN[0], ak.NIGHT, HAIR_DARK),
    11: ("Softball", SKIN[2], ak.TEAL, HAIR_DARK),
    12: ("SportsFan", SKIN[0], ak.hex_rgb("#4a7fd0"), HAIR_BLONDE),
    13: ("Sumo", SKIN[1], ak.hex_rgb("#3e4a8a"), HAIR_DARK),
    14: ("Surfer", SKIN[2], ak.hex_rgb("#2fb3c4"), HAIR_BLONDE),
    15: ("OldChap", SKIN[0], ak.hex_rgb("#7a5a3a"), HAIR_WHITE),
    16: ("Mimic", ak.hex_rgb("#fbf8f4"), ak.hex_rgb("#2c2c34"), HAIR_DARK),
    17: ("Skater", SKIN[1], ak.hex_rgb("#6cb33f"), HAIR_BROWN),
    18: ("Annoying", SKIN[0], SKIN[0], HAIR_RED),
    19: ("Ninja", SKIN[1], ak.hex_rgb("#2a2a3a"), None),
    20: ("DogBag", SKIN[0], ak.hex_rgb("#d8402f"), HAIR_BLONDE),
}


def _eyes(ctx, cx, cy, gap=8.0, r=2.6, glasses=False, shades=False):
    for sx in (-1, 1):
        if shades:
            k.rrect(ctx, cx + sx * gap - 6, cy - 3.5, 12, 7, 3)
            k.set_rgb(ctx, ak.hex_rgb("#222a3a"))
            ctx.fill_preserve()
            ak.stroke_outline(ctx, 1.2)
            continue
        k.ellipse(ctx, cx + sx * gap, cy, r * 0.85, r * 1.15)
        k.set_rgb(ctx, k.OUT)
        ctx.fill()
        k.circle(ctx, cx + sx * gap - r * 0.3, cy - r * 0.4, r * 0.35)
        k.set_rgb(ctx, ak.WHITE)
        ctx.fill()
        if glasses:
            k.circle(ctx, cx + sx * gap, cy, 5.5)
            ctx.set_line_width(1.4)
            k.set_rgb(ctx, k.OUT)
            ctx.stroke()
    if shades:
        ctx.move_to(cx - gap + 6, cy - 1)
        ctx.line_to(cx + gap - 6, cy - 1)
        ctx.set_line_width(1.5)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()


def _smile(ctx, cx, cy, w=7.0, open_=False):
    ctx.new_path()
    if open_:
        ctx.move_to(cx - w, cy)
        ctx.curve_to(cx - w * 0.6, cy + w * 0.9, cx + w * 0.6, cy + w * 0.9, cx + w, cy)
        ctx.close_path()
        k.set_rgb(ctx, ak.hex_rgb("#8a2a22"))
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 1.3)
    else:
        ctx.arc(cx, cy - w * 0.5, w, math.radians(30), math.radians(150))
        ctx.set_line_width(1.6)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()


def _head(ctx, cx, cy, r, skin, ry=None):
    k.ellipse(ctx, cx, cy, r, ry or r * 1.05)
    k.fill_stroke(ctx, skin, 2, (cx - r, cy - r, cx + r, cy + r), dark=-0.15, light=0.15)


def _shoulders(ctx, cx, top, w, color, bottom=84):
    ctx.new_path()
    ctx.move_to(cx - w / 2, bottom + 2)
    ctx.curve_to(cx - w / 2, top + 6, cx - w * 0.3, top, cx, top)
    ctx.curve_to(cx + w * 0.3, top, cx + w / 2, top + 6, cx + w / 2, bottom + 2)
    ctx.close_path()
    k.fill_stroke(ctx, color, 2, (cx - w / 2, top, cx + w / 2, bottom))


def _cheeks(ctx, cx, cy, gap=12):
    for sx in (-1, 1):
        k.ellipse(ctx, cx + sx * gap, cy, 3.2, 2)
        k.set_rgb(ctx, ak.hex_rgb("#f08a8a"), 0.55)
        ctx.fill()


def _hair_cap(ctx, cx, cy, r, color, fringe=0.25):
    ctx.new_path()
    ctx.arc(cx, cy, r * 1.04, math.pi * 1.02, math.pi * 1.98)
    ctx.curve_to(cx + r * 0.7, cy - r * fringe, cx - r * 0.2, cy - r * (fringe + 0.25), cx - r * 1.04, cy)
    ctx.close_path()
    k.fill_stroke(ctx, color, 2, (cx - r, cy - r, cx + r, cy))


def portrait(ctx, kind):
    """Draws kind `kind` in a 100 x 84 frame (bottom edge at y 84)."""
    name, skin, outfit, hair = KINDS[kind]
    cx, cy, r = 50, 38, 21
    if kind == 0:
        _shoulders(ctx, cx, 66, 58, outfit)
        # antennae
        for sx in (-1, 1):
            ctx.move_to(cx + sx * 8, 16)
            ctx.line_to(cx + sx * 16, 2)
            ctx.set_line_width(2)
            k.set_rgb(ctx, k.OUT)
            ctx.stroke()
            k.circle(ctx, cx + sx * 16, 3, 3.5)
            k.fill_stroke(ctx, ak.MUSTARD, 1.4)
        _head(ctx, cx, 38, 25, skin, 23)
        for sx in (-1, 1):
            k.ellipse(ctx, cx + sx * 10, 36, 6.5, 8.5)
            k.fill_stroke(ctx, k.OUT, 1, None)
            k.circle(ctx, cx + sx * 10 - 2, 33, 2.2)
            k.set_rgb(ctx, ak.WHITE)
            ctx.fill()
        _smile(ctx, cx, 52, 6)
        return
    if kind == 13:
        _shoulders(ctx, cx, 58, 96, skin)
        # belt band visible at the bottom
        ctx.rectangle(2, 78, 96, 6)
        k.set_rgb(ctx, outfit)
        ctx.fill()
        _head(ctx, cx, 38, 22, skin)
        _hair_cap(ctx, cx, 36, 22, hair, 0.5)
        k.ellipse(ctx, cx, 14, 6, 5)
        k.fill_stroke(ctx, hair, 1.6)
        _eyes(ctx, cx, 40, 8, 2.3)
        _cheeks(ctx, cx, 47, 13)
        _smile(ctx, cx, 51, 5)
        return
    if kind == 10:
        for dx, hc, sk in ((-22, HAIR_DARK, SKIN[0]), (22, HAIR_RED, SKIN[1])):
            _shoulders(ctx, cx + dx, 64, 44, outfit)
            ctx.move_to(cx + dx - 6, 64)
            ctx.line_to(cx + dx, 72)
            ctx.line_to(cx + dx + 6, 64)
            k.set_rgb(ctx, ak.WHITE)
            ctx.fill()
            for sx in (-1, 1):
                k.ellipse(ctx, cx + dx + sx * 18, 42, 4.5, 9)
                k.fill_stroke(ctx, hc, 1.6)
            _head(ctx, cx + dx, 40, 16, sk)
            _hair_cap(ctx, cx + dx, 38, 16, hc, 0.35)
            _eyes(ctx, cx + dx, 42, 6, 2.0)
            _smile(ctx, cx + dx, 49, 4)
        return
    if kind == 7:
        _shoulders(ctx, cx - 8, 64, 60, outfit)
        # mother's long hair behind
        k.ellipse(ctx, cx - 8, 44, 24, 26)
        k.fill_stroke(ctx, hair, 2)
        _head(ctx, cx - 8, 38, 19, skin)
        _hair_cap(ctx, cx - 8, 36, 19, hair, 0.3)
        _eyes(ctx, cx - 8, 40, 7, 2.3)
        _smile(ctx, cx - 8, 48, 5)
        # the kid on her arm
        _shoulders(ctx, cx + 26, 72, 26, ak.hex_rgb("#6cb33f"))
        _head(ctx, cx + 26, 60, 12, SKIN[0])
        _hair_cap(ctx, cx + 26, 58, 12, HAIR_BLONDE, 0.3)
        _eyes(ctx, cx + 26, 61, 4.5, 1.7)
        _smile(ctx, cx + 26, 66, 3)
        return
    if kind == 20:
        _shoulders(ctx, cx - 8, 64, 60, outfit)
        k.ellipse(ctx, cx - 8, 42, 23, 24)
        k.fill_stroke(ctx, hair, 2)
        _head(ctx, cx - 8, 38, 19, skin)
        _hair_cap(ctx, cx - 8, 35, 19, hair, 0.45)
        _eyes(ctx, cx - 8, 39, 7, shades=True)
        _smile(ctx, cx - 8, 48, 5)
        # bag with the dog peeking out
        k.rrect(ctx, cx + 12, 62, 34, 24, 6)
        k.fill_stroke(ctx, ak.hex_rgb("#f29bb3"), 2)
        k.ellipse(ctx, cx + 29, 56, 11, 9)
        k.fill_stroke(ctx, ak.hex_rgb("#e8d2b0"), 1.8)
        for sx in (-1, 1):
            k.ellipse(ctx, cx + 29 + sx * 9, 52, 3.5, 6)
            k.fill_stroke(ctx, ak.hex_rgb("#a0703a"), 1.4)
        _eyes(ctx, cx + 29, 55, 4, 1.5)
        k.circle(ctx, cx + 29, 59, 1.8)
        k.set_rgb(ctx, k.OUT)
        ctx.fill()
        return
    # ordinary single figures
    width = 64
    _shoulders(ctx, cx, 64, width, outfit)
    # clothes details
    if kind in (1, 2):
        ctx.move_to(cx - 8, 64)
        ctx.line_to(cx, 76)
        ctx.line_to(cx + 8, 64)
        ctx.close_path()
        k.set_rgb(ctx, ak.WHITE)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 1.2)
        if kind == 2:
            ctx.move_to(cx - 2.5, 66)
            ctx.line_to(cx + 2.5, 66)
            ctx.line_to(cx + 3.5, 82)
            ctx.line_to(cx, 85)
            ctx.line_to(cx - 3.5, 82)
            ctx.close_path()
            k.fill_stroke(ctx, ak.KETCHUP, 1.2)
    if kind == 3:
        for (x, y) in ((cx - 18, 74), (cx + 14, 72), (cx - 2, 80), (cx + 26, 82)):
            k.circle(ctx, x, y, 3.5)
            k.set_rgb(ctx, ak.KETCHUP)
            ctx.fill()
        # ruff collar
        for i in range(7):
            k.circle(ctx, cx - 18 + i * 6, 64, 4.5)
            k.fill_stroke(ctx, ak.WHITE, 1.2)
    if kind == 12:
        ctx.rectangle(cx - 22, 62, 44, 8)
        k.set_rgb(ctx, ak.MUSTARD)
        ctx.fill()
        for i in range(4):
            ctx.rectangle(cx - 22 + i * 12, 62, 6, 8)
        k.set_rgb(ctx, ak.KETCHUP)
        ctx.fill()
    if kind == 14:
        for (x, y) in ((cx - 16, 74), (cx + 12, 78), (cx + 22, 70)):
            k.sparkle_path(ctx, x, y, 5, 0.5)
            k.set_rgb(ctx, ak.hex_rgb("#fbe06a"))
            ctx.fill()
    if kind == 15:
        # bow tie
        for sx in (-1, 1):
            ctx.move_to(cx, 66)
            ctx.line_to(cx + sx * 8, 62)
            ctx.line_to(cx + sx * 8, 70)
            ctx.close_path()
            k.fill_stroke(ctx, ak.KETCHUP, 1.2)
    if kind == 16:
        for i in range(3):
            ctx.rectangle(cx - 30, 70 + i * 6, 60, 3)
        k.set_rgb(ctx, ak.WHITE)
        ctx.fill()
    if kind == 18:
        # shirtless: gold chain
        ctx.new_path()
        ctx.arc(cx, 60, 12, math.radians(30), math.radians(150))
        ctx.set_line_width(2.2)
        k.set_rgb(ctx, ak.MUSTARD)
        ctx.stroke()
    # long hair behind the head
    if kind in (5, 6, 1):
        k.ellipse(ctx, cx, 46 if kind != 1 else 40, 24, 24 if kind != 1 else 20)
        k.fill_stroke(ctx, hair, 2)
    if kind == 5:
        for sx in (-1, 1):
            k.rrect(ctx, cx + sx * 20 - 4, 44, 8, 24, 4)
            k.fill_stroke(ctx, hair, 1.5)
    _head(ctx, cx, cy, r, skin)
    if kind == 19:
        # hood covering everything but an eye slit
        k.ellipse(ctx, cx, cy, r + 1, r * 1.05 + 1)
        k.fill_stroke(ctx, outfit, 2)
        k.rrect(ctx, cx - 15, cy - 6, 30, 11, 5)
        k.set_rgb(ctx, skin)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 1.4)
        _eyes(ctx, cx, cy - 0.5, 7, 2.2)
        ctx.move_to(cx + 18, cy - 12)
        ctx.line_to(cx + 30, cy - 18)
        ctx.line_to(cx + 28, cy - 8)
        ctx.set_line_width(4)
        k.set_rgb(ctx, ak.KETCHUP)
        ctx.stroke()
        return
    # hair and hats
    if kind == 1:
        _hair_cap(ctx, cx, cy - 2, r, hair, 0.35)
        k.circle(ctx, cx, cy - r - 3, 7)
        k.fill_stroke(ctx, hair, 1.6)
    elif kind == 2:
        _hair_cap(ctx, cx, cy - 3, r, hair, 0.55)
    elif kind == 3:
        for sx in (-1, 1):
            for j in range(3):
                k.circle(ctx, cx + sx * (r + 2 - j * 2), cy - 8 + j * 8, 7)
                k.fill_stroke(ctx, hair, 1.6)
    elif kind in (4, 5):
        hat = ak.hex_rgb("#9a6a3f") if kind == 4 else ak.hex_rgb("#e86aa0")
        k.ellipse(ctx, cx, cy - 14, 36, 6)
        k.fill_stroke(ctx, hat, 2)
        ctx.new_path()
        ctx.move_to(cx - 17, cy - 14)
        ctx.curve_to(cx - 18, cy - 36, cx - 6, cy - 34, cx, cy - 30)
        ctx.curve_to(cx + 6, cy - 34, cx + 18, cy - 36, cx + 17, cy - 14)
        ctx.close_path()
        k.fill_stroke(ctx, hat, 2)
        ctx.rectangle(cx - 17, cy - 19, 34, 4)
        k.set_rgb(ctx, ak.shade(hat, -0.35))
        ctx.fill()
    elif kind == 6:
        _hair_cap(ctx, cx, cy - 2, r, hair, 0.45)
        ctx.rectangle(cx - r, cy - 14, 2 * r, 4)
        k.set_rgb(ctx, ak.KETCHUP)
        ctx.fill()
        k.sparkle_path(ctx, cx + 14, cy - 12, 6, 0.7)
        k.fill_stroke(ctx, ak.MUSTARD, 1)
    elif kind == 8:
        for i in range(5):
            x = cx - 8 + i * 4
            ctx.move_to(x - 3, cy - 16)
            ctx.line_to(x + 1, cy - 44 + abs(i - 2) * 4)
            ctx.line_to(x + 4, cy - 16)
            ctx.close_path()
            k.fill_stroke(ctx, hair if i % 2 == 0 else ak.LETTUCE, 1.4)
        _hair_cap(ctx, cx, cy - 2, r, ak.hex_rgb("#3a3040"), 0.75)
    elif kind in (9, 18):
        _hair_cap(ctx, cx, cy - 2, r, hair, 0.4)
    elif kind == 11:
        _hair_cap(ctx, cx, cy - 4, r, outfit, 0.65)
        k.ellipse(ctx, cx - 14, cy - 12, 14, 4)
        k.fill_stroke(ctx, outfit, 1.8)
        k.ellipse(ctx, cx + r - 2, cy + 6, 5, 12)
        k.fill_stroke(ctx, hair, 1.6)
    elif kind == 12:
        _hair_cap(ctx, cx, cy - 4, r, ak.hex_rgb("#4a7fd0"), 0.7)
        k.circle(ctx, cx, cy - r - 6, 5)
        k.fill_stroke(ctx, ak.MUSTARD, 1.5)
        for sx in (-1, 1):
            ctx.move_to(cx + sx * 13, cy + 4)
            ctx.line_to(cx + sx * 13, cy + 10)
            ctx.set_line_width(3)
            k.set_rgb(ctx, ak.KETCHUP if sx < 0 else ak.MUSTARD)
            ctx.stroke()
    elif kind == 14:
        for i in range(6):
            ctx.move_to(cx - r + i * 8, cy - 16)
            ctx.line_to(cx - r + 4 + i * 8, cy - 2)
            ctx.line_to(cx - r + 8 + i * 8, cy - 16)
        _hair_cap(ctx, cx, cy - 2, r, hair, 0.55)
    elif kind == 15:
        for sx in (-1, 1):
            k.ellipse(ctx, cx + sx * 19, cy - 2, 5, 8)
            k.fill_stroke(ctx, hair, 1.5)
    elif kind == 16:
        k.ellipse(ctx, cx + 4, cy - 18, 22, 7)
        k.fill_stroke(ctx, ak.hex_rgb("#2c2c34"), 2)
        k.circle(ctx, cx + 4, cy - 25, 2.5)
        k.fill_stroke(ctx, ak.hex_rgb("#2c2c34"), 1)
    elif kind == 17:
        ctx.new_path()
        ctx.arc(cx, cy - 2, r + 3, math.pi, 2 * math.pi)
        ctx.close_path()
        k.fill_stroke(ctx, ak.hex_rgb("#f08a24"), 2)
        for i in range(3):
            ctx.rectangle(cx - 10 + i * 8, cy - 22, 3, 8)
        k.set_rgb(ctx, ak.WHITE, 0.8)
        ctx.fill()
    # faces
    if kind == 15:
        _eyes(ctx, cx, cy + 1, 8, 2.0, glasses=True)
        for sx in (-1, 1):
            k.ellipse(ctx, cx + sx * 6, cy + 11, 7, 3.2)
            k.fill_stroke(ctx, hair, 1.2)
        return
    if kind == 18:
        _eyes(ctx, cx, cy + 1, 8, shades=True)
        _smile(ctx, cx, cy + 11, 7, open_=True)
        return
    if kind == 16:
        _eyes(ctx, cx, cy + 1, 8, 2.4)
        ctx.move_to(cx - 6, cy + 12)
        ctx.line_to(cx + 6, cy + 12)
        ctx.set_line_width(1.8)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()
        return
    _eyes(ctx, cx, cy + 1, 8, 2.5)
    if kind == 3:
        k.circle(ctx, cx, cy + 7, 4.5)
        k.fill_stroke(ctx, ak.KETCHUP, 1.4)
        _smile(ctx, cx, cy + 13, 8, open_=True)
        return
    if kind == 4:
        for sx in (-1, 1):
            k.ellipse(ctx, cx + sx * 5, cy + 10, 6, 2.6)
            k.fill_stroke(ctx, HAIR_BROWN, 1.1)
        return
    _cheeks(ctx, cx, cy + 8, 13)
    _smile(ctx, cx, cy + 11, 6)


def _own_portrait(w, h, kind, micro):
    surf, ctx = k.new(w, h)
    if micro:
        s = 0.3 if kind not in (7, 10, 13, 20) else 0.21
        ctx.translate(w / 2 - 50 * s, h - 84 * s + (2 if kind in (7, 10, 13, 20) else 3))
        ctx.scale(s, s)
    else:
        ctx.scale(w / 100, h / 84)
    portrait(ctx, kind)
    return ak.to_rgba(surf)


@functools.lru_cache(maxsize=None)
def _board_figures():
    """Cel 0 of the 21 board figures (with the dog in the bag), when the
    play-field drawings are at hand, so that the portraits show the very
    same people; None otherwise."""
    try:
        import board_customers as bcu
    except ImportError:
        return None
    cels = []
    for kind in range(21):
        cel = bcu.figure_cels(kind)[0]
        if kind == 20:
            dog = bcu.dog_cels()[1]
            surf = ak.from_rgba(cel)
            ctx = cairo.Context(surf)
            k.paste(ctx, dog, -5, 62)
            cel = ak.to_rgba(surf)
        cels.append((cel, bcu.HEAD[kind], getattr(bcu, "NEED", {}).get(kind, 0)))
    return cels


# crop height (figure pixels) of the head-and-shoulders view, per kind
CROP_H = {7: 118, 10: 130, 13: 122, 20: 124}
MICRO_CROP_H = {7: 70, 10: 92, 13: 62, 20: 70}


def _crop_portrait(cel, head, w, h, crop_h, skip=0):
    """Scales the part of a figure cel around its head into w x h; `skip`
    leaves out that many rows above the head (hats, crests, antennae)."""
    alpha = cel[:, :, 3]
    rows = np.nonzero(alpha.max(axis=1) > 40)[0]
    top = max(0, int(rows[0]) - 2) if len(rows) else 0
    top += skip
    crop_w = crop_h * w / h
    cx = min(max(head[0], crop_w / 2), cel.shape[1] - crop_w / 2) if crop_w < cel.shape[1] else cel.shape[1] / 2
    surf, ctx = k.new(w, h)
    s = h / crop_h
    ctx.scale(s, s)
    ctx.translate(-(cx - crop_w / 2), -top)
    src = ak.from_rgba(np.ascontiguousarray(cel))
    ctx.set_source_surface(src, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_GOOD)
    ctx.paint()
    return ak.to_rgba(surf)


def portrait_cels(w, h, micro):
    figures = _board_figures()
    cels = []
    for kind in range(21):
        if figures is None:
            cels.append(_own_portrait(w, h, kind, micro))
        else:
            cel, head, need = figures[kind]
            crop = (MICRO_CROP_H if micro else CROP_H).get(kind, 52 if micro else 96)
            skip = int(need * 0.6) if micro else 0
            cels.append(_crop_portrait(cel, head, w, h, crop, skip))
    return cels


def strip_small():
    """21 rows of 62 x 52."""
    return ak.strip(portrait_cels(62, 52, False), rows=21)


def strip_micro():
    """21 rows of 20 x 22: the head and a little of the shoulders."""
    return ak.strip(portrait_cels(20, 22, True), rows=21)


# ---------------------------------------------------------------- aliens

ALIEN_COLORS = [ak.hex_rgb("#8fd65a"), ak.hex_rgb("#6fcfd0"), ak.hex_rgb("#c39be8")]
# the three aliens of the story's end: side, colour, size, top-left of their eye cels
STORY_ALIENS = [("LEFT", 1, 0.9, (70, 103)), ("CENTER", 0, 1.0, (207, 119)), ("RIGHT", 2, 0.95, (344, 109))]


def alien_body(ctx, cx, base, scale, color, suit=ak.hex_rgb("#8b5fbf"), eyes=True, mouth=True):
    """A little alien: round head with antennae over a small body; base = the
    bottom of the body."""
    ctx.save()
    ctx.translate(cx, base)
    ctx.scale(scale, scale)
    # body
    ctx.new_path()
    ctx.move_to(-26, 0)
    ctx.curve_to(-26, -40, 26, -40, 26, 0)
    ctx.close_path()
    k.fill_stroke(ctx, suit, 3, (-26, -40, 26, 0))
    k.circle(ctx, 0, -18, 6)
    k.fill_stroke(ctx, ak.MUSTARD, 2)
    # antennae
    for sx in (-1, 1):
        ctx.move_to(sx * 10, -88)
        ctx.line_to(sx * 20, -108)
        ctx.set_line_width(3)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()
        k.circle(ctx, sx * 20, -109, 5)
        k.fill_stroke(ctx, ak.MUSTARD, 2)
    # head
    k.ellipse(ctx, 0, -64, 34, 30)
    k.fill_stroke(ctx, color, 3, (-34, -94, 34, -34))
    ak.highlight(ctx, -16, -82, 9, 5, 0.45)
    if eyes:
        alien_eyes(ctx, 0, -68, 1.0, 0)
    if mouth:
        alien_mouth(ctx, 0, -48, 1.0, 0)
    ctx.restore()


def alien_eyes(ctx, cx, cy, s, phase):
    """Two big eyes; phase 0 open, 1 half, 2 closed, 3 glance left, 4 glance right."""
    for sx in (-1, 1):
        ex = cx + sx * 13 * s
        ry = 11 * s * (1, 0.55, 0.12, 1, 1)[phase]
        k.ellipse(ctx, ex, cy, 9 * s, max(ry, 1.2 * s))
        k.set_rgb(ctx, ak.WHITE)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 2 * s)
        if phase != 2:
            px = ex + (0, 0, 0, -3.5, 3.5)[phase] * s
            k.circle(ctx, px, cy + 1 * s, min(5 * s, ry * 0.7))
            k.set_rgb(ctx, k.OUT)
            ctx.fill()
            k.circle(ctx, px - 1.5 * s, cy - 1.5 * s, 1.6 * s)
            k.set_rgb(ctx, ak.WHITE)
            ctx.fill()


def alien_mouth(ctx, cx, cy, s, phase):
    """phase 0 closed smile, 1 a little open, 2 open, 3 wide open."""
    if phase == 0:
        ctx.new_path()
        ctx.arc(cx, cy - 5 * s, 8 * s, math.radians(30), math.radians(150))
        ctx.set_line_width(2.5 * s)
        k.set_rgb(ctx, k.OUT)
        ctx.stroke()
    else:
        k.ellipse(ctx, cx, cy, (5 + 2 * phase) * s, (1 + 2.2 * phase) * s)
        k.set_rgb(ctx, ak.hex_rgb("#6a2a30"))
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 2 * s)


def credit_aliens(variant):
    surf, ctx = k.new(160, 162)
    order = [(40, 0.62, 1), (120, 0.62, 2), (80, 0.8, 0)] if variant == 0 else \
        [(38, 0.6, 2), (122, 0.6, 0), (80, 0.78, 1)]
    for cx, s, ci in order:
        alien_body(ctx, cx, 160, s, ALIEN_COLORS[ci])
    return surf


def _feature_strip(cw, ch, looks, color, rx, ry, draw_look):
    """`looks` cels of cw x ch stacked: each a patch of the alien's skin
    colour (covering the feature baked into the background) with one look
    of the feature drawn on it."""
    surf, ctx = k.new(cw, ch * looks)
    for i in range(looks):
        ctx.save()
        ctx.translate(0, ch * i)
        k.ellipse(ctx, cw / 2, ch / 2, rx, ry)
        k.set_rgb(ctx, color)
        ctx.fill()
        draw_look(ctx, i)
        ctx.restore()
    return surf


def eye_strip(ci, scale, spot):
    """5 cels of 60 x 28: open, half shut, shut, glancing left and right.
    The story's background has the open eyes; the scene shows a cel only
    while an alien blinks or glances, so each cel carries a patch of the
    alien's own head (drawn exactly as in the background, clipped to the
    eye area) that covers the eyes beneath."""
    ex, ey = spot
    surf, ctx = k.new(60, 28 * 5)
    for i in range(5):
        ctx.save()
        ctx.translate(0, 28 * i)
        ctx.save()
        k.ellipse(ctx, 30, 14, min(29.0, 27 * scale + 2), min(13.8, 12.5 * scale + 1))
        ctx.clip()
        ctx.translate(-ex, -ey)
        alien_body(ctx, ex + 30, ey + 14 + 68 * scale, scale, ALIEN_COLORS[ci], eyes=False, mouth=False)
        ctx.restore()
        alien_eyes(ctx, 30, 14, scale, i)
        ctx.restore()
    return surf


def mouth_strip(color):
    """4 cels of 40 x 20: closed smile, a little open, open, wide open."""
    return _feature_strip(40, 20, 4, color, 19, 9.5, lambda ctx, i: alien_mouth(ctx, 20, 9, 0.9, i))


# ---------------------------------------------------------------- mascot

def mascot():
    """The company mascot: a cheerful little frog chef, 60 x 90."""
    surf, ctx = k.new(60, 90)
    green = ak.LETTUCE
    # legs
    for sx in (-1, 1):
        k.ellipse(ctx, 30 + sx * 11, 84, 10, 5)
        k.fill_stroke(ctx, green, 2)
    # body with apron
    k.ellipse(ctx, 30, 66, 18, 19)
    k.fill_stroke(ctx, green, 2)
    ctx.move_to(18, 60)
    ctx.line_to(42, 60)
    ctx.curve_to(42, 80, 18, 80, 18, 60)
    ctx.close_path()
    k.fill_stroke(ctx, ak.WHITE, 1.6)
    # head
    k.ellipse(ctx, 30, 40, 22, 15)
    k.fill_stroke(ctx, green, 2)
    for sx in (-1, 1):
        k.circle(ctx, 30 + sx * 11, 29, 7.5)
        k.fill_stroke(ctx, green, 2)
        k.circle(ctx, 30 + sx * 11, 29, 4)
        k.set_rgb(ctx, ak.WHITE)
        ctx.fill()
        k.circle(ctx, 30 + sx * 11 + 0.8, 29.5, 2.4)
        k.set_rgb(ctx, k.OUT)
        ctx.fill()
    ctx.new_path()
    ctx.arc(30, 40, 12, math.radians(20), math.radians(160))
    ctx.set_line_width(2)
    k.set_rgb(ctx, k.OUT)
    ctx.stroke()
    # chef hat
    for (x, y, r) in ((22, 12, 7), (30, 9, 8), (38, 12, 7)):
        k.circle(ctx, x, y, r)
        k.fill_stroke(ctx, ak.WHITE, 1.6)
    k.rrect(ctx, 20, 13, 20, 9, 2)
    k.fill_stroke(ctx, ak.WHITE, 1.6)
    # waving arm
    ctx.move_to(46, 60)
    ctx.curve_to(54, 56, 56, 48, 54, 42)
    k.double_stroke(ctx, 7, k.OUT, 4, green)
    return surf


def draw(save):
    save("CUSTOMERS_SMALL", strip_small())
    save("CUSTOMERS_MICRO", strip_micro())
    save("STORYEND_CREDIT_ALIENS", credit_aliens(0))
    save("STORYEND_CREDIT_ALIENS_2", credit_aliens(1))
    for side, ci, scale, spot in STORY_ALIENS:
        save(f"STORYEND_ALIEN_{side}_EYES", eye_strip(ci, scale, spot))
        save(f"STORYEND_ALIEN_{side}_MOUTH", mouth_strip(ALIEN_COLORS[ci]))
    save("LOADING_ZEPTU_PERSON", mascot())
