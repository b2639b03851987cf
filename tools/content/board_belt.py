"""The belt's path shared by the meal layouts (resources/levels/belt.pts).

The file holds the spline's control points: the x values as a list of floats,
then the y values (each list a 32-bit count, the marker "TCEV" when the count
is above 50, then little-endian 32-bit floats). The first stretch, from the
first point to the second, runs inside the item machine from its mouth to the
chute; the belt itself starts at the second point. Items stand on the path
with their ground point (their picture's origin), so the path follows the
middle of the track the rooms paint, down the machine's chute and along the
track to its end at the lower right.

  python3 board_belt.py            write the file
  python3 board_belt.py --check    exit 1 if the file differs
"""
import pathlib
import struct
import sys

POINTS = [(110, 150), (172, 158), (238, 184), (300, 190), (450, 190), (600, 195), (700, 230), (740, 280)]
PATH = pathlib.Path(__file__).resolve().parents[2] / "resources" / "levels" / "belt.pts"


def floats(values):
    out = struct.pack("<i", len(values))
    if len(values) > 50:
        out += struct.pack("<I", 0x56454354)
    return out + struct.pack("<%df" % len(values), *values)


def data():
    return floats([float(x) for x, _ in POINTS]) + floats([float(y) for _, y in POINTS])


def main(argv):
    if "--check" in argv:
        if PATH.read_bytes() != data():
            print("%s differs from the points in %s" % (PATH, __file__))
            return 1
        return 0
    PATH.write_bytes(data())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
