#!/usr/bin/env python3
"""Writes the small image files the image reader tests and fuzz targets use.

Every file is encoded here from scratch (PNG with zlib, GIF with an LZW
encoder, baseline JPEG with fixed-length Huffman codes and TGA by hand), so
the decoders are checked against data they did not produce. Next to each
readable test file goes "<file>.argb": the pixels a reader must return
(width and height as 32-bit little-endian numbers, then one 0xAARRGGBB word
per pixel, little-endian, rows from the top).

Outputs: tests/data/graphics/ and fuzz/corpus/<Format>ReaderFuzz/.
Run from anywhere: python3 tools/make_image_fixtures.py
"""

import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "tests", "data", "graphics")
CORPUS = os.path.join(ROOT, "fuzz", "corpus")


def save(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def save_expected(name, width, height, pixels):
    assert len(pixels) == width * height
    save(os.path.join(DATA, name + ".argb"),
         struct.pack("<II", width, height) + b"".join(struct.pack("<I", p) for p in pixels))


def argb(a, r, g, b):
    return (a << 24) | (r << 16) | (g << 8) | b


# ---------------------------------------------------------------- PNG

def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def pack_row(samples, bit_depth):
    """Packs one row of samples (already flattened per channel)."""
    if bit_depth == 16:
        return b"".join(struct.pack(">H", s) for s in samples)
    if bit_depth == 8:
        return bytes(samples)
    out = bytearray()
    acc = 0
    nbits = 0
    for s in samples:
        acc = (acc << bit_depth) | s
        nbits += bit_depth
        if nbits == 8:
            out.append(acc)
            acc = 0
            nbits = 0
    if nbits:
        out.append(acc << (8 - nbits))
    return bytes(out)


ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def make_png(width, height, bit_depth, color_type, rows, interlace=False, extra=b""):
    """rows[y][x] is a tuple of channel samples."""
    raw = bytearray()
    if not interlace:
        for y in range(height):
            raw.append(0)
            raw += pack_row([s for px in rows[y] for s in px], bit_depth)
    else:
        for x0, y0, dx, dy in ADAM7:
            xs = list(range(x0, width, dx))
            if not xs:
                continue
            for y in range(y0, height, dy):
                raw.append(0)
                raw += pack_row([s for x in xs for s in rows[y][x]], bit_depth)
    ihdr = struct.pack(">IIBBBBB", width, height, bit_depth, color_type, 0, 0, 1 if interlace else 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + extra +
            png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + png_chunk(b"IEND", b""))


def png_fixtures():
    out = {}

    # 8-bit RGBA with every kind of alpha.
    w, h = 4, 3
    rows = [[(x * 60, y * 100, 255 - x * 50, [0, 128, 255, 1][x]) for x in range(w)] for y in range(h)]
    out["rgba8.png"] = (make_png(w, h, 8, 6, rows), w, h,
                        [argb(px[3], px[0], px[1], px[2]) for r in rows for px in r])

    # 8-bit RGB: alpha 255 is filled in.
    rows = [[(x * 40 + 5, 200 - y * 30, (x * y * 37) & 255) for x in range(5)] for y in range(2)]
    out["rgb8.png"] = (make_png(5, 2, 8, 2, rows), 5, 2, [argb(255, *px) for r in rows for px in r])

    # 16-bit RGBA: the high byte of each sample counts (low bytes differ on purpose).
    w, h = 3, 2
    hi = [[(x * 90, y * 120 + 7, 250 - x * 30, 255 - x * 100) for x in range(w)] for y in range(h)]
    rows = [[tuple((v << 8) | (255 - v) for v in px) for px in r] for r in hi]
    out["rgba16.png"] = (make_png(w, h, 16, 6, rows), w, h,
                         [argb(px[3], px[0], px[1], px[2]) for r in hi for px in r])

    # 16-bit grey.
    w, h = 5, 2
    hi = [[(x * 50 + y * 3) & 255 for x in range(w)] for y in range(h)]
    rows = [[((v << 8) | 0x5A,) for v in r] for r in hi]
    out["grey16.png"] = (make_png(w, h, 16, 0, rows), w, h, [argb(255, v, v, v) for r in hi for v in r])

    # 1-bit grey, a width that is not a multiple of 8.
    w, h = 10, 3
    bits = [[(x + y) % 3 == 0 and 1 or 0 for x in range(w)] for y in range(h)]
    out["grey1.png"] = (make_png(w, h, 1, 0, [[(b,) for b in r] for r in bits]), w, h,
                        [argb(255, 255 * b, 255 * b, 255 * b) for r in bits for b in r])

    # 8-bit grey with alpha.
    w, h = 3, 3
    rows = [[(x * 100, y * 120) for x in range(w)] for y in range(h)]
    out["greyalpha8.png"] = (make_png(w, h, 8, 4, rows), w, h,
                             [argb(px[1], px[0], px[0], px[0]) for r in rows for px in r])

    # 8-bit grey with a transparent grey value (tRNS).
    w, h = 4, 2
    vals = [[[10, 77, 200, 77][x] + y for x in range(w)] for y in range(h)]
    trns = png_chunk(b"tRNS", struct.pack(">H", 77))
    out["grey8_trns.png"] = (make_png(w, h, 8, 0, [[(v,) for v in r] for r in vals], extra=trns), w, h,
                             [argb(0 if v == 77 else 255, v, v, v) for r in vals for v in r])

    # 2-bit palette with alpha for the first two entries.
    pal = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (250, 250, 10)]
    alpha = [0, 100]
    w, h = 5, 3
    idx = [[(x + 2 * y) % 4 for x in range(w)] for y in range(h)]
    extra = png_chunk(b"PLTE", bytes(c for e in pal for c in e)) + png_chunk(b"tRNS", bytes(alpha))
    out["palette2_trns.png"] = (make_png(w, h, 2, 3, [[(i,) for i in r] for r in idx], extra=extra), w, h,
                                [argb(alpha[i] if i < len(alpha) else 255, *pal[i]) for r in idx for i in r])

    # 8-bit palette with 3 entries and indexes beyond them (libpng gives black).
    pal = [(10, 20, 30), (40, 50, 60), (70, 80, 90)]
    w, h = 4, 2
    idx = [[0, 1, 2, 200], [2, 255, 1, 0]]
    extra = png_chunk(b"PLTE", bytes(c for e in pal for c in e))
    out["palette8_outofrange.png"] = (make_png(w, h, 8, 3, [[(i,) for i in r] for r in idx], extra=extra), w, h,
                                      [argb(255, *(pal[i] if i < 3 else (0, 0, 0))) for r in idx for i in r])

    # Interlaced 8-bit RGB covering all seven passes.
    w, h = 9, 9
    rows = [[(x * 28, y * 28, (x * 9 + y * 17) & 255) for x in range(w)] for y in range(h)]
    out["interlaced_rgb8.png"] = (make_png(w, h, 8, 2, rows, interlace=True), w, h,
                                  [argb(255, *px) for r in rows for px in r])

    # Interlaced 2-bit grey, odd sizes (some passes are empty).
    w, h = 11, 7
    vals = [[(x * 3 + y) % 4 for x in range(w)] for y in range(h)]
    out["interlaced_grey2.png"] = (make_png(w, h, 2, 0, [[(v,) for v in r] for r in vals], interlace=True), w, h,
                                   [argb(255, v * 85, v * 85, v * 85) for r in vals for v in r])

    # Interlaced 16-bit RGBA.
    w, h = 6, 5
    hi = [[(x * 40, y * 50, 100, 255 - x * 40) for x in range(w)] for y in range(h)]
    rows = [[tuple((v << 8) | 0x33 for v in px) for px in r] for r in hi]
    out["interlaced_rgba16.png"] = (make_png(w, h, 16, 6, rows, interlace=True), w, h,
                                    [argb(px[3], px[0], px[1], px[2]) for r in hi for px in r])
    return out


def png_damaged(valid):
    base = valid["rgb8.png"][0]
    out = {}
    out["png_badsig.png"] = b"\x89PNX" + base[4:]
    # A flipped bit in the header chunk's CRC.
    i = 8 + 8 + 13
    out["png_badcrc.png"] = base[:i] + bytes([base[i] ^ 0x01]) + base[i + 1:]
    out["png_truncated.png"] = base[:base.index(b"IDAT") + 10]
    # Header asks for 5000 x 5000 pixels of a file of a few dozen bytes, and
    # for 30000 x 30000, more than any reader accepts.
    row = [[(0, 0, 0)]]
    tiny = make_png(1, 1, 8, 2, row)
    ihdr = struct.pack(">IIBBBBB", 5000, 5000, 8, 2, 0, 0, 0)
    out["png_huge.png"] = tiny[:8] + png_chunk(b"IHDR", ihdr) + tiny[8 + 25:]
    ihdr = struct.pack(">IIBBBBB", 30000, 30000, 8, 2, 0, 0, 0)
    out["png_toolarge.png"] = tiny[:8] + png_chunk(b"IHDR", ihdr) + tiny[8 + 25:]
    # Wider than any reader accepts.
    ihdr = struct.pack(">IIBBBBB", 40000, 1, 8, 2, 0, 0, 0)
    out["png_toowide.png"] = tiny[:8] + png_chunk(b"IHDR", ihdr) + tiny[8 + 25:]
    # 16-bit rows: too few for the header (not enough image data).
    full = make_png(8, 2, 16, 6, [[(1000, 2000, 3000, 65535)] * 8] * 2)
    ihdr = struct.pack(">IIBBBBB", 8, 8, 16, 6, 0, 0, 0)
    out["png16_short.png"] = full[:8] + png_chunk(b"IHDR", ihdr) + full[33:]
    return out


# ---------------------------------------------------------------- GIF

def lzw_encode(indices, code_size, clear_when_full=True, clear_every=None):
    """GIF LZW with the decoder's code-width rule mirrored exactly."""
    clear = 1 << code_size
    end = clear + 1
    out_bits = []  # (code, width)

    def reset():
        return {}, clear + 2, code_size + 1, clear + 2, 0

    table, enc_next, width, dec_next, emitted = reset()
    out_bits.append((clear, width))

    def emit(code):
        nonlocal width, dec_next, emitted
        out_bits.append((code, width))
        emitted += 1
        # The decoder adds an entry from its second code after a clear on.
        if emitted >= 2 and dec_next < 4096:
            dec_next += 1
            if dec_next == (1 << width) and dec_next < 4096:
                width += 1

    prefix = indices[0]
    for b in indices[1:]:
        key = (prefix, b)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix)
        if enc_next < 4096:
            table[key] = enc_next
            enc_next += 1
        if (clear_when_full and enc_next >= 4096) or (clear_every and emitted >= clear_every):
            out_bits.append((clear, width))
            table, enc_next, width, dec_next, emitted = reset()
        prefix = b
    emit(prefix)
    out_bits.append((end, width))

    data = bytearray()
    acc = 0
    nbits = 0
    for code, w in out_bits:
        acc |= code << nbits
        nbits += w
        while nbits >= 8:
            data.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8
    if nbits:
        data.append(acc & 0xFF)
    return bytes(data)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        part = data[i:i + 255]
        out.append(len(part))
        out += part
    out.append(0)
    return bytes(out)


def color_table(entries, table_bits):
    n = 2 << table_bits
    padded = list(entries) + [(0, 0, 0)] * (n - len(entries))
    return bytes(c for e in padded for c in e)


def make_gif(width, height, indices, global_pal=None, global_bits=1, local_pal=None, local_bits=1,
             transparent=None, interlace=False, code_size=2, version=b"GIF89a", pre_blocks=b"", **lzw):
    flags = (0x80 | global_bits) if global_pal is not None else 0
    out = bytearray(version + struct.pack("<HHBBB", width, height, flags, 0, 0))
    if global_pal is not None:
        out += color_table(global_pal, global_bits)
    out += pre_blocks
    if transparent is not None:
        out += b"!\xF9\x04" + struct.pack("<BHB", 1, 0, transparent) + b"\x00"
    dflags = (0x40 if interlace else 0) | ((0x80 | local_bits) if local_pal is not None else 0)
    out += b"," + struct.pack("<HHHHB", 0, 0, width, height, dflags)
    if local_pal is not None:
        out += color_table(local_pal, local_bits)
    stream = indices
    if interlace:
        order = list(range(0, height, 8)) + list(range(4, height, 8)) + list(range(2, height, 4)) + \
            list(range(1, height, 2))
        stream = [indices[y * width + x] for y in order for x in range(width)]
    out.append(code_size)
    out += sub_blocks(lzw_encode(stream, code_size, **lzw))
    out += b";"
    return bytes(out)


def lcg_indices(count, seed, modulo):
    out = []
    x = seed
    for _ in range(count):
        x = (x * 1103515245 + 12345) & 0x7FFFFFFF
        out.append((x >> 16) % modulo)
    return out


def gif_fixtures():
    out = {}
    pal4 = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)]

    w, h = 5, 3
    idx = [(x + y) % 4 for y in range(h) for x in range(w)]
    out["gif87_plain.gif"] = (make_gif(w, h, idx, pal4, version=b"GIF87a"), w, h,
                              [argb(255, *pal4[i]) for i in idx])

    idx = [(x * y + x) % 4 for y in range(h) for x in range(w)]
    out["gif89_transparent.gif"] = (make_gif(w, h, idx, pal4, transparent=2), w, h,
                                    [0 if i == 2 else argb(255, *pal4[i]) for i in idx])

    # Interlaced, 19 rows: every pass, the last ones partly.
    w, h = 3, 19
    idx = [(y * 5 + x) % 4 for y in range(h) for x in range(w)]
    out["gif_interlaced.gif"] = (make_gif(w, h, idx, pal4, interlace=True), w, h,
                                 [argb(255, *pal4[i]) for i in idx])

    # A two-entry local table replaces the global one; indexes 2 and 3 then
    # name no colour and come out transparent black.
    local = [(9, 8, 7), (1, 2, 3)]
    w, h = 4, 2
    idx = [0, 1, 2, 3, 3, 2, 1, 0]
    out["gif_local_palette.gif"] = (make_gif(w, h, idx, pal4, local_pal=local, local_bits=0), w, h,
                                    [argb(255, *local[i]) if i < 2 else 0 for i in idx])

    # 256 colours of noise: the code table fills up. One file clears it when
    # full, one goes on with the full table (no clear), one clears often.
    pal256 = [(i, (i * 7) & 255, 255 - i) for i in range(256)]
    w, h = 128, 64
    idx = lcg_indices(w * h, 7, 256)
    expected = [argb(255, *pal256[i]) for i in idx]
    out["gif_full_table_clear.gif"] = (make_gif(w, h, idx, pal256, global_bits=7, code_size=8), w, h, expected)
    out["gif_full_table_noclear.gif"] = (make_gif(w, h, idx, pal256, global_bits=7, code_size=8,
                                                  clear_when_full=False), w, h, expected)
    idx2 = lcg_indices(40 * 30, 3, 6)
    out["gif_frequent_clear.gif"] = (make_gif(40, 30, idx2, pal256[:8], global_bits=2, code_size=3,
                                              clear_every=37), 40, 30, [argb(255, *pal256[i]) for i in idx2])

    # Long runs of one colour (long strings in the table).
    w, h = 120, 20
    idx = [0 if (x // 40 + y // 10) % 2 else 1 for y in range(h) for x in range(w)]
    out["gif_runs.gif"] = (make_gif(w, h, idx, pal4[:2], global_bits=0, code_size=2), w, h,
                           [argb(255, *pal4[i]) for i in idx])

    # Comment and application extensions before the image.
    pre = b"!\xFE" + sub_blocks(b"made by the fixture tool") + b"!\xFF" + sub_blocks(b"NETSCAPE2.0\x03\x01\x00\x00")
    w, h = 6, 2
    idx = [x % 2 for x in range(w)] + [1 - x % 2 for x in range(w)]
    out["gif_extensions.gif"] = (make_gif(w, h, idx, pal4[:2], global_bits=0, code_size=2, pre_blocks=pre),
                                 w, h, [argb(255, *pal4[i]) for i in idx])
    return out


def gif_damaged(valid):
    pal4 = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)]
    base = valid["gif87_plain.gif"][0]
    out = {}
    out["gif_badsig.gif"] = b"GIF88a" + base[6:]
    out["gif_noimage.gif"] = base[:13 + 12] + b";"
    code_pos = base.index(b",") + 10
    out["gif_codesize0.gif"] = base[:code_pos] + b"\x00" + base[code_pos + 1:]
    out["gif_codesize1.gif"] = base[:code_pos] + b"\x01" + base[code_pos + 1:]
    out["gif_codesize12.gif"] = base[:code_pos] + b"\x0c" + base[code_pos + 1:]
    big = valid["gif_full_table_clear.gif"][0]
    out["gif_truncated.gif"] = big[:len(big) // 2]
    out["gif_zero_width.gif"] = base[:base.index(b",") + 5] + b"\x00\x00" + base[base.index(b",") + 7:]
    # 8000 x 8000 from a file of a few dozen bytes.
    d = base.index(b",")
    out["gif_huge.gif"] = base[:d + 5] + struct.pack("<HH", 8000, 8000) + base[d + 9:]
    # A code above the next free one after the first pixel: clear (4), pixel 1,
    # then 7 while the next free code is 6. Decoding stops there.
    bits = 4 | (1 << 3) | (7 << 6)
    data = bytes([bits & 0xFF, bits >> 8])
    out["gif_badcode.gif"] = (b"GIF89a" + struct.pack("<HHBBB", 3, 1, 0x81, 0, 0) + color_table(pal4, 1) +
                              b"," + struct.pack("<HHHHB", 0, 0, 3, 1, 0) + b"\x02" + sub_blocks(data) + b";")
    return out


# ---------------------------------------------------------------- JPEG

ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7,
          14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39,
          46, 53, 60, 61, 54, 47, 55, 62, 63]
DC_SYMBOLS = list(range(12))
AC_SYMBOLS = [0x00, 0xF0] + [(run << 4) | size for run in range(16) for size in range(1, 11)]


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.nbits = 0

    def write(self, value, count):
        for i in range(count - 1, -1, -1):
            self.acc = (self.acc << 1) | ((value >> i) & 1)
            self.nbits += 1
            if self.nbits == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)
                self.acc = 0
                self.nbits = 0

    def flush(self):
        if self.nbits:
            self.write(0x7F, 8 - self.nbits)


def fdct(block):
    out = [0.0] * 64
    for v in range(8):
        for u in range(8):
            s = 0.0
            for y in range(8):
                for x in range(8):
                    s += block[y * 8 + x] * math.cos((2 * x + 1) * u * math.pi / 16) * \
                        math.cos((2 * y + 1) * v * math.pi / 16)
            cu = 1 / math.sqrt(2) if u == 0 else 1.0
            cv = 1 / math.sqrt(2) if v == 0 else 1.0
            out[v * 8 + u] = 0.25 * cu * cv * s
    return out


def magnitude(value):
    size = 0
    a = abs(value)
    while a:
        size += 1
        a >>= 1
    return size, (value if value >= 0 else value + (1 << size) - 1)


def make_jpeg(width, height, planes, restart=0):
    """Baseline JPEG, one sample per pixel in every component (no
    subsampling), all quantisation steps 1, fixed-length Huffman codes (4
    bits for DC categories, 8 bits for AC symbols). planes[c][y][x]."""
    nc = len(planes)
    out = bytearray(b"\xFF\xD8")
    out += b"\xFF\xDB" + struct.pack(">H", 67) + b"\x00" + bytes([1] * 64)
    out += b"\xFF\xC0" + struct.pack(">HBHHB", 8 + 3 * nc, 8, height, width, nc)
    for c in range(nc):
        out += bytes([c + 1, 0x11, 0])
    dc_bits = [0] * 16
    dc_bits[3] = len(DC_SYMBOLS)
    ac_bits = [0] * 16
    ac_bits[7] = len(AC_SYMBOLS)
    dht = b"\x00" + bytes(dc_bits) + bytes(DC_SYMBOLS) + b"\x10" + bytes(ac_bits) + bytes(AC_SYMBOLS)
    out += b"\xFF\xC4" + struct.pack(">H", 2 + len(dht)) + dht
    if restart:
        out += b"\xFF\xDD" + struct.pack(">HH", 4, restart)
    out += b"\xFF\xDA" + struct.pack(">HB", 6 + 2 * nc, nc)
    for c in range(nc):
        out += bytes([c + 1, 0x00])
    out += b"\x00\x3F\x00"

    bw = BitWriter()
    pred = [0] * nc
    mcus_x = (width + 7) // 8
    mcus_y = (height + 7) // 8
    mcu = 0
    marker = 0
    for by in range(mcus_y):
        for bx in range(mcus_x):
            if restart and mcu and mcu % restart == 0:
                bw.flush()
                bw.out += bytes([0xFF, 0xD0 + marker])
                marker = (marker + 1) % 8
                pred = [0] * nc
            mcu += 1
            for c in range(nc):
                block = []
                for y in range(8):
                    for x in range(8):
                        sy = min(by * 8 + y, height - 1)
                        sx = min(bx * 8 + x, width - 1)
                        block.append(planes[c][sy][sx] - 128)
                coef = [int(round(v)) for v in fdct(block)]
                diff = coef[0] - pred[c]
                pred[c] = coef[0]
                size, bits = magnitude(diff)
                bw.write(DC_SYMBOLS.index(size), 4)
                bw.write(bits, size)
                run = 0
                for k in range(1, 64):
                    v = coef[ZIGZAG[k]]
                    if v == 0:
                        run += 1
                        continue
                    while run > 15:
                        bw.write(AC_SYMBOLS.index(0xF0), 8)
                        run -= 16
                    size, bits = magnitude(v)
                    bw.write(AC_SYMBOLS.index((run << 4) | size), 8)
                    bw.write(bits, size)
                    run = 0
                if run:
                    bw.write(AC_SYMBOLS.index(0x00), 8)
    bw.flush()
    out += bw.out + b"\xFF\xD9"
    return bytes(out)


def clamp(v):
    return max(0, min(255, int(round(v))))


def ycc_planes(rgb, width, height):
    y = [[clamp(0.299 * rgb[j][i][0] + 0.587 * rgb[j][i][1] + 0.114 * rgb[j][i][2]) for i in range(width)]
         for j in range(height)]
    cb = [[clamp(-0.168736 * rgb[j][i][0] - 0.331264 * rgb[j][i][1] + 0.5 * rgb[j][i][2] + 128)
           for i in range(width)] for j in range(height)]
    cr = [[clamp(0.5 * rgb[j][i][0] - 0.418688 * rgb[j][i][1] - 0.081312 * rgb[j][i][2] + 128)
           for i in range(width)] for j in range(height)]
    return [y, cb, cr]


def jpeg_fixtures():
    out = {}
    w, h = 16, 12
    grey = [[clamp(20 + x * 12 + y * 5) for x in range(w)] for y in range(h)]
    out["jpeg_grey.jpg"] = (make_jpeg(w, h, [grey]), w, h, [argb(255, v, v, v) for r in grey for v in r])

    w, h = 13, 10
    rgb = [[(clamp(40 + x * 15), clamp(200 - y * 12), clamp(90 + x * 5 + y * 6)) for x in range(w)]
           for y in range(h)]
    expected = [argb(255, *px) for r in rgb for px in r]
    out["jpeg_rgb.jpg"] = (make_jpeg(w, h, ycc_planes(rgb, w, h)), w, h, expected)
    out["jpeg_rgb_restart.jpg"] = (make_jpeg(w, h, ycc_planes(rgb, w, h), restart=1), w, h, expected)
    return out


def jpeg_damaged(valid):
    base = valid["jpeg_rgb.jpg"][0]
    out = {}
    out["jpeg_empty.jpg"] = b""
    out["jpeg_garbage.jpg"] = b"not a picture at all, only text"
    # Four components (read as CMYK): refused.
    plane = [[128] * 8 for _ in range(8)]
    out["jpeg_cmyk.jpg"] = make_jpeg(8, 8, [plane] * 4)
    # Frame header asking for 8000 x 8000 pixels.
    i = base.index(b"\xFF\xC0")
    out["jpeg_huge.jpg"] = base[:i + 5] + struct.pack(">HH", 8000, 8000) + base[i + 9:]
    # Cut inside the scan: the rest decodes as grey after a warning.
    out["jpeg_truncated.jpg"] = base[:len(base) - 60]
    return out


# ---------------------------------------------------------------- TGA

def make_tga(width, height, pixels, image_type=2, bpp=32, descriptor=0x28, image_id=b"", color_map=None):
    cmap_type = 1 if color_map else 0
    cmap_len = len(color_map) // 4 if color_map else 0
    header = struct.pack("<BBBHHBHHHHBB", len(image_id), cmap_type, image_type, 0, cmap_len,
                         32 if color_map else 0, 0, 0, width, height, bpp, descriptor)
    return header + image_id + (color_map or b"") + b"".join(struct.pack("<I", p) for p in pixels)


def tga_fixtures():
    out = {}
    w, h = 3, 2
    px = [argb(255, 1, 2, 3), argb(0, 4, 5, 6), argb(128, 255, 0, 7), argb(1, 8, 9, 10), argb(254, 11, 12, 13),
          argb(255, 255, 255, 255)]
    out["tga32.tga"] = (make_tga(w, h, px), w, h, px)
    out["tga32_id.tga"] = (make_tga(w, h, px, image_id=b"fixture"), w, h, px)
    out["tga32_colormap.tga"] = (make_tga(w, h, px, color_map=b"\x11\x22\x33\x44" * 3), w, h, px)
    return out


def tga_damaged(valid):
    px = [argb(255, 1, 2, 3)] * 6
    out = {}
    out["tga24.tga"] = make_tga(3, 2, []) [:16] + bytes([24, 0x20]) + bytes([1, 2, 3] * 6)
    out["tga_rle.tga"] = make_tga(3, 2, [], image_type=10) + bytes([0x85, 1, 2, 3, 255])
    out["tga_bottomleft.tga"] = make_tga(3, 2, px, descriptor=0x08)
    out["tga_truncated.tga"] = make_tga(3, 2, px)[:18 + 10]
    out["tga_huge.tga"] = make_tga(8000, 8000, px)
    out["tga_short_header.tga"] = make_tga(3, 2, px)[:10]
    return out


# ---------------------------------------------------------------- main

def main():
    formats = [
        ("PngReaderFuzz", png_fixtures(), png_damaged),
        ("GifReaderFuzz", gif_fixtures(), gif_damaged),
        ("JpegReaderFuzz", jpeg_fixtures(), jpeg_damaged),
        ("TgaReaderFuzz", tga_fixtures(), tga_damaged),
    ]
    for fuzz_name, valid, damaged_fn in formats:
        damaged = damaged_fn(valid)
        for name, (data, w, h, pixels) in valid.items():
            save(os.path.join(DATA, name), data)
            save_expected(name, w, h, pixels)
        for name, data in damaged.items():
            save(os.path.join(DATA, name), data)
        # Seed corpus: the small valid files and the damaged ones.
        for name, (data, _, _, _) in valid.items():
            if len(data) <= 4096:
                save(os.path.join(CORPUS, fuzz_name, name), data)
        for name, data in damaged.items():
            if data and len(data) <= 4096:
                save(os.path.join(CORPUS, fuzz_name, name), data)


if __name__ == "__main__":
    main()
