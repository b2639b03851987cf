"""Story panel pictures: every picture the story file names under
"images/story/" (the numbered panels and the robot's back office), drawn at
the panel size of the story dialog.

Run standalone: /usr/bin/python3 tools/content/story_art.py OUT_DIR
Review sheet:   /usr/bin/python3 tools/content/story_art.py OUT_DIR --sheet SHEET.png
Check:          /usr/bin/python3 tools/content/story_art.py --check [OUT_DIR]
(every named picture exists as a PNG of the panel size, and the office
picture has its clock face where the game turns the hands; without OUT_DIR
the pictures are made into a scratch folder first; exit 1 on a problem).

The speech bubbles of a panel lie over the upper part of its picture and
the caption over the lower edge, so each picture keeps its speaker under the
bubble's pointer and its main subject in the middle band.
"""
import pathlib
import re
import struct
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import artkit as ak  # noqa: E402
import story_kit as sk  # noqa: E402
import story_scenes as sc  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
STORY_FILE = ROOT / "resources" / "properties" / "story.xml"
FOLDER = "images/story"
SIZE = (sk.W, sk.H)
# The office picture's clock face centre: the game turns the hands about it.
CLOCK_CENTRE = (324, 39)


def named_pictures(text):
    """The picture files a story file names, in order, without repeats;
    special names (starting with "!") are drawn from other resources."""
    out = []
    for name in re.findall(r'\bimage\s*=\s*"([^"]*)"', text):
        if name.startswith("!") or name in out:
            continue
        if "/" in name or "\\" in name or name.startswith("."):
            raise ValueError("picture name %r leaves the story folder" % name)
        out.append(name)
    return out


def png_size(path):
    """(width, height) of a PNG file, or None when it is not a PNG."""
    try:
        with open(path, "rb") as f:
            head = f.read(24)
    except OSError:
        return None
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_files(out_dir, story_text=None):
    """Problems with the pictures under out_dir (empty when all is well)."""
    text = story_text if story_text is not None else STORY_FILE.read_text(encoding="utf-8")
    problems = []
    names = named_pictures(text)
    if not names:
        problems.append("the story file names no pictures")
    for name in names:
        path = pathlib.Path(out_dir) / FOLDER / name
        size = png_size(path)
        if size is None:
            problems.append("%s: missing or not a PNG" % name)
        elif size != SIZE:
            problems.append("%s: %d x %d, expected %d x %d" % ((name,) + size + SIZE))
        elif name.lower().startswith("dudizizud_office."):
            problems += clock_problems(path)
    return problems


def read_png(path):
    """The RGBA pixels of a PNG file written by the drawing kit (8-bit RGBA,
    no interlace), as a (h, w, 4) array."""
    import zlib
    import numpy as np
    data = pathlib.Path(path).read_bytes()
    pos, idat, w, h = 8, b"", 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
            if (depth, colour) != (8, 6):
                raise ValueError("%s: not 8-bit RGBA" % path)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = np.frombuffer(zlib.decompress(idat), dtype=np.uint8).reshape(h, w * 4 + 1)
    out = np.zeros((h, w * 4), dtype=np.int32)
    prev = np.zeros(w * 4, dtype=np.int32)
    for y in range(h):
        kind, row = raw[y, 0], raw[y, 1:].astype(np.int32)
        if kind == 0:
            cur = row
        elif kind == 2:
            cur = (row + prev) & 255
        else:
            raise ValueError("%s: row filter %d not supported" % (path, kind))
        out[y] = cur
        prev = cur
    return out.reshape(h, w, 4).astype(np.uint8)


def clock_problems(path):
    """The office clock: a dark hub on the centre, a light face around it
    and the dark rim beyond the face, all around the centre."""
    import math
    rgba = read_png(path).astype(int)
    cx, cy = CLOCK_CENTRE
    lum = rgba[:, :, :3].sum(axis=2) / 3

    def at(r, a):
        return lum[int(round(cy + r * math.sin(a))), int(round(cx + r * math.cos(a)))]

    problems = []
    if lum[cy, cx] > 90:
        problems.append("office clock: no hub at %d, %d" % CLOCK_CENTRE)
    angles = [k * math.pi / 4 + 0.3 for k in range(8)]
    if min(at(10, a) for a in angles) < 180:
        problems.append("office clock: no light face around %d, %d" % CLOCK_CENTRE)
    if max(at(24, a) for a in angles) > 140:
        problems.append("office clock: face not centred on %d, %d" % CLOCK_CENTRE)
    return problems


def self_check():
    """Makes the pictures into a scratch folder and checks them; first shows
    that the check notices a missing, a resized and a misdrawn picture."""
    import shutil
    import tempfile
    text = STORY_FILE.read_text(encoding="utf-8")
    names = named_pictures(text)
    office = next((n for n in names if n.lower().startswith("dudizizud_office.")), None)
    problems = [] if office else ["the story file names no office picture"]
    # a name that would write outside the story folder is refused
    for bad in ("../s0_p1.png", "sub/s0_p1.png", ".hidden.png"):
        try:
            named_pictures('<Panel image="%s">x</Panel>' % bad)
            problems.append("a picture named %s was accepted" % bad)
        except ValueError:
            pass
    if named_pictures('<Panel image="a.png"/><Panel image="!aliens"/><Panel image="a.png"/>') != ["a.png"]:
        problems.append("special or repeated picture names are not skipped")
    with tempfile.TemporaryDirectory() as tmp:
        generate(tmp)
        folder = pathlib.Path(tmp) / FOLDER
        # faults the check must catch
        first = folder / names[0]
        kept = first.read_bytes()
        first.unlink()
        if not check_files(tmp, text):
            problems.append("check missed a missing picture")
        surf, _ = sk.canvas(SIZE[0] - 1, SIZE[1])
        ak.save_png(surf, first)
        if not check_files(tmp, text):
            problems.append("check missed a picture of the wrong size")
        first.write_bytes(kept)
        if office:
            kept = (folder / office).read_bytes()
            surf, ctx = sk.canvas()
            sc.SCENES["dudizizud_office"](ctx)
            ctx.translate(30, 0)
            sk.clock_face(ctx, CLOCK_CENTRE[0], CLOCK_CENTRE[1], 22)
            ak.save_png(surf, folder / office)
            if not clock_problems(folder / office):
                problems.append("check missed a clock off its centre")
            (folder / office).write_bytes(kept)
        problems += check_files(tmp, text)
    return problems


def generate(out_dir):
    out_dir = pathlib.Path(out_dir)
    names = named_pictures(STORY_FILE.read_text(encoding="utf-8"))
    made = 0
    for name in names:
        stem = name.rsplit(".", 1)[0]
        draw = sc.SCENES.get(stem)
        if draw is None:
            raise SystemExit("story_art: no drawing for %s" % name)
        surf, ctx = sk.canvas()
        draw(ctx)
        rgba = ak.to_rgba(surf)
        rgba[:, :, 3] = 255  # panels are opaque
        ak.save_png(rgba, out_dir / FOLDER / name)
        made += 1
    return made


def review_sheet(out_dir, path, scale=0.5, columns=4):
    """All pictures of out_dir's story folder on one review sheet, in story
    order, scaled (0.5 = the half size the review asks for) with their names."""
    import cairo
    names = named_pictures(STORY_FILE.read_text(encoding="utf-8"))
    w, h = int(SIZE[0] * scale), int(SIZE[1] * scale)
    rows = (len(names) + columns - 1) // columns
    surf, ctx = sk.canvas(columns * (w + 8) + 8, rows * (h + 24) + 8)
    ctx.set_source_rgb(0.93, 0.9, 0.84)
    ctx.paint()
    for i, name in enumerate(names):
        x, y = 8 + (i % columns) * (w + 8), 8 + (i // columns) * (h + 24)
        img = cairo.ImageSurface.create_from_png(str(pathlib.Path(out_dir) / FOLDER / name))
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(scale, scale)
        ctx.set_source_surface(img, 0, 0)
        ctx.paint()
        ctx.restore()
        ctx.set_source_rgb(*ak.OUTLINE)
        ctx.set_font_size(11)
        ctx.move_to(x, y + h + 14)
        ctx.show_text(name)
    ak.save_png(surf, path)


def main(argv):
    if argv and argv[0] == "--check" and len(argv) <= 2:
        problems = check_files(argv[1]) if len(argv) == 2 else self_check()
        for p in problems:
            print("story_art: " + p)
        if not problems:
            print("story_art: pictures checked")
        return 1 if problems else 0
    if len(argv) not in (1, 3) or (len(argv) == 3 and argv[1] != "--sheet"):
        print("usage: story_art.py OUT_DIR [--sheet SHEET.png] | story_art.py --check [OUT_DIR]", file=sys.stderr)
        return 2
    start = time.monotonic()
    n = generate(argv[0])
    print("story_art: %d pictures in %.1f s" % (n, time.monotonic() - start))
    if len(argv) == 3:
        review_sheet(argv[0], argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
