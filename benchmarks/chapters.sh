#!/bin/sh
# Plays twenty whole runs in one process, through every chapter in both modes, and prints what the frames of each cost.
script() {
    # With STEPS=1, each `costs` also tells which step of the frame the slowest one spent its time in.
    if [ "${STEPS:-0}" = 1 ]; then echo 'time-steps on'; fi
    printf '%s\n' 'costs' 'lobby skip-tutorial' 'costs' 'wear 10402'
    for mode in '' hard; do
        for chapter in 1 2 3 4 5 6 7 8 9 1; do
            printf '%s\n' "run $chapter 0 $mode" 'invincible on' 'bot 3600' 'costs' 'scene 10_SceneLobby' 'lobby skip-tutorial'
        done
    done
}
script | "$(dirname "$0")/../build/release/playtest" | grep -e slowest_ms -e error
