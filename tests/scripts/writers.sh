#!/bin/bash
# scripts/writers --check, on a copy of the game's sources: a write planted in a screen fails it in every form that
# reaches the store (a call, a using, an alias, a pointer, a macro, a call split over lines), and so does a function of
# the account that takes its key from its caller; the sources as they are pass.
set -eu
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts"
cp "$1/scripts/writers" "$tree/scripts/"
cp -r "$1/src" "$tree/src"
python3 "$tree/scripts/writers" --check

screen=$tree/src/shop/daily/DailyList.cpp
cp "$screen" "$tree/screen"
plants=(
    'void Planted() { Store::SetInt("ACCOUNT_Exp", 1); }'
    'void Planted() { engine::Store::DeleteKey("ACCOUNT_Exp"); }'
    'void Planted() { CheckedPrefs::SetInt("ACCOUNT_Exp", 1); }'
    'using engine::Store::SetInt; void Planted() { SetInt("ACCOUNT_Exp", 1); }'
    'using namespace engine::Store; void Planted() { SetInt("ACCOUNT_Exp", 1); }'
    'using namespace ::game::CheckedPrefs; void Planted() { SetInt("ACCOUNT_Exp", 1); }'
    'namespace Saved = engine::Store; void Planted() { Saved::SetInt("ACCOUNT_Exp", 1); }'
    'void Planted() { auto set = Store::SetInt; set("ACCOUNT_Exp", 1); }'
    '#define PLANTED Store::SetInt'
    $'void Planted() { Store::\n    SetInt("ACCOUNT_Exp", 1); }'
)
for plant in "${plants[@]}"; do
    cp "$tree/screen" "$screen"
    printf 'namespace game {\n%s\n}\n' "$plant" >>"$screen"
    if python3 "$tree/scripts/writers" --check 2>"$tree/out"; then
        echo "a planted write passed the check: $plant" >&2
        exit 1
    fi
    grep -q '^src/shop/daily/DailyList.cpp:.*outside the record' "$tree/out" || { cat "$tree/out" >&2; exit 1; }
done
cp "$tree/screen" "$screen"

cat >"$tree/src/account/Planted.h" <<'SOURCE'
namespace game::Planted {
void Save(std::string_view key, int value);
}
SOURCE
if python3 "$tree/scripts/writers" --check 2>"$tree/out"; then
    echo "an account function that takes any key passed the check" >&2
    exit 1
fi
grep -q '^src/account/Planted.h:2: takes a key' "$tree/out" || { cat "$tree/out" >&2; exit 1; }
