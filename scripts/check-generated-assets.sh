#!/usr/bin/env bash
# Runs every picture and rig generator over a scratch copy of assets/ and fails, naming the files,
# when what they write differs from the sources in the tree: a generated source edited by hand, or
# a generator changed without its output committed. Needs python3, rsvg-convert and the fonts the
# lettering names (scripts/install-deps.sh installs them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/assets" "$work/assets"
export PYTHONDONTWRITEBYTECODE=1
for generator in images/ui/generate.py images/world/generate.py images/reanim/scenes/make.py \
                 animations/zombies/generate.py; do
    python3 "$work/assets/$generator" > /dev/null
done
if ! differ=$(diff -rq -x __pycache__ "$root/assets" "$work/assets"); then
    echo "Generated asset sources differ from what their generators write now:"
    echo "$differ" | sed -e "s|$work/||g" -e "s|$root/||g"
    echo "Run the generator named in each file's first line and commit what it writes."
    exit 1
fi
echo "Every generated asset source is what its generator writes."
