#!/bin/sh
# scripts/layers --check, on a small tree of its own: an include against the order fails it in every form the compiler
# takes, in the account and in the screens (a page that includes the lobby, two screens that include each other), and
# one that keeps to the order, or that names nothing under src/, does not.
set -eu
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/src/account/events" "$tree/src/battle" "$tree/src/lobby" "$tree/src/app"
cp "$1/scripts/layers" "$tree/scripts/"
touch "$tree/src/battle/BattleManager.h" "$tree/src/lobby/SceneLobby.h" "$tree/src/app/Prelude.h"
cat >"$tree/src/account/events/Plain.cpp" <<'SOURCE'
#include "app/Prelude.h"
#include <vector>
#include "../../app/Prelude.h"
SOURCE
python3 "$tree/scripts/layers" --check

cat >"$tree/src/account/events/Planted.cpp" <<'SOURCE'
#include "battle/BattleManager.h"
#include <battle/BattleManager.h>
#include "../../lobby/SceneLobby.h"
  #  include"lobby/SceneLobby.h"
SOURCE
if python3 "$tree/scripts/layers" --check 2>"$tree/out"; then
    echo "a planted include passed the check" >&2
    exit 1
fi
test "$(grep -c 'account must not include' "$tree/out")" = 4 || { cat "$tree/out" >&2; exit 1; }

# The same on the screens' side: a page that includes the lobby in any form, and two screens that include each other.
rm "$tree/src/account/events/Planted.cpp"
mkdir -p "$tree/src/shop/daily" "$tree/src/title"
touch "$tree/src/title/Boot.h"
cat >"$tree/src/lobby/SceneLobby.cpp" <<'SOURCE'
#include "title/Boot.h"
SOURCE
python3 "$tree/scripts/layers" --check
cat >"$tree/src/shop/daily/Planted.cpp" <<'SOURCE'
#include "lobby/SceneLobby.h"
#include <lobby/SceneLobby.h>
#include "../../lobby/SceneLobby.h"
SOURCE
if python3 "$tree/scripts/layers" --check 2>"$tree/out"; then
    echo "a page that includes the lobby passed the check" >&2
    exit 1
fi
test "$(grep -c 'shop must not include lobby' "$tree/out")" = 3 || { cat "$tree/out" >&2; exit 1; }
rm "$tree/src/shop/daily/Planted.cpp"
for form in '"lobby/SceneLobby.h"' '<lobby/SceneLobby.h>' '"../lobby/SceneLobby.h"'; do
    echo "#include $form" >"$tree/src/title/Planted.cpp"
    if python3 "$tree/scripts/layers" --check 2>"$tree/out"; then
        echo "two screens that include each other passed the check: $form" >&2
        exit 1
    fi
    grep -q 'src/title/Planted.cpp:1: title and lobby include each other' "$tree/out" || { cat "$tree/out" >&2; exit 1; }
done
