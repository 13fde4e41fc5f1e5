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
# Source entries mirror the binary ones apt already uses (same mirror, suites and components).
ensure_deb_src() {
  [ -n "$(apt-get source --print-uris -qq libsdl2 2>/dev/null)" ] && return
  echo "build-web: adding Debian's source entries beside the binary ones"
  local tmp f
  tmp=$(mktemp -d)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && grep -q 'debian' "$f" || continue
    awk '/^Types:/ { print "Types: deb-src"; next } { print }' "$f" >>"$tmp/src.sources"
    echo >>"$tmp/src.sources"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | grep debian | sed 's/^deb /deb-src /' \
      >"$tmp/src.list" || true
  fi
  [ -s "$tmp/src.sources" ] &&
    "${sudo_cmd[@]}" cp "$tmp/src.sources" /etc/apt/sources.list.d/hospital-web-src.sources
  [ -s "$tmp/src.list" ] &&
    "${sudo_cmd[@]}" cp "$tmp/src.list" /etc/apt/sources.list.d/hospital-web-src.list
  rm -rf "$tmp"
  "${sudo_cmd[@]}" apt-get update -qq
}

sources=(libsdl2 libsdl2-image freetype libsdl2-ttf libsdl2-mixer box2d sqlite3)
ensure_deb_src
versions=""
for s in "${sources[@]}"; do
  v=$(apt-cache showsrc "$s" 2>/dev/null | awk '/^Version:/ { print $2; exit }')
  [ -n "$v" ] || { echo "build-web: no source package $s" >&2; exit 1; }
  versions+="$s=$v "
done

# The cache key: the library versions, the toolchain and this script's recipe below.
emver=$(emcc --version 2>/dev/null | sed -n 1p)
recipe=$(sed -n '/^# --- recipe/,/^# --- end of recipe/p' "$0")
key=$(printf '%s\n%s\n%s\n' "$versions" "$emver" "$recipe" | sha256sum | cut -c1-16)
cache=${HOSPITAL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hospital-web}
prefix=$cache/$key
src=$cache/src

# --- recipe: how each library is built (a change here rebuilds them all) --------------------
libflags="-O2"
build_cmake() {  # name source-dir cmake-args...
  local name=$1 dir=$2
  shift 2
  rm -rf "$src/$name-build"
  emcmake cmake -S "$dir" -B "$src/$name-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$libflags" -DCMAKE_CXX_FLAGS="$libflags" "$@" >"$src/$name.log" 2>&1 ||
    { tail -30 "$src/$name.log"; return 1; }
  cmake --build "$src/$name-build" -j"$jobs" >>"$src/$name.log" 2>&1 ||
    { tail -30 "$src/$name.log"; return 1; }
  cmake --install "$src/$name-build" >>"$src/$name.log" 2>&1 ||
    { tail -30 "$src/$name.log"; return 1; }
}

build_one() {  # source-package directory
  local pkg=$1 dir=$2
  case $pkg in
    libsdl2)
      build_cmake sdl2 "$dir" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF ;;
    libsdl2-image)
      build_cmake sdl2-image "$dir" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
        -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
        -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
        -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
        -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF ;;
    freetype)
      build_cmake freetype "$dir" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ;;
    libsdl2-ttf)
      build_cmake sdl2-ttf "$dir" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=OFF ;;
    libsdl2-mixer)
      build_cmake sdl2-mixer "$dir" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
        -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF ;;
    box2d)
      build_cmake box2d "$dir" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
        -DBOX2D_BUILD_DOCS=OFF ;;
    sqlite3)
      # The amalgamation is generated by the source tree's own tooling (tclsh), then compiled
      # for a single thread without extensions.
      rm -rf "$src/sqlite-build" && mkdir -p "$src/sqlite-build"
      (cd "$src/sqlite-build" && "$dir/configure" --disable-tcl >"$src/sqlite.log" 2>&1 &&
         make sqlite3.c >>"$src/sqlite.log" 2>&1) || { tail -30 "$src/sqlite.log"; return 1; }
      emcc $libflags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
        -c "$src/sqlite-build/sqlite3.c" -o "$src/sqlite-build/sqlite3.o"
      emar rcs "$prefix/lib/libsqlite3.a" "$src/sqlite-build/sqlite3.o"
      cp "$src/sqlite-build/sqlite3.h" "$src/sqlite-build/sqlite3ext.h" "$prefix/include/" ;;
  esac
}
# --- end of recipe ---------------------------------------------------------------------------

fetch_source() {  # source-package; prints its folder
  local s=$1 v upstream dir
  v=$(apt-cache showsrc "$s" | awk '/^Version:/ { print $2; exit }')
  upstream=${v#*:}
  upstream=${upstream%-*}
  dir=$src/$s-$upstream
  if [ ! -d "$dir" ]; then
    rm -rf "$src/fetch-$s" && mkdir -p "$src/fetch-$s"
    (cd "$src/fetch-$s" && apt-get source -qq "$s=$v" >"$src/$s-fetch.log" 2>&1) ||
      { tail -20 "$src/$s-fetch.log" >&2; return 1; }
    mv "$(find "$src/fetch-$s" -mindepth 1 -maxdepth 1 -type d | sed -n 1p)" "$dir"
    rm -rf "$src/fetch-$s"
  fi
  echo "$dir"
}

build_missing() {  # source-package
  local s=$1 dir
  [ -f "$prefix/.built-$s" ] && return 0
  dir=$(fetch_source "$s")
  echo "build-web: building $s"
  build_one "$s" "$dir"
  touch "$prefix/.built-$s"
}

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
