"""The lawn's props: the sun coin, the dynamite, the mallet, the sod roll, the loading bar's sprout
and the small parts (leaves, ground, flag, sprouts, the zombies' win)."""

import math

from kit import (lettering, GRASS, GRASS_DARK, GRASS_SHADE, GREEN, GREEN_DARK, OUTLINE_GREEN, OUTLINE_WOOD, PUPIL, SOIL, SUN, SUN_DEEP, SUN_GLOW, WOOD,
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


LIGHT_GREEN = "#9ADB74"


def sprout_body(doc, height=24, leaves=0.0):
    """A seedling's stem with a closed bud on top, its foot at the bottom middle; leaves (0 to 1)
    adds a pair of seed leaves of that size."""
    top = 29.5 - height
    stem = f"M10.3,29.5 C10,{top + height * 0.6} 11,{top + height * 0.3} 11,{top + 5} L13,{top + 5} C13,{top + height * 0.3} 14,{top + height * 0.6} 13.7,29.5 Z"
    doc.add(blob(doc, stem, GREEN, outline=OUTLINE_GREEN, sw=1.1, depth=1, shade=0.15))
    if leaves:
        s = leaves
        y = top + height * 0.45
        for sign in (-1, 1):
            d = (f"M12,{y} C{12 + sign * 4 * s},{y - 6 * s} {12 + sign * 10 * s},{y - 6 * s} {12 + sign * 11 * s},{y - 2 * s} "
                 f"C{12 + sign * 8 * s},{y + 2 * s} {12 + sign * 3 * s},{y + 2 * s} 12,{y} Z")
            doc.add(blob(doc, d, GREEN if sign < 0 else GREEN_DARK, outline=OUTLINE_GREEN, sw=1, depth=1))
    bud = f"M12,{top} C16,{top + 1} 16.5,{top + 6} 12,{top + 8} C7.5,{top + 6} 8,{top + 1} 12,{top} Z"
    doc.add(blob(doc, bud, LIGHT_GREEN, outline=OUTLINE_GREEN, sw=1.1, depth=1.2, highlight=(10.5, top + 3, 1.2, 1.5)))


def sprout_petal(doc):
    """IMAGE_REANIM_SPROUT_PETAL: one leaf of the loading bar's sprout, fixed at its left end."""
    d = "M1.5,6 C3,1.5 9,0.8 13,2.5 C10.5,6.5 6,9 1.5,6 Z"
    doc.add(blob(doc, d, GREEN, outline=OUTLINE_GREEN, sw=1.1, depth=1.3, highlight=(6, 3.5, 2, 0.9)))
    doc.add(curve([(2, 5.8), (6.5, 4.4), (11.5, 3)], GREEN_DARK, 0.8))


def shoot(doc):
    """IMAGE_REANIM_ANIM_SPROUT: a shoot just out of the ground, still curled."""
    d = "M8,23.5 C8,16 7,10 10,6 C12,3 17,3 17.5,7 C18,10 15,12 13,10 C12,14 12,18 12.4,23.5 Z"
    doc.add(blob(doc, d, LIGHT_GREEN, outline=OUTLINE_GREEN, sw=1.2, depth=1.5, highlight=(11, 7, 1.5, 1.2)))
    doc.add(blob(doc, "M12,14 C15,11 18,12 19,13 C17,16 14,16 12,15 Z", GREEN, outline=OUTLINE_GREEN, sw=1, depth=1))


def ground_patch(doc):
    """IMAGE_REANIM_GROUND: a little heap of turned soil."""
    d = "M1.5,9 C4,4 10,2 20,1.5 C30,2 36,4 38.5,9 Z"
    doc.add(blob(doc, d, SOIL, outline="#3E2410", sw=1.2, depth=1.5, highlight=(14, 4, 5, 1)))
    for x, y in ((10, 6), (22, 4.5), (29, 7)):
        doc.add(path(ellipse_d(x, y, 1.3, 0.8), fill="#6E4424"))


def small_leaf(doc, colour, bend):
    """IMAGE_REANIM_LEAF1 to 4: a small leaf, its stalk at the left."""
    d = f"M2,6.5 C5,{1 - bend} 12,{1 - bend} 16.5,{5 - bend} C12,{10 - bend} 6,{11 - bend} 2,6.5 Z"
    doc.add(blob(doc, d, colour, outline=darker(colour, 0.55), sw=1, depth=1.2, highlight=(7, 4 - bend / 2, 2, 1)))
    doc.add(curve([(2, 6.5), (9, 5.6 - bend / 2), (15, 5 - bend)], darker(colour, 0.4), 0.8))


def leaf_bunch(doc, colours, angles):
    """IMAGE_REANIM_LEAFBUNCH1 to 3: a few leaves on one twig, the twig's end at the bottom left."""
    doc.add(curve([(2, 22), (12, 16), (24, 10)], "#5A3A20", 1.6))
    for (x, y), c, a in zip(((10, 17), (18, 12), (25, 9), (16, 18)), colours, angles):
        d = f"M{x},{y} C{x + 3},{y - 7} {x + 10},{y - 8} {x + 14},{y - 6} C{x + 10},{y} {x + 4},{y + 1} {x},{y} Z"
        doc.add(group([blob(doc, d, c, outline=darker(c, 0.55), sw=1, depth=1.2)], transform=f"rotate({a} {x} {y})"))


def flag(doc):
    """IMAGE_REANIM_FLAGCOMPOSITE: a garden pennant on its stick, the stick's foot at the bottom left."""
    doc.add(blob(doc, rect_d(2, 2, 3, 31, 1.5), WOOD, outline=OUTLINE_WOOD, sw=1, depth=1))
    d = "M5,3 C14,1 24,6 38,4 C34,9 34,15 38,19 C26,21 15,16 5,19 Z"
    doc.add(blob(doc, d, "#F08A24", outline="#7A3A00", sw=1.3, depth=2, highlight=(12, 6, 4, 1.5)))
    doc.add(path(poly_d(star_points(18, 11, 4.2, 1.8, 5)), fill="#FFE14D", stroke="#7A3A00", stroke_width=0.8))
    doc.add(blob(doc, ellipse_d(3.5, 2.5, 2.2, 2.2), SUN, outline="#7A5A00", sw=0.9, depth=0.8))


def zombies_won(doc):
    """IMAGE_REANIM_ZOMBIESWON: a torn paper banner with a zombie hand reaching over it."""
    d = ("M20,90 L60,80 L90,92 L140,78 L190,90 L240,76 L290,90 L340,78 L380,92 L388,200 L350,210 L300,198 "
         "L250,212 L200,198 L150,212 L100,200 L60,212 L14,200 Z")
    doc.add(path(d, fill="#000000", opacity=0.25, transform="translate(4 6)"))
    doc.add(blob(doc, d, "#F3E6C0", outline="#8A6A3A", sw=2, depth=6, highlight=(90, 110, 40, 8), hl=0.1))
    doc.add(lettering(200, 140, "The zombies", 40, fill="#6AAF3A", outline="#1E3A10", sw=5))
    doc.add(lettering(200, 184, "got in!", 40, fill="#6AAF3A", outline="#1E3A10", sw=5))
    hand = ("M300,96 C296,70 292,52 296,40 C298,34 304,34 305,40 L306,58 L308,28 C309,22 316,22 316,28 L316,56 "
            "L320,26 C321,20 328,20 328,26 L327,58 L332,36 C333,30 340,31 339,37 L334,70 C334,84 330,96 326,104 Z")
    doc.add(blob(doc, hand, "#A9B79A", outline="#4F5A45", sw=2, depth=4, highlight=(300, 50, 3, 8), hl=0.12))


PICTURES = {
    "IMAGE_REANIM_SPROUT_BODY": lambda doc: sprout_body(doc, 24, 0),
    "IMAGE_REANIM_SPROUT_BODY1": lambda doc: sprout_body(doc, 14, 0.6),
    "IMAGE_REANIM_SPROUT_BODY2": lambda doc: sprout_body(doc, 24, 1.0),
    "IMAGE_REANIM_SPROUT_PETAL": sprout_petal,
    "IMAGE_REANIM_ANIM_SPROUT": shoot,
    "IMAGE_REANIM_GROUND": ground_patch,
    "IMAGE_REANIM_LEAF1": lambda doc: small_leaf(doc, GREEN, 0),
    "IMAGE_REANIM_LEAF2": lambda doc: small_leaf(doc, GREEN_DARK, 1.5),
    "IMAGE_REANIM_LEAF3": lambda doc: small_leaf(doc, "#C8C040", -1),
    "IMAGE_REANIM_LEAF4": lambda doc: small_leaf(doc, "#E09A3A", 1),
    "IMAGE_REANIM_LEAFBUNCH1": lambda doc: leaf_bunch(doc, (GREEN, GREEN_DARK, GREEN), (-10, 0, 15)),
    "IMAGE_REANIM_LEAFBUNCH2": lambda doc: leaf_bunch(doc, (GREEN_DARK, LIGHT_GREEN, GREEN, GREEN_DARK), (-20, 5, 10, 40)),
    "IMAGE_REANIM_LEAFBUNCH3": lambda doc: leaf_bunch(doc, (LIGHT_GREEN, GREEN, "#C8C040"), (0, -15, 20)),
    "IMAGE_REANIM_FLAGCOMPOSITE": flag,
    "IMAGE_REANIM_ZOMBIESWON": zombies_won,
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
