# Run when installing, after `standfast_source` and `standfast_id` are set: writes the launcher's entry into the
# destination, with the game named in full, so that a launcher finds it under any prefix, on the PATH or not. The icon
# is named as the icon theme knows it where the desktop looks into the prefix's share folder, and in full elsewhere.
file(READ "${standfast_source}/packaging/${standfast_id}.desktop" entry)
set(game "${CMAKE_INSTALL_PREFIX}/bin/standfast")
# In the quoted Exec value these stand for themselves only behind a backslash, and a backslash takes four.
string(REPLACE "\\" "\\\\\\\\" game "${game}")
foreach(mark "\"" "`" "$")
    string(REPLACE "${mark}" "\\${mark}" game "${game}")
endforeach()
string(REPLACE "Exec=standfast" "Exec=\"${game}\"" entry "${entry}")

set(searched "$ENV{XDG_DATA_DIRS}")
if(searched STREQUAL "")
    set(searched "/usr/local/share:/usr/share")
endif()
string(REPLACE ":" ";" searched "${searched}")
if(NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
    list(APPEND searched "$ENV{XDG_DATA_HOME}")
elseif(NOT "$ENV{HOME}" STREQUAL "")
    list(APPEND searched "$ENV{HOME}/.local/share")
endif()
set(named FALSE)
foreach(folder IN LISTS searched)
    file(REAL_PATH "${folder}" folder)
    file(REAL_PATH "${CMAKE_INSTALL_PREFIX}/share" share)
    if(folder STREQUAL share)
        set(named TRUE)
    endif()
endforeach()
if(NOT named)
    string(REPLACE "Icon=${standfast_id}"
        "Icon=${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps/${standfast_id}.svg" entry "${entry}")
endif()

set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${standfast_id}.desktop")
message(STATUS "Installing: ${destination}")
file(WRITE "${destination}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
