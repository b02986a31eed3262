"""The adventure sign's level line ("Level 1-2"), shared by the digit strip (images/ui/menu.py) and
the sign it is set into (images/reanim/scenes/menu.py).

The game sets the area digit at (102, 59) of the sign and the sub-level's digits from (114, 61), the
next digit 8 further right and 1 lower: cels of one strip, each lower than the one before. So the
line runs downhill at 1 in 6: every digit is drawn turned by that slope about its cel's centre, and
the sign's word and dash lie on the same line, which reads as one baseline."""

import math

ANGLE = math.degrees(math.atan2(2, 12))
CEL = (10, 14)
STAGE_AT = (102, 59)
# A digit is stroked in a box of this size centred in its cel; its light fill is STROKE wide and its
# dark outline OUTLINE wider on each side.
DIGIT_BOX = (3.2, 7.6)
STROKE = 2.2
OUTLINE = 1.1

_COS = math.cos(math.radians(ANGLE))
_SIN = math.sin(math.radians(ANGLE))


def on_line(u, v):
    """The sign's point u pixels along the line from the area digit's foot and v pixels below the
    line (negative: above it). The foot is the bottom of the digit's fill, at its middle."""
    cx, cy = STAGE_AT[0] + CEL[0] / 2, STAGE_AT[1] + CEL[1] / 2
    drop = DIGIT_BOX[1] / 2 + STROKE / 2
    fx, fy = cx - drop * _SIN, cy + drop * _COS
    return fx + u * _COS - v * _SIN, fy + u * _SIN + v * _COS
