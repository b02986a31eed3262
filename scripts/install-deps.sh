#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the asset pipeline need.
# Idempotent and quiet when everything is already present.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    libgtest-dev libgmock-dev libbenchmark-dev
    libpugixml-dev nlohmann-json3-dev libstb-dev
    libsdl2-dev libsdl2-mixer-dev
    libpixman-1-dev librsvg2-bin
    lame libmpg123-dev
    libfreetype-dev fonts-dejavu-core
    fonts-cabin fonts-comfortaa fonts-league-spartan fonts-lobster fonts-terminus-otb
    xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo > /dev/null || { echo "error: need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null
