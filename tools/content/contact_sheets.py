#!/usr/bin/python3
"""Review sheets of the built resource folder: one PNG per manifest group
with every image of the group, its resource id and name beside it, its size
and its cel grid.

    /usr/bin/python3 tools/content/contact_sheets.py RES_DIR SHEET_DIR

RES_DIR is a built resource folder (e.g. build/test/resources); the sheets
are written as SHEET_DIR/<nn>-<group>.png. Pictures are shown on a checker
board (so transparency shows), scaled down to fit their cell; the cels of a
multi-cel image are laid out in a grid, each framed in red; a missing file
shows as a crossed cell.
"""

import math
import pathlib
import sys

import cairo

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

import resource_tables  # noqa: E402  (tools/resource_tables.py: the manifest reader)

CELL_W = 200
CELL_H = 150
LABEL_H = 34
COLUMNS = 8
BACKGROUND = (0.93, 0.9, 0.84)
INK = (0.23, 0.16, 0.13)


def image_entries(manifest):
    """[(group, id, name, path, rows, cols)] of the image entries, in id order."""
    import xml.etree.ElementTree as ET

    groups, resources = resource_tables.read_manifest(manifest)
    # Paths and grids, read in the same order as the ids.
    root = ET.parse(str(manifest)).getroot()
    folder = ""
    extra = []
    for section in root:
        for entry in section:
            if entry.tag == "SetDefaults":
                path = resource_tables.attribute(entry, "path")
                if path is not None:
                    folder = path.rstrip("/\\") + "/" if path else ""
                continue
            path = resource_tables.attribute(entry, "path") or ""
            rows = int(resource_tables.attribute(entry, "rows") or 1)
            cols = int(resource_tables.attribute(entry, "cols") or 1)
            extra.append((path if path.startswith("!") else folder + path, rows, cols))
    out = []
    for rid, ((name, kind, group), (path, rows, cols)) in enumerate(zip(resources, extra)):
        if kind == "Image":
            out.append((group, rid, name, path, max(rows, 1), max(cols, 1)))
    return [g for g, _, _ in groups], out


def checker(ctx, x, y, w, h, size=8):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    for j in range(int(math.ceil(h / size))):
        for i in range(int(math.ceil(w / size))):
            shade = 0.86 if (i + j) % 2 else 0.97
            ctx.set_source_rgb(shade, shade, shade)
            ctx.rectangle(x + i * size, y + j * size, size, size)
            ctx.fill()
    ctx.restore()


def draw_cell(ctx, x, y, rid, name, file_path, rows, cols):
    box_w, box_h = CELL_W - 8, CELL_H - LABEL_H - 8
    info = ""
    picture = None
    if file_path is not None and file_path.is_file():
        try:
            picture = cairo.ImageSurface.create_from_png(str(file_path))
        except Exception as error:  # an unreadable file is what a review should see
            info = "unreadable: %s" % error
    if picture is not None:
        w, h = picture.get_width(), picture.get_height()
        cels = max(rows, cols)
        cel_w, cel_h = max(1, w // cols), max(1, h // rows)
        # A strip of many cels is laid out as a grid so that every cel shows.
        across = max(1, math.ceil(math.sqrt(cels))) if cels > 1 else 1
        down = math.ceil(cels / across)
        full_w, full_h = (across * cel_w, down * cel_h) if cels > 1 else (w, h)
        scale = min(1.0, box_w / max(full_w, 1), box_h / max(full_h, 1))
        dw, dh = full_w * scale, full_h * scale
        px, py = x + 4 + (box_w - dw) / 2, y + 4 + (box_h - dh) / 2
        checker(ctx, px, py, dw, dh)
        for k in range(cels):
            sx, sy = (k % cols) * cel_w, (k // cols) * cel_h
            dx, dy = (k % across) * cel_w, (k // across) * cel_h
            if cels == 1:
                sx = sy = dx = dy = 0
            ctx.save()
            ctx.translate(px, py)
            ctx.scale(scale, scale)
            ctx.rectangle(dx, dy, cel_w if cels > 1 else w, cel_h if cels > 1 else h)
            ctx.clip()
            ctx.set_source_surface(picture, dx - sx, dy - sy)
            ctx.get_source().set_filter(cairo.FILTER_GOOD)
            ctx.paint()
            ctx.restore()
            if cels > 1:
                ctx.set_source_rgba(0.85, 0.1, 0.1, 0.6)
                ctx.set_line_width(1)
                ctx.rectangle(px + dx * scale + 0.5, py + dy * scale + 0.5, cel_w * scale - 1, cel_h * scale - 1)
                ctx.stroke()
        info = "%d x %d" % (w, h)
        if cels > 1:
            info += "  %d cels in %s" % (cels, "rows" if rows > 1 else "cols")
            if w % cols or h % rows:
                info += " (NOT A MULTIPLE)"
        if scale < 1:
            info += "  %d%%" % round(scale * 100)
    elif file_path is None:
        info = "made by the program"
    else:
        ctx.set_source_rgb(0.75, 0.2, 0.2)
        ctx.set_line_width(2)
        ctx.move_to(x + 20, y + 20)
        ctx.line_to(x + CELL_W - 20, y + CELL_H - LABEL_H - 20)
        ctx.move_to(x + CELL_W - 20, y + 20)
        ctx.line_to(x + 20, y + CELL_H - LABEL_H - 20)
        ctx.stroke()
        info = info or "missing"
    ctx.set_source_rgb(*INK)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    label = "%d %s" % (rid, name[len("IMAGE_"):] if name.startswith("IMAGE_") else name)
    size = 10.0
    ctx.set_font_size(size)
    while ctx.text_extents(label).x_advance > CELL_W - 6 and size > 8:
        size -= 0.5
        ctx.set_font_size(size)
    while ctx.text_extents(label).x_advance > CELL_W - 6 and len(label) > 4:
        label = label[:-2] + "\u2026"
    ctx.move_to(x + 3, y + CELL_H - LABEL_H + 13)
    ctx.show_text(label)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(9)
    ctx.move_to(x + 3, y + CELL_H - LABEL_H + 27)
    ctx.show_text(info)


def make_sheet(group, entries, res_dir, path):
    rows = max(1, (len(entries) + COLUMNS - 1) // COLUMNS)
    title_h = 30
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, COLUMNS * CELL_W, title_h + rows * CELL_H)
    ctx = cairo.Context(surf)
    ctx.set_source_rgb(*BACKGROUND)
    ctx.paint()
    ctx.set_source_rgb(*INK)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(16)
    ctx.move_to(8, 21)
    ctx.show_text('Group "%s": %d images' % (group, len(entries)))
    for i, (_, rid, name, rel, nrows, ncols) in enumerate(entries):
        x, y = (i % COLUMNS) * CELL_W, title_h + (i // COLUMNS) * CELL_H
        ctx.set_source_rgba(*INK, 0.15)
        ctx.rectangle(x + 0.5, y + 0.5, CELL_W - 1, CELL_H - 1)
        ctx.set_line_width(1)
        ctx.stroke()
        draw_cell(ctx, x, y, rid, name, None if rel.startswith("!") else res_dir / rel, nrows, ncols)
    path.parent.mkdir(parents=True, exist_ok=True)
    surf.write_to_png(str(path))


def make_sheets(res_dir, sheet_dir):
    """Writes one sheet per group that has images; gives their paths."""
    groups, images = image_entries(res_dir / "properties" / "resources.xml")
    written = []
    for index, group in enumerate(groups):
        entries = [e for e in images if e[0] == group]
        if not entries:
            continue
        path = sheet_dir / ("%02d-%s.png" % (index, group))
        make_sheet(group, entries, res_dir, path)
        written.append(path)
    return written


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        written = make_sheets(pathlib.Path(argv[0]), pathlib.Path(argv[1]))
    except (OSError, resource_tables.ManifestError) as error:
        print("contact_sheets: %s" % error, file=sys.stderr)
        return 1
    print("contact_sheets: %d sheets in %s" % (len(written), argv[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
