# The programs read everything from the assets folder beside them.
set(ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(asset_files)

macro(copy_asset source name)
  add_custom_command(OUTPUT ${ASSET_DIR}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_DIR}/${name}
                     DEPENDS ${source} COMMENT "Copying ${name}")
  list(APPEND asset_files ${ASSET_DIR}/${name})
endmacro()

macro(copy_font file name)
  file(GLOB_RECURSE font_paths /usr/share/fonts/${file})
  if(NOT font_paths)
    message(FATAL_ERROR "The font ${file} is not installed")
  endif()
  list(GET font_paths 0 font_path)
  copy_asset(${font_path} fonts/${name})
endmacro()

file(GLOB_RECURSE authored_assets CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/*)
foreach(asset ${authored_assets})
  copy_asset(${CMAKE_SOURCE_DIR}/assets/${asset} ${asset})
endforeach()

copy_font(Roboto-BlackItalic.ttf heading.ttf)
copy_font(Play-Bold.ttf label.ttf)
copy_font(materialdesignicons-webfont.ttf icons.ttf)
copy_font(DejaVuSans-Bold.ttf fallback.ttf)
copy_font(DroidSansFallbackFull.ttf fallback_wide.ttf)
copy_font(NanumGothicBold.ttf fallback_hangul.ttf)

add_custom_target(assets ALL DEPENDS ${asset_files})
