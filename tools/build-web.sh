#!/usr/bin/env bash
# Builds the browser version into build/web/: index.html, the wasm and its loader, the game's
# data, the web app manifest with icons and the service worker.
#
# The libraries (SDL2 and its image, font and mixer libraries, FreeType, Box2D, SQLite) are built
# with emscripten from Debian's source packages into a cache outside the clone, one folder per
# set of versions and flags, so a change of either builds them again and a warm cache costs
# nothing. On a fresh Debian machine it installs what it needs through apt (as root or via sudo).
#
#   tools/build-web.sh            # build (libraries when missing, then the game)
#   HOSPITAL_WEB_JOBS=6 tools/build-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${HOSPITAL_WEB_JOBS:-4}

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# --- the toolchain ---------------------------------------------------------------------------
need=()
command -v emcc >/dev/null || need+=(emscripten)
[ -d /usr/share/nodejs/acorn ] || need+=(node-acorn)
command -v dpkg-source >/dev/null || need+=(dpkg-dev)
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v tclsh >/dev/null || need+=(tcl)
[ -d /usr/include/glm ] || need+=(libglm-dev)
[ -f /usr/include/nlohmann/json.hpp ] || need+=(nlohmann-json3-dev)
[ -f /usr/include/tweeny/tweeny.h ] || need+=(libtweeny-dev)
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf ] || need+=(fonts-dejavu-core)
if [ ${#need[@]} -gt 0 ]; then
  echo "build-web: installing ${need[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${need[@]}"
fi
# Debian's emscripten runs its JavaScript tools with Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# --- Debian's source packages ----------------------------------------------------------------
. tools/debian-sources.sh
. tools/library-recipe.sh

sources=(libsdl2 libsdl2-image freetype libsdl2-ttf libsdl2-mixer box2d sqlite3)
ensure_deb_src
versions=$(source_versions "${sources[@]}")

# The cache key: the library versions, the toolchain and this script's recipe below.
emver=$(emcc --version 2>/dev/null | sed -n 1p)
key=$(recipe_key "$versions" "$emver" "$0")
cache=${HOSPITAL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hospital-web}
prefix=$cache/$key
src=$cache/src

# --- recipe: the browser's settings of tools/library-recipe.sh (a change here rebuilds them all)
libflags="-O2"
cmake_cmd=(emcmake cmake)
cmake_extra=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$prefix")
cc_cmd=(emcc)
ar_cmd=(emar)
sdl2_options=(-DSDL_THREADS=OFF -DSDL_PTHREADS=OFF)
sqlite_defines=(-DSQLITE_THREADSAFE=0)  # one thread
# --- end of recipe ---------------------------------------------------------------------------


# Configuring with emscripten is slow and single-threaded: the libraries that need nothing but
# the toolchain build side by side, then the three on top of SDL2.
mkdir -p "$prefix/lib" "$prefix/include" "$src"
exec 9>"$cache/.lock"
flock 9
for wave in "libsdl2 freetype box2d sqlite3" "libsdl2-image libsdl2-ttf libsdl2-mixer"; do
  pids=()
  for s in $wave; do
    build_missing "$s" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || { echo "build-web: a library failed" >&2; exit 1; }; done
done

# --- the game --------------------------------------------------------------------------------
# The host's header-only libraries (glm, nlohmann-json, tweeny) are used as they are.
mkdir -p "$prefix/host-include"
for h in glm nlohmann tweeny; do
  [ -e "$prefix/host-include/$h" ] || cp -r "/usr/include/$h" "$prefix/host-include/"
done
emcmake cmake --preset web -DHOSPITAL_WEB_PREFIX="$prefix" >/dev/null
cmake --build --preset web -j"$jobs"
echo "build-web: wrote build/web ($(du -sh build/web | cut -f1))"
