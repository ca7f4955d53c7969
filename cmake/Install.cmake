# `cmake --install build/release --prefix DIR`. The game finds its data from its own place, so the folders are fixed.

install(TARGETS standfast standfast-backend DESTINATION bin)
install(DIRECTORY resources ${PROJECT_BINARY_DIR}/generated DESTINATION share/standfast
    PATTERN *.synth EXCLUDE)
# The launcher's entry names the game and its icon in full, as they are once installed: the prefix is known only then.
set(desktop_entry ${PROJECT_BINARY_DIR}/standfast.desktop)
install(CODE "set(standfast_source \"${PROJECT_SOURCE_DIR}\")\nset(standfast_entry \"${desktop_entry}\")")
install(SCRIPT cmake/DesktopEntry.cmake)
install(FILES ${desktop_entry} DESTINATION share/applications)
install(FILES packaging/standfast.svg DESTINATION share/icons/hicolor/scalable/apps)
