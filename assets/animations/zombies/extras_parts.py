"""Part pictures of the charred zombie, the hand that rises from the lawn, its dirt, and the
spectacles the mowed zombie loses."""

import math

from plain_parts import HEAD_CENTRE
from rigkit import Picture
from svgkit import capsule, darker, ellipse, lighter, num, open_curve, outline_of, poly, rrect, smooth
import wardrobe as w

# ---------------------------------------------------------------------------------------------
# The charred zombie stands where the burnt zombie stood: its animation is drawn 8 px higher,
# so its feet are on y 88.

CH = "IMAGE_REANIM_ZOMBIE_CHARRED"
SOOT, EMBER, ASH = "#3B3532", "#E0702E", "#8A827C"
CH_DY = 8
CH_HEAD = (HEAD_CENTRE[0], HEAD_CENTRE[1] + CH_DY)
CH_EYES = (CH_HEAD[0] - 4, CH_HEAD[1] - 2)

# The ten chunks of the burnt body: their centres at rest and their outlines around them.
CHUNKS = [
    ((36, 46), [(-9, -7), (2, -9.2), (9, -5), (9, 6), (2, 9.2), (-9, 7.4)]),             # chest
    ((49, 45), [(-8, -8.6), (5, -8.8), (9, -2), (8.8, 8.2), (-1, 9.2), (-8.8, 5)]),      # back
    ((43, 58), [(-9.2, -5.6), (9, -6), (9.2, 3.4), (4, 7.4), (-5, 7.4), (-9.4, 2)]),     # hips
    ((25, 45), [(-8.8, -3.2), (8, -5), (8.8, 2), (-8.4, 4.6)]),                          # near upper arm, held out
    ((11, 47), [(-6.4, -3.6), (7.6, -3.6), (8, 3), (-2, 4.6), (-8.4, 3.4)]),            # near forearm and hand
    ((29, 41), [(-8.8, -3.4), (8.6, -4.6), (8.8, 2), (-8.6, 3.6)]),                      # far arm, held out
    ((38, 70), [(-5.4, -7), (5.4, -7.2), (5, 7), (-4.8, 7.4)]),                          # near thigh
    ((35, 81), [(-4.6, -6.4), (4.4, -6.4), (5.2, 4.4), (-9.6, 6.6), (-10, 3)]),          # near shin and shoe
    ((47, 69), [(-5.2, -7), (5.2, -7), (4.8, 7.4), (-5, 7)]),                            # far thigh
    ((46, 81), [(-4.4, -6.4), (4.6, -6.4), (5, 4.4), (-9.6, 6.6), (-9.8, 3)]),           # far shin and shoe
]


def chunk(d, i):
    (cx, cy), outline = CHUNKS[i]
    shape = smooth([(cx + x * 0.9, cy + y * 0.9) for x, y in outline], tension=0.5)
    d.shape(shape, SOOT, line="#1F1B19", sw=1.3, shade=1.2, light=False)
    rnd = [((i * 37 + k * 11) % 9 - 4) for k in range(4)]
    for k in range(2):
        d.stroke(f"M{num(cx + rnd[k])} {num(cy + rnd[k + 1])} l{num(2 + k)} {num(1.5 - k)}", EMBER, 0.8, opacity=0.8)
    d.stroke(f"M{num(cx - 3)} {num(cy - 4)} l3 -1", lighter(SOOT, 0.25), 0.9)


HEAD_SCALE = 0.86


def on_head(p):
    """Where a point of the full-size burnt head lies on the smaller one drawn."""
    return (CH_HEAD[0] + (p[0] - CH_HEAD[0]) * HEAD_SCALE, CH_HEAD[1] + (p[1] - CH_HEAD[1]) * HEAD_SCALE)


def charred_head(d):
    x, y = CH_HEAD
    d.body.append(f'<g transform="translate({num(x)} {num(y)}) scale({HEAD_SCALE}) translate({num(-x)} {num(-y)})">')
    skull = smooth([(x - 14.8, y - 1), (x - 12, y - 10.5), (x - 3, y - 15), (x + 8, y - 14.5), (x + 14.4, y - 8),
                    (x + 16.2, y + 1), (x + 13.4, y + 9.5), (x + 7, y + 14.5), (x - 3, y + 15), (x - 10.6, y + 13),
                    (x - 14.8, y + 7)])
    d.shape(skull, SOOT, line="#1F1B19", shade=1.8, light_at=(x - 5, y - 9), light_size=(4, 2))
    for sx, sy, r in ((CH_EYES[0] - 4.2, CH_EYES[1], 3.9), (CH_EYES[0] + 4.4, CH_EYES[1] - 0.6, 4.5)):
        d.shape(ellipse(sx, sy, r, r * 1.05), "#FFFFFF", line="#1F1B19", sw=1.0, shade=0.5, light=False)
    d.shape(smooth([(x - 12, y + 8), (x - 3, y + 7.6), (x + 2, y + 8.4), (x - 4, y + 11.4), (x - 10, y + 11)]),
            "#1A1410", line="#1F1B19", sw=0.9, shade=0, light=False)
    d.shape(poly([(x - 8.4, y + 7.8), (x - 6, y + 7.7), (x - 6.4, y + 9.8)]), "#F4F0DC", line="#8C8470", sw=0.6,
            shade=0, light=False)
    for k, (hx, hy) in enumerate(((x - 6, y - 14), (x + 1, y - 15.4), (x + 8, y - 14))):
        d.stroke(f"M{num(hx)} {num(hy)} q{num(1.2 - k)} -2 {num(0.5 + k * 0.4)} -3.6", "#1F1B19", 2.4)
        d.stroke(f"M{num(hx)} {num(hy)} q{num(1.2 - k)} -2 {num(0.5 + k * 0.4)} -3.6", "#5A524C", 1.1)
    d.stroke(f"M{num(x + 4)} {num(y + 4)} l3 -1.4", EMBER, 0.9, opacity=0.8)
    d.body.append("</g>")


def charred_pupils(d):
    for (sx, sy), r in ((on_head((CH_EYES[0] - 4.2, CH_EYES[1])), 1.5), (on_head((CH_EYES[0] + 4.4, CH_EYES[1] - 0.6)), 1.7)):
        d.body.append(f'<circle cx="{num(sx)}" cy="{num(sy)}" r="{num(r)}" fill="#1A1410"/>'
                      f'<circle cx="{num(sx - r * 0.4)}" cy="{num(sy - r * 0.4)}" r="0.7" fill="#FFFFFF"/>')


def ash_pile(d, big):
    x, y = 42, 88
    wdt, hgt = (16.5, 11) if big else (12, 7)
    pile = smooth([(x - wdt, y), (x - wdt * 0.6, y - hgt * 0.6), (x - wdt * 0.15, y - hgt), (x + wdt * 0.35, y - hgt * 0.8),
                   (x + wdt * 0.8, y - hgt * 0.35), (x + wdt, y)], tension=0.9)
    d.shape(pile, ASH, line=darker(ASH, 0.5), sw=1.3, shade=1.6, light_at=(x - wdt * 0.3, y - hgt * 0.7),
            light_size=(3, 1.2))
    for k in range(3 if big else 2):
        ex = x - wdt * 0.5 + k * wdt * 0.45
        d.shape(ellipse(ex, y - hgt * 0.3, 1.2, 0.8), EMBER, line=None, sw=0, shade=0, light=False)
    d.stroke(f"M{num(x - wdt * 0.4)} {num(y - hgt * 0.5)} l3 -1 M{num(x + wdt * 0.2)} {num(y - hgt * 0.6)} l2.4 0.8",
             darker(ASH, 0.3), 0.8)


def smoke(d):
    """A curl of smoke, lying on its side; the rig stands it up."""
    x, y = 42, 40
    curl = [(x - 5, y), (x - 2.4, y - 2.4), (x + 0.6, y + 0.4), (x + 3.6, y - 1.6), (x + 5, y + 1)]
    d.stroke(open_curve(curl), "#6E6864", 3.2, opacity=0.7)
    d.stroke(open_curve(curl), "#B8B2AC", 1.6, opacity=0.8)


CH_CHUNKS = [Picture(f"{CH}{i + 1}", (lambda i: lambda d: chunk(d, i))(i), CHUNKS[i][0]) for i in range(10)]
CH_HEAD_PIC = Picture(CH + "_HEAD", charred_head, (CH_HEAD[0] + 2, CH_HEAD[1] + 14))
CH_PILES = [Picture(CH + "_PILE1", lambda d: ash_pile(d, False), (42, 88)),
            Picture(CH + "_PILE2", lambda d: ash_pile(d, True), (42, 88))]
CH_TAIL = Picture(CH + "_TAIL", smoke, (42, 44))
PUPILS = Picture("IMAGE_REANIM_ZOMBIE_PUPILS", charred_pupils, on_head(CH_EYES))

# ---------------------------------------------------------------------------------------------
# The hand rising out of the lawn in the main menu's lower left: the menu draws it at (-50, 0),
# so its frame is the screen moved 50 px right. The lawn's edge is at the screen's bottom; what is
# below it is off the screen.

ZH = "IMAGE_REANIM_ZOMBIE_HAND_"
HAND_BASE = (150, 398)
WRIST = (150, 352)
KNUCKLES = [(143.4, 338.6), (148, 336.6), (152.8, 337), (157, 339.6)]


def hand_arm(d):
    x, y = WRIST
    d.shape(capsule(x, y + 4, x, y + 32, 7, 7.4), w.SUIT, shade=2.0, light_at=(x - 3, y + 14), light_size=(1.6, 5))
    d.stroke(f"M{num(x - 6.6)} {num(y + 8)} l2.4 -2 l2 2.4 l2.4 -2.2 l2.2 2.2 l2 -2", outline_of(w.SUIT), 1.0)
    d.shape(capsule(x, y - 1.6, x, y + 5, 4.4), w.SKIN, line=w.SKIN_LINE, shade=1.0, light=False)
    d.shape(rrect(x + 1, y + 22, 5, 6, 1.2), "#8A7057", line=outline_of(w.SUIT), sw=0.9, shade=0.6, light=False)


def hand_palm(d):
    x, y = WRIST
    palm = smooth([(x - 9, y - 9.6), (x - 3, y - 13.4), (x + 5, y - 13.2), (x + 10.4, y - 9.4), (x + 9, y - 2),
                   (x + 4.8, y + 1.6), (x - 4, y + 1.4), (x - 8.6, y - 2.4)])
    d.shape(palm, w.SKIN, line=w.SKIN_LINE, shade=1.6, light_at=(x - 3, y - 9), light_size=(3, 1.6))
    d.stroke(f"M{num(x - 4)} {num(y - 4)} q4 2 8 -1", w.SKIN_LINE, 0.8)
    thumb = capsule(x + 8.4, y - 4, x + 13.4, y - 10.4, 2.5, 2.1)
    d.shape(thumb, w.SKIN, line=w.SKIN_LINE, sw=1.3, shade=0.8, light=False)


def finger(d, k, seg):
    x, y = KNUCKLES[k]
    length = (6.4, 6.0, 6.2, 5.2)[k]
    if seg == 1:
        d.shape(capsule(x, y, x, y - length, 2.1, 1.9), w.SKIN, line=w.SKIN_LINE, sw=1.2, shade=0.7, light=False)
    else:
        tip = (x, y - length - 5.2)
        d.shape(capsule(x, y - length, tip[0], tip[1], 1.9, 1.6), w.SKIN, line=w.SKIN_LINE, sw=1.2, shade=0.6,
                light=False)
        d.shape(ellipse(tip[0], tip[1] + 0.4, 1.2, 1.1), "#D9D4BE", line=darker("#D9D4BE", 0.4), sw=0.6, shade=0,
                light=False)


def dirt_mound(d):
    x, y = HAND_BASE
    mound = smooth([(x - 25.5, y + 5), (x - 20, y - 2), (x - 11, y - 7.6), (x, y - 9), (x + 12, y - 7), (x + 20, y - 2.6),
                    (x + 25.5, y + 5)], tension=0.9)
    d.shape(mound, "#8A5A33", line="#4A2A10", sw=1.5, shade=2.0, light_at=(x - 8, y - 5.5), light_size=(6, 1.4))
    for k, (gx, gy) in enumerate(((x - 18, y - 1.6), (x - 4, y - 6), (x + 11, y - 4))):
        d.stroke(f"M{num(gx)} {num(gy)} l-1.4 -3 M{num(gx + 1.4)} {num(gy - 0.4)} l0.2 -3.4 M{num(gx + 2.8)} {num(gy)} "
                 f"l1.4 -2.8", "#58A832", 1.1)
    d.shape(ellipse(x + 3, y - 1, 2.2, 1.4), "#6E4424", line=None, sw=0, shade=0, light=False)
    d.shape(ellipse(x - 11, y + 1, 1.8, 1.1), "#B07A48", line=None, sw=0, shade=0, light=False)


ROCK_SPOTS = [(138, 392), (160, 391), (145, 388), (156, 387), (134, 394), (165, 394), (150, 390)]


def rock(d, k):
    x, y = ROCK_SPOTS[k]
    colour = ("#8A5A33", "#7C828C", "#6E4424", "#9AA0A8", "#8A5A33", "#B07A48", "#6E4424")[k]
    size = ((3.8, 3.0), (3.4, 2.8), (3.8, 3.1), (3.2, 2.6), (3.6, 2.9), (3.0, 2.4), (3.7, 3.0))[k]
    pts = [(x + size[0] * math.cos(a) * (0.85 + 0.15 * ((k + i) % 3)), y + size[1] * math.sin(a))
           for i, a in enumerate([2 * math.pi * j / 7 for j in range(7)])]
    d.shape(smooth(pts, tension=0.6), colour, sw=1.1, shade=0.9)


def burst(d, stage):
    """The lawn bursting open, in eight steps: a bulge, cracks, clods thrown up, then falling
    back and settling."""
    x, y = HAND_BASE
    soil, line, grass = "#8A5A33", "#4A2A10", "#58A832"
    lift = (2, 4, 7, 9, 9, 7, 5, 4)[stage - 1]
    spread = (8, 10, 13, 16, 17, 17, 16, 15)[stage - 1]
    mound = smooth([(x - spread, y + 3), (x - spread * 0.5, y - lift * 0.8), (x, y - lift), (x + spread * 0.5, y - lift * 0.8),
                    (x + spread, y + 3)], tension=0.9)
    d.shape(mound, soil, line=line, sw=1.4, shade=1.4, light=False)
    if stage >= 2:
        d.stroke(f"M{num(x - 2)} {num(y - lift + 1)} l2 3 l-1.4 2.4 M{num(x + 3)} {num(y - lift + 2)} l2.6 2.2", line, 0.9)
    clods = {3: [(-6, -12, 2.2), (5, -14, 2.0), (0, -17, 1.6)], 4: [(-10, -17, 2.4), (8, -19, 2.2), (-1, -22, 1.8)],
             5: [(-14, -15, 2.4), (12, -17, 2.2), (-2, -20, 1.8), (4, -11, 1.4)],
             6: [(-15, -9, 2.2), (14, -10, 2.0), (-3, -14, 1.6)], 7: [(-15.4, -4, 2.0), (14.6, -4, 1.8)],
             8: [(-15.4, 1, 1.8), (14.6, 1, 1.6)]}.get(stage, [])
    for cx, cy, r in clods:
        d.shape(ellipse(x + cx, y + cy * 0.5, r, r * 0.8), soil, line=line, sw=1.0, shade=0.5, light=False)
    if stage >= 3:
        for gx in (-spread * 0.7, spread * 0.6):
            d.stroke(f"M{num(x + gx)} {num(y - 1)} l-1 -3 M{num(x + gx + 1.6)} {num(y - 1)} l0.4 -3.2", grass, 1.0)


def glasses(d):
    """Thick-rimmed spectacles with one cracked lens."""
    x, y = 30, 14
    frame = "#3A3028"
    for cx in (x - 5.2, x + 5.2):
        d.body.append(f'<rect x="{num(cx - 4)}" y="{num(y - 2.2)}" width="8" height="4.4" rx="1.6" fill="#DDEEF5" '
                      f'fill-opacity="0.4" stroke="{frame}" stroke-width="1.2"/>')
    d.stroke(f"M{num(x + 3)} {num(y - 1.8)} l1.6 1.6 l-0.4 1.4 l1.4 1", "#FFFFFF", 0.6)
    d.stroke(f"M{num(x - 1.2)} {num(y - 0.6)} q1.2 -1 2.4 0", frame, 1.0)
    d.stroke(f"M{num(x + 9.2)} {num(y - 1)} l1.4 -0.8", frame, 1.0)


ZH_ARM = Picture(ZH + "ARM", hand_arm, (WRIST[0], WRIST[1] + 36))
ZH_PALM = Picture(ZH + "HAND", hand_palm, WRIST)
ZH_FINGERS = [[Picture(f"{ZH}FINGER{k + 1}_{s}", (lambda k, s: lambda d: finger(d, k, s))(k, s),
                       KNUCKLES[k] if s == 1 else (KNUCKLES[k][0], KNUCKLES[k][1] - (6.4, 6.0, 6.2, 5.2)[k]))
               for s in (1, 2)] for k in range(4)]
ZH_OVERLAY = Picture(ZH + "OVERLAY", dirt_mound, HAND_BASE)
ZH_ROCKS = [Picture(f"{ZH}ROCK{k + 1}", (lambda k: lambda d: rock(d, k))(k), ROCK_SPOTS[k]) for k in range(7)]
DIGGER_DIRT = [Picture("IMAGE_REANIM_DIGGER_RISING_DIRT" + ("" if i == 1 else str(i)),
                       (lambda i: lambda d: burst(d, i))(i), HAND_BASE) for i in range(1, 9)]
GLASSES = Picture("IMAGE_REANIM_ZOMBIE_GLASSES", glasses, (30, 14))
