"""Where a drawing's pixels lie: the SVG is rasterised by rsvg-convert, as the build does, and
the box of its non-transparent pixels is read back from the PNG."""

import struct
import subprocess
import tempfile
import zlib
import pathlib


def _pixels(png):
    """Width, height and RGBA rows of an 8-bit RGBA PNG without interlacing (rsvg-convert's kind)."""
    pos = 8
    width = height = 0
    data = b""
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        chunk = png[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or colour != 6:
                raise ValueError("expected an 8-bit RGBA picture")
        elif kind == b"IDAT":
            data += chunk
    raw = zlib.decompress(data)
    stride = width * 4
    rows = []
    prev = bytearray(stride)
    i = 0
    for _ in range(height):
        f = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def render(svg_text):
    with tempfile.TemporaryDirectory() as d:
        src = pathlib.Path(d) / "p.svg"
        out = pathlib.Path(d) / "p.png"
        src.write_text(svg_text)
        subprocess.run(["rsvg-convert", "-o", str(out), str(src)], check=True)
        return _pixels(out.read_bytes())


def ink_box(svg_text, threshold=8):
    """The box (left, top, right, bottom) of the pixels whose opacity passes the threshold, or None."""
    width, height, rows = render(svg_text)
    left, top, right, bottom = width, height, -1, -1
    for y, row in enumerate(rows):
        for x in range(width):
            if row[x * 4 + 3] > threshold:
                left, right = min(left, x), max(right, x)
                top, bottom = min(top, y), max(bottom, y)
    return None if right < 0 else (left, top, right + 1, bottom + 1)
