#!/usr/bin/env python3
"""Writes the SVG sources of the world pictures (the lawn, graves, vases, projectiles, notes,
effects and award art) into assets/images/. The build rasterises the written SVG files; run this
again after changing a drawing here, and commit what it writes.

    python3 assets/images/world/generate.py [NAME.svg ...]

Pictures with lettering are written with their letters as outlines (rsvg-convert's SVG output),
so that the build needs no fonts; writing them needs the fonts they name (fonts-comic-neue).
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

from svgsource import generate  # noqa: E402

import effects
import items
import lawn
import notes

OUT = pathlib.Path(__file__).resolve().parent.parent


def main(names):
    generate((lawn, items, effects, notes), names, OUT, __file__)


if __name__ == "__main__":
    main(sys.argv[1:])
