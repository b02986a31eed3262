"""What both picture generators share: the SVG text a picture is written as."""

import subprocess
import sys


def source(doc):
    """The picture's SVG, with any lettering turned into outlines so the build needs no fonts."""
    text = doc.text()
    if "<text" not in text:
        return text
    done = subprocess.run(["rsvg-convert", "-f", "svg"], input=text.encode(), capture_output=True)
    if done.returncode != 0:
        sys.exit(f"rsvg-convert: {done.stderr.decode().strip()}")
    return done.stdout.decode()
