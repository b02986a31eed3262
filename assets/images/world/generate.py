#!/usr/bin/env python3
"""Writes the SVG sources of the world pictures (the lawn, graves, vases, projectiles, notes,
effects and award art) into assets/images/. The build rasterises the written SVG files; run this
again after changing a drawing here, and commit what it writes.

    python3 assets/images/world/generate.py [NAME.svg ...]
"""

import pathlib
import sys

import items
import lawn

OUT = pathlib.Path(__file__).resolve().parent.parent


def main(names):
    pictures = {}
    for module in (lawn, items):
        pictures.update(module.pictures())
    unknown = set(names) - set(pictures)
    if unknown:
        sys.exit(f"unknown pictures: {', '.join(sorted(unknown))}")
    for name, doc in pictures.items():
        if not names or name in names:
            (OUT / name).write_text(doc.text())


if __name__ == "__main__":
    main(sys.argv[1:])
