"""Animated item-side strips: the helper robot and its exhaust flame (one cel
per heading), the power-up icons, the steam over hot drinks and soups; and the
sample-tray plate."""
import math

import numpy as np

import artkit as ak
from items_kit import (C, ICON, LINE, THIN, body, canvas, curve, dots, ellipse, flat, line, outline, poly, register,
                       rrect, shine, smooth)

ROBOT_CEL = (56, 64)
ROBOT_ANCHOR = (28, 56)  # the robot's position inside a cel
ROBOT_CELS = 12
BLAST_CEL = (50, 30)
BLAST_AT = (-25, -6)  # flame cel top-left relative to the robot's position
POWERUP_CEL = 28
POWERUP_CELS = 16
STEAM_CEL = (28, 36)
STEAM_CELS = 8

# Sample tray plate: treat origins land on these points of the plate.
PLATE = (96, 32)
PLATE_SURFACE = (48, 13, 40, 11.5)  # cx, cy, rx, ry


def heading(k):
    """Degrees the robot faces in cel k (0 = right, 90 = up on screen)."""
    return 30 * k - 45


def strip_of(cel_w, cel_h, n, draw_cel):
    def draw(ctx, it):
        for k in range(n):
            ctx.save()
            ctx.rectangle(k * cel_w, 0, cel_w, cel_h)
            ctx.clip()
            ctx.translate(k * cel_w, 0)
            draw_cel(ctx, k)
            ctx.restore()
    return draw


def robot_cel(ctx, k):
    a = math.radians(heading(k))
    dx, dy = math.cos(a), -math.sin(a)
    ax, ay = ROBOT_ANCHOR
    cx, cy = ax + dx * 2, ay - 26 + dy * 2
    # thruster skirt
    poly(ctx, [(cx - 9, cy + 13), (cx + 9, cy + 13), (cx + 6, ay - 1), (cx - 6, ay - 1)])
    body(ctx, ak.CHROME, (cx - 9, cy + 13, cx + 9, ay), LINE)
    # arms, lifted toward the heading
    for side in (-1, 1):
        sx = cx + side * 17
        sy = cy + 6 - (3 if side * dx > 0 else -1)
        line(ctx, [(cx + side * 12, cy + 4), (sx, sy)], ak.OUTLINE, 4.4)
        line(ctx, [(cx + side * 12, cy + 4), (sx, sy)], ak.CHROME, 2.4)
        ellipse(ctx, sx, sy, 3, 3)
        body(ctx, ak.MUSTARD, (sx - 3, sy - 3, sx + 3, sy + 3), THIN)
    # round body
    ellipse(ctx, cx, cy, 15, 17)
    body(ctx, ak.TEAL, (cx - 15, cy - 17, cx + 15, cy + 17), LINE, dark=-0.35, light=0.3)
    # visor: moves toward the heading
    vx, vy = cx + dx * 6, cy - 4 + dy * 4
    rrect(ctx, vx - 10, vy - 5, 20, 10, 5)
    body(ctx, ak.NIGHT, (vx - 10, vy - 5, vx + 10, vy + 5), THIN, dark=-0.2, light=0.25)
    for ex in (-4, 4):
        ellipse(ctx, vx + ex + dx * 2, vy + dy * 1.5, 2.2, 2.6)
        flat(ctx, ak.hex_rgb("#7ff0e0"))
    shine(ctx, vx - 6, vy - 2.5, 2.5, 1.1, 0.7)
    # antenna
    line(ctx, [(cx, cy - 17), (cx - dx * 3, cy - 23)], ak.OUTLINE, 1.6)
    ellipse(ctx, cx - dx * 3, cy - 24, 2.6, 2.6)
    body(ctx, ak.KETCHUP, (cx - 6, cy - 27, cx, cy - 21), THIN)
    # belly panel
    rrect(ctx, cx - 6, cy + 6, 12, 5, 2)
    body(ctx, ak.CREAM, (cx - 6, cy + 6, cx + 6, cy + 11), 1.0)
    dots(ctx, [(cx - 3, cy + 8.5), (cx, cy + 8.5), (cx + 3, cy + 8.5)], 0.8, ak.KETCHUP)
    shine(ctx, cx - 7, cy - 10, 4, 3, 0.35)


def blast_cel(ctx, k):
    a = math.radians(heading(k))
    # the flame points away from the heading, but always downward-ish from the thruster
    fx, fy = -math.cos(a), math.sin(a)
    fy = max(fy, 0.35) + 0.6
    n = math.hypot(fx * 0.6, fy)
    fx, fy = fx * 0.6 / n, fy / n
    ox, oy = -BLAST_AT[0], -BLAST_AT[1]  # the robot's position inside the flame cel
    length = 22
    tipx, tipy = ox + fx * length, oy + fy * length
    px, py = -fy, fx
    for scale, rgb, alpha in ((1.0, ak.hex_rgb("#f28a1e"), 0.85), (0.72, ak.MUSTARD, 0.95), (0.42, ak.hex_rgb("#fff6cc"), 1.0)):
        w = 6.5 * scale
        l = length * scale
        tx, ty = ox + fx * l, oy + fy * l
        ctx.new_sub_path()
        ctx.move_to(ox + px * w, oy + py * w)
        ctx.curve_to(ox + px * w + fx * l * 0.5, oy + py * w + fy * l * 0.5, tx + px * 1.5, ty + py * 1.5, tx, ty)
        ctx.curve_to(tx - px * 1.5, ty - py * 1.5, ox - px * w + fx * l * 0.5, oy - py * w + fy * l * 0.5,
                     ox - px * w, oy - py * w)
        ctx.close_path()
        ctx.set_source_rgba(*rgb, alpha)
        ctx.fill()
    del tipx, tipy


def bob(k):
    return 1.6 * math.sin(2 * math.pi * k / POWERUP_CELS)


def pu_cookie(ctx, k):
    cx, cy, r = 14, 14 + bob(k), 10.5
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, math.radians(-20), math.radians(300))
    ctx.arc_negative(cx + r * 0.85, cy - r * 0.55, 4.2, math.radians(200), math.radians(40))
    ctx.close_path()
    body(ctx, ak.hex_rgb("#d99a4e"), (cx - r, cy - r, cx + r, cy + r), LINE)
    for x, y in ((-4, -3), (3, 1), (-1, 5), (-6, 3), (4, 6)):
        ellipse(ctx, cx + x, cy + y, 1.8, 1.5)
        flat(ctx, C["chocolate"])
    shine(ctx, cx - 4, cy - 6, 3, 1.5, 0.45)


def pu_freeze(ctx, k):
    cx, cy = 14, 14 + bob(k)
    rot = 2 * math.pi * k / POWERUP_CELS / 6
    for i in range(6):
        a = rot + i * math.pi / 3
        x1, y1 = cx + math.cos(a) * 11, cy + math.sin(a) * 11
        line(ctx, [(cx, cy), (x1, y1)], ak.OUTLINE, 4.4)
    for i in range(6):
        a = rot + i * math.pi / 3
        x1, y1 = cx + math.cos(a) * 11, cy + math.sin(a) * 11
        line(ctx, [(cx, cy), (x1, y1)], ak.hex_rgb("#9fe3f5"), 2.4)
        mx, my = cx + math.cos(a) * 7, cy + math.sin(a) * 7
        for s in (-1, 1):
            b = a + s * 0.7
            line(ctx, [(mx, my), (mx + math.cos(b) * 3.5, my + math.sin(b) * 3.5)], ak.hex_rgb("#dff7ff"), 1.6)
    ellipse(ctx, cx, cy, 4, 4)
    body(ctx, ak.WHITE, (cx - 4, cy - 4, cx + 4, cy + 4), THIN)
    line(ctx, [(cx, cy), (cx, cy - 2.6)], ak.NIGHT, 1.0)
    line(ctx, [(cx, cy), (cx + 2, cy)], ak.NIGHT, 1.0)


def pu_coin(ctx, k):
    cx, cy = 14, 14 + bob(k) * 0.5
    s = math.cos(2 * math.pi * k / POWERUP_CELS)
    rx = max(abs(s) * 11, 2.2)
    edge = ak.hex_rgb("#c98a16")
    ellipse(ctx, cx + (1.5 if s >= 0 else -1.5) * (1 - abs(s)), cy, max(rx, 2.6), 11)
    body(ctx, edge, (cx - 11, cy - 11, cx + 11, cy + 11), LINE)
    ellipse(ctx, cx, cy, rx, 11)
    body(ctx, ak.MUSTARD, (cx - rx, cy - 11, cx + rx, cy + 11), LINE, dark=-0.2, light=0.35)
    if abs(s) > 0.35:
        ellipse(ctx, cx, cy, rx * 0.7, 7.7)
        ctx.set_source_rgb(*edge)
        ctx.set_line_width(1.1)
        ctx.stroke()
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(abs(s), 1)
        poly(ctx, [(-1.2, -5), (1.2, -5), (1.2, 5), (-1.2, 5)])
        flat(ctx, edge)
        ctx.restore()
    shine(ctx, cx - rx * 0.4, cy - 5, rx * 0.2, 2.5, 0.6)


def pu_speed(ctx, k):
    cx, cy = 15, 14 + bob(k)
    for i, y in enumerate((-5, 0, 5)):
        off = (k * 2 + i * 5) % 8
        line(ctx, [(2 + off * 0.4, cy + y), (7 + off * 0.4, cy + y)], ak.WHITE, 2.0, 0.9)
        line(ctx, [(2 + off * 0.4, cy + y), (7 + off * 0.4, cy + y)], ak.NIGHT, 0.8, 0.9)
    poly(ctx, [(cx + 3, cy - 12), (cx - 6, cy + 1), (cx, cy + 1), (cx - 3, cy + 12), (cx + 9, cy - 3),
               (cx + 3, cy - 3), (cx + 7, cy - 12)])
    body(ctx, ak.MUSTARD, (cx - 6, cy - 12, cx + 9, cy + 12), LINE, dark=-0.25, light=0.4)


def pu_cone(ctx, k):
    cx, base = 14, 25 + bob(k) * 0.6
    rrect(ctx, 3, base - 3, 22, 4, 1.5)
    body(ctx, ak.hex_rgb("#e8652a"), (3, base - 3, 25, base + 1), LINE)
    poly(ctx, [(cx - 2.5, base - 22), (cx + 2.5, base - 22), (cx + 8, base - 3), (cx - 8, base - 3)])
    body(ctx, ak.hex_rgb("#f28a1e"), (cx - 8, base - 22, cx + 8, base), LINE, dark=-0.3, light=0.3)
    ctx.save()
    poly(ctx, [(cx - 2.5, base - 22), (cx + 2.5, base - 22), (cx + 8, base - 3), (cx - 8, base - 3)])
    ctx.clip()
    for y in (base - 15, base - 9):
        ctx.rectangle(0, y, 28, 3)
        flat(ctx, ak.WHITE)
    ctx.restore()


def pu_gas(ctx, k):
    cx, cy = 14, 13 + bob(k)
    smooth(ctx, [(cx - 11, cy + 2), (cx - 9, cy - 6), (cx - 3, cy - 10), (cx + 4, cy - 9), (cx + 10, cy - 5),
                 (cx + 11, cy + 3), (cx + 6, cy + 8), (cx - 1, cy + 9), (cx - 8, cy + 8)])
    body(ctx, ak.hex_rgb("#b9e86a"), (cx - 11, cy - 10, cx + 11, cy + 9), LINE, dark=-0.3, light=0.35)
    dots(ctx, [(cx - 4, cy - 2), (cx + 4, cy - 2)], 1.4, ak.OUTLINE)
    curve(ctx, [(cx - 5, cy + 2), (cx, cy + 5.5), (cx + 5, cy + 2)], ak.OUTLINE, 1.5)
    shine(ctx, cx - 5, cy - 6, 3, 1.5, 0.55)
    # a puff drifting off
    t = (k % 8) / 8
    r = 2.6 * (1 - t) + 0.8
    ellipse(ctx, cx + 8 + t * 4, cy - 8 - t * 4, r, r)
    body(ctx, ak.hex_rgb("#d6f3a0"), (cx + 6, cy - 14, cx + 12, cy - 6), ICON)


def steam_cel(ctx, k):
    w, h = STEAM_CEL
    t = k / STEAM_CELS
    for i, x0 in enumerate((9, 15, 21)):
        phase = 2 * math.pi * (t + i * 0.33)
        pts = []
        for j in range(7):
            y = h - 2 - j * 5
            pts.append((x0 + 3 * math.sin(phase + j * 0.9), y))
        for width, alpha in ((5.0, 0.22), (3.0, 0.45), (1.4, 0.7)):
            fade = 0.75 + 0.25 * math.sin(phase)
            curve(ctx, pts, ak.WHITE, width, alpha * fade)
    # fade the tops out
    return None


def steam_draw(ctx, it):
    strip_of(STEAM_CEL[0], STEAM_CEL[1], STEAM_CELS, steam_cel)(ctx, it)


def fade_ends(rgba, top_rows, bottom_rows):
    """Fades the wisps in from the bottom (they rise out of the drink over the
    item's top rows) and out toward the top."""
    out = rgba.copy()
    y = np.arange(out.shape[0])
    ramp = np.clip(y / top_rows, 0, 1) * np.clip((out.shape[0] - 1 - y) / bottom_rows, 0, 1)
    out[:, :, 3] = (out[:, :, 3] * ramp[:, None]).astype(np.uint8)
    return out


def d_sample_plate(ctx, it):
    cx, cy, rx, ry = PLATE_SURFACE
    ellipse(ctx, cx, cy + 4, rx, ry)
    body(ctx, ak.shade(ak.CHROME, -0.25), (cx - rx, cy - ry, cx + rx, cy + ry + 4), LINE)
    ellipse(ctx, cx, cy, rx, ry)
    body(ctx, ak.CHROME, (cx - rx, cy - ry, cx + rx, cy + ry), LINE, dark=-0.2, light=0.35)
    ellipse(ctx, cx, cy + 0.5, rx - 5, ry - 3)
    ctx.set_source_rgb(*ak.shade(ak.CHROME, -0.3))
    ctx.set_line_width(1.2)
    ctx.stroke()
    shine(ctx, cx - rx * 0.5, cy - ry * 0.45, 8, 2, 0.6)
    # handles
    for side in (-1, 1):
        x = cx + side * (rx - 1)
        ellipse(ctx, x + side * 3, cy + 1, 3.5, 2.5)
        body(ctx, ak.CHROME, (x - 4, cy - 2, x + 7, cy + 4), THIN)


def register_all():
    register(226, "DUDIZIZUD_ROTATE", ROBOT_CEL[0] * ROBOT_CELS, ROBOT_CEL[1],
             strip_of(ROBOT_CEL[0], ROBOT_CEL[1], ROBOT_CELS, robot_cel), cels=ROBOT_CELS)
    register(229, "DUDIZIZUDBLAST_ROTATE", BLAST_CEL[0] * ROBOT_CELS, BLAST_CEL[1],
             strip_of(BLAST_CEL[0], BLAST_CEL[1], ROBOT_CELS, blast_cel), cels=ROBOT_CELS)
    for rid, name, fn in ((305, "COOKIE", pu_cookie), (306, "ALLHAPPY", pu_freeze), (307, "MONEY", pu_coin),
                          (308, "SPEED", pu_speed), (309, "CLOSESLOT", pu_cone), (310, "HAPPYGAS", pu_gas)):
        register(rid, "POWERUP_" + name, POWERUP_CEL * POWERUP_CELS, POWERUP_CEL,
                 strip_of(POWERUP_CEL, POWERUP_CEL, POWERUP_CELS, fn), cels=POWERUP_CELS)
    steam = register(304, "FOOD_STEAM", STEAM_CEL[0] * STEAM_CELS, STEAM_CEL[1], steam_draw, cels=STEAM_CELS)
    steam.post = lambda rgba: fade_ends(rgba, 14, 10)
    register(144, "SNACKTRAY_PLATE", PLATE[0], PLATE[1], d_sample_plate)
