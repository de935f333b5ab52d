#!/usr/bin/env bash
# Sets up, builds (Release) and starts the game. Extra arguments go to the game,
# for example: ./run.sh --headless --frames 600
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
pd_install_deps
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPD_BUILD_TESTS=OFF -DPD_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target pantrydash pd_data
exec ./build/release/app/pantrydash "$@"
