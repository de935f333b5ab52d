# Read by CTest after the test binaries have listed their cases: the cases
# known to take longest (screenshots, whole levels played through) get a high
# COST, so a run on a fresh build folder starts them first and they do not
# finish last. Later runs order by the timings CTest keeps in
# Testing/Temporary/CTestCostData.txt. A case that grows slow: add its suite
# here (`ctest --test-dir build/test -j 8` with `--timeout 300` lists the
# seconds of each test; `tools/build_report.py` the build's).
set(pd_slow_cases "Screenshot|Pictures|FirstLevelWin|RestaurantKitchens|LevelScene|Bot")
foreach(pd_list IN ITEMS engine_tests_TESTS loglib_tests_TESTS main_tests_TESTS restaurant_tests_TESTS
                         tutorial_tests_TESTS devtools_tests_TESTS tools_tests_TESTS)
  foreach(pd_case IN LISTS ${pd_list})
    if(pd_case MATCHES "^[^.]*(${pd_slow_cases})")
      set_tests_properties(${pd_case} PROPERTIES COST 100)
    endif()
  endforeach()
endforeach()
