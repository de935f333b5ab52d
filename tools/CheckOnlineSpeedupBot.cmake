# The speed-up bot against the local hosted services (their clock fixed to
# 2026-01-05 09:00 UTC), in a fresh profile: it must exit with 0, win its
# seven levels and log no error line but those BotRunChecks.cmake allows.
#   -DAPP=<pantrydash> -DDATA=<data folder> -DSERVER=<pd_hosted_services> -DWORK=<scratch folder>
include(${CMAKE_CURRENT_LIST_DIR}/BotRunChecks.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/OnlineRunChecks.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

start_hosted_services(server --time 2026-01-05T09:00:00Z)
run_online_app(bot ${WORK}/bot --bot speedup --bot-report ${WORK}/bot.json)
stop_hosted_services(server)
expect_bot_lines(bot "${bot_out}" "Downloaded generaldata from release/generaldata.zip" "Warning: Completed. Process took ")
check_bot_errors(bot "${bot_out}")
string(REGEX MATCHALL "\nBot level [0-9]+ [0-9]+-[0-9]+ [A-Za-z]+ won " won "\n${bot_out}")
list(LENGTH won count)
if(NOT count EQUAL 7)
  message(FATAL_ERROR "bot: ${count} levels won, expected 7 (log: ${WORK}/bot.log)")
endif()
expect_no_secrets("${server_log}" "the server's log")
expect_no_secrets("${bot_out}" "the game's log")
