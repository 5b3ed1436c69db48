# The content site beside the bundles: the pages as they are, and the event pictures drawn from SVG.
set(site ${WILDLANES_ASSETS}/site)
set(site_files)

file(GLOB_RECURSE pages CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR}/pages ${CMAKE_CURRENT_LIST_DIR}/pages/*)
foreach(page ${pages})
  add_custom_command(OUTPUT ${site}/${page}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/pages/${page} ${site}/${page}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pages/${page}
    COMMENT "Copying ${page}")
  list(APPEND site_files ${site}/${page})
endforeach()

foreach(picture DRAV_Event DRAV_Event_en DRAV_Notice popup_banner_en)
  set(drawing ${CMAKE_CURRENT_LIST_DIR}/pictures/${picture}.svg)
  add_custom_command(OUTPUT ${site}/drav_event/${picture}.jpg
    COMMAND wildlanes-site-picture ${drawing} ${site}/drav_event/${picture}.jpg
    DEPENDS wildlanes-site-picture ${drawing} ${CMAKE_CURRENT_LIST_DIR}/pictures/scenery.svg
    COMMENT "Drawing ${picture}.jpg")
  list(APPEND site_files ${site}/drav_event/${picture}.jpg)
endforeach()

add_custom_target(site_assets DEPENDS ${site_files})
add_dependencies(assets site_assets)
