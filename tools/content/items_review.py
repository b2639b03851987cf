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
    if it.cels == 1:
        return [(it.name, rgba)]
    cw = rgba.shape[1] // it.cels
    return [("%s %d" % (it.name, k), rgba[:, k * cw:(k + 1) * cw]) for k in range(it.cels)]


def sheets(rendered, out_dir):
    out_dir = pathlib.Path(out_dir)
    food = []
    strips = []
    for it, rgba in rendered:
        target = strips if it.cels > 1 else food
        target.extend(split_cels(it, rgba))
    labelled = [("%s" % name.replace("FOOD_", ""), rgba) for name, rgba in food]
    sheet(labelled, out_dir / "items-panel-100.png", 1.0)
    sheet(labelled, out_dir / "items-room-100.png", 1.0, room=True)
    sheet(labelled, out_dir / "items-panel-50.png", 0.5)
    sheet(labelled, out_dir / "items-room-50.png", 0.5, room=True)
    sheet(strips, out_dir / "strips-100.png", 1.0, columns=16, cell=70)
    sheet(strips, out_dir / "strips-room-100.png", 1.0, room=True, columns=16, cell=70)
