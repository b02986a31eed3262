"""The seed bank and its packets, the shovel and its box, the conveyor belt and the seed chooser.

A packet face is a paper envelope: a crimped top, a window where the code draws the plant, and a
strip at the bottom where it writes the cost (right-aligned at x 30, from y 50); belt packets
leave it empty. The tray holds its slots where the code places packets: from x 74 every 54 px, at y 6."""

import kit
from kit import (Doc, board, circle, ellipse, group, label, line, nail, path, poly, rect, sun,
                 OUTLINE_WOOD, WOOD, WOOD_LIGHT, WOOD_MID, WOOD_DARK, WOOD_DEEP, PAPER, PAPER_LIGHT,
                 PAPER_SHADE, OUTLINE_PAPER, GREEN, GREEN_DARK, GREEN_LIGHT, OUTLINE_GREEN, METAL,
                 METAL_DARK, METAL_LIGHT, OUTLINE_METAL, SUN_GLOW)

# Window colours of the packet looks: pale tints the plants stand out on.
WINDOWS = [("#E4F2C8", "#CFE6A8"), ("#E2DAF2", "#CBBDE6"), ("#D6ECF4", "#B9DCEA"), ("#F6DCCB", "#EDC3A8"),
           ("#F3EDB8", "#E8DE8C"), ("#DCEFE6", "#BFE0D0"), ("#EFD6E6", "#E0B8D1"), ("#E6E6E6", "#CCCCCC"),
           ("#F7E3B5", "#EDCC86")]
ENVELOPES = [PAPER, "#EDE3F2", "#E6F0F3", "#F6E4D6", PAPER, "#E4F1EA", "#F4E3EC", "#EDEDED", "#F6E7C4"]


def packet(scale=1.0, look=0):
    """A packet face in the 46 x 65 layout, scaled; outlines stay about 1.5 px."""
    s = scale
    sw = 1.5 / s if s >= 1 else 1.2 / s
    window, window_shade = WINDOWS[look]
    envelope = ENVELOPES[look]
    inner = [rect(0.9, 0.9, 44.2, 63.2, 3.5, fill=envelope, stroke=OUTLINE_PAPER, stroke_width=sw),
             # The crimped top: a folded band with pressed ridges.
             rect(1.6, 1.6, 42.8, 7, 2.5, fill=PAPER_SHADE),
             rect(1.6, 8, 42.8, 1, 0, fill=OUTLINE_PAPER, opacity=0.55)]
    for x in range(5, 43, 4):
        inner.append(line(x, 2.4, x, 7.2, stroke=PAPER_LIGHT, stroke_width=1.1 / s ** 0.5, opacity=0.9))
    # The window where the plant stands: lighter at its top, a soft ground at its foot.
    inner.append(rect(4, 11, 38, 37, 3, fill=window, stroke=OUTLINE_PAPER, stroke_width=sw * 0.7))
    inner.append(rect(5, 12, 36, 5, 2, fill="#FFFFFF", opacity=0.45))
    inner.append(ellipse(23, 45.5, 17, 3.2, fill=window_shade))
    # The cost strip.
    inner.append(rect(3.5, 49.5, 39, 12.5, 3, fill=PAPER_LIGHT, stroke=OUTLINE_PAPER, stroke_width=sw * 0.6))
    # The paper's shade along the right and bottom.
    inner.append(rect(43.2, 10, 1.4, 52, 0.7, fill=PAPER_SHADE, opacity=0.9))
    return group(inner, transform=f"scale({kit.num(s)})") if s != 1 else group(inner)


def seedback():
    return Doc(46, 65, "IMAGE_SEEDBACK: the seed packet's face").add(packet())


def seedpacket_larger():
    return Doc(68, 95, "IMAGE_SEEDPACKET_LARGER: the packet an award or a vase gives").add(packet(68 / 46))


def seedpacket_smaller():
    return Doc(34, 48, "IMAGE_SEEDPACKET_SMALLER: a small packet face").add(packet(34 / 46))


def seeds_sheet():
    doc = Doc(414, 65, "IMAGE_SEEDS: nine packet looks, one per cel")
    for i in range(9):
        doc.add(group([packet(look=i)], transform=f"translate({46 * i} 0)"))
    return doc


def silhouette():
    doc = Doc(46, 65, "IMAGE_SEEDPACKETSILHOUETTE: an empty packet place")
    doc.add(rect(1, 1, 44, 63, 4, fill="#2A1808", opacity=0.42))
    doc.add(rect(3, 3, 40, 59, 3, fill="none", stroke=PAPER, stroke_width=1.2, stroke_dasharray="4 3",
                 opacity=0.55))
    doc.add(rect(1, 1, 44, 4, 2, fill="#000000", opacity=0.25))
    return doc


def packet_flash():
    doc = Doc(46, 65, "IMAGE_SEEDPACKETFLASH: a packet-shaped flash of light")
    doc.add(rect(1, 1, 44, 63, 4, fill="#FFFFFF", opacity=0.85))
    doc.add(rect(5, 5, 36, 55, 3, fill="#FFFFFF"))
    return doc


def packet_glow():
    doc = Doc(56, 75, "IMAGE_SEEDPACKETGLOW: the soft glow round a packet")
    fid = doc.uid("blur")
    doc.define(f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
               f'<feGaussianBlur stdDeviation="2.6"/></filter>')
    doc.add(rect(5, 5, 46, 65, 5, fill="none", stroke=SUN_GLOW, stroke_width=6, filter=f"url(#{fid})"))
    doc.add(rect(5, 5, 46, 65, 5, fill="none", stroke="#FFFFFF", stroke_width=1.6, opacity=0.9))
    return doc


# ---------------------------------------------------------------------------------------------
# The tray.

def slot(x, y, w=46, h=65):
    """A packet's place in a tray: a dark recess with a lit lower edge."""
    return [rect(x, y, w, h, 4, fill=WOOD_DEEP, stroke=OUTLINE_WOOD, stroke_width=1.2),
            rect(x + 1, y + 1, w - 2, 4, 2, fill="#000000", opacity=0.3),
            rect(x + 3, y + h - 2.4, w - 6, 1.2, 0.6, fill=WOOD_LIGHT, opacity=0.6)]


def sun_counter(doc, x, y):
    """The sun and its count plate; the count is centred at (x + 31, y + 66.5)."""
    out = list(sun(x + 31, y + 29, 15))
    out.append(rect(x + 10, y + 58, 42, 17, 5, fill=PAPER_LIGHT, stroke=OUTLINE_WOOD, stroke_width=1.5))
    out.append(rect(x + 11.5, y + 59.5, 39, 3, 1.5, fill=PAPER_SHADE))
    return out


def tray(doc, w, h=78):
    """A wooden tray hung from the top of the screen: square top (it slides in from above)."""
    out = [rect(0.75, -12, w - 1.5, h + 12 - 0.75, 9, fill=WOOD_MID)]
    clip = doc.clip(rect(0.75, -12, w - 1.5, h + 12 - 0.75, 9))
    out.append(group([rect(-2, -14, w, h + 12, 9, fill=WOOD_LIGHT),
                      rect(2.5, -12, w - 6, h + 12 - 4.5, 7, fill=WOOD)], clip_path=clip))
    out.append(rect(0.75, -12, w - 1.5, h + 12 - 0.75, 9, fill="none", stroke=OUTLINE_WOOD, stroke_width=1.5))
    return out


def seedbank():
    doc = Doc(396, 78, "IMAGE_SEEDBANK: the seed tray with the sun count and six packet places")
    doc.add(*tray(doc, 396))
    doc.add(line(66.5, 6, 66.5, 71, stroke=WOOD_MID, stroke_width=1.5, stroke_linecap="round"))
    doc.add(line(67.8, 6, 67.8, 71, stroke=WOOD_LIGHT, stroke_width=1, stroke_linecap="round", opacity=0.7))
    for s in range(6):
        doc.add(*slot(74 + 54 * s, 6))
    doc.add(*sun_counter(doc, 0, 0))
    return doc


def sunbank():
    doc = Doc(62, 78, "IMAGE_SUNBANK: the sun count's own board")
    doc.add(*tray(doc, 62))
    doc.add(*sun_counter(doc, 0, 0))
    return doc


def shovel(doc, size):
    """The shovel, tip at the lower left (the pointer holds it there), handle to the upper right,
    in a 41 x 41 layout scaled to size."""
    s = size / 41
    sw = 1.5 / s
    parts = [
        # Handle and grip.
        path("M17 24 L33.5 7.5", stroke=OUTLINE_WOOD, stroke_width=5.6, stroke_linecap="round", fill="none"),
        path("M17 24 L33.5 7.5", stroke=WOOD, stroke_width=3.4, stroke_linecap="round", fill="none"),
        path("M18.5 21.5 L32 8", stroke=WOOD_LIGHT, stroke_width=1.1, stroke_linecap="round", fill="none"),
        path("M30.5 4.5 L36.5 10.5 L39.5 7.5 Q40 4 37 1.5 Q35 1 33.5 1.5 Z", fill=kit.RED,
             stroke=kit.OUTLINE_RED, stroke_width=sw, stroke_linejoin="round"),
        path("M31.5 4.8 L34.6 2.2", stroke="#F28A7E", stroke_width=1, stroke_linecap="round"),
        # The blade with its collar.
        path("M2 39 Q1 30 5.5 24 L13 16.5 Q16 14.5 18.5 17 L24 22.5 Q26.5 25 24.5 28 L17 35.5 Q11 40 2 39 Z",
             fill=METAL, stroke=OUTLINE_METAL, stroke_width=sw, stroke_linejoin="round"),
        path("M5 33 Q5 27 9 23 L13.5 18.5", fill="none", stroke=METAL_LIGHT, stroke_width=1.6,
             stroke_linecap="round"),
        path("M9 34 L19.5 23.5", fill="none", stroke=METAL_DARK, stroke_width=1.1, stroke_linecap="round"),
        path("M2 39 Q11 40 17 35.5 L20.5 32", fill="none", stroke=METAL_DARK, stroke_width=1.6,
             stroke_linecap="round", opacity=0.8),
        rect(15.5, 16.5, 7, 5, 1.5, fill=METAL_DARK, stroke=OUTLINE_METAL, stroke_width=sw * 0.8,
             transform="rotate(45 19 19)"),
    ]
    return group(parts, transform=f"scale({kit.num(s)})") if s != 1 else group(parts)


def shovel_doc(name, size, title):
    doc = Doc(size, size, f"{name}: {title}")
    doc.add(shovel(doc, size))
    return doc


def shovelbank():
    doc = Doc(63, 65, "IMAGE_SHOVELBANK: the shovel's box beside the tray")
    doc.add(*tray(doc, 63, 65))
    doc.add(rect(7, 6, 49, 52, 6, fill=WOOD_DEEP, stroke=OUTLINE_WOOD, stroke_width=1.2))
    doc.add(rect(8, 7, 47, 4, 2, fill="#000000", opacity=0.3))
    doc.add(ellipse(31.5, 50, 17, 4, fill="#000000", opacity=0.25))
    doc.add(rect(10, 55.6, 43, 1.2, 0.6, fill=WOOD_LIGHT, opacity=0.6))
    return doc


# ---------------------------------------------------------------------------------------------
# The conveyor belt: its frame, and the tread in six steps a pixel apart.

BELT_CEL = 14
BELT_PERIOD = 6


def belt_backdrop():
    doc = Doc(400, 78, "IMAGE_CONVEYORBELT_BACKDROP: the conveyor belt's frame")
    doc.add(*tray(doc, 400))
    doc.add(rect(3, 3, 382, 69, 5, fill=WOOD_DEEP, stroke=OUTLINE_WOOD, stroke_width=1.2))
    doc.add(rect(4, 4, 380, 4, 2, fill="#000000", opacity=0.3))
    # The rollers at both ends of the belt and the metal rails along it.
    doc.add(rect(2, 53, 386, 20, 6, fill=METAL_DARK, stroke=OUTLINE_METAL, stroke_width=1.5))
    for cx in (8, 382):
        doc.add(circle(cx, 63, 7.5, fill=METAL, stroke=OUTLINE_METAL, stroke_width=1.5))
        doc.add(circle(cx, 63, 2.4, fill=OUTLINE_METAL))
    # The box at the right end where the packets come out.
    doc.add(*board(doc, 386, 4, 13, 70, 4, grain=False, bevel=2))
    doc.add(*nail(392.5, 12))
    doc.add(*nail(392.5, 66))
    return doc


def belt():
    doc = Doc(384, 84, "IMAGE_CONVEYORBELT: six steps of the belt's tread, one per row, 1 px apart")
    for k in range(6):
        y = k * BELT_CEL
        clip = doc.clip(rect(0, y, 384, BELT_CEL))
        tread = [rect(0, y + 1, 384, 12, 0, fill="#4A4E56"),
                 rect(0, y + 1, 384, 2, 0, fill="#6E747E")]
        for x in range(-BELT_PERIOD - k, 390, BELT_PERIOD):
            tread.append(rect(x, y + 3, 2, 9, 0.8, fill="#7C828C"))
            tread.append(rect(x + 2, y + 3, 1, 9, 0, fill="#33363C"))
        tread.append(rect(0, y + 11.5, 384, 1.5, 0, fill="#2C2F34"))
        doc.add(group(tread, clip_path=clip))
    return doc


# ---------------------------------------------------------------------------------------------
# The seed chooser.

def chooser_background():
    doc = Doc(314, 327, "IMAGE_SEEDCHOOSER_BACKGROUND: the seed chooser's board, drawn at (0, 78)")
    w, h = 314, 327
    doc.add(rect(0.75, 0.75, w - 1.5, h + 12, 12, fill=WOOD_MID))
    clip = doc.clip(rect(0.75, 0.75, w - 1.5, h + 12, 12))
    doc.add(group([rect(-2, -2, w, h + 14, 12, fill=WOOD_LIGHT),
                   rect(3, 3, w - 7, h + 10, 10, fill=WOOD)], clip_path=clip))
    doc.add(rect(0.75, 0.75, w - 1.5, h + 12, 12, fill="none", stroke=OUTLINE_WOOD, stroke_width=1.5))
    # The title band (the code writes the title from (55, 4)).
    doc.add(rect(8, 3, 298, 22, 7, fill=WOOD_DARK, stroke=OUTLINE_WOOD, stroke_width=1.2))
    doc.add(rect(9, 4, 296, 3, 1.5, fill="#000000", opacity=0.25))
    doc.add(*nail(16, 14))
    doc.add(*nail(298, 14))
    # The packet area: 4 rows of 6 places from (12, 32), 50 px and 65 px apart.
    doc.add(rect(6, 28, 302, 266, 8, fill=WOOD_DARK, stroke=OUTLINE_WOOD, stroke_width=1.2))
    doc.add(rect(7, 29, 300, 4, 2, fill="#000000", opacity=0.28))
    for r in range(4):
        for c in range(6):
            doc.add(rect(12 + 50 * c, 32 + 65 * r, 46, 63, 4, fill=WOOD_DEEP, opacity=0.8))
            doc.add(rect(13 + 50 * c, 33 + 65 * r, 44, 3, 1.5, fill="#000000", opacity=0.25))
    # The button ledge along the bottom.
    for x in range(30, 300, 64):
        doc.add(line(x, 302, x + 34, 302, stroke=WOOD_MID, stroke_width=1, opacity=0.6,
                     stroke_linecap="round"))
    doc.add(*nail(10, 310))
    doc.add(*nail(304, 310))
    return doc


def plate_button(name, title, w, h, r, face, light, lip, outline, lip_h):
    """A rounded plate with a glint along its top and a darker lip of lip_h px at its foot."""
    doc = Doc(w, h, f"{name}: {title}")
    doc.add(rect(0.75, 0.75, w - 1.5, h - 1.5, r, fill=lip))
    clip = doc.clip(rect(0.75, 0.75, w - 1.5, h - 1.5, r))
    doc.add(group([rect(0, 0.5, w, h - lip_h, r - 1, fill=face),
                   rect(w * 0.07, 2.4, w * 0.86, h * 0.14, h * 0.07, fill=light, opacity=0.85)], clip_path=clip))
    doc.add(rect(0.75, 0.75, w - 1.5, h - 1.5, r, fill="none", stroke=outline, stroke_width=1.5))
    return doc


def glow(name, title, w, h, r):
    """The light drawn over a hovered plate: a pale wash and a glowing rim inside its outline."""
    doc = Doc(w, h, f"{name}: {title}")
    doc.add(rect(0.75, 0.75, w - 1.5, h - 1.5, r, fill="#FFFFFF", opacity=0.18))
    doc.add(rect(2, 2, w - 4, h - 4, r - 1, fill="none", stroke=SUN_GLOW, stroke_width=2, opacity=0.85))
    return doc


def chooser_upsell():
    doc = Doc(285, 140, "IMAGE_SEEDCHOOSER_UPSELL: the board behind the chooser's advert text")
    doc.add(*board(doc, 1, 1, 283, 137, 12, grain=False))
    doc.add(rect(9, 9, 267, 121, 7, fill=WOOD_DARK, stroke=OUTLINE_WOOD, stroke_width=1.2))
    doc.add(rect(10, 10, 265, 4, 2, fill="#000000", opacity=0.28))
    for x0, y0, ang in ((9, 127, -40), (276, 127, 220)):
        doc.add(kit.leaf(x0, y0, 24, 7, ang, fill=GREEN_DARK))
    for cx, cy in ((8, 8), (277, 8), (8, 131), (277, 131)):
        doc.add(*nail(cx, cy))
    return doc


def imitater_addon():
    doc = Doc(60, 60, "IMAGE_SEEDCHOOSER_IMITATERADDON: the badge of the copying sprout")
    doc.add(circle(30, 30, 27, fill=PAPER, stroke=OUTLINE_PAPER, stroke_width=1.5))
    doc.add(circle(30, 30, 22, fill="#E6E6E6", stroke="#9A9A9A", stroke_width=1))
    doc.add(ellipse(30, 46, 11, 3, fill="#000000", opacity=0.2))
    doc.add(path("M30 46 Q29 38 30 30", fill="none", stroke="#6E6E6E", stroke_width=3.2,
                 stroke_linecap="round"))
    doc.add(path("M30 46 Q29 38 30 30", fill="none", stroke="#BDBDBD", stroke_width=1.6,
                 stroke_linecap="round"))
    doc.add(kit.leaf(30, 36, 14, 5, -30, fill="#CFCFCF", outline="#6E6E6E"))
    doc.add(kit.leaf(30, 38, 13, 5, 205, fill="#CFCFCF", outline="#6E6E6E"))
    doc.add(circle(30, 24, 9, fill="#D9D9D9", stroke="#6E6E6E", stroke_width=1.5))
    doc.add(path("M25.5 23.5 Q27 22 28.5 23.5 M31.5 23.5 Q33 22 34.5 23.5", fill="none", stroke=kit.PUPIL,
                 stroke_width=1.1, stroke_linecap="round"))
    doc.add(path("M27 27 Q30 29.5 33 27", fill="none", stroke=kit.PUPIL, stroke_width=1.1,
                 stroke_linecap="round"))
    doc.add(path("M44 16 A16 16 0 0 1 47 30", fill="none", stroke="#8A8A8A", stroke_width=1.6,
                 stroke_linecap="round"))
    doc.add(poly([(44.5, 30), (49.5, 30), (47, 34)], fill="#8A8A8A"))
    return doc


def pictures():
    return {
        "seedback.svg": seedback(),
        "seedpacket_larger.svg": seedpacket_larger(),
        "seedpacket_smaller.svg": seedpacket_smaller(),
        "seeds.svg": seeds_sheet(),
        "seedpacketsilhouette.svg": silhouette(),
        "seedpacketflash.svg": packet_flash(),
        "seedpacketglow.svg": packet_glow(),
        "seedbank.svg": seedbank(),
        "sunbank.svg": sunbank(),
        "shovel.svg": shovel_doc("IMAGE_SHOVEL", 54, "the shovel"),
        "shovel_small.svg": shovel_doc("IMAGE_SHOVEL_SMALL", 41, "the shovel in its box and in the pointer"),
        "shovel_hi_res.svg": shovel_doc("IMAGE_SHOVEL_HI_RES", 108, "the shovel, large"),
        "shovelbank.svg": shovelbank(),
        "conveyorbelt_backdrop.svg": belt_backdrop(),
        "conveyorbelt.svg": belt(),
        "seedchooser_background.svg": chooser_background(),
        "seedchooser_button.svg": plate_button(
            "IMAGE_SEEDCHOOSER_BUTTON", "the chooser's start button", 105, 28, 10, GREEN_DARK, GREEN, "#3B7A22",
            OUTLINE_GREEN, 4),
        "seedchooser_button_disabled.svg": plate_button(
            "IMAGE_SEEDCHOOSER_BUTTON_DISABLED", "the start button before the tray is full", 105, 28, 10,
            "#8E9A86", "#A9B3A2", "#6F7A68", "#454C40", 4),
        "seedchooser_button_glow.svg": glow(
            "IMAGE_SEEDCHOOSER_BUTTON_GLOW", "the light over the hovered start button", 105, 28, 10),
        "seedchooser_button2.svg": plate_button(
            "IMAGE_SEEDCHOOSER_BUTTON2", "the small view-lawn button's plate", 75, 18, 7, kit.SANDED_LIGHT,
            PAPER_LIGHT, kit.SANDED, OUTLINE_WOOD, 3),
        "seedchooser_button2_glow.svg": glow(
            "IMAGE_SEEDCHOOSER_BUTTON2_GLOW", "the light over the hovered small button", 75, 18, 7),
        "seedchooser_upsell.svg": chooser_upsell(),
        "seedchooser_imitateraddon.svg": imitater_addon(),
    }
