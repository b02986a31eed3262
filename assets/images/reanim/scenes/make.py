"""Writes the scene pictures' SVG sources (the menu, the neighbour, the sun, the dynamite, the
hammer, the lawn mower, the sod roll and the other parts) at the sizes and paths the manifest gives.

    python3 assets/images/reanim/scenes/make.py [ID...]
"""

import pathlib
import sys

sys.dont_write_bytecode = True
# The generators' shared SVG helper lies in assets/images.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2]))

import kit  # noqa: E402
import menu  # noqa: E402
import mower  # noqa: E402
import neighbour  # noqa: E402
import props  # noqa: E402
from svgsource import write  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
ASSETS = HERE.parents[2]


def manifest_rows():
    rows = {}
    for line in (ASSETS / "manifest.txt").read_text().splitlines():
        words = line.split()
        if len(words) >= 8 and words[0] == "image" and "x" in words[2]:
            w, h = (int(v) for v in words[2].split("x"))
            rows[words[1]] = (w, h, words[6])
    return rows


def main(wanted):
    rows = manifest_rows()
    drawers = {}
    for module in (props, mower, menu, neighbour):
        drawers.update(module.PICTURES)
    for image_id, draw in sorted(drawers.items()):
        if wanted and image_id not in wanted:
            continue
        w, h, source = rows[image_id]
        doc = kit.Doc(w, h, image_id)
        draw(doc)
        write(ASSETS / source, doc.text(), __file__)


if __name__ == "__main__":
    main(set(sys.argv[1:]))
