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
