"""The zombies' notes (paper with their scrawl, and the scrawl alone in ink), the note coin, the
zombies' win lettering and the digger's heap of soil."""

import math

from svgsource import ink_bounds
from svg import (Svg, blob, circle, circle_d, darker, ellipse, group, lighter, num, path, poly_d, rng, smooth_closed,
                 toon)

PAPER = "#F3E6C0"
PAPER_LINE = "#8A6A3A"
INK = "#3A2A1E"
HAND = "#7C9A5A"

NOTES = {
    "zombienote": ["Hello neighbor!", "We are having a party", "at yur house. Pleez leave", "the frunt door open.",
                   "We bring snaks.", "          - the zombeez"],
    "zombienote1": ["Dear home ownr,", "yur lawn looks very comfy.", "We will come over and sit", "on it. Tonite.",
                    "", "          - yur new frends"],
    "zombienote2": ["Hi!", "We fixd yur lawn mowers.", "They wurk grate now.", "(we did not fix them)", "",
                    "          - the zombeez"],
    "zombienote3": ["Importint!", "The mushrooms are not scary.", "We are not scared of them.",
                    "Pleez move them anyway.", "", "          - nobody"],
    "zombienote4": ["Last warning!", "We are hungry and yur house", "smells like brains. We are", "coming in. Soon.",
                    "", "          xoxo, the zombeez"],
    "zombiefinalnote": ["Okay. You win.", "We will go home now.", "(just kidding)", "      - the zombeez"],
}


def paper_outline(x0, y0, w, h, seed):
    """A slightly crumpled, torn-edged sheet."""
    r_ = rng(seed)
    pts = []
    steps = 9
    for i in range(steps):
        pts.append((x0 + w * i / steps, y0 + r_.uniform(-2.5, 2.5)))
    for i in range(steps):
        pts.append((x0 + w + r_.uniform(-2.5, 2.5), y0 + h * i / steps))
    for i in range(steps):
        pts.append((x0 + w - w * i / steps, y0 + h + r_.uniform(-3, 3) + (4 if i % 2 else 0)))
    for i in range(steps):
        pts.append((x0 + r_.uniform(-2.5, 2.5), y0 + h - h * i / steps))
    return poly_d(pts)


def _line(x, y, anchor, text, size, rot):
    return (f'<text x="{num(x)}" y="{num(y)}" text-anchor="{anchor}" font-family="Comic Neue" '
            f'font-weight="bold" font-size="{num(size)}" fill="{INK}" stroke="{INK}" stroke-width="0.7" '
            f'stroke-linejoin="round" transform="rotate({num(rot)} {num(x)} {num(y)})">{text}</text>')


def fitted_size(lines, size, room):
    """The size of the scrawl: `size`, or smaller so that its widest line, as the face draws it,
    is at most `room` wide (a note's lettering never runs off its paper)."""
    widest = 0
    for text in filter(None, (t.strip() for t in lines)):
        probe = Svg(int(room * 2), int(size * 2))
        probe.add(_line(size, size * 1.4, "start", text, size, 0))
        left, _, right, _ = ink_bounds(probe)
        widest = max(widest, right - left)
    return size if widest <= room else int(size * room / widest * 2) / 2


def writing(lines, x, y, right, size, step, seed):
    """The scrawl: each line a little crooked, in the rounded hand-lettering face; a line that
    starts with blanks is the signature, set to the right. Every line lies between x and right."""
    r_ = rng(seed)
    size = fitted_size(lines, size, right - x)
    out = []
    for i, text in enumerate(lines):
        if not text:
            continue
        ly = y + i * step
        rot = r_.uniform(-2.2, 2.2)
        lx, anchor = (right, "end") if text.startswith(" ") else (x, "start")
        out.append(_line(lx, ly, anchor, text.strip(), size, rot))
    return group(out)


def hand_print(cx, cy, s, rot):
    """A smudge of a zombie's hand: a palm and four long fingers and a thumb."""
    out = [ellipse(0, 0, 7 * s, 8 * s, fill=HAND)]
    for k, a in enumerate((-105, -85, -65, -45)):
        r = 12 * s
        out.append(ellipse(math.cos(math.radians(a)) * r, math.sin(math.radians(a)) * r, 2.2 * s, 5.5 * s, rot=a + 90,
                           fill=HAND))
    out.append(ellipse(-8.5 * s, 2 * s, 2.2 * s, 5 * s, rot=-40, fill=HAND))
    return group(out, transform=f"translate({num(cx)},{num(cy)}) rotate({num(rot)})", opacity=0.5)


def note(name, w, h, paper=True):
    doc = Svg(w, h)
    lines = NOTES[name]
    seed = sum(map(ord, name))
    size = 26 if w > 400 else 23
    step = 36 if w > 400 else 34
    body = []
    if paper:
        px, py, pw, ph = 18, 16, w - 36, h - 34
        d = paper_outline(px, py, pw, ph, seed)
        body.append(path(d, fill="#000000", opacity=0.25, extra='transform="translate(4,5)"'))
        body.append(toon(doc, d, PAPER, PAPER_LINE, 2, shade=(0, 0)))
        clip = doc.clip(f'<path d="{d}"/>')
        r_ = rng(seed + 1)
        folds = []
        for k in range(2):
            fx = px + pw * (k + 1) / 3 + r_.uniform(-6, 6)
            folds.append(path(f"M{num(fx)},{py} L{num(fx + r_.uniform(-5, 5))},{py + ph}", stroke=darker(PAPER, 0.08),
                              width=2))
            folds.append(path(f"M{num(fx + 2)},{py} L{num(fx + 2 + r_.uniform(-5, 5))},{py + ph}",
                              stroke=lighter(PAPER, 0.5), width=1.2))
        fy = py + ph / 2 + r_.uniform(-8, 8)
        folds.append(path(f"M{px},{num(fy)} L{px + pw},{num(fy + r_.uniform(-4, 4))}", stroke=darker(PAPER, 0.08),
                          width=2))
        folds.append(path(smooth_closed(blob(px + pw * 0.82, py + ph * 0.22, 22, 16, r_, 9, 0.25)),
                          fill=darker(PAPER, 0.06)))
        body.append(group(folds, clip=clip))
        body.append(hand_print(px + pw * 0.86, py + ph * 0.78, 1.3 if w > 400 else 1, r_.uniform(-30, 30)))
    x = 44 if w > 400 else 36
    body.append(writing(lines, x, 62 if w > 400 else 54, w - x, size, step, seed + 2))
    doc.add(group(body, transform=f"rotate(-2 {w / 2} {h / 2})"))
    return doc


def note_coin():
    """The note award on the lawn: a folded note with a scrawl and a hand smudge."""
    doc = Svg(53, 35)
    d = poly_d([(4, 5), (46, 3), (49, 29), (6, 32)])
    doc.add(path(d, fill="#000000", opacity=0.25, extra='transform="translate(1.5,2)"'))
    doc.add(toon(doc, d, PAPER, PAPER_LINE, 1.5, shade=(2, 2)))
    doc.add(path("M27,4 L28,31", stroke=darker(PAPER, 0.12), width=1.2))
    # Three lines of scrawl in words, each well inside the paper's edges; the last line is short,
    # leaving the corner to the smudge.
    for y, words in ((11, ((10, 24), (27, 41))), (17, ((10, 19), (22, 41))), (23, ((10, 26),))):
        for x0, x1 in words:
            waves = " ".join(["t3,0"] * (round((x1 - x0) / 3) - 1))
            doc.add(path(f"M{x0},{y} q1.5,-1.6 3,0 {waves}", stroke=INK, width=1.3))
    doc.add(hand_print(39, 25, 0.42, 20))
    return doc


def zombies_won():
    """The lettering of the zombies' win: two wobbly lines of slime-green letters, thickly outlined
    so that they read over the house and the lawn, lit from the upper left."""
    doc = Svg(400, 300)
    green, shade, line = "#9BD650", "#6FAE32", "#243E14"
    out = []
    for text, y, rot, size in (("THE ZOMBIES", 134, -4, 54), ("GOT INSIDE!", 208, 3, 58)):
        attrs = (f'x="200" y="{y}" text-anchor="middle" font-family="Comic Neue" font-weight="bold" '
                 f'font-size="{size}"')
        t = f'<text {attrs} transform="rotate({rot} 200 {y})"'
        shadow = t + f' fill="{line}" stroke="{line}" stroke-width="12" stroke-linejoin="round">{text}</text>'
        out.append(group([shadow], transform="translate(3,4)", opacity=0.35))
        out.append(t + f' fill="{line}" stroke="{line}" stroke-width="11" stroke-linejoin="round">{text}</text>')
        out.append(t + f' fill="{shade}">{text}</text>')
        clip = doc.clip(f'<text {attrs}>{text}</text>')
        lit = f'<text {attrs} fill="{green}" transform="translate(-1.5,-2.5)">{text}</text>'
        out.append(group([group([lit], clip=clip)], transform=f"rotate({rot} 200 {y})"))
    doc.add(group(out))
    return doc


def digger_dirt():
    """The heap the digger zombie throws up as it comes out of the ground."""
    doc = Svg(60, 30)
    fill = "#8A5A33"
    pts = [(3, 28), (6, 20), (13, 14), (20, 9), (30, 6), (40, 9), (48, 14), (54, 20), (57, 28)]
    d = smooth_closed(pts + [(30, 29.5)])
    doc.add(toon(doc, d, fill, "#4A2A10", 1.5, shade=(3, 4)))
    r_ = rng(61)
    clip = doc.clip(f'<path d="{d}"/>')
    lumps = []
    for _ in range(6):
        x, y, rr = r_.uniform(12, 48), r_.uniform(11, 22), r_.uniform(2.4, 3.6)
        lumps.append(circle(x + 0.8, y + 1, rr, fill=darker(fill, 0.25)))
        lumps.append(circle(x, y, rr, fill=lighter(fill, 0.18)))
    doc.add(group(lumps, clip=clip))
    for x, y in ((8, 8), (52, 6), (30, 2.5), (18, 4)):
        doc.add(circle(x, y, 1.8, fill="#B07A48", stroke="#4A2A10", width=0.8))
    return doc


def pictures():
    out = {}
    for name in NOTES:
        w, h = (300, 200) if name == "zombiefinalnote" else (420, 290)
        out[f"{name}.svg"] = note(name, w, h)
        if name != "zombienote":
            black = name.replace("zombienote", "zombienoteblack") if name != "zombiefinalnote" else "zombiefinalnoteblack"
            out[f"{black}.svg"] = note(name, w, h, paper=False)
    out["zombienotesmall.svg"] = note_coin()
    out["zombieswon.svg"] = zombies_won()
    out["zombie_digger_dirt.svg"] = digger_dirt()
    return out
