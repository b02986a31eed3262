"""Plants and zombies for the screens' illustrations (title and upsell pictures), in the house
style: each drawn about 100 units tall with its feet at (0, 0), then placed and scaled.
Outlines are given in final pixels, so a figure keeps the style's 1.5 to 2 px lines at any size."""

import kit
from kit import (circle, ellipse, group, leaf, line, path, rect, GREEN, GREEN_DARK, GREEN_LIGHT,
                 OUTLINE_GREEN, SUN, SUN_DEEP, OUTLINE_SUN, WOOD, WOOD_LIGHT, WOOD_MID, WOOD_DARK,
                 OUTLINE_WOOD, SKIN, SKIN_SHADE, OUTLINE_SKIN, SUIT, TIE, PUPIL, num)

SUIT_DARK = "#54443A"
OUTLINE_SUIT = "#3A2C22"
SHIRT = "#EDE6D6"


def placed(parts, x, y, scale, flip=False):
    sx = -scale if flip else scale
    return group(parts, transform=f"translate({num(x)} {num(y)}) scale({num(sx)} {num(scale)})")


def eye(cx, cy, r, look=(0.25, 0.1), lid=None, sw=1.5, lid_fill=None):
    out = [ellipse(cx, cy, r * 0.9, r, fill="#FFFFFF", stroke=OUTLINE_GREEN if lid is None else lid,
                   stroke_width=sw),
           circle(cx + r * look[0], cy + r * look[1], r * 0.5, fill=PUPIL),
           circle(cx + r * look[0] - r * 0.2, cy + r * look[1] - r * 0.22, r * 0.16, fill="#FFFFFF")]
    if lid_fill:
        out.append(path(f"M{num(cx - r * 0.95)} {num(cy - r * 0.05)} Q{num(cx)} {num(cy - r * 1.25)} "
                        f"{num(cx + r * 0.95)} {num(cy - r * 0.05)} Q{num(cx)} {num(cy - r * 0.4)} "
                        f"{num(cx - r * 0.95)} {num(cy - r * 0.05)} Z", fill=lid_fill, stroke=lid,
                        stroke_width=sw * 0.8, stroke_linejoin="round"))
    return out


def stem(d, width, sw, fill=GREEN_DARK, outline=OUTLINE_GREEN):
    """A round-ended stroke with an outline: stems, limbs."""
    return [path(d, fill="none", stroke=outline, stroke_width=width + 2 * sw, stroke_linecap="round",
                 stroke_linejoin="round"),
            path(d, fill="none", stroke=fill, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")]


def ground_leaves(w, sw):
    return [leaf(0, 0, w, w * 0.34, 200, fill=GREEN_DARK, stroke=sw),
            leaf(0, 0, w, w * 0.34, -20, fill=GREEN_DARK, stroke=sw),
            leaf(0, -1, w * 0.8, w * 0.3, 225, fill=GREEN, stroke=sw),
            leaf(0, -1, w * 0.8, w * 0.3, -45, fill=GREEN, stroke=sw)]


def pea_shooter(scale):
    """A pod plant that shoots peas to the right: round head, a snout, one bright eye."""
    sw = 1.8 / scale
    out = [ellipse(0, 0, 30, 6, fill="#000000", opacity=0.28)]
    out.extend(stem("M0 0 C-6 -20 8 -36 2 -52", 11, sw))
    out.append(path("M-2 -6 C-7 -22 5 -34 0 -48", fill="none", stroke=GREEN, stroke_width=3, stroke_linecap="round"))
    out.extend(ground_leaves(30, sw))
    # The head's back leaf tuft.
    out.append(leaf(-22, -76, 20, 7, 200, fill=GREEN_DARK, stroke=sw))
    out.append(leaf(-22, -72, 18, 6, 165, fill=GREEN, stroke=sw))
    # The snout, then the head over its root.
    out.append(rect(6, -83, 40, 22, 9, fill=GREEN, stroke=OUTLINE_GREEN, stroke_width=sw))
    out.append(ellipse(46, -72, 7.5, 12.5, fill=GREEN_DARK, stroke=OUTLINE_GREEN, stroke_width=sw))
    out.append(ellipse(47, -72, 4.2, 8.2, fill="#1F3D12"))
    out.append(rect(12, -80, 26, 4, 2, fill=GREEN_LIGHT, opacity=0.8))
    out.append(circle(-2, -74, 27, fill=GREEN, stroke=OUTLINE_GREEN, stroke_width=sw))
    out.append(path("M10 -54 Q22 -62 24 -78 Q26 -58 8 -50 Z", fill=GREEN_DARK, opacity=0.6))
    out.append(ellipse(-12, -88, 9, 5.5, fill=GREEN_LIGHT, opacity=0.9, transform="rotate(-30 -12 -88)"))
    out.extend(eye(-8, -80, 8, look=(0.35, 0.05), sw=sw))
    out.extend(eye(9, -81, 8.5, look=(0.35, 0.05), sw=sw))
    out.append(path("M-15 -93 Q-9 -97 -2 -93 M3 -94 Q10 -99 17 -94", fill="none", stroke=OUTLINE_GREEN,
                    stroke_width=2.6, stroke_linecap="round"))
    out.append(ellipse(-16, -66, 4, 2.4, fill="#E08A5A", opacity=0.55))
    return out


def sun_flower(scale):
    """The sun-making flower: a smiling face in a ring of petals on a leafy stem."""
    sw = 1.8 / scale
    out = [ellipse(0, 0, 28, 6, fill="#000000", opacity=0.28)]
    out.extend(stem("M0 0 C4 -18 -6 -34 0 -60", 8, sw))
    out.extend(ground_leaves(28, sw))
    out.append(leaf(0, -30, 24, 9, -30, fill=GREEN, stroke=sw))
    out.append(leaf(-1, -36, 22, 8, 210, fill=GREEN, stroke=sw))
    cy = -78
    for i in range(14):
        a = i * 360 / 14
        out.append(ellipse(27, cy, 14, 7.5, fill=SUN_DEEP, stroke=OUTLINE_SUN, stroke_width=sw,
                           transform=f"rotate({num(a)} 0 {cy})"))
    for i in range(14):
        a = i * 360 / 14 + 12.8
        out.append(ellipse(22, cy, 10, 5.5, fill=SUN, transform=f"rotate({num(a)} 0 {cy})"))
    out.append(circle(0, cy, 20, fill=WOOD, stroke=OUTLINE_WOOD, stroke_width=sw))
    out.append(path(f"M10 {cy + 14} Q18 {cy + 4} 17 {cy - 8} Q22 {cy + 10} 6 {cy + 19} Z", fill=WOOD_MID,
                    opacity=0.7))
    out.append(ellipse(-8, cy - 10, 6, 3.5, fill=WOOD_LIGHT, transform=f"rotate(-30 -8 {cy - 10})"))
    for ex in (-7, 7):
        out.append(ellipse(ex, cy - 3, 3.2, 4.4, fill=PUPIL))
        out.append(circle(ex - 1, cy - 4.6, 1.2, fill="#FFFFFF"))
    out.append(path(f"M-9 {cy + 6} Q0 {cy + 15} 9 {cy + 6}", fill="none", stroke=PUPIL, stroke_width=2.4,
                    stroke_linecap="round"))
    out.append(circle(-12, cy + 5, 2.6, fill="#E08A5A", opacity=0.7))
    out.append(circle(12, cy + 5, 2.6, fill="#E08A5A", opacity=0.7))
    return out


def wall_nut(scale):
    """A tough round nut, calm and smiling."""
    sw = 1.8 / scale
    nut, dark, light, outline = "#C8904E", "#9E6A34", "#E2B27A", "#5A3414"
    out = [ellipse(0, 0, 30, 6, fill="#000000", opacity=0.28),
           ellipse(0, -38, 28, 38, fill=nut, stroke=outline, stroke_width=sw),
           path("M14 -8 Q26 -22 24 -46 Q30 -20 12 -4 Z", fill=dark, opacity=0.7),
           ellipse(-12, -60, 7, 10, fill=light, opacity=0.9, transform="rotate(20 -12 -60)"),
           path("M-16 -16 Q-10 -12 -4 -16 M8 -70 Q12 -64 18 -66", fill="none", stroke=dark, stroke_width=2,
                stroke_linecap="round")]
    for ex, r in ((-9, 8), (10, 7.5)):
        out.extend(eye(ex, -44, r, look=(0.15, 0.15), lid=outline, sw=sw))
    out.append(path("M-7 -27 Q1 -21 9 -27", fill="none", stroke=outline, stroke_width=2.2, stroke_linecap="round"))
    return out


def zombie(scale, headwear=None, step=0):
    """A goofy zombie shuffling left: grey-green, droopy-eyed, in a shabby suit and red tie, arms
    held out in front. Headwear: None, "cone" or "bucket"."""
    sw = 1.8 / scale
    out = [ellipse(4, 0, 34, 7, fill="#000000", opacity=0.28)]
    # Legs and shoes, the back one first.
    for lx, foot, tilt in ((10, 18, 6 + step), (-6, -8, -8 - step)):
        out.extend(stem(f"M{lx} -58 L{lx + tilt * 0.5} -30 L{foot} -6", 13, sw, SUIT_DARK, OUTLINE_SUIT))
        out.append(path(f"M{foot + 6} -7 Q{foot + 6} 0 {foot - 2} 0 L{foot - 16} 0 Q{foot - 19} -6 {foot - 10} -9 "
                        f"L{foot + 2} -11 Z", fill="#3A2C22", stroke=OUTLINE_SUIT, stroke_width=sw,
                        stroke_linejoin="round"))
    # The far arm.
    out.extend(stem("M10 -104 Q-12 -100 -34 -104", 11, sw, SUIT_DARK, OUTLINE_SUIT))
    out.append(ellipse(-39, -104, 7, 5.5, fill=SKIN_SHADE, stroke=OUTLINE_SKIN, stroke_width=sw))
    # Body: jacket over a shirt and tie.
    out.append(path("M-14 -120 Q-20 -90 -16 -58 L22 -58 Q28 -90 20 -120 Q4 -128 -14 -120 Z", fill=SUIT,
                    stroke=OUTLINE_SUIT, stroke_width=sw, stroke_linejoin="round"))
    out.append(path("M-6 -122 L2 -92 L10 -122 Z", fill=SHIRT, stroke=OUTLINE_SUIT, stroke_width=sw * 0.8,
                    stroke_linejoin="round"))
    out.append(path("M0 -118 L4 -118 L7 -96 L2 -88 L-2 -96 Z", fill=TIE, stroke="#5A1E16", stroke_width=sw * 0.8,
                    stroke_linejoin="round"))
    out.append(path("M12 -70 Q22 -80 20 -112 Q26 -84 20 -60 Z", fill=SUIT_DARK, opacity=0.7))
    out.append(rect(-16, -62, 38, 6, 2, fill=SUIT_DARK, stroke=OUTLINE_SUIT, stroke_width=sw * 0.8))
    out.append(path("M-10 -70 l4 5 l4 -5", fill="none", stroke=OUTLINE_SUIT, stroke_width=1.4))
    # A patch sewn on with big stitches: the suit has seen better days.
    out.append(rect(8, -92, 10, 9, 1.5, fill="#8A7258", stroke=OUTLINE_SUIT, stroke_width=sw * 0.8,
                    transform="rotate(8 13 -88)"))
    out.append(path("M8 -90 l-2 0 M8 -85 l-2 0 M19 -89 l2 0 M18 -84 l2 0", stroke="#D9C8A0", stroke_width=1.2,
                    stroke_linecap="round"))
    # Head, tipped forward, with a lopsided mouth and heavy lids.
    head = [ellipse(0, 0, 19, 21, fill=SKIN, stroke=OUTLINE_SKIN, stroke_width=sw),
            path("M8 16 Q18 8 18 -6 Q22 10 6 19 Z", fill=SKIN_SHADE, opacity=0.8),
            ellipse(-7, -10, 6, 4, fill="#C9D4BE", opacity=0.8)]
    head.extend(eye(-9, -2, 6.5, look=(-0.35, 0.2), lid=OUTLINE_SKIN, sw=sw, lid_fill=SKIN_SHADE))
    head.extend(eye(6, -3, 5.5, look=(-0.4, 0.25), lid=OUTLINE_SKIN, sw=sw, lid_fill=SKIN_SHADE))
    head.append(path("M-12 10 Q-4 16 6 9 Q-2 20 -12 10 Z", fill=PUPIL, stroke=OUTLINE_SKIN, stroke_width=sw * 0.8))
    head.append(rect(-6, 10, 3.5, 3.5, 0.6, fill="#F3EAD0"))
    head.append(path("M-6 -20 Q-4 -27 0 -21 Q3 -28 6 -20", fill="none", stroke=OUTLINE_SKIN, stroke_width=2,
                     stroke_linecap="round"))
    if headwear == "cone":
        head.append(path("M-17 -14 L-2 -52 L16 -13 Q0 -8 -17 -14 Z", fill="#F08A24", stroke="#8A4210",
                         stroke_width=sw, stroke_linejoin="round"))
        head.append(path("M-12 -27 Q0 -23 11 -27 L8 -35 Q0 -32 -9 -35 Z", fill="#FFF3E0", opacity=0.9))
        head.append(path("M-20 -14 Q0 -6 20 -13", fill="none", stroke="#8A4210", stroke_width=4,
                         stroke_linecap="round"))
    elif headwear == "bucket":
        head.append(path("M-19 -8 L-15 -36 L15 -36 L19 -8 Z", fill=kit.METAL, stroke=kit.OUTLINE_METAL,
                         stroke_width=sw, stroke_linejoin="round"))
        head.append(rect(-11, -32, 5, 20, 2.5, fill=kit.METAL_LIGHT))
        head.append(path("M-20 -8 L20 -8", stroke=kit.OUTLINE_METAL, stroke_width=3.5, stroke_linecap="round"))
    out.append(group(head, transform="translate(-4 -140) rotate(-8)"))
    # The near arm, reaching.
    out.extend(stem("M14 -112 Q-8 -106 -36 -114", 11, sw, SUIT, OUTLINE_SUIT))
    out.append(path("M-40 -119 Q-50 -118 -50 -113 Q-50 -108 -40 -108 Q-44 -113 -40 -119 Z", fill=SKIN,
                    stroke=OUTLINE_SKIN, stroke_width=sw))
    out.append(path("M-46 -118 L-52 -120 M-47 -113 L-54 -113", stroke=OUTLINE_SKIN, stroke_width=2.2,
                    stroke_linecap="round"))
    return out
