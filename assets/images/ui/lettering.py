"""The game's own lettering: letters and digits drawn as round-ended strokes along their centre
lines, then laid in layers (a dark outline, the fill, a highlight) so they read like soft,
chunky sign-painter's letters. Each glyph is a list of path data in a box one unit wide and one
unit high (y down), with its advance in the same units."""

import re

import kit
from kit import group, num, path

# Centre lines of the glyphs. The box is 0..1 wide by 0..1 high; a few go a little past it.
GLYPHS = {
    "S": (["M0.9 0.14 C0.66 -0.05 0.1 -0.04 0.1 0.25 C0.1 0.52 0.9 0.45 0.9 0.74 C0.9 1.05 0.3 1.06 0.06 0.86"], 1.0),
    "P": (["M0.12 1 L0.12 0 L0.5 0 C1.04 0 1.04 0.56 0.5 0.56 L0.12 0.56"], 0.96),
    "R": (["M0.12 1 L0.12 0 L0.5 0 C1.02 0 1.02 0.52 0.5 0.52 L0.12 0.52 M0.52 0.54 L0.94 1"], 1.0),
    "O": (["M0.5 0 C1.17 0 1.17 1 0.5 1 C-0.17 1 -0.17 0 0.5 0 Z"], 1.08),
    "U": (["M0.1 0 L0.1 0.6 C0.1 1.12 0.9 1.12 0.9 0.6 L0.9 0"], 1.0),
    "T": (["M0 0 L1 0", "M0.5 0 L0.5 1"], 0.96),
    "Q": (["M0.5 0 C1.17 0 1.17 1 0.5 1 C-0.17 1 -0.17 0 0.5 0 Z", "M0.6 0.7 L1.1 1.12"], 1.1),
    "A": (["M0.02 1 L0.5 0 L0.98 1", "M0.24 0.66 L0.76 0.66"], 1.04),
    "D": (["M0.12 0 L0.12 1 L0.42 1 C1.1 1 1.1 0 0.42 0 Z"], 1.0),
    "E": (["M0.9 0 L0.12 0 L0.12 1 L0.9 1", "M0.12 0.5 L0.72 0.5"], 0.92),
    "L": (["M0.12 0 L0.12 1 L0.88 1"], 0.88),
    "0": (["M0.5 0 C1.1 0 1.1 1 0.5 1 C-0.1 1 -0.1 0 0.5 0 Z"], 1.0),
    "1": (["M0.18 0.22 L0.56 0 L0.56 1", "M0.2 1 L0.92 1"], 1.0),
    "2": (["M0.06 0.26 C0.12 -0.06 0.9 -0.08 0.92 0.3 C0.94 0.56 0.3 0.72 0.06 1 L0.96 1"], 1.0),
    "3": (["M0.08 0.14 C0.3 -0.06 0.92 -0.04 0.9 0.26 C0.88 0.46 0.62 0.48 0.42 0.48 "
           "C0.7 0.48 0.98 0.56 0.96 0.76 C0.94 1.06 0.26 1.08 0.04 0.86"], 1.0),
    "4": (["M0.72 1 L0.72 0 L0.02 0.7 L1.0 0.7"], 1.02),
    "5": (["M0.9 0 L0.16 0 L0.1 0.44 C0.4 0.3 0.98 0.36 0.96 0.68 C0.94 1.06 0.26 1.08 0.04 0.86"], 1.0),
    "6": (["M0.86 0.08 C0.5 -0.1 0.02 0.12 0.04 0.62 C0.06 1.06 0.94 1.06 0.94 0.66 "
           "C0.94 0.3 0.3 0.3 0.06 0.6"], 1.0),
    "7": (["M0.04 0 L0.96 0 C0.62 0.32 0.42 0.62 0.36 1"], 1.0),
    "8": (["M0.5 0.47 C0.1 0.45 0.1 0 0.5 0 C0.9 0 0.9 0.45 0.5 0.47 C0 0.5 0 1 0.5 1 "
           "C1 1 1 0.5 0.5 0.47 Z"], 1.0),
    "9": (["M0.94 0.4 C0.7 0.7 0.06 0.7 0.06 0.34 C0.06 -0.06 0.94 -0.06 0.94 0.38 "
           "C0.96 0.88 0.5 1.1 0.14 0.92"], 1.0),
}


def _scaled(d, x, y, w, h):
    """Path data (absolute commands only) moved into the box (x, y, w, h)."""
    text, axis = [], 0
    for token in re.findall(r"[A-Za-z]|-?\d*\.?\d+", d):
        if token.isalpha():
            text.append(token)
            axis = 0
        else:
            v = float(token)
            text.append(num(x + v * w) if axis == 0 else num(y + v * h))
            axis ^= 1
    return " ".join(text)


def strokes(text, x, y, height, width_ratio=0.62, stroke=None, gap=0.34):
    """The centre lines of a text set from (x, y), glyph boxes `height` high; returns the path
    data and the advance used."""
    stroke = height * 0.26 if stroke is None else stroke
    w = height * width_ratio
    pen, ds = x, []
    for ch in text:
        if ch == " ":
            pen += w * 0.7
            continue
        glyph, advance = GLYPHS[ch]
        for d in glyph:
            ds.append(_scaled(d, pen, y, w, height))
        pen += w * advance + stroke + w * gap * 0.3
    return ds, pen - x


def painted(ds, stroke, fill, outline, outline_width, highlight=None, shadow=None):
    """Stroke centre lines in layers: an optional drop shadow, the outline, the fill and a thin
    highlight nudged up and left."""
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    out = []
    if shadow:
        dx, dy, colour = shadow
        out.append(group([path(d, stroke=colour, stroke_width=stroke + outline_width * 2, **common) for d in ds],
                         transform=f"translate({num(dx)} {num(dy)})"))
    out.extend(path(d, stroke=outline, stroke_width=stroke + outline_width * 2, **common) for d in ds)
    out.extend(path(d, stroke=fill, stroke_width=stroke, **common) for d in ds)
    if highlight:
        out.append(group([path(d, stroke=highlight, stroke_width=max(stroke * 0.28, 0.6), **common)
                          for d in ds], transform=f"translate({num(-stroke * 0.18)} {num(-stroke * 0.2)})",
                         opacity=0.85))
    return out


def digit(ch, x, y, w, h, stroke, fill=kit.TEXT_ON_WOOD, outline=kit.OUTLINE_WOOD, outline_width=1.1,
          highlight=None):
    glyph, _ = GLYPHS[ch]
    return painted([_scaled(d, x, y, w, h) for d in glyph], stroke, fill, outline, outline_width, highlight)
