"""Small helpers for writing the world pictures as SVG: a document, shapes with the house style,
colours made darker or lighter, and numbers written short."""

import math
import random

from svgsource import Document, num, pts  # noqa: F401


def _rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02X}" for c in rgb)


def darker(colour, amount=0.2):
    """The colour about `amount` darker, a little more saturated, as the style asks of outlines
    and shades."""
    r, g, b = _rgb(colour)
    mean = (r + g + b) / 3
    k = 1 - amount
    return _hex([(c + (c - mean) * amount * 0.5) * k for c in (r, g, b)])


def lighter(colour, amount=0.2):
    r, g, b = _rgb(colour)
    return _hex([c + (255 - c) * amount for c in (r, g, b)])


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


def outline_of(colour):
    return darker(colour, 0.45)


class Svg(Document):
    """One picture, written as a standalone SVG."""

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return "\n".join([head, defs] + self.body + ["</svg>", ""]) if defs else \
            "\n".join([head] + self.body + ["</svg>", ""])


def style(fill=None, stroke=None, width=None, opacity=None, extra=""):
    out = []
    out.append(f'fill="{fill}"' if fill else 'fill="none"')
    if stroke:
        out.append(f'stroke="{stroke}" stroke-width="{num(width if width is not None else 1.5)}" '
                   'stroke-linejoin="round" stroke-linecap="round"')
    if opacity is not None:
        out.append(f'opacity="{num(opacity)}"')
    if extra:
        out.append(extra)
    return " ".join(out)


def rect(x, y, w, h, rx=0, **kw):
    r = f' rx="{num(rx)}"' if rx else ""
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r} {style(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {style(**kw)}/>'


def ellipse(cx, cy, rx, ry, rot=0, **kw):
    t = f' transform="rotate({num(rot)} {num(cx)} {num(cy)})"' if rot else ""
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"{t} {style(**kw)}/>'


def polygon(points, **kw):
    return f'<polygon points="{pts(points)}" {style(**kw)}/>'


def polyline(points, **kw):
    return f'<polyline points="{pts(points)}" {style(**kw)}/>'


def path(d, **kw):
    return f'<path d="{d}" {style(**kw)}/>'


def line(x1, y1, x2, y2, **kw):
    return f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" {style(**kw)}/>'


def group(elements, transform=None, clip=None, opacity=None):
    attrs = ""
    if transform:
        attrs += f' transform="{transform}"'
    if clip:
        attrs += f' clip-path="{clip}"'
    if opacity is not None:
        attrs += f' opacity="{num(opacity)}"'
    return f"<g{attrs}>" + "".join(e for e in elements if e) + "</g>"


def smooth_closed(points):
    """A closed path through the points, rounded with quadratic curves through the midpoints."""
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
            for i in range(n)]
    d = f"M{num(mids[-1][0])},{num(mids[-1][1])}"
    for i in range(n):
        d += f" Q{num(points[i][0])},{num(points[i][1])} {num(mids[i][0])},{num(mids[i][1])}"
    return d + "Z"


def blob(cx, cy, rx, ry, rng, corners=9, wobble=0.18, start=0.0):
    """Points of a lumpy round shape, for clods, puffs, bushes and splats."""
    out = []
    for i in range(corners):
        a = start + 2 * math.pi * i / corners
        k = 1 + rng.uniform(-wobble, wobble)
        out.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return out


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / n)
        out.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return out


def rng(seed):
    return random.Random(seed)


def toon(doc, d, fill, outline=None, width=1.5, shade=(3, 3), spot=None, shade_colour=None):
    """A shape in the house style from its path data: flat fill, a darker crescent toward the lower
    right (the fill again, moved up-left, over a darker copy, inside the shape), a lighter spot at
    the upper left when given as (cx, cy, rx, ry), then the outline."""
    o = outline or outline_of(fill)
    clip = doc.clip(f'<path d="{d}"/>')
    inner = [path(d, fill=shade_colour or darker(fill, 0.2))]
    inner.append(f'<path d="{d}" transform="translate({num(-shade[0])},{num(-shade[1])})" fill="{fill}"/>')
    if spot:
        inner.append(ellipse(spot[0], spot[1], spot[2], spot[3], fill=lighter(fill, 0.35)))
    out = [group(inner, clip=clip)]
    if width:
        out.append(path(d, stroke=o, width=width))
    return "".join(out)


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def ellipse_d(cx, cy, rx, ry):
    return (f"M{num(cx - rx)},{num(cy)} A{num(rx)},{num(ry)} 0 1,0 {num(cx + rx)},{num(cy)} "
            f"A{num(rx)},{num(ry)} 0 1,0 {num(cx - rx)},{num(cy)}Z")


def rect_d(x, y, w, h, r=0):
    if not r:
        return f"M{num(x)},{num(y)} h{num(w)} v{num(h)} h{num(-w)}Z"
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} Q{num(x + w)},{num(y)} {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} Q{num(x + w)},{num(y + h)} {num(x + w - r)},{num(y + h)} H{num(x + r)} "
            f"Q{num(x)},{num(y + h)} {num(x)},{num(y + h - r)} V{num(y + r)} Q{num(x)},{num(y)} {num(x + r)},{num(y)}Z")


def poly_d(points):
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points) + "Z"
