# The libraries behind the engine and the services. The game's own code sees none of their headers.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(PLATFORM REQUIRED
    sdl2 SDL2_image glesv2 egl freetype2 harfbuzz libunibreak fontconfig bullet
    openal vorbisfile vorbisenc vorbis ogg sqlite3 pugixml openssl cpp-httplib libmicrohttpd fmt)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(platform-libraries INTERFACE)
target_include_directories(platform-libraries SYSTEM INTERFACE ${PLATFORM_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_compile_options(platform-libraries INTERFACE ${PLATFORM_CFLAGS_OTHER})
target_link_libraries(platform-libraries INTERFACE ${PLATFORM_LINK_LIBRARIES} Recast Detour DetourCrowd Threads::Threads)
target_link_options(platform-libraries INTERFACE LINKER:--as-needed)
