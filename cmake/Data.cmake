# The shipped data folder is copied next to the executable at build time,
# together with the fonts taken from Debian's font packages (never committed).
set(PD_FONT_FILES
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf)
add_custom_target(pd_data ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PD_ROOT}/data ${PD_DATA_OUT}
  # The sources of the shipped bundles ship packed (cmake/Bundles.cmake), not loose.
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PD_DATA_OUT}/BundleSources
  # What the local hosted services hand out (tools/CMakeLists.txt) is not shipped.
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PD_DATA_OUT}/HostedServices
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PD_DATA_OUT}/Fonts/Files
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PD_FONT_FILES} ${PD_DATA_OUT}/Fonts/Files/
  COMMENT "Copying shipped data and fonts"
  VERBATIM)
add_dependencies(pantrydash pd_data)
# The configuration parts generated from the sheets (tools/CMakeLists.txt).
if(TARGET pd_config)
  add_dependencies(pantrydash pd_config)
endif()
# The placeholder sounds (tools/CMakeLists.txt).
if(TARGET pd_sounds)
  add_dependencies(pantrydash pd_sounds)
endif()
# The sprite pictures drawn from the colour emoji font (tools/CMakeLists.txt).
if(TARGET pd_glyph_art_pictures)
  add_dependencies(pantrydash pd_glyph_art_pictures)
endif()
