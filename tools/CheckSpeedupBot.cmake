# Runs the speed-up bot headless on the shipped sample, twice, each time in a
# fresh profile folder, and checks its run:
#   -DAPP=<pantrydash binary> -DDATA=<data folder> -DWORK=<scratch folder>
# - exit code 0 and a report with seven won levels, one of each restaurant kind;
# - the driver's log lines (lobby phase, live-ops, level list, time estimate, end);
# - no error line but the pending-entry lines below, of services not built yet
#   (remove a line when its service lands);
# - each report holds the run's wall time (runWallSeconds), and the second run
#   writes the same report as the first but for it.
include(${CMAKE_CURRENT_LIST_DIR}/BotRunChecks.cmake)
set(expected_lines
  "Warning: set level 3 3 FastFood"
  "Warning: START LIVEOPS"
  "Warning: END LIVEOPS"
  "Warning: Level Index: 6, Level Number: 3, Level SubIndex: 1"
  "Warning: Lobby/Map/USA(Clone)/LevelDots/FastFood_3/PointTransform/Current(Clone)"
  "Warning: set level 39 15 FishChicken"
  "Warning: Level Index: 42, Level Number: 15, Level SubIndex: 1"
  "Warning:  estimated remaining time: "
  "Warning: Completed. Process took "
)
set(kinds FastFood HotdogsMeatballs Seafood Juices RibsWaffles Mexican FishChicken)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_bot name)
  run_bot_app(${name} speedup)
  set(out "${${name}_out}")
  expect_bot_lines(${name} "${out}" ${expected_lines})
  string(REPLACE "\n" ";" lines "${out}")
  set(won 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^Bot level [0-9]+ [0-9]+-[0-9]+ ([A-Za-z]+) won ")
      math(EXPR won "${won} + 1")
      list(APPEND seen ${CMAKE_MATCH_1})
    elseif(line MATCHES "^Bot level ")
      message(FATAL_ERROR "${name}: a level not won: ${line}")
    endif()
  endforeach()
  check_bot_errors(${name} "${out}")
  if(NOT won EQUAL 7)
    message(FATAL_ERROR "${name}: ${won} levels won, expected 7 (log: ${WORK}/${name}.log)")
  endif()
  if(NOT "${seen}" STREQUAL "${kinds}")
    message(FATAL_ERROR "${name}: the levels' kinds are \"${seen}\", expected \"${kinds}\"")
  endif()
endfunction()

run_bot(first)
run_bot(second)
file(READ ${WORK}/first.json first)
file(READ ${WORK}/second.json second)
# The machine's time of each run is the one field they differ in.
foreach(report first second)
  if(NOT ${report} MATCHES "\"runWallSeconds\": \"([0-9]+\\.[0-9][0-9])\"" OR CMAKE_MATCH_1 STREQUAL "0.00")
    message(FATAL_ERROR "the ${report} report holds no wall time: ${WORK}/${report}.json")
  endif()
  string(REGEX REPLACE "\"runWallSeconds\": \"[0-9.]+\"" "" ${report} "${${report}}")
endforeach()
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two runs wrote different reports: ${WORK}/first.json, ${WORK}/second.json")
endif()
