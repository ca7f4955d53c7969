#!/bin/sh
# scripts/layers --check, on a small tree of its own: an include against the order fails it in every form the compiler
# takes, in the account and in the screens (a page that includes the lobby, two screens that include each other), and
# one that keeps to the order, or that names nothing under src/, does not.
set -eu
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/src/account/events" "$tree/src/battle" "$tree/src/lobby" "$tree/src/app"
cp "$1/scripts/layers" "$tree/scripts/"

# refused WHAT COUNT PATTERN: the check must fail, with COUNT lines that match PATTERN.
refused() {
    if python3 "$tree/scripts/layers" --check 2>"$tree/out"; then
        echo "$1 passed the check" >&2
        exit 1
    fi
    test "$(grep -c "$3" "$tree/out")" = "$2" || { cat "$tree/out" >&2; exit 1; }
}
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
refused "a planted include" 4 'account must not include'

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
refused "a page that includes the lobby" 3 'shop must not include lobby'
rm "$tree/src/shop/daily/Planted.cpp"
for form in '"lobby/SceneLobby.h"' '<lobby/SceneLobby.h>' '"../lobby/SceneLobby.h"'; do
    echo "#include $form" >"$tree/src/title/Planted.cpp"
    refused "two screens that include each other ($form)" 1 'src/title/Planted.cpp:1: title and lobby include each other'
done
