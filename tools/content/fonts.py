"""The game's 16 bitmap fonts: glyph strips rasterised from the DejaVu faces
and the descriptor scripts that the game's image-font reader runs.

Every font has a "Main" layer of white glyphs (the game tints them); titles and
button fonts add an "Outline" layer (the glyphs grown by a round pen, drawn
beneath the face in a dark warm brown) and some a "Shadow" layer. All layers of
a font share ascent, line height, advance widths and kerning, so the pen moves
the same whatever layer is active. Digits are tabular (equal advances, no
kerning), so that money, scores and timers do not jiggle.

    /usr/bin/python3 tools/content/fonts.py OUT_DIR [SAMPLE.png]

writes fonts/<name>.txt and fonts/<name>-main.png (-outline.png) under OUT_DIR.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import numpy as np  # noqa: E402

import artkit  # noqa: E402
from font_raster import check_face, face_file, pack, rasterise  # noqa: E402
from font_ttf import TrueTypeFile  # noqa: E402

# Printable ASCII without the backslash, which the descriptor syntax cannot
# quote unambiguously (no text of the game uses it).
CHARS = [chr(c) for c in range(32, 127) if chr(c) != "\\"]
DIGITS = "0123456789"

SANS = "DejaVu Sans"
CONDENSED = "DejaVu Sans Condensed"

# Outline colour of the outlined fonts: the dark warm brown of the art.
OUTLINE_BROWN = (60, 30, 20)


class Spec:
    def __init__(self, name, family, bold, size, outline=0.0, shadow=None, line_gap=0):
        self.name = name  # resource name without the FONT_ prefix
        self.family = family
        self.bold = bold
        self.size = size  # em size in pixels
        self.outline = outline  # outline radius in pixels (0: no outline layer)
        # None, "dark" (a soft black drop shadow of the face) or "emboss"
        # (a white copy of the outline, moved down and right).
        self.shadow = shadow
        self.line_gap = line_gap  # added to the line spacing

    @property
    def file_stem(self):
        return self.name.lower()


FONTS = [
    # Floats white over the play field (paid amounts): a thin dark edge keeps it readable over light art.
    Spec("TITLE_NOOUTLINE", SANS, True, 24, outline=2.0, shadow="dark"),
    Spec("TITLE", SANS, True, 22, outline=2.0),
    Spec("MEDIUM", SANS, True, 14),
    Spec("MEDIUM_PLUS", SANS, True, 16),
    Spec("LABEL", SANS, True, 16),
    Spec("SMALL_PLUS", SANS, True, 13),
    Spec("SMALL", SANS, True, 11),
    Spec("TINY", SANS, False, 10),
    Spec("NANO", CONDENSED, True, 9),
    Spec("TITLE_MEDIUM2", SANS, True, 19, outline=2.0),
    Spec("MAINMENU_BUTTON", CONDENSED, True, 24, outline=2.0, shadow="emboss"),
    Spec("MAINMENU_BUTTON_SMALL", CONDENSED, True, 15, outline=2.0, shadow="emboss"),
    Spec("TITLE_MEDIUM", SANS, True, 19, outline=2.0),
    Spec("MEDIUM_OUTLINE", SANS, True, 14, outline=2.0),
    Spec("MEDIUM_OUTLINE2", SANS, True, 14, outline=2.0),
    Spec("LABEL_SMALL", SANS, True, 13),
]


def quote(text):
    """A quoted descriptor string: single quotes, an apostrophe doubled."""
    return "'" + text.replace("'", "''") + "'"


def colour(rgba):
    """A colour list whose fractions the reader truncates back to exactly these bytes."""
    return "(" + ", ".join(f"{(v + 0.5) / 255:.6f}" if v else "0" for v in rgba) + ")"


def wrap_list(items, indent, per_line=12):
    lines = []
    for i in range(0, len(items), per_line):
        lines.append(", ".join(items[i:i + per_line]))
    return "(" + (",\n" + " " * indent).join(lines) + ")"


def tabular(glyphs):
    """Gives the digits one advance (the widest) and centres the narrower ones."""
    digits = [g for g in glyphs if g.char in DIGITS]
    width = max(g.advance for g in digits)
    for g in digits:
        shift = (width - g.advance) // 2
        g.advance = width
        for key, (cell, (dx, dy)) in list(g.cells.items()):
            g.cells[key] = (cell, (dx + shift, dy))


def kerning_pairs(ttf, size):
    pairs = []
    for left in CHARS:
        for right in CHARS:
            if left in DIGITS or right in DIGITS or left == " " or right == " ":
                continue
            units = ttf.kerning(left, right)
            if units:
                value = int(round(units * size / ttf.units_per_em))
                if value and -128 <= value <= 127:
                    pairs.append((left + right, value))
    return pairs


def build(spec, fonts_dir):
    """Rasterises one font, writes its strips and descriptor; returns a
    description of its layers for the sample sheet."""
    ttf = TrueTypeFile(face_file(spec.family, spec.bold))
    check_face(spec.family, spec.bold, ttf)
    glyphs, ascent, descent = rasterise(spec.family, spec.bold, spec.size, CHARS, spec.outline)
    tabular(glyphs)
    pairs = kerning_pairs(ttf, spec.size)
    pad = int(round(spec.outline))
    layer_ascent = ascent + pad
    height = ascent + descent + 2 * pad

    weight = "Bold" if spec.bold else "Book"
    out = [
        f"# FONT_{spec.name}: {spec.family} {weight} {spec.size} px"
        + (f", {spec.outline:g} px outline" if spec.outline else "")
        + " (generated by tools/content/fonts.py; do not edit)",
        f"SetDefaultPointSize {spec.size};",
        "Define Chars " + wrap_list([quote(c) for c in CHARS], 13, 24) + ";",
        "Define Widths " + wrap_list([str(g.advance) for g in glyphs], 14, 24) + ";",
    ]
    if pairs:
        out.append("Define KernPairs " + wrap_list([quote(p) for p, _ in pairs], 17, 16) + ";")
        out.append("Define KernValues " + wrap_list([str(v) for _, v in pairs], 18, 24) + ";")

    layers = []
    keys = ["main"] + (["outline"] if spec.outline else [])
    for key in keys:
        layer = key.capitalize()
        cells = [g.cells[key][0] for g in glyphs]
        sheet, rects = pack(cells)
        image_name = f"{spec.file_stem}-{key}.png"
        artkit.save_png(sheet, fonts_dir / image_name)
        offsets = []
        for g in glyphs:
            dx, dy = g.cells[key][1]
            # The reader puts a glyph's top at baseline - (ascent - offset.y).
            offsets.append(f"({dx}, {layer_ascent + dy})")
        out += [
            f"CreateLayer {layer};",
            f"LayerSetImage {layer} {quote(image_name)};",
            f"LayerSetAscent {layer} {layer_ascent};",
            f"LayerSetHeight {layer} {height};",
            f"LayerSetCharOffsets {layer} Chars " + wrap_list(offsets, 28 + len(layer)) + ";",
            f"LayerSetImageMap {layer} Chars "
            + wrap_list([f"({x}, {y}, {w}, {h})" for x, y, w, h in rects], 25 + len(layer), 8)
            + ";",
            f"LayerSetCharWidths {layer} Chars Widths;",
        ]
        if pairs:
            out.append(f"LayerSetKerningPairs {layer} KernPairs KernValues;")
        if spec.line_gap:
            out.append(f"LayerSetLineSpacingOffset {layer} {spec.line_gap};")
        record = {"name": layer, "sheet": sheet, "rects": rects, "offsets": [g.cells[key][1] for g in glyphs],
                  "order": 0, "shift": (0, 0), "mult": (255, 255, 255, 255), "add": (0, 0, 0, 0)}
        if key == "outline":
            record.update(order=-1, mult=(0, 0, 0, 255), add=OUTLINE_BROWN + (0,))
            out += [
                "LayerSetBaseOrder Outline -1;",
                f"LayerSetColorMult Outline {colour(record['mult'])};",
                f"LayerSetColorAdd Outline {colour(record['add'])};",
            ]
        layers.append(record)

    if spec.shadow == "dark":
        shadow = dict(layers[0], name="Shadow", order=-1, shift=(1, 2), mult=(0, 0, 0, 100), add=(0, 0, 0, 0))
        out += ["CreateLayerFrom Shadow Main;", "LayerSetBaseOrder Shadow -1;"]
    elif spec.shadow == "emboss":
        shadow = dict(layers[-1], name="Shadow", order=-2, shift=(1, 2), mult=(0, 0, 0, 0), add=(255, 255, 255, 82))
        out += ["CreateLayerFrom Shadow Outline;", "LayerSetBaseOrder Shadow -2;"]
    if spec.shadow:
        out += [
            "LayerSetOffset Shadow (1, 2);",
            f"LayerSetColorMult Shadow {colour(shadow['mult'])};",
            f"LayerSetColorAdd Shadow {colour(shadow['add'])};",
        ]
        layers.append(shadow)

    (fonts_dir / f"{spec.file_stem}.txt").write_text("\n".join(out) + "\n", encoding="ascii")
    widths = {g.char: g.advance for g in glyphs}
    return {"spec": spec, "layers": layers, "widths": widths, "kerning": dict(pairs),
            "ascent": layer_ascent, "height": height}


def build_all(out_dir):
    fonts_dir = pathlib.Path(out_dir) / "fonts"
    fonts_dir.mkdir(parents=True, exist_ok=True)
    return [build(spec, fonts_dir) for spec in FONTS]


def generate(out_dir):
    build_all(out_dir)


# ---------------------------------------------------------------------------
# Review sheet: each font's sample line composed from its strips the way the
# game's reader draws it (layers in order, glyph offsets, kerning, colours).


def _draw_text(canvas, font, text, x, baseline, rgba, clip=(0, 1 << 30)):
    index = {c: i for i, c in enumerate(CHARS)}
    for layer in sorted(font["layers"], key=lambda item: item["order"]):
        pen = x
        colour_now = [min(255, rgba[i] * layer["mult"][i] // 255 + layer["add"][i]) for i in range(4)]
        for i, char in enumerate(text):
            gi = index.get(char)
            if gi is not None:
                gx, gy, w, h = layer["rects"][gi]
                dx, dy = layer["offsets"][gi]
                top = baseline + dy + layer["shift"][1]
                left = pen + dx + layer["shift"][0]
                inside = clip[0] <= left and left + w <= min(clip[1], canvas.shape[1])
                if w and h and inside and 0 <= top and top + h <= canvas.shape[0]:
                    cover = layer["sheet"][gy:gy + h, gx:gx + w, 3:4].astype(np.float32) / 255 * colour_now[3] / 255
                    dest = canvas[top:top + h, left:left + w, :3]
                    canvas[top:top + h, left:left + w, :3] = dest * (1 - cover) + np.array(colour_now[:3]) * cover
                pen += font["widths"][char]
                if i + 1 < len(text):
                    pen += font["kerning"].get(char + text[i + 1], 0)


SAMPLE = "Flipwick 2: Burgers & Shakes! $1,234.50 AVATar 'quote' \"Wo\" 0123456789 (x/y) #7 ^sign"


def contact_sheet(out_dir, sheet_path):
    fonts = build_all(out_dir)
    row_h = [f["height"] + 10 for f in fonts]
    canvas = np.zeros((sum(row_h) + 10, 1000, 3), dtype=np.float32)
    canvas[:, :640] = (251, 241, 220)  # cream panel
    canvas[:, 640:] = (44, 62, 102)  # night blue bar
    y = 5
    for font, h in zip(fonts, row_h):
        baseline = y + font["ascent"] + 3
        dark, light = (59, 42, 32, 255), (255, 255, 255, 255)
        if font["spec"].outline or font["spec"].shadow:
            dark = (242, 182, 50, 255)  # outlined titles are drawn in colour over their outline
        _draw_text(canvas, font, font["spec"].name.lower() + ": " + SAMPLE, 6, baseline, dark, (0, 636))
        _draw_text(canvas, font, "Ready? 0123456789 WAVE", 646, baseline, light, (644, 1000))
        y += h
    rgba = np.concatenate([np.clip(canvas, 0, 255), np.full(canvas.shape[:2] + (1,), 255.0)], axis=2)
    artkit.save_png(np.rint(rgba).astype(np.uint8), sheet_path)


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__)
        return 2
    if len(argv) == 3:
        contact_sheet(pathlib.Path(argv[1]), pathlib.Path(argv[2]))
    else:
        generate(pathlib.Path(argv[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
