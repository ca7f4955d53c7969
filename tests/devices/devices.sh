#!/usr/bin/env bash
# Plays a script on several devices of one player, against a real standfast-backend of its own:
# devices.sh PLAYTEST STANDFAST-BACKEND SCRIPT
#
# "@ NAME" starts the game on the device NAME, a data folder of its own, and plays the lines that follow up to the next
# "@"; the end of those ends the game as a kill would. "@ NAME as OTHER" starts NAME as a new device that signs in to
# OTHER's account. "@ backend COMMAND ARGUMENTS..." runs one of the server's commands on its folder, beside it; an
# argument {NAME} stands for NAME's player. A line "# backend: OPTIONS" gives the server options of its own.
set -euo pipefail
playtest=$1
backend=$2
script=$3
work=$(mktemp -d)
server=
cleanup() {
    [[ -z $server ]] || { kill "$server" 2>/dev/null && wait "$server" 2>/dev/null; } || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/server" "$work/devices"
read -ra options <<<"$(sed -n 's/^# backend: //p' "$script")"
"$backend" --port 0 --data-dir "$work/server" "${options[@]}" >"$work/server.log" 2>&1 &
server=$!
url=
for _ in $(seq 200); do
    url=$(grep -o 'http://[^ ]*' "$work/server.log" || true)
    [[ -n $url ]] && break
    sleep 0.05
done
[[ -n $url ]] || { cat "$work/server.log"; echo "FAILED: the backend did not start"; exit 1; }

# What a device's game remembers of its account, one value a line as `stored` prints it: the player, the account and
# its kind.
remembered() {
    [[ -f $work/$1.account ]] || { echo "FAILED: the device $1 has not played yet"; exit 1; }
    sed -n "$2p" "$work/$1.account"
}

play() {
    local name=$1 as=$2 input=$work/input
    : >"$input"
    if [[ -n $as ]]; then
        [[ ! -e $work/devices/$name ]] || { echo "FAILED: $name is no new device"; exit 1; }
        printf 'store AccountID %s\nstore ACCOUNT_Type %s\n' "$(remembered "$as" 2)" "$(remembered "$as" 3)" >>"$input"
    fi
    cat "$work/section" >>"$input"
    printf 'stored BackendPlayerID\nstored AccountID\nstored ACCOUNT_Type\n' >>"$input"
    echo "--- $name"
    if ! "$playtest" --backend "$url" --data-dir "$work/devices/$name" "$input" >"$work/out" 2>"$work/log"; then
        cat "$work/out" "$work/log"
        echo "FAILED on the device $name"
        exit 1
    fi
    head -n -3 "$work/out"
    tail -n 3 "$work/out" >"$work/$name.account"
}

run_backend() {
    local words=() word
    for word in "$@"; do
        if [[ $word =~ ^\{(.+)\}$ ]]; then
            word=$(remembered "${BASH_REMATCH[1]}" 1)
            word=${word//\"/}
        fi
        words+=("$word")
    done
    echo "--- backend ${words[*]}"
    "$backend" "${words[0]}" --data-dir "$work/server" "${words[@]:1}" || { echo "FAILED: the backend's command"; exit 1; }
}

section=
finish() {
    [[ -n $section ]] || return 0
    local words
    read -ra words <<<"$section"
    if [[ ${words[0]} == backend ]]; then
        ! grep -qvE '^[[:space:]]*(#.*)?$' "$work/section" || { echo "FAILED: no game plays after \"@ $section\""; exit 1; }
        run_backend "${words[@]:1}"
    elif [[ ${#words[@]} -eq 3 && ${words[1]} == as ]]; then
        play "${words[0]}" "${words[2]}"
    elif [[ ${#words[@]} -eq 1 ]]; then
        play "${words[0]}" ""
    else
        echo "FAILED: what is \"@ $section\"?"
        exit 1
    fi
}

: >"$work/section"
while IFS= read -r line || [[ -n $line ]]; do
    if [[ $line =~ ^@[[:space:]]*(.*)$ ]]; then
        finish
        section=${BASH_REMATCH[1]}
        : >"$work/section"
    else
        printf '%s\n' "$line" >>"$work/section"
    fi
done <"$script"
finish
