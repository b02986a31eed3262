"""Small helpers for the interface pictures: an SVG document at game size, the style's colours,
bevelled wooden boards, paper, outlined text and a few shapes the screens share."""

import math

from svgsource import TitledDocument, attrs, num, pts  # noqa: F401

# The style's palette (assets/STYLE.md).
OUTLINE_WOOD = "#4A2A10"
WOOD = "#B07A48"
WOOD_LIGHT = "#C99A68"
WOOD_MID = "#8A5A33"
WOOD_DARK = "#6E4424"
WOOD_DEEP = "#5A361B"
SANDED = "#D2A46C"
SANDED_LIGHT = "#E6C48E"
PAPER = "#F3E6C0"
PAPER_LIGHT = "#FFF8E0"
PAPER_SHADE = "#DCC99C"
OUTLINE_PAPER = "#8A6A3A"
TEXT_ON_WOOD = "#FFF3C8"
SUN = "#FFE14D"
SUN_DEEP = "#FFC21A"
SUN_GLOW = "#FFF6B0"
OUTLINE_SUN = "#B07A00"
GREEN = "#78C850"
GREEN_DARK = "#4E9A2E"
GREEN_LIGHT = "#9ADB74"
OUTLINE_GREEN = "#2F6A1A"
METAL = "#B8C2CC"
METAL_DARK = "#8A96A3"
METAL_LIGHT = "#DDE3E9"
OUTLINE_METAL = "#4A525C"
STONE = "#9AA0A8"
STONE_DARK = "#7C828C"
OUTLINE_STONE = "#4A4E56"
SKY = "#9FD8F0"
NIGHT_SKY = "#1B2A3F"
GRASS = "#6DC040"
GRASS_DARK = "#58A832"
GRASS_SHADE = "#4B9029"
SOIL = "#8A5A33"
SKIN = "#A9B79A"
SKIN_SHADE = "#8A987A"
OUTLINE_SKIN = "#4F5A45"
SUIT = "#6B5746"
TIE = "#8E3A2E"
MUSHROOM = "#9B6BC9"
MUSHROOM_DARK = "#6A4A9E"
MUSHROOM_CAP = "#C09BE0"
RED = "#E0483A"
OUTLINE_RED = "#8A1E14"
PUPIL = "#1A1410"

# Faces the text is set in: the game's own fonts, from the Debian font packages.
ROUND = "Comfortaa"
HEAVY = "League Spartan"
PLAIN = "Cabin"


# One picture, written with its title as a comment.
Doc = TitledDocument


def rect(x, y, w, h, r=0, **kw):
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}" {attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" {attrs(**kw)}/>'


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def poly(points, **kw):
    return f'<polygon points="{pts(points)}" {attrs(**kw)}/>'


def line(x1, y1, x2, y2, **kw):
    return f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" {attrs(**kw)}/>'


def group(elements, **kw):
    return f"<g {attrs(**kw)}>" + "".join(e for e in elements if e) + "</g>"


def outlined(shape_fn, fill, outline, width=1.5):
    """A shape with the style's round-joined outline."""
    return shape_fn(fill=fill, stroke=outline, stroke_width=width, stroke_linejoin="round")


def board(doc, x, y, w, h, r, face=WOOD, light=WOOD_LIGHT, shade=WOOD_MID, outline=OUTLINE_WOOD,
          bevel=3, stroke=1.5, grain=True):
    """A bevelled board: a lighter top edge, a darker bottom edge, a face between, and a couple
    of grain lines along it."""
    out = [rect(x, y, w, h, r, fill=shade)]
    clip = doc.clip(rect(x, y, w, h, r))
    inner = [rect(x - 2, y - 2, w + 2 - bevel * 0.5, h + 2 - bevel, r, fill=light),
             rect(x + bevel * 0.6, y + bevel, w - bevel * 1.6, h - bevel * 2.2, max(r - bevel, 1), fill=face)]
    if grain and h >= 14:
        for i, fy in enumerate((0.42, 0.7)):
            gy = y + bevel + (h - bevel * 2.2) * fy
            x0 = x + w * (0.12 + 0.18 * i)
            x1 = x + w * (0.62 + 0.26 * i)
            inner.append(path(f"M{num(x0)} {num(gy)} Q{num((x0 + x1) / 2)} {num(gy - 1.2)} {num(x1)} {num(gy)}",
                              fill="none", stroke=shade, stroke_width=1, stroke_linecap="round", opacity=0.55))
    out.append(group(inner, clip_path=clip))
    out.append(rect(x, y, w, h, r, fill="none", stroke=outline, stroke_width=stroke, stroke_linejoin="round"))
    return out


def panel(doc, x, y, w, h, r, first_seam, seam_step, seam=1.0, shade_top=4, shade_left=3, lit_bottom=0):
    """A dark wooden panel set into a board: plank seams across it from first_seam every
    seam_step px, shade under its top and left edges, light along its foot."""
    details = []
    sy = first_seam
    while sy < y + h - 4:
        details.append(rect(x, sy, w, seam, 0, fill=WOOD_DEEP))
        details.append(rect(x, sy + seam, w, 1, 0, fill="#825532", opacity=0.6))
        sy += seam_step
    details.append(rect(x, y, w, shade_top, 0, fill="#000000", opacity=0.28))
    if shade_left:
        details.append(rect(x, y, shade_left, h, 0, fill="#000000", opacity=0.2))
    if lit_bottom:
        details.append(rect(x, y + h - lit_bottom, w, lit_bottom, 0, fill=WOOD_LIGHT, opacity=0.5))
    return [rect(x, y, w, h, r, fill=WOOD_DARK),
            group(details, clip_path=doc.clip(rect(x, y, w, h, r))),
            rect(x, y, w, h, r, fill="none", stroke=OUTLINE_WOOD, stroke_width=1.5)]


def nail(cx, cy, r=2.2):
    return [circle(cx, cy, r, fill=METAL, stroke=OUTLINE_METAL, stroke_width=0.8),
            circle(cx - r * 0.35, cy - r * 0.35, r * 0.35, fill=METAL_LIGHT)]


def shadow(x, y, w, h, r, dx=3, dy=4, opacity=0.3):
    return rect(x + dx, y + dy, w, h, r, fill="#000000", opacity=opacity)


def label(x, y, s, size, fill=TEXT_ON_WOOD, outline=OUTLINE_WOOD, width=None, family=ROUND, weight="bold",
          anchor="middle", spacing=None):
    """Text in one of the game's faces with a dark outline behind its fill."""
    width = size * 0.16 if width is None else width
    common = (f'x="{num(x)}" y="{num(y)}" font-family="{family}" font-size="{num(size)}" '
              f'font-weight="{weight}" text-anchor="{anchor}"')
    if spacing is not None:
        common += f' letter-spacing="{num(spacing)}"'
    out = []
    if outline:
        out.append(f'<text {common} fill="{outline}" stroke="{outline}" stroke-width="{num(width * 2)}" '
                   f'stroke-linejoin="round">{s}</text>')
    out.append(f'<text {common} fill="{fill}">{s}</text>')
    return out


def star(cx, cy, outer, inner, points=5, rotate=-90):
    vs = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotate + i * 180 / points)
        vs.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return vs


def sun(cx, cy, r, face=True, rays=12):
    """The game's sun: a bright disc in a ring of soft points, with a small smile."""
    out = [circle(cx, cy, r * 1.45, fill=SUN_GLOW, opacity=0.45)]
    out.append(poly(star(cx, cy, r * 1.32, r * 0.98, rays, rotate=-90), fill=SUN_DEEP, stroke=OUTLINE_SUN,
                    stroke_width=1, stroke_linejoin="round"))
    out.append(circle(cx, cy, r, fill=SUN, stroke=OUTLINE_SUN, stroke_width=1))
    out.append(ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.32, r * 0.2, fill="#FFF3A0",
                       transform=f"rotate(-30 {num(cx - r * 0.35)} {num(cy - r * 0.4)})"))
    if face and r >= 7:
        e = r * 0.3
        out.append(circle(cx - e, cy - r * 0.08, r * 0.1, fill=PUPIL))
        out.append(circle(cx + e, cy - r * 0.08, r * 0.1, fill=PUPIL))
        out.append(path(f"M{num(cx - r * 0.32)} {num(cy + r * 0.25)} Q{num(cx)} {num(cy + r * 0.55)} "
                        f"{num(cx + r * 0.32)} {num(cy + r * 0.25)}", fill="none", stroke=PUPIL,
                        stroke_width=max(r * 0.09, 0.8), stroke_linecap="round"))
    return out


def leaf(x, y, length, width, angle, fill=GREEN, outline=OUTLINE_GREEN, vein=True, stroke=1.2):
    """A pointed leaf from its stem end (x, y), pointing along angle (degrees, 0 = right)."""
    L, W = length, width
    d = (f"M0 0 C{num(L * 0.25)} {num(-W)} {num(L * 0.75)} {num(-W * 0.9)} {num(L)} 0 "
         f"C{num(L * 0.7)} {num(W * 0.8)} {num(L * 0.25)} {num(W * 0.9)} 0 0Z")
    inner = [path(d, fill=fill, stroke=outline, stroke_width=stroke, stroke_linejoin="round")]
    inner.append(path(f"M{num(L * 0.2)} {num(-W * 0.35)} Q{num(L * 0.45)} {num(-W * 0.7)} {num(L * 0.7)} "
                      f"{num(-W * 0.45)}", fill="none", stroke=GREEN_LIGHT, stroke_width=max(W * 0.18, 0.8),
                      stroke_linecap="round", opacity=0.8))
    if vein:
        inner.append(path(f"M{num(L * 0.08)} 0 Q{num(L * 0.5)} {num(-W * 0.12)} {num(L * 0.88)} 0", fill="none",
                          stroke=outline, stroke_width=max(stroke * 0.6, 0.6), stroke_linecap="round",
                          opacity=0.6))
    return group(inner, transform=f"translate({num(x)} {num(y)}) rotate({num(angle)})")


def sunflower(cx, cy, r, petals=12):
    """A flower head in the sun's colours: petals round a brown seed centre."""
    out = []
    for i in range(petals):
        a = i * 360 / petals
        out.append(ellipse(cx + r * 0.95, cy, r * 0.55, r * 0.26, fill=SUN_DEEP, stroke=OUTLINE_SUN,
                           stroke_width=0.9, transform=f"rotate({num(a)} {num(cx)} {num(cy)})"))
    out.append(circle(cx, cy, r * 0.62, fill=WOOD_MID, stroke=OUTLINE_WOOD, stroke_width=1))
    out.append(circle(cx - r * 0.18, cy - r * 0.2, r * 0.22, fill=WOOD, opacity=0.8))
    return out
