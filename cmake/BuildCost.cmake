# What keeps a build quick and within the machine's memory (docs/ARCHITECTURE.md,
# "Build flavours"; tools/build_report.py measures a build folder).

# --- A fast linker: mold, else lld (tools/deps.sh installs lld), else the
# compiler's default. The test binaries link in a second instead of tens.
option(PD_FAST_LINKER "Link with mold or lld when the compiler can" ON)
if(PD_FAST_LINKER AND NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-fuse-ld=")
  include(CheckLinkerFlag)
  foreach(linker mold lld)
    check_linker_flag(CXX "-fuse-ld=${linker}" PD_HAS_LINKER_${linker})
    if(PD_HAS_LINKER_${linker})
      add_link_options(-fuse-ld=${linker})
      break()
    endif()
  endforeach()
endif()

# --- Disk: a sanitizer build is several gigabytes, most of it objects copied
# into static libraries and debug sections. Static libraries are thin (they
# name their objects instead of holding copies) and debug sections are
# compressed in objects and binaries; stack traces read them as before.
option(PD_LEAN_DISK "Thin static libraries and compressed debug sections" ON)
if(PD_LEAN_DISK)
  foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_FINISH "<CMAKE_RANLIB> <TARGET>")
  endforeach()
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-gz PD_HAS_COMPRESSED_DEBUG)
  if(PD_HAS_COMPRESSED_DEBUG)
    add_compile_options(-gz)
    add_link_options(-gz)
  endif()
endif()

# --- Parallel jobs capped by memory as well as cores: Ninja runs at most
# PD_COMPILE_JOBS compiles and PD_LINK_JOBS links at once. By default one
# compile per PD_COMPILE_JOB_MB and one link per PD_LINK_JOB_MB of the memory
# free when the build folder is configured (test.sh and run.sh configure on
# every run), never more compiles than cores + 2, never fewer than one.
set(PD_COMPILE_JOB_MB 1500 CACHE STRING "Free memory one compile job may need (MB)")
set(PD_LINK_JOB_MB 3000 CACHE STRING "Free memory one link job may need (MB)")
set(PD_COMPILE_JOBS "" CACHE STRING "Parallel compile jobs (empty: from the free memory)")
set(PD_LINK_JOBS "" CACHE STRING "Parallel link jobs (empty: from the free memory)")
if(CMAKE_GENERATOR MATCHES "Ninja")
  cmake_host_system_information(RESULT pd_free_mb QUERY AVAILABLE_PHYSICAL_MEMORY)
  cmake_host_system_information(RESULT pd_cores QUERY NUMBER_OF_LOGICAL_CORES)
  math(EXPR pd_core_jobs "${pd_cores} + 2")
  set(pd_compile_jobs "${PD_COMPILE_JOBS}")
  if(NOT pd_compile_jobs)
    math(EXPR pd_compile_jobs "${pd_free_mb} / ${PD_COMPILE_JOB_MB}")
    if(pd_compile_jobs GREATER pd_core_jobs)
      set(pd_compile_jobs ${pd_core_jobs})
    endif()
  endif()
  set(pd_link_jobs "${PD_LINK_JOBS}")
  if(NOT pd_link_jobs)
    math(EXPR pd_link_jobs "${pd_free_mb} / ${PD_LINK_JOB_MB}")
    if(pd_link_jobs GREATER pd_cores)
      set(pd_link_jobs ${pd_cores})
    endif()
  endif()
  foreach(v pd_compile_jobs pd_link_jobs)
    if(${v} LESS 1)
      set(${v} 1)
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY JOB_POOLS pd_compile=${pd_compile_jobs} pd_link=${pd_link_jobs})
  set(CMAKE_JOB_POOL_COMPILE pd_compile)
  set(CMAKE_JOB_POOL_PRECOMPILE_HEADER pd_compile)
  set(CMAKE_JOB_POOL_LINK pd_link)
  message(NOTICE "Build jobs: ${pd_compile_jobs} compiles, ${pd_link_jobs} links at once "
                 "(${pd_cores} cores, ${pd_free_mb} MB free)")
endif()

# --- Measuring: with -DPD_MEASURE_BUILD=ON every compile and link goes
# through tools/build_report.py's launcher, which writes its CPU time and
# peak memory to <build>/build_stats.tsv; tools/build_report.py <build>
# prints them with the step times of .ninja_log.
option(PD_MEASURE_BUILD "Record each compile's and link's CPU time and peak memory" OFF)
if(PD_MEASURE_BUILD)
  find_program(PD_PYTHON3 python3 HINTS /usr/bin REQUIRED)
  set(pd_measure ${PD_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/tools/build_report.py
      --measure ${CMAKE_BINARY_DIR}/build_stats.tsv --)
  foreach(lang C CXX)
    set(CMAKE_${lang}_COMPILER_LAUNCHER ${pd_measure} ${CMAKE_${lang}_COMPILER_LAUNCHER})
    set(CMAKE_${lang}_LINKER_LAUNCHER ${pd_measure} ${CMAKE_${lang}_LINKER_LAUNCHER})
  endforeach()
endif()
