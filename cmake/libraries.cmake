find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 glesv2 bullet-float64 openal libavformat libavcodec libavutil libswscale freetype2 cairo sqlite3 tomlplusplus)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM_LIBRARIES Threads::Threads)
