"""Part pictures of the football, newspaper and pole-vaulting zombies, each drawn in its own rig's
frame (feet on y 80, facing left) with the plain zombie's limbs, head and shoes in other clothes."""

from plain_parts import arm_pictures, below, leg_pictures, torn_sleeve
import plain_parts as pp
from rigkit import Picture
from svgkit import capsule, darker, ellipse, lighter, num, open_curve, outline_of, poly, rrect, smooth
import wardrobe as w

# ---------------------------------------------------------------------------------------------
# Football zombie: broad shoulder pads, a red jersey, white pants, red socks and black cleats. Its
# hit box is x 34 to 72, so it stands further right in its frame.

FB = "IMAGE_REANIM_ZOMBIE_FOOTBALL_"
FB_RED, FB_WHITE, FB_PANTS, FB_CLEAT, FB_SOCK = "#C8382E", "#F4F1E8", "#E6E2D6", "#2F2B29", "#B8312A"
FB_HIP = (53, 54)
FB_NEAR_HIP, FB_FAR_HIP = (49, 54), (58, 53)
FB_NEAR_SHOULDER, FB_FAR_SHOULDER = (44, 32), (62, 30)
FB_NECK = (50, 27)
FB_HEAD_CENTRE = (47, 13)
FB_JAW_HINGE = (50.4, 21.6)
FB_TONGUE_ROOT = (39, 24)
FB_HAT_ROOT = (48, 1)


def fb_upper(d, stage):
    """The jersey over shoulder pads: whole, stretched over the tackle (2), torn (3)."""
    x, y = FB_HIP
    line = outline_of(FB_RED)
    shape = smooth([(x - 16, y - 14), (x - 17.5, y - 24), (x - 11, y - 29), (x - 1, y - 30.5), (x + 11, y - 30),
                    (x + 19, y - 25), (x + 20.5, y - 15), (x + 17, y - 4), (x + 6, y - 1.5), (x - 8, y - 1.5),
                    (x - 14.5, y - 5)])
    d.shape(shape, FB_RED, shade=2.2, light_at=(x - 6, y - 25), light_size=(5, 2.4))
    d.stroke(open_curve([(x - 16.5, y - 19), (x - 4, y - 21.5), (x + 10, y - 21.5), (x + 19.5, y - 19)]), FB_WHITE, 2.2)
    d.stroke(open_curve([(x - 16, y - 15.5), (x - 4, y - 18), (x + 10, y - 18), (x + 20, y - 15.5)]), FB_WHITE, 1.6)
    d.shape(rrect(x - 5.5, y - 14, 11, 9.5, 2), FB_WHITE, line=darker(FB_WHITE, 0.4), sw=1.0, shade=0.8, light=False)
    d.stroke(f"M{num(x - 2.5)} {num(y - 12)} q2.5 -1.2 5 0 q1 4 -2.5 6 q-3.5 -2 -2.5 -6", FB_RED, 1.1)
    d.stroke(f"M{num(x - 9)} {num(y - 29.8)} q9 5 18 0", line, 1.1)
    if stage >= 2:
        d.stroke(f"M{num(x - 12)} {num(y - 3)} l2 -3.4 l1.6 2.6 l1.8 -3.2", line, 0.9)
    if stage == 3:
        d.shape(poly([(x + 8, y - 10), (x + 13, y - 12), (x + 14.5, y - 6.5), (x + 10, y - 4)]), "#7A2420", line=line,
                sw=0.9, shade=0, light=False)
        d.shape(ellipse(x - 11, y - 20, 2.6, 1.8), darker(FB_RED, 0.3), line=None, sw=0, shade=0, light=False)


def fb_lower(d):
    x, y = FB_HIP
    seat = smooth([(x - 13.5, y - 2.5), (x, y - 3.5), (x + 13.5, y - 2.5), (x + 14.5, y + 6), (x + 7, y + 10.5),
                   (x - 7, y + 10.5), (x - 14.5, y + 6)])
    d.shape(seat, FB_PANTS, shade=1.8)
    d.stroke(f"M{num(x - 13.8)} {num(y + 0.5)} L{num(x + 13.8)} {num(y + 0.5)}", darker(FB_PANTS, 0.35), 1.4)
    d.stroke(f"M{num(x + 12)} {num(y + 1)} L{num(x + 13)} {num(y + 9)}", FB_RED, 1.6)


def fb_head(d):
    w.zombie_head(d, FB_HEAD_CENTRE, look=(-0.5, 0.25), lids=(0.58, 0.5), mood="mad", cheek_patch=False)
    x, y = FB_HEAD_CENTRE
    for ex in (x - 9.4, x + 1.8):
        d.flat(rrect(ex - 3.4, y + 4, 6.8, 1.6, 0.6), "#2A2522", opacity=0.75)


def helmet(d, stage):
    """The football helmet: a red shell with a white stripe, an ear hole and a grey face mask;
    scratched, then cracked with its mask bent."""
    x, y = FB_HEAD_CENTRE
    red, line = "#D63C2E", darker("#D63C2E", 0.5)
    shell = smooth([(x - 15, y + 4), (x - 16.5, y - 6), (x - 11, y - 15), (x - 1, y - 19), (x + 10, y - 18),
                    (x + 18, y - 11), (x + 20, y - 1), (x + 18.5, y + 8), (x + 13, y + 13), (x + 5, y + 11),
                    (x + 3, y + 3), (x - 6, y + 1), (x - 12, y + 5)])
    if stage == 3:
        shell = smooth([(x - 15, y + 4), (x - 16.5, y - 6), (x - 11, y - 15), (x - 4, y - 18), (x - 1, y - 14),
                        (x + 3, y - 18.6), (x + 10, y - 18), (x + 18, y - 11), (x + 20, y - 1), (x + 18.5, y + 8),
                        (x + 13, y + 13), (x + 5, y + 11), (x + 3, y + 3), (x - 6, y + 1), (x - 12, y + 5)])
    d.shape(shell, red, line=line, shade=2.4, light_at=(x - 6, y - 12), light_size=(4.5, 2.6))
    cid = d.clip(shell)
    d.body.append(f'<g clip-path="url(#{cid})"><path d="M{num(x - 20)} {num(y - 9)} Q{num(x + 2)} {num(y - 22)} '
                  f'{num(x + 24)} {num(y - 8)}" stroke="{FB_WHITE}" stroke-width="3.4" fill="none"/></g>')
    d.stroke(shell.d, line, 1.5)
    d.shape(ellipse(x + 11, y + 2, 2.6, 3), "#3A2220", line=line, sw=1.0, shade=0, light=False)
    mask = "#9AA3AD"
    bend = 2.5 if stage == 3 else 0
    for path in (f"M{num(x - 14)} {num(y + 3)} Q{num(x - 20)} {num(y + 8 + bend)} {num(x - 12)} {num(y + 14)}",
                 f"M{num(x - 12)} {num(y + 14)} L{num(x + 3)} {num(y + 13)}",
                 f"M{num(x - 17.6)} {num(y + 8.6 + bend)} L{num(x + 2)} {num(y + 7.6)}"):
        d.stroke(path, darker(mask, 0.5), 2.6)
        d.stroke(path, mask, 1.3)
    if stage >= 2:
        d.stroke(f"M{num(x + 6)} {num(y - 12)} l3 2 M{num(x - 8)} {num(y - 8)} l2.4 1.6 M{num(x + 13)} {num(y - 4)} l1 3",
                 lighter(red, 0.4), 0.9)
    if stage == 3:
        d.stroke(f"M{num(x - 1)} {num(y - 14)} l1.6 5 l-2.2 3.4 l1.4 4", line, 1.0)


def fb_leg(prefix, hip, far):
    c = lambda col: w.far(col) if far else col
    return leg_pictures(prefix, hip, c(FB_PANTS), c(FB_CLEAT), sock=c(FB_SOCK),
                        names=("UPPER", "LOWER", "FOOT"))


def fb_arm(prefix, shoulder, far, names):
    colour = w.far(FB_RED) if far else FB_RED
    skin = w.far(w.SKIN) if far else w.SKIN
    return arm_pictures(prefix, shoulder, colour, skin, names=names)


FB_UPPERBODY = [Picture(FB + name, (lambda s: lambda d: fb_upper(d, s))(s), FB_HIP)
                for s, name in ((1, "UPPERBODY"), (2, "UPPERBODY2"), (3, "UPPERBODY3"))]
FB_LOWERBODY = Picture(FB + "LOWERBODY", fb_lower, FB_HIP)
FB_HEAD = Picture(FB + "HEAD", fb_head, FB_NECK)
FB_HELMETS = [Picture(FB + name, (lambda s: lambda d: helmet(d, s))(s), FB_HAT_ROOT)
              for s, name in ((1, "HELMET"), (2, "HELMET2"), (3, "HELMET3"))]
FB_NEAR_LEG = fb_leg(FB + "RIGHTLEG_", FB_NEAR_HIP, False)
FB_FAR_LEG = fb_leg(FB + "LEFTLEG_", FB_FAR_HIP, True)
FB_NEAR_ARM = fb_arm(FB + "RIGHTARM_", FB_NEAR_SHOULDER, False, ("UPPER", "LOWER", "HAND"))
FB_FAR_ARM = fb_arm(FB + "LEFTARM_", FB_FAR_SHOULDER, True, ("UPPER", "LOWER", "HAND"))
FB_FAR_ARM_EATING = [
    Picture(FB + "LEFTARM_UPPER2", lambda d: w.sleeve(d, FB_FAR_SHOULDER, below(FB_FAR_SHOULDER, 12), 3.6, 3.3,
                                                      darker(w.far(FB_RED), 0.1)), FB_FAR_SHOULDER),
    Picture(FB + "LEFTARM_EATINGLOWER", lambda d: w.cuffed_forearm(d, below(FB_FAR_SHOULDER, 12),
                                                                   below(FB_FAR_SHOULDER, 24), w.far(FB_RED),
                                                                   w.far(w.SKIN), cuff_at=0.4),
            below(FB_FAR_SHOULDER, 12)),
    Picture(FB + "LEFTARM_EATINGHAND", lambda d: w.hand(d, below(FB_FAR_SHOULDER, 24), w.far(w.SKIN), open_=True,
                                                        k=0.72), below(FB_FAR_SHOULDER, 24)),
]
FB_NEAR_EATING_HAND = Picture(FB + "OUTERARM_EATINGHAND",
                              lambda d: w.hand(d, below(FB_NEAR_SHOULDER, 24), open_=True, k=0.72),
                              below(FB_NEAR_SHOULDER, 24))

# ---------------------------------------------------------------------------------------------
# Newspaper zombie: an old reader in a grey-green sweater vest over his shirt, a red bow tie,
# round glasses and a grey combover; he holds his paper up in both hands.

NP = "IMAGE_REANIM_ZOMBIE_PAPER_"
NP_VEST, NP_PANTS, NP_SHOE, NP_HAIR, NP_SHIRT = "#7C8466", "#6A5A4A", "#3F3A36", "#C9C6BC", "#E8E3CC"
# He has the plain zombie's build.
NP_HIP, NP_NECK, NP_HEAD_CENTRE, NP_JAW_HINGE = pp.HIP, pp.NECK, pp.HEAD_CENTRE, pp.JAW_HINGE
NP_NEAR_HIP, NP_FAR_HIP = pp.OUTER_HIP, pp.INNER_HIP
NP_NEAR_SHOULDER, NP_FAR_SHOULDER = pp.OUTER_SHOULDER, pp.INNER_SHOULDER
NP_HAIR_ROOT = (36, 2)
NP_BACK_HAIR_ROOT = (47, 8)
NP_GLASSES = (31, 14)
NP_PAPER = (22, 42)


def np_body(d):
    line = outline_of(NP_VEST)
    shirt = smooth([(28, 38), (31, 32), (38, 30.5), (46, 30.2), (53, 32), (57, 38.5), (58, 47), (57.5, 55),
                    (52, 58.5), (43, 59.4), (33, 58.6), (28, 55.5), (27, 47)])
    d.shape(shirt, NP_SHIRT, line=darker(NP_SHIRT, 0.45), shade=1.6, light=False)
    vest = smooth([(29, 40), (34, 35), (38, 44), (42, 35), (52, 33.5), (56.5, 39), (57.5, 47), (57, 55), (52, 58),
                   (43, 59), (33, 58.2), (28.6, 55), (28, 47)])
    d.shape(vest, NP_VEST, line=line, shade=2.0, light_at=(48, 38), light_size=(3.4, 1.8))
    for i in range(5):
        d.stroke(f"M{num(31 + i * 5.6)} {num(56.4 - (i % 2) * 0.6)} l0 2.2", darker(NP_VEST, 0.3), 0.8)
    for by in (47, 52):
        d.shape(ellipse(38.2, by, 1.1, 1.1), "#4B4F3D", line="#2F3126", sw=0.6, shade=0, light=False)
    d.shape(poly([(33, 32), (37.5, 34), (33, 36)]), "#C0392B", line="#6E1F18", sw=0.9, shade=0, light=False)
    d.shape(poly([(42, 32), (37.5, 34), (42, 36)]), "#C0392B", line="#6E1F18", sw=0.9, shade=0, light=False)
    d.shape(ellipse(37.5, 34, 1.3, 1.3), "#9E2E22", line="#6E1F18", sw=0.7, shade=0, light=False)


def np_lower(d, untucked):
    x, y = NP_HIP
    seat = smooth([(x - 10.4, y - 1.5), (x + 1, y - 3), (x + 12, y - 1.8), (x + 12.8, y + 5.4), (x + 8, y + 9.2),
                   (x, y + 9.8), (x - 8.5, y + 8.6), (x - 11.2, y + 4.6)])
    d.shape(seat, NP_PANTS, shade=1.6)
    d.shape(poly([(x - 10.2, y - 2), (x + 12.2, y - 2.2), (x + 12.4, y + 0.4), (x - 10.4, y + 0.8)]), "#3B2F26",
            line="#2A211B", sw=0.9, shade=0, light=False)
    if untucked:
        d.shape(poly([(x - 6, y - 2.4), (x + 5, y - 2.6), (x + 6, y + 4.6), (x + 3, y + 3), (x + 0.5, y + 5.4),
                      (x - 2, y + 3.4), (x - 5, y + 5)]), NP_SHIRT, line=darker(NP_SHIRT, 0.45), sw=0.9, shade=0.6,
                light=False)


def np_head(d, mad):
    x, y = NP_HEAD_CENTRE
    if mad:
        w.zombie_head(d, NP_HEAD_CENTRE, skin="#C98F7E", look=(-0.2, 0.0), lids=(0.22, 0.2), mood="mad",
                      cheek_patch=False)
        d.stroke(f"M{num(x + 9)} {num(y - 9)} l2 -2.6 l1.6 2.4 M{num(x + 5)} {num(y - 12)} l1.4 -2.8",
                 "#8E3A2E", 0.9)
    else:
        w.zombie_head(d, NP_HEAD_CENTRE, look=(-0.55, 0.55), lids=(0.62, 0.56), brow=True, mouth_open=False,
                      cheek_patch=False)
        d.stroke(f"M{num(x - 14)} {num(y + 7.4)} q6 1.6 14 0", w.SKIN_LINE, 1.0)


def np_glasses(d):
    """Half-moon reading glasses perched low on the eyes."""
    x, y = NP_GLASSES
    frame = "#3A3028"
    for cx, half in ((x - 4.4, 3.4), (x + 6, 3.9)):
        lens = f"M{num(cx - half)} {num(y - 0.6)} L{num(cx + half)} {num(y - 0.6)} Q{num(cx + half)} {num(y + 2.2)} " \
               f"{num(cx)} {num(y + 2.2)} Q{num(cx - half)} {num(y + 2.2)} {num(cx - half)} {num(y - 0.6)}Z"
        d.body.append(f'<path d="{lens}" fill="#DDEEF5" fill-opacity="0.45" stroke="{frame}" stroke-width="1.1" '
                      f'stroke-linejoin="round"/>')
        d.stroke(f"M{num(cx - half * 0.5)} {num(y + 0.2)} l{num(half * 0.5)} 0", "#FFFFFF", 0.7)
    d.stroke(f"M{num(x - 1)} {num(y - 0.6)} q0.8 -0.8 2 0", frame, 1.0)
    d.stroke(f"M{num(x + 9.9)} {num(y - 0.6)} l2.6 -0.8", frame, 1.0)


def np_hair(d, root, flip):
    x, y = root
    s = -1 if flip else 1
    w.tuft(d, [[(x - 6 * s, y + 1.6), (x - 1 * s, y - 1.2), (x + 5 * s, y - 1.4), (x + 7.6 * s, y + 1)],
               [(x - 4.4 * s, y + 2.4), (x + 1 * s, y + 0.6), (x + 6 * s, y + 0.9)]], NP_HAIR, 1.3)


def np_hands(d, kind):
    """The near hand: gripping the paper's edge, or open once the paper is gone."""
    x, y = below(NP_NEAR_SHOULDER, 24)
    if kind == "grip":
        w.hand(d, (x, y), fist=True, k=0.85)
        d.stroke(f"M{num(x - 3)} {num(y + 2)} l-2 0.6", w.SKIN_LINE, 0.8)
    else:
        w.hand(d, (x, y), open_=True, k=0.8)


def np_far_hand(d):
    x, y = below(NP_FAR_SHOULDER, 24)
    w.hand(d, (x, y), fist=True, k=0.85)


def paper(d, stage):
    """The open newspaper: headline bars, columns and a picture; torn, then shredded."""
    x, y = NP_PAPER
    pw, ph = 31, 25
    x0, y0 = x - pw / 2, y - ph / 2
    sheet = [(x0, y0), (x0 + pw, y0 + 0.6), (x0 + pw - 0.4, y0 + ph), (x0 + 0.6, y0 + ph - 0.5)]
    if stage == 2:
        sheet = [(x0, y0), (x0 + pw, y0 + 0.6), (x0 + pw - 0.4, y0 + ph), (x0 + 19, y0 + ph - 0.2), (x0 + 16, y0 + ph - 6),
                 (x0 + 13, y0 + ph - 2), (x0 + 0.6, y0 + ph - 0.5)]
    if stage == 3:
        sheet = [(x0, y0 + 3), (x0 + 9, y0 + 1), (x0 + 12, y0 + 5), (x0 + 17, y0 + 0.4), (x0 + pw, y0 + 2.6),
                 (x0 + pw - 2, y0 + 13), (x0 + pw - 0.4, y0 + ph - 3), (x0 + 22, y0 + ph - 1), (x0 + 18, y0 + ph - 8),
                 (x0 + 12, y0 + ph - 1.4), (x0 + 6, y0 + ph - 5), (x0 + 0.6, y0 + ph - 1)]
    shape = poly(sheet)
    d.shape(shape, "#F2EEDC", line="#8C8572", sw=1.3, shade=1.2, light=False)
    cid = d.clip(shape)
    ink = "#6E6A60"
    marks = [f'<rect x="{num(x0 + 2.5)}" y="{num(y0 + 2.4)}" width="{num(pw - 5)}" height="3.2" fill="{ink}"/>',
             f'<rect x="{num(x0 + 2.5)}" y="{num(y0 + 7.5)}" width="11" height="8" fill="#A9B79A" stroke="{ink}" '
             f'stroke-width="0.6"/>']
    for col in range(2):
        for row in range(6):
            lx = x0 + (16 if col == 0 else 2.5) + (0 if col == 0 else 0)
            ly = y0 + (8 if col == 0 else 17.5) + row * 1.8
            if col == 1 and row > 3:
                continue
            length = (pw - 19) if col == 0 else (pw - 5) - (row == 3) * 8
            marks.append(f'<rect x="{num(lx)}" y="{num(ly)}" width="{num(length)}" height="0.8" fill="{ink}" '
                         f'opacity="0.7"/>')
    d.body.append(f'<g clip-path="url(#{cid})">{"".join(marks)}</g>')
    d.stroke(f"M{num(x)} {num(y0 + 1)} L{num(x + 0.3)} {num(y0 + ph - 1)}", "#C9C2AA", 0.8)


def np_leg(prefix, hip, far, names):
    c = lambda col: w.far(col) if far else col
    return leg_pictures(prefix, hip, c(NP_PANTS), c(NP_SHOE), names=names)


NP_BODY = Picture(NP + "BODY", np_body, NP_HIP)
NP_LOWERBODY = [Picture(NP + "LOWERBODY1", lambda d: np_lower(d, False), NP_HIP),
                Picture(NP + "LOWERBODY2", lambda d: np_lower(d, True), NP_HIP)]
NP_HEAD_LOOK = Picture(NP + "HEAD_LOOK", lambda d: np_head(d, False), NP_NECK)
NP_MADHEAD = Picture(NP + "MADHEAD", lambda d: np_head(d, True), NP_NECK)
NP_GLASSES_PIC = Picture(NP + "GLASSES", np_glasses, NP_GLASSES)
NP_HAIRPIECE = Picture(NP + "HAIRPIECE", lambda d: np_hair(d, NP_HAIR_ROOT, False), NP_HAIR_ROOT)
NP_HANDS = Picture(NP + "HANDS", lambda d: np_hands(d, "grip"), below(NP_NEAR_SHOULDER, 24))
NP_HANDS3 = Picture(NP + "HANDS3", lambda d: np_hands(d, "open"), below(NP_NEAR_SHOULDER, 24))
NP_HANDS2 = Picture(NP + "HANDS2", np_far_hand, below(NP_FAR_SHOULDER, 24))
NP_PAPERS = [Picture(f"{NP}PAPER{i}", (lambda i: lambda d: paper(d, i))(i), NP_PAPER) for i in (1, 2, 3)]
NP_NEAR_LEG = np_leg(NP + "LEFT", NP_NEAR_HIP, False, ("LEG_UPPER", "LEG_LOWER", "FOOT"))
NP_FAR_LEG = np_leg(NP + "RIGHT", NP_FAR_HIP, True, ("LEG_UPPER", "LEG_LOWER", "FOOT"))
NP_NEAR_ARM = arm_pictures(NP + "LEFTARM_", NP_NEAR_SHOULDER, NP_SHIRT, names=("UPPER", "LOWER", "HAND"))[:2]
NP_NEAR_ARM_TORN = Picture(NP + "LEFTARM_UPPER2", lambda d: torn_sleeve(d, NP_NEAR_SHOULDER, NP_SHIRT),
                           NP_NEAR_SHOULDER)
NP_FAR_ARM = arm_pictures(NP + "RIGHTARM_", NP_FAR_SHOULDER, w.far(NP_SHIRT), w.far(w.SKIN),
                          names=("UPPER", "LOWER", "HAND"))[:2]

# ---------------------------------------------------------------------------------------------
# Pole-vaulting zombie: a sporty zombie in a blue vest and shorts, long striped socks and red
# trainers, with a tall quiff; he carries a long pole.

PV = "IMAGE_REANIM_ZOMBIE_POLEVAULTER_"
PV_VEST, PV_SHORTS, PV_SOCK, PV_SHOE, PV_HAIR = "#3E78C0", "#2F5E9E", "#F1EEE4", "#D04A3A", "#3A2E26"
PV_HIP = pp.HIP
PV_NEAR_HIP, PV_FAR_HIP = pp.OUTER_HIP, pp.INNER_HIP
PV_NEAR_SHOULDER, PV_FAR_SHOULDER = pp.OUTER_SHOULDER, pp.INNER_SHOULDER
PV_HAIR_ROOT = (38, 2)
PV_POLE_GRIP = (20, 50)
POLE_HALF = 64


def pv_body(d, stretched):
    line = outline_of(PV_VEST)
    if stretched:
        vest = smooth([(28, 36), (33, 31), (41, 30), (49, 31), (55, 35), (57, 44), (56, 54), (50, 58.6), (42, 59.6),
                       (33, 58.6), (28.4, 53), (27.6, 44)])
    else:
        vest = smooth([(28.5, 37), (32, 32), (38, 31), (46, 30.8), (53, 32.6), (56.5, 39), (57, 47), (56.5, 55),
                       (51, 58.4), (43, 59.2), (33.5, 58.4), (28.4, 55), (27.6, 47)])
    d.shape(vest, PV_VEST, shade=2.0, light_at=(36, 36), light_size=(4, 2))
    d.shape(smooth([(33.6, 31.4), (38, 36), (42.4, 31.2), (40, 30.2), (36, 30.4)]), w.SKIN, line=w.SKIN_LINE, sw=1.0,
            shade=0.6, light=False)
    cid = d.clip(vest)
    d.body.append(f'<g clip-path="url(#{cid})"><path d="M20 49 L64 43 L64 47 L20 53Z" fill="#F4F1E8"/></g>')
    d.stroke(vest.d, line, 1.5)
    d.shape(rrect(43, 38, 9, 7, 1.4), "#F4F1E8", line=darker("#F4F1E8", 0.4), sw=0.9, shade=0.6, light=False)
    d.stroke("M45.4 41.6 l1.8 -1.8 l0 4.4 M48.6 40 q2 -0.6 2 1 q0 1 -2 2.6 l2.4 0", PV_VEST, 0.9)


def pv_shin(d, hip, far):
    """A bare shin in a long striped sock, below the shorts."""
    c = lambda col: w.far(col) if far else col
    x, y = below(hip, 13)
    d.shape(capsule(x, y, x, y + 12.2, 2.6), c(PV_SOCK), line=outline_of(c(PV_SOCK)), sw=1.2, shade=0.8, light=False)
    for k in (5, 7.4):
        d.stroke(f"M{num(x - 2.4)} {num(y + k)} L{num(x + 2.4)} {num(y + k)}", c("#C8382E"), 1.2)
    d.shape(capsule(x, y - 2, x, y + 2.6, 2.8), c(w.SKIN), line=w.SKIN_LINE, sw=1.2, shade=0.8, light=False)


def pv_thigh(d, hip, far):
    c = lambda col: w.far(col) if far else col
    x, y = hip
    d.shape(capsule(x, y + 5, x, y + 11.6, 3.1), c(w.SKIN), line=w.SKIN_LINE, sw=1.2, shade=0.8, light=False)
    d.shape(capsule(x, y + 1, x, y + 6.6, 4.4, 4.3), c(PV_SHORTS), shade=1.2)


def trainer(d, ankle, far):
    """A red trainer, white sole: the heel part; the toe is a part of its own that bends."""
    c = lambda col: w.far(col) if far else col
    x, y = ankle
    body = smooth([(x + 3.6, y - 1.6), (x + 4.6, y + 1.2), (x + 4, y + 3), (x - 6.5, y + 3), (x - 7, y - 0.4),
                   (x - 3.6, y - 2)], tension=0.8)
    d.shape(body, c(PV_SHOE), sw=1.2, shade=0.9)
    d.stroke(f"M{num(x - 6.6)} {num(y + 2.4)} L{num(x + 4)} {num(y + 2.4)}", "#F4F1E8", 1.1)
    d.stroke(f"M{num(x - 3)} {num(y - 1.2)} l2.4 1.6", "#F4F1E8", 0.8)


def toe(d, ankle, far):
    c = lambda col: w.far(col) if far else col
    x, y = ankle
    tip = smooth([(x - 6.4, y + 1.2), (x - 9.2, y + 1.4), (x - 10.6, y + 2.2), (x - 10.2, y + 3), (x - 6.4, y + 3)],
                 tension=0.7)
    d.shape(tip, c(PV_SHOE), sw=1.0, shade=0.6, light=False)
    d.stroke(f"M{num(x - 10.2)} {num(y + 2.4)} L{num(x - 6.4)} {num(y + 2.4)}", "#F4F1E8", 1.0)


def pv_hair(d):
    """A tall quiff swept back."""
    x, y = PV_HAIR_ROOT
    quiff = smooth([(x - 8, y + 3.4), (x - 7.2, y - 1.2), (x - 2.4, y - 3.6), (x + 4, y - 3.4), (x + 8.6, y - 0.8),
                    (x + 8, y + 2.6), (x + 3.4, y + 2.2), (x - 2.4, y + 3.8)], tension=0.8)
    d.shape(quiff, PV_HAIR, sw=1.3, shade=1.0, light_at=(x - 3, y - 2), light_size=(2.6, 1))
    d.stroke(f"M{num(x - 6)} {num(y)} q5 -3 12 -0.4 M{num(x - 2)} {num(y + 2.4)} q4 -2.2 9 -0.6", lighter(PV_HAIR, 0.3),
             0.8)


def pole(d, half):
    """One half of the pole, hanging down from the grip: the near half (0) reaches the front
    tip, the far one (1) the back end."""
    x, y = PV_POLE_GRIP
    d.shape(rrect(x - 1.7, y - 1, 3.4, POLE_HALF + 1, 1.6), "#C9A24A", line="#6E5220", sw=1.1, shade=0.8, light=False)
    for k in range(1, 4):
        d.stroke(f"M{num(x - 1.5)} {num(y + k * POLE_HALF / 4)} L{num(x + 1.5)} {num(y + k * POLE_HALF / 4 - 1)}",
                 "#8A6A2A", 0.8)
    if half == 0:
        d.shape(rrect(x - 2, y + POLE_HALF - 5, 4, 6, 1.8), "#3A3A3A", line="#1E1E1E", sw=1.0, shade=0.6, light=False)


PV_BODY = [Picture(PV + "BODY1", lambda d: pv_body(d, False), PV_HIP),
           Picture(PV + "BODY2", lambda d: pv_body(d, True), PV_HIP)]
PV_HAIR_PIC = Picture(PV + "HAIR", pv_hair, PV_HAIR_ROOT)
PV_LEGS = {}
for _name, _hip, _far in (("OUTERLEG_", PV_NEAR_HIP, False), ("INNERLEG_", PV_FAR_HIP, True)):
    _ankle = below(_hip, 26)
    PV_LEGS[_name] = (
        Picture(PV + _name + "UPPER", (lambda h, f: lambda d: pv_thigh(d, h, f))(_hip, _far), _hip),
        Picture(PV + _name + "LOWER", (lambda h, f: lambda d: pv_shin(d, h, f))(_hip, _far), below(_hip, 13)),
        Picture(PV + _name + "FOOT", (lambda a, f: lambda d: trainer(d, a, f))(_ankle, _far), _ankle),
        Picture(PV + _name + "TOE", (lambda a, f: lambda d: toe(d, a, f))(_ankle, _far), (_ankle[0] - 6.5, _ankle[1] + 1)),
    )
def bare_arm(shoulder, far):
    """Upper arm and forearm of a bare arm, the forearm with a sweatband."""
    skin = w.far(w.SKIN) if far else w.SKIN
    band = w.far("#F4F1E8") if far else "#F4F1E8"
    elbow, wrist = below(shoulder, 12), below(shoulder, 24)

    def upper(d):
        d.shape(capsule(shoulder[0], shoulder[1], elbow[0], elbow[1], 3.1, 2.8), skin, line=w.SKIN_LINE, shade=1.1)

    def lower(d):
        d.shape(capsule(elbow[0], elbow[1], wrist[0], wrist[1], 2.8, 2.4), skin, line=w.SKIN_LINE, shade=1.0)
        d.shape(rrect(wrist[0] - 3.2, wrist[1] - 4.6, 6.4, 3.2, 1), band, line=darker(band, 0.45), sw=1.0, shade=0.6,
                light=False)

    return upper, lower


def bandaged_stump(d, shoulder):
    """What is left of the vaulter's arm: a stump wrapped in a white bandage below the elbow."""
    x, y = below(shoulder, 12)
    d.shape(capsule(x, y - 3, x, y + 3.2, 2.9), "#F4F1E8", line="#8C8470", sw=1.0, shade=0.8, light=False)
    d.stroke(f"M{num(x - 2.6)} {num(y - 0.6)} l5.2 1.4 M{num(x - 2.6)} {num(y + 1.8)} l5.2 1.2", "#C9C2AA", 0.7)


_near = bare_arm(PV_NEAR_SHOULDER, False)
_far = bare_arm(PV_FAR_SHOULDER, True)
PV_NEAR_ARM = [Picture(PV + "OUTERARM_UPPER", _near[0], PV_NEAR_SHOULDER),
               Picture(PV + "OUTERARM_LOWER", _near[1], below(PV_NEAR_SHOULDER, 12))]
PV_NEAR_ARM_TORN = Picture(PV + "OUTERARM_UPPER2", lambda d: bandaged_stump(d, PV_NEAR_SHOULDER), PV_NEAR_SHOULDER)
PV_FAR_ARM = [Picture(PV + "INNERARM_UPPER", _far[0], PV_FAR_SHOULDER),
              Picture(PV + "INNERARM_LOWER", _far[1], below(PV_FAR_SHOULDER, 12))]
PV_HAND = Picture(PV + "INNERHAND", lambda d: w.hand(d, below(PV_FAR_SHOULDER, 24), fist=True, k=0.85),
                  below(PV_FAR_SHOULDER, 24))
PV_POLES = [Picture(PV + "POLE", lambda d: pole(d, 0), PV_POLE_GRIP),
            Picture(PV + "POLE2", lambda d: pole(d, 1), PV_POLE_GRIP)]
