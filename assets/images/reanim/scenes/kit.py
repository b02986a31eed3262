"""Drawing helpers for the scene pictures (the menu, the neighbour, the lawn's props): an SVG
document at game size and shapes in the house style of assets/STYLE.md, each with a flat fill, one
shade toward the lower right, one highlight at the upper left and a darker outline."""

import colorsys
import math

from svgsource import TitledDocument, attrs, num  # noqa: F401

OUTLINE_WOOD = "#4A2A10"
WOOD = "#B07A48"
WOOD_LIGHT = "#C99A68"
WOOD_MID = "#8A5A33"
WOOD_DARK = "#6E4424"
TEXT_ON_WOOD = "#FFF3C8"
SUN = "#FFE14D"
SUN_DEEP = "#FFC21A"
SUN_GLOW = "#FFF6B0"
GREEN = "#78C850"
GREEN_DARK = "#4E9A2E"
OUTLINE_GREEN = "#2F6A1A"
GRASS = "#6DC040"
GRASS_DARK = "#58A832"
GRASS_SHADE = "#4B9029"
SOIL = "#8A5A33"
METAL = "#B8C2CC"
OUTLINE_METAL = "#4A525C"
STONE = "#9AA0A8"
OUTLINE_STONE = "#4A4E56"
SKY = "#9FD8F0"
PUPIL = "#1A1410"
WHITE = "#FFFFFF"

# Faces for lettering, from the Debian font packages the build installs.
HEAVY = "League Spartan"
ROUND = "Comfortaa"


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{round(max(0, min(1, c)) * 255):02X}" for c in rgb)


def darker(colour, f=0.2):
    return _hex(tuple(c * (1 - f) for c in _rgb(colour)))


def lighter(colour, f=0.2):
    return _hex(tuple(c + (1 - c) * f for c in _rgb(colour)))


def outline_of(colour):
    """The outline of a fill: darker and more saturated, never black."""
    h, s, v = colorsys.rgb_to_hsv(*_rgb(colour))
    return _hex(colorsys.hsv_to_rgb(h, min(1, s * 1.15 + 0.15), v * 0.42))


# One picture, written with its title as a comment.
Doc = TitledDocument


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def group(elements, **kw):
    return f'<g {attrs(**kw)}>' + "".join(e for e in elements if e) + "</g>"


def ellipse_d(cx, cy, rx, ry):
    return (f"M{num(cx - rx)},{num(cy)} A{num(rx)},{num(ry)} 0 1,0 {num(cx + rx)},{num(cy)} "
            f"A{num(rx)},{num(ry)} 0 1,0 {num(cx - rx)},{num(cy)} Z")


def rect_d(x, y, w, h, r=0):
    if r <= 0:
        return f"M{num(x)},{num(y)} h{num(w)} v{num(h)} h{num(-w)} Z"
    r = min(r, w / 2, h / 2)
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} A{num(r)},{num(r)} 0 0,1 {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} A{num(r)},{num(r)} 0 0,1 {num(x + w - r)},{num(y + h)} H{num(x + r)} "
            f"A{num(r)},{num(r)} 0 0,1 {num(x)},{num(y + h - r)} V{num(y + r)} "
            f"A{num(r)},{num(r)} 0 0,1 {num(x + r)},{num(y)} Z")


def poly_d(points, closed=True):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def smooth_d(points, closed=True, tension=0.5):
    """A smooth curve through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if n < 3:
        return poly_d(points, closed)
    d = f"M{num(points[0][0])},{num(points[0][1])}"
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d += f" C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}"
    return d + (" Z" if closed else "")


def blob(doc, d, fill, outline=None, sw=1.5, shade=0.2, depth=None, highlight=None, hl=0.2,
         opacity=None):
    """A filled shape in the house style: the fill, a shade crescent toward the lower right (the
    shape seen through itself moved up-left by depth pixels), a highlight spot at the upper left
    (highlight = (cx, cy, rx, ry), or None for none) and the outline."""
    out = [path(d, fill=darker(fill, shade) if shade else fill)]
    clip = doc.clip(path(d))
    inner = []
    if shade:
        k = depth if depth is not None else 3
        inner.append(path(d, fill=fill, transform=f"translate({num(-k)} {num(-k)})"))
    if highlight:
        cx, cy, rx, ry = highlight
        inner.append(path(ellipse_d(cx, cy, rx, ry), fill=lighter(fill, hl * 2.2) if hl else fill))
    if inner:
        out.append(group(inner, clip_path=clip))
    if outline is not False:
        out.append(path(d, fill="none", stroke=outline or outline_of(fill), stroke_width=sw,
                        stroke_linejoin="round", stroke_linecap="round"))
    return group(out, opacity=opacity)


def line(points, colour, sw=1.5, closed=False, opacity=None):
    return path(poly_d(points, closed), fill="none", stroke=colour, stroke_width=sw, stroke_linecap="round",
                stroke_linejoin="round", opacity=opacity)


def curve(points, colour, sw=1.5, opacity=None, closed=False):
    return path(smooth_d(points, closed), fill="none", stroke=colour, stroke_width=sw, stroke_linecap="round",
                stroke_linejoin="round", opacity=opacity)


def eye(cx, cy, r, pupil_dx=0.0, pupil_dy=0.0, outline="#5A3A20"):
    """A white eye with a dark pupil and a small shine at the upper left."""
    pr = r * 0.52
    px, py = cx + pupil_dx, cy + pupil_dy
    return "".join([
        path(ellipse_d(cx, cy, r, r), fill=WHITE, stroke=outline, stroke_width=1),
        path(ellipse_d(px, py, pr, pr), fill=PUPIL),
        path(ellipse_d(px - pr * 0.4, py - pr * 0.4, max(0.8, pr * 0.35), max(0.8, pr * 0.35)), fill=WHITE),
    ])


def lettering(x, y, text, size, fill=TEXT_ON_WOOD, outline=OUTLINE_WOOD, sw=2.4, family=HEAVY, weight=700,
              anchor="middle", spacing=None):
    """Light text with a dark outline under it, as on the wooden signs."""
    common = attrs(x=x, y=y, font_family=family, font_size=size, font_weight=weight, text_anchor=anchor,
                   letter_spacing=spacing)
    return (f'<text {common} fill="{outline}" stroke="{outline}" stroke-width="{num(sw)}" '
            f'stroke-linejoin="round">{text}</text>'
            f'<text {common} fill="{fill}">{text}</text>')


def ground_shadow(cx, cy, rx, ry, opacity=0.3):
    return path(ellipse_d(cx, cy, rx, ry), fill="#000000", opacity=opacity)


def rotate_points(points, angle_deg, cx, cy):
    a = math.radians(angle_deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in points]


def star_points(cx, cy, r_out, r_in, n, start_deg=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start_deg + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
