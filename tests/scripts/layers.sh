#!/bin/sh
# scripts/layers --check, on a small tree of its own: an include against the order fails it in every form the compiler
# takes, and one that keeps to the order, or that names nothing under src/, does not.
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
