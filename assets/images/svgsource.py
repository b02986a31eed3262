"""What every picture generator shares: numbers written short, the SVG document a picture is
built in, and writing the picture's SVG with a first line that names its generator."""

import pathlib
import struct
import subprocess
import sys
import zlib

REPO = pathlib.Path(__file__).resolve().parents[2]


def num(v):
    """A coordinate with at most two decimals and no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def attrs(**kw):
    """Attributes from keywords: a trailing underscore dropped (class_), other underscores as
    hyphens, numbers written short, None left out."""
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, (int, float)) and not isinstance(value, bool):
            value = num(value)
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


class Document:
    """One picture: its size in game pixels, its definitions and its elements in drawing order.
    Each generator's own document class says how they are written out (text())."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def add(self, *elements):
        self.body.extend(e for e in elements if e)
        return self

    def define(self, element):
        self.defs.append(element)

    def clip(self, *shapes):
        """A clip path holding the shape elements; returns the url to refer to it."""
        cid = self.uid("c")
        self.define(f'<clipPath id="{cid}">{"".join(shapes)}</clipPath>')
        return f"url(#{cid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, units=None):
        """A radial gradient, for glows and soft edges only; stops are (offset, colour, opacity)."""
        gid = self.uid("g")
        u = f' gradientUnits="{units}"' if units else ""
        s = "".join(f'<stop offset="{num(o)}" stop-color="{c}" stop-opacity="{num(a)}"/>' for o, c, a in stops)
        self.define(f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{u}>{s}</radialGradient>')
        return f"url(#{gid})"


class TitledDocument(Document):
    """A document written one element a line, with its title as a comment after the root."""

    def __init__(self, width, height, title):
        super().__init__(width, height)
        self.title = title

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        out = [head, f"<!-- {self.title} -->"]
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"


def outlined(text):
    """The SVG with any lettering turned into outlines, so that the build needs no fonts."""
    if "<text" not in text:
        return text
    done = subprocess.run(["rsvg-convert", "-f", "svg"], input=text.encode(), capture_output=True)
    if done.returncode != 0:
        sys.exit(f"rsvg-convert: {done.stderr.decode().strip()}")
    return done.stdout.decode()


def _png_alpha_rows(png):
    """The alpha channel of an 8-bit RGBA PNG (as rsvg-convert writes them), row by row."""
    pos, width, idat = 8, 0, b""
    while pos < len(png):
        size, kind = struct.unpack(">I4s", png[pos:pos + 8])
        body = png[pos + 8:pos + 8 + size]
        if kind == b"IHDR":
            width, _, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                sys.exit("rsvg-convert wrote a PNG that is not plain 8-bit RGBA")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + size
    raw, stride, prev = zlib.decompress(idat), width * 4, bytearray(width * 4)
    for row in range(len(raw) // (stride + 1)):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        yield line[3::4]


def ink_bounds(doc):
    """Left, top, right and bottom of what the document draws, as rsvg-convert draws it (so that
    lettering is measured in the face it is set in), or None when it draws nothing."""
    done = subprocess.run(["rsvg-convert", "-f", "png"], input=doc.text().encode(), capture_output=True)
    if done.returncode != 0:
        sys.exit(f"rsvg-convert: {done.stderr.decode().strip()}")
    box = None
    for y, alpha in enumerate(_png_alpha_rows(done.stdout)):
        xs = [x for x, a in enumerate(alpha) if a]
        if xs:
            box = (min(xs), y, max(xs) + 1, y + 1) if box is None else \
                (min(box[0], xs[0]), box[1], max(box[2], xs[-1] + 1), y + 1)
    return box


def source(doc):
    """The picture's SVG, its lettering as outlines."""
    return outlined(doc.text())


def provenance(generator):
    """The first line of every generated SVG: which generator wrote it, so that a hand edit is
    never lost silently when the generator runs again."""
    name = pathlib.Path(generator).resolve().relative_to(REPO)
    return f"<!-- Written by {name}: change the drawing there and run it again; do not edit. -->\n"


def generate(modules, names, out, generator):
    """Writes the pictures the modules draw (each module's pictures(): file name to document), or
    only those named, into the folder out, their lettering as outlines."""
    pictures = {}
    for module in modules:
        pictures.update(module.pictures())
    unknown = set(names) - set(pictures)
    if unknown:
        sys.exit(f"unknown pictures: {', '.join(sorted(unknown))}")
    for name, doc in pictures.items():
        if not names or name in names:
            write(out / name, source(doc), generator)


def write(path, text, generator):
    """Writes a generated SVG with its provenance line first. An XML declaration (rsvg-convert
    writes one) may stand only at the very start, so it is dropped: the text is UTF-8, the default."""
    if text.startswith("<?xml"):
        text = text[text.index("?>") + 2:].lstrip("\n")
    pathlib.Path(path).write_text(provenance(generator) + text)
