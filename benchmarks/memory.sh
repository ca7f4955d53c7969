#!/bin/sh
# Plays twenty runs of the first chapter in one process, and prints the memory after each run and each return to the
# lobby: rss_mb is what the system gives the process, heap_mb what is in use of it, free_heap_mb what is held free.
script() {
    printf '%s\n' 'lobby skip-tutorial' 'costs' 'wear 10402'
    for run in $(seq 20); do
        printf '%s\n' 'run 1 0' 'invincible on' 'bot 3600' 'costs' 'scene 10_SceneLobby' 'lobby skip-tutorial' 'costs'
    done
}
script | "$(dirname "$0")/../build/release/playtest" | grep -o -e '"rss_mb.*' -e '.*error.*'
