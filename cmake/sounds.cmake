# The sound maker links none of the game, so the sounds are made again only when its own sources change.
find_sources(sound_maker_sources tools/sound_maker)
add_executable(sound_maker ${sound_maker_sources} src/platform/audio/wav.cpp)
target_link_libraries(sound_maker PRIVATE fmt::fmt)
target_compile_options(sound_maker PRIVATE -O2 -fno-sanitize=all)
target_link_options(sound_maker PRIVATE -fno-sanitize=all)

# The music is written last, so it stands for the whole folder.
add_custom_command(OUTPUT ${ASSET_DIR}/sounds/music.wav COMMAND sound_maker ${ASSET_DIR}/sounds
                   DEPENDS sound_maker COMMENT "Synthesising the sounds")
add_custom_target(sounds DEPENDS ${ASSET_DIR}/sounds/music.wav)
add_dependencies(assets sounds)
