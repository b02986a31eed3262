"""The neighbour: an old gardener with a straw hat, a bushy ginger beard, dungarees and a potted
seedling he carries everywhere. He faces right; his parts are drawn to be put together by
assets/animations/ridaridoz.rig."""

from kit import (GREEN, GREEN_DARK, OUTLINE_GREEN, PUPIL, SOIL, WHITE, blob, curve, darker, ellipse_d, group,
                 lighter, line, path, poly_d, rect_d, smooth_d, star_points)

SKIN = "#F2C29A"
OUTLINE_SKIN = "#8A4A26"
NOSE = "#E8907A"
GINGER = "#E07A2E"
OUTLINE_GINGER = "#7A3410"
STRAW = "#E8C870"
OUTLINE_STRAW = "#8A6420"
BAND = "#C0503A"
DENIM = "#4F7FBF"
OUTLINE_DENIM = "#1E3A6A"
SHIRT = "#9ACB5A"
OUTLINE_SHIRT = "#3E6A1A"
TERRACOTTA = "#D8703A"
OUTLINE_POT = "#6A2A10"
MOUTH_DARK = "#5A1A14"
TONGUE = "#E0606A"


def head(doc):
    """IMAGE_REANIM_RIDARIDOZ_HEAD: the face under a straw hat, without eyes, brows, mouth or beard;
    the neck's top is at (40, 86)."""
    doc.add(blob(doc, rect_d(32, 76, 18, 13, 4), darker(SKIN, 0.12), outline=OUTLINE_SKIN, sw=1.3, shade=0))
    doc.add(blob(doc, ellipse_d(42, 57, 26, 29), SKIN, outline=OUTLINE_SKIN, depth=4, highlight=(32, 44, 6, 4)))
    doc.add(blob(doc, ellipse_d(18, 58, 5, 7), darker(SKIN, 0.08), outline=OUTLINE_SKIN, sw=1.3, depth=1.5))
    doc.add(curve([(17, 55), (19, 58), (17, 61)], OUTLINE_SKIN, 1))
    tuft = "M13,38 C8,44 10,52 14,56 C14,50 18,46 20,44 C18,50 20,54 24,56 C22,48 24,42 28,38 Z"
    doc.add(blob(doc, tuft, GINGER, outline=OUTLINE_GINGER, sw=1.2, depth=1.5))
    doc.add(path(ellipse_d(58, 66, 5, 3.2), fill="#F08A8A", opacity=0.55))
    doc.add(path(ellipse_d(30, 66, 4, 2.6), fill="#F08A8A", opacity=0.45))
    doc.add(blob(doc, ellipse_d(66, 60, 7.5, 6.5), NOSE, outline=OUTLINE_SKIN, sw=1.4, depth=2, highlight=(63, 57, 2, 1.5)))
    doc.add(path(ellipse_d(42, 31, 38, 6.5), fill="#000000", opacity=0.18, transform="translate(0 4)"))
    crown = "M17,30 C16,14 26,4 42,4 C58,4 67,14 66,30 Z"
    doc.add(blob(doc, crown, STRAW, outline=OUTLINE_STRAW, depth=3, highlight=(32, 10, 7, 3)))
    for y in (11, 17):
        doc.add(curve([(20, y + 2), (42, y - 1), (64, y + 2)], OUTLINE_STRAW, 0.9, opacity=0.5))
    doc.add(blob(doc, "M17,22 C30,20 54,20 66,22 L66,29 L17,29 Z", BAND, outline="#5A1A10", sw=1.2, depth=1.5))
    doc.add(blob(doc, ellipse_d(41, 31, 38.5, 6), STRAW, outline=OUTLINE_STRAW, depth=2, highlight=(22, 29, 8, 1.5)))
    doc.add(path(poly_d(star_points(22, 23, 5.5, 2.2, 7)), fill=WHITE, stroke="#8A8A80", stroke_width=0.7))
    doc.add(path(ellipse_d(22, 23, 2, 2), fill="#FFC21A", stroke="#8A5A00", stroke_width=0.6))


def beard(doc):
    """IMAGE_REANIM_RIDARIDOZ_BEARD: a bushy ginger beard with its moustache along the top."""
    d = ("M4,10 C2,20 6,32 14,36 C18,39 24,38 26,36 C30,39 36,39 40,35 C46,30 49,20 46,9 "
         "C42,14 36,16 32,13 C28,15 22,15 18,13 C14,15 8,14 4,10 Z")
    doc.add(blob(doc, d, GINGER, outline=OUTLINE_GINGER, depth=3, highlight=(14, 20, 4, 5), hl=0.12))
    for pts in (((12, 22), (14, 28), (13, 33)), ((24, 24), (25, 31)), ((36, 22), (35, 30))):
        doc.add(curve(list(pts), OUTLINE_GINGER, 1, opacity=0.6))
    tache = "M6,6 C10,1 20,1 25,6 C30,1 40,1 46,5 C44,11 36,13 25,10 C15,13 8,11 6,6 Z"
    doc.add(blob(doc, tache, lighter(GINGER, 0.08), outline=OUTLINE_GINGER, sw=1.3, depth=1.5, highlight=(16, 4, 3, 1)))


def eye(doc):
    """IMAGE_REANIM_RIDARIDOZ_EYE: a round eye looking right."""
    doc.add(path(ellipse_d(7, 7, 5.6, 6.2), fill=WHITE, stroke=OUTLINE_SKIN, stroke_width=1.2))
    doc.add(path(ellipse_d(8.6, 7.4, 2.9, 3.2), fill=PUPIL))
    doc.add(path(ellipse_d(7.6, 6.1, 1.1, 1.1), fill=WHITE))


def eyebrow(doc):
    """IMAGE_REANIM_RIDARIDOZ_EYEBROW: a bushy ginger brow."""
    d = "M2,6.5 C5,1.5 14,0.5 22,3 C20,5 16,5.5 12,5 C8,5.5 5,6.5 2,6.5 Z"
    doc.add(blob(doc, d, GINGER, outline=OUTLINE_GINGER, sw=1.1, depth=1))


def mouth(kind):
    """The mouth shapes he talks with, drawn over the top of the beard."""
    def draw(doc):
        if kind == "smile":
            doc.add(curve([(6, 8), (15, 13), (24, 8)], MOUTH_DARK, 2.2))
            doc.add(curve([(4.5, 7), (6.5, 8.5)], MOUTH_DARK, 1.4), curve([(23.5, 8.5), (25.5, 7)], MOUTH_DARK, 1.4))
            return
        shapes = {
            "small": ("M9,7 C12,5 18,5 21,7 C21,12 17,14 15,14 C13,14 9,12 9,7 Z", (15, 12.5, 3.5, 1.6)),
            "wide": ("M4,5 C10,4 20,4 26,5 C26,14 20,18 15,18 C10,18 4,14 4,5 Z", (15, 15, 6, 2.5)),
            "oh": ("M10,8 C10,4 20,4 20,8 C20,15 17,17 15,17 C13,17 10,15 10,8 Z", (15, 14.5, 3, 1.5)),
            "grin": ("M3,5 C10,6 20,6 27,5 C25,13 20,16 15,16 C10,16 5,13 3,5 Z", (15, 13.5, 5, 1.8)),
            "ee": ("M5,7 C11,6 19,6 25,7 C24,11 20,12.5 15,12.5 C10,12.5 6,11 5,7 Z", None),
        }
        d, tongue = shapes[kind]
        doc.add(path(d, fill=MOUTH_DARK, stroke=OUTLINE_SKIN, stroke_width=1.3, stroke_linejoin="round"))
        clip = doc.clip(path(d))
        inner = []
        if tongue:
            cx, cy, rx, ry = tongue
            inner.append(path(ellipse_d(cx, cy + 1, rx, ry + 1.5), fill=TONGUE))
        if kind in ("wide", "grin", "ee"):
            inner.append(path(rect_d(0, 0, 30, 8.2 if kind != "ee" else 9.2), fill=WHITE))
            inner.append(line([(15, 4), (15, 8.5)], "#C8C0B8", 0.8))
        doc.add(group(inner, clip_path=clip))
        doc.add(path(d, fill="none", stroke=OUTLINE_SKIN, stroke_width=1.3, stroke_linejoin="round"))
    return draw


def torso(doc):
    """IMAGE_REANIM_RIDARIDOZ_BODY1: shirt and dungarees down to the hips; the neck at (64, 10), the
    near shoulder at (38, 28), the far one at (98, 26)."""
    shirt = "M14,40 C14,22 30,10 56,9 C80,9 102,18 104,36 L106,80 L10,80 Z"
    doc.add(blob(doc, shirt, SHIRT, outline=OUTLINE_SHIRT, depth=4, highlight=(34, 22, 10, 4)))
    clip = doc.clip(path(shirt))
    checks = [line([(x, 0), (x, 90)], OUTLINE_SHIRT, 1.2, opacity=0.25) for x in range(14, 110, 10)]
    checks += [line([(0, y), (110, y)], OUTLINE_SHIRT, 1.2, opacity=0.25) for y in range(14, 90, 10)]
    doc.add(group(checks, clip_path=clip))
    doc.add(blob(doc, "M52,9 L64,20 L76,9 C70,6 58,6 52,9 Z", lighter(SHIRT, 0.2), outline=OUTLINE_SHIRT, sw=1.2, depth=1))
    belly = "M8,150 C2,120 6,90 14,66 C20,50 32,44 38,44 L86,44 C96,48 106,60 108,86 C110,110 108,132 104,150 Z"
    doc.add(blob(doc, belly, DENIM, outline=OUTLINE_DENIM, depth=6, highlight=(26, 70, 6, 14), hl=0.12))
    doc.add(blob(doc, rect_d(38, 40, 48, 40, 6), DENIM, outline=OUTLINE_DENIM, depth=2, shade=0.1))
    for x0, x1 in ((40, 30), (84, 96)):
        doc.add(line([(x0, 44), (x1, 14)], OUTLINE_DENIM, 6.5), line([(x0, 44), (x1, 14)], darker(DENIM, 0.05), 4.5))
    for x in (42, 82):
        doc.add(blob(doc, ellipse_d(x, 46, 3.2, 3.2), "#E0B030", outline="#6A4A00", sw=1, depth=0.8))
    pocket = rect_d(48, 54, 28, 20, 4)
    doc.add(blob(doc, rect_d(57, 44, 6, 16, 2), "#C0503A", outline="#5A1A10", sw=1.1, depth=1))
    doc.add(blob(doc, poly_d([(55, 40), (65, 40), (64, 30), (60, 26), (56, 30)]), "#B8C2CC", outline="#4A525C", sw=1.1, depth=1))
    doc.add(blob(doc, pocket, darker(DENIM, 0.06), outline=OUTLINE_DENIM, sw=1.3, depth=1.5, shade=0.1))
    doc.add(line([(50, 60), (74, 60)], lighter(DENIM, 0.35), 1, opacity=0.8))
    for y in (100, 124):
        doc.add(curve([(18, y), (56, y + 4), (100, y)], OUTLINE_DENIM, 1, opacity=0.35))


def legs(doc):
    """IMAGE_REANIM_RIDARIDOZ_BODY2: the dungarees' legs from the hips down."""
    for x, w in ((10, 46), (56, 46)):
        d = rect_d(x, 0, w, 86, 10)
        doc.add(blob(doc, d, darker(DENIM, 0.06), outline=OUTLINE_DENIM, depth=4, highlight=(x + 10, 20, 3, 10), hl=0.1))
    doc.add(line([(56, 6), (56, 80)], OUTLINE_DENIM, 1.5))
    doc.add(blob(doc, rect_d(18, 30, 14, 14, 3), "#8A5A33", outline="#4A2A10", sw=1.1, depth=1))
    doc.add(line([(21, 33), (29, 41)], "#4A2A10", 1), line([(29, 33), (21, 41)], "#4A2A10", 1))


def arm(near):
    """A shirt sleeve from the shoulder at (15, 8) to the wrist at (15, 66), the cuff rolled up."""
    def draw(doc):
        colour = SHIRT if near else darker(SHIRT, 0.18)
        sleeve = "M5,10 C5,3 25,3 25,10 L23,60 L7,60 Z"
        doc.add(blob(doc, sleeve, colour, outline=OUTLINE_SHIRT, depth=3, highlight=(10, 14, 2, 8), hl=0.12))
        clip = doc.clip(path(sleeve))
        doc.add(group([line([(0, y), (30, y)], OUTLINE_SHIRT, 1, opacity=0.25) for y in range(14, 62, 10)] +
                      [line([(x, 0), (x, 62)], OUTLINE_SHIRT, 1, opacity=0.25) for x in (10, 20)], clip_path=clip))
        doc.add(blob(doc, rect_d(5, 56, 20, 9, 3), lighter(colour, 0.25), outline=OUTLINE_SHIRT, sw=1.2, depth=1.5))
        doc.add(blob(doc, rect_d(9, 63, 12, 6, 2.5), SKIN if near else darker(SKIN, 0.12), outline=OUTLINE_SKIN, sw=1.1,
                     shade=0))
    return draw


def hand(near):
    """The back of a hand hanging from the wrist at (15, 3); the fingers are parts of their own."""
    def draw(doc):
        colour = SKIN if near else darker(SKIN, 0.12)
        d = "M8,4 C8,1 22,1 22,4 L25,18 C25,23 21,25 15,25 C9,25 5,23 5,18 Z"
        doc.add(blob(doc, d, colour, outline=OUTLINE_SKIN, depth=2.5, highlight=(11, 9, 3, 2)))
    return draw


def finger(near, length):
    """A finger hanging from its knuckle at (5, 2)."""
    def draw(doc):
        colour = SKIN if near else darker(SKIN, 0.12)
        d = rect_d(2, 1, 6, length, 3)
        doc.add(blob(doc, d, colour, outline=OUTLINE_SKIN, sw=1.1, depth=1.5, highlight=(4, 4, 1, 1.5)))
        doc.add(path(rect_d(3.3, length - 3.5, 3.4, 2.6, 1.2), fill=lighter(colour, 0.4), opacity=0.8))
    return draw


def handing_hand(curl):
    """The hand held out palm up: the wrist at (5, 20), the palm's middle at (21, 24)."""
    def draw(doc):
        tip = 19 - curl * 4
        d = (f"M3,17 C8,22 14,24 22,24 L33,24 C36,23 37,{tip + 2} 37,{tip} C39,{tip} 39.5,{tip + 5} 38,28 "
             "C36,32 28,32 22,32 C14,32 6,30 3,26 Z")
        doc.add(blob(doc, d, SKIN, outline=OUTLINE_SKIN, depth=2.5, highlight=(14, 27, 5, 1.5)))
        doc.add(curve([(12, 27.5), (22, 28.5), (32, 27.5)], OUTLINE_SKIN, 0.9, opacity=0.5))
        doc.add(blob(doc, rect_d(0, 11, 8, 15, 3), lighter(SHIRT, 0.25), outline=OUTLINE_SHIRT, sw=1.2, depth=1.5))
    return draw


def handing_thumb(doc):
    """IMAGE_REANIM_RIDARIDOZ_HANDINGHAND3: the thumb of the held-out hand, drawn over what it holds."""
    d = "M8,24 C10,18 14,16 18,17 C21,18 21,21 18,22 C15,22.5 13,24 12,27 Z"
    doc.add(blob(doc, d, SKIN, outline=OUTLINE_SKIN, sw=1.2, depth=1.5, highlight=(14, 18.5, 1.5, 1)))


def pot(doc):
    """IMAGE_REANIM_RIDARIDOZ_POT: a terracotta flower pot, its mouth dark inside the rim."""
    body = "M8,10 L62,10 L55,39 L15,39 Z"
    doc.add(blob(doc, body, TERRACOTTA, outline=OUTLINE_POT, depth=4, highlight=(18, 18, 3, 7)))
    rim = rect_d(2, 2, 66, 11, 4)
    doc.add(blob(doc, rim, lighter(TERRACOTTA, 0.12), outline=OUTLINE_POT, depth=2, highlight=(12, 5, 6, 1.2)))
    doc.add(path(ellipse_d(35, 4.2, 29, 2.4), fill="#5A2A10"))
    doc.add(line([(20, 26), (50, 26)], darker(TERRACOTTA, 0.25), 1.2, opacity=0.6))


def pot_inside(doc):
    """IMAGE_REANIM_RIDARIDOZ_POT_INSIDE: the soil in the pot and the seedling he is so proud of."""
    doc.add(path(ellipse_d(30, 17, 28, 2.6), fill=SOIL, stroke="#3E2410", stroke_width=1))
    doc.add(curve([(30, 17), (29, 11), (31, 6)], OUTLINE_GREEN, 2.8), curve([(30, 17), (29, 11), (31, 6)], GREEN, 1.4))
    for sign, colour in ((-1, GREEN), (1, GREEN_DARK)):
        d = f"M30.5,8 C{30.5 + sign * 4},3 {30.5 + sign * 10},3 {30.5 + sign * 12},6 C{30.5 + sign * 8},10 {30.5 + sign * 3},10 30.5,8 Z"
        doc.add(blob(doc, d, colour, outline=OUTLINE_GREEN, sw=1, depth=1))
    doc.add(path(poly_d(star_points(31, 4, 3.6, 1.5, 6)), fill="#FFE14D", stroke="#8A6A00", stroke_width=0.7))
    doc.add(path(ellipse_d(31, 4, 1.2, 1.2), fill="#E07A2E"))


PICTURES = {
    "IMAGE_REANIM_RIDARIDOZ_HEAD": head,
    "IMAGE_REANIM_RIDARIDOZ_BEARD": beard,
    "IMAGE_REANIM_RIDARIDOZ_EYE": eye,
    "IMAGE_REANIM_RIDARIDOZ_EYEBROW": eyebrow,
    "IMAGE_REANIM_RIDARIDOZ_MOUTH1": mouth("smile"),
    "IMAGE_REANIM_RIDARIDOZ_MOUTH2": mouth("small"),
    "IMAGE_REANIM_RIDARIDOZ_MOUTH3": mouth("wide"),
    "IMAGE_REANIM_RIDARIDOZ_MOUTH4": mouth("oh"),
    "IMAGE_REANIM_RIDARIDOZ_MOUTH5": mouth("grin"),
    "IMAGE_REANIM_RIDARIDOZ_MOUTH6": mouth("ee"),
    "IMAGE_REANIM_RIDARIDOZ_BODY1": torso,
    "IMAGE_REANIM_RIDARIDOZ_BODY2": legs,
    "IMAGE_REANIM_RIDARIDOZ_OUTERARM": arm(True),
    "IMAGE_REANIM_RIDARIDOZ_INNERARM": arm(False),
    "IMAGE_REANIM_RIDARIDOZ_OUTERHAND": hand(True),
    "IMAGE_REANIM_RIDARIDOZ_INNERHAND": hand(False),
    "IMAGE_REANIM_RIDARIDOZ_OUTERFINGER1": finger(True, 9),
    "IMAGE_REANIM_RIDARIDOZ_OUTERFINGER2": finger(True, 12),
    "IMAGE_REANIM_RIDARIDOZ_OUTERFINGER3": finger(True, 13),
    "IMAGE_REANIM_RIDARIDOZ_OUTERFINGER4": finger(True, 11),
    "IMAGE_REANIM_RIDARIDOZ_INNERFINGER1": finger(False, 9),
    "IMAGE_REANIM_RIDARIDOZ_INNERFINGER2": finger(False, 12),
    "IMAGE_REANIM_RIDARIDOZ_INNERFINGER3": finger(False, 13),
    "IMAGE_REANIM_RIDARIDOZ_INNERFINGER4": finger(False, 11),
    "IMAGE_REANIM_RIDARIDOZ_HANDINGHAND": handing_hand(0),
    "IMAGE_REANIM_RIDARIDOZ_HANDINGHAND2": handing_hand(1),
    "IMAGE_REANIM_RIDARIDOZ_HANDINGHAND3": handing_thumb,
    "IMAGE_REANIM_RIDARIDOZ_POT": pot,
    "IMAGE_REANIM_RIDARIDOZ_POT_INSIDE": pot_inside,
}
