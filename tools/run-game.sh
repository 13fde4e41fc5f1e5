#!/usr/bin/env bash
# Installs what is missing, builds the game in release mode and starts it: in a window where
# there is a display, otherwise a headless demo that writes screenshots to ./screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target hospital

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/hospital "$@"
fi
mkdir -p screenshots
echo "No display: running the headless demo; screenshots go to ./screenshots"
exec build/release/hospital --headless --demo screenshots "$@"
