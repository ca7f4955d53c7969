#!/bin/bash
# Measures the lobby in a real window on the software renderer: benchmarks/idle-window.sh [idle|used] [SECONDS] [GAME].
# A fresh account is made past the tutorial with today's date, and the game is started on it under a virtual display,
# at 720x1280. It taps through the title, waits until the lobby has had time to come to rest, and then prints the cores
# that the game kept busy over SECONDS (20), its main thread's share, and the frames it showed a second. `used` moves
# the pointer over the window ten times a second meanwhile. GAME is the program to start, build/release/standfast by
# default. Needs Xvfb and xdotool; the frames are counted with perf, as root, where it is there. SHOT=FILE.png keeps a
# picture of the display at the end (with ImageMagick's import).
set -eu
mode=${1:-idle}
seconds=${2:-20}
root="$(cd "$(dirname "$0")/.." && pwd)"
game=${3:-$root/build/release/standfast}
display=:77
work=$(mktemp -d)
stop() {
    for pid in $mover_pid $game_pid $xvfb_pid; do
        kill "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
    done
    [ -n "$probe" ] && perf probe -q -d probe_libSDL2:SDL_GL_SwapWindow > /dev/null 2>&1
    rm -rf "$work"
}
trap stop EXIT
game_pid="" xvfb_pid="" mover_pid="" probe=""

# The account: collected today's roll call, so that no popup stands over the lobby.
printf 'lobby skip-tutorial\nrestart\nlobby\ntap UIPopupAttendanceEventItem.btnGet\n' |
    "$root/build/release/playtest" --data-dir "$work" --date "$(date -u +%Y-%m-%dT%H:%M:%S)" > /dev/null

Xvfb $display -screen 0 1000x1500x24 > /dev/null 2>&1 &
xvfb_pid=$!
sleep 1.5
DISPLAY=$display "$game" --data-dir "$work" > "$work/game.log" 2>&1 &
game_pid=$!
sleep 4
window=$(DISPLAY=$display xdotool search --pid $game_pid | tail -1)
DISPLAY=$display xdotool windowsize "$window" 720 1280
sleep 3
DISPLAY=$display xdotool mousemove --window "$window" 360 900 click 1
# The way in, and then the quiet time after the tap.
sleep 12

if [ "$mode" = used ]; then
    while kill -0 $game_pid 2> /dev/null; do
        DISPLAY=$display xdotool mousemove --window "$window" $((RANDOM % 500 + 100)) $((RANDOM % 300 + 400))
        sleep 0.1
    done &
    mover_pid=$!
fi

ticks() { awk '{print $14 + $15}' "$1"; }
all=$(ticks /proc/$game_pid/stat)
main=$(ticks /proc/$game_pid/task/$game_pid/stat)
frames=""
library=$(ldd "$game" | awk '/libSDL2-2.0/ {print $3}')
if [ "$(id -u)" -eq 0 ] && command -v perf > /dev/null && [ -n "$library" ]; then
    perf probe -l 2> /dev/null | grep -q probe_libSDL2:SDL_GL_SwapWindow ||
        { perf probe -q -x "$(readlink -f "$library")" SDL_GL_SwapWindow 2> /dev/null && probe=added; }
    perf stat -x, -e probe_libSDL2:SDL_GL_SwapWindow -p $game_pid -o "$work/perf.txt" -- sleep "$seconds"
    frames=$(grep SwapWindow "$work/perf.txt" | cut -d, -f1)
else
    sleep "$seconds"
fi
all=$(($(ticks /proc/$game_pid/stat) - all))
main=$(($(ticks /proc/$game_pid/task/$game_pid/stat) - main))
hz=$(getconf CLK_TCK)
ratio() { awk "BEGIN { printf \"%.3f\", $1 / ($2) }"; }
rate=null
[ -n "$frames" ] && rate=$(ratio "$frames" "$seconds")
[ -n "${SHOT:-}" ] && DISPLAY=$display import -window root "$SHOT"
echo "{\"mode\": \"$mode\", \"cores\": $(ratio "$all" "$hz * $seconds"), \"main_thread_cores\": $(ratio "$main" "$hz * $seconds"), \"frames_per_s\": $rate}"
