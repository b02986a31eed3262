"""The lawn mower's parts, plain and tricked out: the deck, the engine, the exhaust, the handle, the
wheels (two spoke positions that alternate as it drives), the hub cap and its shine, and the fuzzy
dice of the tricked-out mower."""

from kit import (METAL, OUTLINE_METAL, PUPIL, WHITE, blob, darker, ellipse_d, group, lighter, line, path, poly_d,
                 rect_d, star_points)

RED = "#E0483A"
OUTLINE_RED = "#7A1A12"
RUBBER = "#3E3E46"
OUTLINE_RUBBER = "#1E1E24"
PURPLE = "#7A4FC9"
OUTLINE_PURPLE = "#34186E"
FLAME = "#FFB21A"
CHROME = "#D8E0E8"


def deck(doc, tricked=False):
    """The mower's deck: a rounded shell over the blades with a lip at the bottom."""
    colour, outline = (PURPLE, OUTLINE_PURPLE) if tricked else (RED, OUTLINE_RED)
    shell = "M3,30 C3,14 10,6 26,5 L44,5 C52,6 55,14 55,22 L55,30 Z"
    doc.add(blob(doc, shell, colour, outline=outline, depth=4, highlight=(14, 11, 7, 3)))
    clip = doc.clip(path(shell))
    if tricked:
        flames = [(6, 30), (9, 18), (13, 24), (17, 12), (21, 22), (26, 10), (30, 22), (35, 14), (38, 24), (44, 18),
                  (46, 30)]
        doc.add(group([path(poly_d(flames), fill=FLAME, stroke="#C0501A", stroke_width=1, stroke_linejoin="round"),
                       path(poly_d([(12, 30), (15, 24), (19, 28), (24, 20), (28, 28), (33, 22), (36, 30)]),
                            fill="#FFE14D")], clip_path=clip))
        doc.add(path(shell, fill="none", stroke=outline, stroke_width=1.5, stroke_linejoin="round"))
    lip = rect_d(1, 27, 54, 6, 3)
    doc.add(blob(doc, lip, CHROME if tricked else "#8A96A3", outline=OUTLINE_METAL, sw=1.2, depth=1.5))


def engine(doc, tricked=False):
    """The engine block on the deck, with cooling fins (a chrome blower when tricked out)."""
    if tricked:
        doc.add(blob(doc, rect_d(2, 6, 22, 13, 3), CHROME, outline=OUTLINE_METAL, depth=2, highlight=(7, 9, 4, 1.5)))
        doc.add(blob(doc, rect_d(6, 1, 14, 7, 2), "#E0483A", outline="#7A1A12", sw=1.2, depth=1.5))
        for x in (9, 13, 17):
            doc.add(line([(x, 2.5), (x, 6.5)], "#7A1A12", 1))
        for x in (6, 11, 16, 21):
            doc.add(line([(x, 9), (x, 17)], darker(CHROME, 0.3), 1))
        return
    doc.add(blob(doc, rect_d(2, 3, 22, 16, 4), METAL, outline=OUTLINE_METAL, depth=2.5, highlight=(7, 6, 4, 1.5)))
    for y in (8, 11.5, 15):
        doc.add(line([(5, y), (21, y)], darker(METAL, 0.35), 1))
    doc.add(blob(doc, rect_d(9, 1, 8, 4, 1.5), "#3E3E46", outline="#1E1E24", sw=1))


def exhaust(doc, tricked=False):
    """The exhaust pipe's end with a small puff of smoke above it."""
    puff = doc.radial([(0, "#FFFFFF", 0.85), (1, "#FFFFFF", 0)])
    doc.add(path(ellipse_d(7, 4.5, 5, 4), fill=puff))
    pipe_colour = CHROME if tricked else "#6E7884"
    doc.add(blob(doc, rect_d(4, 6, 6, 7.5, 1.5), pipe_colour, outline=OUTLINE_METAL, sw=1.1, depth=1.2))
    if tricked:
        doc.add(blob(doc, rect_d(2.5, 5, 9, 3, 1.5), FLAME, outline="#8A4A00", sw=0.9, depth=0.8))


def pull(doc):
    """The push handle: a bar rising from the deck's back with a rubber grip at the top."""
    doc.add(line([(17, 29), (5, 4)], OUTLINE_METAL, 4.2))
    doc.add(line([(17, 29), (5, 4)], METAL, 2.4))
    doc.add(blob(doc, rect_d(1, 1, 9, 7, 3), "#3E3E46", outline="#1E1E24", sw=1.2, depth=1.5, highlight=(3.5, 3, 1.5, 1)))


def wheel(doc, turn):
    """A wheel: a rubber tyre with four spokes, turned by 'turn' degrees."""
    doc.add(blob(doc, ellipse_d(10, 10, 9, 9), RUBBER, outline=OUTLINE_RUBBER, depth=2, highlight=(6, 6, 3, 2), hl=0.1))
    doc.add(path(ellipse_d(10, 10, 6, 6), fill="#8A96A3", stroke=OUTLINE_RUBBER, stroke_width=1))
    spokes = []
    for i in range(4):
        spokes.append(path(rect_d(9.1, 3.8, 1.8, 12.4, 0.9), fill="#4A525C", transform=f"rotate({turn + i * 45} 10 10)"))
    doc.add(group(spokes))


def wheel_piece(doc):
    """IMAGE_REANIM_LAWNMOWER_WHEELPIECE: the hub cap."""
    doc.add(blob(doc, ellipse_d(7, 7, 3.6, 3.6), CHROME, outline=OUTLINE_METAL, sw=1.1, depth=1.2,
                 highlight=(6, 6, 1.3, 1)))
    doc.add(path(ellipse_d(7, 7, 1, 1), fill=OUTLINE_METAL))


def wheel_shine(doc):
    """IMAGE_REANIM_LAWNMOWER_WHEELSHINE: a glint on the hub cap."""
    doc.add(path(poly_d(star_points(5, 5, 4.6, 1.1, 4)), fill=WHITE, opacity=0.95))


def dice(doc):
    """IMAGE_REANIM_LAWNMOWER_DICE_TRICKED: two fuzzy dice on a string."""
    doc.add(line([(7, 0.5), (5, 4), (9, 4.5)], "#FFFFFF", 0.9))
    for x, y, rot in ((1.5, 4.5, -10), (6.5, 7, 12)):
        doc.add(group([blob(doc, rect_d(x, y, 6, 6, 1.6), "#F4F0EA", outline="#6A6A70", sw=0.9, depth=1)],
                      transform=f"rotate({rot} {x + 3} {y + 3})"))
    for cx, cy in ((3.5, 6.5), (5.5, 8.5), (8.5, 9), (10.5, 11)):
        doc.add(path(ellipse_d(cx, cy, 0.65, 0.65), fill=PUPIL))


PICTURES = {
    "IMAGE_REANIM_LAWNMOWER_BODY": lambda doc: deck(doc),
    "IMAGE_REANIM_LAWNMOWER_BODY_TRICKED": lambda doc: deck(doc, tricked=True),
    "IMAGE_REANIM_LAWNMOWER_ENGINE": lambda doc: engine(doc),
    "IMAGE_REANIM_LAWNMOWER_ENGINE_TRICKED": lambda doc: engine(doc, tricked=True),
    "IMAGE_REANIM_LAWNMOWER_EXHAUST": lambda doc: exhaust(doc),
    "IMAGE_REANIM_LAWNMOWER_EXHAUST_TRICKED": lambda doc: exhaust(doc, tricked=True),
    "IMAGE_REANIM_LAWNMOWER_PULL": pull,
    "IMAGE_REANIM_LAWNMOWER_WHEEL1": lambda doc: wheel(doc, 0),
    "IMAGE_REANIM_LAWNMOWER_WHEEL2": lambda doc: wheel(doc, 22.5),
    "IMAGE_REANIM_LAWNMOWER_WHEELPIECE": wheel_piece,
    "IMAGE_REANIM_LAWNMOWER_WHEELSHINE": wheel_shine,
    "IMAGE_REANIM_LAWNMOWER_DICE_TRICKED": dice,
}
