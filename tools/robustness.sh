#!/usr/bin/env bash
# Robustness runs, all in one clang build with AddressSanitizer, UBSan and coverage (the fuzz
# preset): the whole test suite, random play over every scene, the fuzz targets for a bounded
# time, and kill cycles of the settings store with the analytics queue. Builds what it needs.
#
#   tools/robustness.sh          the CI sizes (they fit CI's time on 2 cores)
#   tools/robustness.sh --long   the developers' long run (hours)
#
# Sizes can be set one by one: MONKEY_EVENTS (per scene), MONKEY_OFFLINE_EVENTS (the share of
# MONKEY_EVENTS a scene plays started offline; a fifth), MONKEY_SHAPE_EVENTS (per scene at
# 21:9 and at 4:3; a quarter of MONKEY_EVENTS), FUZZ_SCRIPT_SECONDS,
# FUZZ_SCENE_SECONDS, HOSPITAL_KILL_CYCLES, ROBUSTNESS_JOBS, ROBUSTNESS_SEED.
# Every job runs to its end; then the log of each failed one is printed and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

if [ "${1:-}" = "--long" ]; then
  : "${MONKEY_EVENTS:=1000000}" "${FUZZ_SCRIPT_SECONDS:=3600}" "${FUZZ_SCENE_SECONDS:=3600}"
  : "${HOSPITAL_KILL_CYCLES:=10000}"
fi
: "${MONKEY_EVENTS:=20000}" "${FUZZ_SCRIPT_SECONDS:=300}" "${FUZZ_SCENE_SECONDS:=300}"
: "${HOSPITAL_KILL_CYCLES:=1000}" "${ROBUSTNESS_JOBS:=$(nproc 2>/dev/null || echo 2)}"
: "${ROBUSTNESS_SEED:=1}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1

tools/install-deps.sh --fuzz

started=$(date +%s)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$ROBUSTNESS_JOBS"
built=$(date +%s)
# The suite's own kill tests stay short here; the long kill run is a job below.
env -u HOSPITAL_KILL_CYCLES ctest --preset fuzz -j "$ROBUSTNESS_JOBS" --timeout 600
tested=$(date +%s)
export HOSPITAL_KILL_CYCLES
bin=$root/build/fuzz

out=$root/build/robustness
rm -rf "$out"
mkdir -p "$out/corpus/scene" "$out/corpus/script"
cp scenes/*.json tests/fuzz/seeds/scene/*.json "$out/corpus/scene/"
# Nesting far past the reader's limit (it once overflowed the stack); made here, not committed.
{ printf '{"objects": [{"name": "Deep", "position": '
  head -c 100000 /dev/zero | tr '\0' '['
  head -c 100000 /dev/zero | tr '\0' ']'
  printf '}]}'; } >"$out/corpus/scene/deep.json"
cp tests/scripts/*.txt tests/robustness/open/*.txt tests/fuzz/seeds/script/*.txt "$out/corpus/script/"
# Words nested past the script reader's limits (a JSON value, a regular expression's groups);
# short enough not to raise the fuzzer's input length.
{ printf 'expect field Canvas/Caption Text text '
  head -c 1000 /dev/zero | tr '\0' '['
  head -c 1000 /dev/zero | tr '\0' ']'
  printf '\nexpect text-matches Canvas/Caption "'
  head -c 1000 /dev/zero | tr '\0' '('
  head -c 1000 /dev/zero | tr '\0' ')'
  printf '"\n'; } >"$out/corpus/script/deep.txt"

# Every scene the game has, each mini-game over a host room (the way in is a script).
scenes=("0.LoadingScene" "1.MainMenu" "2.MainScene" "3.Laboratory" "4.Nursery" "5.TestScene"
  "6.WardScene" "Frame Showcase" "Props Showcase")
for way in tests/robustness/open/*.txt; do scenes+=("open:$way"); done

# One job: "kind argument", its log in $out/N.log and its exit code in $out/N.rc.
run_job() {
  local kind=$1 arg=$2 n=$3
  local log="$out/$n.log"
  case $kind in
    monkey | monkey-offline)
      # Random play takes the network away and back at moments of its own; the offline share
      # starts without it, as a child on a plane would.
      local start=(--scene "$arg") events=$((MONKEY_EVENTS - MONKEY_OFFLINE_EVENTS))
      [[ $arg == open:* ]] && start=(--script "${arg#open:}")
      [[ $kind == monkey-offline ]] && start+=(--offline) && events=$MONKEY_OFFLINE_EVENTS
      "$bin/hospital" --headless --fresh-data --data-dir "$out/data-$n" --seed "$ROBUSTNESS_SEED" \
        --monkey "$events" --monkey-trace "$out/$n.trace.txt" "${start[@]}" >"$log" 2>&1
      ;;
    monkey-shape)
      # "WIDTHxHEIGHT:SCENE": the same random play on a wide phone or a tablet.
      "$bin/hospital" --headless --fresh-data --data-dir "$out/data-$n" --seed "$ROBUSTNESS_SEED" \
        --size "${arg%%:*}" --scene "${arg#*:}" --monkey "$MONKEY_SHAPE_EVENTS" \
        --monkey-trace "$out/$n.trace.txt" >"$log" 2>&1
      ;;
    fuzz-script)
      "$bin/tests/fuzz/fuzz_script" -max_total_time="$FUZZ_SCRIPT_SECONDS" -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="$out/" "$out/corpus/script" >"$log" 2>&1
      ;;
    fuzz-scene)
      "$bin/tests/fuzz/fuzz_scene" -max_total_time="$FUZZ_SCENE_SECONDS" -timeout=30 \
        -rss_limit_mb=3072 -artifact_prefix="$out/" "$out/corpus/scene" >"$log" 2>&1
      ;;
    kill)
      "$bin/tests/hospital_tests" \
        --gtest_filter='StoresKill.*:SettingsStoreFile.KilledWriter*:KilledAtEveryChange.*' >"$log" 2>&1
      ;;
  esac
}

# The longest first, so that the lanes end together.
jobs=("fuzz-scene -" "fuzz-script -" "kill -")
: "${MONKEY_OFFLINE_EVENTS:=$((MONKEY_EVENTS / 5))}"
for s in "${scenes[@]}"; do jobs+=("monkey $s"); done
for s in "${scenes[@]}"; do jobs+=("monkey-offline $s"); done
# The menu and the rooms again at 21:9 and 4:3 (a quarter of the events each).
: "${MONKEY_SHAPE_EVENTS:=$((MONKEY_EVENTS / 4))}"
for size in 2100x900 1200x900; do
  for s in "1.MainMenu" "2.MainScene" "3.Laboratory" "4.Nursery" "5.TestScene" "6.WardScene"; do
    jobs+=("monkey-shape $size:$s")
  done
done

failed=0
n=0
for job in "${jobs[@]}"; do
  kind=${job%% *}
  arg=${job#* }
  n=$((n + 1))
  echo "$n: $kind $arg" >"$out/$n.job"
  # At most ROBUSTNESS_JOBS at a time.
  while [ "$(jobs -rp | wc -l)" -ge "$ROBUSTNESS_JOBS" ]; do wait -n || true; done
  (
    rc=0
    run_job "$kind" "$arg" "$n" || rc=$?
    echo "$rc" >"$out/$n.rc"
  ) &
done
wait
for n in $(seq 1 "${#jobs[@]}"); do
  if [ "$(cat "$out/$n.rc" 2>/dev/null || echo missing)" != 0 ]; then
    failed=1
    echo "FAILED $(cat "$out/$n.job"):"
    tail -n 30 "$out/$n.log"
  fi
done

events=0
for n in $(seq 1 "${#jobs[@]}"); do
  line=$(grep -h '^monkey: seed' "$out/$n.log" 2>/dev/null || true)
  if [ -n "$line" ]; then
    echo "$(cut -d' ' -f2- "$out/$n.job"): $line"
    events=$((events + $(echo "$line" | sed -E 's/.*, ([0-9]+) events.*/\1/')))
  fi
done
grep -h '^Done' "$out"/*.log | sed 's/^/fuzz: /' || true
echo "random events in all: $events; kill cycles: $HOSPITAL_KILL_CYCLES; seed $ROBUSTNESS_SEED"
echo "times: build $((built - started)) s, tests $((tested - built)) s, runs $(($(date +%s) - tested)) s"
exit $failed
