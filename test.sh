#!/usr/bin/env bash
# Sets up, builds every test with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs them all through CTest. Exits non-zero on any failure. The
# benchmarks are not built here (README: their own command);
# tools/build_report.py build/test tells what the build cost.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
pd_install_deps
# -O1 -g1: the usual optimisation for sanitizer builds, at half the compile time
# of -O2 -g; stack traces keep their function names and lines.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPD_SANITIZE=ON -DPD_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" >/dev/null
cmake --build build/test
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build/test --output-on-failure -j "$(nproc)" --timeout 300
