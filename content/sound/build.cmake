# Tunes and effect recipes become the clips below "sound/".
set(sound_sources ${CMAKE_CURRENT_LIST_DIR})
set(sound_folder ${WILDLANES_ASSETS}/sound)
set(sound_clips)

file(GLOB tunes CONFIGURE_DEPENDS ${sound_sources}/tunes/*.abc)
foreach(tune ${tunes})
  get_filename_component(name ${tune} NAME_WE)
  add_custom_command(OUTPUT ${sound_folder}/${name}.wav
    COMMAND ${sound_sources}/make_tune.sh ${tune} ${sound_folder}/${name}.wav
    DEPENDS ${tune} ${sound_sources}/make_tune.sh
    COMMENT "Playing ${name}")
  list(APPEND sound_clips ${sound_folder}/${name}.wav)
endforeach()

file(GLOB books CONFIGURE_DEPENDS ${sound_sources}/effects/*.recipes)
foreach(book ${books})
  get_filename_component(name ${book} NAME_WE)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/sound_${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${sound_sources}/make_effects.sh ${book} ${sound_folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${book} ${sound_sources}/make_effects.sh
    COMMENT "Mixing the ${name} sound effects")
  list(APPEND sound_clips ${stamp})
endforeach()

add_custom_target(sound_assets DEPENDS ${sound_clips})
add_dependencies(assets sound_assets)
