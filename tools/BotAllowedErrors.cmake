# What the bots' runs may log as errors: the pending-entry lines of services
# no change has built yet and the assets those services would ship (remove a
# line when its service lands). Included by the bot checks.
set(allowed_errors
  "AchievementsManager.Initialize is not built yet: nothing is done"
  "PaymentManager.Initialize is not built yet: nothing is done"
  "RateUsManager.Initialize is not built yet: nothing is done"
  "DailyBonusManager.Initialize is not built yet: nothing is done"
  "DailyAchievementsManager.Initialize is not built yet: nothing is done"
  "AdsManager.Initialize is not built yet: nothing is done"
  "AdsManager.IsAdsAvailable is not built yet: nothing is done"
  "AdsManager.IsVideoAvailable is not built yet: nothing is done"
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
