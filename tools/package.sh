#!/usr/bin/env bash
# Writes the game as a package would install it: build/package/dist/ holds the binary and its data
# (assets, compact scenes, fonts) and nothing else. bench/run measures this folder.
#
# A phone build carries its libraries inside the package, so here they are linked in statically,
# built from Debian's source packages (the versions the desktop build links) with only what the
# game uses: SVG and PNG images, OGG sound, no text shaping, size-optimised with every function in
# its own section so that the linker drops what the game never calls. They are kept in a cache
# outside the clone (HOSPITAL_PACKAGE_CACHE), one folder per set of versions and recipe.
#
# The data is reduced at package time, never in the repository: scenes written without
# indentation, SVG without comments and spaces between elements, and the fonts cut to the
# characters the game's texts need plus a margin (Latin, Latin-1, Latin Extended-A, Cyrillic,
# punctuation). The cut is checked against every text of every language and of every scene: a
# missing character fails the package. At run time the full system font, where one is installed,
# stands in for a character the cut font lacks.
#
#   tools/package.sh            # libraries when missing, the game, then build/package/dist
#   HOSPITAL_PACKAGE_JOBS=6 tools/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${HOSPITAL_PACKAGE_JOBS:-8}
out=$root/build/package/dist

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
tools/install-deps.sh
need=()
command -v dpkg-source >/dev/null || need+=(dpkg-dev)
command -v tclsh >/dev/null || need+=(tcl)
[ -d /usr/lib/python3/dist-packages/fontTools ] || need+=(python3-fonttools)
if [ ${#need[@]} -gt 0 ]; then
  echo "package: installing ${need[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${need[@]}"
fi
# Debian's Python, where python3-fonttools is.
py=/usr/bin/python3

# --- Debian's source packages ----------------------------------------------------------------
. tools/debian-sources.sh
. tools/library-recipe.sh
sources=(libsdl2 libsdl2-image freetype libsdl2-ttf libsdl2-mixer box2d sqlite3)
ensure_deb_src
versions=$(source_versions "${sources[@]}")
ccver=$(cc --version | sed -n 1p)
key=$(recipe_key "$versions" "$ccver" "$0")
cache=${HOSPITAL_PACKAGE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hospital-package}
prefix=$cache/$key
src=$cache/src

# --- recipe: the package's settings of tools/library-recipe.sh (a change here rebuilds them all)
libflags="-Os -ffunction-sections -fdata-sections -DNDEBUG"
cmake_cmd=(cmake)
cmake_extra=(-DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_POSITION_INDEPENDENT_CODE=ON)
cc_cmd=(cc -fPIC)
ar_cmd=(ar)
# The window system and the sound server are the device's: loaded at run time as ever. No
# joysticks, haptics or sensors: the game is played by touch.
sdl2_options=(-DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF
  -DSDL_VULKAN=OFF -DSDL_DIRECTFB=OFF -DSDL_RPI=OFF -DSDL_VIVANTE=OFF -DSDL_ESD=OFF -DSDL_ARTS=OFF
  -DSDL_NAS=OFF -DSDL_FUSIONSOUND=OFF -DSDL_DISKAUDIO=OFF -DSDL_IBUS=OFF -DSDL_LIBSAMPLERATE=OFF
  -DSDL_RPATH=OFF -DSDL_CCACHE=OFF)
# Each store is used from one thread at a time.
sqlite_defines=(-DSQLITE_THREADSAFE=2 -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_DEPRECATED
  -DSQLITE_OMIT_SHARED_CACHE)
# --- end of recipe ---------------------------------------------------------------------------

mkdir -p "$prefix/lib" "$prefix/include" "$src"
exec 9>"$cache/.lock"
flock 9
for wave in "libsdl2 freetype box2d sqlite3" "libsdl2-image libsdl2-ttf libsdl2-mixer"; do
  for s in $wave; do build_missing "$s"; done
done

# --- the game --------------------------------------------------------------------------------
# A phone carries no C++ library for apps: it goes in too. The link map says what is left of each
# library (bench/report.py reads it).
cmake --preset package -DHOSPITAL_PACKAGE_PREFIX="$prefix" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,--gc-sections -s -static-libstdc++ -static-libgcc -Wl,-Map=$root/build/package/hospital.map" >/dev/null
cmake --build --preset package -j"$jobs" --target hospital

# --- the package folder ----------------------------------------------------------------------
rm -rf "$out"
mkdir -p "$out"
cp build/package/hospital "$out/"
# Assets without the READMEs that describe them.
cp -r assets "$out/assets"
find "$out/assets" -name '*.md' -delete
mkdir -p "$out/assets/fonts"
"$py" tools/package/minify_svg.py "$out/assets/sprites"
"$py" tools/scenegen/minify.py "$out/scenes" scenes >/dev/null
fonts=/usr/share/fonts/truetype/dejavu
"$py" tools/package/subset_fonts.py --texts assets/strings --scenes scenes --out "$out/assets/fonts" \
  "$fonts/DejaVuSans-Bold.ttf" "$fonts/DejaVuSansMono-Bold.ttf"
echo "package: wrote $out ($(du -sb "$out" | cut -f1) bytes)"
