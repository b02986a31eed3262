"""The plain zombie's part pictures and joints, drawn in its rig's frame: feet on y 80, the hit
box x 25 to 53, facing left."""

from rigkit import Picture
from svgkit import capsule, darker, ellipse, lighter, num, open_curve, outline_of, poly, rrect, smooth
import wardrobe as w

HIP = (42, 55)
OUTER_HIP, INNER_HIP = (38, 54.5), (46, 53.5)
OUTER_SHOULDER, INNER_SHOULDER = (33, 35), (46, 33)
THIGH, SHIN, UPPER_ARM, FOREARM = 13, 13, 12, 12
NECK = (37, 31)
HEAD_CENTRE = (35, 16)
JAW_HINGE = (38.4, 24.6)
TONGUE_ROOT = (27, 27)
HAIR_ROOT = (42, 3)
TOUPEE_ROOT = (33, 2)
HAT_ROOT = (36, 3)
DOOR_BOX = (7, 26, 44, 84)
DOOR_GRIP = (29, 26)
FLAG_GRIP = (46, 50.5)
# How far the flag's pole leans back over the shoulder, so that its cloth flies clear of the head.
FLAG_LEAN = 34
ANKLE_HEIGHT = 4


def below(p, d):
    return (p[0], p[1] + d)


def leg_pictures(prefix, hip, colour, shoe_colour, skin=w.SKIN, sock=None, names=None):
    """Thigh, shin and shoe of one leg hanging from the hip: three pictures."""
    names = names or ("UPPER", "LOWER", "FOOT")
    knee, ankle = below(hip, THIGH), below(hip, THIGH + SHIN)
    upper = Picture(prefix + names[0], lambda d: w.trouser_thigh(d, hip, knee, colour), hip)
    lower = Picture(prefix + names[1], lambda d: w.trouser_shin(d, knee, ankle, colour, skin, sock), knee)
    foot = Picture(prefix + names[2], lambda d: w.shoe(d, ankle, shoe_colour), ankle)
    return upper, lower, foot


def arm_pictures(prefix, shoulder, colour, skin=w.SKIN, names=("UPPER", "LOWER", "HAND")):
    elbow, wrist = below(shoulder, UPPER_ARM), below(shoulder, UPPER_ARM + FOREARM)
    upper = Picture(prefix + names[0], lambda d: w.sleeve(d, shoulder, elbow, 3.6, 3.3, colour), shoulder)
    lower = Picture(prefix + names[1], lambda d: w.cuffed_forearm(d, elbow, wrist, colour, skin), elbow)
    hand = Picture(prefix + names[2], lambda d: w.hand(d, wrist, skin), wrist)
    return upper, lower, hand


def torn_sleeve(d, shoulder, colour):
    """What is left of an arm once its forearm is gone: the end of the sleeve, torn into tatters
    that hang below the elbow, with a nub of bone. It lies under the upper arm, and the forearm
    covers its tatters while it is there."""
    x, y = below(shoulder, UPPER_ARM)
    line = outline_of(colour)
    d.shape(capsule(x - 0.5, y + 1, x + 0.3, y + 4.8, 1.7), "#EDE6CF", line="#8C8470", sw=0.9, shade=0.5, light=False)
    rag = poly([(x - 4.1, y - 5), (x + 4.1, y - 5), (x + 4.3, y + 1.2), (x + 3, y + 4.2), (x + 1.9, y + 1.6),
                (x + 0.2, y + 3.6), (x - 1.4, y + 1.2), (x - 2.7, y + 4.6), (x - 4.2, y + 1)])
    d.shape(rag, colour, line=line, sw=1.1, shade=1.0, light=False)
    d.stroke(f"M{num(x - 1)} {num(y + 2.5)} q-0.6 2.2 0.4 3.4", line, 0.7)


def head(d):
    w.zombie_head(d, HEAD_CENTRE)


def jaw(d):
    w.lower_jaw(d, JAW_HINGE)


HAIR_COLOUR = "#6A5A48"


def hair(d):
    """Three wisps left at the back of the crown."""
    x, y = HAIR_ROOT
    w.tuft(d, [[(x - 2, y + 1.8), (x, y - 1.4), (x + 3, y - 2.2)],
               [(x + 1.5, y + 2.6), (x + 4.6, y - 0.2), (x + 8, y - 0.6)],
               [(x + 4.4, y + 3.4), (x + 8, y + 2.2), (x + 10.5, y + 3.4)]], HAIR_COLOUR, 1.2)


def toupee(d):
    """A combed-over flap of hair across the crown, its strands lifting at the front."""
    x, y = TOUPEE_ROOT
    w.tuft(d, [[(x + 6, y + 2), (x + 1, y - 1.2), (x - 4.5, y - 1.4), (x - 7.5, y + 0.4)],
               [(x + 6.5, y + 2.8), (x + 1.5, y + 0.6), (x - 4, y + 0.4), (x - 7, y + 2)],
               [(x + 4, y + 3), (x - 1, y + 2.2), (x - 4.5, y + 3)]], HAIR_COLOUR, 1.4)


def tongue(d):
    w.tongue(d, TONGUE_ROOT)


def neck(d):
    x, y = NECK
    d.shape(rrect(x - 3.2, y - 4.4, 6.4, 5.8, 2.4), w.SKIN, line=w.SKIN_LINE, sw=1.2, shade=1.0, light=False)


def body(d):
    """The shabby brown jacket, with the white shirt in its collar, a patch and two buttons."""
    line = outline_of(w.SUIT)
    jacket = smooth([(27.5, 38), (31, 32), (38, 30.5), (46, 30.2), (53, 32), (57, 38.5), (58, 47), (57.5, 55),
                     (52, 58.5), (43, 59.4), (33, 58.6), (28, 55.5), (27, 47)])
    d.shape(jacket, w.SUIT, shade=2.2, light_at=(36, 35), light_size=(4, 2))
    d.shape(poly([(33.4, 31.2), (41.8, 31), (38, 44.5)]), w.SHIRT, line=darker(w.SHIRT, 0.45), sw=1.0, shade=0.8,
            light=False)
    d.stroke(f"M33 31.5 L36.6 46 M42.4 31.2 L39.6 46", line, 1.2)
    d.stroke("M33 58.4 l2 -2.6 l2 2.4 l2.4 -2.2 l1.8 2.6", line, 0.9)
    patch = poly([(48, 43.5), (54.5, 42.6), (55.2, 49), (48.6, 49.8)])
    d.shape(patch, "#8A7057", line=line, sw=0.9, shade=0.7, light=False)
    for i in range(4):
        d.stroke(f"M{num(48.6 + i * 1.6)} {num(43.2 - i * 0.2)} l0 1.1", lighter("#8A7057", 0.45), 0.6)
    for by in (49.5, 54.5):
        d.shape(ellipse(37.4, by, 1.3, 1.3), "#3F3128", line="#2A211B", sw=0.6, shade=0, light=False)
    d.stroke("M53.5 33.5 q3 5 3.2 12", line, 0.8, opacity=0.6)


def tie(d):
    colour = w.TIE
    d.shape(poly([(35.6, 31.8), (39.2, 31.8), (38.6, 34.6), (36.2, 34.6)]), colour, sw=1.1, shade=0.6, light=False)
    blade = poly([(36.3, 34.4), (38.5, 34.4), (39.5, 44), (37.5, 46.2), (35.5, 43.8)])
    d.shape(blade, colour, sw=1.1, shade=1.0)
    d.stroke("M36.6 38 l2.6 -1.2 M36 42 l3.4 -1.5", lighter(colour, 0.3), 0.8)


def underbody(d):
    colour = w.PANTS
    seat = smooth([(31.6, 53.5), (43, 52), (54, 53.2), (54.8, 60.4), (50, 64.2), (42, 64.8), (33.5, 63.6),
                   (30.8, 59.6)])
    d.shape(seat, colour, shade=1.8)
    d.shape(poly([(31.8, 53), (54.2, 52.8), (54.4, 55.4), (31.6, 55.8)]), "#3B2F26", line="#2A211B", sw=0.9, shade=0,
            light=False)
    d.shape(rrect(35.4, 52.6, 3.6, 3.4, 0.6), "#B89A4A", line="#6E5A2A", sw=0.7, shade=0, light=False)


def cone(d, stage):
    """The traffic cone, orange with a white band, whole, dented or battered."""
    x, y = HAT_ROOT
    orange, white = "#F08A24", "#F7F3EA"
    line = darker(orange, 0.5)
    tip = (x + 1, y - 25)
    if stage == 3:
        tip = (x + 6.5, y - 19)
    body = [(x - 10.5, y + 3.2), (tip[0] - 2.2, tip[1] + 1.2), (tip[0] + 0.4, tip[1] - 0.4), (tip[0] + 2.6, tip[1] + 1.4),
            (x + 11.2, y + 3)]
    if stage >= 2:
        body = body[:3] + [(tip[0] + 2.6, tip[1] + 1.4), (x + 5.2, y - 11), (x + 8.2, y - 8.2), (x + 11.2, y + 3)]
    if stage == 3:
        body = [(x - 10.5, y + 3.2), (x - 7.6, y - 7.5), (x - 5.2, y - 6), (x - 4.4, y - 12), tip,
                (tip[0] + 3.8, tip[1] + 3), (x + 4.4, y - 9.4), (x + 8.2, y - 8.2), (x + 11.2, y + 3)]
    shape = poly(body)
    d.shape(shape, orange, line=line, sw=1.5, shade=2.0, light_at=(x - 3, y - 12), light_size=(1.6, 4))
    cid = d.clip(shape)
    d.body.append(f'<g clip-path="url(#{cid})"><path d="M{num(x - 14)} {num(y - 5)} L{num(x + 14)} {num(y - 6.5)} '
                  f'L{num(x + 14)} {num(y - 11.5)} L{num(x - 14)} {num(y - 10)}Z" fill="{white}"/></g>')
    d.stroke(shape.d, line, 1.5)
    rim = rrect(x - 12.5, y + 1.4, 25, 4.4, 1.6)
    d.shape(rim, orange, line=line, sw=1.4, shade=1.0, light=False)
    if stage >= 2:
        d.stroke(f"M{num(x + 2)} {num(y - 3)} l2.2 -2.6 l-0.8 -2.4 l2 -2", darker(orange, 0.45), 0.9)
    if stage == 3:
        d.stroke(f"M{num(x - 7)} {num(y - 1)} l1.8 -3 l2 0.6 M{num(x + 8)} {num(y + 2.6)} l-1.6 -2.4", darker(orange, 0.45), 0.9)
        d.shape(poly([(x - 12.5, y + 1.4), (x - 8, y + 1.4), (x - 10, y + 5.8), (x - 12.5, y + 5.8)]), darker(orange, 0.25),
                line=line, sw=1.0, shade=0, light=False)


def bucket(d, stage):
    """The pail worn upside down, grey metal with a handle, whole, dented or battered."""
    x, y = HAT_ROOT
    metal = "#B8C2CC"
    line = "#4E5966"
    rim_y = y + 8.6
    top = y - 13
    outline = [(x - 14, rim_y), (x - 11, top + 1.2), (x - 3, top), (x + 6, top), (x + 12.4, top + 1.4), (x + 15.6, rim_y - 0.6)]
    if stage >= 2:
        outline = outline[:2] + [(x - 6, top + 0.4), (x - 3.6, top + 3.4), (x + 0.6, top + 0.2)] + outline[3:]
    if stage == 3:
        outline = [(x - 14, rim_y), (x - 12.2, top + 5), (x - 9, top + 2.6), (x - 6, top + 5.6), (x - 2, top + 1.6),
                   (x + 4, top + 4.6), (x + 9, top + 1.6), (x + 12.8, top + 3.4), (x + 13.4, y - 1), (x + 15.8, rim_y - 0.6)]
    shape = poly(outline)
    d.shape(shape, metal, line=line, sw=1.5, shade=2.2, light_at=(x - 6, top + 5), light_size=(2, 5))
    d.stroke(f"M{num(x - 8)} {num(top + 3)} L{num(x - 9.6)} {num(rim_y - 1)}", lighter(metal, 0.5), 1.1)
    d.stroke(f"M{num(x + 4)} {num(top + 2)} L{num(x + 5)} {num(rim_y - 1)}", darker(metal, 0.15), 0.9)
    rim = rrect(x - 15.4, rim_y - 1.6, 32.4, 4.2, 1.8)
    d.shape(rim, darker(metal, 0.08), line=line, sw=1.3, shade=1, light=False)
    d.stroke(open_curve([(x - 13, rim_y + 1), (x - 6, rim_y + 6), (x + 6, rim_y + 6.4), (x + 14, rim_y + 1)]), line, 1.6)
    d.stroke(open_curve([(x - 13, rim_y + 1), (x - 6, rim_y + 6), (x + 6, rim_y + 6.4), (x + 14, rim_y + 1)]), "#8E98A3", 0.7)
    if stage >= 2:
        d.shape(ellipse(x + 8, top + 8, 2.6, 2.0), darker(metal, 0.2), line=line, sw=0.8, shade=0, light=False)
    if stage == 3:
        d.shape(ellipse(x - 4, top + 10, 2.4, 1.8), "#2B2F35", line=line, sw=0.8, shade=0, light=False)
        d.shape(ellipse(x + 9.5, y + 3, 1.6, 1.3), "#2B2F35", line=line, sw=0.7, shade=0, light=False)
        d.stroke(f"M{num(x - 11)} {num(y + 2)} l3 -1.6 l2 1.8", line, 0.9)


def screen_door(d, stage):
    """A screen door held up as a shield: a white frame around grey mesh, a cross rail and a
    handle; its mesh torn open, then the frame broken too."""
    frame, mesh, line = "#ECEFF2", "#7E8A96", "#59636E"
    x0, y0, x1, y1 = DOOR_BOX
    d.shape(rrect(x0, y0, x1 - x0, y1 - y0, 2), frame, line=line, sw=1.5, shade=1.4, light=False)
    tear = [(14, 60), (21, 56.5), (28, 61), (25.5, 68), (17, 69.5), (12.5, 65)]
    holes = {1: [], 2: [tear],
             3: [tear, [(26, 32), (35, 30.6), (39, 36), (33.5, 40.5), (26, 38.5)],
                 [(30, 73), (37.5, 71.5), (40, 78), (32.5, 79.5)]]}[stage]
    rail = y0 + 20
    for px0, py0, px1, py1 in [(x0 + 4, y0 + 4, x1 - 4, rail), (x0 + 4, rail + 5, x1 - 4, y1 - 4)]:
        pane = rrect(px0, py0, px1 - px0, py1 - py0, 1)
        cid = d.uid("c")
        cut = pane.d + "".join(poly(h).d for h in holes)
        d.defs.append(f'<clipPath id="{cid}"><path d="{cut}" clip-rule="evenodd"/></clipPath>')
        grid = "".join(f"M{num(px0 + i * 2.2)} {num(py0)} V{num(py1)} " for i in range(int((px1 - px0) / 2.2) + 1))
        grid += "".join(f"M{num(px0)} {num(py0 + i * 2.2)} H{num(px1)} " for i in range(int((py1 - py0) / 2.2) + 1))
        d.body.append(f'<g clip-path="url(#{cid})"><path d="{pane.d}" fill="{mesh}" opacity="0.3"/>'
                      f'<path d="{grid}" stroke="#5E6873" stroke-width="0.45" fill="none" opacity="0.7"/></g>')
        d.stroke(pane.d, line, 1.0)
    for h in holes:
        frayed = "".join(f"M{num(x)} {num(y)} l{num((x - sum(p[0] for p in h) / len(h)) * 0.22)} "
                         f"{num((y - sum(p[1] for p in h) / len(h)) * 0.22)} " for x, y in h)
        d.stroke(poly(h).d, line, 0.8)
        d.stroke(frayed, "#5E6873", 0.7)
    if stage == 3:
        d.shape(poly([(x1 - 2, y0 + 10), (x1 + 0.4, y0 + 16), (x1 - 6, y0 + 19), (x1 - 4, y0 + 14)]), frame,
                line=line, sw=1.0, shade=0, light=False)
        d.stroke(f"M{num(x0 + 2)} {num(y0 + 30)} l4 2 l-1 4", line, 1.1)
    d.shape(rrect(x0 + 1.6, rail, x1 - x0 - 3.2, 5, 1), frame, line=line, sw=1.2, shade=1.0, light=False)
    d.shape(rrect(x0 + 2.6, rail + 10, 3.2, 7, 1.4), "#C9A640", line="#6E5A2A", sw=0.9, shade=0.8, light=False)


def flag(d):
    """The flag on its pole: a tattered red cloth with a pink brain on it."""
    gx, gy = FLAG_GRIP
    pole = rrect(gx - 1.6, gy - 26, 3.2, 28, 1.4)
    d.shape(pole, "#9A6A3E", line="#4A2A10", sw=1.0, shade=0.8, light=False)
    d.shape(ellipse(gx, gy - 26.4, 2, 2), "#FFC21A", line="#8A6400", sw=0.9, shade=0.6, light=False)
    cloth = poly([(gx + 1.4, gy - 24.5), (gx + 32, gy - 23.5), (gx + 29, gy - 18.5), (gx + 33, gy - 15), (gx + 28.5, gy - 11.5),
                  (gx + 31, gy - 7.5), (gx + 1.4, gy - 8.1)])
    d.shape(cloth, "#C8473A", sw=1.3, shade=1.4)
    bx, by = gx + 15, gy - 16.1
    d.shape(smooth([(bx - 6, by + 1), (bx - 5, by - 3.4), (bx, by - 4.6), (bx + 5.6, by - 3), (bx + 6.4, by + 1.4),
                     (bx + 2, by + 3.6), (bx - 3.6, by + 3.4)]), "#F2A6B4", line="#9A4A5A", sw=0.9, shade=0.8, light=False)
    d.stroke(f"M{num(bx)} {num(by - 4)} q-1 3 0.4 7 M{num(bx - 4)} {num(by - 1)} q2 0.6 3 -1.4 M{num(bx + 2.4)} "
             f"{num(by + 0.4)} q2 -0.6 2.6 -2.6", "#9A4A5A", 0.7)


def fist_on_pole(d):
    gx, gy = FLAG_GRIP
    w.hand(d, (gx + 0.4, gy - 3.4), fist=True)


DOOR_ARM = 14
NEAR_DOOR_ARM = 10


def door_arm(d, shoulder, colour, length, with_hand):
    """An arm held out straight to grip the door: a sleeve, a cuff and, for the near arm, the hand."""
    x, y = shoulder
    w.cuffed_forearm(d, (x, y), (x, y + length), colour, cuff_at=0.8)
    if with_hand:
        w.hand(d, (x, y + length), fist=True)


def grip_hand(d):
    w.hand(d, below(INNER_SHOULDER, DOOR_ARM), fist=True)


P = "IMAGE_REANIM_ZOMBIE_"

OUTERLEG = leg_pictures(P + "OUTERLEG_", OUTER_HIP, w.PANTS, w.SHOE)
INNERLEG = leg_pictures(P + "INNERLEG_", INNER_HIP, w.far(w.PANTS), w.far(w.SHOE))
OUTERARM = arm_pictures(P + "OUTERARM_", OUTER_SHOULDER, w.SUIT)
INNERARM = arm_pictures(P + "INNERARM_", INNER_SHOULDER, w.far(w.SUIT), w.far(w.SKIN))
OUTERARM_UPPER2 = Picture(P + "OUTERARM_UPPER2", lambda d: torn_sleeve(d, OUTER_SHOULDER, w.SUIT), OUTER_SHOULDER)
OUTERARM_HAND2 = Picture(P + "OUTERARM_HAND2", lambda d: w.hand(d, below(OUTER_SHOULDER, 24), open_=True, k=0.72),
                         below(OUTER_SHOULDER, 24))
HEAD = Picture(P + "HEAD", head, NECK)
JAW = Picture(P + "JAW", jaw, JAW_HINGE)
HAIR = Picture(P + "HAIR", hair, HAIR_ROOT)
TOUPE = Picture(P + "TOUPE", toupee, TOUPEE_ROOT)
TONGUE = Picture(P + "TONGUE", tongue, TONGUE_ROOT)
NECK_PIC = Picture(P + "NECK", neck, NECK)
BODY = Picture(P + "BODY", body, (42, 55))
TIE = Picture(P + "TIE", tie, (37.4, 32))
UNDERBODY = Picture(P + "UNDERBODY", underbody, HIP)
CONES = [Picture(f"{P}CONE{i}", (lambda i: lambda d: cone(d, i))(i), HAT_ROOT) for i in (1, 2, 3)]
BUCKETS = [Picture(f"{P}BUCKET{i}", (lambda i: lambda d: bucket(d, i))(i), HAT_ROOT) for i in (1, 2, 3)]
DOORS = [Picture(f"{P}SCREENDOOR{i}", (lambda i: lambda d: screen_door(d, i))(i), DOOR_GRIP) for i in (1, 2, 3)]
FLAG = Picture(P + "FLAG3", flag, FLAG_GRIP)
FLAGHAND = Picture(P + "FLAGHAND2", fist_on_pole, FLAG_GRIP)
INNERARM_DOOR = Picture(P + "INNERARM_SCREENDOOR",
                        lambda d: door_arm(d, INNER_SHOULDER, w.far(w.SUIT), DOOR_ARM, False), INNER_SHOULDER)
INNERARM_DOOR_HAND = Picture(P + "INNERARM_SCREENDOOR_HAND", grip_hand, below(INNER_SHOULDER, DOOR_ARM))
OUTERARM_DOOR = Picture(P + "OUTERARM_SCREENDOOR",
                        lambda d: door_arm(d, OUTER_SHOULDER, w.SUIT, NEAR_DOOR_ARM, True), OUTER_SHOULDER)
