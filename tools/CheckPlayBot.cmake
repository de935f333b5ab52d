# Runs the play bot headless over the whole shipped sample in a fresh profile
# folder and checks its run:
#   -DAPP=<pantrydash binary> -DDATA=<data folder> -DWORK=<scratch folder>
# - exit code 0 and every configured level won, in order, on the first attempt;
# - the trip to the second region map and the driver's closing line;
# - no error line but the pending-entry lines of services not built yet.
include(${CMAKE_CURRENT_LIST_DIR}/BotRunChecks.cmake)
set(levels 45)
set(expected_lines
  "Warning: Level Index: 0, Level Number: 1, Level SubIndex: 1"
  "Warning: Go to the map Town"
  "Warning: Lobby/Map/Town(Clone)/LevelDots/RibsWaffles_10/PointTransform/Current(Clone)"
  "Warning: Level Index: 44, Level Number: 15, Level SubIndex: 3"
  "Warning: Completed. Process took "
)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run_bot_app(play play)
set(out "${play_out}")
expect_bot_lines(play "${out}" ${expected_lines})
string(REGEX MATCHALL "\nBot level [^\n]*" results "${out}")
set(next 0)
foreach(line IN LISTS results)
  if(NOT line MATCHES "^\nBot level ([0-9]+) [0-9]+-[0-9]+ [A-Za-z]+ won attempts 1 ")
    message(FATAL_ERROR "a level not won at once:${line} (log: ${WORK}/play.log)")
  endif()
  if(NOT CMAKE_MATCH_1 EQUAL next)
    message(FATAL_ERROR "level ${CMAKE_MATCH_1} played where ${next} was due (log: ${WORK}/play.log)")
  endif()
  math(EXPR next "${next} + 1")
endforeach()
if(NOT next EQUAL levels)
  message(FATAL_ERROR "${next} levels won, expected ${levels} (log: ${WORK}/play.log)")
endif()
check_bot_errors(play "${out}")
