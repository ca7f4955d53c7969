# Run when installing, after `standfast_source` and `standfast_entry` are set: writes the launcher's entry with the game
# and its icon named in full, so that a launcher finds them under any prefix, on the PATH or not.
file(READ "${standfast_source}/packaging/standfast.desktop" entry)
set(game "${CMAKE_INSTALL_PREFIX}/bin/standfast")
# In the quoted Exec value these stand for themselves only behind a backslash, and a backslash takes four.
string(REPLACE "\\" "\\\\\\\\" game "${game}")
foreach(mark "\"" "`" "$")
    string(REPLACE "${mark}" "\\${mark}" game "${game}")
endforeach()
string(REPLACE "Exec=standfast" "Exec=\"${game}\"" entry "${entry}")
string(REPLACE "Icon=standfast" "Icon=${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps/standfast.svg" entry
    "${entry}")
file(WRITE "${standfast_entry}" "${entry}")
