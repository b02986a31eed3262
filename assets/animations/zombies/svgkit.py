"""Writing the zombies' part pictures as SVG in the house style: shapes with a darker outline, one
shade toward the lower right and one highlight at the upper left, and the colours they take."""

import math

from svgsource import Document, num  # noqa: F401


def _rgb(colour):
    h = colour.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02X}" for c in rgb)


def darker(colour, amount=0.2):
    """Darker by the amount and a little more saturated, as outlines and shades are."""
    rgb = _rgb(colour)
    mean = sum(rgb) / 3
    return _hex([(c + (c - mean) * amount * 0.6) * (1 - amount) for c in rgb])


def lighter(colour, amount=0.2):
    return _hex([c + (255 - c) * amount for c in _rgb(colour)])


def outline_of(colour):
    return darker(colour, 0.5)


class Shape:
    """A closed outline: its path data and the box around its points."""

    def __init__(self, d, points):
        self.d = d
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.box = (min(xs), min(ys), max(xs), max(ys))

    @property
    def width(self):
        return self.box[2] - self.box[0]

    @property
    def height(self):
        return self.box[3] - self.box[1]


def smooth(points, tension=1.0):
    """A closed curve through the points (Catmull-Rom as cubic Beziers)."""
    n = len(points)
    d = [f"M{num(points[0][0])} {num(points[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p2[0])} {num(p2[1])}")
    return Shape(" ".join(d) + "Z", points)


def poly(points):
    """A closed outline of straight edges (the outline's round joins soften its corners)."""
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"
    return Shape(d, points)


def open_curve(points, tension=1.0):
    """A curve through the points, not closed: for strokes such as hair, seams and cracks."""
    n = len(points)
    d = [f"M{num(points[0][0])} {num(points[0][1])}"]
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p2[0])} {num(p2[1])}")
    return " ".join(d)


def ellipse(cx, cy, rx, ry, steps=16):
    pts = [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
           for i in range(steps)]
    d = (f"M{num(cx - rx)} {num(cy)} A{num(rx)} {num(ry)} 0 1 0 {num(cx + rx)} {num(cy)} "
         f"A{num(rx)} {num(ry)} 0 1 0 {num(cx - rx)} {num(cy)}Z")
    return Shape(d, pts)


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    d = (f"M{num(x + r)} {num(y)} H{num(x + w - r)} A{num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)} "
         f"V{num(y + h - r)} A{num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)} H{num(x + r)} "
         f"A{num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)} V{num(y + r)} A{num(r)} {num(r)} 0 0 1 "
         f"{num(x + r)} {num(y)}Z")
    return Shape(d, [(x, y), (x + w, y + h)])


def capsule(x1, y1, x2, y2, r1, r2=None):
    """A limb: round ends of radius r1 at (x1, y1) and r2 at (x2, y2), straight sides between."""
    r2 = r1 if r2 is None else r2
    a = math.atan2(y2 - y1, x2 - x1)
    pts = []
    for i in range(9):
        t = a + math.pi / 2 + math.pi * i / 8
        pts.append((x1 + r1 * math.cos(t), y1 + r1 * math.sin(t)))
    for i in range(9):
        t = a - math.pi / 2 + math.pi * i / 8
        pts.append((x2 + r2 * math.cos(t), y2 + r2 * math.sin(t)))
    return poly(pts)


class Doc(Document):
    """One picture of width x height game pixels."""

    def __init__(self, width, height, origin=(0, 0)):
        super().__init__(width, height)
        # Where the picture's top-left corner lies in the coordinates its shapes are written in.
        self.origin = origin

    def clip(self, shape):
        """A clip path of the shape; returns its id."""
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}"><path d="{shape.d}"/></clipPath>')
        return cid

    def shape(self, shape, fill, line=None, sw=1.5, shade=1.6, light=True, light_at=None,
              light_size=None, opacity=None):
        """A filled shape in the house style. shade: how far the lower-right shade band reaches;
        light: a highlight spot near the upper left (or at light_at)."""
        line = outline_of(fill) if line is None else line
        op = f' opacity="{num(opacity)}"' if opacity is not None else ""
        out = [f"<g{op}>"]
        if shade:
            cid = self.clip(shape)
            out.append(f'<path d="{shape.d}" fill="{darker(fill)}"/>')
            out.append(f'<g clip-path="url(#{cid})"><path d="{shape.d}" fill="{fill}" '
                       f'transform="translate({num(-shade)} {num(-shade)})"/></g>')
        else:
            out.append(f'<path d="{shape.d}" fill="{fill}"/>')
        if light:
            x0, y0, x1, y1 = shape.box
            w, h = x1 - x0, y1 - y0
            cx, cy = light_at if light_at else (x0 + w * 0.3, y0 + h * 0.24)
            rx, ry = light_size if light_size else (max(0.8, w * 0.13), max(0.6, h * 0.08))
            cid = self.clip(shape)
            out.append(f'<g clip-path="url(#{cid})"><ellipse cx="{num(cx)}" cy="{num(cy)}" '
                       f'rx="{num(rx)}" ry="{num(ry)}" fill="{lighter(fill)}"/></g>')
        if line and sw:
            out.append(f'<path d="{shape.d}" fill="none" stroke="{line}" stroke-width="{num(sw)}" '
                       f'stroke-linejoin="round"/>')
        out.append("</g>")
        self.body.append("".join(out))
        return self

    def flat(self, shape, fill, opacity=None):
        op = f' opacity="{num(opacity)}"' if opacity is not None else ""
        self.body.append(f'<path d="{shape.d}" fill="{fill}"{op}/>')
        return self

    def stroke(self, d, colour, sw=1.0, cap="round", opacity=None):
        op = f' opacity="{num(opacity)}"' if opacity is not None else ""
        self.body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{num(sw)}" '
                         f'stroke-linecap="{cap}" stroke-linejoin="round"{op}/>')
        return self

    def eye(self, cx, cy, r, look=(-0.35, 0.1), lid=0.45, skin="#A9B79A", pupil=0.45, sw=1.0):
        """A white eye with a dark pupil and a shine, its upper part under a droopy lid of skin."""
        white = ellipse(cx, cy, r, r * 1.05)
        self.shape(white, "#FFFFFF", line=outline_of(skin), sw=sw, shade=0.6, light=False)
        px, py = cx + look[0] * r, cy + look[1] * r
        pr = r * pupil
        cid = self.clip(white)
        self.body.append(f'<g clip-path="url(#{cid})"><circle cx="{num(px)}" cy="{num(py)}" r="{num(pr)}" '
                         f'fill="#1A1410"/><circle cx="{num(px - pr * 0.4)}" cy="{num(py - pr * 0.4)}" '
                         f'r="{num(max(0.5, pr * 0.35))}" fill="#FFFFFF"/></g>')
        if lid:
            top = cy - r * 1.05
            edge = top + 2 * r * 1.05 * lid
            lid_shape = poly([(cx - r * 1.3, top - 1), (cx + r * 1.3, top - 1), (cx + r * 1.3, edge + r * 0.1),
                              (cx, edge + r * 0.05), (cx - r * 1.3, edge - r * 0.12)])
            cid = self.clip(white)
            self.body.append(f'<g clip-path="url(#{cid})"><path d="{lid_shape.d}" fill="{skin}"/>'
                             f'<path d="M{num(cx - r * 1.3)} {num(edge - r * 0.12)} L{num(cx)} '
                             f'{num(edge + r * 0.05)} L{num(cx + r * 1.3)} {num(edge + r * 0.1)}" fill="none" '
                             f'stroke="{outline_of(skin)}" stroke-width="{num(sw * 0.9)}"/></g>')
            self.stroke(white.d, outline_of(skin), sw)
        return self

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        body = "".join(self.body)
        if self.origin != (0, 0):
            body = f'<g transform="translate({num(-self.origin[0])} {num(-self.origin[1])})">{body}</g>'
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">{defs}{body}</svg>\n')
