#!/usr/bin/env python3
"""Writes the SVG sources of the interface pictures (title screen, seed bank and packets, seed
chooser, progress meter, main menu pieces, challenge screen, buttons, dialogs, options and the
upsell screens) into assets/images/. The build rasterises the written files; run this again after
changing a drawing here, and commit what it writes.

    python3 assets/images/ui/generate.py [NAME.svg ...]

Pictures with lettering are written with their letters as outlines (rsvg-convert's SVG output),
so that the build needs no fonts; writing them needs the fonts they name, the faces the game's
own fonts are made from (fonts-comfortaa, fonts-cabin, fonts-league-spartan).
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

from svgsource import generate  # noqa: E402

import challenge
import controls
import menu
import progress
import seeds
import title
import upsell

OUT = pathlib.Path(__file__).resolve().parent.parent
MODULES = (controls, seeds, progress, menu, challenge, title, upsell)


def main(names):
    generate(MODULES, names, OUT, __file__)


if __name__ == "__main__":
    main(sys.argv[1:])
