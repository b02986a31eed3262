"""Things on the lawn: grave stones and their mounds, vases and their shards, the bowling line,
the brain, the hint arrow, the fertiliser bag and the neighbour's speech bubble."""

import math

from svg import (Svg, blob, circle, circle_d, darker, ellipse, ellipse_d, group, lighter, line, mix, num, path,
                 poly_d, polygon, rect, rect_d, rng, smooth_closed, toon)

STONE = "#9AA0A8"
STONE_SHADE = "#7C828C"
STONE_LINE = "#4A4E56"
MOSS = "#5E8C3A"


def at(x, y, elements, rotate=None):
    t = f"translate({num(x)},{num(y)})"
    if rotate:
        t += f" rotate({num(rotate[0])} {num(rotate[1])} {num(rotate[2])})"
    return group(elements, transform=t)


# ----------------------------------------------------------------------------------------------
# Grave stones: 20 looks in 4 rows of 5 cels of 55 x 64. The game shows the top 53 x 52 of a cel
# and hides the stone's foot behind its mound, drawn 41 px lower and 5 px further left.

def stone_shape(kind, k):
    """The path of stone look k of a row kind, in cel pixels, its foot running below row 52, and
    the row of its top."""
    w = (34, 38, 42, 36, 40)[k]
    x0 = 27.5 - w / 2
    foot = 60
    if kind == 0:  # arched headstone
        top = (8, 5, 10, 6, 9)[k]
        r = w / 2
        return (f"M{num(x0)},{foot} V{num(top + r)} A{num(r)},{num(r)} 0 0,1 {num(x0 + w)},{num(top + r)} "
                f"V{foot}Z"), top
    if kind == 1:  # cross
        top = (4, 6, 3, 7, 5)[k]
        arm_y, arm = top + 10, (11, 12, 13, 10, 12)[k]
        s = (10, 11, 12, 10, 11)[k] / 2
        cx = 27.5
        pts = [(cx - s, foot), (cx - s, arm_y + 9), (cx - s - arm, arm_y + 9), (cx - s - arm, arm_y),
               (cx - s, arm_y), (cx - s, top), (cx + s, top), (cx + s, arm_y), (cx + s + arm, arm_y),
               (cx + s + arm, arm_y + 9), (cx + s, arm_y + 9), (cx + s, foot)]
        return poly_d(pts), top
    if kind == 2:  # square slab, some chipped
        top = (12, 9, 14, 10, 11)[k]
        if k in (1, 3):
            return poly_d([(x0, foot), (x0, top + 3), (x0 + 3, top), (x0 + w * 0.6, top), (x0 + w * 0.7, top + 5),
                           (x0 + w * 0.8, top + 1), (x0 + w - 3, top), (x0 + w, top + 3), (x0 + w, foot)]), top
        return rect_d(x0, top, w, foot - top, 4), top
    # pointed stone or round boulder
    if k % 2 == 0:
        top = (4, 0, 6, 0, 3)[k]
        return poly_d([(x0 + 2, foot), (x0 + 4, top + 14), (27.5, top), (x0 + w - 4, top + 14),
                       (x0 + w - 2, foot)]), top
    r = w / 2 + 2
    return f"M{num(27.5 - r)},{foot} Q{num(27.5 - r)},4 27.5,4 Q{num(27.5 + r)},4 {num(27.5 + r)},{foot}Z", 14


def tombstone(doc, kind, k):
    r_ = rng(100 + 10 * kind + k)
    d, top_y = stone_shape(kind, k)
    fill = (STONE, mix(STONE, "#A8A090", 0.4), mix(STONE, "#8C98A8", 0.4), STONE, mix(STONE, "#B0A898", 0.3))[k]
    out = [toon(doc, d, fill, STONE_LINE, 1.5, shade=(3.5, 2.5), spot=(16, 20, 4, 6))]
    cx = 27.5
    engrave = darker(fill, 0.3)
    glint = lighter(fill, 0.3)
    if kind in (0, 2):
        top = 20 if kind == 0 else 22
        if k % 2 == 0:
            for i, ww in enumerate((18, 14, 16)):
                y = top + 6 + 6 * i
                out.append(line(cx - ww / 2, y, cx + ww / 2, y, stroke=engrave, width=1.6))
                out.append(line(cx - ww / 2, y + 1.2, cx + ww / 2, y + 1.2, stroke=glint, width=0.8))
        else:
            out.append(path(f"M{cx},{top + 2} V{top + 20} M{cx - 6},{top + 8} H{cx + 6}", stroke=engrave, width=2.2))
            out.append(path(f"M{cx + 1},{top + 3} V{top + 20}", stroke=glint, width=0.8))
    if k in (2, 4) or kind == 3:
        # A crack.
        x = r_.uniform(18, 36)
        y = top_y + 3
        d = f"M{num(x)},{num(y)} l{num(r_.uniform(-3, 3))},6 l{num(r_.uniform(2, 5))},5 l{num(r_.uniform(-4, -1))},6"
        out.append(path(d, stroke=darker(fill, 0.4), width=1.3))
    if k in (1, 3) or kind == 1:
        # Moss on the lower edge.
        mx = r_.uniform(14, 30)
        clip = doc.clip(f'<path d="{d}"/>')
        tufts = [circle(mx + r_.uniform(-7, 7), r_.uniform(45, 52), r_.uniform(2, 3.4), fill=MOSS) for _ in range(5)]
        tufts += [circle(mx + r_.uniform(-6, 6), r_.uniform(44, 50), 1, fill=lighter(MOSS, 0.3)) for _ in range(3)]
        out.append(group(tufts, clip=clip))
    tilt = (0, -4, 3, -2, 5)[k]
    return at(0, 0, out, rotate=(tilt, 27.5, 60)) if tilt else at(0, 0, out)


def tombstones():
    doc = Svg(275, 256)
    for kind in range(4):
        for k in range(5):
            doc.add(at(55 * k, 64 * kind, [tombstone(doc, kind, k)]))
    return doc


MOUND = "#6B4A33"
MOUND_LINE = "#33221A"


def mound(doc, i):
    """A heap of dug soil, 64 x 28; its top covers row 10 from column 5 to 58 (the stone's foot)."""
    r_ = rng(300 + i)
    cx, cy = 32 + r_.uniform(-1, 1), 18
    pts = []
    for j in range(13):
        a = math.pi + math.pi * j / 12
        k = 1 + (r_.uniform(-0.03, 0.12) if 1 < j < 11 else 0)
        pts.append((cx + math.cos(a) * 31 * k, cy + math.sin(a) * 13 * k))
    pts += [(cx + 30, 25), (cx + 14, 26.5), (cx - 6, 26), (cx - 24, 26.5), (cx - 31, 24.5)]
    d = smooth_closed(pts)
    fill = mix(MOUND, "#7A5A3A", r_.uniform(0, 0.6))
    out = [toon(doc, d, fill, MOUND_LINE, 1.5, shade=(2, 4))]
    # Clods on the heap, lit from the upper left.
    for _ in range(5):
        x, y = r_.uniform(12, 52), r_.uniform(9, 20)
        rr = r_.uniform(2.2, 3.6)
        out.append(toon(doc, circle_d(x, y, rr), lighter(fill, 0.12), darker(fill, 0.45), 1, shade=(0.8, 1)))
    for _ in range(3):
        out.append(circle(r_.uniform(10, 54), r_.uniform(14, 23), r_.uniform(0.8, 1.3), fill=darker(fill, 0.35)))
    for x in (r_.uniform(3, 10), r_.uniform(54, 61)):
        out.append(path(f"M{num(x - 3)},25 L{num(x - 2)},19 M{num(x)},25 L{num(x + 0.5)},17 M{num(x + 3)},25 "
                        f"L{num(x + 4)},20", stroke="#2F6A4A", width=1.5))
    return at(0, 0, out)


def tombstone_mounds():
    doc = Svg(320, 112)
    for i in range(20):
        doc.add(at(64 * (i % 5), 28 * (i // 5), [mound(doc, i)]))
    return doc


# ----------------------------------------------------------------------------------------------
# Vases: 2 rows of 3 cels of 58 x 84, drawn at (cell x - 2, cell y - 17). The game uses the
# second row: plain (a question mark), leaf (it holds a plant) and zombie (it holds a zombie).

# The second row, which the game shows, in warm terracotta that stands out of the night lawn.
VASE_GLAZES = [("#8FA9C2", "#3E5878", "#F3F0E4"), ("#C98A5A", "#8A4A2A", "#F3E6C0")]


def vase_shape():
    return ("M19,8 H39 Q41,8 41,11 Q41,14 38,15 Q37,20 40,24 Q54,34 53,52 Q52,68 42,76 Q41,80 37,80 H21 "
            "Q17,80 16,76 Q6,68 5,52 Q4,34 18,24 Q21,20 20,15 Q17,14 17,11 Q17,8 19,8Z")


def vase(doc, glaze, mark):
    body, band, paint = glaze
    out = [ellipse(29, 80, 22, 4, fill="#000000", opacity=0.3)]
    d = vase_shape()
    out.append(toon(doc, d, body, darker(body, 0.55), 1.5, shade=(5, 3), spot=(17, 38, 5, 9)))
    clip = doc.clip(f'<path d="{d}"/>')
    out.append(group([rect(0, 27, 58, 4, fill=band), rect(0, 68, 58, 3, fill=band)], clip=clip))
    out.append(rect(18, 8, 22, 4, 2, fill=lighter(body, 0.2)))
    if mark == 0:
        q = "M22,44 Q22,35 29.5,35 Q37,35 37,42 Q37,47 31.5,49 Q30,50 30,54 V56"
        out.append(path(q, stroke=band, width=7))
        out.append(path(q, stroke=paint, width=4))
        out.append(circle(30, 63, 3.6, fill=paint, stroke=band, width=1.5))
    elif mark == 1:
        leaf = "M18,62 Q18,42 40,40 Q42,60 18,62Z"
        out.append(toon(doc, leaf, "#78C850", "#2F6A1A", 1.5, shade=(2, 2)))
        out.append(path("M20,60 Q28,50 37,43", stroke="#4E9A2E", width=1.3))
    else:
        # A zombie's face painted on the belly.
        out.append(toon(doc, ellipse_d(29.5, 51, 12, 12), "#A9B79A", "#4F5A45", 1.5, shade=(2, 2)))
        out.append(circle(25, 48, 3.6, fill="#FFFFFF", stroke="#4F5A45", width=0.8))
        out.append(circle(34, 49, 2.8, fill="#FFFFFF", stroke="#4F5A45", width=0.8))
        out.append(circle(25.5, 49, 1.4, fill="#1A1410"))
        out.append(circle(34, 49.8, 1.1, fill="#1A1410"))
        out.append(path("M23,56 Q29,59 36,55", stroke="#4F5A45", width=1.5))
        out.append(rect(26, 56.2, 3, 3, fill="#FFFFFF", stroke="#4F5A45", width=0.6))
    return at(0, 0, out)


def scary_pot():
    doc = Svg(174, 168)
    for row, glaze in enumerate(VASE_GLAZES):
        for mark in range(3):
            doc.add(at(58 * mark, 84 * row, [vase(doc, glaze, mark)]))
    return doc


def vase_chunks():
    """9 shards of each vase (rows: plain, leaf, zombie), 20 x 20 cels, for the shattering vases."""
    doc = Svg(180, 60)
    body, band, paint = VASE_GLAZES[1]
    for row in range(3):
        for i in range(9):
            r_ = rng(500 + 9 * row + i)
            n = r_.choice((3, 4, 4, 5))
            pts = []
            for j in range(n):
                a = 2 * math.pi * j / n + r_.uniform(-0.4, 0.4)
                rr = r_.uniform(4.5, 8.5)
                pts.append((10 + math.cos(a) * rr, 10 + math.sin(a) * rr))
            d = poly_d(pts)
            out = [toon(doc, d, body, darker(body, 0.55), 1.2, shade=(2, 2))]
            clip = doc.clip(f'<path d="{d}"/>')
            bits = []
            if i % 3 == 0:
                bits.append(rect(0, r_.uniform(6, 12), 20, 3, fill=band))
            if row == 1 and i % 2 == 0:
                bits.append(ellipse(11, 10, 5, 3, rot=-30, fill="#78C850", stroke="#2F6A1A", width=1))
            if row == 2 and i % 2 == 0:
                bits.append(circle(10, 11, 5, fill="#A9B79A", stroke="#4F5A45", width=1))
            if row == 0 and i % 3 == 1:
                bits.append(path("M6,8 Q10,4 14,8", stroke=paint, width=2.5))
            out.append(group(bits, clip=clip))
            doc.add(at(20 * i, 20 * row, out))
    return doc


# ----------------------------------------------------------------------------------------------

def bowling_stripe():
    """The painted line across the lawn on the bowling level, 16 x 340 at (179, 65): a red line
    of worn chalk paint down the middle, soft at the edges."""
    doc = Svg(16, 340)
    r_ = rng(9)
    doc.add(rect(3, 2, 10, 336, 3, fill="#C23A2E", stroke="#7A1E18", width=1.5))
    doc.add(rect(5, 4, 3, 332, 1.5, fill="#E8685A"))
    for y in range(14, 330, 26):
        doc.add(rect(r_.uniform(4, 8), y + r_.uniform(0, 8), r_.uniform(2, 4), r_.uniform(3, 6), 1, fill="#F3E6C0",
                     opacity=0.35))
    return doc


def brain():
    doc = Svg(30, 26)
    d = smooth_closed([(3, 14), (4, 6), (10, 2.5), (17, 2), (24, 3.5), (27.5, 9), (27, 17), (22, 22), (14, 23),
                       (6, 21)])
    doc.add(toon(doc, d, "#F2A0B4", "#8A3A56", 1.5, shade=(2.5, 2.5), spot=(9, 7, 3, 2)))
    for q in ("M15,3 Q13,9 16,13 Q18,17 15,22", "M6,10 Q10,8 11,12", "M20,7 Q24,9 23,13", "M7,17 Q11,15 13,18",
              "M19,17 Q22,15 25,17"):
        doc.add(path(q, stroke="#C2607E", width=1.2))
    return doc


def down_arrow():
    doc = Svg(26, 30)
    d = poly_d([(8, 2), (18, 2), (18, 14), (24, 14), (13, 28), (2, 14), (8, 14)])
    doc.add(toon(doc, d, "#FFE14D", "#A85A10", 1.5, shade=(2.5, 2), spot=(11, 6, 1.5, 3),
                 shade_colour="#FFC21A"))
    return doc


def fertilizer():
    doc = Svg(40, 40)
    sack = "M9,12 Q8,8 12,8 H28 Q32,8 31,12 Q36,24 33,34 Q32,38 27,38 H13 Q8,38 7,34 Q4,24 9,12Z"
    doc.add(ellipse(20, 37.5, 14, 2.5, fill="#000000", opacity=0.3))
    doc.add(toon(doc, sack, "#E9D3A0", "#8A6A3A", 1.5, shade=(3, 2), spot=(13, 18, 2.5, 5)))
    doc.add(path("M10,10 Q20,13 30,10", stroke="#8A6A3A", width=1.5))
    doc.add(path("M15,6 Q20,3 25,6", stroke="#B07A48", width=2))
    leaf = "M14,31 Q13,20 26,17 Q28,29 14,31Z"
    doc.add(toon(doc, leaf, "#78C850", "#2F6A1A", 1.5, shade=(1.5, 1.5)))
    doc.add(path("M15,30 Q20,24 24,19", stroke="#4E9A2E", width=1.2))
    for x, y in ((30, 18), (9, 22)):
        doc.add(path(f"M{x},{y - 3} V{y + 3} M{x - 3},{y} H{x + 3}", stroke="#FFE14D", width=1.5))
    return doc


def speech_bubble():
    """The neighbour's bubble at (190, 20): his words fill (5, 0)-(185, 95), the prompt
    (50, 90)-(150, 110); its tail points down to him on the left."""
    doc = Svg(200, 140)
    body = ("M16,2 H184 Q198,2 198,16 V100 Q198,116 182,116 H52 L14,137 L30,116 H18 Q2,116 2,100 V16 Q2,2 16,2Z")
    doc.add(toon(doc, body, "#FFFFFF", "#4A4E56", 2, shade=(3, 3), shade_colour="#E4E8EE"))
    return doc


def pictures():
    return {
        "tombstones.svg": tombstones(),
        "tombstone_mounds.svg": tombstone_mounds(),
        "scary_pot.svg": scary_pot(),
        "vase_chunks.svg": vase_chunks(),
        "wallnut_bowlingstripe.svg": bowling_stripe(),
        "brain.svg": brain(),
        "downarrow.svg": down_arrow(),
        "fertilizer.svg": fertilizer(),
        "store_speechbubble2.svg": speech_bubble(),
    }
