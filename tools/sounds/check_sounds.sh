#!/usr/bin/env bash
# Checks the sound kit against its manifest:
#   - every file the manifest names exists, decodes, is neither silent nor clipped;
#   - every looping clip runs from its end into its start without a jump (sample step and level);
#   - the whole kit stays under the size budget.
# Prints one line per clip and exits non-zero on any failure.
#
#   tools/sounds/check_sounds.sh [SOUND_DIR] [SPECTROGRAM_DIR]
#
# With SPECTROGRAM_DIR, also writes a spectrogram PNG per clip (loops drawn twice over, seam in the middle).
# Needs: sox libsox-fmt-all jq.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
DIR=${1:-$here/../../assets/sounds}
SPEC=${2:-}
BUDGET_KB=2560
export LC_ALL=C

for tool in sox soxi jq awk; do
    command -v "$tool" >/dev/null || {
        echo "check_sounds: '$tool' is missing" >&2
        exit 1
    }
done
[[ -f $DIR/manifest.json ]] || {
    echo "check_sounds: no manifest.json in $DIR" >&2
    exit 1
}
[[ -z $SPEC ]] || mkdir -p "$SPEC"

T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

fail=0
bad() {
    echo "  FAIL $*"
    fail=1
}

# stat_of FILE [sox effects...] -> "peak_db rms_db max_delta"
stat_of() {
    local f=$1
    shift
    sox "$f" -n "$@" stat 2>&1 | awk '
        /^Maximum amplitude/ { mx = $3 } /^Minimum amplitude/ { mn = -$3 } /^RMS +amplitude/ { r = $3 }
        /^Maximum delta/ { d = $3 }
        END { p = mx > mn ? mx : mn; if (p <= 0) p = 1e-9; if (r <= 0) r = 1e-9
              printf "%.2f %.2f %.5f", 20 * log(p) / log(10), 20 * log(r) / log(10), d }'
}

# sample FILE INDEX -> the sample value at INDEX (first channel)
sample() { sox "$1" -t dat - trim "$2s" 1s 2>/dev/null | awk '!/^;/ { print $2; exit }'; }

check() { # check FILE LOOP
    local rel=$1 loop=$2 f=$DIR/$1
    if [[ ! -f $f ]]; then
        bad "$rel: missing"
        return
    fi
    local dur ch rate kb st peak rms
    if ! dur=$(soxi -D "$f" 2>/dev/null); then
        bad "$rel: does not decode"
        return
    fi
    ch=$(soxi -c "$f")
    rate=$(soxi -r "$f")
    kb=$(du -k "$f" | cut -f1)
    st=$(stat_of "$f")
    read -r peak rms _ <<<"$st"
    local line
    line=$(printf '%-28s %7.3fs %5s Hz %s ch %4s KB  peak %6.2f dBFS  rms %6.2f dBFS' "$rel" "$dur" "$rate" "$ch" "$kb" "$peak" "$rms")
    awk "BEGIN { exit !($rms < -40) }" && bad "$rel: nearly silent (rms $rms dBFS)"
    awk "BEGIN { exit !($peak > -0.5) }" && bad "$rel: too hot (peak $peak dBFS)"
    if [[ $loop == true ]]; then
        # Decode once, then look at the seam of the clip played twice.
        sox "$f" "$T/one.wav"
        sox "$T/one.wav" "$T/one.wav" "$T/twice.wav"
        local n last first jump maxd before after
        n=$(soxi -s "$T/one.wav")
        last=$(sample "$T/one.wav" $((n - 1)))
        first=$(sample "$T/one.wav" 0)
        jump=$(awk -v a="$last" -v b="$first" 'BEGIN { d = a - b; printf "%.5f", d < 0 ? -d : d }')
        maxd=$(stat_of "$T/one.wav" | awk '{ print $3 }')
        before=$(stat_of "$T/twice.wav" trim "$(awk -v d="$dur" 'BEGIN { print d - 0.25 }')" 0.25 | awk '{ print $2 }')
        after=$(stat_of "$T/twice.wav" trim "$dur" 0.25 | awk '{ print $2 }')
        line+=$(printf '  loop: seam step %.4f (steepest inside %.4f), level %.1f -> %.1f dB' "$jump" "$maxd" "$before" "$after")
        awk "BEGIN { exit !($jump > $maxd) }" && bad "$rel: seam step $jump is steeper than anything inside the clip"
        # Quiet gaps (ticks, rings) may sit at the seam; only a jump between two sounding sides counts.
        awk -v b="$before" -v a="$after" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d > 6 && a > -45 && b > -45) }' &&
            bad "$rel: level jumps at the seam ($before -> $after dB)"
        [[ -z $SPEC ]] || sox "$T/twice.wav" -n spectrogram -x 600 -y 180 -z 90 -t "$rel (twice)" -o "$SPEC/$(echo "$rel" | tr / _).png"
    else
        [[ -z $SPEC ]] || sox "$f" -n spectrogram -x 500 -y 180 -z 90 -t "$rel" -o "$SPEC/$(echo "$rel" | tr / _).png"
    fi
    echo "$line"
}

echo "music:"
check "$(jq -r '.music.file' "$DIR/manifest.json")" "$(jq -r '.music.loop' "$DIR/manifest.json")"
echo "named sounds:"
while read -r file loop; do check "$file" "$loop"; done < <(jq -r '.sounds[] | "\(.file) \(.loop)"' "$DIR/manifest.json")
echo "cheers:"
ncheers=$(jq '.cheers | length' "$DIR/manifest.json")
((ncheers >= 1)) || bad "no cheers: a random pick from an empty list would fail"
while read -r file; do check "$file" false; done < <(jq -r '.cheers[]' "$DIR/manifest.json")
echo "clip-holder slots:"
while read -r slot file; do
    if [[ $file == extra/* ]]; then
        loop=false
        [[ $slot == fountain ]] && loop=true
        check "$file" "$loop"
    else
        [[ -f $DIR/$file ]] || bad "slot $slot: $file missing"
    fi
done < <(jq -r '.audioSounds[] | "\(.slot) \(.file)"' "$DIR/manifest.json")
echo "prop clips:"
while read -r file loop; do check "$file" "$loop"; done < <(jq -r '(.propClips // [])[] | "\(.file) \(.loop)"' "$DIR/manifest.json")

# Names must be unique, in the manifest and as files.
dups=$(jq -r '.sounds[].name' "$DIR/manifest.json" | sort | uniq -d)
[[ -z $dups ]] || bad "duplicate names: $dups"

total=$(du -sk --apparent-size "$DIR" | cut -f1)
echo "total: ${total} KB (budget ${BUDGET_KB} KB)"
((total <= BUDGET_KB)) || bad "kit is over budget"

if ((fail)); then
    echo "check_sounds: FAILED"
    exit 1
fi
echo "check_sounds: all clips fine"
