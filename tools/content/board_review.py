"""Review output of the play-field pictures: contact sheets per sub-family
(each strip shown as a row of sampled cels, on the room colour and on a
plain panel, at 100% and 50%) and a mock board frame that places a room,
machines and customers at their board coordinates.
"""

import numpy as np

import artkit as ak
import board_common as bc

GROUPS = [
    ("pieces", ("INTERFACE", "PAUSED", "GOAL", "ICECREAM_TANK", "SHAKEANDHOT", "TOPPING", "REZERITRON",
                "SPEECH", "THOUGHT", "SERVICE", "STAR", "CHECKMARK", "PATIENCE", "TRAFFIC", "SHURIKEN",
                "DUDIZIZUD", "LS_DUDIZIZUD", "MACHINE_BUTTON", "CONVEYOR", "WORKSTATION", "SNACKTRAY",
                "RECYCLER")),
    ("customers", ("CUSTOMER",)),
    ("machines", None),
    ("fills", ("SHAKEMID", "MELT", "FILL_", "SODAMID", "FIZZY", "FLOATMID", "MILK", "HOTCHOC", "COFFEE_TUBE",
               "FLAKES_MILK", "FRUITYOS_MILK", "OATMEAL_MILK", "BOWL_FRONT", "TUBE", "_TOP", "CEREAL")),
]


def group_of(name):
    if name.startswith(("MILK_MACHINE", "MILK_NOZZLE", "MILK_ANIM")):
        return "machines"
    for g, keys in GROUPS:
        if keys and any(name.startswith(k) or (k.startswith("_") and k in name) for k in keys):
            if g == "fills" and name.endswith("_SHAKE"):
                continue
            return g
    return "machines"


def sample(cels, most=8):
    if len(cels) <= most:
        return list(range(len(cels)))
    return [int(round(i * (len(cels) - 1) / (most - 1))) for i in range(most)]


def sheets(out_dir, sheet_dir, scope):
    sheet_dir.mkdir(parents=True, exist_ok=True)
    by_group = {}
    for _id, name, w, h, cels in scope:
        img = ak.read_png(out_dir / ("images/" + name.lower() + ".png"))
        parts = [img[k * h:(k + 1) * h] for k in range(cels)]
        entries = [("%s%s" % (name.lower()[:18], "" if cels == 1 else "#%d" % k), parts[k])
                   for k in sample(parts)]
        by_group.setdefault(group_of(name), []).extend(entries)
    for g, entries in by_group.items():
        cell = 170 if g == "customers" else 128
        for bg, tag in (((0.93, 0.9, 0.84), "panel"), ((0.55, 0.62, 0.6), "dark")):
            p = sheet_dir / ("board-%s-%s.png" % (g, tag))
            ak.contact_sheet(entries, p, cell=cell, columns=8 if g == "customers" else 10, background=bg)
            half = ak.read_png(p)[::2, ::2].copy()
            ak.save_png(half, sheet_dir / ("board-%s-%s-50.png" % (g, tag)))
    rooms = []
    for name in ("diner", "boardwalk", "saloon", "deli", "circus", "sportsbar", "beachhut", "pagoda"):
        for t in "bld":
            rooms.append(("%s_%s" % (name, t), ak.read_png(out_dir / ("images/diners/%s_%s.png" % (name, t)))))
    ak.contact_sheet(rooms, sheet_dir / "board-rooms.png", cell=266, columns=6)
    for t in "bld":
        mock_frame(out_dir, sheet_dir / ("board-mock-%s.png" % t), t)
    mock_frame(out_dir, sheet_dir / "board-mock-breakfast.png", "b", meal="breakfast", room="saloon")
    mock_frame(out_dir, sheet_dir / "board-mock-dinner.png", "d", meal="dinner", room="pagoda")


def mock_frame(out_dir, path, time, meal="lunch", room="diner"):
    """A board frame at 800 x 600 with the pictures at their coordinates."""
    im = lambda n: ak.read_png(out_dir / ("images/" + n.lower() + ".png"))

    def cel(n, h, k):
        return im(n)[k * h:(k + 1) * h]

    frame = ak.read_png(out_dir / ("images/diners/%s_%s.png" % (room, time)))

    def put(img, x, y):
        bc.blit(frame, img, int(x), int(y))

    def put_all(items):
        """Places (name, x, y) whole pictures and (name, cel height, cel, x, y) cels."""
        for it in items:
            if len(it) == 3:
                put(im(it[0]), it[1], it[2])
            else:
                put(cel(*it[:3]), it[3], it[4])

    def shadow(n, x, y):
        s = im(n).copy()
        s[:, :, :3] = 0
        s[:, :, 3] = (s[:, :, 3].astype(np.float32) * 0.5).astype(np.uint8)
        put(s, x, y)

    shadow("REZERITRON_SHADOW", 0, 220)
    put(im("REZERITRON_LEFT"), 0, 0)
    put(im("REZERITRON_RIGHT"), 227, 149)
    shadow("RECYCLER_SHADOW", 168, 104)
    put(im("RECYCLER_LEFT"), 191, 133)
    put(im("RECYCLER_RIGHT"), 377, 44)
    for n, x, y in (("ONIONRING", 221, 0), ("FRENCHFRY", 247, 0), ("CURLYFRY", 289, 0)):
        put(im(n + "_MACHINE"), x, y)
    if meal == "lunch":
        for n, x in (("ONIONRINGS", 209), ("FRIES", 262), ("CURLYFRIES", 313)):
            put(im("CAGEBACK_" + n), x, 0)
            put(im("CAGE_" + n), x, 0)
        put_all([("PLATFORM_ONIONRING", 20, 0, 212, 97), ("PLATFORM_FRIES", 20, 0, 267, 97),
                 ("PLATFORM_CURLYFRIES", 20, 2, 316, 93)])
        drinks = (("ORANGE", 461, 459, 448, 96, 449, 104), ("COLA", 504, 506, 509, 99, 512, 107),
                  ("LEMONLIME", 533, 549, 564, 96, 572, 102))
    else:
        fronts = (("FLAKES", 210, 0), ("FRUITYOS", 260, 0), ("OATMEAL", 310, 0)) if meal == "breakfast" else \
            (("CHICKENSOUP", 210, 0), ("TOMATOSOUP", 260, -2), ("POTATOSOUP", 310, -2))
        for n, x, y in fronts:
            put(cel(n + "_SHAKE", 45, 0), x, y)
        drinks = (("MILK", 461, 460, 448, 96, 449, 104), ("OJ", 504, 506, 509, 99, 512, 107),
                  ("COFFEE", 533, 549, 564, 96, 572, 102))
    plat = {"ORANGE": "ORANGE", "MILK": "ORANGE", "COLA": "COLA", "OJ": "COLA", "LEMONLIME": "LIME",
            "COFFEE": "LIME"}
    for n, bx, nx, px, py, lx, ly in drinks:
        put(im(n + "_MACHINE"), bx, 0)
        put(cel("PLATFORM_" + plat[n], 20, 0), px, py)
        put(cel("PLATFORMLIGHT_" + plat[n], 8, 1), lx, ly)
    # a cup-sized stand-in under the cola nozzle is the item art's; the stream shows the pour
    if meal == "lunch":
        put(cel("COLA_ANIM", 55, 3), 529, 42)
    for n, _bx, nx, *_ in drinks:
        put(im(n + "_NOZZLE"), nx, 0)
    put(im("ICECREAM_TANK"), 674, 0)
    if meal == "lunch":
        for n, bx, by, px, py, sx, sy, kx, ky in (("VANILLA", 638, 32, 617, 136, 628, 66, 625, 37),
                                                 ("CHOCOLATE", 677, 35, 675, 143, 685, 73, 680, 44),
                                                 ("STRAWBERRY", 729, 36, 737, 143, 750, 74, 743, 45)):
            put(im(n + "_MACHINE"), bx, by)
            put(cel("PLATFORM_" + n, 18, 0), px, py)
            put(cel("KNOB_" + n, 40, 20 if n == "CHOCOLATE" else 0), kx, ky)
        put(cel("STREAM_CHOCOLATE", 70, 25), 685, 73)
        shadow("TOPPINGSTATION_SHADOW", 624, 343)
        put(im("SHAKEANDHOTFUDGEBASE"), 626, 208)
        put_all([("HOTFUDGE_PLAFORM_SHADOW", 652, 317), ("SHAKE_PLATFORM_SHADOW", 710, 333),
                 ("HOTFUDGEMACHINE", 666, 220), ("PLATFORM_HOTFUDGE", 24, 0, 652, 317),
                 ("PLATFORM_SHAKE", 24, 0, 710, 333), ("PLATFORMLIGHT_SHAKE", 10, 2, 711, 343),
                 ("PLATFORMLIGHT_HOTFUDGE", 10, 3, 654, 327), ("SHAKEMIXERANIM", 110, 0, 722, 234)])
        conds = (("MUSTARD", 0, 257, 42, 360, 0, 364), ("KETCHUP", 59, 238, 118, 339, 84, 334),
                 ("RANCH", 174, 233, 191, 334, 182, 320))
    else:
        conds = (("WHIPCREAM", 0, 257, 42, 360, 0, 364), ("SYRUP", 59, 238, 118, 339, 84, 334))
        if meal == "dinner":
            put(im("OVEN_SHADOW"), 575, 209)
            put(im("OVEN_FEET"), 599, 207 + 0)
            put(im("OVEN"), 600, 100)
            put(im("OVEN"), 600, 5 + 0)
            put(im("OVENDOOR_OPEN"), 570, 182)
            put(im("OVEN_HILITE"), 582, 127)
            put(im("OVENDOOR_CLOSED"), 603, 30)
            put(im("OVEN_LIGHTS")[9:], 723, 56)
            put(im("BOILINGPOT"), 430, 230)
            put(cel("BOILINGPOTANIM_BOILBACK", 20, 1), 440, 231)
            put(im("BOILINGPOT_FRONT"), 430, 237)
            put(cel("BOILINGPOTANIM_BOILFLAME", 24, 1), 432, 267)
            put(cel("BOILINGPOTANIM_BOILSTEAM", 50, 2), 441, 190)
        else:
            put(im("TOASTER_SHADOW"), 628, 298)
            put(im("TOASTER"), 620, 240)
            put(im("TOASTER_KNOB"), 622, 273 + 20)
            put(im("TOASTER_KNOB"), 664, 283)
            put(im("HOTFUDGEMACHINE"), 666, 220 + 80)
    for n, bx, by, px, py, sx, sy in conds:
        shadow(("KETCHUP" if n == "SYRUP" else "MUSTARD" if n == "WHIPCREAM" else n) + "_MACHINE_SHADOW", sx, sy)
        put(im(n + "_MACHINE"), bx, by)
        put(cel("PLATFORM_" + ("KETCHUP" if n == "SYRUP" else "MUSTARD" if n == "WHIPCREAM" else n), 20, 0), px, py)
    if meal == "lunch":
        put(cel("STREAM_KETCHUP", 80, 30), 130, 265)
        put(cel("SPLOOGE_KETCHUP", 16, 6), 126, 331)
    put(cel("DUDIZIZUD_METER", 200, 6), 0, 209)
    put(im("DUDIZIZUD_DORMANT"), 6, 376)
    shadow("WORKSTATION_SHADOW", 504, 416)
    put(im("CONVEYOR_WORKTABLE"), 517, 352)
    put(im("SNACKTRAY_BASE"), 508, 260)
    put(im("REZERITRON_MASK"), 0, 59)
    put(im("RECYCLERTOP"), 385, 47)
    # customers at three slots
    kinds = (("CUSTOMER_RED", 15, 0, 0), ("CUSTOMER_COWBOY", 0, -10, 3), ("CUSTOMER_PUNK", -20, -20, 1))
    if meal == "dinner":
        kinds = (("CUSTOMER_SUMO", -25, -20, 5), ("CUSTOMER_NINJA", 0, -10, 0), ("CUSTOMER_ALIEN", -5, 28, 7))
    if meal == "breakfast":
        kinds = (("CUSTOMER_DOGBAG", 0, 5, 1), ("CUSTOMER_OLDCHAP", 0, 0, 17), ("CUSTOMER_SCHOOLGIRLS", 0, 0, 0))
    for (n, dx, dy, k), x in zip(kinds, (180, 430, 680)):
        y = 460
        put(im("TRAFFIC_CONE"), x - 40 - 28, 530 - 72) if False else None
        put(cel(n, 162, k), x + dx - 160, y + dy + 11)
        if n == "CUSTOMER_DOGBAG":
            put(cel("CUSTOMER_DOGBAG_DOG", 62, 1), x + dx - 165, y + dy + 78)
        bubble = "SPEECHBUBBLE_BAD" if k in (3, 17) and n != "CUSTOMER_OLDCHAP" else "SPEECHBUBBLE_PERFECT"
        put(im(bubble), x - 81, y - 45)
        if n == "CUSTOMER_DOGBAG":
            put(im("THOUGHTBUBBLE"), x - 126, y + 75)
        if x == 680 and meal == "lunch":
            put(im("SERVICE_5"), x - 81 + 36, y - 45 + 7)
        else:
            put(im("PATIENCE_WIDGET_ANNOY" if k == 3 else "PATIENCE_WIDGET"), x - 26, y + 55)
            put(cel("PATIENCE_BAR_BASE", 12, 4), x - 24, y + 75)
            put(cel("PATIENCE_BAR", 8, 4)[:, :40], x - 23, y + 77)
            put(cel("PATIENCE_BAR_NOTCHES", 8, 3), x - 12, y + 77)
            for s in range(3):
                put(im("PATIENCE_STAR"), x - 25 + 15 * s, y + 57)
    put(im("INTERFACE_NORMAL_LEFT"), 0, 0)
    put(im("INTERFACE_PROGRESS_BAR")[:, :60], 31, 26)
    r = im("INTERFACE_NORMAL_RIGHT")
    put(r, 800 - r.shape[1], 0)
    ak.save_png(frame, path)
