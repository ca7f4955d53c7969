#!/bin/sh
# Counts the instructions of drawing a boss fight at 540x960, which other programs cannot disturb as they do the clock:
# benchmarks/draw-instructions.sh [high|low] [THREADS] [boss|lobby]. With no threads (the default) the software
# renderer fills the pixels on the main thread, so the count is all of the drawing; with 8, it is what the main thread
# does while the renderer's threads wait for it. `lobby` counts the idle lobby at 720x1280 instead. Takes some minutes
# under valgrind.
quality=${1:-high}
threads=${2:-0}
scene=${3:-boss}
size=540x960
[ "$scene" = lobby ] && size=720x1280
root="$(dirname "$0")/.."
if ! command -v valgrind >/dev/null; then
    echo "Installing valgrind, which counts the instructions"
    as_root=""
    [ "$(id -u)" -eq 0 ] || as_root=sudo
    $as_root apt-get update -qq && $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq valgrind
fi
play=$(mktemp)
sed "s/^shot/quality $quality\nshot/" "$root/benchmarks/$scene.play" > "$play"
out=$(mktemp)
LP_NUM_THREADS=$threads valgrind --tool=callgrind --smc-check=all --separate-threads=yes \
    --toggle-collect='engine::DrawScreen()' --callgrind-out-file="$out" \
    "$root/build/release/playtest" --size "$size" "$play" > /dev/null 2>&1
# The first thread's file; 16 drawings are counted.
total=$(grep -h '^summary:' "$out"* | head -1 | cut -d' ' -f2)
echo "{\"scene\": \"$scene\", \"quality\": \"$quality\", \"threads\": $threads, \"instructions_per_frame_m\": $(echo "$total / 16 / 1000000" | bc -l | cut -c1-6)}"
rm -f "$play" "$out"*
