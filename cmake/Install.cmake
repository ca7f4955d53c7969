# `cmake --install build/release --prefix DIR`. The game finds its data from its own place, so the folders are fixed.

install(TARGETS standfast standfast-backend DESTINATION bin)
install(DIRECTORY resources ${PROJECT_BINARY_DIR}/generated DESTINATION share/standfast
    PATTERN *.synth EXCLUDE)
install(FILES packaging/standfast.desktop DESTINATION share/applications)
install(FILES packaging/standfast.svg DESTINATION share/icons/hicolor/scalable/apps)
