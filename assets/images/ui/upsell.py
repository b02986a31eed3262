"""The upsell screens: full-screen adverts for the full game, one per mode the player comes from.

The code draws only the labels of the screen's two text buttons, at (99, 358, 153, 37) (buy)
and (287, 358, 152, 37) (back), in blue: each picture paints their plates there itself."""

import challenge
import characters
import kit
import title
from kit import (Doc, board, circle, ellipse, group, label, leaf, line, nail, path, rect, sun,
                 OUTLINE_WOOD, WOOD, WOOD_LIGHT, WOOD_MID, WOOD_DARK, WOOD_DEEP, PAPER, PAPER_LIGHT,
                 PAPER_SHADE, OUTLINE_PAPER, GREEN, GREEN_DARK, OUTLINE_GREEN, SKY, NIGHT_SKY, GRASS,
                 GRASS_DARK, GRASS_SHADE, SUN_GLOW, TEXT_ON_WOOD)

BUY = (99, 358, 153, 37)
BACK = (287, 358, 152, 37)


def plate(doc, box):
    """A light bevelled button plate, so the blue label reads on it."""
    x, y, w, h = box
    face, light, lip, outline = "#FFE9A8", "#FFF7D8", "#E0B050", "#8A5A10"
    out = [rect(x + 2, y + 3, w, h, 12, fill="#000000", opacity=0.25),
           rect(x, y, w, h, 12, fill=lip)]
    clip = doc.clip(rect(x, y, w, h, 12))
    out.append(group([rect(x - 1, y + 0.5, w + 2, h - 5, 11, fill=face),
                      rect(x + 8, y + 3, w - 16, 4.5, 2.2, fill=light)], clip_path=clip))
    out.append(rect(x, y, w, h, 12, fill="none", stroke=outline, stroke_width=2))
    return out


def backdrop(doc, night):
    sky = NIGHT_SKY if night else SKY
    out = [rect(0, 0, 540, 405, 0, fill=sky)]
    if night:
        for i in range(40):
            out.append(circle((i * 137) % 540, (i * 61) % 300, 0.9 + (i % 3) * 0.4, fill="#FFF3C8",
                              opacity=0.5 + (i % 2) * 0.4))
        out.extend(challenge.moon(470, 60, 26))
    else:
        out.append(group(title.sunburst(270, 40, 18, "#B9E6F6", offset=-5)))
    grass, grass_dark = ("#3F7D5B", "#336B4D") if night else (GRASS, GRASS_DARK)
    out.append(rect(0, 300, 540, 105, 0, fill=grass))
    for y in (318, 350, 384):
        out.append(rect(0, y, 540, 16 if y < 384 else 21, 0, fill=grass_dark))
    return out


def billboard(doc):
    """The big wooden board the advert is painted on, on two posts in the grass."""
    out = []
    for x in (70, 452):
        out.append(rect(x, 300, 18, 60, 3, fill=WOOD_MID, stroke=OUTLINE_WOOD, stroke_width=2))
        out.append(rect(x + 4, 302, 4, 54, 2, fill=WOOD_LIGHT, opacity=0.7))
    out.append(rect(22, 14, 500, 332, 16, fill=WOOD_DEEP, stroke=OUTLINE_WOOD, stroke_width=2))
    out.extend(board(doc, 18, 10, 500, 332, 16, grain=False, bevel=4))
    out.extend(kit.panel(doc, 32, 24, 472, 304, 9, 42, 19, seam=1.2, shade_top=5, shade_left=0))
    for cx, cy in ((26, 18), (510, 18), (26, 334), (510, 334)):
        out.extend(nail(cx, cy, 2.8))
    return out


def name_banner(doc, cx, cy):
    """The game's name, small, with a 'full game' ribbon under it."""
    h, w, stroke = 30, 14.5, 8
    first, w1 = title.letters(title.NAME[0], 0, 0, h, w, stroke, (-4, 3, -2, 3, -3, 4), (0, -2, 1, -2, 0, -1))
    second, w2 = title.letters(title.NAME[1], 0, 0, h, w, stroke, (3, -2, 3, -3, 2), (-1, 1, -2, 0, -1))
    space = 12
    total = w1 + space + w2 - stroke * 0.92
    x0 = cx - total / 2
    base = cy + h / 2

    def place(placed, dx):
        return [([title._shift(d, dx, base) for d in ds], a, x + dx, y + base) for ds, a, x, y in placed]

    green = title.paint_word(place(first, x0), stroke, (GREEN, GREEN_DARK), OUTLINE_GREEN, "#C8F0A8", rim_width=2.4)
    gold = title.paint_word(place(second, x0 + w1 + space), stroke, (kit.SUN, kit.SUN_DEEP), "#8A4A10", "#FFF8D0",
                            rim_width=2.4)
    out = [group(green["shadow"] + gold["shadow"], transform="translate(2 3)", opacity=0.35)]
    for key in ("rim", "outline", "fill"):
        out.append(group(green[key] + gold[key]))
    out.append(group(green["shade"] + gold["shade"], opacity=0.55))
    out.append(group(green["light"] + gold["light"]))
    return out


def ribbon(cx, y, text):
    w = 150
    out = [path(f"M{cx - w / 2 - 14} {y + 2} L{cx - w / 2} {y + 2} L{cx - w / 2} {y + 20} L{cx - w / 2 - 14} {y + 20} "
                f"L{cx - w / 2 - 8} {y + 11} Z", fill="#A8352A", stroke=kit.OUTLINE_RED, stroke_width=1.5,
                stroke_linejoin="round"),
           path(f"M{cx + w / 2 + 14} {y + 2} L{cx + w / 2} {y + 2} L{cx + w / 2} {y + 20} L{cx + w / 2 + 14} {y + 20} "
                f"L{cx + w / 2 + 8} {y + 11} Z", fill="#A8352A", stroke=kit.OUTLINE_RED, stroke_width=1.5,
                stroke_linejoin="round"),
           rect(cx - w / 2, y - 2, w, 20, 3, fill=kit.RED, stroke=kit.OUTLINE_RED, stroke_width=1.5),
           rect(cx - w / 2 + 4, y + 0.5, w - 8, 3, 1.5, fill="#F28A7E", opacity=0.8)]
    out.extend(label(cx, y + 13, text, 12, fill="#FFFFFF", outline=kit.OUTLINE_RED, width=1.4, spacing=1.5))
    return out


def card(doc, x, y, caption, scene):
    """A framed picture of something the full game holds, with its caption under it."""
    w, h = 140, 118
    out = [rect(x + 3, y + 4, w, h + 26, 6, fill="#000000", opacity=0.3),
           rect(x, y, w, h + 26, 6, fill=PAPER, stroke=OUTLINE_PAPER, stroke_width=1.5)]
    clip = doc.clip(rect(x + 6, y + 6, w - 12, h - 8, 3))
    out.append(group(scene(x + 6, y + 6, w - 12, h - 8), clip_path=clip))
    out.append(rect(x + 6, y + 6, w - 12, h - 8, 3, fill="none", stroke=OUTLINE_PAPER, stroke_width=1.2))
    out.extend(label(x + w / 2, y + h + 16, caption, 11.5, fill=WOOD_DARK, outline=None))
    out.extend(nail(x + w / 2, y + 3, 2.4))
    return out


def day(x, y, w, h, grass_top=0.62):
    out = [rect(x, y, w, h, 0, fill=SKY)]
    out.append(rect(x, y + h * grass_top, w, h, 0, fill=GRASS))
    out.append(rect(x, y + h * (grass_top + 0.14), w, h * 0.12, 0, fill=GRASS_DARK))
    out.append(rect(x, y + h * (grass_top + 0.38), w, h * 0.12, 0, fill=GRASS_DARK))
    return out


def night(x, y, w, h, grass_top=0.62, moon=True):
    out = [rect(x, y, w, h, 0, fill=NIGHT_SKY)]
    for i in range(10):
        out.append(circle(x + (i * 37) % w, y + (i * 13) % (h * 0.5), 0.9, fill="#FFF3C8"))
    if moon:
        out.extend(challenge.moon(x + w * 0.8, y + h * 0.2, h * 0.11))
    out.append(rect(x, y + h * grass_top, w, h, 0, fill="#3F7D5B"))
    out.append(rect(x, y + h * (grass_top + 0.14), w, h * 0.12, 0, fill="#336B4D"))
    out.append(rect(x, y + h * (grass_top + 0.38), w, h * 0.12, 0, fill="#336B4D"))
    return out


def scene_plants(x, y, w, h):
    out = day(x, y, w, h)
    out.append(characters.placed(characters.sun_flower(0.55), x + 26, y + h - 8, 0.55))
    out.append(characters.placed(characters.wall_nut(0.55), x + 104, y + h - 6, 0.55))
    out.append(characters.placed(characters.pea_shooter(0.58), x + 58, y + h - 2, 0.58))
    return out


def scene_lawns(x, y, w, h):
    out = night(x, y, w, h)
    out.extend(challenge.grave(x + w * 0.25, y + h * 0.86, h * 0.3))
    out.extend(challenge.grave(x + w * 0.6, y + h * 0.76, h * 0.24))
    out.append(characters.placed(mushroom(0.5), x + w * 0.82, y + h - 6, 0.5))
    return out


def scene_zombies(x, y, w, h, night_=False):
    out = night(x, y, w, h) if night_ else day(x, y, w, h)
    out.append(characters.placed(characters.zombie(0.34, "bucket", 3), x + w * 0.78, y + h - 4, 0.34))
    out.append(characters.placed(characters.zombie(0.38, "cone", -2), x + w * 0.48, y + h + 2, 0.38))
    out.append(characters.placed(characters.zombie(0.42, None, 5), x + w * 0.2, y + h + 6, 0.42))
    return out


def scene_vases(x, y, w, h):
    out = night(x, y, w, h, 0.55)
    out.extend(challenge.vase(x + w * 0.22, y + h * 0.86, h * 0.36))
    out.extend(challenge.vase(x + w * 0.52, y + h * 0.95, h * 0.44, body="#9AA0A8", band="#7C828C", outline="#4A4E56"))
    out.extend(challenge.vase(x + w * 0.8, y + h * 0.84, h * 0.34, body="#8AB86A", band="#5E8A44", outline="#2F5A1A"))
    return out


def scene_surprise(x, y, w, h):
    out = night(x, y, w, h, 0.55)
    # A broken vase with a packet and a sun bursting out.
    out.append(circle(x + w * 0.5, y + h * 0.55, h * 0.34, fill=SUN_GLOW, opacity=0.35))
    px = [x + w * f for f in (0.3, 0.2, 0.3, 0.38, 0.62, 0.7, 0.8, 0.7, 0.64, 0.58, 0.52, 0.46, 0.4)]
    py = [y + h * f for f in (0.66, 0.8, 0.95, 0.95, 0.95, 0.95, 0.8, 0.66, 0.6, 0.68, 0.59, 0.67, 0.6)]
    out.append(ellipse(x + w * 0.5, y + h * 0.95, w * 0.24, h * 0.04, fill="#000000", opacity=0.3))
    out.append(path(f"M{px[0]} {py[0]} C{px[1]} {py[1]} {px[2]} {py[2]} {px[3]} {py[3]} L{px[4]} {py[4]} "
                    f"C{px[5]} {py[5]} {px[6]} {py[6]} {px[7]} {py[7]} L{px[8]} {py[8]} L{px[9]} {py[9]} "
                    f"L{px[10]} {py[10]} L{px[11]} {py[11]} L{px[12]} {py[12]} Z", fill="#C98A5A", stroke="#5A3018",
                    stroke_width=1.5, stroke_linejoin="round"))
    out.append(path(f"M{x + w * 0.26} {y + h * 0.8} Q{x + w * 0.5} {y + h * 0.86} {x + w * 0.74} {y + h * 0.8}",
                    fill="none", stroke="#9A5E36", stroke_width=h * 0.05, stroke_linecap="round"))
    out.append(group([rect(0, 0, 20, 28, 2, fill=PAPER, stroke=OUTLINE_PAPER, stroke_width=1.2),
                      rect(2.5, 4, 15, 14, 1.5, fill="#E4F2C8"), circle(10, 11, 4.5, fill=GREEN,
                                                                        stroke=OUTLINE_GREEN, stroke_width=1)],
                     transform=f"translate({x + w * 0.36} {y + h * 0.24}) rotate(-14)"))
    out.extend(sun(x + w * 0.66, y + h * 0.34, 9, face=True))
    return out


def scene_streak(x, y, w, h):
    out = day(x, y, w, h)
    out.append(circle(x + w * 0.5, y + h * 0.44, h * 0.36, fill=SUN_GLOW, opacity=0.5))
    parts = challenge.trophy_shape(kit.SUN_DEEP, SUN_GLOW, "#D99A10", kit.OUTLINE_SUN)
    parts.extend(challenge.leaf_emblem())
    out.append(group(parts, transform=f"translate({x + w * 0.5 - 30} {y + h * 0.1}) scale(1.5)"))
    return out


def scene_moon(x, y, w, h):
    out = night(x, y, w, h, moon=False)
    out.extend(challenge.moon(x + w * 0.5, y + h * 0.32, h * 0.18))
    out.append(characters.placed(mushroom(0.55), x + w * 0.25, y + h - 6, 0.55))
    out.append(characters.placed(mushroom(0.45, cap=kit.MUSHROOM_CAP), x + w * 0.72, y + h - 4, 0.45))
    return out


def mushroom(scale, cap=kit.MUSHROOM):
    """A sleepy night mushroom."""
    sw = 1.8 / scale
    return [ellipse(0, 0, 26, 5, fill="#000000", opacity=0.28),
            path("M-12 0 Q-14 -24 -10 -36 L10 -36 Q14 -24 12 0 Z", fill="#EDE3F2", stroke=kit.MUSHROOM_DARK,
                 stroke_width=sw, stroke_linejoin="round"),
            path("M-34 -34 Q-32 -78 0 -80 Q32 -78 34 -34 Q0 -26 -34 -34 Z", fill=cap, stroke=kit.MUSHROOM_DARK,
                 stroke_width=sw, stroke_linejoin="round"),
            circle(-14, -58, 6, fill=kit.MUSHROOM_CAP, opacity=0.9), circle(12, -64, 4.5, fill=kit.MUSHROOM_CAP,
                                                                           opacity=0.9),
            path("M-9 -18 Q-5 -15 -1 -18 M3 -18 Q7 -15 11 -18", fill="none", stroke=kit.PUPIL, stroke_width=2,
                 stroke_linecap="round"),
            path("M-2 -10 Q1 -7 4 -10", fill="none", stroke=kit.PUPIL, stroke_width=1.8, stroke_linecap="round")]


SCREENS = {
    "upsell1": ("after the adventure", False, "The adventure goes on!",
                "Grow a bigger garden and hold off sneakier zombies.",
                [("Many more plants", scene_plants), ("Graves in the night", scene_lawns),
                 ("Tougher zombies", scene_zombies)]),
    "upsell2": ("a look at the full game", False, "There's a whole lot more!",
                "New plants, new lawns and new ways to play.",
                [("Night-time lawns", scene_moon), ("Vases to smash", scene_vases),
                 ("Cups to win", scene_streak)]),
    "upsell3": ("for survival", True, "Survive even longer nights!",
                "Endless waves under the moon, and more plants to meet them.",
                [("Endless nights", scene_moon), ("Mushroom nights", scene_lawns),
                 ("Bigger waves", lambda x, y, w, h: scene_zombies(x, y, w, h, True))]),
    "upsell4": ("for the vase puzzle", True, "Smash even more vases!",
                "New vase puzzles, with a surprise in every pot.",
                [("Rows of vases", scene_vases), ("Surprises inside", scene_surprise),
                 ("Streaks to beat", scene_streak)]),
}


def upsell(stem):
    what, dark, headline, line_text, cards = SCREENS[stem]
    doc = Doc(540, 405, f"IMAGE_{stem.upper()}: the full game's advert, {what}")
    doc.add(*backdrop(doc, dark))
    doc.add(*billboard(doc))
    doc.add(*name_banner(doc, 270, 48))
    doc.add(*ribbon(270, 72, "THE FULL GAME"))
    doc.add(*label(270, 124, headline, 22))
    doc.add(*label(270, 146, line_text, 11.5, fill=kit.SUN, width=1.6))
    for i, (caption, scene) in enumerate(cards):
        doc.add(*card(doc, 44 + 156 * i, 162, caption, scene))
    for x, a in ((60, -60), (480, 240)):
        doc.add(leaf(x, 352, 28, 9, a, fill=GREEN_DARK))
        doc.add(leaf(x, 352, 24, 8, a + (30 if a < 0 else -30), fill=GREEN))
    doc.add(*plate(doc, BUY))
    doc.add(*plate(doc, BACK))
    return doc


def pictures():
    return {f"{stem}.svg": upsell(stem) for stem in SCREENS}
