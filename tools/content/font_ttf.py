"""Just enough of a TrueType reader for the font family: units per em, the
character-to-glyph map (format 4), the advance widths and the classic pair
kerning table (format 0). Used to take kerning from the font file and to
check that the face the rasteriser picked is the file we mean."""
import struct


class TrueTypeFile:
    def __init__(self, path):
        self.path = str(path)
        with open(self.path, "rb") as f:
            self.data = f.read()
        self.tables = {}
        count = struct.unpack_from(">H", self.data, 4)[0]
        for i in range(count):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (offset, length)
        self.units_per_em = struct.unpack_from(">H", self.data, self.tables["head"][0] + 18)[0]
        self._cmap = self._read_cmap()
        self._advances = self._read_advances()
        self._kerning = self._read_kern()

    def glyph(self, char):
        return self._cmap.get(ord(char), 0)

    def advance(self, char):
        """Advance width of the character in font units."""
        gid = self.glyph(char)
        return self._advances[min(gid, len(self._advances) - 1)]

    def kerning(self, left, right):
        """Pair kerning of two characters in font units (0 when none)."""
        return self._kerning.get((self.glyph(left), self.glyph(right)), 0)

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        _, count = struct.unpack_from(">HH", self.data, base)
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            if (platform, encoding) in ((3, 1), (0, 3)):
                sub = base + offset
                if struct.unpack_from(">H", self.data, sub)[0] == 4:
                    return self._read_cmap4(sub)
        raise ValueError(f"{self.path}: no Unicode BMP character map")

    def _read_cmap4(self, sub):
        seg_count = struct.unpack_from(">H", self.data, sub + 6)[0] // 2
        ends = struct.unpack_from(f">{seg_count}H", self.data, sub + 14)
        starts_at = sub + 16 + 2 * seg_count
        starts = struct.unpack_from(f">{seg_count}H", self.data, starts_at)
        deltas = struct.unpack_from(f">{seg_count}h", self.data, starts_at + 2 * seg_count)
        ranges_at = starts_at + 4 * seg_count
        ranges = struct.unpack_from(f">{seg_count}H", self.data, ranges_at)
        mapping = {}
        for seg in range(seg_count):
            # Only the printable ASCII range matters here.
            for code in range(max(starts[seg], 0), min(ends[seg], 255) + 1):
                if ranges[seg] == 0:
                    gid = (code + deltas[seg]) & 0xFFFF
                else:
                    at = ranges_at + 2 * seg + ranges[seg] + 2 * (code - starts[seg])
                    gid = struct.unpack_from(">H", self.data, at)[0]
                    if gid:
                        gid = (gid + deltas[seg]) & 0xFFFF
                if gid:
                    mapping[code] = gid
        return mapping

    def _read_advances(self):
        metrics_count = struct.unpack_from(">H", self.data, self.tables["hhea"][0] + 34)[0]
        base = self.tables["hmtx"][0]
        return [struct.unpack_from(">H", self.data, base + 4 * i)[0] for i in range(metrics_count)]

    def _read_kern(self):
        pairs = {}
        if "kern" not in self.tables:
            return pairs
        base = self.tables["kern"][0]
        _, count = struct.unpack_from(">HH", self.data, base)
        at = base + 4
        for _ in range(count):
            _, length, coverage = struct.unpack_from(">HHH", self.data, at)
            if coverage >> 8 == 0 and coverage & 1:  # format 0, horizontal
                npairs = struct.unpack_from(">H", self.data, at + 6)[0]
                for i in range(npairs):
                    left, right, value = struct.unpack_from(">HHh", self.data, at + 14 + 6 * i)
                    pairs[(left, right)] = value
            at += length
        return pairs
