"""The main menu's own pieces: the digits of the adventure sign, the sound and music switches and
their cross, the hanging upsell sign, and the small help, options and quit signs.

An image button is hit on the opaque pixels of its picture, so each up picture and its hovered
picture share one outline; only the colours inside change."""

import kit
import lettering
import levelline
from kit import (Doc, board, circle, ellipse, group, label, leaf, line, nail, path, poly, rect, sun,
                 OUTLINE_WOOD, WOOD, WOOD_LIGHT, WOOD_MID, WOOD_DARK, WOOD_DEEP, SANDED, SANDED_LIGHT,
                 TEXT_ON_WOOD, GREEN, GREEN_DARK, SUN_GLOW, RED, OUTLINE_RED)


def level_numbers():
    """Bold digits turned downhill by the level line's slope, so that the sign's digits, set into it
    each lower than the one before, stand on one line (levelline.py)."""
    doc = Doc(100, 14, "IMAGE_SELECTORSCREEN_LEVELNUMBERS: the digits 0 to 9, digit n in cel n")
    (cw, ch), (w, h) = levelline.CEL, levelline.DIGIT_BOX
    for n in range(10):
        cx, cy = cw * n + cw / 2, ch / 2
        glyph = lettering.digit(str(n), cx - w / 2, cy - h / 2, w, h, levelline.STROKE,
                                outline_width=levelline.OUTLINE)
        doc.add(group(glyph, transform=f"rotate({levelline.ANGLE:.3f} {cx} {cy})"))
    return doc


def switch_board(doc, w, h, lit):
    """The little wooden tag a switch is painted on; lit boards are a warmer, brighter wood."""
    face = SANDED if lit else WOOD
    light = SANDED_LIGHT if lit else WOOD_LIGHT
    return board(doc, 1, 1, w - 2, h - 2, 6, face=face, light=light, grain=False, bevel=2.2)


def speaker(cx, cy, on):
    body = [path(f"M{cx - 7} {cy - 3} L{cx - 3.5} {cy - 3} L{cx + 1.5} {cy - 7.5} L{cx + 1.5} {cy + 7.5} "
                 f"L{cx - 3.5} {cy + 3} L{cx - 7} {cy + 3} Z", fill=kit.METAL_LIGHT if on else kit.METAL,
                 stroke=kit.OUTLINE_METAL, stroke_width=1.3, stroke_linejoin="round")]
    if on:
        for r, o in ((4.5, 1), (8, 0.8)):
            body.append(path(f"M{cx + 3 + r * 0.2} {cy - r} Q{cx + 3 + r * 1.1} {cy} {cx + 3 + r * 0.2} {cy + r}",
                             fill="none", stroke=kit.OUTLINE_GREEN, stroke_width=3, stroke_linecap="round",
                             opacity=o))
            body.append(path(f"M{cx + 3 + r * 0.2} {cy - r} Q{cx + 3 + r * 1.1} {cy} {cx + 3 + r * 0.2} {cy + r}",
                             fill="none", stroke=kit.GREEN_LIGHT, stroke_width=1.5, stroke_linecap="round",
                             opacity=o))
    return body


def note(cx, cy, on):
    fill = kit.SUN if on else "#D9C8A0"
    outline = OUTLINE_WOOD
    stems = f"M{cx - 3} {cy + 5} L{cx - 3} {cy - 7} L{cx + 7} {cy - 9.5} L{cx + 7} {cy + 3}"
    out = [path(stems, fill="none", stroke=outline, stroke_width=4.2, stroke_linejoin="round",
                stroke_linecap="round"),
           path(stems, fill="none", stroke=fill, stroke_width=1.8, stroke_linejoin="round", stroke_linecap="round")]
    for x, y in ((cx - 6, cy + 5.5), (cx + 4, cy + 3.5)):
        out.append(ellipse(x, y, 4, 3.1, fill=fill, stroke=outline, stroke_width=1.4,
                           transform=f"rotate(-20 {x} {y})"))
    if on:
        out.append(path(f"M{cx + 10} {cy - 12} l1 -2.6 l1 2.6 l2.6 1 l-2.6 1 l-1 2.6 l-1 -2.6 l-2.6 -1 Z",
                        fill=SUN_GLOW, stroke=kit.OUTLINE_SUN, stroke_width=0.6))
    return out


def sound_switch(name, on):
    doc = Doc(44, 29, f"{name}: the menu's sound switch, {'on' if on else 'off (the cross goes over it)'}")
    doc.add(*switch_board(doc, 44, 29, on))
    # The cross is drawn from (16, 3): the icon's middle lies under it at (24, 11).
    doc.add(*speaker(25.5, 12.5, on))
    return doc


def music_switch(name, on):
    doc = Doc(43, 31, f"{name}: the menu's music switch, {'on' if on else 'off (the cross goes over it)'}")
    doc.add(*switch_board(doc, 43, 31, on))
    doc.add(*note(23, 14, on))
    return doc


def sound_cross():
    doc = Doc(16, 16, "IMAGE_SELECTORSCREEN_SOUNDX: the cross over a switch that is off")
    d = "M3.5 3.5 L12.5 12.5 M12.5 3.5 L3.5 12.5"
    doc.add(path(d, stroke=OUTLINE_RED, stroke_width=5.4, stroke_linecap="round", fill="none"))
    doc.add(path(d, stroke=RED, stroke_width=3, stroke_linecap="round", fill="none"))
    doc.add(path("M4.2 3.9 L7 6.7", stroke="#F28A7E", stroke_width=1, stroke_linecap="round", fill="none"))
    return doc


def wood_sign():
    doc = Doc(190, 48, "IMAGE_SELECTORSCREEN_WOODSIGN: the hanging upsell sign; its label sits on the top "
                       "190 x 30")
    # Vines hang from under the board, a sun badge between them.
    for x, sway in ((22, 1), (168, -1)):
        doc.add(path(f"M{x} 26 Q{x + 3 * sway} 36 {x} 45", fill="none", stroke=kit.OUTLINE_GREEN,
                     stroke_width=2.6, stroke_linecap="round"))
        doc.add(path(f"M{x} 26 Q{x + 3 * sway} 36 {x} 45", fill="none", stroke=GREEN_DARK, stroke_width=1.2,
                     stroke_linecap="round"))
        doc.add(leaf(x + 0.5, 35, 9, 3.4, -30 if sway > 0 else 210, fill=GREEN))
        doc.add(leaf(x, 43, 8, 3, 200 if sway > 0 else -20, fill=GREEN))
    for x in (88, 102):
        doc.add(line(x, 26, 95 + (x - 95) * 0.4, 34, stroke="#D9C8A0", stroke_width=2.2, stroke_linecap="round"))
        doc.add(line(x, 26, 95 + (x - 95) * 0.4, 34, stroke="#A08860", stroke_width=0.8, stroke_linecap="round"))
    doc.add(*sun(95, 39.5, 6.2, face=False, rays=10))
    doc.add(*board(doc, 1, 0.75, 188, 28.5, 9, face=WOOD_DARK, light=WOOD_MID, shade=WOOD_DEEP, grain=True,
                   bevel=2.5))
    doc.add(*nail(8.5, 14.5, 2))
    doc.add(*nail(181.5, 14.5, 2))
    return doc


def menu_sign(name, width, text, hovered):
    doc = Doc(width, 40, f"{name}: the menu's '{text}' sign{', hovered' if hovered else ''}")
    cx = width / 2
    # A short post under a rounded board; the hovered sign glows on the same outline.
    doc.add(rect(cx - 3.5, 24, 7, 15, 2, fill=WOOD_MID, stroke=OUTLINE_WOOD, stroke_width=1.5))
    doc.add(rect(cx - 2.2, 25, 1.6, 13, 0.8, fill=WOOD_LIGHT, opacity=0.8))
    doc.add(ellipse(cx, 38.6, 9, 1.4, fill=kit.GRASS_SHADE))
    face = SANDED_LIGHT if hovered else SANDED
    light = "#F6DEB0" if hovered else SANDED_LIGHT
    doc.add(*board(doc, 1, 1.5, width - 2, 25, 8, face=face, light=light, grain=False, bevel=2.4))
    fill = kit.SUN if hovered else TEXT_ON_WOOD
    doc.add(*label(cx, 19, text, 13, fill=fill, width=1.7))
    return doc


def pictures():
    out = {
        "selectorscreen_levelnumbers.svg": level_numbers(),
        "selectorscreen_sound1.svg": sound_switch("IMAGE_SELECTORSCREEN_SOUND1", False),
        "selectorscreen_sound2.svg": sound_switch("IMAGE_SELECTORSCREEN_SOUND2", True),
        "selectorscreen_music1.svg": music_switch("IMAGE_SELECTORSCREEN_MUSIC1", False),
        "selectorscreen_music2.svg": music_switch("IMAGE_SELECTORSCREEN_MUSIC2", True),
        "selectorscreen_soundx.svg": sound_cross(),
        "selectorscreen_woodsign.svg": wood_sign(),
    }
    for stem, width, text in (("help", 70, "Help"), ("options", 70, "Options"), ("quit", 60, "Quit")):
        for n, hovered in ((1, False), (2, True)):
            name = f"selectorscreen_{stem}{n}"
            out[name + ".svg"] = menu_sign(f"IMAGE_{name.upper()}", width, text, hovered)
    return out
