"""The lawn's props: the sun coin, the dynamite, the mallet, the sod roll, the loading bar's sprout
and the small parts (leaves, ground, flag, sprouts, the zombies' win)."""

import math

from kit import (GRASS, GRASS_DARK, GRASS_SHADE, GREEN, GREEN_DARK, OUTLINE_GREEN, OUTLINE_WOOD, PUPIL, SOIL, SUN, SUN_DEEP, SUN_GLOW, WOOD,
                 WOOD_DARK, WOOD_LIGHT, WOOD_MID, blob, curve, darker, ellipse_d, group, lighter, line, path,
                 poly_d, rect_d, smooth_d, star_points)

OUTLINE_SUN = "#B07A00"


def sun_rays(doc):
    """IMAGE_REANIM_SUN1: the outer glow and twelve pointed rays."""
    glow = doc.radial([(0, SUN_GLOW, 0.95), (0.55, SUN_GLOW, 0.55), (1, SUN_GLOW, 0)])
    doc.add(path(ellipse_d(26, 26, 25.5, 25.5), fill=glow))
    rays = star_points(26, 26, 24.5, 14, 12)
    doc.add(blob(doc, poly_d(rays), SUN_DEEP, outline=OUTLINE_SUN, sw=1.2, depth=1.5))


def sun_ring(doc):
    """IMAGE_REANIM_SUN2: a ring of round-tipped rays between the outer rays."""
    pts = []
    for i in range(12):
        a = math.radians(-90 + 15 + i * 30)
        b = math.radians(-90 + i * 30)
        pts.append((22 + 20.5 * math.cos(a), 22 + 20.5 * math.sin(a)))
        pts.append((22 + 14.5 * math.cos(b + math.radians(30)), 22 + 14.5 * math.sin(b + math.radians(30))))
    doc.add(blob(doc, smooth_d(pts, tension=0.35), SUN, outline=OUTLINE_SUN, sw=1.2, depth=1.5,
                 highlight=(14, 12, 6, 4)))


def sun_core(doc):
    """IMAGE_REANIM_SUN3: the sun's round face."""
    doc.add(blob(doc, ellipse_d(15, 15, 13.5, 13.5), SUN, outline=OUTLINE_SUN, sw=1.5, depth=2.5,
                 highlight=(10, 9, 4, 3)))
    doc.add(path(ellipse_d(11, 13.5, 1.6, 2.1), fill=PUPIL), path(ellipse_d(19, 13.5, 1.6, 2.1), fill=PUPIL))
    doc.add(path(ellipse_d(10.5, 12.8, 0.6, 0.6), fill="#FFFFFF"), path(ellipse_d(18.5, 12.8, 0.6, 0.6), fill="#FFFFFF"))
    doc.add(curve([(10.5, 18), (15, 21.2), (19.5, 18)], "#8A4A00", sw=1.4))
    doc.add(path(ellipse_d(8, 18, 2, 1.2), fill="#FF9A3A", opacity=0.55),
            path(ellipse_d(22, 18, 2, 1.2), fill="#FF9A3A", opacity=0.55))


RED = "#E0483A"
RED_DARK = "#B8322A"
OUTLINE_RED = "#7A1A12"
PAPER = "#F3E6C0"


def dynamite_stick(doc):
    """IMAGE_REANIM_DYNOMITE: a red stick with a paper band, its top left open for the cap."""
    body = rect_d(2, 4, 22, 34, 5)
    doc.add(blob(doc, body, RED, outline=OUTLINE_RED, depth=4, highlight=(7, 12, 2.2, 7)))
    band = doc.clip(path(body))
    doc.add(group([path(rect_d(0, 17, 26, 10), fill=PAPER),
                   path(rect_d(14, 17, 12, 10), fill=darker(PAPER, 0.12)),
                   line([(0, 17), (26, 17)], "#8A6A3A", 1), line([(0, 27), (26, 27)], "#8A6A3A", 1)],
                  clip_path=band))
    doc.add(poly_path(star_points(13, 22, 4, 1.8, 5), RED_DARK))
    doc.add(path(body, fill="none", stroke=OUTLINE_RED, stroke_width=1.5, stroke_linejoin="round"))


def poly_path(points, fill):
    return path(poly_d(points), fill=fill)


def dynamite_top(doc):
    """IMAGE_REANIM_DYNOMITE_TOP: the stick's round top, where the wick goes in."""
    doc.add(blob(doc, ellipse_d(10, 4, 9, 3.2), RED_DARK, outline=OUTLINE_RED, sw=1.2, depth=1.2))
    doc.add(path(ellipse_d(10, 4, 2, 1.1), fill=OUTLINE_RED))


def dynamite_wick(doc):
    """IMAGE_REANIM_DYNOMITE_WICK: a curly string, its foot at the bottom middle."""
    doc.add(curve([(3, 13.5), (1.8, 10), (4.2, 7), (2, 4), (3.2, 0.8)], "#5A3A20", sw=2.6))
    doc.add(curve([(3, 13.5), (1.8, 10), (4.2, 7), (2, 4), (3.2, 0.8)], "#C8A878", sw=1.2))


def spark(points, core):
    def draw(doc):
        glow = doc.radial([(0, "#FFFFFF", 1), (0.5, SUN_GLOW, 0.8), (1, SUN_GLOW, 0)])
        doc.add(path(ellipse_d(5, 5, 4.8, 4.8), fill=glow))
        doc.add(path(poly_d(points), fill=SUN, stroke="#FF8A1A", stroke_width=0.8, stroke_linejoin="round"))
        doc.add(path(ellipse_d(5, 5, core, core), fill="#FFFFFF"))
    return draw


def dynamite_glow(doc):
    """IMAGE_REANIM_DYNOMITE_GLOW: a pale light around the burning fuse."""
    glow = doc.radial([(0, "#FFFFFF", 0.9), (0.35, SUN_GLOW, 0.6), (1, SUN_GLOW, 0)])
    doc.add(path(ellipse_d(15, 15, 14.5, 14.5), fill=glow))


def mallet(doc, smear=False, impact=False):
    """The mallet upright: a barrel head on a wooden handle whose grip end is at (20, 56)."""
    if smear:
        for i, a in enumerate((0.18, 0.1)):
            doc.add(path(rect_d(1, 8 + i * 5, 38, 14, 7), fill=WOOD_LIGHT, opacity=a))
    handle = rect_d(17, 18, 6, 40, 3)
    doc.add(blob(doc, handle, WOOD, outline=OUTLINE_WOOD, sw=1.2, depth=2))
    doc.add(blob(doc, rect_d(16, 48, 8, 10, 3), "#8E3A2E", outline="#4A1A12", sw=1.2, depth=2))
    head = rect_d(3, 3, 34, 17, 6)
    doc.add(blob(doc, head, "#C98A4E", outline=OUTLINE_WOOD, depth=3, highlight=(10, 7, 6, 2)))
    for x in (8, 32):
        doc.add(path(rect_d(x - 1.5, 3.5, 3, 16, 1), fill=WOOD_DARK, opacity=0.8))
    doc.add(path(ellipse_d(3.6, 11.5, 1.6, 7.4), fill=lighter("#C98A4E", 0.3), opacity=0.8))
    if impact:
        for cx, cy, r in ((4, 24, 4.5), (36, 26, 3.5)):
            doc.add(path(poly_d(star_points(cx, cy, r, r * 0.45, 4)), fill=SUN, stroke="#B07A00", stroke_width=0.8))
        doc.add(line([(1, 30), (6, 33)], "#FFFFFF", 1.2), line([(39, 32), (34, 35)], "#FFFFFF", 1.2))


def sod_roll(doc):
    """IMAGE_REANIM_SODROLL: the roll's grassy back seen from above, its far end rounded; the
    near end is the cap, drawn over its foot."""
    body = ("M4,12 C4,3 66,3 66,12 L66,80 C66,89 4,89 4,80 Z")
    doc.add(blob(doc, body, GRASS, outline=OUTLINE_GREEN, sw=1.5, depth=0, shade=0))
    clip = doc.clip(path(body))
    stripes = [path(rect_d(48, 0, 22, 90), fill=GRASS_SHADE, opacity=0.55),
               path(rect_d(4, 0, 10, 90), fill=lighter(GRASS, 0.3), opacity=0.6)]
    for i, x in enumerate(range(9, 64, 6)):
        for y in range(16 + (i % 3) * 4, 84, 12):
            stripes.append(line([(x, y + 3.5), (x + 1.2, y)], GRASS_DARK, 1.1, opacity=0.75))
    stripes.append(curve([(4, 30), (35, 35), (66, 30)], OUTLINE_GREEN, 1, opacity=0.35))
    stripes.append(curve([(4, 58), (35, 63), (66, 58)], OUTLINE_GREEN, 1, opacity=0.35))
    doc.add(group(stripes, clip_path=clip))
    doc.add(path(body, fill="none", stroke=OUTLINE_GREEN, stroke_width=1.5, stroke_linejoin="round"))


def sod_cap(doc):
    """IMAGE_REANIM_SODROLLCAP: the rolled sod seen end-on, grass and soil wound in a spiral."""
    doc.add(blob(doc, ellipse_d(24, 24, 22.5, 22.5), "#7A4E2C", outline="#3E2410", sw=1.5, depth=3,
                 highlight=(15, 14, 6, 4), hl=0.1))
    spiral = []
    for i in range(160):
        t = i / 159
        a = t * math.pi * 2 * 3.2
        r = 2 + t * 19.5
        spiral.append((24 + r * math.cos(a), 24 + r * math.sin(a)))
    doc.add(path(poly_d(spiral, closed=False), fill="none", stroke=GRASS, stroke_width=3.2, stroke_linecap="round"))
    doc.add(path(poly_d(spiral, closed=False), fill="none", stroke=GRASS_DARK, stroke_width=1, stroke_linecap="round",
                 transform="translate(0.8 0.8)", opacity=0.8))
    doc.add(path(ellipse_d(24, 24, 21.5, 21.5), fill="none", stroke=GRASS, stroke_width=2.5))
    doc.add(path(ellipse_d(24, 24, 22.5, 22.5), fill="none", stroke="#3E2410", stroke_width=1.5))
    doc.add(path(ellipse_d(24, 24, 2.2, 2.2), fill="#3E2410"))


PICTURES = {
    "IMAGE_REANIM_SODROLL": sod_roll,
    "IMAGE_REANIM_SODROLLCAP": sod_cap,
    "IMAGE_REANIM_DYNOMITE": dynamite_stick,
    "IMAGE_REANIM_DYNOMITE_TOP": dynamite_top,
    "IMAGE_REANIM_DYNOMITE_WICK": dynamite_wick,
    "IMAGE_REANIM_DYNOMITE_FUSE1": spark(star_points(5, 5, 4.6, 1.8, 4), 1.4),
    "IMAGE_REANIM_DYNOMITE_FUSE2": spark(star_points(5, 5, 4.6, 1.6, 5, -60), 1.6),
    "IMAGE_REANIM_DYNOMITE_FUSE3": spark(star_points(5, 5, 4.4, 2.0, 6, -75), 1.2),
    "IMAGE_REANIM_DYNOMITE_GLOW": dynamite_glow,
    "IMAGE_REANIM_HAMMER_1": lambda doc: mallet(doc),
    "IMAGE_REANIM_HAMMER_2": lambda doc: mallet(doc, smear=True),
    "IMAGE_REANIM_HAMMER_3": lambda doc: mallet(doc, impact=True),
    "IMAGE_REANIM_SUN1": sun_rays,
    "IMAGE_REANIM_SUN2": sun_ring,
    "IMAGE_REANIM_SUN3": sun_core,
}
