"""Customer figures: one vertical strip of 160 x 162 cels per kind, drawn
from the top of the head down past the waist, the top centre of the head at
the kind's head point. Each kind has its own silhouette (hat, hair, body)
and signature colour; the cels show its moods (idle blinks and glances,
impatience, anger, delight) while the body stays on its spot.
"""
import math


import artkit as ak
import board_common as bc

CW, CH = 160, 162
hx = ak.hex_rgb

SKIN = {"light": hx("#f6c9a0"), "tan": hx("#d99a6c"), "brown": hx("#a86b45"), "pale": hx("#fbe3cf"),
        "green": hx("#8fd16a"), "mime": hx("#f8f6f0"), "sunburn": hx("#f2a782")}

# Cel roles per kind: cel count, idle, angry (transition + loop), happy,
# unhappy hold, reading cels, unused cels.
ROLES = {
    0: (11, [0, 1, 2, 3], [0, 1, 4, 5], [7, 8, 9, 10], 4, [], [6]),
    1: (6, [1, 2], [0, 1, 2], [0, 3, 4, 5], 0, [], []),
    2: (10, [1, 2, 3], [0, 1, 2, 3], [0, 4, 5, 6, 7, 8, 9], 0, [], []),
    3: (12, [0, 1, 2], [0, 3, 4, 5, 6], [0, 7, 8, 9, 10, 11], 6, [], []),
    4: (10, [0, 1, 2, 3], [0, 1, 2, 3, 4, 5], [0, 6, 7, 8, 9], 0, [], []),
    5: (8, [0, 1, 2, 3, 4], [0, 1, 2, 3, 4], [0, 5, 6, 7], 3, [], []),
    6: (8, [0, 4, 5, 6], [0, 1, 2, 3], [0, 4, 5, 6, 7], 3, [], []),
    7: (5, [0, 1, 2], [2, 0, 1], [0, 3, 4], 2, [], []),
    8: (11, [0, 1, 2, 3, 4], [0, 1, 2], [8, 9, 10], 0, [], [5, 6, 7]),
    9: (8, [0, 3, 4], [0, 1, 2, 3], [0, 4, 5, 6, 7], 0, [], []),
    10: (7, [0, 1, 2], [0, 1, 2], [0, 3, 4, 5, 6], 0, [], []),
    11: (10, [0, 1, 2, 3], [0, 1, 2, 3, 4], [5, 6, 7, 8, 9], 0, [], []),
    12: (10, [0, 6], [0, 1, 2, 3, 4, 5], [0, 6, 7, 8, 9], 5, [], []),
    13: (9, [0, 7, 8], [0, 1, 2, 3, 4], [0, 5, 6], 0, [], []),
    14: (7, [1, 2, 3, 4], [4, 1, 2, 3, 0], [0, 5, 6], 4, [], []),
    15: (21, [0, 1, 2, 3], [8, 9, 10, 11, 0], [13, 14, 15], 0, [16, 17, 18, 19, 20], [4, 5, 6, 7, 12]),
    16: (16, [0, 1, 2, 3], [8, 9, 10, 11, 12], [7, 8, 12, 13, 14, 15], 0, [], [4, 5, 6]),
    17: (16, [0, 1, 2], [0, 7, 8, 9, 10, 11], [7, 8, 12, 13, 14, 15], 0, [], [3, 4, 5, 6]),
    18: (16, [0, 1, 2, 3], [8, 9, 10, 11], [7, 8, 13, 14, 15], 0, [], [4, 5, 6, 12]),
    19: (16, [0, 1, 2, 3, 4, 5, 6], [8, 9, 10, 11], [7, 8, 12, 13, 14, 15], 0, [], []),
    20: (15, [1, 2, 3], [7, 8, 9, 10, 11], [7, 8, 12, 13, 14], 10, [], [4, 5, 6]),
}
ROLES[21] = ROLES[18]

# Head points (top centre of the head inside the cel).
HEAD = {0: (76, 0), 1: (43, 0), 2: (55, 0), 3: (42, 0), 4: (62, 5), 5: (38, 5), 6: (48, 10), 7: (45, 5),
        8: (82, 25), 9: (35, 0), 10: (104, 5), 11: (32, 5), 12: (80, 10), 13: (93, 5), 14: (64, 5),
        15: (45, 0), 16: (45, 5), 17: (50, 0), 18: (60, 20), 19: (53, 0), 20: (30, 5), 21: (60, 20)}


# Room each kind needs above its head for hats, hair and antennae.
NEED = {0: 20, 1: 10, 2: 2, 3: 18, 4: 27, 5: 25, 6: 3, 7: 2, 8: 28, 9: 2, 10: 4, 11: 4, 12: 17, 13: 10, 14: 6,
        15: 2, 16: 8, 17: 6, 18: 4, 19: 2, 20: 12, 21: 4}


def moods(kind):
    """The pose of every cel: (mood, arms, bounce, variant)."""
    n, idle, angry, happy, unhappy, reading, unused = ROLES[kind]
    out = []
    idle_seq = [("blink", "down"), ("look_l", "down"), ("look_r", "tap"), ("neutral", "tap"), ("blink", "tap"),
                ("look_l", "down")]
    hi = ai = ii = ri = 0
    for c in range(n):
        if c in unused or c == 0:
            out.append(("neutral", "down", 0, 0))
        elif c in reading:
            out.append(("reading" if ri % 3 != 1 else "reading_blink", "menu", 0, ri))
            ri += 1
        elif c in happy and c in angry:
            out.append(("surprised", "down", -2, 0))
        elif c in happy:
            seq = [("happy", "wave", -3), ("delighted", "up", -6), ("delighted", "wave", -4), ("happy", "down", -1)]
            m, a, b = seq[hi % len(seq)]
            out.append((m, a, b, hi))
            hi += 1
        elif c in idle:
            m, a = idle_seq[ii % len(idle_seq)]
            out.append((m, a, 0, ii))
            ii += 1
        elif c == unhappy:
            out.append(("grumpy", "cross", 0, 0))
        elif c in angry:
            seq = [("impatient", "cross", 0), ("angry", "fist", 0), ("angry", "fist2", 0), ("impatient", "cross", 0)]
            m, a, b = seq[ai % len(seq)]
            out.append((m, a, b, ai))
            ai += 1
        else:
            out.append(("neutral", "down", 0, 0))
    return out


# ---------------------------------------------------------------- parts


def head_shape(ctx, cx, cy, r, shape):
    if shape == "oval":
        bc.ellipse(ctx, cx, cy, r * 0.92, r * 1.08)
    elif shape == "wide":
        bc.ellipse(ctx, cx, cy, r * 1.1, r * 0.95)
    elif shape == "alien":
        ctx.new_path()
        ctx.move_to(cx, cy + r)
        ctx.curve_to(cx - r * 0.8, cy + r, cx - r * 1.3, cy - r * 0.4, cx - r * 0.9, cy - r * 0.9)
        ctx.curve_to(cx - r * 0.5, cy - r * 1.25, cx + r * 0.5, cy - r * 1.25, cx + r * 0.9, cy - r * 0.9)
        ctx.curve_to(cx + r * 1.3, cy - r * 0.4, cx + r * 0.8, cy + r, cx, cy + r)
        ctx.close_path()
    else:
        bc.ellipse(ctx, cx, cy, r, r)


def face(ctx, cx, cy, r, mood, skin, eye_rgb=bc.OUT, cheeks=True, mouth_dy=0.0, eyes=True, mouth=True,
         brows=True, eye_size=1.0):
    ex = r * 0.36
    ey = cy + r * 0.02
    er = r * 0.12 * eye_size
    look = -r * 0.08 if mood == "look_l" else (r * 0.08 if mood == "look_r" else 0)
    ctx.set_line_width(2.2)
    if eyes:
        for s in (-1, 1):
            x = cx + s * ex + look
            if mood in ("blink", "reading_blink"):
                ctx.new_path()
                ctx.arc(x, ey - er * 0.2, er * 1.1, 0.15 * math.pi, 0.85 * math.pi)
                ctx.set_source_rgb(*bc.OUT)
                ctx.stroke()
            elif mood in ("happy", "delighted"):
                ctx.new_path()
                ctx.arc(x, ey + er * 0.6, er * 1.3, 1.15 * math.pi, 1.85 * math.pi)
                ctx.set_source_rgb(*bc.OUT)
                ctx.set_line_width(2.6)
                ctx.stroke()
            else:
                rr = er * (1.35 if mood == "surprised" else 1.0)
                ryy = rr * (0.7 if mood in ("angry", "grumpy", "impatient") else 1.15)
                bc.ellipse(ctx, x, ey, rr, ryy)
                ctx.set_source_rgb(*eye_rgb)
                ctx.fill()
                bc.ellipse(ctx, x - rr * 0.35, ey - ryy * 0.4, rr * 0.38, rr * 0.38)
                ctx.set_source_rgb(1, 1, 1)
                ctx.fill()
    if brows and mood in ("angry", "impatient", "grumpy", "surprised"):
        ctx.set_line_width(2.6)
        ctx.set_source_rgb(*bc.OUT)
        for s in (-1, 1):
            x = cx + s * ex
            y = ey - er * 2.2
            if mood == "angry":
                ctx.move_to(x - s * er * 1.6, y - er * 0.9)
                ctx.line_to(x + s * er * 1.3, y + er * 0.7)
            elif mood == "impatient":
                ctx.move_to(x - er * 1.4, y + (er * 0.3 if s < 0 else -er * 0.5))
                ctx.line_to(x + er * 1.4, y + (er * 0.3 if s < 0 else -er * 0.9))
            elif mood == "grumpy":
                ctx.move_to(x - s * er * 1.4, y + er * 0.2)
                ctx.line_to(x + s * er * 1.3, y - er * 0.6)
            else:
                ctx.new_sub_path()
                ctx.arc(x, y + er * 0.2, er * 1.2, 1.2 * math.pi, 1.8 * math.pi)
            ctx.stroke()
    if cheeks and mood in ("happy", "delighted"):
        for s in (-1, 1):
            bc.ellipse(ctx, cx + s * r * 0.6, ey + r * 0.3, r * 0.15, r * 0.09)
            ctx.set_source_rgba(*hx("#f0786a"), 0.55)
            ctx.fill()
    if not mouth:
        return
    my = cy + r * 0.45 + mouth_dy
    mw = r * 0.32
    ctx.set_source_rgb(*bc.OUT)
    ctx.set_line_width(2.4)
    if mood in ("happy", "delighted"):
        ctx.new_path()
        ctx.move_to(cx - mw * 1.25, my - 2)
        ctx.curve_to(cx - mw, my + mw * 1.4, cx + mw, my + mw * 1.4, cx + mw * 1.25, my - 2)
        ctx.close_path()
        ctx.set_source_rgb(*hx("#8a2f2a"))
        ctx.fill_preserve()
        ctx.set_source_rgb(*bc.OUT)
        ctx.stroke()
        bc.ellipse(ctx, cx, my + mw * 0.75, mw * 0.55, mw * 0.28)
        ctx.set_source_rgb(*hx("#ef7d7d"))
        ctx.fill()
    elif mood == "surprised":
        bc.ellipse(ctx, cx, my + 2, mw * 0.45, mw * 0.6)
        ctx.set_source_rgb(*hx("#8a2f2a"))
        ctx.fill_preserve()
        ctx.set_source_rgb(*bc.OUT)
        ctx.stroke()
    elif mood == "angry":
        ctx.new_path()
        ctx.move_to(cx - mw, my + mw * 0.5)
        ctx.curve_to(cx - mw * 0.6, my - mw * 0.35, cx + mw * 0.6, my - mw * 0.35, cx + mw, my + mw * 0.5)
        ctx.close_path()
        ctx.set_source_rgb(*hx("#8a2f2a"))
        ctx.fill_preserve()
        ctx.set_source_rgb(*bc.OUT)
        ctx.stroke()
        ctx.rectangle(cx - mw * 0.6, my + mw * 0.05, mw * 1.2, mw * 0.22)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    elif mood in ("impatient", "grumpy"):
        ctx.move_to(cx - mw * 0.9, my + (2 if mood == "grumpy" else 0))
        if mood == "grumpy":
            ctx.curve_to(cx - mw * 0.3, my - 3, cx + mw * 0.3, my - 3, cx + mw * 0.9, my + 2)
        else:
            ctx.line_to(cx + mw * 0.9, my - 1.5)
        ctx.stroke()
    else:
        ctx.new_path()
        ctx.arc(cx, my - mw * 0.6, mw * 0.95, 0.25 * math.pi, 0.75 * math.pi)
        ctx.stroke()


def torso(ctx, cx, top, w, rgb, shape="normal", bottom=CH + 4, lw=bc.LW):
    """Shoulders and chest down past the cel's bottom."""
    torso_path(ctx, cx, top, w, shape, bottom)
    bc.paint(ctx, rgb, lw=lw, dark=-0.3, light=0.2)


def torso_path(ctx, cx, top, w, shape="normal", bottom=CH + 4):
    hw = w / 2
    ctx.new_path()
    if shape == "round":
        ctx.move_to(cx - hw * 0.75, top)
        ctx.curve_to(cx - hw * 1.25, top + 10, cx - hw * 1.15, bottom - 20, cx - hw * 1.05, bottom)
        ctx.line_to(cx + hw * 1.05, bottom)
        ctx.curve_to(cx + hw * 1.15, bottom - 20, cx + hw * 1.25, top + 10, cx + hw * 0.75, top)
    elif shape == "dress":
        ctx.move_to(cx - hw * 0.8, top)
        ctx.curve_to(cx - hw * 1.05, top + 4, cx - hw * 1.05, top + 20, cx - hw * 0.95, top + 40)
        ctx.line_to(cx - hw * 1.2, bottom)
        ctx.line_to(cx + hw * 1.2, bottom)
        ctx.line_to(cx + hw * 0.95, top + 40)
        ctx.curve_to(cx + hw * 1.05, top + 20, cx + hw * 1.05, top + 4, cx + hw * 0.8, top)
    else:
        ctx.move_to(cx - hw * 0.7, top)
        ctx.curve_to(cx - hw * 1.05, top + 2, cx - hw * 1.05, top + 12, cx - hw, top + 22)
        ctx.line_to(cx - hw * 0.92, bottom)
        ctx.line_to(cx + hw * 0.92, bottom)
        ctx.line_to(cx + hw, top + 22)
        ctx.curve_to(cx + hw * 1.05, top + 12, cx + hw * 1.05, top + 2, cx + hw * 0.7, top)
    ctx.close_path()


def limb(ctx, pts, width, rgb, hand_rgb=None, hand_r=None, fist=False):
    """An arm: a thick rounded stroke with an outline, and a hand."""
    # keep arms inside the cel so no limb is cut by its edge
    m = max(width / 2, hand_r or width * 0.6) + bc.LW + 2
    pts = [(min(CW - m, max(m, x)), max(m, y)) for x, y in pts]
    ctx.new_path()
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    bc.band(ctx, width, rgb)
    if hand_rgb is not None:
        hr = hand_r or width * 0.6
        x, y = pts[-1]
        bc.ellipse(ctx, x, y, hr * (1.1 if fist else 1.0), hr)
        bc.paint(ctx, hand_rgb, lw=2.2)


def arms(ctx, pose, cx, sh_y, sw, sleeve, skin, var, width=13, back=False, side_only=None):
    """Draws the arms for a pose; `back` draws only the parts behind the body."""
    l_sh = (cx - sw / 2 + 4, sh_y + 8)
    r_sh = (cx + sw / 2 - 4, sh_y + 8)
    wob = 3 if var % 2 else -3
    if pose in ("down", "tap", "menu"):
        if back:
            return
        if pose == "menu":
            return
        limb(ctx, [l_sh, (l_sh[0] - 6, sh_y + 50), (l_sh[0] - 4, CH + 6)], width, sleeve)
        if pose == "tap":
            limb(ctx, [r_sh, (r_sh[0] + 14, sh_y + 34), (r_sh[0] - 2, sh_y + 58)], width, sleeve, skin)
        else:
            limb(ctx, [r_sh, (r_sh[0] + 6, sh_y + 50), (r_sh[0] + 4, CH + 6)], width, sleeve)
    elif pose == "cross":
        if back:
            return
        limb(ctx, [l_sh, (l_sh[0] - 4, sh_y + 36), (cx + sw * 0.22, sh_y + 44)], width, sleeve, skin)
        limb(ctx, [r_sh, (r_sh[0] + 4, sh_y + 40), (cx - sw * 0.22, sh_y + 50)], width, sleeve, skin)
    elif pose in ("fist", "fist2"):
        if back:
            return
        limb(ctx, [l_sh, (l_sh[0] - 6, sh_y + 50), (l_sh[0] - 4, CH + 6)], width, sleeve)
        up = 0 if pose == "fist" else 10
        limb(ctx, [r_sh, (r_sh[0] + 18, sh_y + 12 + up), (r_sh[0] + 12, sh_y - 22 + up)], width, sleeve, skin,
             width * 0.72, fist=True)
    elif pose == "wave":
        if back:
            return
        limb(ctx, [l_sh, (l_sh[0] - 6, sh_y + 50), (l_sh[0] - 4, CH + 6)], width, sleeve)
        limb(ctx, [r_sh, (r_sh[0] + 20, sh_y + 6), (r_sh[0] + 20 + wob, sh_y - 26)], width, sleeve, skin,
             width * 0.75)
    elif pose == "up":
        if back:
            return
        limb(ctx, [l_sh, (l_sh[0] - 20, sh_y + 2), (l_sh[0] - 16, sh_y - 30)], width, sleeve, skin, width * 0.75)
        limb(ctx, [r_sh, (r_sh[0] + 20, sh_y + 2), (r_sh[0] + 16, sh_y - 30)], width, sleeve, skin, width * 0.75)


def bare_chest(ctx, cx, sh_y, dx, dy, r, navel, alpha):
    """Chest lines and navel of a shirtless figure."""
    for s in (-1, 1):
        ctx.new_path()
        ctx.arc(cx + s * dx, sh_y + dy, r, 0.2 * math.pi, 0.8 * math.pi)
        ctx.set_source_rgba(*bc.OUT, alpha)
        ctx.set_line_width(2)
        ctx.stroke()
    bc.ellipse(ctx, cx, sh_y + navel, 3, 4)
    ctx.set_source_rgba(*bc.OUT, alpha)
    ctx.fill()


def menu_card(ctx, cx, y, var):
    ctx.save()
    ctx.translate(cx, y)
    ctx.rotate(-0.06 + 0.04 * (var % 2))
    bc.rrect(ctx, -26, -4, 52, 40, 3)
    bc.paint(ctx, ak.CREAM, lw=2.5)
    for k in range(4):
        bc.line(ctx, -18, 6 + k * 7, 10 - (k % 2) * 8, 6 + k * 7, hx("#b9a98f"), 2)
    bc.ellipse(ctx, 14, 24, 5, 4)
    ctx.set_source_rgb(*ak.KETCHUP)
    ctx.fill()
    ctx.restore()
    for s in (-1, 1):
        bc.ellipse(ctx, cx + s * 26, y + 18, 6, 6)
        bc.paint(ctx, SKIN["pale"], lw=2)


# ---------------------------------------------------------------- kinds


class Fig:
    """Gathers one figure's look; `draw` renders a cel."""

    def __init__(self, kind, skin, r=27, body=(0.5, 0.5, 0.5), body_w=68, shape="normal", head="round",
                 sleeve=None, neck=6):
        self.kind = kind
        self.skin = skin
        self.r = r
        self.body = body
        self.body_w = body_w
        self.shape = shape
        self.head = head
        self.sleeve = sleeve or body
        self.neck = neck
        hx_, hy_ = HEAD[kind]
        self.cx = hx_
        self.top = hy_ + max(0, NEED[kind] - hy_)
        # figures standing near the cel's left edge get a slimmer body
        self.body_w = min(body_w, 2 * (hx_ - 8), 2 * (CW - 8 - hx_))

    def draw(self, ctx, mood, pose, bounce, var):
        r = self.r
        cx = self.cx
        hcy = self.top + r + bounce + 1
        sh_y = self.top + 2 * r + self.neck + bounce * 0.5
        self.behind(ctx, cx, hcy, r, mood, var)
        arms(ctx, pose, cx, sh_y, self.body_w, self.sleeve, self.skin, var, back=True)
        torso(ctx, cx, sh_y, self.body_w, self.body, self.shape)
        self.clothes(ctx, cx, sh_y, mood, var)
        # neck
        ctx.rectangle(cx - r * 0.28, hcy + r * 0.6, r * 0.56, sh_y - hcy - r * 0.4)
        ctx.set_source_rgb(*ak.shade(self.skin, -0.15))
        ctx.fill()
        self.neckwear(ctx, cx, sh_y, var)
        head_shape(ctx, cx, hcy, r, self.head)
        bc.paint(ctx, self.skin, dark=-0.18, light=0.2)
        self.ears(ctx, cx, hcy, r)
        self.hair(ctx, cx, hcy, r, mood, var)
        self.faces(ctx, cx, hcy, r, mood, var)
        self.hat(ctx, cx, hcy, r, mood, var)
        if pose == "menu":
            menu_card(ctx, cx, sh_y + 14, var)
        arms(ctx, pose, cx, sh_y, self.body_w, self.sleeve, self.skin, var)
        self.front(ctx, cx, sh_y, mood, pose, var)

    # hooks
    def behind(self, ctx, cx, cy, r, mood, var):
        pass

    def clothes(self, ctx, cx, sh_y, mood, var):
        pass

    def neckwear(self, ctx, cx, sh_y, var):
        pass

    def ears(self, ctx, cx, cy, r):
        for s in (-1, 1):
            bc.ellipse(ctx, cx + s * r * 0.98, cy + r * 0.1, r * 0.16, r * 0.22)
            bc.paint(ctx, self.skin, lw=2.2)

    def hair(self, ctx, cx, cy, r, mood, var):
        pass

    def faces(self, ctx, cx, cy, r, mood, var):
        face(ctx, cx, cy, r, mood, self.skin)

    def hat(self, ctx, cx, cy, r, mood, var):
        pass

    def front(self, ctx, cx, sh_y, mood, pose, var):
        pass


def cap_hair(ctx, cx, cy, r, rgb, depth=0.45, side=0.0):
    """Hair covering the top of the head down to `depth` of the radius."""
    ctx.new_path()
    ctx.arc(cx, cy, r * 1.04, math.pi * (1.0 + side), math.pi * (2.0 - side))
    ctx.curve_to(cx + r * 0.9, cy - r * depth * 0.2, cx + r * 0.4, cy - r * depth, cx, cy - r * depth)
    ctx.curve_to(cx - r * 0.4, cy - r * depth, cx - r * 0.9, cy - r * depth * 0.2, cx - r * 1.04, cy)
    ctx.close_path()
    bc.paint(ctx, rgb, lw=bc.LW)


def hat_crown(ctx, cx, cy, r, half, base, peak, dip, mid, rgb):
    """The pinched crown of a western hat: sides rising from the brim line to
    two peaks with a dip in the middle (all in head radii)."""
    ctx.new_path()
    ctx.move_to(cx - r * half, cy - r * base)
    ctx.curve_to(cx - r * (half + 0.05), cy - r * peak, cx - r * 0.3, cy - r * dip, cx, cy - r * mid)
    ctx.curve_to(cx + r * 0.3, cy - r * dip, cx + r * (half + 0.05), cy - r * peak, cx + r * half, cy - r * base)
    ctx.close_path()
    bc.paint(ctx, rgb)


def collar_v(ctx, cx, y, w, rgb):
    bc.poly(ctx, [(cx - w, y - 2), (cx, y + w * 1.3), (cx + w, y - 2)])
    bc.paint(ctx, rgb, lw=2.4)


class Alien(Fig):
    def __init__(self):
        super().__init__(0, SKIN["green"], r=30, body=hx("#7b4fc4"), body_w=62, head="alien")

    def ears(self, ctx, cx, cy, r):
        pass

    def behind(self, ctx, cx, cy, r, mood, var):
        for s in (-1, 1):
            wob = 2 * math.sin(var + s)
            tip = (cx + s * r * 0.75 + wob, cy - r * 1.75)
            bc.line(ctx, cx + s * r * 0.35, cy - r * 0.8, tip[0], tip[1], lw=3)
            bc.ellipse(ctx, tip[0], tip[1], 5, 5)
            bc.paint(ctx, hx("#ffd84a"), lw=2)

    def faces(self, ctx, cx, cy, r, mood, var):
        face(ctx, cx, cy + 2, r, mood, self.skin, eye_size=1.6)

    def clothes(self, ctx, cx, sh_y, mood, var):
        bc.ellipse(ctx, cx, sh_y + 32, 10, 10)
        bc.paint(ctx, hx("#ffd84a"), lw=2.2)
        ctx.rectangle(cx - 31, sh_y + 2, 62, 6)
        ctx.set_source_rgba(1, 1, 1, 0.25)
        ctx.fill()


class BizChick(Fig):
    def __init__(self):
        super().__init__(1, SKIN["light"], r=26, body=hx("#8e3f8a"), body_w=60)

    def behind(self, ctx, cx, cy, r, mood, var):
        bc.ellipse(ctx, cx, cy - r * 0.95, r * 0.42, r * 0.36)  # bun
        bc.paint(ctx, hx("#4a2a1c"))

    def clothes(self, ctx, cx, sh_y, mood, var):
        collar_v(ctx, cx, sh_y, 11, ak.CREAM)
        for s in (-1, 1):
            bc.poly(ctx, [(cx + s * 4, sh_y + 2), (cx + s * 18, sh_y), (cx + s * 10, sh_y + 30)])
            bc.paint(ctx, ak.shade(self.body, -0.15), lw=2.2)
        bc.ellipse(ctx, cx, sh_y + 40, 2.5, 2.5)
        ctx.set_source_rgb(*hx("#f2b632"))
        ctx.fill()

    def hair(self, ctx, cx, cy, r, mood, var):
        cap_hair(ctx, cx, cy, r, hx("#4a2a1c"), depth=0.55)
        bc.ellipse(ctx, cx - r * 0.95, cy + r * 0.05, r * 0.2, r * 0.45)
        bc.paint(ctx, hx("#4a2a1c"), lw=2.2)

    def faces(self, ctx, cx, cy, r, mood, var):
        face(ctx, cx, cy, r, mood, self.skin)
        for s in (-1, 1):  # lashes
            bc.line(ctx, cx + s * r * 0.36 + s * 3, cy - 4, cx + s * r * 0.36 + s * 6, cy - 7, lw=1.6)


class BizDude(Fig):
    def __init__(self):
        super().__init__(2, SKIN["tan"], r=27, body=hx("#34507f"), body_w=70)

    def clothes(self, ctx, cx, sh_y, mood, var):
        collar_v(ctx, cx, sh_y, 12, hx("#ffffff"))
        bc.poly(ctx, [(cx - 4, sh_y + 6), (cx + 4, sh_y + 6), (cx + 6, sh_y + 44), (cx, sh_y + 52), (cx - 6, sh_y + 44)])
        bc.paint(ctx, ak.KETCHUP, lw=2.2)
        for s in (-1, 1):
            bc.poly(ctx, [(cx + s * 6, sh_y + 2), (cx + s * 20, sh_y), (cx + s * 12, sh_y + 36)])
            bc.paint(ctx, ak.shade(self.body, -0.2), lw=2.2)

    def hair(self, ctx, cx, cy, r, mood, var):
        cap_hair(ctx, cx, cy, r, hx("#2e221a"), depth=0.5, side=0.05)
        bc.poly(ctx, [(cx - r * 0.2, cy - r * 0.98), (cx + r * 0.8, cy - r * 0.6), (cx + r * 0.2, cy - r * 0.55)])
        ctx.set_source_rgb(*hx("#2e221a"))
        ctx.fill()


class Clown(Fig):
    def __init__(self):
        super().__init__(3, SKIN["mime"], r=27, body=hx("#f2b632"), body_w=66, shape="round",
                         sleeve=hx("#3aa6a0"))

    def behind(self, ctx, cx, cy, r, mood, var):
        for s in (-1, 1):
            for k in range(3):
                bc.ellipse(ctx, cx + s * (r * 0.85 + k * 2), cy - r * 0.3 + k * 11, 10, 10)
            bc.paint(ctx, hx("#e8572a"), lw=2.5)

    def clothes(self, ctx, cx, sh_y, mood, var):
        for (dx, dy, c) in ((-18, 24, "#d8402f"), (14, 36, "#3aa6a0"), (-8, 58, "#7b4fc4"), (20, 70, "#d8402f"),
                            (-24, 80, "#3aa6a0")):
            bc.ellipse(ctx, cx + dx, sh_y + dy, 6, 6)
            ctx.set_source_rgb(*hx(c))
            ctx.fill()

    def neckwear(self, ctx, cx, sh_y, var):
        for k in range(7):
            a = math.pi * (k / 6.0)
            x = cx - 30 * math.cos(a)
            bc.ellipse(ctx, x, sh_y + 4 + 4 * math.sin(a), 8, 6)
            bc.paint(ctx, ak.CREAM, lw=2)

    def ears(self, ctx, cx, cy, r):
        pass

    def faces(self, ctx, cx, cy, r, mood, var):
        face(ctx, cx, cy, r, mood, self.skin, mouth_dy=3)
        bc.ellipse(ctx, cx, cy + r * 0.22, r * 0.2, r * 0.2)
        bc.paint(ctx, ak.KETCHUP, lw=2.2, light=0.5)

    def hat(self, ctx, cx, cy, r, mood, var):
        bc.poly(ctx, [(cx - 10, cy - r * 0.85), (cx + 10, cy - r * 0.85), (cx + 2, cy - r * 1.6)])
        bc.paint(ctx, hx("#7b4fc4"), lw=2.4)
        bc.ellipse(ctx, cx + 2, cy - r * 1.6, 4, 4)
        bc.paint(ctx, ak.MUSTARD, lw=2)


class Cowboy(Fig):
    def __init__(self):
        super().__init__(4, SKIN["tan"], r=27, body=hx("#c99352"), body_w=72, sleeve=hx("#d9c7a0"))

    def clothes(self, ctx, cx, sh_y, mood, var):
        ctx.rectangle(cx - 14, sh_y, 28, 100)
        ctx.set_source_rgb(*hx("#d9c7a0"))
        ctx.fill()
        for s in (-1, 1):
            bc.line(ctx, cx + s * 14, sh_y + 2, cx + s * 14, CH, lw=2.4)

    def neckwear(self, ctx, cx, sh_y, var):
        bc.poly(ctx, [(cx - 16, sh_y - 2), (cx + 16, sh_y - 2), (cx, sh_y + 20)])
        bc.paint(ctx, ak.KETCHUP, lw=2.4)

    def faces(self, ctx, cx, cy, r, mood, var):
        face(ctx, cx, cy, r, mood, self.skin, mouth_dy=3)
        ctx.new_path()
        ctx.move_to(cx, cy + r * 0.3)
        ctx.curve_to(cx - 6, cy + r * 0.22, cx - 16, cy + r * 0.3, cx - 18, cy + r * 0.48)
        ctx.curve_to(cx - 8, cy + r * 0.42, cx - 4, cy + r * 0.46, cx, cy + r * 0.4)
        ctx.curve_to(cx + 4, cy + r * 0.46, cx + 8, cy + r * 0.42, cx + 18, cy + r * 0.48)
        ctx.curve_to(cx + 16, cy + r * 0.3, cx + 6, cy + r * 0.22, cx, cy + r * 0.3)
        bc.paint(ctx, hx("#6b4226"), lw=1.8)

    def hat(self, ctx, cx, cy, r, mood, var):
        bc.ellipse(ctx, cx, cy - r * 0.5, r * 1.75, r * 0.28)
        bc.paint(ctx, hx("#8a5632"))
        hat_crown(ctx, cx, cy, r, 0.8, 0.5, 1.5, 1.2, 1.35, hx("#9c6438"))
        ctx.rectangle(cx - r * 0.8, cy - r * 0.72, r * 1.6, 5)
        ctx.set_source_rgb(*hx("#4a2a1c"))
        ctx.fill()


class Cowgirl(Fig):
    def __init__(self):
        super().__init__(5, SKIN["light"], r=25, body=hx("#e86aa0"), body_w=58, sleeve=hx("#ffffff"))

    def behind(self, ctx, cx, cy, r, mood, var):
        for s in (-1, 1):
            limb(ctx, [(cx + s * r * 0.9, cy), (cx + s * r * 1.1, cy + r * 1.1), (cx + s * r * 1.0, cy + r * 1.9)],
                 9, hx("#f2c94c"))
            bc.ellipse(ctx, cx + s * r * 1.0, cy + r * 1.95, 4, 3)
            bc.paint(ctx, ak.KETCHUP, lw=1.5)

    def clothes(self, ctx, cx, sh_y, mood, var):
        for s in (-1, 1):
            for k in range(5):
                bc.line(ctx, cx + s * (22 - k), sh_y + 30 + k * 6, cx + s * (26 - k), sh_y + 40 + k * 6, ak.CREAM, 2)
        bc.poly(ctx, [(cx - 8, sh_y), (cx, sh_y + 18), (cx + 8, sh_y)])
        bc.paint(ctx, ak.CREAM, lw=2)

    def hair(self, ctx, cx, cy, r, mood, var):
        cap_hair(ctx, cx, cy, r, hx("#f2c94c"), depth=0.4)

    def hat(self, ctx, cx, cy, r, mood, var):
        ctx.new_path()
        ctx.move_to(cx - r * 1.38, cy - r * 0.75)
        ctx.curve_to(cx - r * 0.8, cy - r * 0.25, cx + r * 0.8, cy - r * 0.25, cx + r * 1.38, cy - r * 0.75)
        ctx.curve_to(cx + r * 0.8, cy - r * 0.45, cx - r * 0.8, cy - r * 0.45, cx - r * 1.38, cy - r * 0.75)
        ctx.close_path()
        bc.paint(ctx, hx("#f06aa6"))
        hat_crown(ctx, cx, cy, r, 0.75, 0.5, 1.4, 1.1, 1.25, hx("#f58cbc"))
        bc.star_path(ctx, cx, cy - r * 0.85, 6, 2.6)
        bc.paint(ctx, ak.MUSTARD, lw=1.5)


class Hippy(Fig):
    def __init__(self):
        super().__init__(6, SKIN["light"], r=25, body=hx("#f07a4a"), body_w=62, sleeve=hx("#9b59b6"))

    def behind(self, ctx, cx, cy, r, mood, var):
        ctx.new_path()
        ctx.move_to(cx - r * 1.05, cy - r * 0.2)
        ctx.curve_to(cx - r * 1.5, cy + r * 1.5, cx - r * 1.4, cy + r * 2.6, cx - r * 1.1, cy + r * 3.0)
        ctx.line_to(cx + r * 1.1, cy + r * 3.0)
        ctx.curve_to(cx + r * 1.4, cy + r * 2.6, cx + r * 1.5, cy + r * 1.5, cx + r * 1.05, cy - r * 0.2)
        ctx.close_path()
        bc.paint(ctx, hx("#8a5a2e"))

    def clothes(self, ctx, cx, sh_y, mood, var):
        # tie-dye rings
        ctx.save()
        torso_path(ctx, cx, sh_y, self.body_w, self.shape)
        ctx.clip()
        for k, c in enumerate(("#9b59b6", "#f2b632", "#3aa6a0", "#d8402f")):
            bc.ellipse(ctx, cx + 4, sh_y + 50, 40 - k * 9, 32 - k * 7)
            ctx.set_source_rgba(*hx(c), 0.8)
            ctx.set_line_width(5)
            ctx.stroke()
        ctx.restore()

    def ears(self, ctx, cx, cy, r):
        pass

    def hair(self, ctx, cx, cy, r, mood, var):
        cap_hair(ctx, cx, cy, r, hx("#8a5a2e"), depth=0.35)

    def faces(self, ctx, cx, cy, r, mood, var):
        face(ctx, cx, cy, r, mood, self.skin)
        for s in (-1, 1):
            bc.ellipse(ctx, cx + s * r * 0.36, cy + 1, r * 0.24, r * 0.24)
            ctx.set_source_rgba(*hx("#f2b632"), 0.25)
            ctx.fill_preserve()
            ctx.set_source_rgb(*bc.OUT)
            ctx.set_line_width(2)
            ctx.stroke()
        bc.line(ctx, cx - r * 0.12, cy, cx + r * 0.12, cy, lw=2)

    def hat(self, ctx, cx, cy, r, mood, var):
        ctx.new_path()
        ctx.arc(cx, cy + 4, r * 1.03, math.pi * 1.08, math.pi * 1.92)
        bc.band(ctx, 6, hx("#3aa6a0"))
        fx, fy = cx - r * 0.75, cy - r * 0.45
        for k in range(5):
            a = k * 2 * math.pi / 5
            bc.ellipse(ctx, fx + 6 * math.cos(a), fy + 6 * math.sin(a), 4.5, 4.5)
        bc.paint(ctx, hx("#ffffff"), lw=1.5)
        bc.ellipse(ctx, fx, fy, 3.5, 3.5)
        bc.paint(ctx, ak.MUSTARD, lw=1.2)


class MomAndKid(Fig):
    def __init__(self):
        super().__init__(7, SKIN["brown"], r=25, body=hx("#2f9c8f"), body_w=60, shape="dress")

    def behind(self, ctx, cx, cy, r, mood, var):
        ctx.new_path()
        ctx.move_to(cx + r * 0.6, cy - r * 0.6)
        ctx.curve_to(cx + r * 1.7, cy - r * 0.6, cx + r * 1.6, cy + r * 0.9, cx + r * 1.3, cy + r * 1.3)
        ctx.curve_to(cx + r * 1.1, cy + r * 0.6, cx + r * 0.9, cy, cx + r * 0.6, cy - r * 0.6)
        ctx.close_path()
        bc.paint(ctx, hx("#2a1a12"))

    def hair(self, ctx, cx, cy, r, mood, var):
        cap_hair(ctx, cx, cy, r, hx("#2a1a12"), depth=0.45)

    def front(self, ctx, cx, sh_y, mood, pose, var):
        # the kid on her arm, at the left: her arm under it, the kid in front
        kx, ky = cx - 24, sh_y + 8 + (0 if mood not in ("happy", "delighted") else -3)
        limb(ctx, [(cx - 20, sh_y + 10), (cx - 40, sh_y + 62), (cx - 6, sh_y + 70)], 12, self.body, self.skin)
        torso(ctx, kx, ky + 27, 32, hx("#f2b632"), bottom=ky + 66, lw=2.5)
        bc.ellipse(ctx, kx, ky + 10, 17, 17)
        bc.paint(ctx, SKIN["brown"], lw=2.5, dark=-0.15)
        cap_hair(ctx, kx, ky + 10, 17, hx("#2a1a12"), depth=0.2, side=0.2)
        bc.ellipse(ctx, kx, ky - 8, 5, 4)
        bc.paint(ctx, hx("#2a1a12"), lw=2)
        km = mood if mood not in ("angry", "grumpy") else "impatient"
        face(ctx, kx, ky + 11, 17, km, SKIN["brown"], cheeks=True, brows=False)
        bc.ellipse(ctx, cx - 8, sh_y + 68, 6, 6)  # her hand holding the kid
        bc.paint(ctx, self.skin, lw=2.2)


class Punk(Fig):
    def __init__(self):
        super().__init__(8, SKIN["pale"], r=26, body=hx("#4a4450"), body_w=70)

    def clothes(self, ctx, cx, sh_y, mood, var):
        for s in (-1, 1):
            bc.poly(ctx, [(cx + s * 4, sh_y), (cx + s * 26, sh_y + 4), (cx + s * 8, sh_y + 50)])
            bc.paint(ctx, ak.shade(self.body, -0.25), lw=2.4)
        for k in range(4):
            bc.ellipse(ctx, cx - 20 + k * 3, sh_y + 14 + k * 9, 2.2, 2.2)
            ctx.set_source_rgb(*bc.STEEL)
            ctx.fill()
        ctx.rectangle(cx - 6, sh_y + 2, 12, 60)
        ctx.set_source_rgb(*hx("#d8402f"))
        ctx.fill()

    def hair(self, ctx, cx, cy, r, mood, var):
        cap_hair(ctx, cx, cy, r, hx("#3d8a2a"), depth=0.15, side=0.15)
        pts = []
        for k in range(4):
            x = cx - r * 0.5 + k * r * 0.28
            pts.append((x, cy - r * 0.75))
            pts.append((x + r * 0.1 + k * 2, cy - r * (2.0 - 0.12 * abs(k - 1.5)) + 1.5 * math.sin(k + var)))
        pts.append((cx + r * 0.62, cy - r * 0.75))
        bc.poly(ctx, pts)
        bc.paint(ctx, hx("#5fd35a"))

    def faces(self, ctx, cx, cy, r, mood, var):
        face(ctx, cx, cy, r, mood, self.skin)
        bc.ellipse(ctx, cx + r * 0.98, cy + r * 0.4, 3, 3)
        ctx.set_source_rgb(*bc.STEEL)
        ctx.set_line_width(2)
        ctx.stroke()


class Standard(Fig):
    def __init__(self):
        super().__init__(9, SKIN["light"], r=27, body=ak.KETCHUP, body_w=66)

    def clothes(self, ctx, cx, sh_y, mood, var):
        bc.ellipse(ctx, cx, sh_y, 12, 6)
        bc.paint(ctx, ak.shade(self.body, -0.2), lw=2.2)

    def hair(self, ctx, cx, cy, r, mood, var):
        cap_hair(ctx, cx, cy, r, hx("#7a4a26"), depth=0.55)
        bc.poly(ctx, [(cx - r * 0.6, cy - r * 0.85), (cx - r * 0.1, cy - r * 0.35), (cx + r * 0.2, cy - r * 0.9)])
        ctx.set_source_rgb(*hx("#7a4a26"))
        ctx.fill()


class SchoolGirls(Fig):
    def __init__(self):
        super().__init__(10, SKIN["light"], r=22, body=hx("#33508a"), body_w=50)

    def draw(self, ctx, mood, pose, bounce, var):
        # two girls: a smaller one at the left, the head point is the right one
        left = Fig(10, SKIN["tan"], r=21, body=hx("#33508a"), body_w=48)
        left.cx, left.top = 33, 14
        left.hair = lambda c, x, y, r, m, v: self._pigtails(c, x, y, r, hx("#2a1a12"), v)
        left.clothes = lambda c, x, y, m, v: self._uniform(c, x, y)
        lm = mood if mood not in ("look_l", "look_r") else ("look_r" if mood == "look_l" else "look_l")
        left.draw(ctx, lm, "down" if pose in ("wave", "fist", "fist2") else pose, bounce * 0.7, var + 1)
        self.draw_self(ctx, mood, pose, bounce, var)

    def draw_self(self, ctx, mood, pose, bounce, var):
        # the right girl stands just left of where the order bubble begins
        self.cx = 71
        Fig.draw(self, ctx, mood, pose, bounce, var)

    def _uniform(self, ctx, cx, y):
        bc.poly(ctx, [(cx - 20, y), (cx, y + 22), (cx + 20, y), (cx + 14, y + 14), (cx, y + 28), (cx - 14, y + 14)])
        bc.paint(ctx, ak.CREAM, lw=2)
        bc.poly(ctx, [(cx - 5, y + 22), (cx + 5, y + 22), (cx, y + 34)])
        bc.paint(ctx, ak.KETCHUP, lw=1.8)

    def _pigtails(self, ctx, cx, cy, r, rgb, var):
        for s in (-1, 1):
            bc.ellipse(ctx, cx + s * r * 1.15, cy + r * 0.2, r * 0.3, r * 0.55)
            bc.paint(ctx, rgb, lw=2.4)
        cap_hair(ctx, cx, cy, r, rgb, depth=0.5)

    def clothes(self, ctx, cx, sh_y, mood, var):
        self._uniform(ctx, cx, sh_y)

    def hair(self, ctx, cx, cy, r, mood, var):
        ctx.new_path()
        ctx.move_to(cx + r * 0.5, cy - r * 0.8)
        ctx.curve_to(cx + r * 1.9, cy - r * 1.0, cx + r * 1.6, cy + r * 0.6, cx + r * 1.4, cy + r * 0.9)
        ctx.curve_to(cx + r * 1.2, cy + r * 0.2, cx + r * 1.0, cy - r * 0.2, cx + r * 0.5, cy - r * 0.8)
        ctx.close_path()
        bc.paint(ctx, hx("#e0a040"))
        cap_hair(ctx, cx, cy, r, hx("#e0a040"), depth=0.5)
        bc.ellipse(ctx, cx + r * 0.7, cy - r * 0.8, 5, 4)
        bc.paint(ctx, ak.KETCHUP, lw=1.8)


class SoftballPlayer(Fig):
    def __init__(self):
        super().__init__(11, SKIN["tan"], r=25, body=hx("#3a86d8"), body_w=62, sleeve=hx("#ffffff"))

    def behind(self, ctx, cx, cy, r, mood, var):
        sw = 2 * math.sin(var * 1.3)
        limb(ctx, [(cx + r * 0.8, cy - r * 0.4), (cx + r * 1.3 + sw, cy + r * 0.5), (cx + r * 1.2 + sw, cy + r * 1.4)],
             11, hx("#5a3a22"))

    def clothes(self, ctx, cx, sh_y, mood, var):
        ctx.rectangle(cx - 4, sh_y + 2, 8, 120)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
        bc.ellipse(ctx, cx + 18, sh_y + 30, 8, 8)
        bc.paint(ctx, ak.CREAM, lw=2)
        ctx.set_line_width(1.2)
        ctx.set_source_rgb(*ak.KETCHUP)
        ctx.new_path()
        ctx.arc(cx + 12, sh_y + 30, 6, -0.8, 0.8)
        ctx.stroke()

    def hair(self, ctx, cx, cy, r, mood, var):
        cap_hair(ctx, cx, cy, r, hx("#5a3a22"), depth=0.3)

    def hat(self, ctx, cx, cy, r, mood, var):
        ctx.new_path()
        ctx.arc(cx, cy - r * 0.2, r * 1.02, math.pi, 2 * math.pi)
        ctx.close_path()
        bc.paint(ctx, hx("#2a5fa8"))
        bc.ellipse(ctx, cx + r * 0.55, cy - r * 0.2, r * 0.85, r * 0.2)
        bc.paint(ctx, hx("#2a5fa8"))
        bc.ellipse(ctx, cx, cy - r * 1.18, 3, 2)
        ctx.set_source_rgb(*bc.OUT)
        ctx.fill()


class SportsFan(Fig):
    def __init__(self):
        super().__init__(12, SKIN["light"], r=27, body=hx("#2e8b4a"), body_w=72, shape="round")

    def neckwear(self, ctx, cx, sh_y, var):
        bc.rrect(ctx, cx - 32, sh_y - 6, 64, 14, 7)
        bc.paint(ctx, ak.MUSTARD, lw=2.4)
        for k in range(4):
            ctx.rectangle(cx - 26 + k * 15, sh_y - 5, 7, 12)
        ctx.set_source_rgb(*hx("#2e8b4a"))
        ctx.fill()
        bc.rrect(ctx, cx + 12, sh_y + 4, 12, 40, 3)
        bc.paint(ctx, ak.MUSTARD, lw=2.2)

    def faces(self, ctx, cx, cy, r, mood, var):
        ctx.save()
        head_shape(ctx, cx, cy, r, "round")
        ctx.clip()
        ctx.rectangle(cx - r, cy - r, r, 2 * r)
        ctx.set_source_rgba(*hx("#2e8b4a"), 0.75)
        ctx.fill()
        ctx.rectangle(cx, cy - r, r, 2 * r)
        ctx.set_source_rgba(*ak.MUSTARD, 0.75)
        ctx.fill()
        ctx.restore()
        head_shape(ctx, cx, cy, r, "round")
        ak.stroke_outline(ctx, bc.LW)
        face(ctx, cx, cy, r, mood, self.skin)

    def hat(self, ctx, cx, cy, r, mood, var):
        ctx.new_path()
        ctx.arc(cx, cy - r * 0.25, r * 1.0, math.pi, 2 * math.pi)
        ctx.close_path()
        bc.paint(ctx, hx("#2e8b4a"))
        bc.rrect(ctx, cx - r * 1.05, cy - r * 0.4, r * 2.1, r * 0.36, 5)
        bc.paint(ctx, ak.MUSTARD)
        bc.ellipse(ctx, cx, cy - r * 1.3, 8, 8)
        bc.paint(ctx, ak.MUSTARD)

    def front(self, ctx, cx, sh_y, mood, pose, var):
        if pose in ("up", "wave"):
            x, y = cx + 40, sh_y - 38
            bc.rrect(ctx, x - 9, y - 30, 18, 50, 6)
            bc.paint(ctx, ak.MUSTARD, lw=2.5)
            bc.rrect(ctx, x - 4, y - 46, 9, 22, 4)
            bc.paint(ctx, ak.MUSTARD, lw=2.5)


class Sumo(Fig):
    def __init__(self):
        super().__init__(13, SKIN["tan"], r=27, body=SKIN["tan"], body_w=100, shape="round", neck=2)

    def clothes(self, ctx, cx, sh_y, mood, var):
        bare_chest(ctx, cx, sh_y, 20, 30, 14, 62, 0.6)
        bc.rrect(ctx, cx - 62, sh_y + 88, 124, 30, 6)
        bc.paint(ctx, hx("#5a4fc4"))
        for k in range(5):
            bc.rrect(ctx, cx - 30 + k * 15, sh_y + 110, 7, 24, 3)
            bc.paint(ctx, hx("#f2b632"), lw=2)

    def hair(self, ctx, cx, cy, r, mood, var):
        cap_hair(ctx, cx, cy, r, hx("#1e1a22"), depth=0.55)
        bc.ellipse(ctx, cx, cy - r * 1.05, r * 0.3, r * 0.22)
        bc.paint(ctx, hx("#1e1a22"))
        bc.rrect(ctx, cx - 3, cy - r * 1.05, 6, 14, 3)
        bc.paint(ctx, hx("#1e1a22"), lw=2)


class Surfer(Fig):
    def __init__(self):
        super().__init__(14, SKIN["tan"], r=26, body=hx("#1fb5a8"), body_w=64, sleeve=hx("#1fb5a8"))

    def clothes(self, ctx, cx, sh_y, mood, var):
        for dx, dy in ((-18, 20), (14, 34), (-6, 60), (22, 72), (-24, 84)):
            for k in range(5):
                a = k * 2 * math.pi / 5
                bc.ellipse(ctx, cx + dx + 4 * math.cos(a), sh_y + dy + 4 * math.sin(a), 3, 3)
            ctx.set_source_rgb(*hx("#fbe36a"))
            ctx.fill()
        collar_v(ctx, cx, sh_y, 10, self.skin)

    def hair(self, ctx, cx, cy, r, mood, var):
        pts = []
        for k in range(9):
            a = math.pi + k * math.pi / 8
            pts.append((cx + r * 1.15 * math.cos(a), cy + r * 1.1 * math.sin(a) + 4))
            a2 = a + math.pi / 16
            pts.append((cx + r * 0.85 * math.cos(a2), cy + r * 0.85 * math.sin(a2) + 8))
        pts = pts[:-1]
        bc.poly(ctx, pts)
        bc.paint(ctx, hx("#f4d35e"))

    def hat(self, ctx, cx, cy, r, mood, var):
        for s in (-1, 1):
            bc.ellipse(ctx, cx + s * r * 0.38, cy - r * 0.75, r * 0.3, r * 0.17)
            bc.paint(ctx, hx("#2e3a4a"), lw=2.2)
        bc.line(ctx, cx - r * 0.1, cy - r * 0.78, cx + r * 0.1, cy - r * 0.78, lw=2.2)


class OldChap(Fig):
    def __init__(self):
        super().__init__(15, SKIN["pale"], r=26, body=hx("#8a6a4a"), body_w=64)

    def clothes(self, ctx, cx, sh_y, mood, var):
        collar_v(ctx, cx, sh_y, 11, hx("#ffffff"))
        for s in (-1, 1):
            bc.poly(ctx, [(cx + s * 6, sh_y + 2), (cx + s * 20, sh_y), (cx + s * 12, sh_y + 40)])
            bc.paint(ctx, ak.shade(self.body, -0.15), lw=2.2)
        # tweed flecks
        ctx.set_source_rgba(*bc.OUT, 0.2)
        for k in range(30):
            x = cx - 30 + (k * 37) % 60
            y = sh_y + 10 + (k * 53) % 100
            ctx.rectangle(x, y, 2, 2)
        ctx.fill()

    def neckwear(self, ctx, cx, sh_y, var):
        bc.poly(ctx, [(cx, sh_y + 6), (cx - 11, sh_y), (cx - 11, sh_y + 12)])
        bc.paint(ctx, ak.KETCHUP, lw=2)
        bc.poly(ctx, [(cx, sh_y + 6), (cx + 11, sh_y), (cx + 11, sh_y + 12)])
        bc.paint(ctx, ak.KETCHUP, lw=2)

    def hair(self, ctx, cx, cy, r, mood, var):
        for s in (-1, 1):
            bc.ellipse(ctx, cx + s * r * 0.85, cy - r * 0.2, r * 0.3, r * 0.35)
            bc.paint(ctx, hx("#e8e6e0"), lw=2.2)

    def faces(self, ctx, cx, cy, r, mood, var):
        face(ctx, cx, cy, r, mood, self.skin, mouth_dy=4)
        ctx.new_path()
        for s in (-1, 1):
            bc.ellipse(ctx, cx + s * 8, cy + r * 0.35, 9, 4.5)
        bc.paint(ctx, hx("#f2f0ea"), lw=2)
        bc.ellipse(ctx, cx + r * 0.36, cy + 1, r * 0.22, r * 0.22)
        ctx.set_source_rgb(*hx("#c9a13a"))
        ctx.set_line_width(2)
        ctx.stroke()
        bc.line(ctx, cx + r * 0.56, cy + 3, cx + r * 0.7, cy + r * 0.9, hx("#c9a13a"), 1.2)


class Mimic(Fig):
    def __init__(self):
        super().__init__(16, SKIN["mime"], r=26, body=hx("#ffffff"), body_w=60, sleeve=hx("#ffffff"))

    def clothes(self, ctx, cx, sh_y, mood, var):
        ctx.save()
        torso_path(ctx, cx, sh_y, self.body_w, self.shape)
        ctx.clip()
        for y in range(int(sh_y) + 6, CH + 10, 14):
            ctx.rectangle(cx - 50, y, 100, 7)
        ctx.set_source_rgb(*hx("#2c3e66"))
        ctx.fill()
        ctx.restore()
        torso_path(ctx, cx, sh_y, self.body_w, self.shape)
        ak.stroke_outline(ctx, bc.LW)

    def draw(self, ctx, mood, pose, bounce, var):
        super().draw(ctx, mood, pose, bounce, var)

    def neckwear(self, ctx, cx, sh_y, var):
        bc.poly(ctx, [(cx - 14, sh_y - 2), (cx + 14, sh_y - 2), (cx + 18, sh_y + 26), (cx + 8, sh_y + 6)])
        bc.paint(ctx, ak.KETCHUP, lw=2.2)

    def faces(self, ctx, cx, cy, r, mood, var):
        face(ctx, cx, cy, r, mood, self.skin)
        for s in (-1, 1):
            bc.line(ctx, cx + s * r * 0.36, cy - r * 0.28, cx + s * r * 0.36, cy + r * 0.3, hx("#2c3e66"), 1.5, 0.6)
        bc.ellipse(ctx, cx, cy + r * 0.5, 3, 2)
        ctx.set_source_rgba(*ak.KETCHUP, 0.7)
        ctx.fill()

    def hat(self, ctx, cx, cy, r, mood, var):
        bc.ellipse(ctx, cx - r * 0.15, cy - r * 0.75, r * 1.05, r * 0.42)
        bc.paint(ctx, hx("#2c2a36"))
        bc.rrect(ctx, cx - r * 0.2, cy - r * 1.28, 5, 8, 2)
        bc.paint(ctx, hx("#2c2a36"), lw=1.8)


class Skater(Fig):
    def __init__(self):
        super().__init__(17, SKIN["brown"], r=26, body=hx("#7a8a99"), body_w=66, sleeve=hx("#7a8a99"))

    def clothes(self, ctx, cx, sh_y, mood, var):
        bc.rrect(ctx, cx - 16, sh_y + 52, 32, 20, 6)
        bc.paint(ctx, ak.shade(self.body, -0.1), lw=2.2)
        for s in (-1, 1):
            bc.line(ctx, cx + s * 6, sh_y + 4, cx + s * 7, sh_y + 26, ak.CREAM, 2)

    def hair(self, ctx, cx, cy, r, mood, var):
        pass

    def hat(self, ctx, cx, cy, r, mood, var):
        ctx.new_path()
        ctx.arc(cx, cy - r * 0.05, r * 1.12, math.pi * 0.95, math.pi * 2.05)
        ctx.close_path()
        bc.paint(ctx, hx("#f57c1f"), light=0.4)
        ctx.save()
        ctx.new_path()
        ctx.arc(cx, cy - r * 0.05, r * 1.12, math.pi * 0.95, math.pi * 2.05)
        ctx.close_path()
        ctx.clip()
        ctx.rectangle(cx - 5, cy - r * 1.3, 10, r * 1.3)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
        ctx.restore()
        for s in (-1, 1):
            bc.line(ctx, cx + s * r * 1.0, cy, cx + s * r * 0.6, cy + r * 1.05, lw=2)


class Annoying(Fig):
    def __init__(self, shirt=False):
        super().__init__(21 if shirt else 18, SKIN["sunburn"], r=28, body=SKIN["sunburn"] if not shirt
                         else hx("#fbe36a"), body_w=84, shape="round", sleeve=SKIN["sunburn"] if not shirt
                         else hx("#fbe36a"))
        self.shirt = shirt

    def clothes(self, ctx, cx, sh_y, mood, var):
        if not self.shirt:
            bare_chest(ctx, cx, sh_y, 18, 26, 12, 66, 0.55)
        else:
            bc.ellipse(ctx, cx, sh_y + 46, 16, 16)
            bc.paint(ctx, ak.MUSTARD, lw=2)
            face(ctx, cx, sh_y + 44, 14, "happy", ak.MUSTARD, cheeks=False, brows=False)
        ctx.rectangle(cx - 45, sh_y + 104, 90, 20)
        bc.paint(ctx, hx("#e0573a"), lw=2.5)

    def faces(self, ctx, cx, cy, r, mood, var):
        if not self.shirt and mood in ("neutral", "blink", "look_l", "look_r"):
            mood2 = "happy" if var % 2 == 0 else "surprised"
        else:
            mood2 = mood
        face(ctx, cx, cy + 4, r, mood2, self.skin)
        if not self.shirt:
            for s in (-1, 1):
                bc.ellipse(ctx, cx + s * r * 0.38, cy, r * 0.3, r * 0.2)
                bc.paint(ctx, hx("#2e3a4a"), lw=2)
            bc.line(ctx, cx - r * 0.1, cy - 2, cx + r * 0.1, cy - 2, lw=2)

    def hat(self, ctx, cx, cy, r, mood, var):
        ctx.new_path()
        ctx.arc(cx, cy - r * 0.25, r * 1.0, math.pi, 2 * math.pi)
        ctx.close_path()
        bc.paint(ctx, ak.KETCHUP)
        bc.ellipse(ctx, cx + r * 0.6, cy - r * 0.25, r * 0.85, r * 0.2)
        bc.paint(ctx, ak.KETCHUP)


class Ninja(Fig):
    def __init__(self):
        super().__init__(19, hx("#3a3550"), r=26, body=hx("#3a3550"), body_w=64)

    def ears(self, ctx, cx, cy, r):
        pass

    def behind(self, ctx, cx, cy, r, mood, var):
        wob = 3 * math.sin(var * 1.7)
        for k, dy in enumerate((0, 8)):
            bc.poly(ctx, [(cx - r * 0.85, cy - r * 0.45 + dy), (cx - r * 1.9, cy - r * 0.1 + dy * 1.5 + wob),
                          (cx - r * 1.8, cy + r * 0.1 + dy * 1.5 + wob), (cx - r * 0.85, cy - r * 0.25 + dy)])
            bc.paint(ctx, ak.KETCHUP, lw=2.2)

    def clothes(self, ctx, cx, sh_y, mood, var):
        for s in (-1, 1):
            bc.line(ctx, cx + s * 2, sh_y, cx - s * 16, sh_y + 40, ak.shade(self.body, 0.25), 3)
        ctx.rectangle(cx - 34, sh_y + 80, 68, 10)
        ctx.set_source_rgb(*ak.KETCHUP)
        ctx.fill()

    def faces(self, ctx, cx, cy, r, mood, var):
        bc.rrect(ctx, cx - r * 0.85, cy - r * 0.3, r * 1.7, r * 0.55, r * 0.25)
        bc.paint(ctx, SKIN["light"], lw=2)
        face(ctx, cx, cy - 1, r, mood if mood not in ("happy", "delighted") else mood, SKIN["light"], mouth=False,
             cheeks=False)

    def hat(self, ctx, cx, cy, r, mood, var):
        ctx.new_path()
        ctx.arc(cx, cy, r + 1, math.pi * 1.05, math.pi * 1.95)
        bc.band(ctx, 5, ak.KETCHUP)


class DogBag(Fig):
    def __init__(self):
        super().__init__(20, SKIN["light"], r=22, body=hx("#b08ad8"), body_w=58, sleeve=hx("#b08ad8"))

    def behind(self, ctx, cx, cy, r, mood, var):
        for k in range(9):
            a = math.pi * 0.9 + k * math.pi * 1.2 / 8
            bc.ellipse(ctx, cx + r * 0.95 * math.cos(a), cy + r * 1.0 * math.sin(a) + 4, r * 0.3, r * 0.3)
        bc.paint(ctx, hx("#c8542c"))

    def hair(self, ctx, cx, cy, r, mood, var):
        cap_hair(ctx, cx, cy, r, hx("#c8542c"), depth=0.45)

    def faces(self, ctx, cx, cy, r, mood, var):
        face(ctx, cx, cy, r, mood, self.skin)
        bc.ellipse(ctx, cx + r * 0.5, cy + r * 0.6, 1.8, 1.8)
        ctx.set_source_rgb(*bc.OUT)
        ctx.fill()

    def hat(self, ctx, cx, cy, r, mood, var):
        bc.ellipse(ctx, cx + 4, cy - r * 0.78, r * 1.2, r * 0.3)
        bc.paint(ctx, hx("#f3e2f7"))
        ctx.new_path()
        ctx.arc(cx + 4, cy - r * 0.8, r * 0.7, math.pi, 2 * math.pi)
        ctx.close_path()
        bc.paint(ctx, hx("#f3e2f7"))
        ctx.rectangle(cx + 4 - r * 0.7, cy - r * 0.95, r * 1.4, 5)
        ctx.set_source_rgb(*hx("#b08ad8"))
        ctx.fill()

    def front(self, ctx, cx, sh_y, mood, pose, var):
        # the bag at her left side; the dog sits in it (its own picture)
        bx, by = 34, 118
        ctx.new_path()
        ctx.arc(bx, by - 4, 20, math.pi, 2 * math.pi)
        bc.band(ctx, 4, hx("#d9a53a"))
        bc.rrect(ctx, bx - 29, by, 58, 50, 10)
        bc.paint(ctx, hx("#e86aa0"))
        bc.rrect(ctx, bx - 29, by, 58, 10, 5)
        bc.paint(ctx, ak.shade(hx("#e86aa0"), -0.15), lw=2.4)
        limb(ctx, [(cx - 22, sh_y + 10), (cx - 34, sh_y + 44), (bx + 14, by - 8)], 12, self.sleeve, self.skin)


KINDS = {0: Alien, 1: BizChick, 2: BizDude, 3: Clown, 4: Cowboy, 5: Cowgirl, 6: Hippy, 7: MomAndKid, 8: Punk,
         9: Standard, 10: SchoolGirls, 11: SoftballPlayer, 12: SportsFan, 13: Sumo, 14: Surfer, 15: OldChap,
         16: Mimic, 17: Skater, 18: Annoying, 19: Ninja, 20: DogBag, 21: lambda: Annoying(shirt=True)}

NAMES = {0: "ALIEN", 1: "BIZCHICK", 2: "BIZDUDE", 3: "CLOWN", 4: "COWBOY", 5: "COWGIRL", 6: "HIPPY",
         7: "MOMANDKID", 8: "PUNK", 9: "RED", 10: "SCHOOLGIRLS", 11: "SPORTSCHICK", 12: "SPORTSFAN", 13: "SUMO",
         14: "SURFER", 15: "OLDCHAP", 16: "MIMIC", 17: "SKATER", 18: "ANNOYING", 19: "NINJA", 20: "DOGBAG",
         21: "ANNOYING2"}


def figure_cels(kind):
    fig = KINDS[kind]()
    cels = []
    for mood, pose, bounce, var in moods(kind):
        surf, ctx = bc.canvas(CW, CH)
        fig.draw(ctx, mood, pose, bounce, var)
        cels.append(bc.rgba(surf))
    return cels


def dog_cels():
    """The little dog in the bag: cel 1 its normal frame; idle 1-14 (ears,
    tail, head tilt, a yap), happy 0 and 10-14, angry 0-1."""
    cels = []
    roles = ["alert", "normal", "blink", "look_l", "normal", "look_r", "tongue", "normal", "blink", "tilt",
             "happy", "yap", "happy", "tongue", "yap"]
    for c, role in enumerate(roles):
        surf, ctx = bc.canvas(70, 62)
        cx, cy = 35, 26
        tilt = 0.12 if role == "tilt" else 0.0
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(tilt)
        fur = hx("#f3e6d0")
        ear = hx("#b07a4a")
        up = role in ("alert", "yap")
        for s in (-1, 1):
            ctx.save()
            ctx.translate(s * 16, -12)
            ctx.rotate(s * (0.5 if not up else 0.2))
            bc.ellipse(ctx, 0, 8 if not up else 0, 8, 14)
            bc.paint(ctx, ear, lw=2.4)
            ctx.restore()
        bc.ellipse(ctx, 0, 2, 20, 18)
        bc.paint(ctx, fur, lw=2.6)
        bc.ellipse(ctx, 0, 12, 10, 7)
        bc.paint(ctx, ak.shade(fur, 0.3), lw=2)
        bc.ellipse(ctx, 0, 7, 4, 3)
        ctx.set_source_rgb(*bc.OUT)
        ctx.fill()
        mood = {"blink": "blink", "look_l": "look_l", "look_r": "look_r", "happy": "happy",
                "alert": "surprised"}.get(role, "neutral")
        face(ctx, 0, -2, 18, mood, fur, mouth=False, cheeks=role == "happy", brows=False)
        if role in ("yap", "happy", "alert"):
            bc.ellipse(ctx, 0, 16, 4, 3 if role != "happy" else 2)
            ctx.set_source_rgb(*hx("#8a2f2a"))
            ctx.fill()
        if role == "tongue":
            bc.ellipse(ctx, 2, 19, 3, 4)
            bc.paint(ctx, hx("#f07a8a"), lw=1.5)
        bc.rrect(ctx, -14, 17, 28, 5, 2.5)
        bc.paint(ctx, ak.KETCHUP, lw=1.8)
        ctx.restore()
        # paws on the bag rim
        for s in (-1, 1):
            bc.ellipse(ctx, cx + s * 12, 56, 6, 4)
            bc.paint(ctx, fur, lw=2)
        cels.append(bc.rgba(surf))
    return cels


def draw_all():
    out = {}
    for kind, name in NAMES.items():
        out["CUSTOMER_" + name] = figure_cels(kind)
    out["CUSTOMER_DOGBAG_DOG"] = dog_cels()
    # the introduction portrait: cel 0 of the loud customer, happy and waving
    surf, ctx = bc.canvas(CW, CH)
    Annoying().draw(ctx, "delighted", "wave", 0, 0)
    out["CUSTOMER_ANNOYING_INTRO"] = [bc.rgba(surf)]
    return out
