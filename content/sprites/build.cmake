# Packs the SVGs of this folder into one atlas, and the country flags into another.
find_path(FLAG_FOLDER kr.svg PATHS /usr/share PATH_SUFFIXES iso-flags-svg/country-4x3 REQUIRED)

function(wl_atlas kind folder)
  file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${folder}/*.svg)
  # Removing a drawing changes this list, which packs the atlas again.
  set(list ${CMAKE_CURRENT_BINARY_DIR}/${kind}.list)
  file(CONFIGURE OUTPUT ${list} CONTENT "${drawings}")

  set(index ${WILDLANES_ASSETS}/sprites/${kind}.atlas)
  add_custom_command(OUTPUT ${index}
    COMMAND wildlanes-pack-sprites ${kind} ${folder} ${index}
    DEPENDS ${drawings} ${list} wildlanes-pack-sprites
    COMMENT "Packing ${kind}")
  add_custom_target(atlas_${kind} DEPENDS ${index})
  add_dependencies(assets atlas_${kind})
endfunction()

wl_atlas(sprites ${CMAKE_CURRENT_LIST_DIR})
wl_atlas(flags ${FLAG_FOLDER})
