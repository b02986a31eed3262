#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the asset pipeline need.
# With --web also what the web build and its browser test need: Emscripten, Chromium, and the
# source of pugixml (from its Debian source package, unpacked into .cache/debian-src/pugixml).
# With --fuzz also what the fuzz preset needs: clang and its sanitizer and libFuzzer runtimes.
# Idempotent and quiet when everything is already present.
set -euo pipefail

web=no
fuzz=no
for arg in "$@"; do
    case "$arg" in
        --web) web=yes ;;
        --fuzz) fuzz=yes ;;
        *) echo "usage: $0 [--web] [--fuzz]" >&2; exit 2 ;;
    esac
done
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
    build-essential cmake ninja-build pkg-config git
    libgtest-dev libgmock-dev libbenchmark-dev
    libpugixml-dev nlohmann-json3-dev libstb-dev libspng-dev
    libsdl2-dev libsdl2-mixer-dev
    libpixman-1-dev librsvg2-bin python3
    lame libmpg123-dev libvorbis-dev libogg-dev zlib1g-dev optipng
    libfreetype-dev fonts-dejavu-core
    fonts-cabin fonts-comfortaa fonts-comic-neue fonts-league-spartan fonts-lobster
    xvfb xauth
)
if [[ $web == yes ]]; then
    packages+=(emscripten chromium dpkg-dev)
    # A Node.js from elsewhere does; else Debian's, whose npm installs the browser test's Playwright.
    command -v npm > /dev/null || packages+=(nodejs npm)
fi
if [[ $fuzz == yes ]]; then
    packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing missing Debian packages: ${missing[*]}"
    sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo > /dev/null || { echo "error: need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null
fi

# The web build compiles pugixml itself. Its Debian source package is fetched with apt's own
# client through a private list of source archives, so the machine's apt setup stays as it is.
pugixml="$root/.cache/debian-src/pugixml"
if [[ $web == yes && ! -f "$pugixml/src/pugixml.cpp" ]]; then
    echo "Fetching the Debian source package of pugixml"
    work=$(mktemp -d)
    chmod 755 "$work"
    trap 'rm -rf "$work"' EXIT
    . /etc/os-release
    mkdir -p "$work/lists/partial" "$work/get"
    echo "deb-src http://deb.debian.org/debian ${VERSION_CODENAME:-bookworm} main" > "$work/sources.list"
    # apt checks the archive's signature and the files' checksums, so dpkg-source need not.
    apt_src=(apt-get -qq -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/nonexistent
             -o Dir::State::Lists="$work/lists" -o Debug::NoLocking=1)
    "${apt_src[@]}" update
    (cd "$work/get" && "${apt_src[@]}" source --download-only pugixml 2> /dev/null)
    mkdir -p "$(dirname "$pugixml")"
    rm -rf "$pugixml"
    dpkg-source --no-check -x "$work"/get/pugixml_*.dsc "$pugixml" > /dev/null
fi
