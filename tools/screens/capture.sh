#!/bin/sh
# Writes every screenshot the game can show headless (the demo's scenes and each scripted play's
# pictures) into OUT, so two builds can be compared picture by picture (tools/screens/compare).
# usage: tools/screens/capture.sh BUILD_DIR OUT
set -eu
build=$1
out=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out/demo" "$out/scripts"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/hospital" --headless --demo "$out/demo" --data-dir "$data/demo" --fresh-data >/dev/null
for s in "$root"/tests/scripts/*.txt; do
    name=$(basename "$s" .txt)
    mkdir -p "$out/scripts/$name"
    HOSPITAL_SCRIPT_OUT="$out/scripts/$name" "$build/hospital" --headless --script "$s" \
        --data-dir "$data/$name" --fresh-data >"$out/scripts/$name.log" 2>&1 ||
        echo "script $name failed (see $out/scripts/$name.log)"
done
