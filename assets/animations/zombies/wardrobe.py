"""Drawings shared by the zombies, in the animation's own pixels at rest: limbs hang straight down
from their joint, faces look left. Each takes the Doc to draw into and the joints to draw between."""

from svgkit import capsule, darker, ellipse, lighter, num, open_curve, outline_of, poly, smooth

SKIN = "#A9B79A"
SKIN_LINE = "#4F5A45"
SUIT = "#6B5746"
TIE = "#8E3A2E"
SHIRT = "#E8E3CC"
PANTS = "#5D4B3C"
SHOE = "#4B3A30"
MOUTH = "#1A1410"
TOOTH = "#F4F0DC"
TONGUE = "#B0605C"


def far(colour):
    """Limbs on the far side are a little darker, so that they read as behind."""
    return darker(colour, 0.14)


def sleeve(doc, top, bottom, r_top, r_bottom, colour, ragged=False):
    """A length of sleeve or trouser leg from one joint down to the next."""
    x1, y1 = top
    x2, y2 = bottom
    doc.shape(capsule(x1, y1, x2, y2, r_top, r_bottom), colour, shade=1.4)
    if ragged:
        line = outline_of(colour)
        w = r_bottom
        doc.stroke(f"M{num(x2 - w + 0.8)} {num(y2 - 1)} l1.4 2 l1.4 -1.6 l1.4 2 l1.4 -1.8 l1.2 1.4", line, 0.8)


def cuffed_forearm(doc, elbow, wrist, colour, skin=SKIN, cuff_at=0.62):
    """A forearm: the sleeve down to a frayed cuff, then a bare wrist."""
    x1, y1 = elbow
    x2, y2 = wrist
    doc.shape(capsule(x1, y1, x2, y2 + 1, 2.4), skin, line=SKIN_LINE, shade=0.9, light=False)
    cy = y1 + (y2 - y1) * cuff_at
    doc.shape(capsule(x1, y1, x1 + (x2 - x1) * cuff_at, cy, 3.5, 3.3), colour, shade=1.3)
    line = outline_of(colour)
    cx = x1 + (x2 - x1) * cuff_at
    doc.stroke(f"M{num(cx - 3.2)} {num(cy + 2.2)} l1.3 1.6 l1.3 -1.5 l1.3 1.7 l1.3 -1.6 l1.2 1.2", line, 0.8)


def hand(doc, wrist, skin=SKIN, open_=False, fist=False, k=0.78):
    """A hand hanging from the wrist with its fingers toward the facing side: a palm and three
    floppy fingers (spread and curled when open, tucked into a fist when closed); k scales it."""
    x, y = wrist
    line = SKIN_LINE

    def at(dx, dy):
        return (x + dx * k, y + dy * k)

    if fist:
        doc.shape(smooth([at(-3.8, 1.8), at(0, 0), at(3.8, 1.8), at(4, 6.8), at(0, 9.2), at(-4, 6.8)]), skin,
                  line=line, sw=1.2, shade=1)
        for i in range(3):
            a = at(-3.4, 3.6 + i * 1.9)
            doc.stroke(f"M{num(a[0])} {num(a[1])} l{num(2.8 * k)} 0.2", line, 0.7)
        return
    spread = 1.15 if open_ else 1.0
    curl = -0.6 if open_ else 0.0
    for dx, length in ((-2.6, 5.2), (-0.6, 5.8), (1.6, 5.0)):
        base = at(dx * spread, 3.5)
        tip = at(dx * spread - 1.4 * spread + curl, 3.5 + length)
        doc.shape(capsule(base[0], base[1], tip[0], tip[1], 1.25 * k, 1.1 * k), skin, line=line, sw=1.0,
                  shade=0.5, light=False)
    doc.shape(smooth([at(-3.4, 1.2), at(0, -0.2), at(3.4, 1.4), at(3.2, 5.2), at(-0.2, 6.2), at(-3.6, 4.8)]), skin,
              line=line, sw=1.2, shade=0.9)
    a, b = at(3.0, 2.6), at(4.0, 6.0)
    doc.shape(capsule(a[0], a[1], b[0], b[1], 1.2 * k), skin, line=line, sw=1.0, shade=0.4, light=False)


def shoe(doc, ankle, colour=SHOE, length=11.5, sole="#3A2E27", laces=True):
    """A worn shoe under the ankle, toe to the left, its sole 4 px below the ankle."""
    x, y = ankle
    body = smooth([(x + 3.6, y - 1.8), (x + 4.8, y + 1.2), (x + 4.2, y + 3.2), (x - length + 2.6, y + 3.2),
                   (x - length + 0.4, y + 1.8), (x - length + 2.4, y - 0.4), (x - 5.4, y - 1.2), (x - 1, y - 2.2)],
                  tension=0.8)
    doc.shape(body, colour, sw=1.3, shade=1.0)
    doc.stroke(f"M{num(x - length + 1.8)} {num(y + 2.6)} L{num(x + 4)} {num(y + 2.6)}", sole, 1.1)
    if laces:
        doc.stroke(f"M{num(x - 4.6)} {num(y - 0.8)} l1.4 1.2 M{num(x - 2.8)} {num(y - 1.3)} l1.4 1.2",
                   lighter(colour, 0.35), 0.7)


def trouser_thigh(doc, hip, knee, colour=PANTS):
    sleeve(doc, hip, (knee[0], knee[1] - 1.6), 4.2, 4.0, colour)


def trouser_shin(doc, knee, ankle, colour=PANTS, skin=SKIN, sock=None):
    """The trouser leg below the knee, ending in a frayed hem above a bare (or socked) ankle."""
    x1, y1 = knee
    x2, y2 = ankle
    doc.shape(capsule(x1, y1 + 2, x2, y2, 2.3), sock or skin, line=outline_of(sock) if sock else SKIN_LINE,
              shade=0.8, light=False)
    hem = y1 + (y2 - y1) * 0.74
    doc.shape(capsule(x1, y1, x1 + (x2 - x1) * 0.74, hem, 4.2, 4.1), colour, shade=1.3)
    doc.stroke(f"M{num(x2 - 3.8)} {num(hem + 2.6)} l1.5 1.8 l1.5 -1.6 l1.5 1.9 l1.5 -1.7 l1.3 1.3",
               outline_of(colour), 0.8)


def zombie_head(doc, c, skin=SKIN, look=(-0.45, 0.2), lids=(0.5, 0.42), brow=True, mouth_open=True,
                mood="dopey", cheek_patch=True):
    """A zombie's head in three-quarter view facing left around the centre c, 34 x 31: a bulgy
    skull, droopy mismatched eyes, a stub nose, an ear at the back and an upper lip with two
    teeth over a dark mouth; the lower jaw is a part of its own."""
    x, y = c
    line = SKIN_LINE
    skull = smooth([(x - 14.8, y - 1), (x - 12, y - 10.5), (x - 3, y - 15), (x + 8, y - 14.5), (x + 14.4, y - 8),
                    (x + 16.2, y + 1), (x + 13.4, y + 9.5), (x + 7, y + 14.5), (x - 3, y + 15), (x - 10.6, y + 13),
                    (x - 14.8, y + 7)])
    doc.shape(ellipse(x + 14.8, y + 2, 3.0, 4.4), skin, line=line, shade=1, light=False)
    doc.shape(skull, skin, line=line, shade=2.2, light_at=(x - 5, y - 9), light_size=(5, 2.6))
    doc.stroke(f"M{num(x + 13.6)} {num(y)} q1.4 2 0 4", line, 0.8)
    if mouth_open:
        doc.shape(smooth([(x - 11.6, y + 8.6), (x - 5, y + 8.4), (x + 2, y + 9.2), (x + 1.5, y + 13.6),
                          (x - 6, y + 14.6), (x - 11, y + 12.6)]), MOUTH, line=line, sw=1.1, shade=0, light=False)
    doc.stroke(open_curve([(x - 13, y + 7.6), (x - 7, y + 8.9), (x - 1, y + 8.6), (x + 3.4, y + 7.4)]), line, 1.3)
    for tx in (x - 9.4, x - 4.2):
        doc.shape(poly([(tx, y + 8.7), (tx + 2.6, y + 8.9), (tx + 2.3, y + 11.2), (tx + 0.3, y + 11.1)]), TOOTH,
                  line=darker(TOOTH, 0.45), sw=0.7, shade=0, light=False)
    if cheek_patch:
        doc.shape(ellipse(x + 6.5, y + 6.5, 3.2, 2.4), darker(skin, 0.1), line=darker(skin, 0.3), sw=0.7, shade=0,
                  light=False)
        doc.stroke(f"M{num(x + 4.5)} {num(y + 5)} l1.4 1.2 M{num(x + 6.6)} {num(y + 4.4)} l1.2 1.4 "
                   f"M{num(x + 8.4)} {num(y + 5.2)} l0.8 1.2", line, 0.6)
    doc.shape(ellipse(x - 14.6, y + 3.2, 2.2, 2.8), skin, line=line, sw=1.1, shade=0.8, light=False)
    doc.eye(x - 9.4, y - 1.6, 4.4, look=look, lid=lids[0], skin=skin, pupil=0.5)
    doc.eye(x + 1.8, y - 2.6, 5.6, look=look, lid=lids[1], skin=skin, pupil=0.48)
    if brow:
        if mood == "mad":
            doc.stroke(f"M{num(x - 14)} {num(y - 9)} L{num(x - 6)} {num(y - 5.4)}", line, 1.8)
            doc.stroke(f"M{num(x - 3.5)} {num(y - 6)} L{num(x + 7.5)} {num(y - 10.5)}", line, 1.8)
        else:
            doc.stroke(f"M{num(x - 13.5)} {num(y - 7.6)} q4 -1.6 7.8 -0.4", line, 1.2)
            doc.stroke(f"M{num(x - 3.6)} {num(y - 9.6)} q5 -2.2 10.4 0.2", line, 1.2)


def lower_jaw(doc, hinge, skin=SKIN, width=13.2):
    """The lower jaw hinged at its back corner, chin to the left, two teeth on its upper edge."""
    x, y = hinge
    line = SKIN_LINE
    jaw = smooth([(x - width, y + 0.6), (x - width * 0.5, y + 0.2), (x + 1.2, y - 0.4), (x + 1.4, y + 3.2),
                  (x - 3, y + 6), (x - width * 0.55, y + 6.8), (x - width - 0.2, y + 5)])
    doc.shape(jaw, skin, line=line, sw=1.3, shade=1.4, light_at=(x - width * 0.7, y + 2.6), light_size=(2.6, 1.1))
    for tx in (x - width * 0.78, x - width * 0.42):
        doc.shape(poly([(tx, y + 0.9), (tx + 2.4, y + 0.6), (tx + 2.1, y - 0.9), (tx + 0.2, y - 0.7)]), TOOTH,
                  line=darker(TOOTH, 0.45), sw=0.7, shade=0, light=False)


def tongue(doc, root):
    x, y = root
    doc.shape(smooth([(x - 2.6, y), (x + 2.4, y), (x + 2.5, y + 2.3), (x + 0.4, y + 3.3), (x - 2.2, y + 2.5)]),
              TONGUE, sw=1.1, shade=0.8)
    doc.stroke(f"M{num(x)} {num(y + 0.4)} l0.1 1.8", darker(TONGUE, 0.35), 0.7)


def tuft(doc, strands, colour, sw=1.6):
    """Wisps of hair: each strand a curve, drawn thick in the outline colour and then in the hair's."""
    for s in strands:
        doc.stroke(open_curve(s), outline_of(colour), sw + 1.3)
    for s in strands:
        doc.stroke(open_curve(s), colour, sw)
    for s in strands:
        doc.stroke(open_curve(s[:2]), lighter(colour, 0.3), sw * 0.45)

