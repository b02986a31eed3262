"""The lawn's props: the sun coin, the dynamite, the mallet, the sod roll, the loading bar's sprout
and the small parts (leaves, ground, flag, sprouts, the zombies' win)."""

import math

from kit import (GREEN, GREEN_DARK, OUTLINE_GREEN, OUTLINE_WOOD, PUPIL, SOIL, SUN, SUN_DEEP, SUN_GLOW, WOOD,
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


PICTURES = {
    "IMAGE_REANIM_SUN1": sun_rays,
    "IMAGE_REANIM_SUN2": sun_ring,
    "IMAGE_REANIM_SUN3": sun_core,
}
