"""The lawn backdrops and every picture cut from them: the day and night lawns, the unsodded day
lawn, the two sod strips, the open doors and the door masks.

All of them draw the one scene below in backdrop pixels (945 x 405, drawn at x -148 on the
screen), moved by whole pixels, so that a strip or an overlay shows exactly the backdrop's pixels.
"""

from svg import (Svg, circle, darker, ellipse, group, lighter, line, mix, num, path, polygon, rect, rng,
                 smooth_closed, blob)

WIDTH, HEIGHT = 945, 405
# The planting grid in backdrop pixels: 9 columns of 54, 5 rows of 67 from (173, 77).
GRID_X, GRID_Y, CELL_W, CELL_H, COLS, ROWS = 173, 77, 54, 67, 9, 5
# The grass (or, unsodded, the soil) reaches a little past the grid on every side but the bottom.
LAWN_LEFT, LAWN_RIGHT, LAWN_TOP = 158, 660, 70
# Where the strips sit in the backdrop: a strip's pixel (x, y) is the backdrop's (x + dx, y + dy).
SOD1_AT = (161, 197)
SOD3_AT = (158, 118)
# The house's door: the opening zombies walk into, and the frame around it.
DOOR = (70, 178, 140, 296)
FRAME = 8

DAY = {
    "sky": "#9FD8F0", "cloud": "#FFFFFF",
    "grass": [("#6DC040", "#64B639"), ("#5DAE37", "#55A330")],
    "grass_edge": "#4B9029", "tuft": "#4B9029", "tuft_light": "#8CD660",
    "bush": "#4E9A2E", "bush_light": "#78C850", "bush_line": "#2F6A1A",
    "picket": "#F4EBD3", "picket_line": "#8A6A3A", "rail": "#B07A48",
    "wall": "#F2DFA0", "siding": "#DCC485", "trim": "#FFF6DE", "trim_line": "#8A6A3A",
    "roof": "#B5523B", "glass": "#9FD8F0", "glass_shine": "#E4F6FC",
    "door": "#8E3A2E", "knob": "#FFC21A", "interior": "#2E2018", "floor": "#6E4424",
    "step": "#B8B2A6", "brick": "#A65A44", "mortar": "#C98C70",
    "soil": "#8A5A33", "furrow": "#6E4424", "pebble": "#B07A48",
    "walk": "#C9CDD2", "joint": "#A4AAB2", "curb": "#E2E5E9", "road": "#7A828C", "road_edge": "#6A727C",
    "dash": "#F3E6C0", "pole": "#5C6470", "lamp": "#FFF6B0", "flower": ["#F06A5A", "#FFE14D", "#F3F3F3"],
}

NIGHT = {
    "sky": "#1B2A3F", "cloud": "#2C3E58",
    "grass": [("#3F7D5B", "#3A7656"), ("#346C4E", "#2F6548")],
    "grass_edge": "#2A5A40", "tuft": "#285A3E", "tuft_light": "#50916C",
    "bush": "#2C5A48", "bush_light": "#3D7560", "bush_line": "#17352B",
    "picket": "#8E97A8", "picket_line": "#3A4254", "rail": "#5E5666",
    "wall": "#6C7894", "siding": "#5B6680", "trim": "#9AA6BE", "trim_line": "#333C52",
    "roof": "#5A3440", "glass": "#FFE14D", "glass_shine": "#FFF6B0",
    "door": "#4E2C3A", "knob": "#C9A040", "interior": "#120C0A", "floor": "#3A2418",
    "step": "#6A6E78", "brick": "#5E3E44", "mortar": "#74545A",
    "soil": "#5A3E2C", "furrow": "#46301F", "pebble": "#6E5440",
    "walk": "#5D6676", "joint": "#4A5262", "curb": "#717A8A", "road": "#343C4A", "road_edge": "#2C3340",
    "dash": "#8C8A70", "pole": "#3A4150", "lamp": "#FFF6B0", "flower": ["#B0505A", "#C9B040", "#B8BCC8"],
}


# ----------------------------------------------------------------------------------------------
# The lawn itself: grass in row stripes with a softer column check, tufts, or bare soil.

def grass(p):
    """The grass of the whole lawn area. Both the backdrop and the sod strips draw exactly this."""
    out = []
    col_edges = [LAWN_LEFT] + [GRID_X + CELL_W * c for c in range(1, COLS)] + [LAWN_RIGHT]
    row_edges = [LAWN_TOP] + [GRID_Y + CELL_H * r for r in range(1, ROWS)] + [HEIGHT]
    for r in range(ROWS):
        for c in range(COLS):
            x0, x1 = col_edges[c], col_edges[c + 1]
            y0, y1 = row_edges[r], row_edges[r + 1]
            out.append(rect(x0, y0, x1 - x0, y1 - y0, fill=p["grass"][r % 2][c % 2]))
    # A shade line under each row, as the mown stripes fold over.
    for r in range(1, ROWS):
        y = GRID_Y + CELL_H * r
        out.append(rect(LAWN_LEFT, y - 2, LAWN_RIGHT - LAWN_LEFT, 2, fill=p["grass_edge"], opacity=0.35))
    r_ = rng(11)
    # Tufts and daisies keep inside the cells, clear of the strips' edges, where the strips'
    # clipping would smooth them differently.
    for r in range(ROWS):
        for c in range(COLS):
            x0 = GRID_X + CELL_W * c
            x1 = x0 + CELL_W
            y0 = GRID_Y + CELL_H * r
            for k in range(2):
                x = r_.uniform(x0 + 7, x1 - 7)
                y = r_.uniform(y0 + 12, y0 + CELL_H - 8)
                out.append(tuft(x, y, p["tuft"] if k == 0 else p["tuft_light"], r_.uniform(1.0, 1.3)))
            if r_.random() < 0.22:
                out.append(daisy(r_.uniform(x0 + 8, x1 - 8), r_.uniform(y0 + 10, y0 + CELL_H - 10), p))
    return group(out)


def daisy(x, y, p):
    petal = p["flower"][2]
    out = [circle(x + dx, y + dy, 1.6, fill=petal) for dx, dy in ((-1.8, 0), (1.8, 0), (0, -1.6), (0, 1.6))]
    out.append(circle(x, y, 1.1, fill=p["flower"][1]))
    return group(out, opacity=0.9)


def tuft(x, y, colour, s):
    d = (f"M{num(x - 4 * s)},{num(y)} L{num(x - 2.5 * s)},{num(y - 5 * s)} M{num(x)},{num(y)} "
         f"L{num(x + 0.5 * s)},{num(y - 7 * s)} M{num(x + 3.5 * s)},{num(y)} L{num(x + 5 * s)},{num(y - 4.5 * s)}")
    return path(d, stroke=colour, width=1.5)


def soil(p):
    """Bare, raked soil where the sod has not been rolled out yet."""
    out = [rect(LAWN_LEFT, LAWN_TOP, LAWN_RIGHT - LAWN_LEFT, HEIGHT - LAWN_TOP, fill=p["soil"])]
    r_ = rng(23)
    for r in range(ROWS):
        top = GRID_Y + CELL_H * r
        for k in range(3):
            y = top + 14 + 19 * k
            d = f"M{LAWN_LEFT + 4},{num(y)}"
            x = LAWN_LEFT + 4
            while x < LAWN_RIGHT - 4:
                nx = min(LAWN_RIGHT - 4, x + 40)
                d += f" Q{num((x + nx) / 2)},{num(y + r_.uniform(-2, 2))} {num(nx)},{num(y)}"
                x = nx
            out.append(path(d, stroke=p["furrow"], width=2.2))
        for _ in range(22):
            x = r_.uniform(LAWN_LEFT + 4, LAWN_RIGHT - 4)
            y = r_.uniform(top + 6, top + CELL_H - 4)
            out.append(ellipse(x, y, r_.uniform(1.2, 2.4), r_.uniform(0.9, 1.6), fill=p["pebble"]))
    return group(out)


def lawn_rim(p):
    """The edging between the lawn and the house (left) and the pavement (right)."""
    out = [rect(LAWN_LEFT - 8, LAWN_TOP, 8, HEIGHT - LAWN_TOP, fill=darker(p["soil"], 0.1)),
           rect(LAWN_RIGHT, LAWN_TOP, 8, HEIGHT - LAWN_TOP, fill=p["curb"], stroke=darker(p["curb"], 0.3),
                width=1)]
    for y in range(LAWN_TOP + 6, HEIGHT, 22):
        out.append(ellipse(LAWN_LEFT - 4, y, 3.2, 4.5, fill=p["step"], stroke=darker(p["step"], 0.35), width=1))
        out.append(line(LAWN_RIGHT, y + 12, LAWN_RIGHT + 8, y + 12, stroke=darker(p["curb"], 0.25), width=1))
    return group(out)


# ----------------------------------------------------------------------------------------------
# Behind the lawn: sky, bushes and a picket fence.

def backdrop_top(p, night):
    out = [rect(0, 0, WIDTH, 80, fill=p["sky"])]
    if night:
        r_ = rng(5)
        for _ in range(40):
            out.append(circle(r_.uniform(150, 720), r_.uniform(2, 30), r_.uniform(0.5, 1.2), fill="#FFF6DE",
                              opacity=r_.uniform(0.5, 0.9)))
        out.append(circle(486, 16, 11, fill="#FFF3C8", stroke="#C9BE96", width=1.5))
        out.append(circle(482, 13, 2.5, fill="#E6DCB4"))
        out.append(circle(490, 20, 1.8, fill="#E6DCB4"))
    else:
        for cx, cy in ((230, 10), (420, 6), (600, 12)):
            r_ = rng(cx)
            out.append(path(smooth_closed(blob(cx, cy, 26, 8, r_, 10, 0.2)), fill=p["cloud"]))
    r_ = rng(7)
    # A hedge of round bushes behind the fence.
    x = 140
    while x < 700:
        rx = r_.uniform(20, 30)
        cy = r_.uniform(34, 40)
        d = smooth_closed(blob(x, cy, rx, rx * 0.8, r_, 11, 0.12))
        out.append(path(d, fill=p["bush"], stroke=p["bush_line"], width=2))
        out.append(ellipse(x - rx * 0.35, cy - rx * 0.35, rx * 0.35, rx * 0.2, fill=p["bush_light"], opacity=0.8))
        x += rx * 1.3
    out.append(rect(140, 44, 540, 30, fill=p["bush"]))
    out.append(fence(p))
    out.append(rect(LAWN_LEFT - 8, 66, LAWN_RIGHT - LAWN_LEFT + 16, 6, fill=p["grass_edge"]))
    return group(out)


def fence(p):
    out = [rect(150, 48, 520, 5, fill=p["rail"], stroke=darker(p["rail"], 0.4), width=1.5),
           rect(150, 60, 520, 5, fill=p["rail"], stroke=darker(p["rail"], 0.4), width=1.5)]
    for x in range(152, 668, 13):
        d = f"M{x},70 V40 L{x + 4.5},34 L{x + 9},40 V70Z"
        out.append(path(d, fill=p["picket"], stroke=p["picket_line"], width=1.5))
        out.append(rect(x + 6.2, 41, 2, 28, fill=darker(p["picket"], 0.12)))
    return group(out)


# ----------------------------------------------------------------------------------------------
# The house on the left, with the door the zombies walk into.

def house(p, night, door_open):
    x1 = LAWN_LEFT - 8
    out = [rect(0, 0, x1, HEIGHT, fill=p["wall"])]
    for y in range(34, HEIGHT, 12):
        out.append(line(0, y, x1, y, stroke=p["siding"], width=1.5))
    # Corner board and roof eave.
    out.append(rect(x1 - 10, 0, 10, HEIGHT, fill=p["trim"], stroke=p["trim_line"], width=1.5))
    out.append(rect(x1 - 4, 0, 4, HEIGHT, fill=darker(p["trim"], 0.15)))
    eave = "M0,0 H164 V18"
    for k in range(9):
        xx = 164 - k * 18.2
        eave += f" Q{num(xx - 9.1)},30 {num(xx - 18.2)},18"
    eave += "Z"
    out.append(path(eave, fill=p["roof"], stroke=darker(p["roof"], 0.4), width=2))
    out.append(rect(0, 0, 164, 8, fill=darker(p["roof"], 0.2)))
    # The window, with a flower box.
    wx, wy, ww, wh = 26, 56, 88, 74
    out.append(rect(wx - 6, wy - 6, ww + 12, wh + 12, 3, fill=p["trim"], stroke=p["trim_line"], width=2))
    out.append(rect(wx, wy, ww, wh, fill=p["glass"], stroke=p["trim_line"], width=1.5))
    if night:
        out.append(rect(wx, wy + wh * 0.55, ww, wh * 0.45, fill=darker(p["glass"], 0.12)))
    out.append(polygon([(wx + 10, wy + wh - 6), (wx + 34, wy + 6), (wx + 46, wy + 6), (wx + 22, wy + wh - 6)],
                       fill=p["glass_shine"], opacity=0.7))
    out.append(rect(wx + ww / 2 - 3, wy, 6, wh, fill=p["trim"], stroke=p["trim_line"], width=1))
    out.append(rect(wx, wy + wh / 2 - 3, ww, 6, fill=p["trim"], stroke=p["trim_line"], width=1))
    r_ = rng(3)
    for i in range(9):
        fx = wx + 4 + i * 10
        out.append(circle(fx, wy + wh + 10, 4.5, fill=p["bush"], stroke=p["bush_line"], width=1))
        out.append(circle(fx + 2, wy + wh + 7, 2.6, fill=p["flower"][i % 3], stroke=darker(p["flower"][i % 3], 0.4),
                          width=0.8))
    out.append(rect(wx - 8, wy + wh + 12, ww + 16, 14, 2, fill=p["rail"], stroke=darker(p["rail"], 0.45), width=2))
    del r_
    out.append(door(p, night, door_open))
    # Porch step under the door and a brick foundation.
    left, top, right, bottom = DOOR
    out.append(rect(left - FRAME - 6, bottom, right - left + 2 * FRAME + 12, 14, 2, fill=p["step"],
                    stroke=darker(p["step"], 0.4), width=2))
    out.append(rect(left - FRAME - 6, bottom, right - left + 2 * FRAME + 12, 3, fill=lighter(p["step"], 0.3)))
    out.append(rect(0, 372, x1 - 10, HEIGHT - 372, fill=p["brick"]))
    for i, y in enumerate(range(372, HEIGHT, 9)):
        out.append(line(0, y, x1 - 10, y, stroke=p["mortar"], width=1.5))
        for x in range(-10 + (i % 2) * 11, x1 - 10, 22):
            out.append(line(x, y, x, y + 9, stroke=p["mortar"], width=1.5))
    out.append(line(0, 372, x1 - 10, 372, stroke=darker(p["brick"], 0.4), width=2))
    # Two shrubs at the foot of the wall.
    for cx, cy, rr, seed in ((28, 384, 22, 1), (116, 392, 18, 2)):
        d = smooth_closed(blob(cx, cy, rr, rr * 0.75, rng(seed), 10, 0.14))
        out.append(path(d, fill=p["bush"], stroke=p["bush_line"], width=2))
        out.append(ellipse(cx - rr * 0.3, cy - rr * 0.35, rr * 0.35, rr * 0.18, fill=p["bush_light"], opacity=0.8))
    return group(out)


def door(p, night, door_open):
    left, top, right, bottom = DOOR
    out = [rect(left - FRAME, top - FRAME - 4, right - left + 2 * FRAME, bottom - top + FRAME + 4, 2,
                fill=p["trim"], stroke=p["trim_line"], width=2)]
    out.append(rect(left - FRAME - 3, top - FRAME - 8, right - left + 2 * FRAME + 6, 6, 1, fill=p["trim"],
                    stroke=p["trim_line"], width=1.5))
    if door_open:
        out.append(rect(left, top, right - left, bottom - top, fill=p["interior"]))
        out.append(polygon([(left, bottom - 16), (right, bottom - 20), (right, bottom), (left, bottom)],
                           fill=p["floor"]))
        # A dim hall: a doorway further in, a picture on the wall and a rug.
        hall = mix(p["interior"], p["wall"], 0.25)
        out.append(rect(left + 30, top + 22, 26, bottom - top - 40, 2, fill=hall))
        out.append(rect(left + 34, top + 28, 18, bottom - top - 52, 1, fill=mix(p["interior"], "#FFE14D", 0.12)))
        out.append(rect(left + 18, top + 30, 8, 10, 1, fill=mix(p["interior"], p["trim"], 0.35)))
        out.append(ellipse(left + 42, bottom - 7, 22, 4, fill=mix(p["interior"], p["door"], 0.6))) 
        # The door swung in against the hinge side.
        out.append(polygon([(left + 1, top + 1), (left + 16, top + 8), (left + 16, bottom - 10), (left + 1, bottom - 1)],
                           fill=darker(p["door"], 0.3), stroke=darker(p["door"], 0.6), width=1.5))
        out.append(circle(left + 12, (top + bottom) / 2 + 6, 2, fill=p["knob"]))
    else:
        # The outline stays inside the opening, so that the open door covers all of the closed one.
        out.append(rect(left + 1, top + 1, right - left - 2, bottom - top - 2, fill=p["door"],
                        stroke=darker(p["door"], 0.45), width=2))
        for px, py, pw, ph in ((left + 8, top + 10, 24, 44), (right - 32, top + 10, 24, 44),
                               (left + 8, top + 64, 24, 44), (right - 32, top + 64, 24, 44)):
            out.append(rect(px, py, pw, ph, 2, fill=darker(p["door"], 0.15), stroke=darker(p["door"], 0.45),
                            width=1.2))
            out.append(rect(px + 2, py + 2, pw - 4, 3, fill=lighter(p["door"], 0.2)))
        out.append(circle(right - 9, (top + bottom) / 2 + 2, 3.5, fill=p["knob"], stroke=darker(p["knob"], 0.45),
                          width=1.2))
        out.append(circle(right - 10, (top + bottom) / 2 + 1, 1.2, fill=lighter(p["knob"], 0.5)))
    return group(out)


# ----------------------------------------------------------------------------------------------
# The street on the right, where the coming zombies wait.

def street(p, night):
    walk_x, curb_x, road_x = LAWN_RIGHT + 8, 716, 724
    out = [rect(walk_x, 0, curb_x - walk_x, HEIGHT, fill=p["walk"])]
    for y in range(10, HEIGHT, 36):
        out.append(line(walk_x, y, curb_x, y, stroke=p["joint"], width=1.5))
    out.append(rect(curb_x, 0, road_x - curb_x, HEIGHT, fill=p["curb"], stroke=darker(p["curb"], 0.3), width=1.5))
    out.append(rect(road_x, 0, WIDTH - road_x, HEIGHT, fill=p["road"]))
    out.append(rect(road_x, 0, 10, HEIGHT, fill=p["road_edge"]))
    for y in range(-6, HEIGHT, 44):
        out.append(rect(866, y, 6, 24, 2, fill=p["dash"]))
    # Patches, cracks, a drain at the kerb and the far pavement.
    for x, y, w, h in ((760, 120, 46, 26), (890, 250, 34, 40), (780, 300, 28, 18)):
        out.append(rect(x, y, w, h, 5, fill=darker(p["road"], 0.07)))
    for d in ("M820,40 l6,10 l-3,9 l7,11", "M900,170 l-5,8 l4,6", "M750,220 l8,5 l3,10"):
        out.append(path(d, stroke=darker(p["road"], 0.3), width=1.3))
    out.append(rect(road_x + 2, 236, 14, 30, 2, fill=darker(p["road"], 0.45), stroke=darker(p["curb"], 0.5), width=1.5))
    for k in range(4):
        out.append(line(road_x + 4, 242 + 6 * k, road_x + 14, 242 + 6 * k, stroke=p["road_edge"], width=1.5))
    out.append(rect(934, 0, 4, HEIGHT, fill=p["curb"], stroke=darker(p["curb"], 0.3), width=1))
    out.append(rect(938, 0, 7, HEIGHT, fill=p["walk"]))
    out.append(ellipse(800, 360, 15, 7, fill=darker(p["road"], 0.18), stroke=darker(p["road"], 0.4), width=1.5))
    out.append(line(789, 360, 811, 360, stroke=darker(p["road"], 0.4), width=1.2))
    # A street lamp at the top of the pavement, lit at night.
    lx = 692
    out.append(rect(lx - 2.5, 14, 5, 66, fill=p["pole"], stroke=darker(p["pole"], 0.4), width=1.2))
    out.append(ellipse(lx, 80, 7, 3, fill=darker(p["pole"], 0.2)))
    out.append(path(f"M{lx - 9},14 Q{lx},2 {lx + 9},14Z", fill=p["pole"], stroke=darker(p["pole"], 0.4), width=1.5))
    out.append(rect(lx - 6, 14, 12, 6, 2, fill=p["lamp"], stroke=darker(p["pole"], 0.3), width=1))
    return group(out)


def lamp_light(doc, p):
    glow = doc.radial([(0, p["lamp"], 0.55), (1, p["lamp"], 0)])
    return group([ellipse(692, 22, 34, 26, fill=glow)])


# ----------------------------------------------------------------------------------------------

def scene(doc, p, night, sodded=True, door_open=False):
    out = [backdrop_top(p, night), lawn_rim(p), grass(p) if sodded else soil(p), house(p, night, door_open),
           street(p, night)]
    if night:
        out.append(lamp_light(doc, p))
        out.append(window_light(doc, p))
    return out


def window_light(doc, p):
    glow = doc.radial([(0, p["glass"], 0.3), (1, p["glass"], 0)])
    return ellipse(70, 93, 70, 56, fill=glow)


def backdrop(night, sodded=True):
    doc = Svg(WIDTH, HEIGHT)
    doc.add(*scene(doc, NIGHT if night else DAY, night, sodded))
    return doc


def cut(night, x, y, w, h, door_open=False, keep=None):
    """A w x h piece of the scene from backdrop pixel (x, y); keep, in backdrop pixels, limits it to
    a clip rectangle and leaves the rest transparent."""
    doc = Svg(w, h)
    p = NIGHT if night else DAY
    clip = doc.clip(rect(*keep)) if keep else None
    doc.add(group(scene(doc, p, night, True, door_open), transform=f"translate({-x},{-y})", clip=clip))
    return doc


def sod_strip(at, w, h, grass_top, grass_bottom):
    """A sod strip: the backdrop's own grass over [grass_top, grass_bottom) of backdrop rows, the
    strip's full width, with rounded ends and a thin shadow of the turf's edge under it."""
    doc = Svg(w, h)
    x, y = at
    shape = rect(x, grass_top, w, grass_bottom - grass_top, 3)
    clip = doc.clip(shape)
    doc.add(rect(3, grass_bottom - y - 1, w - 6, 3, 1.5, fill="#000000", opacity=0.3))
    doc.add(group([group([grass(DAY)], clip=clip)], transform=f"translate({-x},{-y})"))
    return doc


def pictures():
    day_door = (63, 168, 96, 130)
    mask_keep = (0, 154, DOOR[0], 251)
    return {
        "background1.svg": backdrop(False),
        "background1unsodded.svg": backdrop(False, sodded=False),
        "background2.svg": backdrop(True),
        "background1_gameover_interior_overlay.svg": cut(False, *day_door, door_open=True),
        "background2_gameover_interior_overlay.svg": cut(True, *day_door, door_open=True),
        "background1_gameover_mask.svg": cut(False, 0, 154, 150, 251, keep=mask_keep),
        "background2_gameover_mask.svg": cut(True, 0, 154, 150, 251, keep=mask_keep),
        # Row 2 (backdrop rows 211 to 277) and rows 1 to 3 (144 to 344), a little over each edge.
        "sod1row.svg": sod_strip(SOD1_AT, 500, 84, 209, 280),
        "sod3row.svg": sod_strip(SOD3_AT, 502, 240, 142, 347),
    }
