#!/usr/bin/env bash
# Builds the browser version when it is missing or older than the sources, then serves
# build/web on this machine only: http://127.0.0.1:8028/ (HOSPITAL_WEB_PORT sets the port).
#
#   tools/serve-web.sh            # build if needed, then serve until Ctrl-C
#   tools/serve-web.sh --no-build # serve what is there
set -euo pipefail
cd "$(dirname "$0")/.."
port=${HOSPITAL_WEB_PORT:-8028}
if [ "${1:-}" != "--no-build" ]; then
  tools/build-web.sh
fi
[ -f build/web/index.html ] || { echo "serve-web: no build/web (run tools/build-web.sh)" >&2; exit 1; }
echo "serve-web: http://127.0.0.1:$port/"
exec python3 tools/web/serve.py build/web "$port"
