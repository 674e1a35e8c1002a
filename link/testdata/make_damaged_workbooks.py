#!/usr/bin/python3
"""Writes the damaged workbooks of the link tests into damaged/, from
link_fixture.xls: one byte changed (FreeXL 1.0.6 reads past its buffers on
it and ends the process), the first half of the file, an empty file, 4096
bytes of a fixed pseudo-random sequence, a text file named .xls, and the
fixture with every DIMENSIONS record claiming 65,535 rows by 255 columns
(FreeXL would set aside a cell for each of them).
"""
import os
import random
import struct

here = os.path.dirname(os.path.abspath(__file__))
fixture = open(os.path.join(here, "link_fixture.xls"), "rb").read()
out = os.path.join(here, "damaged")
os.makedirs(out, exist_ok=True)


def write(name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)


one_byte = bytearray(fixture)
assert one_byte[1865] == 0x0A
one_byte[1865] = 0x0B
write("one_byte_changed.xls", bytes(one_byte))
write("truncated.xls", fixture[: len(fixture) // 2])
write("empty.xls", b"")
write("random_bytes.xls", random.Random(55).randbytes(4096))
write("text_file.xls", b"Year,2001,2002,2003\nSales,1000,1100,1200\n")

# DIMENSIONS (0x0200, 14 bytes): first row, last row + 1 (32 bits), first
# column, last column + 1 (16 bits), reserved.
heavy = bytearray(fixture)
at = 0
found = 0
while (at := heavy.find(b"\x00\x02\x0e\x00", at)) >= 0:
    heavy[at + 4 : at + 18] = struct.pack("<IIHHH", 0, 65535, 0, 255, 0)
    at += 18
    found += 1
assert found == 2
write("heavy_dimensions.xls", bytes(heavy))
