"""The main menu: a garden with a big tree, a potting shed and a signpost whose arrow-shaped boards
are the menu's buttons (up, hovered and locked looks, and their shadows), the hanging welcome sign,
and the flowers and leaves that settle as the menu rolls in."""

import math

import levelline
from kit import (GRASS, GRASS_DARK, GRASS_SHADE, GREEN, GREEN_DARK, OUTLINE_GREEN, OUTLINE_METAL, OUTLINE_WOOD,
                 PUPIL, SKY, SUN, TEXT_ON_WOOD, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, WOOD_MID, blob, curve, darker,
                 ellipse_d, group, lettering, lighter, line, num, path, poly_d, rect_d, smooth_d, star_points)

GLOW = "#FFE14D"
LOCKED_WOOD = "#A39484"
LOCKED_OUTLINE = "#4E4640"
LOCKED_TEXT = "#E4DDD2"
IRON = "#6E7680"

# Where the signpost stands on screen; the boards are nailed to it.
POST_X = 381


def plank_d(x, y, w, h, point, tip=16, r=5):
    """A board with rounded corners, pointed at one end like a signpost arrow."""
    t, b, l, rt = y, y + h, x, x + w
    m = y + h / 2
    if point == "right":
        return (f"M{l + r},{t} L{rt - tip},{t} L{rt},{m} L{rt - tip},{b} L{l + r},{b} "
                f"Q{l},{b} {l},{b - r} L{l},{t + r} Q{l},{t} {l + r},{t} Z")
    if point == "left":
        return (f"M{l + tip},{t} L{rt - r},{t} Q{rt},{t} {rt},{t + r} L{rt},{b - r} Q{rt},{b} {rt - r},{b} "
                f"L{l + tip},{b} L{l},{m} Z")
    return rect_d(x, y, w, h, r)


def board(doc, d, box, look):
    """A wooden board: bevelled edges, grain, and the glow of a hovered board or the grey of a
    locked one."""
    x, y, w, h = box
    if look == "pressed":
        fill, light, dark, outline = darker(WOOD, 0.12), WOOD, WOOD_DARK, OUTLINE_WOOD
    elif look == "locked":
        fill, light, dark, outline = LOCKED_WOOD, lighter(LOCKED_WOOD, 0.2), darker(LOCKED_WOOD, 0.22), LOCKED_OUTLINE
    elif look == "hover":
        fill, light, dark, outline = lighter(WOOD, 0.18), lighter(WOOD_LIGHT, 0.3), WOOD, OUTLINE_WOOD
    else:
        fill, light, dark, outline = WOOD, WOOD_LIGHT, WOOD_MID, OUTLINE_WOOD
    if look == "hover":
        doc.add(path(d, fill="none", stroke=GLOW, stroke_width=5, stroke_linejoin="round", opacity=0.9))
    doc.add(path(d, fill=dark))
    clip = doc.clip(path(d))
    inner = [path(d, fill=fill, transform="translate(-1.5 -3)"),
             path(rect_d(x, y, w, 3.5), fill=light, opacity=0.9)]
    for i, gy in enumerate((y + h * 0.3, y + h * 0.55, y + h * 0.8)):
        wave = [(x + 4 + k * (w - 8) / 6, gy + (1.2 if (k + i) % 2 else -1.2)) for k in range(7)]
        inner.append(curve(wave, dark, 1, opacity=0.45))
    inner.append(path(ellipse_d(x + w * 0.78, y + h * 0.42, 3.5, 2), fill="none", stroke=dark, stroke_width=1, opacity=0.5))
    doc.add(group(inner, clip_path=clip))
    doc.add(path(d, fill="none", stroke=outline, stroke_width=1.5, stroke_linejoin="round"))


def nails(doc, xs, ys, look):
    colour = "#8C8C8C" if look == "locked" else "#B8C2CC"
    for x in xs:
        for y in ys:
            doc.add(path(ellipse_d(x, y, 2, 2), fill=colour, stroke=OUTLINE_METAL, stroke_width=0.8),
                    path(ellipse_d(x - 0.6, y - 0.6, 0.7, 0.7), fill=WHITE, opacity=0.8))


def padlock(doc, cx, cy):
    doc.add(path(f"M{cx - 5},{cy} L{cx - 5},{cy - 5} A5,5 0 0,1 {cx + 5},{cy - 5} L{cx + 5},{cy}", fill="none",
                 stroke="#4A4E56", stroke_width=2.6))
    doc.add(path(f"M{cx - 5},{cy} L{cx - 5},{cy - 5} A5,5 0 0,1 {cx + 5},{cy - 5} L{cx + 5},{cy}", fill="none",
                 stroke="#B8C2CC", stroke_width=1.2))
    doc.add(blob(doc, rect_d(cx - 8, cy - 1, 16, 13, 2.5), "#E0B030", outline="#6A4A00", sw=1.3, depth=2,
                 highlight=(cx - 4, cy + 2, 2.5, 1.5)))
    doc.add(path(ellipse_d(cx, cy + 4.5, 1.6, 1.6), fill="#4A3000"),
            path(rect_d(cx - 0.7, cy + 5, 1.4, 3.5), fill="#4A3000"))


def chain(doc, x0, y0, x1, y1):
    n = int(math.hypot(x1 - x0, y1 - y0) / 7)
    for i in range(n + 1):
        t = i / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 2.5 * math.sin(t * math.pi)
        rx, ry = (4, 2.4) if i % 2 == 0 else (2.4, 1.6)
        doc.add(path(ellipse_d(x, y, rx, ry), fill="none", stroke="#4A4E56", stroke_width=2.2),
                path(ellipse_d(x, y, rx, ry), fill="none", stroke="#9AA0A8", stroke_width=1))


class Sign:
    """One of the signpost's boards: its picture size, its board and its lettering."""

    def __init__(self, size, box, point, screen_x, lines, nail_ys=(5, -5)):
        self.size = size
        self.box = box
        self.point = point
        self.screen_x = screen_x
        self.lines = lines
        self.nail_ys = nail_ys

    def d(self):
        return plank_d(*self.box, self.point)

    def text_centre(self):
        x, _, w, _ = self.box
        tip = 16
        if self.point == "right":
            return x + (w - tip) / 2 + 2
        if self.point == "left":
            return x + tip + (w - tip) / 2 - 2
        return x + w / 2

    def draw(self, doc, look):
        board(doc, self.d(), self.box, look)
        x, y, w, h = self.box
        post = POST_X - self.screen_x
        nails(doc, [post], [y + n if n > 0 else y + h + n for n in self.nail_ys], look)
        cx = self.text_centre()
        if look == "locked":
            chain(doc, x + 6, y + h * 0.62, x + w - 8, y + h * 0.72)
        for text, baseline, size in self.lines:
            if look == "locked":
                doc.add(lettering(cx, baseline, text, size, fill=LOCKED_TEXT, outline=LOCKED_OUTLINE, sw=2.2))
            elif look == "hover":
                doc.add(lettering(cx, baseline, text, size, fill=WHITE, outline=OUTLINE_WOOD, sw=2.6))
            else:
                doc.add(lettering(cx, baseline, text, size, sw=2.6))
        if look == "locked":
            padlock(doc, x + 20 if self.point == "right" else x + w - 18, y + h * 0.5 - 3)

    def shadow(self, doc):
        doc.add(path(self.d(), fill="#1A1008", opacity=0.32))


START = Sign((220, 80), (3, 4, 212, 64), "right", 273.4, [("Start", 30, 15), ("Adventure!", 56, 24)])
ADVENTURE = Sign((220, 80), (3, 3, 212, 75), "right", 273.4, [("Adventure", 31, 22)], nail_ys=(5,))
# The board sits low in its picture, clear of the level sign's lower edge just above it.
SURVIVAL = Sign((210, 50), (4, 18, 201, 31), "left", 274.1, [("Survival", 40, 19)])
POT_SMASH = Sign((205, 50), (3, 10, 197, 36), "right", 276.8, [("Pot Smash", 35, 20)])
MINI_GAMES = Sign((210, 50), (4, 10, 201, 36), "left", 278.8, [("Mini-Games", 35, 20)])


ENAMEL = "#F6F1E4"
ENAMEL_RED = "#C23A2C"
ENAMEL_OUTLINE = "#6E1A12"


def keep_off(doc):
    """IMAGE_REANIM_SELECTORSCREEN_PUZZLE_BUTTON: no button but the garden's notice, a small enamel
    plate hung from a nail in the post by a wire (the picture's pivot, 105 9, is the nail), red on
    white and chipped, so that nobody takes it for one of the wooden boards that start a game."""
    x, y, w, h = 44, 19, 122, 24
    for cx in (x + 10, x + w - 10):
        doc.add(line([(105, 7), (cx, y + 3)], "#4A4E56", 1.6), line([(105, 7), (cx, y + 3)], "#9AA0A8", 0.7))
    doc.add(path(rect_d(x + 1.5, y + 2, w, h, 4), fill="#1A1008", opacity=0.28))
    doc.add(blob(doc, rect_d(x, y, w, h, 4), ENAMEL, outline=ENAMEL_OUTLINE, sw=1.3, depth=1.6, shade=0.1,
                 highlight=(x + 12, y + 4, 8, 1.4), hl=0.25))
    doc.add(path(rect_d(x + 2.5, y + 2.5, w - 5, h - 5, 2.5), fill="none", stroke=ENAMEL_RED, stroke_width=1.6))
    for cx, cy, r in ((x + w - 9, y + h - 4.5, 1.8), (x + 6, y + 4, 1.3), (x + w * 0.55, y + h - 2.2, 1.1)):
        doc.add(path(ellipse_d(cx, cy, r, r * 0.8), fill="#5A4A3A", opacity=0.75))
    doc.add(lettering(x + w / 2, y + h / 2 + 4.5, "Keep off the lawn!", 12.5, fill=ENAMEL_RED, outline=ENAMEL,
                      sw=0.01, family="Comic Neue"))
    for cx in (x + 10, x + w - 10):
        doc.add(path(ellipse_d(cx, y + 3, 1.5, 1.5), fill="#B8C2CC", stroke=OUTLINE_METAL, stroke_width=0.7))
    doc.add(path(ellipse_d(105, 6, 2.2, 2.2), fill="#8C8C8C", stroke=OUTLINE_METAL, stroke_width=0.8),
            path(ellipse_d(104.3, 5.3, 0.8, 0.8), fill=WHITE, opacity=0.8))


def adventure(doc, look):
    """The level sign: a darker slat hung by one nail at the level line's slope, with the word "Level"
    and the dash on that line; the game sets the area and level digits into it (levelline.py)."""
    ADVENTURE.draw(doc, look)
    # The line keeps the digits' cream in both looks, so that it reads as one.
    light = TEXT_ON_WOOD
    ox, oy = levelline.on_line(0, 0)
    left, top, w, h = -50, -13.5, 81, 15.3
    slat = rect_d(left, top, w, h, 2.5)
    face = lighter(WOOD_DARK, 0.08) if look == "hover" else WOOD_DARK
    doc.add(group([path(slat, fill="#1A1008", opacity=0.3, transform="translate(0.6 1.4)"),
                   path(slat, fill=darker(face, 0.15)),
                   path(rect_d(left, top, w, h - 1.6, 2.5), fill=face),
                   path(rect_d(left + 2, top + 1, w - 4, 1.6, 0.8), fill=WOOD_MID, opacity=0.8),
                   curve([(left + 6, top + h * 0.72), (left + w * 0.5, top + h * 0.66), (left + w - 6, top + h * 0.74)],
                         darker(face, 0.25), 0.9, opacity=0.6),
                   path(slat, fill="none", stroke=OUTLINE_WOOD, stroke_width=1.2, stroke_linejoin="round")]
                  + [path(ellipse_d(u, -6, 1.4, 1.4), fill="#B8C2CC", stroke=OUTLINE_METAL, stroke_width=0.7)
                     for u in (-46,)],
                  transform=f"translate({num(ox)} {num(oy)}) rotate({levelline.ANGLE:.3f})"))
    fx, fy = levelline.on_line(-8.5, 0)
    doc.add(group([lettering(fx, fy, "Level", 15.5, fill=light, anchor="end", sw=2.4)],
                  transform=f"rotate({levelline.ANGLE:.3f} {num(fx)} {num(fy)})"))
    (x0, y0), (x1, y1) = levelline.on_line(4.9, -4.7), levelline.on_line(7.3, -4.7)
    dash = f"M{num(x0)},{num(y0)} L{num(x1)},{num(y1)}"
    doc.add(path(dash, fill="none", stroke=OUTLINE_WOOD, stroke_width=2.2 + 2 * levelline.OUTLINE,
                 stroke_linecap="round"),
            path(dash, fill="none", stroke=light, stroke_width=2.2, stroke_linecap="round"))


CLOUD = "#FFFFFF"
HEDGE = "#4E9A2E"
TRUNK = "#8A5A33"
OUTLINE_TRUNK = "#3E2410"
LEAFY = "#5DB03A"
PATH_STONE = "#D8C8A0"


def cloud(doc, cx, cy, s):
    bumps = [(-22, 4, 14), (-8, -6, 16), (10, -4, 14), (24, 5, 11), (0, 8, 16)]
    d = " ".join(ellipse_d(cx + dx * s, cy + dy * s, r * s, r * s * 0.85) for dx, dy, r in bumps)
    doc.add(path(d, fill=darker(SKY, 0.05)))
    doc.add(path(d, fill=CLOUD, transform="translate(-1 -2)"))


def stripes(doc, top, bottom, colours, bands):
    """The lawn in bands that widen toward the viewer."""
    y = top
    for i in range(bands):
        t = (i + 1) / bands
        nxt = top + (bottom - top) * t ** 1.6
        doc.add(path(rect_d(0, y, doc.width, nxt - y + 0.5), fill=colours[i % 2]))
        y = nxt


def backdrop(doc):
    """IMAGE_REANIM_SELECTORSCREEN_BG: sky, far hedges, the fence and the lawn with its path."""
    doc.add(path(rect_d(0, 0, 540, 405), fill=SKY))
    doc.add(path(rect_d(0, 0, 540, 60), fill=lighter(SKY, -0.0) if False else darker(SKY, 0.06)))
    doc.add(path(rect_d(0, 60, 540, 40), fill=darker(SKY, 0.03)))
    for cx, cy, s in ((70, 40, 1.1), (250, 28, 0.8), (470, 70, 1.0), (360, 120, 0.7), (150, 150, 0.6)):
        cloud(doc, cx, cy, s)
    hills = [(-20, 235), (40, 200), (110, 215), (170, 190), (240, 210), (320, 185), (400, 205), (470, 180),
             (560, 200), (560, 260), (-20, 260)]
    doc.add(blob(doc, smooth_d(hills, tension=0.6), "#7FB8A0", outline=False, shade=0.12, depth=4))
    trees = [(-20, 250), (30, 222), (80, 232), (130, 215), (190, 230), (250, 212), (310, 228), (370, 214),
             (430, 230), (490, 212), (560, 226), (560, 270), (-20, 270)]
    doc.add(blob(doc, smooth_d(trees, tension=0.7), HEDGE, outline=darker(HEDGE, 0.45), sw=2, depth=5))
    stripes(doc, 248, 405, [GRASS, GRASS_DARK], 7)
    doc.add(line([(0, 248), (540, 248)], GRASS_SHADE, 2))
    for x in range(-4, 545, 22):
        doc.add(blob(doc, poly_d([(x, 262), (x, 236), (x + 6, 229), (x + 12, 236), (x + 12, 262)]), "#F4EEDC",
                     outline="#8A7A5A", sw=1.5, depth=2, shade=0.15))
    doc.add(blob(doc, rect_d(-5, 240, 550, 5, 1), "#F4EEDC", outline="#8A7A5A", sw=1.5, depth=1, shade=0.15))
    doc.add(blob(doc, rect_d(-5, 252, 550, 5, 1), "#F4EEDC", outline="#8A7A5A", sw=1.5, depth=1, shade=0.15))
    doc.add(path(rect_d(0, 262, 540, 6), fill=GRASS_SHADE, opacity=0.6))
    walk = "M238,300 C226,330 196,360 168,405 L344,405 C318,362 292,330 278,300 Z"
    doc.add(blob(doc, walk, PATH_STONE, outline="#8A7A5A", sw=2, depth=4, shade=0.12))
    for x, y, rx in ((255, 318, 9), (242, 338, 11), (270, 342, 10), (230, 365, 13), (262, 368, 12),
                     (296, 370, 11), (210, 393, 14), (250, 396, 15), (292, 397, 14), (326, 399, 10)):
        doc.add(blob(doc, ellipse_d(x, y, rx, rx * 0.45), darker(PATH_STONE, 0.08), outline=darker(PATH_STONE, 0.35),
                     sw=1, depth=1.2, shade=0.12))
    for x, y in ((40, 300), (120, 330), (380, 300), (460, 330), (80, 380), (420, 395), (500, 280), (150, 280)):
        for k in (-4, 0, 4):
            doc.add(line([(x + k, y), (x + k * 1.6, y - 7 + abs(k))], GRASS_SHADE, 1.5))


def tree(doc):
    """IMAGE_REANIM_SELECTORSCREEN_BG_LEFT: the old tree at the left, its branch reaching over the
    lawn for the welcome sign, and the bushes at its foot."""
    trunk = ("M22,405 C30,380 34,330 36,260 C38,200 34,150 44,110 C52,86 70,70 92,62 L150,44 C168,39 180,37 188,38 "
             "C194,40 194,48 188,50 C172,52 158,56 140,64 C112,76 92,90 84,120 C78,150 80,220 84,280 "
             "C88,340 100,380 118,405 Z")
    doc.add(blob(doc, trunk, TRUNK, outline=OUTLINE_TRUNK, sw=2, depth=6, highlight=(44, 200, 2.5, 40), hl=0.1))
    for pts in (((48, 160), (52, 210), (50, 260)), ((70, 300), (66, 340), (72, 380)), ((110, 70), (140, 58))):
        doc.add(curve(list(pts), darker(TRUNK, 0.35), 1.5, opacity=0.8))
    doc.add(blob(doc, ellipse_d(62, 230, 7, 10), darker(TRUNK, 0.45), outline=OUTLINE_TRUNK, sw=1.5, shade=0))
    canopy = [(-10, 0), (60, -10), (130, -6), (170, 4), (186, 22), (160, 34), (120, 30), (96, 50), (70, 52),
              (50, 70), (22, 74), (0, 90), (-10, 80)]
    doc.add(blob(doc, smooth_d(canopy, tension=0.8), LEAFY, outline=darker(LEAFY, 0.5), sw=2, depth=6,
                 highlight=(60, 14, 30, 8), hl=0.12))
    for x, y in ((30, 30), (80, 18), (120, 14), (150, 22), (50, 56), (14, 66)):
        doc.add(curve([(x - 8, y + 3), (x, y - 2), (x + 8, y + 3)], darker(LEAFY, 0.35), 1.5))
    bush = [(-10, 340), (20, 318), (52, 330), (80, 312), (120, 326), (160, 318), (196, 340), (200, 405), (-10, 405)]
    doc.add(blob(doc, smooth_d(bush, tension=0.7), GREEN_DARK, outline=OUTLINE_GREEN, sw=2, depth=5,
                 highlight=(60, 330, 18, 6), hl=0.12))
    for x, y, c in ((24, 350, "#F08AB4"), (70, 338, "#FFE14D"), (118, 352, "#F08AB4"), (160, 342, "#FFFFFF"),
                    (46, 382, "#FFE14D"), (140, 384, "#FFFFFF")):
        doc.add(path(poly_d(star_points(x, y, 4.5, 2, 5)), fill=c, stroke=darker(c, 0.5), stroke_width=0.8))
        doc.add(path(ellipse_d(x, y, 1.4, 1.4), fill="#E08A00"))


def signpost(doc):
    """IMAGE_REANIM_SELECTORSCREEN_BG_RIGHT: the signpost the menu's boards are nailed to, a hedge at
    the right edge and tufts round the post's foot (low, so the sound and music boxes stay clear)."""
    hedge = [(140, 405), (136, 300), (150, 250), (170, 226), (200, 214), (210, 405)]
    doc.add(blob(doc, smooth_d(hedge, tension=0.6), HEDGE, outline=OUTLINE_GREEN, sw=2, depth=5,
                 highlight=(170, 250, 10, 20), hl=0.12))
    x = POST_X - 340
    doc.add(blob(doc, ellipse_d(x + 1, 392, 34, 9), "#7A4E2C", outline="#3E2410", sw=1.5, depth=2, shade=0.15))
    post = rect_d(x - 11, 26, 22, 366, 3)
    doc.add(blob(doc, post, TRUNK, outline=OUTLINE_TRUNK, sw=2, depth=5, highlight=(x - 6, 120, 2, 60), hl=0.15))
    for y in (90, 170, 250, 330):
        doc.add(curve([(x - 6, y), (x - 3, y + 12), (x - 6, y + 24)], darker(TRUNK, 0.35), 1.2))
    doc.add(blob(doc, poly_d([(x - 16, 28), (x, 12), (x + 16, 28)]), "#C0503A", outline="#5A1A10", sw=1.5, depth=2))
    for k in (-14, -6, 4, 12, 20):
        doc.add(line([(x + k, 396), (x + k * 1.3, 386 - abs(k) * 0.3)], GRASS_SHADE, 1.8))


def shed(doc):
    """IMAGE_REANIM_SELECTORSCREEN_BG_CENTER: the potting shed, with its window box, door, pots and
    watering can."""
    doc.add(path(ellipse_d(120, 286, 112, 10), fill="#000000", opacity=0.22))
    wall = rect_d(34, 96, 176, 188, 3)
    doc.add(blob(doc, wall, "#7FB8C8", outline="#2A5A6A", sw=2, depth=6))
    clip = doc.clip(path(wall))
    doc.add(group([line([(x, 96), (x, 284)], "#4F8A9A", 1.2, opacity=0.6) for x in range(48, 210, 16)],
                  clip_path=clip))
    roof = poly_d([(20, 104), (122, 28), (224, 104), (214, 114), (122, 44), (30, 114)])
    doc.add(blob(doc, poly_d([(22, 102), (122, 26), (222, 102)]), "#C0503A", outline="#5A1A10", sw=2, depth=5,
                 highlight=(100, 50, 20, 6), hl=0.15))
    doc.add(blob(doc, roof, "#F4EEDC", outline="#6A5A3A", sw=1.5, depth=1.5, shade=0.1))
    doc.add(blob(doc, ellipse_d(122, 74, 17, 17), "#F4EEDC", outline="#6A5A3A", sw=1.5, depth=1.5, shade=0.1))
    doc.add(blob(doc, ellipse_d(122, 74, 12.5, 12.5), "#CFEFFF", outline="#2A5A6A", sw=1.5, depth=3,
                 highlight=(117, 69, 4, 3), hl=0.2))
    doc.add(line([(122, 62), (122, 86)], "#F4EEDC", 2), line([(110, 74), (134, 74)], "#F4EEDC", 2))
    door = rect_d(98, 168, 50, 116, 4)
    doc.add(blob(doc, door, WOOD, outline=OUTLINE_WOOD, sw=1.8, depth=4, highlight=(108, 180, 4, 30), hl=0.12))
    doc.add(path(ellipse_d(140, 228, 3, 3), fill="#E0B030", stroke="#6A4A00", stroke_width=1))
    for y in (196, 256):
        doc.add(line([(102, y), (144, y)], WOOD_MID, 1.5))
    window = rect_d(48, 140, 36, 32, 2)
    doc.add(blob(doc, window, "#CFEFFF", outline="#2A5A6A", sw=1.8, depth=3, highlight=(55, 147, 5, 4), hl=0.2))
    doc.add(line([(66, 140), (66, 172)], "#F4EEDC", 2.5), line([(48, 156), (84, 156)], "#F4EEDC", 2.5))
    box = rect_d(42, 172, 48, 12, 2)
    for x, c in ((50, "#F08AB4"), (62, "#FFE14D"), (74, "#E0483A"), (84, "#FFFFFF")):
        doc.add(path(ellipse_d(x, 168, 5, 4), fill=GREEN, stroke=OUTLINE_GREEN, stroke_width=1))
        doc.add(path(poly_d(star_points(x, 165, 4, 1.8, 5)), fill=c, stroke=darker(c, 0.5), stroke_width=0.8))
    doc.add(blob(doc, box, WOOD, outline=OUTLINE_WOOD, sw=1.5, depth=2))
    for x, y, s in ((170, 266, 1.0), (190, 272, 0.8), (58, 268, 0.9)):
        pot = poly_d([(x - 11 * s, y - 18 * s), (x + 11 * s, y - 18 * s), (x + 8 * s, y), (x - 8 * s, y)])
        doc.add(path(ellipse_d(x, y - 22 * s, 10 * s, 8 * s), fill=GREEN, stroke=OUTLINE_GREEN, stroke_width=1.2))
        doc.add(blob(doc, pot, "#D8703A", outline="#6A2A10", sw=1.5, depth=2))
        doc.add(blob(doc, rect_d(x - 12 * s, y - 21 * s, 24 * s, 5 * s, 1.5), "#E88A50", outline="#6A2A10", sw=1.2, depth=1))
    can = "M180,230 L204,230 L206,262 L178,262 Z"
    doc.add(line([(204, 240), (222, 226)], "#4A525C", 4), line([(204, 240), (222, 226)], "#7FA0B8", 2))
    doc.add(blob(doc, can, "#7FA0B8", outline="#2A4A5A", sw=1.5, depth=3, highlight=(185, 238, 3, 8), hl=0.2))
    doc.add(path("M184,230 C184,214 200,214 200,230", fill="none", stroke="#2A4A5A", stroke_width=3))


def hanging_sign(doc, box, lines, pressed=False, ropes=True):
    x, y, w, h = box
    if ropes:
        for rx in (x + 24, x + w - 24):
            doc.add(line([(rx, 0), (rx, y + 6)], "#6A4A20", 2.6), line([(rx, 0), (rx, y + 6)], "#C8A878", 1.2))
    d = rect_d(x, y, w, h, 7)
    board(doc, d, box, "pressed" if pressed else "up")
    if ropes:
        nails(doc, [x + 24, x + w - 24], [y + 6], "up")
    for text, baseline, size in lines:
        doc.add(lettering(x + w / 2 + (1 if pressed else 0), baseline + (1 if pressed else 0), text, size, sw=2.4))


def flower(doc, petal, centre, kind):
    """A garden flower on its stem, its foot at the bottom middle."""
    doc.add(curve([(15, 29.5), (14, 22), (15, 14)], OUTLINE_GREEN, 3.2), curve([(15, 29.5), (14, 22), (15, 14)], GREEN, 1.6))
    doc.add(blob(doc, "M14,26 C8,24 4,20 3,16 C9,16 13,20 14,26 Z", GREEN, outline=OUTLINE_GREEN, sw=1.1, depth=1.2))
    doc.add(blob(doc, "M15,24 C21,22 25,18 27,14 C21,14 17,18 15,24 Z", GREEN_DARK, outline=OUTLINE_GREEN, sw=1.1, depth=1.2))
    if kind == "tulip":
        d = "M7,5 L11,9 L15,3 L19,9 L23,5 C24,12 21,17 15,17 C9,17 6,12 7,5 Z"
        doc.add(blob(doc, d, petal, outline=darker(petal, 0.55), sw=1.2, depth=2, highlight=(11, 10, 2, 3)))
    else:
        n = 8 if kind == "daisy" else 5
        r = 4.6 if kind == "daisy" else 5.2
        for i in range(n):
            a = math.radians(i * 360 / n - 90)
            px, py = 15 + 6.2 * math.cos(a), 9.5 + 6.2 * math.sin(a)
            doc.add(blob(doc, ellipse_d(px, py, r * 0.62, r * 0.62), petal, outline=darker(petal, 0.5), sw=1, depth=0.8,
                         shade=0.12))
        doc.add(blob(doc, ellipse_d(15, 9.5, 3.6, 3.6), centre, outline=darker(centre, 0.5), sw=1, depth=1))


def leaf(doc, colour, bend, length=26):
    """A single leaf lying along the picture, its stalk at the left."""
    tip = 2 + length
    d = f"M3,10 C9,{2 - bend} {tip - 6},{3 - bend} {tip},{9 - bend} C{tip - 6},{15 - bend} 9,{18 - bend} 3,10 Z"
    doc.add(blob(doc, d, colour, outline=darker(colour, 0.55), sw=1.2, depth=2, highlight=(11, 7 - bend / 2, 4, 1.5)))
    doc.add(curve([(3, 10), (12, 9 - bend / 2), (tip - 3, 9 - bend)], darker(colour, 0.4), 0.9))
    doc.add(line([(0.8, 11), (3, 10)], darker(colour, 0.5), 1.3))


def leaf_cluster(doc):
    """IMAGE_REANIM_SELECTORSCREEN_LEAVES: a spray of ivy leaves for the top of the signpost."""
    doc.add(curve([(4, 52), (40, 40), (80, 30), (116, 12)], "#3E6A20", 2))
    spots = [(12, 46, -30, GREEN), (26, 40, 20, GREEN_DARK), (40, 32, -40, "#8AD060"), (54, 36, 30, GREEN),
             (68, 26, -20, GREEN_DARK), (82, 28, 35, "#8AD060"), (96, 18, -30, GREEN), (108, 14, 25, GREEN_DARK),
             (30, 50, 60, GREEN_DARK), (62, 42, 70, GREEN), (90, 34, 65, GREEN_DARK)]
    for x, y, a, c in spots:
        d = f"M{x},{y} C{x - 6},{y - 6} {x - 4},{y - 14} {x},{y - 16} C{x + 4},{y - 14} {x + 6},{y - 6} {x},{y} Z"
        doc.add(group([blob(doc, d, c, outline=darker(c, 0.55), sw=1.1, depth=1.5)], transform=f"rotate({a} {x} {y})"))


PICTURES = {
    "IMAGE_REANIM_SELECTORSCREEN_BG": backdrop,
    "IMAGE_REANIM_SELECTORSCREEN_BG_LEFT": tree,
    "IMAGE_REANIM_SELECTORSCREEN_BG_RIGHT": signpost,
    "IMAGE_REANIM_SELECTORSCREEN_BG_CENTER": shed,
    "IMAGE_REANIM_SELECTORSCREEN_WOODSIGN1": lambda doc: hanging_sign(
        doc, (4, 22, 192, 54), [("Welcome,", 42, 15), ("Gardener!", 66, 21)]),
    "IMAGE_REANIM_SELECTORSCREEN_WOODSIGN2": lambda doc: hanging_sign(doc, (3, 3, 154, 34), [("Sunny day!", 26, 15)],
                                                                      ropes=False),
    "IMAGE_REANIM_SELECTORSCREEN_WOODSIGN2_PRESS": lambda doc: hanging_sign(
        doc, (3, 3, 154, 34), [("Sunny day!", 26, 15)], pressed=True, ropes=False),
    "IMAGE_REANIM_SELECTORSCREEN_WOODSIGN3": lambda doc: hanging_sign(doc, (3, 3, 114, 34), [("Hello!", 26, 15)],
                                                                      ropes=False),
    "IMAGE_REANIM_SELECTORSCREEN_FLOWER1": lambda doc: flower(doc, "#E0483A", None, "tulip"),
    "IMAGE_REANIM_SELECTORSCREEN_FLOWER2": lambda doc: flower(doc, "#FFFFFF", "#FFC21A", "daisy"),
    "IMAGE_REANIM_SELECTORSCREEN_FLOWER3": lambda doc: flower(doc, "#9B6BC9", "#FFE14D", "pansy"),
    "IMAGE_REANIM_SELECTORSCREEN_LEAF1": lambda doc: leaf(doc, GREEN, 0),
    "IMAGE_REANIM_SELECTORSCREEN_LEAF2": lambda doc: leaf(doc, GREEN_DARK, 3),
    "IMAGE_REANIM_SELECTORSCREEN_LEAF3": lambda doc: leaf(doc, "#8AD060", -3, 22),
    "IMAGE_REANIM_SELECTORSCREEN_LEAF4": lambda doc: leaf(doc, "#B8C84A", 2, 24),
    "IMAGE_REANIM_SELECTORSCREEN_LEAF5": lambda doc: leaf(doc, "#E0A040", -2, 20),
    "IMAGE_REANIM_SELECTORSCREEN_LEAVES": leaf_cluster,
    "IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON1": lambda doc: START.draw(doc, "up"),
    "IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_HIGHLIGHT": lambda doc: START.draw(doc, "hover"),
    "IMAGE_REANIM_SELECTORSCREEN_SHADOW_STARTADVENTURE": START.shadow,
    "IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON": lambda doc: adventure(doc, "up"),
    "IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_HIGHLIGHT": lambda doc: adventure(doc, "hover"),
    "IMAGE_REANIM_SELECTORSCREEN_SHADOW_ADVENTURE": ADVENTURE.shadow,
    "IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON": lambda doc: SURVIVAL.draw(doc, "up"),
    "IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_HIGHLIGHT": lambda doc: SURVIVAL.draw(doc, "hover"),
    "IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON_LOCKED": lambda doc: SURVIVAL.draw(doc, "locked"),
    "IMAGE_REANIM_SELECTORSCREEN_SHADOW_SURVIVAL": SURVIVAL.shadow,
    "IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON": lambda doc: POT_SMASH.draw(doc, "up"),
    "IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_HIGHLIGHT": lambda doc: POT_SMASH.draw(doc, "hover"),
    "IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON_LOCKED": lambda doc: POT_SMASH.draw(doc, "locked"),
    "IMAGE_REANIM_SELECTORSCREEN_SHADOW_CHALLENGE": POT_SMASH.shadow,
    "IMAGE_REANIM_SELECTORSCREEN_VUZUZODIDUZ_BUTTON": lambda doc: MINI_GAMES.draw(doc, "up"),
    "IMAGE_REANIM_SELECTORSCREEN_VUZUZODIDUZ_HIGHLIGHT": lambda doc: MINI_GAMES.draw(doc, "hover"),
    "IMAGE_REANIM_SELECTORSCREEN_VUZUZODIDUZ_BUTTON_LOCKED": lambda doc: MINI_GAMES.draw(doc, "locked"),
    "IMAGE_REANIM_SELECTORSCREEN_SHADOW_RAVIRARUZ": MINI_GAMES.shadow,
    "IMAGE_REANIM_SELECTORSCREEN_PUZZLE_BUTTON": keep_off,
}
