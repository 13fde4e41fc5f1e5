#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test (unit tests and
# scripted plays). With --sanitize it also builds and runs them under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

run_preset() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --preset "$preset" -j "$jobs" --timeout 600
}

run_preset default
if [ "${1:-}" = "--sanitize" ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 run_preset asan
fi
