# Runs the built app headless and checks what scripts and CI rely on:
#   -DAPP=<pantrydash binary> -DVERSION=<the CMake project version> -DDATA=<data folder>
#   -DWORK=<scratch folder>
# 1. --version prints "Pantrydash <project version>".
# 2. A --screenshot that cannot be written ends the run with exit code 1.
# 3. A --screenshot that can be written is saved, with exit code 0.
# 4. On a fresh folder with no hosts, a tap on the offline popup's close button
#    at 8 s takes the game through the start-up states to the first level,
#    whose loading ends and whose start bar opens.
# 5. Two runs from a fresh folder draw the same loading screen of the first
#    level, tip included: headless screenshots repeat.
# The game starts in each headless run: its profile goes to a folder under
# WORK, and its log (with the screenshot lines) to standard output.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(env ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PANTRYDASH_PERSISTENT=${WORK}/persistent)
execute_process(COMMAND ${env} ${APP} --version RESULT_VARIABLE code OUTPUT_VARIABLE out)
string(STRIP "${out}" out)
if(NOT code EQUAL 0 OR NOT out STREQUAL "Pantrydash ${VERSION}")
  message(FATAL_ERROR "--version: exit ${code}, printed \"${out}\", expected \"Pantrydash ${VERSION}\"")
endif()

execute_process(COMMAND ${env} ${APP} --headless --data ${DATA} --frames 2 --screenshot /nonexistent/folder/x.png
                RESULT_VARIABLE code OUTPUT_VARIABLE err ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "Screenshot could not be saved to /nonexistent/folder/x.png")
  message(FATAL_ERROR "an unwritable --screenshot: exit ${code}, expected 1 and the error line\n${err}")
endif()

execute_process(COMMAND ${env} ${APP} --headless --data ${DATA} --frames 2 --screenshot ${WORK}/shot.png
                RESULT_VARIABLE code OUTPUT_VARIABLE err ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS ${WORK}/shot.png)
  message(FATAL_ERROR "a --screenshot: exit ${code}, expected 0 and ${WORK}/shot.png\n${err}")
endif()
file(REMOVE_RECURSE ${WORK}/persistent)
execute_process(COMMAND ${env} ${APP} --headless --data ${DATA} --frames 600
                        --tap "CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Close_button@8"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX MATCHALL "Change state Game\\.[A-Za-z.]+" changes "${out}")
set(expected)
foreach(state GameAgreementState GameUpdateState GameErrorState GameAuthorizationState GameInitializeState
              GamePlayState)
  list(APPEND expected "Change state Game.States.${state}")
endforeach()
if(NOT code EQUAL 0 OR NOT "${changes}" STREQUAL "${expected}")
  message(FATAL_ERROR "--tap through the start: exit ${code}, states ${changes}\n${out}")
endif()
if(NOT out MATCHES "Open LevelStartBarPopup")
  message(FATAL_ERROR "the first level did not open its start bar\n${out}")
endif()
foreach(run 1 2)
  file(REMOVE_RECURSE ${WORK}/persistent)
  execute_process(COMMAND ${env} ${APP} --headless --data ${DATA} --frames 520
                          --tap "CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Close_button@8"
                          --screenshot ${WORK}/loading${run}.png
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the loading screen run ${run}: exit ${code}\n${out}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/loading1.png ${WORK}/loading2.png
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "two fresh runs drew different loading screens: ${WORK}/loading1.png ${WORK}/loading2.png")
endif()
message(STATUS "app ok: Pantrydash ${VERSION}")
