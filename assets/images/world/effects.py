"""Projectiles, ground shadows, the effect pictures and the award's glows and rays.

Effect pictures are light shapes on transparent ground (white or pale tints, shaded in value
only), so that the effects' colour multipliers and additive drawing give them their colours."""

import math

from svgsource import ink_bounds

from svg import (Svg, blob, circle, circle_d, darker, ellipse, ellipse_d, group, lighter, line, mix, num, path,
                 poly_d, polygon, rect, rng, smooth_closed, star_points, toon)


def at(x, y, elements):
    return group(elements, transform=f"translate({num(x)},{num(y)})")


def sheet(w, h, rows, cols, draw):
    """A sheet of rows x cols cels of w x h, each drawn by draw(doc, index) at its own origin."""
    doc = Svg(w * cols, h * rows)
    for r in range(rows):
        for c in range(cols):
            doc.add(at(c * w, r * h, draw(doc, r * cols + c)))
    return doc


def glow(doc, cx, cy, r, colour="#FFFFFF", core=1.0, falloff=((0, 1), (0.35, 0.6), (1, 0))):
    fill = doc.radial([(o, colour, a * core) for o, a in falloff])
    return circle(cx, cy, r, fill=fill)


# ----------------------------------------------------------------------------------------------
# Projectiles and shadows.

def shadow(w, h, rx, ry, opacity=0.3, soft=False):
    doc = Svg(w, h)
    if soft:
        fill = doc.radial([(0, "#000000", 0.38), (0.7, "#000000", 0.28), (1, "#000000", 0)])
        doc.add(ellipse(w / 2, h / 2, rx, ry, fill=fill))
    else:
        doc.add(ellipse(w / 2, h / 2, rx, ry, fill="#000000", opacity=opacity))
    return doc


def pea(fill, outline, frost=False):
    doc = Svg(27, 27)
    doc.add(toon(doc, circle_d(13.5, 13.5, 8.5), fill, outline, 1.5, shade=(2.5, 2.5), spot=(10.5, 10, 2.8, 2.2)))
    doc.add(circle(9.8, 9.6, 1.2, fill="#FFFFFF"))
    if frost:
        for x, y, s in ((17, 8, 2.2), (7, 16, 1.6), (18, 17, 1.4)):
            doc.add(path(f"M{x - s},{y} H{x + s} M{x},{y - s} V{y + s}", stroke="#FFFFFF", width=1))
    return doc


# ----------------------------------------------------------------------------------------------
# Soil, stone and shell bits: pale and shaded in value, to be tinted by their effects.

def clod(doc, cx, cy, rx, ry, seed, fill="#EDE3D3", corners=7, wobble=0.25):
    r_ = rng(seed)
    d = smooth_closed(blob(cx, cy, rx, ry, r_, corners, wobble, r_.uniform(0, 6)))
    return toon(doc, d, fill, darker(fill, 0.45), 1.2 if rx > 5 else 1, shade=(rx * 0.3, ry * 0.35),
                spot=(cx - rx * 0.35, cy - ry * 0.4, rx * 0.25, ry * 0.18))


def dirt_big():
    def draw(doc, i):
        r_ = rng(700 + i)
        out = [clod(doc, 15, 15, r_.uniform(8, 10.5), r_.uniform(7, 9.5), 710 + i)]
        for x, y in r_.sample([(26, 6), (27, 25), (6, 27), (5, 6)], 2):
            out.append(clod(doc, x, y, r_.uniform(2.2, 3.2), r_.uniform(2, 3), r_.randrange(10 ** 6)))
        return out
    return sheet(32, 32, 2, 4, draw)


def dirt_small():
    def draw(doc, i):
        r_ = rng(800 + i)
        return [clod(doc, 8, 8, r_.uniform(4, 6.5), r_.uniform(3.5, 6), 810 + i)]
    return sheet(16, 16, 2, 8, draw)


def rock_small():
    def draw(doc, i):
        r_ = rng(900 + i)
        return [clod(doc, 6, 6, r_.uniform(3.2, 5), r_.uniform(2.8, 4.5), 910 + i, "#F0F0F0", 5, 0.3)]
    return sheet(12, 12, 2, 8, draw)


def shell_bits(size):
    w = size

    def draw(doc, i):
        r_ = rng(1000 + size * 10 + i)
        n = 5 + i % 2
        pts = []
        for j in range(n):
            a = 2 * math.pi * j / n + r_.uniform(-0.35, 0.35)
            rr = w * r_.uniform(0.25, 0.42)
            pts.append((w / 2 + math.cos(a) * rr, w / 2 + math.sin(a) * rr * 0.8))
        d = smooth_closed(pts) if i % 2 else poly_d(pts)
        out = [toon(doc, d, "#F3E6C8", "#8A6A3A", 1.2 if w > 12 else 0.9, shade=(w * 0.1, w * 0.1))]
        if w > 12:
            out.append(path(f"M{num(w * 0.3)},{num(w * 0.45)} Q{num(w * 0.5)},{num(w * 0.35)} {num(w * 0.7)},{num(w * 0.5)}",
                            stroke="#C8AE84", width=1))
        return out
    return sheet(w, w, 1, 5, draw)


def potato_bit():
    doc = Svg(16, 16)
    doc.add(clod(doc, 8, 8, 6, 5, 1201, "#F3E8CC", 7, 0.2))
    doc.add(circle(6, 9, 0.9, fill="#B8A47A"))
    doc.add(circle(10, 7, 0.7, fill="#B8A47A"))
    return doc


# ----------------------------------------------------------------------------------------------
# Splats, bits and puffs of the peas.

def splat(doc, seed, fill, outline):
    r_ = rng(seed)
    pts = []
    for j in range(12):
        a = 2 * math.pi * j / 12
        rr = r_.uniform(7.5, 10.5) if j % 2 == 0 else r_.uniform(3.5, 5.5)
        pts.append((12 + math.cos(a) * rr, 12 + math.sin(a) * rr * 0.85))
    out = [toon(doc, smooth_closed(pts), fill, outline, 1, shade=(1.5, 1.5))]
    for _ in range(2):
        a = r_.uniform(0, 2 * math.pi)
        out.append(circle(12 + math.cos(a) * 10.5, 12 + math.sin(a) * 9, r_.uniform(1, 1.6), fill=fill, stroke=outline,
                          width=0.8))
    out.append(circle(10, 10, 1.5, fill="#FFFFFF", opacity=0.8))
    return out


def splats(fill, outline, seed):
    return sheet(24, 24, 1, 4, lambda doc, i: splat(doc, seed + i, fill, outline))


def bits(fill, outline, seed, icy=False):
    def draw(doc, i):
        r_ = rng(seed + i)
        if icy:
            pts = [(5 + math.cos(a) * r, 5 + math.sin(a) * r)
                   for a, r in ((r_.uniform(0, 1), 4), (r_.uniform(2, 3), 3.5), (r_.uniform(4, 5), 4))]
            return [polygon(pts, fill=fill, stroke=outline, width=0.8)]
        return [toon(doc, smooth_closed(blob(5, 5, 3.5 - 0.5 * i, 3 - 0.4 * i, r_, 6, 0.2)), fill, outline, 0.9,
                     shade=(0.8, 0.8))]
    return sheet(10, 10, 1, 3, draw)


def puff(doc, cx, cy, r, seed, fill, outline, parts=5):
    r_ = rng(seed)
    out = []
    for j in range(parts):
        a = 2 * math.pi * j / parts + r_.uniform(-0.3, 0.3)
        rr = r * r_.uniform(0.45, 0.6)
        out.append(circle(cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.45, rr, fill=fill, stroke=outline,
                          width=1))
    out.append(circle(cx, cy, r * 0.6, fill=fill))
    out.append(ellipse(cx - r * 0.25, cy - r * 0.25, r * 0.3, r * 0.2, fill="#FFFFFF", opacity=0.7))
    return out


def snow_pea_puff():
    # Six steps of the frosty puff as the snow pea fires: it swells, then breaks up and thins.
    def draw(doc, i):
        r = (4, 6.5, 8.5, 9.5, 10, 10)[i]
        a = (1, 1, 0.95, 0.8, 0.6, 0.35)[i]
        if i < 4:
            return [group(puff(doc, 12, 12, r, 1300 + i, "#E8F8FF", "#9CC8DC"), opacity=a)]
        r_ = rng(1310 + i)
        out = [circle(12 + r_.uniform(-7, 7), 12 + r_.uniform(-7, 7), r_.uniform(1.8, 3.2), fill="#E8F8FF",
                      stroke="#9CC8DC", width=0.8) for _ in range(6)]
        return [group(out, opacity=a)]
    return sheet(24, 24, 1, 6, draw)


def spore_puff(variant):
    doc = Svg(27, 27)
    fill, outline = ("#F1E6FF", "#9B7BC9") if variant == 0 else ("#E9DDFB", "#8E6CC0")
    doc.add(group(puff(doc, 13.5, 13.5, 10, 1400 + variant, fill, outline, 6 if variant else 5)))
    if variant:
        doc.add(circle(19, 19, 2, fill=fill, stroke=outline, width=0.8))
    return doc


# ----------------------------------------------------------------------------------------------
# Ice.

def ice_block(variant):
    """Ice that holds a frozen zombie: pale, see-through blocks with a bright rim."""
    doc = Svg(80, 60)
    r_ = rng(1500 + variant)
    shapes = [[(8, 56), (4, 24), (14, 8), (34, 4), (42, 14), (40, 56)],
              [(36, 56), (38, 12), (52, 4), (70, 8), (76, 30), (72, 56)]]
    if variant:
        shapes = [[(6, 56), (8, 18), (24, 6), (40, 10), (44, 56)], [(40, 56), (42, 8), (60, 3), (76, 16), (74, 56)]]
    for pts in shapes:
        doc.add(polygon(pts, fill="#D8F4FF", stroke="#8CCBE6", width=1.5, opacity=0.75))
        top = min(p[1] for p in pts)
        doc.add(polygon(pts[1:4], fill="#FFFFFF", opacity=0.45))
        x = (pts[0][0] + pts[-1][0]) / 2
        doc.add(path(f"M{num(x - 6)},{num(top + 12)} l5,8 l-3,6 l6,9", stroke="#A8DCF0", width=1.2))
    for _ in range(4):
        x, y = r_.uniform(10, 70), r_.uniform(10, 50)
        doc.add(path(f"M{num(x - 3)},{num(y)} H{num(x + 3)} M{num(x)},{num(y - 3)} V{num(y + 3)}", stroke="#FFFFFF",
                     width=1.2))
    return doc


def sparkle(size, arms=4, thin=0.18, colour="#FFFFFF", halo=True):
    doc = Svg(size, size)
    c = size / 2
    if halo:
        doc.add(glow(doc, c, c, c - 0.5, colour, 0.6))
    pts = star_points(c, c, c - 1, c * thin, arms, -90)
    doc.add(polygon(pts, fill=colour))
    return doc


def ice_shard():
    doc = Svg(16, 16)
    doc.add(polygon([(8, 1.5), (12, 7), (9, 14.5), (4.5, 9)], fill="#E4F8FF", stroke="#8CCBE6", width=1))
    doc.add(polygon([(8, 1.5), (9, 14.5), (4.5, 9)], fill="#FFFFFF", opacity=0.6))
    return doc


def ice_sparkles():
    doc = Svg(16, 16)
    for x, y, s in ((6, 6, 4.5), (12, 11, 3), (4, 13, 2)):
        doc.add(polygon(star_points(x, y, s, s * 0.25, 4), fill="#FFFFFF"))
    return doc


def ice_trail():
    doc = Svg(40, 14)
    fill = doc.radial([(0, "#FFFFFF", 0.95), (0.6, "#E8F8FF", 0.5), (1, "#E8F8FF", 0)], cx=0.85, cy=0.5, r=0.85)
    doc.add(path("M1,7 Q20,2 37,4 Q40,7 37,10 Q20,12 1,7Z", fill=fill))
    return doc


def snowflakes():
    def draw(doc, i):
        r = (5.2, 4.4, 5)[i]
        out = []
        for k in range(6 if i != 1 else 4):
            n = 6 if i != 1 else 4
            a = math.pi * 2 * k / n + (0 if i != 2 else math.pi / 6)
            ex, ey = 6 + math.cos(a) * r, 6 + math.sin(a) * r
            out.append(line(6, 6, ex, ey, stroke="#FFFFFF", width=1.3))
            if i != 1:
                mx, my = 6 + math.cos(a) * r * 0.6, 6 + math.sin(a) * r * 0.6
                for s in (-0.6, 0.6):
                    out.append(line(mx, my, mx + math.cos(a + s) * 1.8, my + math.sin(a + s) * 1.8, stroke="#FFFFFF",
                                    width=1))
        out.append(circle(6, 6, 1.3, fill="#FFFFFF"))
        return out
    return sheet(12, 12, 1, 3, draw)


# ----------------------------------------------------------------------------------------------
# Bursts, clouds, glows, lights and rays.

def explosion_cloud():
    """A round smoke cloud of overlapping puffs with one outer outline, shaded to the lower right."""
    doc = Svg(120, 100)
    r_ = rng(1600)
    puffs = [(60, 50, 28)]
    for j in range(9):
        a = 2 * math.pi * j / 9
        puffs.append((60 + math.cos(a) * 31, 51 + math.sin(a) * 25, r_.uniform(17, 22)))
    outline = [circle(x, y, rr, fill="#B8B8C0", stroke="#B8B8C0", width=3) for x, y, rr in puffs]
    union = "".join(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(rr)}"/>' for x, y, rr in puffs)
    clip = doc.clip(union)
    shade = [circle(x, y, rr, fill="#DCDCE4") for x, y, rr in puffs]
    lit = [circle(x - 3, y - 4, rr * 0.92, fill="#FFFFFF") for x, y, rr in puffs]
    doc.add(group(outline), group(shade + lit, clip=clip))
    doc.add(ellipse(46, 34, 9, 5, fill="#FFFFFF"))
    return doc


def burst_word(word, seed, w=140, h=110):
    """A comic burst with a word: pale yellow star, orange rim, white letters outlined in red."""
    doc = Svg(w, h)
    r_ = rng(seed)
    pts = []
    n = 14
    for j in range(2 * n):
        a = 2 * math.pi * j / (2 * n)
        rr = (r_.uniform(0.9, 1.0) if j % 2 == 0 else r_.uniform(0.62, 0.7))
        pts.append((w / 2 + math.cos(a) * (w / 2 - 3) * rr, h / 2 + math.sin(a) * (h / 2 - 3) * rr))
    doc.add(polygon(pts, fill="#FFF6B0", stroke="#F08A24", width=2.5))
    inner = [(w / 2 + (x - w / 2) * 0.78, h / 2 + (y - h / 2) * 0.78) for x, y in pts]
    doc.add(polygon(inner, fill="#FFFFFF", opacity=0.8))
    def lettering(size, angle):
        t = (f'<text x="{w / 2}" y="{h / 2 + size * 0.36}" text-anchor="middle" font-family="Comic Neue" '
             f'font-weight="bold" font-size="{num(size)}" transform="rotate({angle} {w / 2} {h / 2})"')
        return [t + f' fill="none" stroke="#8E2A1E" stroke-width="6" stroke-linejoin="round">{word}</text>',
                t + f' fill="#FFFFFF" stroke="#E0503A" stroke-width="2" stroke-linejoin="round">{word}</text>']

    # The word, outline and all, stays inside the star's body (its points' inner corners).
    size, room = 34, w * 0.8
    probe = Svg(w * 3, h)
    probe.add(f'<g transform="translate({w} 0)">' + "".join(lettering(size, 0)) + "</g>")
    left, _, right, _ = ink_bounds(probe)
    if right - left > room:
        size = int(size * room / (right - left) * 2) / 2
    doc.add(*lettering(size, -8))
    return doc


def flash():
    doc = Svg(60, 60)
    doc.add(glow(doc, 30, 30, 29, "#FFFFFF", 1, ((0, 1), (0.25, 0.85), (0.6, 0.3), (1, 0))))
    doc.add(polygon(star_points(30, 30, 28, 6, 8, -90), fill="#FFFFFF", opacity=0.8))
    return doc


def spotlight(variant):
    doc = Svg(200, 200)
    if variant == 0:
        doc.add(glow(doc, 100, 100, 99, "#FFFFFF", 1, ((0, 0.9), (0.55, 0.7), (0.85, 0.25), (1, 0))))
    else:
        doc.add(glow(doc, 100, 100, 99, "#FFFFFF", 1, ((0, 1), (0.2, 0.5), (0.6, 0.12), (1, 0))))
    return doc


def star40():
    doc = Svg(40, 40)
    doc.add(glow(doc, 20, 20, 19.5, "#FFFFFF", 0.5))
    d = poly_d(star_points(20, 21, 16, 7, 5))
    doc.add(toon(doc, d, "#FFFFFF", "#E8E0C0", 1.2, shade=(2, 2), shade_colour="#F0ECE0"))
    return doc


def rays(count, width, seed, size=300):
    """Light rays from the centre, bright at the middle and fading out."""
    doc = Svg(size, size)
    c = size / 2
    fill = doc.radial([(0, "#FFFFFF", 0.95), (0.3, "#FFFFFF", 0.7), (1, "#FFFFFF", 0)], cx=c, cy=c, r=c - 1,
                      units="userSpaceOnUse")
    r_ = rng(seed)
    out = []
    for k in range(count):
        a = 2 * math.pi * k / count + r_.uniform(-0.04, 0.04)
        half = width * r_.uniform(0.8, 1.2) / 2
        far = c - 1
        out.append(polygon([(c, c), (c + math.cos(a - half) * far, c + math.sin(a - half) * far),
                            (c + math.cos(a + half) * far, c + math.sin(a + half) * far)], fill=fill))
    doc.add(group(out))
    return doc


def award_glow(size, core, colour="#FFF6B0"):
    doc = Svg(size, size)
    c = size / 2
    doc.add(glow(doc, c, c, c - 0.5, colour, 1, ((0, core), (0.4, core * 0.6), (1, 0))))
    return doc


def white_ellipse():
    doc = Svg(64, 32)
    doc.add(ellipse(32, 16, 31, 15, fill="#FFFFFF"))
    return doc


def white_pixel():
    doc = Svg(1, 1)
    doc.add(rect(0, 0, 1, 1, fill="#FFFFFF"))
    return doc


def pictures():
    return {
        "pea_shadows.svg": shadow(28, 10, 12, 4),
        "plantshadow.svg": shadow(48, 14, 22, 6),
        "plantshadow2.svg": shadow(48, 14, 23.5, 6.5, soft=True),
        "projectilepea.svg": pea("#78C850", "#2F6A1A"),
        "projectilesnowpea.svg": pea("#9EE6FF", "#2A6E9A", frost=True),
        "dirtbig.svg": dirt_big(),
        "dirtsmall.svg": dirt_small(),
        "rocksmall.svg": rock_small(),
        "wallnutparticleslarge.svg": shell_bits(20),
        "wallnutparticlessmall.svg": shell_bits(10),
        "potatomine_particles.svg": potato_bit(),
        "pea_splats.svg": splats("#E4F6D4", "#8CB878", 1100),
        "snowpea_splats.svg": splats("#E8F8FF", "#8CC0DA", 1120),
        "pea_particles.svg": bits("#E4F6D4", "#8CB878", 1140),
        "snowpea_particles.svg": bits("#F0FBFF", "#8CC0DA", 1150, icy=True),
        "snowpea_puff.svg": snow_pea_puff(),
        "puffshroom_puff1.svg": spore_puff(0),
        "puffshroom_puff2.svg": spore_puff(1),
        "icetrap.svg": ice_block(0),
        "icetrap2.svg": ice_block(1),
        "icetrap_particles.svg": ice_shard(),
        "icesparkle.svg": sparkle(16, 4, 0.16, "#FFFFFF"),
        "ice_sparkles.svg": ice_sparkles(),
        "icetrail.svg": ice_trail(),
        "snowflakes.svg": snowflakes(),
        "explosioncloud.svg": explosion_cloud(),
        "explosionpowie.svg": burst_word("BOOM!", 1700),
        "explosionspudow.svg": burst_word("KA-BLAM!", 1710),
        "potatomineflash.svg": flash(),
        "glow_particle1.svg": award_glow(32, 1.0, "#FFFFFF"),
        "glow_particle2.svg": sparkle(32, 4, 0.12, "#FFFFFF"),
        "spotlight.svg": spotlight(0),
        "spotlight2.svg": spotlight(1),
        "star40.svg": star40(),
        "star_particles.svg": sparkle(16, 5, 0.4, "#FFFFFF", halo=False),
        "whiteellipse.svg": white_ellipse(),
        "whitepixel.svg": white_pixel(),
        "awardglow.svg": award_glow(120, 0.9),
        "awardpickupglow.svg": award_glow(80, 1.0),
        "awardrays.svg": rays(12, 0.22, 1800),
        "awardrays1.svg": rays(16, 0.14, 1810),
        "awardrays2.svg": rays(8, 0.34, 1820),
        "awardrays_star.svg": sparkle(60, 4, 0.14, "#FFF6B0"),
        "awardscreen_back.svg": award_back(),
    }


def award_back():
    """Behind the award: a board of garden-shed planks with a plaque for the title (95, 20) to
    (445, 47), a lit spot for the prize at (236, 87), a dark band for its name (157, 197) to
    (382, 237), a paper card for the description (175, 235) to (360, 315) and room for the
    button at (215, 337)."""
    doc = Svg(540, 405)
    wood, dark, light, edge = "#8A5A33", "#6E4424", "#B07A48", "#4A2A10"
    r_ = rng(1900)
    for i, x in enumerate(range(0, 540, 45)):
        doc.add(rect(x, 0, 45, 405, fill=wood if i % 2 == 0 else mix(wood, dark, 0.35)))
        doc.add(line(x, 0, x, 405, stroke=edge, width=2))
        for _ in range(3):
            gx = x + r_.uniform(8, 37)
            y0 = r_.uniform(0, 300)
            doc.add(path(f"M{num(gx)},{num(y0)} q{num(r_.uniform(-4, 4))},40 0,{num(r_.uniform(60, 110))}",
                         stroke=dark, width=1.5))
        for y in (30, 375):
            doc.add(circle(x + 22.5, y, 2.2, fill="#B8C2CC", stroke="#5C6470", width=1))
    doc.add(rect(0, 0, 540, 405, fill="#1A1410", opacity=0.12))
    # The lit spot behind the prize.
    doc.add(glow(doc, 270, 134, 120, "#FFF6B0", 0.85, ((0, 1), (0.45, 0.55), (1, 0))))
    # The title plaque.
    doc.add(rect(84, 10, 372, 46, 8, fill=light, stroke=edge, width=2))
    doc.add(rect(88, 13, 364, 4, 2, fill=lighter(light, 0.3)))
    doc.add(rect(88, 49, 364, 4, 2, fill=darker(light, 0.2)))
    for x in (96, 444):
        doc.add(circle(x, 33, 3, fill="#B8C2CC", stroke="#5C6470", width=1))
    # The name band.
    doc.add(path("M146,196 H394 L386,216 L394,238 H146 L154,216Z", fill="#3C2414", stroke=edge, width=2))
    doc.add(rect(154, 199, 232, 3, 1.5, fill=lighter("#3C2414", 0.2)))
    # The description card, pinned at its top.
    card = "M166,240 L374,236 L376,322 L168,326Z"
    doc.add(path(card, fill="#000000", opacity=0.25, extra='transform="translate(3,4)"'))
    doc.add(toon(doc, card, "#F3E6C0", "#8A6A3A", 2, shade=(0, 0)))
    doc.add(circle(270, 243, 4.5, fill="#E0503A", stroke="#8E2A1E", width=1.5))
    doc.add(circle(268.5, 241.5, 1.3, fill="#FFFFFF"))
    # Leaves climbing in at two corners.
    for cx, cy, start in ((0, 405, -85), (540, 0, 95)):
        for k in range(6):
            a = math.radians(start + 17 * k)
            reach = 34 + 11 * k
            lx, ly = cx + math.cos(a) * reach, cy + math.sin(a) * reach
            d = f"M{num(cx)},{num(cy)} Q{num((cx + lx) / 2)},{num((cy + ly) / 2 - 8)} {num(lx)},{num(ly)}"
            doc.add(path(d, stroke="#2F6A1A", width=3))
            tip_x, tip_y = lx + math.cos(a) * 26, ly + math.sin(a) * 26
            nx, ny = -math.sin(a) * 10, math.cos(a) * 10
            leaf = (f"M{num(lx)},{num(ly)} Q{num((lx + tip_x) / 2 + nx)},{num((ly + tip_y) / 2 + ny)} "
                    f"{num(tip_x)},{num(tip_y)} Q{num((lx + tip_x) / 2 - nx)},{num((ly + tip_y) / 2 - ny)} "
                    f"{num(lx)},{num(ly)}Z")
            doc.add(toon(doc, leaf, "#78C850" if k % 2 else "#4E9A2E", "#2F6A1A", 1.5, shade=(2, 2)))
            doc.add(line(lx, ly, (lx + tip_x) / 2, (ly + tip_y) / 2, stroke="#2F6A1A", width=1))
    return doc
