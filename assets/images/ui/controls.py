"""The bevelled buttons, the nine-piece dialog frame and its header, the options panel and its
controls, and the blank.

The dialog box is composed by the code from nine kinds of pieces: the corners and edges at fixed
places, the middles every 63 pixels and the centre rows every 36. Each piece here is cut from one
drawing of the whole box, one unit wide and high, at the place the code puts it; the middles and
centre rows hold only what repeats along them, so any number of them joins up."""

import kit
from kit import (Doc, board, circle, ellipse, group, label, leaf, line, nail, path, rect, sunflower,
                 OUTLINE_WOOD, WOOD, WOOD_LIGHT, WOOD_MID, WOOD_DARK, WOOD_DEEP, SANDED, SANDED_LIGHT,
                 PAPER, PAPER_LIGHT, PAPER_SHADE, OUTLINE_PAPER, GREEN, GREEN_DARK, OUTLINE_GREEN)

# ---------------------------------------------------------------------------------------------
# Buttons: left + middles + right, all 31 high; the label sits in the face above the lip.

BUTTON_H = 31


def button_body(doc, x0, x1, pressed=False, height=BUTTON_H, radius=11, face=SANDED, light=SANDED_LIGHT,
                lip=WOOD_MID, outline=OUTLINE_WOOD):
    """A rounded button from x0 to x1; ends past the canvas are cut off, so pieces join."""
    top, bottom = 0.75, height - 0.75
    out = [rect(x0, top, x1 - x0, bottom - top, radius, fill=lip)]
    clip = doc.clip(rect(x0, top, x1 - x0, bottom - top, radius))
    if pressed:
        face_top, face_bottom = top + 2.2, bottom - 1.8
        face = "#C4925A"
    else:
        face_top, face_bottom = top + 0.8, bottom - 5
    inner = [rect(x0 - 1, face_top, x1 - x0 + 2, face_bottom - face_top, radius - 1, fill=face)]
    glint_h = 3.2 if not pressed else 2
    inner.append(rect(x0 + 6, face_top + 1.4, x1 - x0 - 12, glint_h, glint_h / 2, fill=light,
                      opacity=0.9 if not pressed else 0.6))
    # The lip's shade line where face and lip meet.
    inner.append(rect(x0 - 1, face_bottom - 0.6, x1 - x0 + 2, 1.2, 0, fill=lip, opacity=0.8))
    out.append(group(inner, clip_path=clip))
    out.append(rect(x0, top, x1 - x0, bottom - top, radius, fill="none", stroke=outline, stroke_width=1.5,
                    stroke_linejoin="round"))
    return out


def button_piece(name, width, which, pressed):
    doc = Doc(width, BUTTON_H, f"{name}: {which} piece of a {'pressed ' if pressed else ''}menu button")
    x0 = 0.75 if which == "left" else -60
    x1 = width - 0.75 if which == "right" else width + 60
    doc.add(*button_body(doc, x0, x1, pressed))
    return doc


def whole_button(name, width, height, title, **kw):
    doc = Doc(width, height, title)
    doc.add(*button_body(doc, 0.75, width - 0.75, height=height, **kw))
    return doc


# ---------------------------------------------------------------------------------------------
# The dialog box, drawn whole for one unit each way (216 x 220); the pieces are cut from it.

DW, DH = 216, 220
FRAME = (2, 52, 206, 214)      # outer edge of the wooden frame
INSIDE = (16, 66, 192, 202)    # the dark panel the texts and buttons sit on
SEAM0, SEAM_STEP = 67, 18      # plank seams of the panel: every 18 px, in step with the pieces


def dialog_drawing(doc, extra=0):
    """The whole box, `extra` pixels taller (for the big bottom pieces)."""
    fx0, fy0, fx1, fy1 = FRAME
    ix0, iy0, ix1, iy1 = INSIDE
    fy1 += extra
    iy1 += extra
    fw, fh = fx1 - fx0, fy1 - fy0
    # The board's thickness, solid: the pieces overlap by a few pixels, where a see-through
    # shadow would darken twice.
    # Its straight edges lie on whole pixels, so the overlaps add nothing half-covered twice.
    out = [rect(fx0 + 3, fy0 + 4, fw, fh, 14, fill=WOOD_DEEP, stroke=OUTLINE_WOOD, stroke_width=2)]
    # The frame: light top and left edge, dark bottom and right edge, wood between.
    out.append(rect(fx0, fy0, fw, fh, 14, fill=WOOD_MID))
    clip = doc.clip(rect(fx0, fy0, fw, fh, 14))
    frame = [rect(fx0 - 3, fy0 - 3, fw, fh, 14, fill=WOOD_LIGHT),
             rect(fx0 + 2, fy0 + 2.5, fw - 5, fh - 6, 12, fill=WOOD)]
    # Grain along each side of the frame.
    for gy in (fy0 + 7, fy1 - 7):
        frame.append(line(fx0 + 24, gy, fx1 - 24, gy, stroke=WOOD_MID, stroke_width=1, opacity=0.5,
                          stroke_linecap="round"))
    for gx in (fx0 + 7, fx1 - 7):
        frame.append(line(gx, fy0 + 22, gx, fy1 - 22, stroke=WOOD_MID, stroke_width=1, opacity=0.5,
                          stroke_linecap="round"))
    out.append(group(frame, clip_path=clip))
    out.append(rect(fx0, fy0, fw, fh, 14, fill="none", stroke=OUTLINE_WOOD, stroke_width=2))
    # The panel, set into the frame.
    out.extend(kit.panel(doc, ix0, iy0, ix1 - ix0, iy1 - iy0, 6, SEAM0 + SEAM_STEP, SEAM_STEP, lit_bottom=2))
    for cx, cy in ((fx0 + 7, fy0 + 7), (fx1 - 7, fy0 + 7), (fx0 + 7, fy1 - 7), (fx1 - 7, fy1 - 7)):
        out.extend(nail(cx, cy))
    return out


# Where the code draws each piece in the one-unit box: the middles advance 63, the centre rows
# 36, the left corners stand 1 px right of the left edge pieces.
DIALOG_PIECES = {
    "dialog_topleft": (1, 50, 78, 72),
    "dialog_topmiddle": (77, 50, 64, 72),
    "dialog_topright": (138, 50, 78, 72),
    "dialog_centerleft": (0, 121, 78, 37),
    "dialog_centermiddle": (77, 121, 64, 37),
    "dialog_centerright": (138, 121, 78, 37),
    "dialog_bottomleft": (1, 155, 78, 65),
    "dialog_bottommiddle": (77, 155, 64, 65),
    "dialog_bottomright": (138, 155, 78, 65),
}
BIG_PIECES = {
    "dialog_bigbottomleft": (1, 155, 78, 90),
    "dialog_bigbottommiddle": (77, 155, 64, 90),
    "dialog_bigbottomright": (138, 155, 78, 90),
}


def dialog_piece(name, place, extra=0):
    x, y, w, h = place
    doc = Doc(w, h, f"{name}: the dialog frame's piece drawn at ({x}, {y}) of a one-unit box")
    doc.add(group(dialog_drawing(doc, extra), transform=f"translate({-x} {-y})"))
    return doc


def crest(doc, cx, cy, spread=1.0):
    """The ornament over a board's top edge: a sunflower between two leaves."""
    out = [leaf(cx - 9, cy + 4, 38 * spread, 11, 192, fill=GREEN_DARK),
           leaf(cx + 9, cy + 4, 38 * spread, 11, -12, fill=GREEN_DARK),
           leaf(cx - 8, cy - 2, 30 * spread, 9, 208, fill=GREEN),
           leaf(cx + 8, cy - 2, 30 * spread, 9, -28, fill=GREEN)]
    out.extend(sunflower(cx, cy, 14))
    return out


def dialog_header():
    # The code puts the header at 15 + 31 w, whose centre over the box's panel is 57 px in.
    doc = Doc(146, 64, "IMAGE_DIALOG_HEADER: the ornament on the dialog's top edge")
    doc.add(*crest(doc, 57, 24))
    return doc


# ---------------------------------------------------------------------------------------------
# Options panel and its controls.

def options_menuback():
    doc = Doc(300, 330, "IMAGE_OPTIONS_MENUBACK: the options panel, drawn at (120, 50)")
    x0, y0, x1, y1 = 4, 18, 276, 324
    w, h = x1 - x0, y1 - y0
    doc.add(rect(x0 + 5, y0 + 5, w, h, 18, fill="#000000", opacity=0.3))
    doc.add(*board(doc, x0, y0, w, h, 18, grain=False, bevel=3.5))
    doc.add(*kit.panel(doc, 18, 32, 244, 278, 9, 50, 18))
    for cx, cy in ((11, 25), (269, 25), (11, 317), (269, 317)):
        doc.add(*nail(cx, cy))
    # The paper notice behind the two switches, pinned at its top corners.
    doc.add(rect(54, 77, 190, 70, 6, fill="#000000", opacity=0.25))
    doc.add(group([rect(0, 0, 188, 68, 5, fill=PAPER, stroke=OUTLINE_PAPER, stroke_width=1.5),
                   rect(4, 52, 180, 12, 3, fill=PAPER_SHADE, opacity=0.7),
                   rect(5, 4, 120, 3, 1.5, fill=PAPER_LIGHT)],
                  transform="translate(51 74) rotate(-0.8 94 34)"))
    doc.add(circle(58, 80, 2.6, fill=kit.RED, stroke=kit.OUTLINE_RED, stroke_width=0.8))
    doc.add(circle(232, 79, 2.6, fill=kit.RED, stroke=kit.OUTLINE_RED, stroke_width=0.8))
    doc.add(*label(140, 63, "Options", 24))
    doc.add(*crest(doc, 140, 12, spread=0.9))
    return doc


def back_to_game(name, hovered):
    doc = Doc(243, 68, f"{name}: the big back-to-game button{' (hovered)' if hovered else ''}")
    face = "#DDB077" if hovered else SANDED
    light = "#F2D6A6" if hovered else SANDED_LIGHT
    doc.add(*button_body(doc, 0.75, 242.25, height=66, radius=20, face=face, light=light))
    for cx in (14, 229):
        doc.add(*nail(cx, 30, 2.6))
    if hovered:
        doc.add(rect(3, 3, 237, 56, 18, fill="none", stroke=kit.SUN_GLOW, stroke_width=2, opacity=0.8))
    return doc


def checkbox(name, checked):
    doc = Doc(28, 26, f"{name}: the options check box, {'checked' if checked else 'empty'}")
    doc.add(*board(doc, 2, 1.5, 24, 23, 5, grain=False, bevel=2))
    doc.add(rect(6, 5.5, 16, 15, 3, fill=WOOD_DARK, stroke=OUTLINE_WOOD, stroke_width=1))
    doc.add(rect(6.5, 6, 15, 3, 1.5, fill="#000000", opacity=0.25))
    if checked:
        tick = "M7.5 13 L12 18.5 L22 5.5"
        doc.add(path(tick, fill="none", stroke=OUTLINE_GREEN, stroke_width=5, stroke_linecap="round",
                     stroke_linejoin="round"))
        doc.add(path(tick, fill="none", stroke=GREEN, stroke_width=2.6, stroke_linecap="round",
                     stroke_linejoin="round"))
        doc.add(path("M8.6 13.2 L11.4 16.6", fill="none", stroke=kit.GREEN_LIGHT, stroke_width=1,
                     stroke_linecap="round"))
    return doc


def slider_slot():
    doc = Doc(140, 12, "IMAGE_OPTIONS_SLIDERSLOT: the groove a slider knob runs in")
    doc.add(rect(1, 1.5, 138, 9, 4.5, fill=WOOD_LIGHT, stroke=OUTLINE_WOOD, stroke_width=1.5))
    doc.add(rect(4, 4, 132, 4, 2, fill=WOOD_DEEP))
    doc.add(rect(4, 4, 132, 1.5, 0.75, fill="#000000", opacity=0.35))
    return doc


def slider_knob():
    doc = Doc(24, 30, "IMAGE_OPTIONS_SLIDERKNOB2: the slider's knob, a little wooden peg")
    doc.add(ellipse(12.5, 27, 8, 2.2, fill="#000000", opacity=0.3))
    doc.add(*board(doc, 3, 1.5, 18, 25, 7, grain=False, bevel=2.5))
    for y in (10, 14, 18):
        doc.add(line(8, y, 16, y, stroke=WOOD_MID, stroke_width=1.2, stroke_linecap="round"))
    return doc


def editbox():
    doc = Doc(180, 24, "IMAGE_EDITBOX: a text field, paper set into wood")
    doc.add(rect(0.75, 0.75, 178.5, 22.5, 6, fill=WOOD, stroke=OUTLINE_WOOD, stroke_width=1.5))
    doc.add(rect(4, 4, 172, 16, 4, fill=PAPER_LIGHT, stroke=OUTLINE_PAPER, stroke_width=1))
    doc.add(rect(4.5, 4.5, 171, 3, 1.5, fill=PAPER_SHADE))
    return doc


def blank():
    return Doc(8, 8, "IMAGE_BLANK: nothing at all; the code draws it where a picture must be empty")


def pictures():
    out = {}
    for name, width in (("button_left", 24), ("button_middle", 31), ("button_right", 24)):
        which = name.split("_")[1]
        out[name + ".svg"] = button_piece(f"IMAGE_{name.upper()}", width, which, False)
        down = name.replace("button_", "button_down_")
        out[down + ".svg"] = button_piece(f"IMAGE_{down.upper()}", width, which, True)
    for name, place in DIALOG_PIECES.items():
        out[name + ".svg"] = dialog_piece(f"IMAGE_{name.upper()}", place)
    for name, place in BIG_PIECES.items():
        out[name + ".svg"] = dialog_piece(f"IMAGE_{name.upper()}", place, extra=25)
    out["dialog_header.svg"] = dialog_header()
    out["options_menuback.svg"] = options_menuback()
    out["options_standardbutton.svg"] = whole_button(
        "IMAGE_OPTIONS_STANDARDBUTTON", 156, 31, "IMAGE_OPTIONS_STANDARDBUTTON: the options panel's buttons")
    out["options_backtogamebutton0.svg"] = back_to_game("IMAGE_OPTIONS_BACKTOGAMEBUTTON0", False)
    out["options_backtogamebutton2.svg"] = back_to_game("IMAGE_OPTIONS_BACKTOGAMEBUTTON2", True)
    out["options_checkbox0.svg"] = checkbox("IMAGE_OPTIONS_CHECKBOX0", False)
    out["options_checkbox1.svg"] = checkbox("IMAGE_OPTIONS_CHECKBOX1", True)
    out["options_sliderslot.svg"] = slider_slot()
    out["options_sliderknob2.svg"] = slider_knob()
    out["editbox.svg"] = editbox()
    out["blank.svg"] = blank()
    return out
