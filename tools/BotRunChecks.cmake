# What the bot checks share: running the app's bot headless in a fresh
# profile folder, the log lines a run must show, and what a run may log as
# errors: the pending-entry lines of services no change has built yet and the
# assets those services would ship. Beside each line: the service or asset,
# and the work that builds it (and removes the line when it lands).
# Included by the bot checks; they set APP, DATA and WORK.
set(allowed_errors
  "AppleTreeManager.Initialize is not built yet: nothing is done"  # apple tree: the apple tree, daily bonus popup and customers work
  "PurchaseDealManager.Initialize is not built yet: nothing is done"  # chained purchase deal: the timed deals work
  "LiveOpsManager.Initialize is not built yet: nothing is done"  # live-ops events: the live-ops events work
  "LiveOpsManager.IsRunning is not built yet: nothing is done"  # live-ops events: the live-ops events work
  "LiveOpsManager.GetRunningRestaurantLiveOps is not built yet: nothing is done"  # live-ops events: the live-ops events work
  "TournamentManager.Initialize is not built yet: nothing is done"  # tournament: the tournament and board event work
  "PurchaseDealBoostersManager.Initialize is not built yet: nothing is done"  # one-booster deal: the timed deals work
  "PurchaseDealBoostersManager.CanShowHud is not built yet: nothing is done"  # one-booster deal: the timed deals work
  "Not found asset at path Huds/PurchaseDealBottomRightMediator Huds/PurchaseDealBottomRightMediator"  # the one-booster deal's corner HUD template: the timed deals work
  "Not found asset at path Tutorial/Mask Tutorial/Mask"  # tutorial mask template: the tutorials work
  "Not found asset at path Tutorial/Circle Tutorial/Circle"  # tutorial circle template: the tutorials work
  "Not found asset at path Tutorial/TutorialDialog_Restaurant Tutorial/TutorialDialog_Restaurant"  # tutorial dialog template: the tutorials work
  "Not found asset at path TutorialHint/Mask TutorialHint/Mask"  # hint mask template: the kitchen tutorials and gameplay hints work
  "Not found asset at path TutorialHint/Hand TutorialHint/Hand"  # hint hand template: the kitchen tutorials and gameplay hints work
  "Not found asset at path TutorialHint/Circle TutorialHint/Circle"  # hint circle template: the kitchen tutorials and gameplay hints work
)

# Fails the check on an error, exception or assert line not on the list.
function(check_bot_errors name out)
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(Error|Exception|Assert): (Pantrydash [0-9:.]+ <b>\\[[A-Za-z]+\\]</b>: )?(.*)$")
      set(text "${CMAKE_MATCH_3}")
      list(FIND allowed_errors "${text}" known)
      if(known EQUAL -1)
        message(FATAL_ERROR "${name}: an error line not on the list: ${line} (log: ${WORK}/${name}.log)")
      endif()
    endif()
  endforeach()
endfunction()

# Runs `--bot <mode>` with the profile folder ${WORK}/<name> and the report
# ${WORK}/<name>.json, keeps the log in ${WORK}/<name>.log and sets <name>_out
# to it; a run that does not exit with 0 fails the check.
function(run_bot_app name mode)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                          PANTRYDASH_PERSISTENT=${WORK}/${name}
                          ${APP} --headless --data ${DATA} --bot ${mode} --bot-report ${WORK}/${name}.json
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(WRITE ${WORK}/${name}.log "${out}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: the ${mode} bot exited with ${code} (log: ${WORK}/${name}.log)")
  endif()
  set(${name}_out "${out}" PARENT_SCOPE)
endfunction()

# Fails the check when a line of `expected` is not in the log.
function(expect_bot_lines name out)
  foreach(expected IN LISTS ARGN)
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: no line \"${expected}\" (log: ${WORK}/${name}.log)")
    endif()
  endforeach()
endfunction()
