# Debian's source packages, fetched into a cache: sourced by tools/build-web.sh and
# tools/package.sh, which build the game's libraries from them. Needs `sudo_cmd` (an array, empty
# as root) and `src` (the cache's source folder) set by the caller.

# Source entries mirror the binary ones apt already uses (same mirror, suites and components).
ensure_deb_src() {
  [ -n "$(apt-get source --print-uris -qq libsdl2 2>/dev/null)" ] && return
  echo "debian-sources: adding Debian's source entries beside the binary ones"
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

# "name=version ..." of the given source packages, for a cache key.
source_versions() {
  local s v out=""
  for s in "$@"; do
    v=$(apt-cache showsrc "$s" 2>/dev/null | awk '/^Version:/ { print $2; exit }')
    [ -n "$v" ] || { echo "debian-sources: no source package $s" >&2; return 1; }
    out+="$s=$v "
  done
  echo "$out"
}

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
