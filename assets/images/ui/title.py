"""The title screen: the game's name in our own lettering, the picture behind it, the loading bar
(a strip of soil the grass grows over) and the studio's logo.

The code lays the title screen out in fixed places: the logo at (33.75, 20.25), the soil strip
at (164.7, 365.175), the grass at (162, 353.025), revealed from the left, and the loading label,
which draws only its text, in (162, 364.5, 212, 34): on the soil. The title picture frames the
bar in a wooden sign and keeps the area above the bar clear, where sprouts pop up as it fills."""

import math

import characters
import kit
import lettering
from kit import (Doc, board, circle, ellipse, group, label, leaf, line, nail, path, poly, rect, sun,
                 OUTLINE_WOOD, WOOD, WOOD_LIGHT, WOOD_MID, WOOD_DARK, WOOD_DEEP, SANDED, SANDED_LIGHT,
                 GREEN, GREEN_DARK, GREEN_LIGHT, OUTLINE_GREEN, SUN, SUN_DEEP, SUN_GLOW, OUTLINE_SUN, SKY,
                 GRASS, GRASS_DARK, GRASS_SHADE, TEXT_ON_WOOD, PUPIL)

NAME = ("SPROUT", "SQUAD")


def letters(word, x, baseline, h, w, stroke, tilt, bounce):
    """Each letter's centre lines, placed and tipped a little this way and that."""
    out, pen = [], x
    for i, ch in enumerate(word):
        glyph, advance = lettering.GLYPHS[ch]
        lw = w * advance
        dy = bounce[i % len(bounce)]
        ds = [lettering._scaled(d, pen, baseline - h + dy, w, h) for d in glyph]
        cx, cy = pen + lw / 2, baseline - h / 2 + dy
        out.append((ds, tilt[i % len(tilt)], cx, cy))
        pen += lw + stroke * 0.92
    return out, pen - x


def paint_word(placed, stroke, fill, outline, highlight, rim=kit.TEXT_ON_WOOD, rim_width=3.2,
               shadow=(3, 4, "#2A1A08")):
    """Letters in the sticker style: a soft shadow, a cream rim, a dark outline, the fill and a
    highlight along each stroke's upper left."""
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    ow = 3.4
    layers = {"shadow": [], "rim": [], "outline": [], "fill": [], "shade": [], "light": []}
    for ds, angle, cx, cy in placed:
        t = f"rotate({kit.num(angle)} {kit.num(cx)} {kit.num(cy)})"
        layers["shadow"].append(group([path(d, stroke=shadow[2], stroke_width=stroke + 2 * (ow + rim_width),
                                             **common) for d in ds], transform=t))
        layers["rim"].append(group([path(d, stroke=rim, stroke_width=stroke + 2 * (ow + rim_width), **common)
                                    for d in ds], transform=t))
        layers["outline"].append(group([path(d, stroke=outline, stroke_width=stroke + 2 * ow, **common)
                                        for d in ds], transform=t))
        layers["fill"].append(group([path(d, stroke=fill[0], stroke_width=stroke, **common) for d in ds],
                                    transform=t))
        layers["shade"].append(group([path(d, stroke=fill[1], stroke_width=stroke * 0.42, **common) for d in ds],
                                     transform=t + f" translate({kit.num(stroke * 0.24)} {kit.num(stroke * 0.26)})"))
        layers["light"].append(group([path(d, stroke=highlight, stroke_width=stroke * 0.17, **common)
                                      for d in ds], opacity=0.75,
                                     transform=t + f" translate({kit.num(-stroke * 0.2)} {kit.num(-stroke * 0.22)})"))
    return layers


def logo():
    doc = Doc(472, 118, "IMAGE_HIX_LOGO: the game's name, drawn at (33.75, 20.25) over the title picture")
    h, w, stroke = 52, 25, 13.5
    first, w1 = letters(NAME[0], 0, 0, h, w, stroke, (-5, 3, -2, 4, -3, 5), (0, -3, 1, -4, 0, -2))
    second, w2 = letters(NAME[1], 0, 0, h, w, stroke, (4, -3, 3, -4, 2), (-2, 1, -3, 0, -2))
    space = 20
    total = w1 + space + w2 - stroke * 0.92
    x0 = (472 - total) / 2 + 2
    baseline = 94

    def place(placed, dx):
        return [([_shift(d, dx, baseline) for d in ds], a, cx + dx, cy + baseline) for ds, a, cx, cy in placed]

    first = place(first, x0)
    second = place(second, x0 + w1 + space)
    green = paint_word(first, stroke, (GREEN, GREEN_DARK), OUTLINE_GREEN, "#C8F0A8")
    gold = paint_word(second, stroke, (SUN, SUN_DEEP), "#8A4A10", "#FFF8D0")
    doc.add(group(green["shadow"] + gold["shadow"], transform="translate(3 4)", opacity=0.35))
    for key in ("rim", "outline", "fill"):
        doc.add(group(green[key] + gold[key]))
    doc.add(group(green["shade"] + gold["shade"], opacity=0.55))
    doc.add(group(green["light"] + gold["light"]))
    # A sprout grows from the top of the O.
    _, _, o_cx, o_cy = first[3]
    sx, sy = o_cx, o_cy - h / 2 - 7
    stem = (f"M{kit.num(sx)} {kit.num(sy + 6)} Q{kit.num(sx - 1)} {kit.num(sy - 4)} {kit.num(sx + 1)} "
            f"{kit.num(sy - 10)}")
    doc.add(path(stem, fill="none", stroke=OUTLINE_GREEN, stroke_width=5, stroke_linecap="round"))
    doc.add(path(stem, fill="none", stroke=GREEN, stroke_width=2.6, stroke_linecap="round"))
    doc.add(leaf(sx + 1, sy - 9, 20, 7.5, -35, fill=GREEN, stroke=1.6))
    doc.add(leaf(sx + 0.5, sy - 7, 17, 6.5, 205, fill=GREEN_DARK, stroke=1.6))
    return doc


def sunburst(cx, cy, rays, colour, radius=800, offset=0):
    out = []
    for i in range(rays):
        a0 = math.radians(offset + i * 360 / rays)
        a1 = math.radians(offset + (i + 0.5) * 360 / rays)
        out.append(kit.poly([(cx, cy), (cx + radius * math.cos(a0), cy + radius * math.sin(a0)),
                             (cx + radius * math.cos(a1), cy + radius * math.sin(a1))], fill=colour))
    return out


def cloud(cx, cy, s):
    puffs = [(-22, 4, 14), (-6, -6, 18), (14, -2, 15), (28, 6, 10), (4, 8, 14)]
    out = [ellipse(cx + 2 * s, cy + 12 * s, 40 * s, 6 * s, fill="#84C4DE", opacity=0.6)]
    out += [circle(cx + x * s, cy + y * s, r * s, fill="#FFFFFF") for x, y, r in puffs]
    out.append(circle(cx - 9 * s, cy - 10 * s, 7 * s, fill="#FFFFFF"))
    out.append(ellipse(cx - 10 * s, cy - 12 * s, 6 * s, 3 * s, fill="#F2FAFF"))
    return out


def hills():
    return [path("M-10 232 Q60 170 150 196 Q230 214 300 186 Q380 156 460 190 Q510 210 560 188 L560 260 L-10 260 Z",
                 fill="#8CCB6A", stroke="#5E9A44", stroke_width=1.5),
            path("M-10 240 Q90 204 190 224 Q300 242 400 214 Q480 196 560 222 L560 270 L-10 270 Z", fill="#74B852",
                 stroke="#4E8A36", stroke_width=1.5)]


def house():
    """The player's house at the left edge: siding, a window with a flower box, the roof."""
    siding, trim, roof, roof_dark = "#F3DC98", "#FFF8E6", "#C4553A", "#8E3424"
    out = [rect(-12, 168, 118, 140, 0, fill=siding, stroke="#8A6A3A", stroke_width=2)]
    for y in range(180, 306, 11):
        out.append(line(-12, y, 106, y, stroke="#D9BE74", stroke_width=1.2))
    out.append(rect(96, 168, 12, 140, 0, fill=trim, stroke="#8A6A3A", stroke_width=1.5))
    # The window and its flower box.
    out.append(rect(22, 196, 56, 50, 3, fill=trim, stroke="#8A6A3A", stroke_width=2))
    out.append(rect(28, 202, 44, 38, 1, fill="#BFE6F6", stroke="#8A6A3A", stroke_width=1.5))
    out.append(path("M32 236 L46 206 M44 236 L58 206", stroke="#FFFFFF", stroke_width=3, opacity=0.7))
    out.append(line(50, 202, 50, 240, stroke="#8A6A3A", stroke_width=2))
    out.append(line(28, 221, 72, 221, stroke="#8A6A3A", stroke_width=2))
    out.append(rect(18, 246, 64, 10, 2, fill=WOOD, stroke=OUTLINE_WOOD, stroke_width=1.5))
    for i, x in enumerate(range(24, 80, 9)):
        out.append(circle(x, 244, 3.2, fill=(kit.RED, SUN_DEEP, "#E870A8")[i % 3], stroke="#8A3A20", stroke_width=0.8))
    # Roof and gutter.
    out.append(path("M-20 172 L48 112 L122 172 Z", fill=roof, stroke=roof_dark, stroke_width=2, stroke_linejoin="round"))
    for k in range(1, 5):
        y = 112 + k * 14
        half = (y - 112) * 74 / 60
        out.append(line(48 - half + 4, y, 48 + half - 4, y, stroke=roof_dark, stroke_width=1.2, opacity=0.6))
    out.append(rect(-20, 168, 146, 8, 3, fill=trim, stroke="#8A6A3A", stroke_width=1.5))
    out.append(rect(6, 120, 14, 34, 1, fill="#B0685A", stroke=roof_dark, stroke_width=1.5))
    out.append(rect(3, 116, 20, 6, 1.5, fill="#9A5648", stroke=roof_dark, stroke_width=1.5))
    return out


def fence(x0, x1, top, bottom):
    out = [rect(x0, top + 12, x1 - x0, 6, 1, fill="#F4F0E4", stroke="#9A9486", stroke_width=1.2),
           rect(x0, bottom - 16, x1 - x0, 6, 1, fill="#F4F0E4", stroke="#9A9486", stroke_width=1.2)]
    for x in range(int(x0), int(x1), 17):
        out.append(path(f"M{x} {bottom} L{x} {top + 6} L{x + 5.5} {top} L{x + 11} {top + 6} L{x + 11} {bottom} Z",
                        fill="#FBF8F0", stroke="#9A9486", stroke_width=1.4, stroke_linejoin="round"))
        out.append(rect(x + 8, top + 8, 2, bottom - top - 10, 1, fill="#E2DCCC"))
    return out


def hedge(x0, x1, y):
    out = []
    for i, x in enumerate(range(int(x0), int(x1) + 30, 34)):
        r = 20 + (i * 7) % 9
        out.append(circle(x, y + 8 - (i * 5) % 8, r, fill=GREEN_DARK, stroke=OUTLINE_GREEN, stroke_width=1.5))
        out.append(circle(x - r * 0.35, y + 2 - (i * 5) % 8, r * 0.35, fill=GREEN, opacity=0.7))
    return out


def lawn():
    bands = [246, 268, 294, 324, 360, 406]
    out = [rect(-2, 238, 544, 170, 0, fill=GRASS)]
    for i in range(len(bands) - 1):
        if i % 2 == 0:
            out.append(rect(-2, bands[i], 544, bands[i + 1] - bands[i], 0, fill=GRASS_DARK))
    out.append(rect(-2, 238, 544, 3, 0, fill=GRASS_SHADE, opacity=0.6))
    for i in range(26):
        x = (i * 83 + 17) % 540
        y = 252 + (i * 47) % 150
        h = 4 + (i % 3)
        out.append(path(f"M{x} {y} l-2 -{h} M{x + 3} {y} l0 -{h + 2} M{x + 6} {y} l2 -{h}", fill="none",
                        stroke=GRASS_SHADE if i % 2 else "#8ED65E", stroke_width=1.4, stroke_linecap="round"))
    return out


def planter():
    """The wooden trough the loading bar's soil lies in, its top left open for the grass."""
    out = [ellipse(270, 403, 132, 6, fill="#000000", opacity=0.25)]
    out.append(rect(148, 356, 244, 47, 10, fill=WOOD_DEEP, stroke=OUTLINE_WOOD, stroke_width=2))
    out.append(rect(150, 356, 240, 5, 3, fill=WOOD_MID))
    out.append(rect(157, 361, 226, 37, 6, fill="#3E2412"))
    for x in (148, 378):
        out.append(rect(x, 352, 14, 51, 5, fill=WOOD, stroke=OUTLINE_WOOD, stroke_width=2))
        out.append(rect(x + 3, 355, 3.5, 44, 1.7, fill=WOOD_LIGHT, opacity=0.8))
        out.extend(nail(x + 7, 362, 2))
        out.extend(nail(x + 7, 393, 2))
    out.append(rect(160, 397, 220, 6, 2, fill=WOOD, stroke=OUTLINE_WOOD, stroke_width=1.5))
    for x, a in ((146, 200), (394, -20)):
        out.append(leaf(x, 372, 18, 6.5, a, fill=GREEN, stroke=1.4))
        out.append(leaf(x, 380, 15, 5.5, a + (20 if a > 90 else -20), fill=GREEN_DARK, stroke=1.4))
    return out


def flowers():
    out = []
    for x, y, c in ((128, 372, "#E870A8"), (112, 392, SUN), (420, 384, kit.RED), (508, 396, "#E870A8"),
                    (232, 262, SUN), (330, 270, "#FFFFFF"), (24, 290, "#FFFFFF")):
        out.append(line(x, y, x, y + 8, stroke=OUTLINE_GREEN, stroke_width=1.6))
        for k in range(5):
            a = math.radians(k * 72)
            out.append(circle(x + 3.2 * math.cos(a), y + 3.2 * math.sin(a), 2.6, fill=c, stroke="#8A5A33",
                              stroke_width=0.6))
        out.append(circle(x, y, 1.8, fill=SUN_DEEP))
    return out


def title_picture():
    doc = Doc(540, 405, "IMAGE_TITLESCREEN: the title picture behind the game's name and the loading bar")
    doc.add(rect(0, 0, 540, 405, 0, fill=SKY))
    glow = doc.uid("g")
    doc.define(f'<radialGradient id="{glow}" cx="270" cy="84" r="260" gradientUnits="userSpaceOnUse">'
               f'<stop offset="0" stop-color="{SUN_GLOW}" stop-opacity="0.9"/>'
               f'<stop offset="1" stop-color="{SUN_GLOW}" stop-opacity="0"/></radialGradient>')
    doc.add(group(sunburst(270, 84, 18, "#B9E6F6", offset=-5)))
    doc.add(circle(270, 84, 260, fill=f"url(#{glow})"))
    for cx, cy, s in ((64, 170, 0.9), (486, 150, 1.0), (300, 176, 0.6), (176, 150, 0.5)):
        doc.add(*cloud(cx, cy, s))
    doc.add(*hills())
    doc.add(*hedge(110, 540, 206))
    doc.add(*fence(104, 548, 196, 244))
    doc.add(*lawn())
    doc.add(*house())
    doc.add(*flowers())
    doc.add(characters.placed(characters.sun_flower(0.85), 190, 318, 0.85))
    doc.add(characters.placed(characters.pea_shooter(0.95), 96, 350, 0.95))
    doc.add(characters.placed(characters.wall_nut(0.72), 34, 398, 0.72))
    doc.add(characters.placed(characters.zombie(0.62, "cone", 4), 520, 300, 0.62))
    doc.add(characters.placed(characters.zombie(0.9), 452, 372, 0.9))
    doc.add(*planter())
    return doc


def loadbar_dirt():
    doc = Doc(212, 30, "IMAGE_LOADBAR_DIRT: the loading bar's soil; the loading label is written on it")
    top = "M2 7 Q10 2 22 4 Q40 1.5 58 4 Q80 1.5 104 3.5 Q128 1 150 3.5 Q172 1.5 190 4 Q204 2 210 7"
    doc.add(path(top + " L210 22 Q210 28 203 28 L9 28 Q2 28 2 22 Z", fill="#5A361B", stroke="#3A200C",
                 stroke_width=1.5, stroke_linejoin="round"))
    doc.add(path(top + " L210 11 Q150 8 106 10 Q50 8 2 11 Z", fill="#6E4424"))
    for i in range(16):
        x = 10 + (i * 53) % 192
        y = 14 + (i * 29) % 11
        r = 1.2 + (i % 3) * 0.6
        doc.add(ellipse(x, y, r * 1.4, r, fill="#4A2A14" if i % 2 else "#7A5030"))
    for x, y in ((30, 23), (120, 24), (176, 22)):
        doc.add(ellipse(x, y, 2.6, 1.8, fill=kit.STONE, stroke=kit.OUTLINE_STONE, stroke_width=0.7))
    return doc


def loadbar_grass():
    doc = Doc(214, 22, "IMAGE_LOADBAR_GRASS: the grass that grows over the soil as the game loads")
    doc.add(path("M1 12 Q8 9 16 11 Q40 9 64 11 Q90 9 116 11 Q140 9 166 11 Q190 9 213 12 L213 19 Q200 21 180 19 "
                 "Q150 21 120 19 Q90 21 60 19 Q30 21 1 19 Z", fill=GRASS_DARK, stroke=OUTLINE_GREEN,
                 stroke_width=1.3, stroke_linejoin="round"))
    blades = []
    for i in range(34):
        x = 3 + i * 6.2
        h = 8 + (i * 7) % 5
        lean = ((i * 5) % 5 - 2) * 0.8
        blades.append(f"M{kit.num(x - 2.2)} 13 Q{kit.num(x + lean * 0.5)} {kit.num(11 - h * 0.6)} "
                      f"{kit.num(x + lean)} {kit.num(12 - h)} Q{kit.num(x + lean * 0.4 + 0.8)} {kit.num(12 - h * 0.5)} "
                      f"{kit.num(x + 2.2)} 13 Z")
    doc.add(path(" ".join(blades), fill=GRASS, stroke=OUTLINE_GREEN, stroke_width=1.1, stroke_linejoin="round"))
    doc.add(path("M3 14 Q60 12 120 14 Q170 12 211 14", fill="none", stroke="#8ED65E", stroke_width=1.4,
                 stroke_linecap="round"))
    return doc


def bird(cx, cy, s):
    """The studio's bird: a round little kestrel carrying a seedling."""
    body, belly, wing, outline = "#E0823A", "#FFE6C0", "#B8612A", "#6A3010"
    out = [ellipse(cx + 2 * s, cy + 30 * s, 26 * s, 4 * s, fill="#000000", opacity=0.2),
           path(f"M{cx + 20 * s} {cy + 6 * s} L{cx + 38 * s} {cy + 16 * s} L{cx + 20 * s} {cy + 18 * s} Z",
                fill=wing, stroke=outline, stroke_width=1.8, stroke_linejoin="round"),
           ellipse(cx, cy, 27 * s, 28 * s, fill=body, stroke=outline, stroke_width=2),
           ellipse(cx - 4 * s, cy + 9 * s, 16 * s, 15 * s, fill=belly),
           path(f"M{cx + 2 * s} {cy - 2 * s} Q{cx + 24 * s} {cy - 4 * s} {cx + 20 * s} {cy + 16 * s} "
                f"Q{cx + 8 * s} {cy + 10 * s} {cx + 2 * s} {cy - 2 * s} Z", fill=wing, stroke=outline,
                stroke_width=1.6, stroke_linejoin="round"),
           ellipse(cx - 12 * s, cy - 16 * s, 7 * s, 4 * s, fill="#F2A868", transform=f"rotate(-30 {kit.num(cx - 12 * s)} "
                   f"{kit.num(cy - 16 * s)})"),
           # Head feathers, eye, beak and the seedling held in it.
           path(f"M{cx - 4 * s} {cy - 27 * s} Q{cx - 2 * s} {cy - 36 * s} {cx + 4 * s} {cy - 27 * s}", fill=body,
                stroke=outline, stroke_width=1.6, stroke_linejoin="round"),
           ellipse(cx - 9 * s, cy - 9 * s, 6 * s, 6.6 * s, fill="#FFFFFF", stroke=outline, stroke_width=1.4),
           circle(cx - 10.5 * s, cy - 8.5 * s, 3.4 * s, fill=PUPIL),
           circle(cx - 11.8 * s, cy - 10 * s, 1.2 * s, fill="#FFFFFF"),
           path(f"M{cx - 26 * s} {cy - 2 * s} L{cx - 17 * s} {cy - 6 * s} L{cx - 17 * s} {cy + 2 * s} Z",
                fill=SUN_DEEP, stroke=outline, stroke_width=1.4, stroke_linejoin="round"),
           path(f"M{cx - 25 * s} {cy - 2 * s} Q{cx - 31 * s} {cy - 12 * s} {cx - 30 * s} {cy - 20 * s}",
                fill="none", stroke=OUTLINE_GREEN, stroke_width=3.2, stroke_linecap="round"),
           path(f"M{cx - 25 * s} {cy - 2 * s} Q{cx - 31 * s} {cy - 12 * s} {cx - 30 * s} {cy - 20 * s}",
                fill="none", stroke=GREEN, stroke_width=1.4, stroke_linecap="round"),
           leaf(cx - 30 * s, cy - 19 * s, 13 * s, 5 * s, -60, fill=GREEN, stroke=1.3),
           leaf(cx - 30 * s, cy - 18 * s, 12 * s, 4.5 * s, 210, fill=GREEN_DARK, stroke=1.3),
           path(f"M{cx - 6 * s} {cy + 27 * s} l-3 {6 * s} M{cx + 6 * s} {cy + 27 * s} l3 {6 * s}", fill="none",
                stroke=outline, stroke_width=2.2, stroke_linecap="round")]
    return out


def studio_logo():
    doc = Doc(300, 100, "IMAGE_OSTREL_LOGO: the studio's mark and name")
    doc.add(*bird(58, 48, 1.15))
    h, w, stroke = 40, 19, 10
    placed, width = letters("OSTREL", 0, 0, h, w, stroke, (-3, 2, -2, 3, -2, 2), (0, -2, 1, -2, 0, -1))
    x0 = 108
    placed = [([_shift(d, x0, 66) for d in ds], a, cx + x0, cy + 66) for ds, a, cx, cy in placed]
    word = paint_word(placed, stroke, ("#E0823A", "#B8612A"), "#6A3010", "#FFD2A0", rim_width=2.6)
    doc.add(group(word["shadow"], transform="translate(2 3)", opacity=0.3))
    for key in ("rim", "outline", "fill"):
        doc.add(group(word[key]))
    doc.add(group(word["shade"], opacity=0.5))
    doc.add(group(word["light"]))
    doc.add(*label(108 + width / 2 - 6, 90, "GAMES", 13, fill=WOOD_DARK, outline=kit.TEXT_ON_WOOD, width=1.6,
                   spacing=6))
    return doc


def _shift(d, dx, dy):
    return lettering._scaled(d, dx, dy, 1, 1)


def pictures():
    return {
        "hix_logo.svg": logo(),
        "ostrel_logo.svg": studio_logo(),
        "titlescreen.svg": title_picture(),
        "loadbar_dirt.svg": loadbar_dirt(),
        "loadbar_grass.svg": loadbar_grass(),
    }
