# Builds the sources below `folder` into a program on top of the whole game.
function(add_program name folder)
  find_sources(sources ${folder})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE content)
  add_dependencies(${name} assets)
endfunction()

add_program(gallery tools/gallery)

add_program(splash_maker tools/splash_maker)
target_link_libraries(splash_maker PRIVATE platform_libraries)
set_target_properties(splash_maker PROPERTIES EXCLUDE_FROM_ALL ON)

add_program(closecall src/app)
# Nothing in the command lines or the driver is hot, and their libraries are slow to optimise.
target_compile_options(closecall PRIVATE -O0)

# The journeys in the tests use the driver as a library.
find_sources(driver_sources tools/playtest)
list(FILTER driver_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(playtest_driver STATIC ${driver_sources})
target_include_directories(playtest_driver PUBLIC tools)
target_compile_options(playtest_driver PUBLIC -O0)
target_precompile_headers(playtest_driver PRIVATE ${COMMON_HEADERS} <nlohmann/json.hpp>)
target_link_libraries(playtest_driver PUBLIC content)

add_executable(playtest tools/playtest/main.cpp)
target_link_libraries(playtest PRIVATE playtest_driver)
add_dependencies(playtest assets)
