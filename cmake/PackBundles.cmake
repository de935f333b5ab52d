# Run by the pd_bundles target (cmake/Bundles.cmake): copies the committed
# bundle folders (COMMITTED) into the build's copy (SOURCES), which already
# holds the drawn pictures, packs each shipped bundle folder of the copy into
# OUT and each downloaded one into HOSTED/<Version>, and writes the manifest
# of both into OUT. Files are replaced only when their content changed.
# Arguments: PACKER, COMMITTED, SOURCES, OUT, HOSTED, PLATFORM, BUNDLES and
# DOWNLOADS (lists of "folder|Path|Name|Version").
file(MAKE_DIRECTORY ${OUT})
file(MAKE_DIRECTORY ${SOURCES})
file(GLOB committed_folders LIST_DIRECTORIES true ${COMMITTED}/*)
foreach(folder ${committed_folders})
  if(IS_DIRECTORY ${folder})
    get_filename_component(folder_name ${folder} NAME)
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy_directory ${folder} ${SOURCES}/${folder_name})
  endif()
endforeach()
set(entries "")
# Packs one bundle into `folder_out`; `internal` is --internal for a shipped one.
macro(pack_bundle bundle folder_out internal)
  string(REPLACE "|" ";" fields "${bundle}")
  list(GET fields 0 folder)
  list(GET fields 1 path)
  list(GET fields 2 name)
  list(GET fields 3 version)
  set(out_folder "${folder_out}")
  string(REPLACE "<Version>" "${version}" out_folder "${out_folder}")
  file(MAKE_DIRECTORY ${out_folder})
  set(target ${out_folder}/${path}_${PLATFORM})
  file(MAKE_DIRECTORY ${SOURCES}/${folder})
  execute_process(
    COMMAND ${PACKER} ${SOURCES}/${folder} ${target}.new --path ${path} --name ${name} --version ${version} ${internal}
    OUTPUT_VARIABLE entry
    RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "pd_bundle_pack failed for ${folder}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${target}.new ${target})
  file(REMOVE ${target}.new)
  string(STRIP "${entry}" entry)
  list(APPEND entries "${entry}")
endmacro()
foreach(bundle ${BUNDLES})
  pack_bundle("${bundle}" "${OUT}" --internal)
endforeach()
foreach(bundle ${DOWNLOADS})
  pack_bundle("${bundle}" "${HOSTED}/<Version>" "")
endforeach()
list(JOIN entries ",\n" joined)
file(WRITE ${OUT}/main_manifest.json.new "[\n${joined}\n]\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT}/main_manifest.json.new ${OUT}/main_manifest.json)
file(REMOVE ${OUT}/main_manifest.json.new)
