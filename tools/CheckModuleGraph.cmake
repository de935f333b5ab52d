# Fails when a module includes a header of a module it may not depend on.
#   engine      : nothing of game/
#   LogLib      : nothing of Main or the plug-ins
#   Main        : no plug-in (Restaurant, Tutorial, TutorialHint) and not DevTools
#   plug-ins    : not DevTools
# Both include forms count: "Main/..." and <Main/...>.
set(dirs engine game/LogLib game/Main game/Restaurant game/Tutorial game/TutorialHint)
set(forbidden_engine "game/|LogLib/|Main/|Restaurant/|Tutorial/|TutorialHint/|DevTools/")
set(forbidden_game/LogLib "Main/|Restaurant/|Tutorial/|TutorialHint/|DevTools/")
set(forbidden_game/Main "Restaurant/|Tutorial/|TutorialHint/|DevTools/")
set(forbidden_game/Restaurant "DevTools/")
set(forbidden_game/Tutorial "DevTools/")
set(forbidden_game/TutorialHint "DevTools/")
set(failed 0)
foreach(dir ${dirs})
  set(pattern "include[ \t]*[\"<](${forbidden_${dir}})")
  file(GLOB_RECURSE files ${PD_ROOT}/${dir}/*.h ${PD_ROOT}/${dir}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
      if(line MATCHES "${pattern}")
        message(NOTICE "${f}: module ${dir} may not include this: ${line}")
        set(failed 1)
      endif()
    endforeach()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "module graph violated")
endif()
message(STATUS "module graph ok")
