# Starts the game against the local hosted services, three times on one
# profile, and checks the online start:
#   -DAPP=<pantrydash> -DDATA=<data folder> -DSERVER=<pd_hosted_services> -DWORK=<scratch folder>
# 1. a fresh profile runs the start-up states straight to the first level
#    with no error state and no offline popup, downloads the three
#    configuration parts and takes the server's time (fixed to
#    2026-01-05 09:00 UTC);
# 2. the second start preloads the downloaded sample bundle and loads it
#    into the profile's cache;
# 3. the third start loads it from the cache, with no request for it;
# and the server's log lists the requests, while neither log holds a key or
# the signing secret. Error lines: those BotRunChecks.cmake allows.
include(${CMAKE_CURRENT_LIST_DIR}/BotRunChecks.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/OnlineRunChecks.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

start_hosted_services(server --time 2026-01-05T09:00:00Z)
set(all_secrets ${hosted_secrets})
set(profile ${WORK}/profile)
run_online_app(first ${profile} --frames 600)
string(REGEX MATCHALL "Change state Game\\.[A-Za-z.]+" changes "${first_out}")
set(expected)
foreach(state GameAgreementState GameUpdateState GameAuthorizationState GameInitializeState GamePlayState)
  list(APPEND expected "Change state Game.States.${state}")
endforeach()
if(NOT "${changes}" STREQUAL "${expected}")
  message(FATAL_ERROR "first: the states ran ${changes}, expected ${expected} (log: ${WORK}/first.log)")
endif()
string(FIND "${first_out}" "OfflineMode" offline)
if(NOT offline EQUAL -1)
  message(FATAL_ERROR "first: the offline popup opened (log: ${WORK}/first.log)")
endif()
expect_bot_lines(first "${first_out}"
  "Downloaded generaldata from release/generaldata.zip"
  "Downloaded adsdata from release/adsdata.zip"
  "Downloaded dda from release/dda.zip"
  "LoadTime ethernet date time :1/5/2026 9:00:00 AM"
  "Open LevelStartBarPopup")
check_bot_errors(first "${first_out}")

stop_hosted_services(server)
set(server_first_log "${server_log}")

# The lobby preloads the bundles the player's level and age in days unlock;
# the age counts from the first start's device time (today), which runs
# ahead of the server's (January 2026): a player of no age, not a negative one.
start_hosted_services(bundles --time 2026-01-05T09:00:00Z)
list(APPEND all_secrets ${hosted_secrets})
set(bundle "${hosted_url}/pantry-dash/AddressableAssets/Android/1/remotesample_standalonewindows")
# A returning player meets the cover window and taps its play button.
set(play --tap "CanvasUI/WindowLayer/Cover(Clone)/Content/PlayButton@5")
run_online_app(second ${profile} --frames 900 ${play})
expect_bot_lines(second "${second_out}" "Preload bundle ${bundle}" "Loaded bundle ${bundle}")
check_bot_errors(second "${second_out}")
if(NOT EXISTS ${profile}/BundleCache/remotesample_standalonewindows/1.bundle)
  message(FATAL_ERROR "second: the bundle is not in the profile's cache")
endif()

file(READ ${WORK}/bundles.log before)
string(REGEX MATCHALL "GET /pantry-dash/AddressableAssets/Android/1/remotesample[^\n]*" fetched_before "${before}")
run_online_app(third ${profile} --frames 900 ${play})
check_bot_errors(third "${third_out}")
stop_hosted_services(bundles)
string(REGEX MATCHALL "GET /pantry-dash/AddressableAssets/Android/1/remotesample[^\n]*" fetched_after "${bundles_log}")
if(NOT "${fetched_before}" STREQUAL "${fetched_after}")
  message(FATAL_ERROR "third: the cached bundle was asked for again (log: ${WORK}/bundles.log)")
endif()

expect_bot_lines(server "${server_first_log}"
  "GET /v4/spreadsheets/pantrydash-local/values/Versions!A1 -> 200"
  "GET /remote-config -> 200"
  "GET /pantry-dash/jsons/release/generaldata.zip -> 200"
  "GET /pantry-dash/jsons/release/adsdata.zip -> 200"
  "GET /pantry-dash/jsons/release/dda.zip -> 200"
  "GET /time -> 204")
set(hosted_secrets ${all_secrets})
expect_no_secrets("${server_first_log}${bundles_log}" "the servers' logs")
expect_no_secrets("${first_out}${second_out}${third_out}" "the game's log")
message(STATUS "online start ok against ${hosted_url}")
