# The CSV files become the .tbl files, the table bundle and its manifest.
file(GLOB_RECURSE table_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.csv)
# Depending on the list itself repacks the tables when a file is removed, too.
file(CONFIGURE OUTPUT table_sources.txt CONTENT "${table_sources}")

add_custom_command(
  OUTPUT ${WILDLANES_ASSETS}/tables/table_string.tbl
  COMMAND wildlanes-pack-tables ${CMAKE_CURRENT_LIST_DIR} ${WILDLANES_ASSETS}
  DEPENDS wildlanes-pack-tables ${table_sources} ${CMAKE_CURRENT_BINARY_DIR}/table_sources.txt
  COMMENT "Packing the tables")
add_custom_target(table_assets DEPENDS ${WILDLANES_ASSETS}/tables/table_string.tbl)
add_dependencies(assets table_assets)
