# Runs the play bot headless over a profile a stopped run left behind and
# checks that it plays on from where the profile stands:
#   -DAPP=<pantrydash binary> -DDATA=<data folder> -DWORK=<scratch folder>
#   -DPROFILE=<a profile file (DataManager_User)> -DNAME=<check name>
#   -DEXPECT=<log lines the run must show, ";"-separated>
# - exit code 0 (every level it played was won) and the driver's closing line;
# - the expected lines;
# - no error line but the pending-entry lines of services not built yet.
include(${CMAKE_CURRENT_LIST_DIR}/BotRunChecks.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/${NAME})
# The copy is the run's to change; the fixture stays as it is.
file(COPY ${PROFILE} DESTINATION ${WORK}/${NAME}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
run_bot_app(${NAME} play)
set(out "${${NAME}_out}")
expect_bot_lines(${NAME} "${out}" ${EXPECT} "Warning: Completed. Process took ")
string(REGEX MATCHALL "\nBot level [^\n]*" results "${out}")
foreach(line IN LISTS results)
  if(NOT line MATCHES "^\nBot level [0-9]+ [0-9]+-[0-9]+ [A-Za-z]+ won ")
    message(FATAL_ERROR "${NAME}: a level not won:${line} (log: ${WORK}/${NAME}.log)")
  endif()
endforeach()
check_bot_errors(${NAME} "${out}")
