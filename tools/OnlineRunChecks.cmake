# What the online checks share: starting pd_hosted_services on 127.0.0.1
# and a free port in a fresh folder, the app configuration a game run needs
# to play against it, and stopping it again. Included by the online checks;
# they set APP, DATA, SERVER (pd_hosted_services) and WORK, and include
# BotRunChecks.cmake for the error-line check.
#
#   start_hosted_services(<name> [server arguments...])
#     starts the server with its folder ${WORK}/<name> and its log
#     ${WORK}/<name>.log, waits (bounded) for its ready file and sets
#     hosted_url and hosted_env (the `cmake -E env` assignments of a game
#     run: every host, the authority, the API keys and the signing secret).
#   stop_hosted_services(<name>)   stops it by its pid; sets <name>_log.
#   run_online_app(<name> <profile folder> [game arguments...])
#     runs the app headless against it; sets <name>_out and keeps the log
#     in ${WORK}/<name>.log; a run that does not exit with 0 fails the check.
#   expect_no_secrets(<text> <what>)   fails when a key, the secret or a
#     session of the run is in the text.
set(online_time_zone TZ=UTC)

function(start_hosted_services name)
  set(folder ${WORK}/${name})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder}/home)
  file(REMOVE ${WORK}/${name}.ready ${WORK}/${name}.pid)
  # API keys of this run only: the server asks for them, the game sends them.
  string(RANDOM LENGTH 24 remote_key)
  string(RANDOM LENGTH 24 sheets_key)
  set(server_env PANTRYDASH_PERSISTENT=${folder}/home PANTRYDASH_REMOTE_CONFIG_API_KEY=${remote_key}
                 PANTRYDASH_SHEETS_API_KEY=${sheets_key})
  list(JOIN server_env " " server_env)
  list(JOIN ARGN " " extra)
  # env runs the server in its own process: the pid is the server's.
  execute_process(COMMAND sh -c "exec env ${server_env} '${SERVER}' --folder '${folder}/server' --port 0 --ready-file '${WORK}/${name}.ready' ${extra} >'${WORK}/${name}.log' 2>&1 </dev/null & echo $! >'${WORK}/${name}.pid'"
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: the hosted services could not be started")
  endif()
  foreach(attempt RANGE 300)
    if(EXISTS ${WORK}/${name}.ready)
      break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
  endforeach()
  if(NOT EXISTS ${WORK}/${name}.ready)
    file(READ ${WORK}/${name}.log log)
    stop_hosted_services(${name})
    message(FATAL_ERROR "${name}: the hosted services did not get ready in 30 s\n${log}")
  endif()
  file(READ ${WORK}/${name}.ready ready)
  string(JSON url GET "${ready}" url)
  string(REPLACE "https://" "" host "${url}")
  file(READ ${folder}/server/signing-secret secret)
  string(STRIP "${secret}" secret)
  set(hosted_url ${url} PARENT_SCOPE)
  set(hosted_secrets ${remote_key} ${sheets_key} ${secret} PARENT_SCOPE)
  set(hosted_env
    PANTRYDASH_STORAGE_HOST=${host}
    PANTRYDASH_TIME_URL=${url}/time
    PANTRYDASH_SHEETS_BASE_ADDRESS=${url}
    PANTRYDASH_SHEETS_SPREADSHEET_ID=pantrydash-local
    PANTRYDASH_SHEETS_API_KEY=${sheets_key}
    PANTRYDASH_REMOTE_CONFIG_URL=${url}/remote-config
    PANTRYDASH_REMOTE_CONFIG_API_KEY=${remote_key}
    PANTRYDASH_DATABASE_URL=${url}
    PANTRYDASH_GRAPH_HOST=${host}
    PANTRYDASH_HTTP_EXTRA_CA_FILE=${folder}/server/ca.pem
    PANTRYDASH_SIGN_IN_TOKEN_SECRET=${secret}
    PARENT_SCOPE)
endfunction()

function(stop_hosted_services name)
  if(EXISTS ${WORK}/${name}.pid)
    file(READ ${WORK}/${name}.pid pid)
    string(STRIP "${pid}" pid)
    execute_process(COMMAND kill -TERM ${pid} OUTPUT_QUIET ERROR_QUIET)
    # Bounded wait until it is gone.
    foreach(attempt RANGE 100)
      execute_process(COMMAND kill -0 ${pid} RESULT_VARIABLE alive OUTPUT_QUIET ERROR_QUIET)
      if(NOT alive EQUAL 0)
        break()
      endif()
      execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
    endforeach()
    if(alive EQUAL 0)
      execute_process(COMMAND kill -KILL ${pid} OUTPUT_QUIET ERROR_QUIET)
    endif()
    file(REMOVE ${WORK}/${name}.pid)
  endif()
  file(READ ${WORK}/${name}.log log)
  set(${name}_log "${log}" PARENT_SCOPE)
endfunction()

function(run_online_app name profile)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ${online_time_zone}
                          PANTRYDASH_PERSISTENT=${profile} ${hosted_env}
                          ${APP} --headless --data ${DATA} ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(WRITE ${WORK}/${name}.log "${out}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: the app exited with ${code} (log: ${WORK}/${name}.log)")
  endif()
  set(${name}_out "${out}" PARENT_SCOPE)
endfunction()

function(expect_no_secrets text what)
  foreach(secret IN LISTS hosted_secrets)
    string(FIND "${text}" "${secret}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${what} holds a key or the signing secret")
    endif()
  endforeach()
endfunction()
