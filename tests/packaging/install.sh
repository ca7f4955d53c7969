#!/usr/bin/env bash
# Installs the build into fresh folders, as a player and as a packager would, and checks what comes out: nothing written
# into the build folder, a launcher's entry and metadata that their validators pass, the icon at every size, and a
# manual that names every option. install.sh BUILD-FOLDER
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
id=org.standfast.Standfast
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# Under a prefix that the desktop does not look into, the entry names the icon in full; as a packager's /usr, by name.
touch "$work/before"
HOME=$work/home XDG_DATA_DIRS=/nowhere cmake --install "$build" --prefix "$work/own" >"$work/log" 2>&1 ||
    { cat "$work/log"; exit 1; }
DESTDIR=$work/package XDG_DATA_DIRS=/usr/local/share:/usr/share \
    cmake --install "$build" --prefix /usr >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
# CMake itself always leaves its list of what it installed.
written=$(find "$build" -newer "$work/before" ! -path "$build" ! -name 'install_manifest*.txt')
[[ -z $written ]] || fail "the install wrote into the build folder: $written"

for root in "$work/own" "$work/package/usr"; do
    entry=$root/share/applications/$id.desktop
    [[ -f $entry ]] || { fail "no $entry"; continue; }
    desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
    appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >"$work/log" ||
        { cat "$work/log"; fail "appstreamcli validate"; }
    appstreamcli validate-tree --no-net "$root" >"$work/log" || { cat "$work/log"; fail "appstreamcli validate-tree"; }
    [[ -x $root/bin/standfast ]] || fail "no game in $root/bin"
    [[ -f $root/share/icons/hicolor/scalable/apps/$id.svg ]] || fail "no scalable icon"
    for size in 16 22 24 32 48 64 128 256 512; do
        picture=$root/share/icons/hicolor/${size}x$size/apps/$id.png
        measured=$(python3 -c 'import struct, sys; d = open(sys.argv[1], "rb").read(24)
print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8] == b"\x89PNG\r\n\x1a\n" else "")' "$picture" 2>/dev/null) ||
            true
        [[ $measured == "${size}x$size" ]] || fail "$picture is ${measured:-missing}, not ${size}x$size"
    done
done
grep -qx "Exec=\"$work/own/bin/standfast\"" "$work/own/share/applications/$id.desktop" || fail "the entry's game"
grep -qx "Icon=$work/own/share/icons/hicolor/scalable/apps/$id.svg" "$work/own/share/applications/$id.desktop" ||
    fail "the entry's icon in full"
grep -qx 'Exec="/usr/bin/standfast"' "$work/package/usr/share/applications/$id.desktop" || fail "the packaged game"
grep -qx "Icon=$id" "$work/package/usr/share/applications/$id.desktop" || fail "the packaged icon by name"

# The manual: clean roff, every option of --help, and the version that the game and its metadata give.
manual=$work/own/share/man/man6/standfast.6
warnings=$(groff -man -ww -z "$manual" 2>&1) || true
[[ -z $warnings ]] || fail "the manual: $warnings"
game=$work/own/bin/standfast
while read -r option; do
    grep -qF -- "${option//-/\\-}" "$manual" || fail "the manual does not name $option"
done < <("$game" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
version=$("$game" --version | awk '{print $2}')
grep -q "^\.TH STANDFAST 6 .*\"Standfast $version\"" "$manual" || fail "the manual is not of version $version"
grep -q "<release version=\"$version\"" "$work/own/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata has no release $version"

((failures == 0)) || { echo "$failures checks failed"; exit 1; }
