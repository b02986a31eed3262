"""The level's progress meter at the lawn's lower right: a bar that fills with grass from its
right end as the waves come, a zombie head riding the edge, and a flag on a pole for each flag
wave. The full and empty bars share one frame, since the code cuts between them anywhere."""

import kit
from kit import (Doc, circle, ellipse, group, label, line, path, rect, OUTLINE_WOOD, WOOD, WOOD_LIGHT,
                 WOOD_MID, WOOD_DARK, WOOD_DEEP, GREEN, GREEN_DARK, GREEN_LIGHT, OUTLINE_GREEN, SKIN,
                 SKIN_SHADE, OUTLINE_SKIN, PUPIL, RED, OUTLINE_RED)

BAR_W, BAR_H = 107, 16


def meter_frame(doc, inside, stripes, light):
    clip = doc.clip(rect(1.5, 2, BAR_W - 3, BAR_H - 4, 5.5))
    fill = [rect(0, 0, BAR_W, BAR_H, 0, fill=inside)]
    for x in range(-8, BAR_W + 8, 8):
        fill.append(path(f"M{x} 14 L{x + 4} 2 L{x + 7} 2 L{x + 3} 14Z", fill=stripes, opacity=0.55))
    fill.append(rect(2, 2.5, BAR_W - 4, 2.5, 1.2, fill=light, opacity=0.7))
    fill.append(rect(0, BAR_H - 5, BAR_W, 3, 0, fill="#000000", opacity=0.18))
    return [rect(0.75, 0.75, BAR_W - 1.5, BAR_H - 1.5, 7, fill=WOOD_MID, stroke=OUTLINE_WOOD, stroke_width=1.5),
            group(fill, clip_path=clip),
            rect(1.5, 2, BAR_W - 3, BAR_H - 4, 5.5, fill="none", stroke=OUTLINE_WOOD, stroke_width=0.8,
                 opacity=0.8)]


def meter_full():
    doc = Doc(BAR_W, BAR_H, "IMAGE_FLAGMETERFULL: the progress bar where the level has got to")
    doc.add(*meter_frame(doc, "#A6E05A", GREEN, "#D8F6B4"))
    return doc


def meter_empty():
    doc = Doc(BAR_W, BAR_H, "IMAGE_FLAGMETEREMPTY: the progress bar still to come")
    doc.add(*meter_frame(doc, WOOD_DEEP, WOOD_DARK, WOOD_MID))
    return doc


def meter_whole():
    doc = Doc(116, 22, "IMAGE_FLAGMETER: the progress meter on its little board")
    doc.add(rect(0.75, 0.75, 114.5, 20.5, 9, fill=WOOD, stroke=OUTLINE_WOOD, stroke_width=1.5))
    doc.add(rect(3, 2.5, 110, 3, 1.5, fill=WOOD_LIGHT, opacity=0.8))
    doc.add(group(meter_frame(doc, WOOD_DEEP, WOOD_DARK, WOOD_MID), transform="translate(4.5 3)"))
    return doc


def pole():
    doc = Doc(4, 20, "IMAGE_FLAGMETERBAR: a flag pole standing in the meter")
    doc.add(rect(0.9, 0.5, 2.2, 19, 1.1, fill="#D9C8A0", stroke=OUTLINE_WOOD, stroke_width=0.8))
    doc.add(circle(2, 1.6, 1.5, fill=kit.SUN_DEEP, stroke=OUTLINE_WOOD, stroke_width=0.6))
    return doc


def flag(doc, x=0.0, y=0.0, s=1.0):
    return group([path("M1.5 0.8 L11.2 1.6 L8.6 4.8 L11.2 8.4 L1.5 8.8 Z", fill=RED, stroke=OUTLINE_RED,
                       stroke_width=0.9, stroke_linejoin="round"),
                  path("M2.5 2.3 L8.5 2.7", stroke="#F28A7E", stroke_width=1, stroke_linecap="round"),
                  circle(5.2, 5.2, 1.5, fill="#F8E6E0")],
                 transform=f"translate({kit.num(x)} {kit.num(y)}) scale({kit.num(s)})")


def flag_doc():
    doc = Doc(12, 10, "IMAGE_FLAGMETERFLAG: the flag of a flag wave, raised up its pole")
    doc.add(flag(doc))
    return doc


def zombie_head(doc, cx, cy, r):
    """A small goofy zombie head: grey-green, droopy eyes, a lopsided grin and a tuft of hair."""
    s = r / 10
    parts = [ellipse(0, 0.6, 9.2, 9.4, fill=SKIN, stroke=OUTLINE_SKIN, stroke_width=1.4 / s),
             path("M2 8 Q7 6 8.6 1.5 Q9.4 5 6.5 8 Q4 9.6 2 8Z", fill=SKIN_SHADE, opacity=0.8),
             ellipse(-3.4, -4.2, 3.2, 2, fill="#C9D4BE", opacity=0.8),
             path("M-2 -9 Q-1 -12.4 1.2 -9.4 Q2.4 -12 3.6 -8.6", fill="none", stroke=OUTLINE_SKIN,
                  stroke_width=1.2 / s, stroke_linecap="round"),
             ellipse(-3.6, -1.2, 3, 3.2, fill="#FFFFFF", stroke=OUTLINE_SKIN, stroke_width=0.8 / s),
             ellipse(3.4, -1.6, 2.6, 2.8, fill="#FFFFFF", stroke=OUTLINE_SKIN, stroke_width=0.8 / s),
             circle(-4.3, -0.3, 1.3, fill=PUPIL), circle(2.5, -0.7, 1.1, fill=PUPIL),
             # Heavy lids make the eyes droop.
             path("M-6.6 -2.2 Q-3.6 -5 -0.6 -2.4", fill=SKIN_SHADE, stroke=OUTLINE_SKIN, stroke_width=0.8 / s),
             path("M0.9 -2.8 Q3.4 -5.2 6 -2.8", fill=SKIN_SHADE, stroke=OUTLINE_SKIN, stroke_width=0.8 / s),
             path("M-4.4 4.4 Q-0.6 6.8 4.2 3.8", fill="none", stroke=PUPIL, stroke_width=1.2 / s,
                  stroke_linecap="round"),
             rect(-1.6, 4.6, 1.8, 1.8, 0.3, fill="#FFFFFF", stroke=OUTLINE_SKIN, stroke_width=0.4 / s)]
    return group(parts, transform=f"translate({kit.num(cx)} {kit.num(cy)}) scale({kit.num(s)})")


def head_doc():
    doc = Doc(22, 22, "IMAGE_FLAGMETERHEAD: the zombie head riding the meter's edge")
    doc.add(zombie_head(doc, 11, 11.2, 10.6))
    return doc


def level_progress():
    doc = Doc(86, 10, "IMAGE_FLAGMETERLEVELPROGRESS: the meter's caption")
    doc.add(*label(43, 8.6, "LEVEL PROGRESS", 9, family=kit.HEAVY, width=1.2, spacing=0.6))
    return doc


def meter_parts():
    doc = Doc(60, 20, "IMAGE_FLAGMETERPARTS: the meter's pieces: a raised flag, a lowered one and the head")
    for x, y in ((3, 0), (19, 7)):
        doc.add(rect(x + 0.9, y + 0.5, 2.2, 19 - y, 1.1, fill="#D9C8A0", stroke=OUTLINE_WOOD, stroke_width=0.8))
        doc.add(flag(doc, x + 1, y + 1))
    doc.add(zombie_head(doc, 48, 10.2, 9.4))
    return doc


def pictures():
    return {
        "flagmeter.svg": meter_whole(),
        "flagmeterfull.svg": meter_full(),
        "flagmeterempty.svg": meter_empty(),
        "flagmeterbar.svg": pole(),
        "flagmeterflag.svg": flag_doc(),
        "flagmeterhead.svg": head_doc(),
        "flagmeterlevelprogress.svg": level_progress(),
        "flagmeterparts.svg": meter_parts(),
    }
