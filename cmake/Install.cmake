# `cmake --install build/release --prefix DIR`. The game finds its data from its own place, so the folders are fixed.
# Installing writes nothing into the build folder (but for CMake's own list of what it installed, install_manifest.txt):
# what depends on the prefix is written straight into the destination.
set(standfast_id org.standfast.Standfast)

# The icon at the sizes that launchers and task bars look for, drawn from the one picture at build time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_source ${PROJECT_SOURCE_DIR}/packaging/${standfast_id}.svg)
set(icon_pictures)
foreach(size 16 22 24 32 48 64 128 256 512)
    set(folder ${PROJECT_BINARY_DIR}/icons/${size}x${size}/apps)
    add_custom_command(OUTPUT ${folder}/${standfast_id}.png
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${folder}/${standfast_id}.png ${icon_source}
        DEPENDS ${icon_source} VERBATIM)
    list(APPEND icon_pictures ${folder}/${standfast_id}.png)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_pictures})

install(TARGETS standfast standfast-backend DESTINATION bin)
install(DIRECTORY resources ${PROJECT_BINARY_DIR}/generated DESTINATION share/standfast
    PATTERN *.synth EXCLUDE)
install(FILES ${icon_source} DESTINATION share/icons/hicolor/scalable/apps)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)
install(FILES packaging/${standfast_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/standfast.6 DESTINATION share/man/man6)
# The launcher's entry names the game in full, as it is once installed: the prefix is known only then.
install(CODE "set(standfast_source \"${PROJECT_SOURCE_DIR}\")\nset(standfast_id ${standfast_id})")
install(SCRIPT cmake/DesktopEntry.cmake)
