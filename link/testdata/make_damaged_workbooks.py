#!/usr/bin/python3
"""Writes the damaged workbooks of the link tests into damaged/, from
link_fixture.xls: one byte changed (FreeXL 1.0.6 reads past its buffers on
it and ends the process), the first half of the file, an empty file, 4096
bytes of a fixed pseudo-random sequence, and a text file named .xls.
"""
import os
import random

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
