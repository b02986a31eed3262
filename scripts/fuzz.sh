#!/usr/bin/env bash
# Builds the fuzz preset and runs every libFuzzer program of fuzz/ side by side for SECONDS each
# (default 60), each seeded with small samples of the release build's assets. Corpora grow in
# build/fuzz/corpus/<reader>/ from run to run; crash inputs are kept in build/fuzz/crashes/<reader>/;
# each program's log is build/fuzz/logs/<reader>.log. Fails when a program crashed.
# Needs the release build (its assets are the seeds, and fuzz_page plays its game folder): `make
# fuzz` builds it first.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[[ $seconds =~ ^[0-9]+$ && $seconds -gt 0 ]] || { echo "usage: $0 [SECONDS]" >&2; exit 2; }

release=build/release
out=build/fuzz
for need in "$release/game/resources.pak" "$release/game/main.pak" "$release/tools/hixpack/hixpack"; do
    [[ -e $need ]] || { echo "error: $need is missing: build the release preset first" >&2; exit 1; }
done

cmake --preset fuzz > /dev/null
cmake --build --preset fuzz

# Seeds: the few smallest built files of each kind, written afresh on every run.
seeds=$out/seeds
rm -rf "$seeds" "$out/unpacked"
mkdir -p "$seeds" "$out/unpacked/resources" "$out/unpacked/title"
"$release/tools/hixpack/hixpack" extract "$release/game/resources.pak" "$out/unpacked/resources" > /dev/null
"$release/tools/hixpack/hixpack" extract "$release/game/main.pak" "$out/unpacked/title" > /dev/null

# seed READER COUNT FILE...: the COUNT smallest of the files.
seed() {
    local reader=$1 count=$2
    shift 2
    mkdir -p "$seeds/$reader"
    ls -1S "$@" | tail -n "$count" | while read -r f; do cp "$f" "$seeds/$reader/"; done
}
res=$out/unpacked/resources
seed png 6 "$res"/HixImageLoader_* "$out"/unpacked/title/*.png
mkdir -p "$seeds/pngportable"
cp "$seeds"/png/* "$seeds/pngportable/"
seed bytefont 3 "$res"/HixFontLoader_*
seed textfont 3 assets/fonts/*.txt
seed bytereanim 4 "$release"/animations/*.reanim
seed xmlreanim 4 "$release"/animations/*.xml
seed effect 6 "$res"/HixParticleLoader_*
seed sound 3 "$res"/HixSoundLoader_*
ls -1S "$release"/audio/sounds/*.wav | tail -n 1 | while read -r f; do cp "$f" "$seeds/sound/"; done
seed config 1 "$release"/game/data.xml
seed strings 1 "$release"/game/properties/externalStrings.txt
# A package of a few small entries, as the packer writes it: pictures stored, an effect deflated.
small=$(ls -1S "$seeds"/png/* | tail -n 2; ls -1S "$seeds"/effect/* | tail -n 1)
{
    n=0
    for f in $small; do echo "ID$n entry$n $(realpath "$f")"; n=$((n + 1)); done
} > "$out/unpacked/seed-manifest.txt"
mkdir -p "$seeds/package"
"$release/tools/hixpack/hixpack" build "$out/unpacked/seed-manifest.txt" "$seeds/package/small.pak" > /dev/null
mkdir -p "$seeds/savestore"
printf '%s' '{"saveData":{"level":4,"musicOn":false,"name":"Ann"}}' > "$seeds/savestore/record.json"
printf '%s' '{"saveData":{"stats":[1,2,{"a":[3.5,-1e3,null,true]}]},"other":"\u00e9"}' > "$seeds/savestore/nested.json"
printf '%s' '{"saveData":7}' > "$seeds/savestore/wrongtype.json"
printf '%s' '{"saveData":{"level":4294967300,"soundOn":0,"musicOn":"no"}}' > "$seeds/savestore/replaced.json"
# The page's program starts at the main menu; its seeds are script lines a page and a player send.
mkdir -p "$seeds/page"
printf 'click 383 74\nrun 200\nrun 200\nrun 52\nhost onGameStart\nrun 100\n' > "$seeds/page/adventure.txt"
printf 'host onPauseOn\nrun 5\nhost onGamePause off\nhost onGameMute on\nrun 3\nhost onMuteOff\nhost onGameMenu\nhost onCustomReturn x\nhost onGameContinue\n' \
    > "$seeds/page/callbacks.txt"
printf 'host-available no\nclick 400 197\nrun 20\nhost-available yes\nhost-result isProxyReady [[1,{"a":null}]]\nkey 32 32\nkeyup 32\nwheel -3\nmove 10 10\n' \
    > "$seeds/page/answers.txt"
printf 'click 112 125\nrun 10\nclick 400 140\nrun 5\ndown 300 300\nmove 310 290\nup 320 280\nframe 16.5\nframe nan\nframe 999\n' \
    > "$seeds/page/clicks.txt"

mkdir -p "$out/logs"
pids=()
readers=()
for program in "$out"/fuzz/fuzz_*; do
    reader=${program##*/fuzz_}
    readers+=("$reader")
    # The page's inputs act on a game that every input before has moved on, so they mean nothing
    # to the next run; its corpus starts from the seeds each time (and its start stays short).
    [[ $reader == page ]] && rm -rf "$out/corpus/$reader"
    mkdir -p "$out/corpus/$reader" "$out/crashes/$reader"
    # A reader's words, where it has them (fuzz/<reader>.dict).
    words=()
    [[ -f fuzz/$reader.dict ]] && words=(-dict="fuzz/$reader.dict")
    # Readers refuse damaged input quickly; a second is a hang. Pictures may ask for up to the
    # bitmap limit (256 MB), which the memory limits leave room for.
    "$program" "$out/corpus/$reader" "$seeds/$reader" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=3072 -malloc_limit_mb=2048 -print_final_stats=1 "${words[@]}" \
        -artifact_prefix="$out/crashes/$reader/" > "$out/logs/$reader.log" 2>&1 &
    pids+=($!)
done

failed=0
printf '%-12s %12s %8s %8s %8s  %s\n' reader executions cov ft corpus result
for i in "${!readers[@]}"; do
    reader=${readers[$i]}
    log=$out/logs/$reader.log
    result=ok
    wait "${pids[$i]}" || { result="CRASH (see $log, inputs in $out/crashes/$reader/)"; failed=1; }
    execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    status=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
    cov=$(grep -o 'cov: [0-9]*' <<< "$status" | grep -o '[0-9]*' || echo "?")
    ft=$(grep -o 'ft: [0-9]*' <<< "$status" | grep -o '[0-9]*' || echo "?")
    corp=$(grep -o 'corp: [0-9]*' <<< "$status" | grep -o '[0-9]*' || echo "?")
    printf '%-12s %12s %8s %8s %8s  %s\n' "$reader" "$execs" "$cov" "$ft" "$corp" "$result"
done
exit $failed
