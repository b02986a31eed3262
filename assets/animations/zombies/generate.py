#!/usr/bin/env python3
"""Writes the zombies' part pictures (SVG, into assets/images/) and rigs (into assets/animations/)
from the drawings and motions in this folder. The build rasterises and bakes what it writes; run
this again after changing a drawing or a motion, and commit what it writes.

    python3 assets/animations/zombies/generate.py

Each picture is placed on its canvas (the manifest's size) around what it draws, so the rigs'
pivots follow the drawings; a drawing larger than its canvas stops the run."""

import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ASSETS = HERE.parent.parent
# The generators' shared SVG helper lies in assets/images.
sys.path.insert(0, str(ASSETS / "images"))

import pngfit  # noqa: E402
from svgkit import Doc  # noqa: E402
from svgsource import write  # noqa: E402


def manifest():
    rows = {}
    for line in (ASSETS / "manifest.txt").read_text().splitlines():
        words = line.split()
        if len(words) == 8 and words[0] in ("image", "reanim"):
            size = tuple(int(v) for v in words[2].split("x")) if "x" in words[2] else None
            rows[words[1]] = (size, words[6])
    return rows


def fit(picture, size):
    """Places the picture's canvas centred on the pixels it draws."""
    w, h = size
    ax, ay = picture.anchor
    probe = Doc(240, 240, origin=(ax - 120, ay - 120))
    picture.draw(probe)
    box = pngfit.ink_box(probe.text())
    if box is None:
        raise SystemExit(f"{picture.id} draws nothing")
    left, top = box[0] + ax - 120, box[1] + ay - 120
    right, bottom = box[2] + ax - 120, box[3] + ay - 120
    if right - left > w or bottom - top > h:
        raise SystemExit(f"{picture.id}: the drawing is {right - left} x {bottom - top}, its canvas {w} x {h}")
    picture.origin = (math.floor((left + right - w) / 2), math.floor((top + bottom - h) / 2))
    picture.size = size


def main():
    import rigs

    rows = manifest()
    pictures = {}
    for rig in rigs.ALL:
        for picture in [p.picture for p in rig.parts if p.picture is not None] + rig.swaps:
            known = pictures.setdefault(picture.id, picture)
            if known is not picture:
                raise SystemExit(f"{picture.id} is drawn twice")
    for id_, picture in sorted(pictures.items()):
        if id_ not in rows:
            raise SystemExit(f"{id_} is not in the manifest")
        fit(picture, rows[id_][0])
        doc = Doc(*picture.size, origin=picture.origin)
        picture.draw(doc)
        out = ASSETS / rows[id_][1]
        out.parent.mkdir(parents=True, exist_ok=True)
        write(out, doc.text(), __file__)
    for rig in rigs.ALL:
        (ASSETS / rows[rig.name][1]).write_text(rig.text())
    print(f"{len(pictures)} pictures, {len(rigs.ALL)} rigs")


if __name__ == "__main__":
    sys.exit(main())
