# A recorded run replays bit for bit (development builds):
#   -DAPP=<pantrydash binary> -DDATA=<data folder> -DWORK=<scratch folder>
# Run 1 starts headless at a fixed UTC time on a fresh folder, taps the
# offline popup away and taps the first level's kitchen by finger taps
# (--tap), and writes its recording at quit (--record). Run 2 starts the same
# way on another fresh folder with no input and replays the recording
# (--replay). Both must log the same "Play seed ", the same lines from there
# on (leaving out the lines only one run writes: the tap driver's, the replay's
# own and its warnings, the screenshot's), end on a byte-identical
# screenshot, and the replay must reach "Finish replay".
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(start --headless --data ${DATA} --start-time 2026-02-01T10:00:00Z --frames 1500)
set(taps --tap "CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Close_button@8")
foreach(at 16 17 18 19 20 21)
  list(APPEND taps --tap "Level/Table/Salad@${at}" --tap "Level/Table/Tomatoes@${at}.5")
endforeach()
foreach(run 1 2)
  if(run EQUAL 1)
    set(extra ${taps} --record ${WORK}/recording.txt)
  else()
    set(extra --replay ${WORK}/recording.txt)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                          PANTRYDASH_PERSISTENT=${WORK}/persistent${run}
                          ${APP} ${start} ${extra} --screenshot ${WORK}/last${run}.png
                  RESULT_VARIABLE code OUTPUT_VARIABLE out${run} ERROR_VARIABLE out${run})
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run}: exit ${code}\n${out${run}}")
  endif()
endforeach()
if(NOT EXISTS ${WORK}/recording.txt)
  message(FATAL_ERROR "run 1 wrote no recording\n${out1}")
endif()
file(READ ${WORK}/recording.txt recording)
if(NOT recording MATCHES "\\*\\*\\*\\*touches\\*\\*\\*\\*\n\n[0-9]+\nTouch\n")
  message(FATAL_ERROR "the recording holds no touch:\n${recording}")
endif()
# The lines from the first "Play seed " on, without what only one run writes
# and without the time stamps of the log's header.
function(lines_from_seed text out)
  string(FIND "${text}" "Play seed " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no \"Play seed \" line:\n${text}")
  endif()
  string(SUBSTRING "${text}" ${at} -1 tail)
  # List-safe: no ";" and no brackets (CMake lists read "[" "]" as grouping).
  string(REPLACE ";" "," tail "${tail}")
  string(REPLACE "[" "(" tail "${tail}")
  string(REPLACE "]" ")" tail "${tail}")
  string(REPLACE "\n" ";" lines "${tail}")
  set(kept)
  foreach(line IN LISTS lines)
    if(line MATCHES "TapScript|Tap |tapped|Replay|Finish replay|Screenshot|screenshot")
      continue()
    endif()
    list(APPEND kept "${line}")
  endforeach()
  set(${out} "${kept}" PARENT_SCOPE)
endfunction()
lines_from_seed("${out1}" lines1)
lines_from_seed("${out2}" lines2)
list(GET lines1 0 seed1)
list(GET lines2 0 seed2)
if(NOT seed1 STREQUAL seed2)
  message(FATAL_ERROR "different seeds: \"${seed1}\" and \"${seed2}\"")
endif()
if(NOT lines1 STREQUAL lines2)
  string(REPLACE ";" "\n" a "${lines1}")
  string(REPLACE ";" "\n" b "${lines2}")
  file(WRITE ${WORK}/lines1.txt "${a}")
  file(WRITE ${WORK}/lines2.txt "${b}")
  message(FATAL_ERROR "the replay logged other lines after the seed: diff ${WORK}/lines1.txt ${WORK}/lines2.txt")
endif()
if(NOT out2 MATCHES "Finish replay")
  message(FATAL_ERROR "the replay did not reach its end\n${out2}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/last1.png ${WORK}/last2.png RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the replay's last screenshot differs: ${WORK}/last1.png ${WORK}/last2.png")
endif()
message(STATUS "replay ok: ${seed1}")
