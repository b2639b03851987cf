#!/usr/bin/python3
"""Checks the restaurant layouts in resources/levels.

Loads every layout file that a level list names (LayoutFile, LayoutFileBreakfast, LayoutFileLunch,
LayoutFileDinner) with the grammar of the game's layout reader and reports every fault with its file and
line:

- the elements and their attributes (required ones, whole numbers, the "type" values of the machines, item
  type names of generators and of Time children, generator positions "(x,y)");
- exactly one ConveyorBelt whose points file lies in the levels folder, reads as a spline of at least three
  points, all on the board;
- every station's place (after Trans offsets and the automatic placement of stations without a position)
  on the 800 x 600 board, and its pictures drawn there on the board too;
- every picture of every station kind the layout uses (machines by machine type, work table, trash can,
  tip meter, treat tray, belt machine) named in the resource manifest, and, given a built resource folder,
  present as a file there; the pictures of Image stations likewise;
- given the built pictures, the stations clear of each other: no station's drawn body (the solid pixels of
  its pictures without shadows, streams, lamps and animations) covers the body of another, the trash can,
  the belt machine or the belt's track, and no station's drop area takes a drop aimed at another station
  (near its place, where its item stands), at the trash can or at the belt's track (the board hands a
  dropped item to the nearest station whose area holds it). Every station of a layout counts: a menu may
  use them all.

Usage: layout_check.py [--self-test] [--resources BUILT_RESOURCES] [LEVELS_DIR]
Exit status 0 when every layout is sound, 1 otherwise.
"""
import os
import re
import shutil
import struct
import sys
import tempfile
import xml.parsers.expat

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DEFAULT_DIR = os.path.join(ROOT, "resources", "levels")
MANIFEST = os.path.join(ROOT, "resources", "properties", "resources.xml")
sys.path.insert(0, HERE)
import levels_check  # noqa: E402  (item type names)

BOARD_W, BOARD_H = 800, 600

# Typed machines: element -> (first machine type, "type" values in order).
TYPED = {
    "IceCreamMachine": (22, ["vanilla", "chocolate", "strawberry"]),
    "SodaMachine": (7, ["cola", "orange", "lemonlime", "coffee", "oj", "milk"]),
    "SidesMachine": (13, ["fries", "onionrings", "curlyfries", "flakes", "fruityos", "oatmeal", "chickensoup",
                          "potatosoup", "tomatosoup"]),
    "ToppingMachine": (3, ["hotfudge"]),
    "CondimentMachine": (25, ["ketchup", "mustard", "ranch", "syrup", "whipcream", "gravy"]),
}
PLAIN_MACHINES = {"MilkShakeMachine": 2, "Toaster": 4, "Oven": 5, "BoilingPot": 6}
OTHER_STATIONS = ["WorkStation", "TrashCan", "TipMeter", "TreatTray", "Image", "GenStation"]
STATIONS = set(TYPED) | set(PLAIN_MACHINES) | set(OTHER_STATIONS)
FILLING = set(TYPED) | {"MilkShakeMachine", "Oven", "BoilingPot"}

# Where the next station stands when it gives no position: by the kind before it.
def station_offset(last, new):
    table = {"WorkStation": (-48, 15), "IceCreamMachine": (31, 9), "SodaMachine": (25, 7),
             "SidesMachine": (-30, 9), "CondimentMachine": (-39, 11), "BoilingPot": (69, 5)}
    if last == "ToppingMachine":
        return (28, 9) if new == "MilkShakeMachine" else (28, 8)
    if last == "MilkShakeMachine":
        return (28, 9) if new == "ToppingMachine" else (10, 10)
    if last == "Oven":
        return {"Oven": (0, -95), "BoilingPot": (1, -140)}.get(new, (10, 10))
    return table.get(last, (10, 10))

# The pictures of each machine type: (name, x, y) for the machine at its authored position, and that
# position.
def _drink(t):
    cab = {7: ("COLA", 504, 506, 509, 529, 42, "COLA", "COLA", 509, 99, 512, 107, 530, 104, 443, 134),
           11: ("OJ", 504, 506, 509, 529, 42, "ORANGE", "COLA", 509, 99, 512, 107, 530, 104, 443, 134),
           8: ("ORANGE", 461, 459, 468, 470, 39, "ORANGE", "ORANGE", 448, 96, 449, 104, 472, 101, 484, 120),
           12: ("MILK", 461, 460, 468, 470, 39, "MILK", "ORANGE", 448, 96, 449, 104, 472, 101, 484, 120),
           9: ("LEMONLIME", 533, 549, 553, 583, 39, "LIME", "LIME", 564, 96, 572, 102, 585, 99, 566, 134),
           10: ("COFFEE", 533, 549, 553, 583, 39, "COLA", "LIME", 564, 96, 572, 102, 585, 99, 566, 134)}[t]
    name, bx, nx, _, ax, ay, anim, plat, px, py, lx, ly, x, y, sx, sy = cab
    shadow = {7: "COLA", 11: "COLA", 8: "ORANGE", 12: "ORANGE", 9: "LEMONLIME", 10: "LEMONLIME"}[t]
    return [(name + "_MACHINE", bx, 0), (name + "_NOZZLE", nx, 0), (anim + "_ANIM", ax, ay),
            ("PLATFORM_" + plat, px, py), ("PLATFORMLIGHT_" + plat, lx, ly), (shadow + "_MACHINE_SHADOW", sx, sy)], \
        (x, y)


def _sides(t):
    cab = {13: 0, 17: 0, 21: 0, 14: 1, 16: 1, 19: 1, 15: 2, 18: 2, 20: 2}[t]
    body, sx, bx, plat, px, py, light, lx, ly, x, y = [
        ("FRENCHFRY", 196, 247, "FRIES", 267, 97, "COLA", 269, 105, 287, 101),
        ("ONIONRING", 173, 221, "ONIONRING", 212, 97, "ORANGE", 213, 104, 234, 101),
        ("CURLYFRY", 212, 289, "CURLYFRIES", 316, 93, "LIME", 323, 99, 342, 96)][cab]
    pics = [(body + "_MACHINE_SHADOW", sx, 0), (body + "_MACHINE", bx, 0), ("PLATFORM_" + plat, px, py),
            ("PLATFORMLIGHT_" + light, lx, ly)]
    extra = {13: [("CAGEBACK_FRIES", 262, 0), ("CAGE_FRIES", 262, 0)],
             14: [("CAGEBACK_ONIONRINGS", 209, 0), ("CAGE_ONIONRINGS", 209, 0)],
             15: [("CAGEBACK_CURLYFRIES", 313, 0), ("CAGE_CURLYFRIES", 314, 0)],
             16: [("FLAKES_SHAKE", 210, 0)], 17: [("FRUITYOS_SHAKE", 260, 0)],
             18: [("OATMEAL_SHAKE", 310, 0), ("OATMEAL_POUR", 330, 20)],
             19: [("CHICKENSOUP_SHAKE", 210, 0), ("CHICKENSOUP_POUR", 229, 20)],
             20: [("POTATOSOUP_SHAKE", 310, -2), ("POTATOSOUP_POUR", 337, 20)],
             21: [("TOMATOSOUP_SHAKE", 260, -2), ("TOMATOSOUP_POUR", 282, 20)]}[t]
    return pics + extra, (x, y)


def _icecream(t):
    f, sx, sy, bx, by, px, py, ax, ay, kx, ky, lx, ly, x, y = {
        22: ("VANILLA", 677, 32, 638, 32, 617, 136, 628, 66, 625, 37, 618, 142, 643, 142),
        23: ("CHOCOLATE", 720, 22, 677, 35, 675, 143, 685, 73, 680, 44, 676, 151, 698, 150),
        24: ("STRAWBERRY", 768, 165, 729, 36, 737, 143, 750, 74, 743, 45, 743, 152, 765, 150)}[t]
    return [(f + "_MACHINE_SHADOW", sx, sy), (f + "_MACHINE", bx, by), ("PLATFORM_" + f, px, py),
            ("STREAM_" + f, ax, ay), ("KNOB_" + f, kx, ky), ("PLATFORMLIGHT_" + f, lx, ly)], (x, y)


def _condiment(t):
    if t in (25, 28, 30):
        back = "KETCHUP_MACHINE" if t == 25 else "SYRUP_MACHINE"
        stream = "STREAM_KETCHUP" if t == 25 else "STREAM_SYRUP"
        return [("KETCHUP_MACHINE_SHADOW", 84, 334), (back, 59, 238), ("PLATFORM_KETCHUP", 118, 339),
                (stream, 130, 265), ("PLATFORMLIGHT_KETCHUP", 124, 351)], (142, 347)
    if t in (26, 29):
        back = "MUSTARD_MACHINE" if t == 26 else "WHIPCREAM_MACHINE"
        stream = "STREAM_MUSTARD" if t == 26 else "STREAM_WHIP"
        return [("MUSTARD_MACHINE_SHADOW", 0, 364), (back, 0, 257), ("PLATFORM_MUSTARD", 42, 360),
                (stream, 47, 284), ("PLATFORMLIGHT_MUSTARD", 54, 371)], (69, 367)
    return [("RANCH_MACHINE_SHADOW", 182, 320), ("RANCH_MACHINE", 174, 233), ("PLATFORM_RANCH", 191, 334),
            ("STREAM_RANCH", 212, 260), ("PLATFORMLIGHT_RANCH", 195, 346)], (215, 342)


def machine_pictures(t):
    """The pictures of machine type t with their places, and the machine's authored position."""
    if t == 2:
        return [("PLATFORM_SHAKE", 710, 333), ("SHAKE_PLATFORM_SHADOW", 710, 333), ("SHAKEMIXERANIM", 722, 234),
                ("PLATFORMLIGHT_SHAKE", 711, 343)], (739, 339)
    if t == 3:
        return [("HOTFUDGEMACHINE", 666, 220), ("PLATFORM_HOTFUDGE", 652, 317),
                ("HOTFUDGE_PLAFORM_SHADOW", 652, 317), ("HOTFUDGESTREAM", 679, 261),
                ("PLATFORMLIGHT_HOTFUDGE", 654, 327)], (685, 325)
    # The toaster, oven and pot draw at their own position.
    if t == 4:
        return [("TOASTER", 0, 0), ("TOASTER_SHADOW", 0, 0), ("TOASTER_KNOB", 0, 0)], None
    if t == 5:
        return [("OVEN", 0, 0), ("OVEN_FEET", 0, 0), ("OVEN_SHADOW", 0, 0), ("OVENANIM_GRILL", 0, 0)], None
    if t == 6:
        return [("BOILINGPOT", 0, 0), ("BOILINGPOT_FRONT", 0, 0)], None
    if 7 <= t <= 12:
        return _drink(t)
    if 13 <= t <= 21:
        return _sides(t)
    if 22 <= t <= 24:
        return _icecream(t)
    return _condiment(t)


FIXED_PICTURES = {
    "WorkStation": ([("CONVEYOR_WORKTABLE", 517, 352), ("WORKSTATION_SHADOW", 504, 416)], (567, 370)),
    "TrashCan": ([("RECYCLER_LEFT", 191, 133), ("RECYCLER_RIGHT", 377, 44), ("RECYCLERTOP", 385, 47),
                  ("RECYCLER_SHADOW", 168, 104), ("RECYCLER_ANIM", 176, 44)], (410, 69)),
    "TipMeter": ([("DUDIZIZUD_METER", 0, 209), ("DUDIZIZUD_RISE", 6, 138), ("DUDIZIZUDBLAST_RISE", 19, 189),
                  ("DUDIZIZUD_DORMANT", 6, 376)], (20, 270)),
    "TreatTray": ([("SNACKTRAY_BASE", 508, 260), ("SNACKTRAY_PLATE", 553, 266)], (553, 272)),
    "GenStation": ([("MACHINE_BUTTON_UP", 0, 0), ("MACHINE_BUTTON_DOWN", 0, 0)], None),
}
BELT_PICTURES = ["REZERITRON_LEFT", "REZERITRON_RIGHT", "REZERITRON_MASK", "REZERITRON_SHADOW", "REZERITRONEYES"]


# Picture sizes (one cel) by name, from the table of the play-field pictures' generator.
def picture_sizes():
    with open(os.path.join(HERE, "content", "board_art.py"), encoding="utf-8") as f:
        text = f.read()
    return {m.group(1): (int(m.group(2)), int(m.group(3)))
            for m in re.finditer(r'\(\d+, "([A-Z0-9_]+)", (\d+), (\d+), \d+\)', text)}


SIZES = picture_sizes()
# Pictures that are no part of a station's solid body: shadows, pours and streams, lamps, knobs, the
# shaking boxes, the belt machine's eyes and mask.
NOT_BODY = re.compile(r"SHADOW|ANIM|STREAM|LIGHT|POUR|_SHAKE$|KNOB|BOLT|EYES|MASK|HILITE|GRILL|RISE|DORMANT|"
                      r"^RECYCLER_LEFT$")
# The belt machine at the belt's start, as drawn.
BELT_MACHINE = [("REZERITRON_LEFT", 0, 0), ("REZERITRON_RIGHT", 227, 149)]
# Drop areas: the radius around a station's place within which it takes a dropped item. The tip meter
# takes only the robot and the treat tray only samplers: they take nothing aimed elsewhere.
DROP_RADIUS = {"Toaster": 60}
NO_DROP = {"TipMeter", "TreatTray", "Image", "GenStation"}
BELT_RADIUS = 30      # the belt takes a drop this near its track
BELT_TRACK = 12       # items ride this near the track's middle line
AIM_RADIUS = 25       # a drop meant for a station lands this near its place
STAND = {("ToppingMachine", 685, 325), ("MilkShakeMachine", 739, 339)}
TOUCH = 10            # neighbours whose pictures overlap by a narrower strip only touch


_SOLID = {}


def solid_mask(pic, built, manifest):
    """The solid pixels (at least half opaque) of a picture's first cel as a boolean array, read from the
    built picture; the whole cel without one."""
    import numpy
    key = (pic, built)
    if key not in _SOLID:
        w, h = SIZES[pic]
        mask = numpy.ones((h, w), bool)
        path = os.path.join(built, "images", manifest[pic]) if built and pic in manifest else None
        if path and os.path.isfile(path):
            import cairo  # Debian's python3-cairo
            surface = cairo.ImageSurface.create_from_png(path)
            a = numpy.frombuffer(surface.get_data(), numpy.uint8).reshape(
                surface.get_height(), surface.get_stride())[:h, 3:surface.get_width() * 4:4]
            mask = a >= 128
        _SOLID[key] = mask
    return _SOLID[key]


def paint(board, mask, x, y):
    """Marks a picture's solid pixels on the board mask at (x, y), cut at the board's edges."""
    h, w = mask.shape
    x0, y0, x1, y1 = max(x, 0), max(y, 0), min(x + w, BOARD_W), min(y + h, BOARD_H)
    if x0 < x1 and y0 < y1:
        board[y0:y1, x0:x1] |= mask[y0 - y:y1 - y, x0 - x:x1 - x]


def body_mask(el_name, machine, attrs, x, y, pics, authored, built=None, manifest=None):
    """The board pixels of a station's solid pictures (a boolean array of the board), or None."""
    import numpy
    if machine == 5:          # the oven draws at its place less (55, 100), the feet only under the lower one
        ox, oy = x - 55, y - 100
        own = [("OVEN", 0, 0), ("OVENDOOR_OPEN", -30, 82)]
        if attrs.get("bottom", "").lower() == "true":
            own.append(("OVEN_FEET", -1, 107))
    elif machine == 6:        # the pot at its place less (38, 16)
        ox, oy, own = x - 38, y - 16, [("BOILINGPOT", 0, 0)]
    elif machine == 4:        # the toaster at its place less (60, 13)
        ox, oy, own = x - 60, y - 13, [("TOASTER", 0, 0)]
    elif authored is not None:
        ox, oy = x - authored[0], y - authored[1]
        own = [p for p in pics if not NOT_BODY.search(p[0])]
    else:
        return None
    board = numpy.zeros((BOARD_H, BOARD_W), bool)
    for pic, px, py in own:
        if pic in SIZES:
            paint(board, solid_mask(pic, built, manifest or {}), ox + px, oy + py)
    return board


def belt_track(points, step=2.0):
    """Points every few pixels along the belt's line."""
    out = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        n = max(1, int(((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5 / step))
        out += [(ax + (bx - ax) * i / n, ay + (by - ay) * i / n) for i in range(n)]
    return out + points[-1:]


def check_clearance(placed, belt_points, report, built, manifest):
    """Faults of stations that stand over each other, the trash can or the belt (see the file's notes)."""
    import numpy
    track = belt_track(belt_points)
    ys, xs = numpy.mgrid[0:BOARD_H, 0:BOARD_W]
    belt_band = numpy.zeros((BOARD_H, BOARD_W), bool)
    belt_dist = numpy.full((BOARD_H, BOARD_W), 1e9)
    reach = BELT_RADIUS + 1
    for qx, qy in track:
        x0, y0 = max(int(qx) - reach, 0), max(int(qy) - reach, 0)
        x1, y1 = min(int(qx) + reach + 1, BOARD_W), min(int(qy) + reach + 1, BOARD_H)
        if x0 < x1 and y0 < y1:
            d = (xs[y0:y1, x0:x1] - qx) ** 2 + (ys[y0:y1, x0:x1] - qy) ** 2
            numpy.minimum(belt_dist[y0:y1, x0:x1], d, out=belt_dist[y0:y1, x0:x1])
    belt_band = belt_dist < BELT_TRACK ** 2
    machine = numpy.zeros((BOARD_H, BOARD_W), bool)
    for n, px, py in BELT_MACHINE:
        if n in SIZES:
            paint(machine, solid_mask(n, built, manifest), px, py)
    stations = []
    for where, el_name, kind, x, y, mask in placed:
        label = el_name if kind is None else "%s (%s)" % (el_name, machine_label(kind))
        stations.append((where, el_name, label, x, y, mask))

    # Drawn bodies: over another station, the trash can, the belt machine or the belt's track. Cabinets
    # of a row may touch along an edge (a strip narrower than TOUCH pixels).
    slack = 40

    def covers(a, b):
        both = a & b
        if numpy.count_nonzero(both) <= slack:
            return None
        ys_, xs_ = numpy.nonzero(both)
        if xs_.max() - xs_.min() < TOUCH or ys_.max() - ys_.min() < TOUCH:
            return None
        return "%d pixels from (%d, %d) to (%d, %d)" % (len(xs_), xs_.min(), ys_.min(), xs_.max(), ys_.max())

    def on_stand(station):
        """Whether a station is the hot fudge machine or the shake mixer at its own place on the stand the
        board draws under the belt's end: the belt's last stretch runs over the tops of their taps there."""
        _, el_name, _, x, y, _ = station
        return (el_name, x, y) in STAND

    for i, (where, _, label, _, _, mask) in enumerate(stations):
        if mask is None:
            continue
        for j, (_, _, other, _, _, omask) in enumerate(stations):
            what = covers(mask, omask) if j > i and omask is not None else None
            if what:
                report.add(where, "%s is drawn over %s (%s)" % (label, other, what))
        what = covers(mask, machine)
        if what:
            report.add(where, "%s is drawn over the belt machine (%s)" % (label, what))
        what = covers(mask, belt_band) if not on_stand(stations[i]) else None
        if what:
            report.add(where, "%s is drawn over the belt (%s)" % (label, what))

    # Drops: the board hands an item dropped at p to the nearest station whose drop area holds it.
    takers = numpy.full((BOARD_H, BOARD_W), -1)
    best = numpy.full((BOARD_H, BOARD_W), 1e9)
    for k, (_, el_name, _, x, y, _) in enumerate(stations):
        if el_name in NO_DROP:
            continue
        d = (xs - x) ** 2 + (ys - y) ** 2
        if el_name == "TrashCan":
            inside = (xs >= x - 25) & (xs < x + 25) & (ys >= y - 50) & (ys < y + 20)
        else:
            inside = d < DROP_RADIUS.get(el_name, 50) ** 2
        win = inside & (d < best)
        takers[win] = k
        best[win] = d[win]
    belt = len(stations)
    win = (belt_dist < BELT_RADIUS ** 2) & (belt_dist < best)
    takers[win] = belt

    def name(k):
        return "the belt" if k == belt else stations[k][2]

    # What a player aims at: a station's body near its place, where its item stands (the trash can's whole
    # drop area), and the belt's track.
    for k, (where, el_name, label, x, y, mask) in enumerate(stations):
        if el_name in NO_DROP or mask is None:
            continue
        if el_name == "TrashCan":
            aim = (xs >= x - 25) & (xs < x + 25) & (ys >= y - 50) & (ys < y + 20)
        else:
            aim = mask & ((xs - x) ** 2 + (ys - y) ** 2 < AIM_RADIUS ** 2)
        stolen = aim & (takers != k) & (takers >= 0)
        if numpy.count_nonzero(stolen) > slack:
            thief = numpy.bincount(takers[stolen]).argmax()
            py, px = numpy.argwhere(stolen & (takers == thief))[0]
            report.add(where, "%s takes a drop aimed at %s at (%d, %d)" % (name(thief), label, px, py))
    stolen = belt_band & (takers != belt) & (takers >= 0)
    if numpy.count_nonzero(stolen) > slack:
        thief = numpy.bincount(takers[stolen]).argmax()
        py, px = numpy.argwhere(stolen & (takers == thief))[0]
        report.add(stations[thief][0], "%s takes a drop aimed at the belt at (%d, %d)" % (name(thief), px, py))


def machine_label(machine):
    for el_name, (first, types) in TYPED.items():
        if first <= machine < first + len(types):
            return types[machine - first]
    return {v: k for k, v in PLAIN_MACHINES.items()}[machine]


class Fault(Exception):
    pass


class Report:
    def __init__(self):
        self.faults = []

    def add(self, where, text):
        self.faults.append("%s: %s" % (where, text))


def read_manifest(path=MANIFEST):
    """Image ids of the manifest -> file path."""
    images = {}
    with open(path, encoding="utf-8") as f:
        for m in re.finditer(r'<Image\s+id="([^"]+)"\s+path="([^"]+)"', f.read()):
            images[m.group(1)] = m.group(2)
    return images


def read_elements(path):
    """Top-level elements of a layout: (name, attributes, text, line, children)."""
    parser = xml.parsers.expat.ParserCreate()
    stack, top = [], []

    def start(name, attrs):
        el = [name, dict(attrs), "", parser.CurrentLineNumber, []]
        (stack[-1][4] if stack else top).append(el)
        stack.append(el)

    def end(_name):
        stack.pop()

    def text(data):
        if stack:
            stack[-1][2] += data

    parser.StartElementHandler, parser.EndElementHandler, parser.CharacterDataHandler = start, end, text
    with open(path, "rb") as f:
        data = f.read()
    try:
        parser.Parse(b"<Layout>" + re.sub(rb"<\?xml[^>]*\?>", b"", data) + b"</Layout>", True)
    except xml.parsers.expat.ExpatError as e:
        raise Fault("%s: not well-formed XML (%s)" % (os.path.basename(path), e))
    return top[0][4]


def read_points(path):
    """A spline points file: x values then y values, each a count, a marker above 50, then 32-bit floats."""
    with open(path, "rb") as f:
        data = f.read()
    pos, axes = 0, []
    for _ in range(2):
        if pos + 4 > len(data):
            raise Fault("cut short")
        (n,) = struct.unpack_from("<I", data, pos)
        pos += 4
        if n > 50:
            if data[pos:pos + 4] != b"TCEV":
                raise Fault("lacks the marker of a long list")
            pos += 4
        if n > 100000 or pos + 4 * n > len(data):
            raise Fault("cut short")
        axes.append(struct.unpack_from("<%df" % n, data, pos))
        pos += 4 * n
    if len(axes[0]) != len(axes[1]) or pos != len(data):
        raise Fault("needs as many y as x values and nothing after them")
    return list(zip(*axes))


def whole(attrs, name, where, report, default=None):
    if name not in attrs:
        if default is None:
            report.add(where, "%s parameter required" % name)
        return default
    try:
        return int(attrs[name], 0)
    except ValueError:
        report.add(where, "%s is not a whole number: %r" % (name, attrs[name]))
        return default if default is not None else 0


def safe_name(name):
    return bool(name) and not name.startswith(("/", "\\")) and ":" not in name and \
        ".." not in re.split(r"[/\\]", name)


def check_layout(levels_dir, name, manifest, built, report):
    path = os.path.join(levels_dir, name)
    where0 = name
    if not safe_name(name):
        report.add(where0, "a layout file name must stay in the levels folder")
        return
    if not os.path.isfile(path):
        report.add(where0, "layout file not found")
        return
    try:
        elements = read_elements(path)
    except Fault as e:
        report.add(where0, str(e))
        return
    item_names = {tok.split(":", 1)[1].lower() for tok in levels_check.ITEM_TYPE_TABLE.split()}
    belts = tipmeters = 0
    last_kind, last = None, (0, 0)
    trans = (0, 0)
    used_pictures = set()
    placed = []     # (where, element, machine type, x, y, pictures with board places, attributes)
    belt_points = []

    def picture(pic, where):
        if pic not in manifest:
            report.add(where, "picture IMAGE_%s is not in the resource manifest" % pic)
        elif built and not os.path.isfile(os.path.join(built, "images", manifest[pic])):
            report.add(where, "picture IMAGE_%s (%s) was not built" % (pic, manifest[pic]))

    for el_name, attrs, text, line, children in elements:
        where = "%s:%d" % (name, line)
        if el_name == "ConveyorBelt":
            belts += 1
            whole(attrs, "x", where, report)
            whole(attrs, "y", where, report)
            points_file = text.strip()
            if not safe_name(points_file):
                report.add(where, "the belt's points file must lie in the levels folder: %r" % points_file)
                continue
            try:
                pts = read_points(os.path.join(levels_dir, points_file))
            except (OSError, Fault) as e:
                report.add(where, "belt points file %s: %s" % (points_file, e))
                continue
            if len(pts) < 3:
                report.add(where, "the belt needs at least three points")
            belt_points = [(x + whole(attrs, "x", where, report), y + whole(attrs, "y", where, report))
                           for x, y in pts]
            for x, y in pts:
                if not (0 <= x < BOARD_W and 0 <= y < BOARD_H):
                    report.add(where, "belt point (%g, %g) lies off the board" % (x, y))
            used_pictures.update(BELT_PICTURES)
            continue
        if el_name == "ActiveList":
            if "id" not in attrs:
                report.add(where, "id parameter required")
            continue
        if el_name == "Trans":
            trans = (whole(attrs, "x", where, report), whole(attrs, "y", where, report))
            continue
        if el_name in ("IfDef", "IncludeFile", "DefSub", "DoSub"):
            report.add(where, "the real layouts keep to plain elements (%s)" % el_name)
            continue
        if el_name not in STATIONS:
            report.add(where, "Unexpected element: %s" % el_name)
            continue
        x = whole(attrs, "x", where, report, -1000)
        y = whole(attrs, "y", where, report, -1000)
        whole(attrs, "DropPri", where, report, 0)
        if x == -1000 or y == -1000:
            dx, dy = station_offset(last_kind, el_name)
            x, y = last[0] + dx, last[1] + dy
        last_kind, last = el_name, (x, y)
        x, y = x + trans[0], y + trans[1]
        if not (0 <= x < BOARD_W and 0 <= y < BOARD_H):
            report.add(where, "%s stands off the board at (%d, %d)" % (el_name, x, y))
        machine = None
        if el_name in TYPED:
            first, types = TYPED[el_name]
            t = attrs.get("type", "").lower()
            if t not in types:
                report.add(where, "invalid %s type: %r" % (el_name, attrs.get("type")))
                continue
            machine = first + types.index(t)
        elif el_name in PLAIN_MACHINES:
            machine = PLAIN_MACHINES[el_name]
        if el_name == "TipMeter":
            tipmeters += 1
        if el_name == "GenStation":
            gen_type = attrs.get("type", "")
            if item_names is not None and gen_type.lower() not in item_names:
                report.add(where, "Unknown item type: %s" % gen_type)
            if not re.fullmatch(r"\s*(\(\s*-?\d+\s*,\s*-?\d+\s*\)\s*)+", text):
                report.add(where, "generator positions must be \"(x,y)\" pairs, at least one")
        if el_name == "Image":
            image = attrs.get("image", "")
            if not safe_name(image):
                report.add(where, "picture file must lie in the images folder: %r" % image)
            elif built and not os.path.isfile(os.path.join(built, "images", image)):
                report.add(where, "picture file images/%s was not built" % image)
        for child in children:
            cwhere = "%s:%d" % (name, child[3])
            if el_name not in FILLING or child[0] != "Time":
                report.add(cwhere, "Unexpected element: %s" % child[0])
                continue
            ctype = child[1].get("type", "")
            if item_names is not None and ctype.lower() not in item_names:
                report.add(cwhere, "Unknown type: %s" % ctype)
            whole(child[1], "val", cwhere, report)
        if machine is not None:
            pics, authored = machine_pictures(machine)
        else:
            pics, authored = FIXED_PICTURES.get(el_name, ([], None))
        for pic, px, py in pics:
            picture(pic, where)
            if authored is not None:
                qx, qy = px + x - authored[0], py + y - authored[1]
                if not (-100 < qx < BOARD_W and -100 < qy < BOARD_H):
                    report.add(where, "picture IMAGE_%s is drawn off the board at (%d, %d)" % (pic, qx, qy))
        placed.append((where, el_name, machine, x, y, body_mask(el_name, machine, attrs, x, y, pics, authored,
                                                                      built, manifest)))
    for pic in sorted(used_pictures):
        picture(pic, where0)
    if belts != 1:
        report.add(where0, "a layout needs exactly one <ConveyorBelt>")
    elif built:
        check_clearance(placed, belt_points, report, built, manifest)
    if tipmeters > 1:
        report.add(where0, "Only one tip meter allowed.")


def layouts_named(levels_dir):
    names = set()
    for f in sorted(os.listdir(levels_dir)):
        if not f.endswith(".xml"):
            continue
        with open(os.path.join(levels_dir, f), encoding="utf-8") as fh:
            for m in re.finditer(r'LayoutFile\w*\s*=\s*"([^"]*)"', fh.read()):
                names.add(m.group(1))
    return sorted(names)


def check(levels_dir, built=None, manifest_path=MANIFEST, only=None):
    report = Report()
    manifest = read_manifest(manifest_path)
    names = [n for n in layouts_named(levels_dir) if only is None or n == only]
    if not names:
        report.add(levels_dir, "no level list names a layout")
    for name in names:
        check_layout(levels_dir, name, manifest, built, report)
    return report


def self_test(levels_dir, built=None):
    """Damages copies of the layouts in known ways; each must be reported."""
    damages = [
        ("Layout_Lunch.xml", '<TrashCan x="410" y="69"/>', '<TrashCan x="410" y="69"/><Fountain/>',
         "Unexpected element: Fountain"),
        ("Layout_Lunch.xml", 'type="cola"', 'type="beer"', "invalid SodaMachine type"),
        ("Layout_Lunch.xml", 'x="567"', 'x="5x67"', "not a whole number"),
        ("Layout_Lunch.xml", '<WorkStation id="workstation" x="567" y="370"/>',
         '<WorkStation id="workstation" x="567" y="370"/><Trans x="900" y="0"/>', "off the board"),
        ("Layout_Lunch.xml", ">belt.pts<", ">../belt.pts<", "must lie in the levels folder"),
        ("Layout_Lunch.xml", ">belt.pts<", ">nothere.pts<", "belt points file nothere.pts"),
        ("Layout_Dinner.xml", '<ConveyorBelt x="0" y="0">belt.pts</ConveyorBelt>', "",
         "exactly one <ConveyorBelt>"),
        ("Layout_Breakfast.xml", '<TipMeter id="tipmeter" x="20" y="270"/>',
         '<TipMeter id="tipmeter" x="20" y="270"/><TipMeter/>', "Only one tip meter"),
    ]
    # Stations over each other, the trash can and the belt (the diner's dinner kitchen as it once stood:
    # two ovens stacked over the belt, the pots on the belt); they need the built pictures.
    old_ovens = ('<Oven id="oven2" bottom="true" x="521" y="140"/>\n<Oven id="oven1" bottom="true" x="690" y="140"/>',
                 '<Oven id="oven2" bottom="true" x="500" y="200"/>\n<Oven id="oven1" x="500" y="105"/>')
    if built:
        damages += [
            ("Layout_Dinner.xml",) + old_ovens + ("Oven (Oven) is drawn over Oven (Oven)",),
            ("Layout_Dinner.xml",) + old_ovens + ("Oven (Oven) is drawn over the belt",),
            ("Layout_Dinner.xml",) + old_ovens + ("the belt takes a drop aimed at Oven (Oven)",),
            ("Layout_Dinner.xml",) + old_ovens + ("Oven (Oven) takes a drop aimed at the belt",),
            ("Layout_Dinner.xml", '<Oven id="oven2" bottom="true" x="521" y="140"/>',
             '<Oven id="oven2" bottom="true" x="480" y="140"/>', "TrashCan is drawn over Oven (Oven)"),
            ("Layout_Dinner.xml", '<BoilingPot id="pot1" x="678" y="336"/>', '<BoilingPot id="pot1" x="410" y="95"/>',
             "BoilingPot (BoilingPot) takes a drop aimed at TrashCan"),
            ("Layout_Dinner.xml", '<BoilingPot id="pot1" x="678" y="336"/>', '<BoilingPot id="pot1" x="350" y="200"/>',
             "BoilingPot (BoilingPot) is drawn over the belt"),
            ("Layout_Lunch.xml", '<SodaMachine id="cola" type="cola" x="530" y="126"/>',
             '<SodaMachine id="cola" type="cola" x="500" y="126"/>', "SodaMachine (orange) is drawn over SodaMachine (cola)"),
            ("Layout_Lunch.xml", '<SidesMachine id="onionrings" type="onionrings" x="234" y="123"/>',
             '<SidesMachine id="onionrings" type="onionrings" x="180" y="123"/>', "is drawn over the belt machine"),
            ("Layout_Lunch.xml", '<ToppingMachine id="hotfudge" type="hotfudge" x="685" y="325"/>',
             '<ToppingMachine id="hotfudge" type="hotfudge" x="675" y="310"/>',
             "ToppingMachine (hotfudge) is drawn over the belt"),
        ]
    ok = True
    for i, (name, old, new, expect) in enumerate(damages):
        tmp = tempfile.mkdtemp(prefix="layout_check_")
        try:
            work = os.path.join(tmp, "levels")
            shutil.copytree(levels_dir, work)
            path = os.path.join(work, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            if old not in text:
                print("self-test %d: the layout %s no longer holds %r" % (i, name, old))
                ok = False
                continue
            with open(path, "w", encoding="utf-8") as f:
                f.write(text.replace(old, new, 1))
            faults = check(work, built, only=name).faults
            if not any(expect in f for f in faults):
                print("self-test %d: %r not reported; got %s" % (i, expect, faults))
                ok = False
        finally:
            shutil.rmtree(tmp)
    # The missing picture of a machine in the manifest.
    tmp = tempfile.mkdtemp(prefix="layout_check_")
    try:
        manifest = os.path.join(tmp, "resources.xml")
        with open(MANIFEST, encoding="utf-8") as f:
            text = f.read()
        with open(manifest, "w", encoding="utf-8") as f:
            f.write(text.replace('id="COLA_MACHINE"', 'id="COLA_MACHINE_GONE"'))
        faults = check(levels_dir, manifest_path=manifest).faults
        if not any("IMAGE_COLA_MACHINE is not in the resource manifest" in f for f in faults):
            print("self-test: a missing machine picture is not reported")
            ok = False
    finally:
        shutil.rmtree(tmp)
    return ok


def main(argv):
    args = argv[1:]
    built = None
    if "--resources" in args:
        i = args.index("--resources")
        built = args[i + 1]
        del args[i:i + 2]
    selftest = "--self-test" in args
    args = [a for a in args if a != "--self-test"]
    levels_dir = args[0] if args else DEFAULT_DIR
    if selftest and not self_test(levels_dir, built):
        print("layout_check: the self test failed")
        return 1
    report = check(levels_dir, built)
    for fault in report.faults:
        print(fault)
    if report.faults:
        print("layout_check: %d fault(s)" % len(report.faults))
        return 1
    print("layout_check: %d layouts sound" % len(layouts_named(levels_dir)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
