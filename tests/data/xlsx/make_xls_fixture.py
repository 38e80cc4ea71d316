#!/usr/bin/python3
"""Writes a small legacy .xls workbook (BIFF8 in a compound file) for the reader's tests.

No writer of the format is installed, so the records are put together here:
sheet "Liste" with shared texts, a decimal, a date-formatted number and an RK
integer; sheet "Zweite" with one number at B4."""
import struct
import sys

SECTOR = 512
END_OF_CHAIN = 0xFFFFFFFE
FREE = 0xFFFFFFFF
FAT_SECTOR = 0xFFFFFFFD
NO_STREAM = 0xFFFFFFFF


def record(kind, data=b""):
    return struct.pack("<HH", kind, len(data)) + data


def bof(kind):
    return record(0x0809, struct.pack("<HHHHII", 0x0600, kind, 0x0DBB, 0x07CC, 0, 0x06))


def short_string(text):
    raw = text.encode("latin-1")
    return struct.pack("<BB", len(raw), 0) + raw


def unicode_string(text):
    raw = text.encode("latin-1")
    return struct.pack("<HB", len(raw), 0) + raw


def xf(number_format):
    # font 0, the number format, a cell format whose parent is the normal style
    return record(0x00E0, struct.pack("<HHHBBBBIIH", 0, number_format, 0x0001, 0x20, 0, 0, 0, 0, 0, 0x20C0))


def label(row, col, index):
    return record(0x00FD, struct.pack("<HHHI", row, col, 0, index))


def number(row, col, value, xf_index=0):
    return record(0x0203, struct.pack("<HHHd", row, col, xf_index, value))


def rk_integer(row, col, value):
    return record(0x027E, struct.pack("<HHHI", row, col, 0, (value << 2) | 0x02))


def dimensions(rows, cols):
    return record(0x0200, struct.pack("<IIHHH", 0, rows, 0, cols, 0))


texts = ["Name", "Wert", "Datum", "  Meier ", "Grüße"]
sheets = [
    ("Liste", [label(0, 0, 0), label(0, 1, 1), label(0, 2, 2),
               label(1, 0, 3), number(1, 1, 2.5), number(1, 2, 45000.0, 17),
               label(2, 0, 4), rk_integer(2, 1, 42)], (3, 3)),
    ("Zweite", [number(3, 1, 7.0)], (4, 2)),
]

sst = struct.pack("<II", len(texts), len(texts)) + b"".join(unicode_string(t) for t in texts)
# Cell formats 0 to 15 are styles, 16 is general and 17 shows dates (built-in format 14).
formats = b"".join(xf(0) for _ in range(16)) + xf(0) + xf(14)


def globals_part(offsets, padding=0):
    part = bof(0x0005) + record(0x0042, struct.pack("<H", 1252)) + record(0x0022, struct.pack("<H", 0))
    part += formats
    for (name, _, _), offset in zip(sheets, offsets):
        part += record(0x0085, struct.pack("<IBB", offset, 0, 0) + short_string(name))
    part += record(0x00FC, sst)
    if padding:
        part += record(0x00EB, bytes(padding))
    return part + record(0x000A)


sheet_parts = [bof(0x0010) + dimensions(*dims) + b"".join(cells) + record(0x000A)
               for _, cells, dims in sheets]
offsets = [0] * len(sheets)
# Streams below 4096 bytes would live in the mini stream; an ignored record in the
# globals pads the stream past that size.
padding = max(0, 4096 - len(globals_part(offsets)) - sum(len(p) for p in sheet_parts) - 4)
start = len(globals_part(offsets, padding))
for i, part in enumerate(sheet_parts):
    offsets[i] = start
    start += len(part)
stream = globals_part(offsets, padding) + b"".join(sheet_parts)
assert len(stream) >= 4096
stream_sectors = (len(stream) + SECTOR - 1) // SECTOR

fat = [FAT_SECTOR, END_OF_CHAIN]
fat += [2 + i + 1 for i in range(stream_sectors - 1)] + [END_OF_CHAIN]
fat += [FREE] * (SECTOR // 4 - len(fat))

header = bytes.fromhex("D0CF11E0A1B11AE1") + bytes(16)
header += struct.pack("<HHHHH", 0x003E, 0x0003, 0xFFFE, 9, 6) + bytes(6)
header += struct.pack("<IIIIIIIII", 0, 1, 1, 0, 0x1000, END_OF_CHAIN, 0, END_OF_CHAIN, 0)
header += struct.pack("<I", 0) + struct.pack("<I", FREE) * 108


def entry(name, kind, child, start_sector, size):
    encoded = (name + "\0").encode("utf-16-le") if name else b""
    return (encoded.ljust(64, b"\0") + struct.pack("<HBB", len(encoded), kind, 1)
            + struct.pack("<III", NO_STREAM, NO_STREAM, child) + bytes(16) + struct.pack("<I", 0)
            + bytes(16) + struct.pack("<IQ", start_sector, size))


directory = (entry("Root Entry", 5, 1, END_OF_CHAIN, 0) + entry("Workbook", 2, NO_STREAM, 2, len(stream))
             + entry("", 0, NO_STREAM, 0, 0) * 2)

with open(sys.argv[1], "wb") as out:
    out.write(header)
    out.write(struct.pack("<%dI" % len(fat), *fat))
    out.write(directory)
    out.write(stream.ljust(stream_sectors * SECTOR, b"\0"))
