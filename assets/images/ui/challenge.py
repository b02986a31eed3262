"""The challenge screen's board and tiles, the mode thumbnails, the trophies and the locks.

The screen writes its title from (230, 12) on the dark band at the top and its advert text, in
dark brown, over the light board and the faded blank tiles; its back button's plate stands at
(20, 361)."""

import kit
from kit import (Doc, board, circle, ellipse, group, label, leaf, line, nail, path, poly, rect, star,
                 OUTLINE_WOOD, WOOD, WOOD_LIGHT, WOOD_MID, WOOD_DARK, WOOD_DEEP, SANDED, SANDED_LIGHT,
                 PAPER, PAPER_LIGHT, PAPER_SHADE, OUTLINE_PAPER, GREEN, GREEN_DARK, GREEN_LIGHT,
                 OUTLINE_GREEN, STONE, STONE_DARK, OUTLINE_STONE, SUN, SUN_DEEP, SUN_GLOW, OUTLINE_SUN,
                 METAL, METAL_DARK, METAL_LIGHT, OUTLINE_METAL, NIGHT_SKY, GRASS, GRASS_DARK)

NIGHT_GRASS = "#3F7D5B"
NIGHT_GRASS_DARK = "#336B4D"


def vase(cx, base, h, body="#C98A5A", band="#9A5E36", outline="#5A3018"):
    """A round-bellied clay vase standing on `base`, `h` tall."""
    w = h * 0.78
    top = base - h
    d = (f"M{cx - w * 0.22} {top + h * 0.1} L{cx - w * 0.26} {top + h * 0.22} "
         f"C{cx - w * 0.62} {top + h * 0.34} {cx - w * 0.6} {base - h * 0.1} {cx - w * 0.3} {base} "
         f"L{cx + w * 0.3} {base} C{cx + w * 0.6} {base - h * 0.1} {cx + w * 0.62} {top + h * 0.34} "
         f"{cx + w * 0.26} {top + h * 0.22} L{cx + w * 0.22} {top + h * 0.1} Z")
    sw = max(h / 20, 1)
    return [ellipse(cx, base, w * 0.42, h * 0.07, fill="#000000", opacity=0.3),
            path(d, fill=body, stroke=outline, stroke_width=sw, stroke_linejoin="round"),
            path(f"M{cx - w * 0.46} {top + h * 0.55} Q{cx} {top + h * 0.63} {cx + w * 0.46} {top + h * 0.55}",
                 fill="none", stroke=band, stroke_width=h * 0.08, stroke_linecap="round"),
            ellipse(cx - w * 0.22, top + h * 0.42, w * 0.08, h * 0.12, fill="#E6B48A", opacity=0.9),
            rect(cx - w * 0.3, top + h * 0.02, w * 0.6, h * 0.12, h * 0.04, fill=body, stroke=outline,
                 stroke_width=sw)]


def grave(cx, base, h):
    w = h * 0.8
    d = (f"M{cx - w / 2} {base} L{cx - w / 2} {base - h + w / 2} A{w / 2} {w / 2} 0 0 1 {cx + w / 2} "
         f"{base - h + w / 2} L{cx + w / 2} {base} Z")
    sw = max(h / 18, 1)
    return [ellipse(cx, base, w * 0.62, h * 0.1, fill=WOOD_DARK),
            path(d, fill=STONE, stroke=OUTLINE_STONE, stroke_width=sw, stroke_linejoin="round"),
            path(f"M{cx - w * 0.25} {base - h * 0.55} L{cx + w * 0.25} {base - h * 0.55} M{cx} {base - h * 0.75} "
                 f"L{cx} {base - h * 0.3}", stroke=STONE_DARK, stroke_width=h * 0.09, stroke_linecap="round")]


def moon(cx, cy, r):
    return [circle(cx, cy, r * 1.5, fill="#FFF6B0", opacity=0.18),
            circle(cx, cy, r, fill="#FFF3C8", stroke="#C9B98A", stroke_width=max(r / 8, 0.8)),
            circle(cx + r * 0.35, cy - r * 0.2, r * 0.2, fill="#E6DDB0"),
            circle(cx - r * 0.3, cy + r * 0.35, r * 0.14, fill="#E6DDB0")]


def night_scene(doc, x, y, w, h, graves=1):
    clip = doc.clip(rect(x, y, w, h, 4))
    out = [rect(x, y, w, h, 0, fill=NIGHT_SKY)]
    for sx, sy in ((0.15, 0.18), (0.4, 0.1), (0.72, 0.3), (0.55, 0.36), (0.88, 0.12)):
        out.append(circle(x + w * sx, y + h * sy, max(w / 64, 0.6), fill="#FFF3C8"))
    out.extend(moon(x + w * 0.76, y + h * 0.24, h * 0.13))
    out.append(path(f"M{x} {y + h * 0.62} Q{x + w * 0.5} {y + h * 0.54} {x + w} {y + h * 0.62} L{x + w} {y + h} "
                    f"L{x} {y + h} Z", fill=NIGHT_GRASS))
    for i in range(4):
        out.append(rect(x, y + h * (0.68 + 0.09 * i), w, h * 0.045, 0, fill=NIGHT_GRASS_DARK, opacity=0.8))
    spots = [(0.3, 0.84), (0.62, 0.74), (0.82, 0.92)][:graves]
    for gx, gy in spots:
        out.extend(grave(x + w * gx, y + h * gy, h * 0.26))
    return group(out, clip_path=clip)


def vase_scene(doc, x, y, w, h, vases=1):
    clip = doc.clip(rect(x, y, w, h, 4))
    out = [rect(x, y, w, h, 0, fill="#2A3A52")]
    out.extend(moon(x + w * 0.22, y + h * 0.2, h * 0.1))
    out.append(path(f"M{x} {y + h * 0.6} Q{x + w * 0.5} {y + h * 0.52} {x + w} {y + h * 0.6} L{x + w} {y + h} "
                    f"L{x} {y + h} Z", fill=NIGHT_GRASS))
    for i in range(4):
        out.append(rect(x, y + h * (0.66 + 0.09 * i), w, h * 0.045, 0, fill=NIGHT_GRASS_DARK, opacity=0.8))
    spots = [(0.52, 0.9, 0.5), (0.24, 0.82, 0.36), (0.8, 0.8, 0.34)][:vases]
    for vx, vy, vh in sorted(spots, key=lambda s: s[1]):
        out.extend(vase(x + w * vx, y + h * vy, h * vh))
    return group(out, clip_path=clip)


def thumbnail(name, title, scene, count):
    doc = Doc(64, 64, f"{name}: {title}")
    doc.add(rect(0.75, 0.75, 62.5, 62.5, 6, fill=WOOD, stroke=OUTLINE_WOOD, stroke_width=1.5))
    doc.add(scene(doc, 4, 4, 56, 56, count))
    doc.add(rect(4, 4, 56, 56, 4, fill="none", stroke=OUTLINE_WOOD, stroke_width=1.2))
    return doc


# ---------------------------------------------------------------------------------------------
# Tiles.

def window(name, hovered):
    doc = Doc(80, 81, f"{name}: the playable challenge tile{', hovered' if hovered else ''}; its label "
                      "goes in (7, 50, 65, 23)")
    face = SANDED_LIGHT if hovered else SANDED
    doc.add(*board(doc, 2, 2, 76, 77, 9, face=face, light="#F6DEB0" if hovered else SANDED_LIGHT,
                   grain=False, bevel=2.5))
    doc.add(vase_scene(doc, 7, 7, 66, 42, 2))
    doc.add(rect(7, 7, 66, 42, 4, fill="none", stroke=OUTLINE_WOOD, stroke_width=1.2))
    doc.add(rect(7, 51, 66, 22, 4, fill=PAPER_LIGHT if hovered else PAPER, stroke=OUTLINE_PAPER, stroke_width=1))
    if hovered:
        # The glow stays inside the tile's outline: the button is hit on the same pixels either way.
        doc.add(rect(3.2, 3.2, 73.6, 74.6, 8, fill="none", stroke=SUN_GLOW, stroke_width=2.4))
        doc.add(rect(5.5, 5.5, 69, 70, 6, fill="none", stroke="#FFFFFF", stroke_width=1, opacity=0.7))
    return doc


def blank_tile():
    doc = Doc(80, 81, "IMAGE_CHALLENGE_BLANK: a place of the full game, faded so the advert reads over it")
    doc.add(rect(3, 3, 74, 75, 9, fill=PAPER_LIGHT, opacity=0.45))
    doc.add(rect(3, 3, 74, 75, 9, fill="none", stroke=OUTLINE_PAPER, stroke_width=1.4, stroke_dasharray="5 4",
                 opacity=0.6))
    doc.add(group(lock_shape(False), transform="translate(28 20) scale(1)", opacity=0.35))
    return doc


def lock_shape(open_):
    shackle = "M6 14 L6 9 A6 6 0 0 1 18 9 L18 14" if not open_ else "M6 14 L6 5 A6 6 0 0 1 18 5 L18 8"
    out = [path(shackle, fill="none", stroke=OUTLINE_METAL, stroke_width=4.6, stroke_linecap="round"),
           path(shackle, fill="none", stroke=METAL, stroke_width=2.4, stroke_linecap="round")]
    if open_:
        out = [group(out, transform="translate(7 -2)")]
    out.extend([rect(2, 13, 20, 15, 3.5, fill=SUN_DEEP, stroke=OUTLINE_SUN, stroke_width=1.5),
                rect(4, 15, 16, 3, 1.5, fill=SUN, opacity=0.9),
                circle(12, 20.5, 2.2, fill=WOOD_DARK),
                rect(11.1, 21, 1.8, 4, 0.9, fill=WOOD_DARK)])
    return out


def lock(name, open_):
    doc = Doc(24, 30, f"{name}: a padlock, {'open' if open_ else 'shut'}")
    doc.add(group(lock_shape(open_), transform="translate(0 1)"))
    return doc


# ---------------------------------------------------------------------------------------------
# Trophies, in a 40 x 48 layout.

def trophy_shape(cup, cup_light, cup_dark, outline, base_h=48):
    out = [ellipse(20, 46, 14, 1.6, fill="#000000", opacity=0.25),
           # Base and stem.
           rect(8, 38, 24, 8, 2.5, fill=WOOD_MID, stroke=OUTLINE_WOOD, stroke_width=1.3),
           rect(9.5, 39.2, 21, 2, 1, fill=WOOD_LIGHT, opacity=0.8),
           rect(12, 35, 16, 4, 1.5, fill=cup_dark, stroke=outline, stroke_width=1.2),
           path("M17 29 L23 29 L22 35 L18 35 Z", fill=cup, stroke=outline, stroke_width=1.2, stroke_linejoin="round"),
           # Handles.
           path("M8 8 Q1 8 2 15 Q3 21 11 22", fill="none", stroke=outline, stroke_width=4, stroke_linecap="round"),
           path("M8 8 Q1 8 2 15 Q3 21 11 22", fill="none", stroke=cup, stroke_width=1.8, stroke_linecap="round"),
           path("M32 8 Q39 8 38 15 Q37 21 29 22", fill="none", stroke=outline, stroke_width=4, stroke_linecap="round"),
           path("M32 8 Q39 8 38 15 Q37 21 29 22", fill="none", stroke=cup, stroke_width=1.8, stroke_linecap="round"),
           # The cup.
           path("M7 4 L33 4 Q33 20 26 26 Q23 29 20 29 Q17 29 14 26 Q7 20 7 4 Z", fill=cup, stroke=outline,
                stroke_width=1.5, stroke_linejoin="round"),
           path("M26 6 Q28.5 18 22 25.5 Q27 24 30 15 Q31 10 30.5 6 Z", fill=cup_dark, opacity=0.7),
           path("M11 7 Q11 15 14.5 20", fill="none", stroke=cup_light, stroke_width=2.2, stroke_linecap="round"),
           ellipse(20, 4, 13, 2.2, fill=cup_dark, stroke=outline, stroke_width=1.2)]
    return out


def trophy(name, title, size, cup, cup_light, cup_dark, outline, emblem):
    w, h = size
    doc = Doc(w, h, f"{name}: {title}")
    s = w / 40
    parts = trophy_shape(cup, cup_light, cup_dark, outline)
    parts.extend(emblem)
    doc.add(group(parts, transform=f"scale({kit.num(s)})") if s != 1 else group(parts))
    return doc


def leaf_emblem():
    return [leaf(20, 17, 8, 3.4, -60, fill=GREEN, stroke=0.9), leaf(20, 17, 8, 3.4, 240, fill=GREEN, stroke=0.9),
            circle(20, 13, 3.2, fill=SUN_GLOW, stroke=OUTLINE_SUN, stroke_width=0.8)]


def star_emblem():
    return [kit.poly(star(20, 14, 6, 2.6), fill=SUN_GLOW, stroke=OUTLINE_SUN, stroke_width=0.9,
                     stroke_linejoin="round")]


def minigame_trophy():
    doc = Doc(40, 44, "IMAGE_MINIGAME_TROPHY: the silver cup of a finished challenge")
    parts = trophy_shape(METAL, METAL_LIGHT, METAL_DARK, OUTLINE_METAL)
    parts.extend(star_emblem())
    doc.add(group(parts, transform="translate(2 0) scale(0.9 0.916)"))
    return doc


# ---------------------------------------------------------------------------------------------
# The screen.

def background():
    doc = Doc(540, 405, "IMAGE_CHALLENGE_BACKGROUND: the challenge screen's board")
    # Light planks for the board, seams every 27 px.
    doc.add(rect(0, 0, 540, 405, 0, fill="#E2C08C"))
    for i, y in enumerate(range(46, 405, 27)):
        doc.add(rect(0, y, 540, 1.5, 0, fill="#C49A62"))
        doc.add(rect(0, y + 1.5, 540, 1, 0, fill="#F0D6AA", opacity=0.8))
        for k in range(3):
            x = (97 * i + 181 * k) % 540
            doc.add(line(x, y + 8, x + 60, y + 8, stroke="#D2AE78", stroke_width=1, stroke_linecap="round"))
            doc.add(rect(x + 150, y + 1.5, 1.5, 25.5, 0, fill="#C49A62", opacity=0.7))
    # The title band.
    doc.add(rect(0, 0, 540, 44, 0, fill=WOOD_DARK))
    doc.add(rect(0, 0, 540, 4, 0, fill="#000000", opacity=0.25))
    doc.add(rect(0, 40, 540, 4, 0, fill=WOOD_DEEP))
    doc.add(line(0, 44.5, 540, 44.5, stroke=OUTLINE_WOOD, stroke_width=1.5))
    for x in (10, 530):
        doc.add(*nail(x, 22, 2.6))
    # Vines along the band's edge and a few plants in the corners.
    for x in range(14, 540, 38):
        doc.add(leaf(x, 45, 12, 4.2, 100 + (x * 7) % 50, fill=GREEN if x % 76 else GREEN_DARK))
    for x, flip in ((0, 1), (540, -1)):
        doc.add(group([leaf(0, 0, 34, 11, -70, fill=GREEN_DARK), leaf(0, 0, 30, 10, -40, fill=GREEN),
                       leaf(0, 0, 26, 9, -100, fill=GREEN)],
                      transform=f"translate({x + flip * 4} 408) scale({flip} 1)"))
    doc.add(*kit.sun(505, 385, 9, face=True))
    return doc


def pictures():
    return {
        "challenge_background.svg": background(),
        "challenge_window.svg": window("IMAGE_CHALLENGE_WINDOW", False),
        "challenge_window_highlight.svg": window("IMAGE_CHALLENGE_WINDOW_HIGHLIGHT", True),
        "challenge_blank.svg": blank_tile(),
        "challenge_thumbnail.svg": thumbnail("IMAGE_CHALLENGE_THUMBNAIL", "a vase to smash", vase_scene, 1),
        "challenge_thumbnails.svg": thumbnail("IMAGE_CHALLENGE_THUMBNAILS", "a row of vases", vase_scene, 3),
        "survival_thumbnail.svg": thumbnail("IMAGE_SURVIVAL_THUMBNAIL", "a night on the lawn", night_scene, 1),
        "survival_thumbnails.svg": thumbnail("IMAGE_SURVIVAL_THUMBNAILS", "a longer night, more graves",
                                             night_scene, 3),
        "lock.svg": lock("IMAGE_LOCK", False),
        "lock_open.svg": lock("IMAGE_LOCK_OPEN", True),
        "trophy.svg": trophy("IMAGE_TROPHY", "the adventure's golden cup", (40, 48), SUN_DEEP, SUN_GLOW,
                             "#D99A10", OUTLINE_SUN, leaf_emblem()),
        "trophy_hi_res.svg": trophy("IMAGE_TROPHY_HI_RES", "the golden cup, large", (120, 144), SUN_DEEP,
                                    SUN_GLOW, "#D99A10", OUTLINE_SUN, leaf_emblem()),
        "minigame_trophy.svg": minigame_trophy(),
    }
