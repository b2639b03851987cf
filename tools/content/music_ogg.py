"""Ogg pages of the encoded songs: reading them and moving their granule
positions, for songs that start with a lead-in the player never hears.

A song is encoded with the end of its loop in front of it, so that the
encoder meets its first beat as it does on every later pass (from nothing,
its first block is coded as a sudden onset, and the seam clicks). Every
audio page's granule position is then moved back by the lead-in: the first
page then counts fewer samples than its packets give, and the decoder drops
that many from the start of the stream (the format's beginning trim)."""
import struct

CAPTURE = b"OggS"
HEADER = struct.Struct("<4sBBqIIIB")  # capture, version, flags, granule, serial, sequence, crc, segments


POLY = 0x104C11DB7  # CRC-32 of Ogg pages: not reflected, starts at 0, no final xor


def _crc_table():
    table = []
    for i in range(256):
        r = i << 24
        for _ in range(8):
            r = ((r << 1) ^ POLY) if r & 0x80000000 else (r << 1)
        table.append(r & 0xFFFFFFFF)
    return table


_TABLE = _crc_table()


def crc(data):
    """The Ogg page checksum of the bytes."""
    r = 0
    for byte in data:
        r = ((r << 8) & 0xFFFFFFFF) ^ _TABLE[(r >> 24) ^ byte]
    return r


def _mulmod(a, b):
    """a * b modulo the CRC polynomial, over GF(2)."""
    product = 0
    while b:
        if b & 1:
            product ^= a
        b >>= 1
        a <<= 1
        if a & (1 << 32):
            a ^= POLY
    return product


def _shift(value, zero_bytes):
    """The checksum `value` carried on through that many zero bytes."""
    factor, base = 1, 1 << 8  # x^8: one byte
    base %= POLY
    while zero_bytes:
        if zero_bytes & 1:
            factor = _mulmod(factor, base)
        base = _mulmod(base, base)
        zero_bytes >>= 1
    return _mulmod(value, factor)


GRANULE_AT = 6  # the granule position's offset in a page


def pages(data):
    """(offset, length, granule position) of every page."""
    at = 0
    out = []
    while at < len(data):
        if len(data) - at < HEADER.size:
            raise ValueError(f"cut page header at {at}")
        fields = HEADER.unpack_from(data, at)
        if fields[0] != CAPTURE or fields[1] != 0:
            raise ValueError(f"no Ogg page at {at}")
        count = fields[7]
        table = data[at + HEADER.size:at + HEADER.size + count]
        length = HEADER.size + count + sum(table)
        if len(table) != count or at + length > len(data):
            raise ValueError(f"cut page at {at}")
        out.append((at, length, fields[3]))
        at += length
    return out


def trim_start(data, lead_in):
    """The stream with its first `lead_in` samples dropped at decoding: the
    granule position of every audio page moved back by the lead-in (header
    pages count 0, pages without a packet end -1). The checksum is linear,
    so each page's is mended by that of the change alone."""
    out = bytearray(data)
    for at, length, granule in pages(data):
        if granule <= 0:
            continue
        if granule < lead_in:
            raise ValueError(f"the lead-in of {lead_in} samples is longer than the first audio page")
        new = struct.pack("<q", granule - lead_in)
        old = struct.pack("<q", granule)
        out[at + GRANULE_AT:at + GRANULE_AT + 8] = new
        change = crc(bytes(x ^ y for x, y in zip(old, new)))
        stored = struct.unpack_from("<I", out, at + 22)[0]
        struct.pack_into("<I", out, at + 22, stored ^ _shift(change, length - GRANULE_AT - 8))
    return bytes(out)
