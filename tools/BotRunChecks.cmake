# What the bot checks share: running the app's bot headless in a fresh
# profile folder, the log lines a run must show, and what a run may log as
# errors: the pending-entry lines of services no change has built yet and the
# assets those services would ship (remove a line when its service lands).
# Included by the bot checks; they set APP, DATA and WORK.
set(allowed_errors
  "RateUsManager.Initialize is not built yet: nothing is done"
  "DailyBonusManager.Initialize is not built yet: nothing is done"
  "AppleTreeManager.Initialize is not built yet: nothing is done"
  "WelcomeBackGiftManager.Initialize is not built yet: nothing is done"
  "PurchaseDealManager.Initialize is not built yet: nothing is done"
  "LiveOpsManager.Initialize is not built yet: nothing is done"
  "LiveOpsManager.IsRunning is not built yet: nothing is done"
  "LiveOpsManager.GetRunningRestaurantLiveOps is not built yet: nothing is done"
  "NotificationHintManager.Initialize is not built yet: nothing is done"
  "NotificationManager.Initialize is not built yet: nothing is done"
  "NotificationManager.RequestPermission is not built yet: nothing is done"
  "TournamentManager.Initialize is not built yet: nothing is done"
  "PurchaseDealBoostersManager.Initialize is not built yet: nothing is done"
  "PurchaseDealBoostersManager.CanShowHud is not built yet: nothing is done"
  "The effect service is pending: no booster click effect"
  "The audio service is pending: no booster click sound"
  "Not found asset at path Huds/PurchaseDealBottomRightMediator Huds/PurchaseDealBottomRightMediator"
  "Not found asset at path Tutorial/Mask Tutorial/Mask"
  "Not found asset at path Tutorial/Circle Tutorial/Circle"
  "Not found asset at path Tutorial/TutorialDialog_Restaurant Tutorial/TutorialDialog_Restaurant"
  "Not found asset at path TutorialHint/Mask TutorialHint/Mask"
  "Not found asset at path TutorialHint/Hand TutorialHint/Hand"
  "Not found asset at path TutorialHint/Circle TutorialHint/Circle"
  "bundle goalicons_standalonewindows failed to load; dropped Sprites/DurationObjective_Customers"
  "bundle goalicons_standalonewindows failed to load; dropped Sprites/MainGoal_Coins"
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
