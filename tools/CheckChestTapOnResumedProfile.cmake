# Runs the app headless over a profile whose chest waits for its click, as a
# player would: closes the offline popup, taps the cover's play button, then
# the chest, and checks that the chest opens and the progress moves on:
#   -DAPP=<pantrydash binary> -DDATA=<data folder> -DWORK=<scratch folder>
#   -DPROFILE=<the profile file (DataManager_User)>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
file(COPY ${PROFILE} DESTINATION ${WORK}/profile FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                        PANTRYDASH_PERSISTENT=${WORK}/profile
                        ${APP} --headless --data ${DATA} --frames 900
                        --tap "CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Close_button@1"
                        --tap "CanvasUI/WindowLayer/Cover(Clone)/Content/PlayButton@2.5"
                        --tap "Lobby/Map/USA(Clone)/LevelDots/HotdogsMeatballs_4/PointTransform/Chest(Clone)@6"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(WRITE ${WORK}/run.log "${out}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the app exited with ${code} (log: ${WORK}/run.log)")
endif()
foreach(expected "[Map]</b>: NextLevel 6" "Open RewardsCollectPopup")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no line \"${expected}\": the chest did not move the profile on (log: ${WORK}/run.log)")
  endif()
endforeach()
