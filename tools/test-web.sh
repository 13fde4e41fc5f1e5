#!/usr/bin/env bash
# The browser build and its tests in Debian's chromium, headless (CI runs this): builds
# build/web, installs what is missing (chromium through apt, the test client through npm from
# tests/web/package-lock.json; neither downloads a browser), then runs tests/web/run.mjs.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

tools/build-web.sh
if ! command -v chromium >/dev/null; then
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq chromium
fi
if [ ! -d tests/web/node_modules/puppeteer-core ] ||
   [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
fi
exec node tests/web/run.mjs "$@"
