# Lays out the game's working directory: data/ copied as it stands, then every
# generator tools/gen_*.py run into it. A new asset needs only a new generator.
set(TARNVELD_PYTHON "/usr/bin/python3" CACHE FILEPATH "Python with PIL for the asset generators")

file(GLOB_RECURSE DATA_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/*")
set(DATA_STAMP "${CMAKE_BINARY_DIR}/stamps/data.stamp")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/stamps")
add_custom_command(
  OUTPUT "${DATA_STAMP}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${TARNVELD_GAME_DIR}"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/data" "${TARNVELD_GAME_DIR}"
  COMMAND ${CMAKE_COMMAND} -E touch "${DATA_STAMP}"
  DEPENDS ${DATA_FILES}
  COMMENT "Copying data/ into the game directory")

set(ASSET_STAMPS "${DATA_STAMP}")
file(GLOB GENERATORS CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/gen_*.py")
file(GLOB GENERATOR_LIBS CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/lib_*.py")
foreach(gen ${GENERATORS})
  get_filename_component(name "${gen}" NAME_WE)
  set(stamp "${CMAKE_BINARY_DIR}/stamps/${name}.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${TARNVELD_GAME_DIR}"
    COMMAND "${TARNVELD_PYTHON}" "${gen}" "${TARNVELD_GAME_DIR}"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS "${gen}" ${GENERATOR_LIBS} "${DATA_STAMP}"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/tools"
    COMMENT "Generating assets: ${name}")
  list(APPEND ASSET_STAMPS "${stamp}")
endforeach()

# The font and the palette fit any bytes: the game holds them to the sizes and
# sums the build writes beside them once their generators have run.
add_executable(write_asset_sums "${PROJECT_SOURCE_DIR}/tools/write_asset_sums.cpp")
target_link_libraries(write_asset_sums PRIVATE tarnveld_lib)
set(SUMS_STAMP "${CMAKE_BINARY_DIR}/stamps/asset_sums.stamp")
add_custom_command(
  OUTPUT "${SUMS_STAMP}"
  COMMAND write_asset_sums "${TARNVELD_GAME_DIR}"
  COMMAND ${CMAKE_COMMAND} -E touch "${SUMS_STAMP}"
  DEPENDS write_asset_sums "${CMAKE_BINARY_DIR}/stamps/gen_font.stamp" "${CMAKE_BINARY_DIR}/stamps/gen_palette.stamp"
  COMMENT "Writing the sums of the font and the palette")
list(APPEND ASSET_STAMPS "${SUMS_STAMP}")

add_custom_target(game_assets ALL DEPENDS ${ASSET_STAMPS})

