#!/usr/bin/env bash
# shellcheck disable=SC2046  # $(perc D) and friends expand to several sox effect words on purpose
# Remakes every sound clip of the game from nothing but sox synth and espeak-ng.
# Same tools, same clips: all noise comes from sox's fixed seed (-R).
#
#   tools/sounds/make_sounds.sh [OUT_DIR]      (default: assets/sounds)
#
# Needs: sox libsox-fmt-all espeak-ng (only to regenerate; the game ships the .ogg files).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
OUT=${1:-$here/../../assets/sounds}
mkdir -p "$OUT" "$OUT/music" "$OUT/cheers" "$OUT/extra"
OUT=$(cd "$OUT" && pwd)

for tool in sox espeak-ng awk; do
    command -v "$tool" >/dev/null || {
        echo "make_sounds: '$tool' is missing (apt-get install -y sox libsox-fmt-all espeak-ng)" >&2
        exit 1
    }
done

T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

R=22050       # effects: mono 22.05 kHz
MR=44100      # music: stereo 44.1 kHz
QUALITY=3     # Vorbis quality
PEAK=-3       # dBFS after normalising
export LC_ALL=C

# -R keeps sox's noise generator on its default seed, so every run gives the same samples.
sx() { sox -R -V2 "$@"; }
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# Note name (C4, F#5, Bb3) to Hz, equal temperament around A4 = 440.
hz() {
    awk -v n="$1" 'BEGIN {
        split("C D E F G A B", names, " "); split("0 2 4 5 7 9 11", steps, " ")
        l = substr(n, 1, 1); rest = substr(n, 2); acc = 0
        if (substr(rest, 1, 1) == "#") { acc = 1; rest = substr(rest, 2) }
        else if (substr(rest, 1, 1) == "b") { acc = -1; rest = substr(rest, 2) }
        for (i = 1; i <= 7; i++) if (names[i] == l) s = steps[i]
        semis = (rest - 4) * 12 + s + acc - 9
        printf "%.4f", 440 * 2 ^ (semis / 12)
    }'
}

# Percussive amplitude envelope over D seconds: 3 ms attack, then (1-x)^3, which ends at true zero.
perc() { echo "fade t 0.003 $1 $(calc "$1 - 0.003") fade t 0 $1 $1 fade t 0 $1 $1"; }

# mix OUT DUR IN1 T1 [IN2 T2 ...]: lay each input down at its start time (at half level, for
# headroom where they overlap), cut to DUR seconds.
mix() {
    local out=$1 dur=$2
    shift 2
    local args=() rate
    rate=$(soxi -r "$1")
    args+=(-v 1 "|sox -R -r $rate -c 1 -n -p trim 0 $dur")
    while (($#)); do
        args+=(-v 0.5 "|sox -R $1 -p pad $2 0")
        shift 2
    done
    sx -m "${args[@]}" "$out" trim 0 "$dur"
}

# bell OUT FREQ DUR AMP [RATIO2 RATIO3]: struck tone with two upper partials, fading to silence.
bell() {
    local out=$1 f=$2 d=$3 a=$4 r2=${5:-2} r3=${6:-3}
    sx -r "$R" -c 3 -n "$out" synth "$d" sine "$f" sine "$(calc "$f * $r2")" sine "$(calc "$f * $r3")" \
        remix 1v0.62,2v0.25,3v0.13 $(perc "$d") vol "$a"
}

# marimba OUT FREQ DUR AMP: woody, the upper partials die away much faster than the body.
marimba() {
    local out=$1 f=$2 d=$3 a=$4
    sx -r "$R" -c 1 -n "$T/m_a.wav" synth "$d" sine "$f" $(perc "$d")
    sx -r "$R" -c 1 -n "$T/m_b.wav" synth "$(calc "$d * 0.3")" sine "$(calc "$f * 4")" $(perc "$(calc "$d * 0.3")")
    # The click partial only where it stays well below the top of the band.
    sx -r "$R" -c 1 -n "$T/m_c.wav" synth 0.012 sine "$(calc "($f * 10 > 9000 ? $f * 6 : $f * 10)")" $(perc 0.012)
    sx -m -v 0.75 "$T/m_a.wav" -v 0.2 "$T/m_b.wav" -v 0.05 "$T/m_c.wav" "$out" vol "$a"
}

# Seamless loop from a signal whose every event tail is over within one more loop length:
# the part past L is laid back over the start, exactly as it would sound on the next pass.
wrap_loop() {
    local in=$1 l=$2 out=$3
    sx "$in" "$T/w_head.wav" trim 0 "$l"
    sx "$in" "$T/w_tail.wav" trim "$l"
    sx -m -v 1 "$T/w_head.wav" -v 1 "$T/w_tail.wav" "$out" trim 0 "$l"
}

# Seamless loop from a steady noise-like signal of at least L+C seconds: the C seconds that follow
# L are cross-faded (equal power) into the first C seconds, so the end runs straight into the start.
xfade_loop() {
    local in=$1 l=$2 c=$3 out=$4
    sx "$in" "$T/x_head.wav" trim 0 "$l" fade q "$c"
    sx "$in" "$T/x_tail.wav" trim "$l" "$c" fade q 0 "$c" "$c" pad 0 "$(calc "$l - $c")"
    sx -m -v 1 "$T/x_head.wav" -v 1 "$T/x_tail.wav" "$out"
}

# One-shot: soft edges, peak at PEAK dBFS, Vorbis.
finish() {
    local in=$1 name=$2
    sx "$in" -C "$QUALITY" "$OUT/$name" vol 0.5 highpass 30 fade q 0.002 -0 0.02 gain -n "$PEAK"
}

# Loop: nothing that would break the seam, only the level.
finish_loop() {
    local in=$1 name=$2
    sx "$in" -C "$QUALITY" "$OUT/$name" gain -n "$PEAK"
}

# Deterministic pseudo-random event times: rnd_times SEED COUNT LEN -> COUNT sorted times in [0, LEN).
rnd_times() {
    awk -v s="$1" -v n="$2" -v l="$3" 'BEGIN { srand(s); for (i = 0; i < n; i++) printf "%.4f\n", rand() * l }' | sort -n
}
rnd() { awk -v s="$1" -v n="$2" -v lo="$3" -v hi="$4" 'BEGIN { srand(s); for (i = 0; i < n; i++) printf "%.4f\n", lo + rand() * (hi - lo) }'; }

# --------------------------------------------------------------------------------------------------
# Interface

make_click() {
    sx -r "$R" -c 1 -n "$T/a.wav" synth 0.07 sine 1500/700 $(perc 0.07)
    sx -r "$R" -c 1 -n "$T/b.wav" synth 0.012 whitenoise vol 0.5 bandpass 3500 1.5q $(perc 0.012) vol 0.4
    mix "$T/click.wav" 0.09 "$T/a.wav" 0 "$T/b.wav" 0
    finish "$T/click.wav" Click.ogg
}

make_minigame_click() {
    # A bubble pop: rising, round, shorter than Click.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 0.09 sine 420/1300 $(perc 0.09)
    sx -r "$R" -c 1 -n "$T/b.wav" synth 0.05 sine 840/2600 $(perc 0.05) vol 0.15
    mix "$T/mgc.wav" 0.1 "$T/a.wav" 0 "$T/b.wav" 0
    finish "$T/mgc.wav" MiniGameClick.ogg
}

make_button1() {
    marimba "$T/btn.wav" "$(hz G5)" 0.35 0.8
    finish "$T/btn.wav" Button1.ogg
}

arpeggio() { # arpeggio OUT STEP NOTE_DUR NOTES...
    local out=$1 step=$2 nd=$3
    shift 3
    local parts=() i=0 t total
    for n in "$@"; do
        bell "$T/arp_$i.wav" "$(hz "$n")" "$nd" 0.5 2 4
        t=$(calc "$i * $step")
        parts+=("$T/arp_$i.wav" "$t")
        i=$((i + 1))
    done
    total=$(calc "($i - 1) * $step + $nd")
    mix "$out" "$total" "${parts[@]}"
}

make_minigame_open() {
    arpeggio "$T/arp.wav" 0.07 0.5 C5 E5 G5 C6 E6
    sx -r "$R" -c 1 -n "$T/wh.wav" synth 0.45 pinknoise vol 0.5 highpass 1500 lowpass 7000 fade h 0.3 0.45 0.15 vol 0.25
    mix "$T/mgo.wav" 0.8 "$T/arp.wav" 0 "$T/wh.wav" 0
    finish "$T/mgo.wav" MiniGameOpen.ogg
}

make_minigame_close() {
    arpeggio "$T/arp.wav" 0.08 0.45 E6 C6 G5 E5 C5
    sx -r "$R" -c 1 -n "$T/wh.wav" synth 0.4 pinknoise vol 0.5 highpass 600 lowpass 3000 fade h 0.05 0.4 0.3 vol 0.25
    mix "$T/mgx.wav" 0.8 "$T/arp.wav" 0 "$T/wh.wav" 0.02
    finish "$T/mgx.wav" MiniGameClose.ogg
}

make_minigame_move() {
    # Carousel slide: a short airy swish and a light tick as it settles.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 0.28 pinknoise vol 0.5 bandpass 1800 1.2q fade h 0.1 0.28 0.18
    sx -r "$R" -c 1 -n "$T/b.wav" synth 0.03 sine 2200/1500 $(perc 0.03) vol 0.3
    mix "$T/mgm.wav" 0.32 "$T/a.wav" 0 "$T/b.wav" 0.24
    finish "$T/mgm.wav" MiniGameMove.ogg
}

make_match() {
    bell "$T/a.wav" "$(hz C6)" 0.6 0.5 2 4
    bell "$T/b.wav" "$(hz G6)" 0.7 0.5 2 4
    mix "$T/mc.wav" 0.85 "$T/a.wav" 0 "$T/b.wav" 0.13
    finish "$T/mc.wav" matchcard.ogg
}

make_wrong() {
    # A gentle "uh-uh": two soft falling notes, low-passed so it never sounds like a buzzer.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 0.2 triangle "$(hz D4)" vol 0.5 lowpass 1200 fade q 0.01 0.2 0.08
    sx -r "$R" -c 1 -n "$T/b.wav" synth 0.3 triangle "$(hz A3)" vol 0.5 lowpass 1000 fade q 0.01 0.3 0.2
    mix "$T/wr.wav" 0.5 "$T/a.wav" 0 "$T/b.wav" 0.2
    finish "$T/wr.wav" wrongInput.ogg
}

make_cardflip() {
    sx -r "$R" -c 1 -n "$T/a.wav" synth 0.05 whitenoise vol 0.5 bandpass 2500 1q lowpass 6000 $(perc 0.05)
    sx -r "$R" -c 1 -n "$T/b.wav" synth 0.06 whitenoise vol 0.5 bandpass 4000 1q lowpass 7000 $(perc 0.06) vol 0.7
    mix "$T/cf.wav" 0.12 "$T/a.wav" 0 "$T/b.wav" 0.045
    finish "$T/cf.wav" cardflip.ogg
}

# --------------------------------------------------------------------------------------------------
# Reception hall

make_announcement() {
    # Four-note attention chime, vibraphone-like with a slow shimmer.
    local i=0 parts=()
    for n in C5 E5 G5 C6; do
        sx -r "$R" -c 3 -n "$T/an_$i.wav" synth 1.6 sine "$(hz "$n")" sine "$(calc "$(hz "$n") * 4")" \
            sine "$(calc "$(hz "$n") * 2")" remix 1v0.7,2v0.08,3v0.22 $(perc 1.6) tremolo 5.5 25
        parts+=("$T/an_$i.wav" "$(calc "$i * 0.32")")
        i=$((i + 1))
    done
    mix "$T/an.wav" 2.7 "${parts[@]}"
    finish "$T/an.wav" Announcement.ogg
}

make_wander_machine() {
    # Toy dispenser: a little gear whirr, the item tumbling down, a bright "ping" to say it is out.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 0.7 sawtooth 85 vol 0.5 lowpass 700 tremolo 22 60 fade h 0.06 0.7 0.12 vol 0.5
    sx -r "$R" -c 1 -n "$T/b.wav" synth 0.7 sine 340:420 tremolo 22 80 fade h 0.06 0.7 0.12 vol 0.15
    sx -r "$R" -c 1 -n "$T/c.wav" synth 0.18 sine 190/70 $(perc 0.18)
    sx -r "$R" -c 1 -n "$T/d.wav" synth 0.05 brownnoise vol 0.5 lowpass 1500 $(perc 0.05) vol 0.6
    sx -r "$R" -c 1 -n "$T/e.wav" synth 0.1 sine 160/80 $(perc 0.1) vol 0.4
    bell "$T/f.wav" "$(hz A6)" 0.6 0.35 2 3
    mix "$T/wm.wav" 1.55 "$T/a.wav" 0 "$T/b.wav" 0 "$T/c.wav" 0.72 "$T/d.wav" 0.72 "$T/e.wav" 0.86 "$T/f.wav" 0.95
    finish "$T/wm.wav" WanderManchine.ogg
}

make_slide_door() {
    # Soft pneumatic slide: two bands of air rising and falling a little apart, then a padded stop.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 0.75 pinknoise vol 0.5 bandpass 700 0.8q fade h 0.35 0.75 0.4
    sx -r "$R" -c 1 -n "$T/b.wav" synth 0.6 pinknoise vol 0.5 bandpass 1800 1q fade h 0.3 0.6 0.3 vol 0.5
    sx -r "$R" -c 1 -n "$T/c.wav" synth 0.16 sine 120/65 $(perc 0.16) vol 0.7
    mix "$T/sd.wav" 0.9 "$T/a.wav" 0 "$T/b.wav" 0.1 "$T/c.wav" 0.62
    finish "$T/sd.wav" SlideDoor.ogg
}

make_weight() {
    # The scale counting up: quick rising blips, then a two-note "done".
    local parts=() i f
    for i in $(seq 0 13); do
        f=$(calc "900 * 1.6 ^ ($i / 13)")
        sx -r "$R" -c 1 -n "$T/wt_$i.wav" synth 0.035 sine "$f" fade h 0.004 0.035 0.02 vol 0.55
        parts+=("$T/wt_$i.wav" "$(calc "$i * 0.07")")
    done
    bell "$T/wt_d1.wav" "$(hz E6)" 0.35 0.5 2 4
    bell "$T/wt_d2.wav" "$(hz A6)" 0.6 0.5 2 4
    mix "$T/wt.wav" 1.75 "${parts[@]}" "$T/wt_d1.wav" 1.02 "$T/wt_d2.wav" 1.14
    finish "$T/wt.wav" Weight.ogg
}

# --------------------------------------------------------------------------------------------------
# Room loops

make_fan() {
    # Low airy whoosh pulsing with the blades (10 Hz, 40 whole pulses in 4 s) over a faint motor hum.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 5 brownnoise vol 0.5 lowpass 900 highpass 70 vol 0.6
    sx -r "$R" -c 1 -n "$T/b.wav" synth 5 pinknoise vol 0.5 lowpass 1800 highpass 300 vol 0.15
    sx -m -v 1 "$T/a.wav" -v 1 "$T/b.wav" "$T/c.wav" tremolo 10 35
    sx -r "$R" -c 1 -n "$T/h.wav" synth 5 sine 100 vol 0.04
    sx -m -v 1 "$T/c.wav" -v 1 "$T/h.wav" "$T/fan_long.wav"
    xfade_loop "$T/fan_long.wav" 4 0.6 "$T/fan.wav"
    finish_loop "$T/fan.wav" Fan.ogg
}

make_ac() {
    # Smooth, higher hiss than the fan, breathing slowly (0.5 Hz, 2 whole swells in 4 s), soft compressor hum.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 5 pinknoise vol 0.5 highpass 250 lowpass 3500 tremolo 0.5 12 vol 0.5
    sx -r "$R" -c 3 -n "$T/h.wav" synth 5 sine 120 sine 240 sine 360 remix 1v0.04,2v0.02,3v0.008
    sx -m -v 1 "$T/a.wav" -v 1 "$T/h.wav" "$T/ac_long.wav"
    xfade_loop "$T/ac_long.wav" 4 0.6 "$T/ac.wav"
    finish_loop "$T/ac.wav" AC.ogg
}

make_clock() {
    # Tick-tock, one a second: period 2 s; the tock is lower and woodier.
    sx -r "$R" -c 2 -n "$T/tick.wav" synth 0.05 sine 2400 sine 3900 remix 1v0.7,2v0.3 $(perc 0.05)
    sx -r "$R" -c 2 -n "$T/tock.wav" synth 0.07 sine 1500 sine 2500 remix 1v0.7,2v0.3 $(perc 0.07)
    sx -r "$R" -c 1 -n "$T/n.wav" synth 0.008 whitenoise vol 0.5 bandpass 3000 1q $(perc 0.008) vol 0.3
    mix "$T/clk_long.wav" 2.5 "$T/tick.wav" 0 "$T/n.wav" 0 "$T/tock.wav" 1 "$T/n.wav" 1
    wrap_loop "$T/clk_long.wav" 2 "$T/clk.wav"
    finish_loop "$T/clk.wav" Clock.ogg
}

make_heart_machine() {
    # Monitor "beep ... beep" at 60 beats a minute, with a soft heartbeat under it: period 1 s, 2 s loop.
    sx -r "$R" -c 2 -n "$T/bp.wav" synth 0.13 sine "$(hz C6)" sine "$(hz C7)" remix 1v0.85,2v0.15 fade h 0.008 0.13 0.05
    sx -r "$R" -c 1 -n "$T/lub.wav" synth 0.12 sine 70/45 $(perc 0.12) vol 0.5 lowpass 300 vol 0.35
    sx -r "$R" -c 1 -n "$T/dub.wav" synth 0.1 sine 80/50 $(perc 0.1) vol 0.5 lowpass 300 vol 0.25
    mix "$T/hm_long.wav" 2.5 "$T/bp.wav" 0 "$T/lub.wav" 0 "$T/dub.wav" 0.2 "$T/bp.wav" 1 "$T/lub.wav" 1 "$T/dub.wav" 1.2
    wrap_loop "$T/hm_long.wav" 2 "$T/hm.wav"
    finish_loop "$T/hm.wav" HeartMachine.ogg
}

# bubbles OUT LEN SEED COUNT FLO FHI AMP: little rising water blips at seeded times, tails past LEN kept.
bubbles() {
    local out=$1 len=$2 seed=$3 count=$4 flo=$5 fhi=$6 amp=$7
    local times freqs durs amps parts=() i=0
    mapfile -t times < <(rnd_times "$seed" "$count" "$len")
    mapfile -t freqs < <(rnd $((seed + 1)) "$count" "$flo" "$fhi")
    mapfile -t durs < <(rnd $((seed + 2)) "$count" 0.02 0.05)
    mapfile -t amps < <(rnd $((seed + 3)) "$count" 0.3 1)
    for i in $(seq 0 $((count - 1))); do
        local f=${freqs[$i]} d=${durs[$i]}
        sx -r "$R" -c 1 -n "$T/bub_$i.wav" synth "$d" sine "$f/$(calc "$f * 1.8")" fade h 0.003 "$d" "$(calc "$d * 0.7")" \
            vol "$(calc "${amps[$i]} * $amp")"
        parts+=("$T/bub_$i.wav" "${times[$i]}")
    done
    mix "$out" "$(calc "$len + 0.1")" "${parts[@]}"
}

make_tap_water() {
    # Running water: a bright rush with a fine sprinkle of bubbles; 4 s loop.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 5 whitenoise vol 0.5 highpass 500 lowpass 4000 lowpass 6000 tremolo 7 20 vol 0.35
    sx -r "$R" -c 1 -n "$T/b.wav" synth 5 pinknoise vol 0.5 bandpass 1200 0.7q vol 0.35
    sx -m -v 1 "$T/a.wav" -v 1 "$T/b.wav" "$T/rush.wav"
    xfade_loop "$T/rush.wav" 4 0.5 "$T/rush_loop.wav"
    bubbles "$T/bub.wav" 4 11 60 700 1600 0.22
    wrap_loop "$T/bub.wav" 4 "$T/bub_loop.wav"
    sx -m -v 1 "$T/rush_loop.wav" -v 1 "$T/bub_loop.wav" "$T/tap.wav"
    finish_loop "$T/tap.wav" TapWater.ogg
}

make_fountain() {
    # Fountain: deeper, gurglier and busier than the tap; 4 s loop.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 5 pinknoise vol 0.5 highpass 150 lowpass 2200 tremolo 3 25 vol 0.4
    xfade_loop "$T/a.wav" 4 0.5 "$T/fl.wav"
    bubbles "$T/bub.wav" 4 23 90 300 850 0.35
    wrap_loop "$T/bub.wav" 4 "$T/bl.wav"
    sx -m -v 1 "$T/fl.wav" -v 1 "$T/bl.wav" "$T/fountain.wav"
    finish_loop "$T/fountain.wav" extra/fountain.ogg
}

make_fire() {
    # Cosy fire: a low soft roar and scattered little crackles; 4 s loop.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 5 brownnoise vol 0.5 lowpass 450 highpass 50 tremolo 1.5 30 vol 0.7
    sx -r "$R" -c 1 -n "$T/b.wav" synth 5 pinknoise vol 0.5 bandpass 900 1q tremolo 4 50 vol 0.12
    sx -m -v 1 "$T/a.wav" -v 1 "$T/b.wav" "$T/roar.wav"
    xfade_loop "$T/roar.wav" 4 0.6 "$T/roar_loop.wav"
    local times amps bands parts=() i
    mapfile -t times < <(rnd_times 31 34 4)
    mapfile -t amps < <(rnd 32 34 0.15 0.6)
    mapfile -t bands < <(rnd 33 34 1500 4500)
    for i in $(seq 0 33); do
        sx -r "$R" -c 1 -n "$T/cr_$i.wav" synth 0.012 whitenoise vol 0.5 bandpass "${bands[$i]}" 1.5q $(perc 0.012) vol "${amps[$i]}"
        parts+=("$T/cr_$i.wav" "${times[$i]}")
    done
    mix "$T/cr.wav" 4.1 "${parts[@]}"
    wrap_loop "$T/cr.wav" 4 "$T/cr_loop.wav"
    sx -m -v 1 "$T/roar_loop.wav" -v 1 "$T/cr_loop.wav" "$T/fire.wav"
    finish_loop "$T/fire.wav" Fire.ogg
}

make_fire_bell() {
    # A friendly school bell: six light strikes a second, 2 s loop (12 strikes).
    local f parts=() i
    f=$(hz E6)
    sx -r "$R" -c 3 -n "$T/strike.wav" synth 0.3 sine "$f" sine "$(calc "$f * 2.76")" sine "$(calc "$f * 5.4")" \
        remix 1v0.8,2v0.18,3v0.02 $(perc 0.3) lowpass 5000
    for i in $(seq 0 15); do parts+=("$T/strike.wav" "$(calc "$i / 6")"); done
    mix "$T/fb_long.wav" 3 "${parts[@]}"
    # Strikes from before the loop start ring on into it; take one steady 2 s window.
    sx "$T/fb_long.wav" "$T/fb.wav" trim 0.5 2
    finish_loop "$T/fb.wav" FireBell.ogg
}

make_telephone() {
    # Ring-ring ... ring-ring: a two-tone warble, 0.4 s on, 0.2 off, 0.4 on, 2 s rest; 3 s loop.
    sx -r "$R" -c 1 -n "$T/t1.wav" synth 0.4 sine "$(hz E6)" synth 0.4 sine amod 16 0 0
    sx -r "$R" -c 1 -n "$T/t2.wav" synth 0.4 sine "$(hz G6)" synth 0.4 sine amod 16 0 50
    sx -m -v 0.5 "$T/t1.wav" -v 0.5 "$T/t2.wav" "$T/ring.wav" fade h 0.015 0.4 0.05
    mix "$T/tel.wav" 3 "$T/ring.wav" 0 "$T/ring.wav" 0.6
    finish_loop "$T/tel.wav" Telephone.ogg
}

# --------------------------------------------------------------------------------------------------
# Room one-shots

make_toy_train() {
    # Chuff-chuff getting going, then a cheerful two-toot whistle.
    local parts=() i t=0 gap
    for i in 0 1 2 3 4 5; do
        sx -r "$R" -c 1 -n "$T/ch_$i.wav" synth 0.13 pinknoise vol 0.5 bandpass 1400 0.9q fade h 0.01 0.13 0.1 vol 0.8
        parts+=("$T/ch_$i.wav" "$t")
        gap=$(calc "0.26 - $i * 0.02")
        t=$(calc "$t + $gap")
    done
    local w=()
    for n in D5 F#5 A5; do w+=(sine "$(hz "$n")"); done
    sx -r "$R" -c 3 -n "$T/wh1.wav" synth 0.3 "${w[@]}" remix 1v0.4,2v0.3,3v0.3 tremolo 6 15 fade h 0.04 0.3 0.08
    sx -r "$R" -c 3 -n "$T/wh2.wav" synth 0.55 "${w[@]}" remix 1v0.4,2v0.3,3v0.3 tremolo 6 15 fade h 0.04 0.55 0.25
    mix "$T/train.wav" 2.35 "${parts[@]}" "$T/wh1.wav" 1.2 "$T/wh2.wav" 1.6
    finish "$T/train.wav" ToyTrain.ogg
}

# thump OUT SWEEP DUR NOISE LOWPASS NOISE_DUR NOISE_VOL: a falling sine body with a short muffled
# noise attack, the shape of everything soft that lands.
thump() {
    sx -r "$R" -c 1 -n "$T/th_a.wav" synth "$3" sine "$2" $(perc "$3")
    sx -r "$R" -c 1 -n "$T/th_b.wav" synth "$6" "$4" vol 0.5 lowpass "$5" $(perc "$6") vol "$7"
    mix "$1" "$(calc "$3 + 0.03")" "$T/th_a.wav" 0 "$T/th_b.wav" 0
}

make_drop() {
    # Soft thud of something landing.
    thump "$T/drop.wav" 220/70 0.25 brownnoise 1200 0.05 0.7
    finish "$T/drop.wav" Drop.ogg
}

make_itemdrop() {
    # A wooden "tok" and a little bounce.
    sx -r "$R" -c 2 -n "$T/a.wav" synth 0.12 sine 330/140 sine 900/500 remix 1v0.8,2v0.2 $(perc 0.12)
    sx -r "$R" -c 2 -n "$T/b.wav" synth 0.08 sine 330/160 sine 900/520 remix 1v0.8,2v0.2 $(perc 0.08) vol 0.45
    mix "$T/idr.wav" 0.3 "$T/a.wav" 0 "$T/b.wav" 0.14
    finish "$T/idr.wav" extra/itemdrop.ogg
}

make_itemdrop1() {
    # Burger layer landing on the stack: a soft squashy pat, higher and quicker than Drop.
    thump "$T/id1.wav" 420/150 0.12 pinknoise 2200 0.04 0.6
    finish "$T/id1.wav" itemdrop1.ogg
}

make_machine_movement() {
    # X-ray arm gliding: a smooth motor rising a little in pitch, with a faint servo whine.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 1.5 sawtooth 65:85 vol 0.5 lowpass 500 tremolo 9 20 fade h 0.15 1.5 0.35
    sx -r "$R" -c 1 -n "$T/b.wav" synth 1.5 sine 420:560 fade h 0.25 1.5 0.4 vol 0.12
    mix "$T/mm.wav" 1.5 "$T/a.wav" 0 "$T/b.wav" 0
    finish "$T/mm.wav" MachineMovement.ogg
}

make_warning() {
    # Result alert: "ba-doop, ba-doop", soft triangle tones.
    sx -r "$R" -c 1 -n "$T/hi.wav" synth 0.16 triangle "$(hz G5)" vol 0.5 lowpass 3000 fade h 0.01 0.16 0.04
    sx -r "$R" -c 1 -n "$T/lo.wav" synth 0.2 triangle "$(hz D5)" vol 0.5 lowpass 3000 fade h 0.01 0.2 0.08
    mix "$T/warn.wav" 0.95 "$T/hi.wav" 0 "$T/lo.wav" 0.18 "$T/hi.wav" 0.5 "$T/lo.wav" 0.68
    finish "$T/warn.wav" Warning.ogg
}

# --------------------------------------------------------------------------------------------------
# Babies and toys

say() { # say OUT TEXT VOICE PITCH SPEED
    espeak-ng -v "$3" -p "$4" -s "$5" -w "$T/say_raw.wav" "$2"
    sx "$T/say_raw.wav" -r "$R" -c 1 "$1" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
}

make_baby_happy() {
    # A giggle: breathy little "he" syllables stepping down, then a rising squeal of delight.
    local parts=() i=0 f t
    for f in 720 690 660 630 600; do
        sx -r "$R" -c 1 -n "$T/gg_$i.wav" synth 0.1 sawtooth "$f" vol 0.08 bend 0.01,150,0.04 0,-200,0.04 \
            equalizer 400 1q +8 equalizer 2600 1.5q +12 lowpass 5000 highpass 250 fade h 0.015 0.1 0.05
        t=$(calc "$i * 0.13")
        parts+=("$T/breath.wav" "$t" "$T/gg_$i.wav" "$(calc "$t + 0.02")")
        i=$((i + 1))
    done
    sx -r "$R" -c 1 -n "$T/breath.wav" synth 0.03 whitenoise vol 0.5 bandpass 2500 1q lowpass 4000 fade h 0.01 0.03 0.015 vol 0.06
    sx -r "$R" -c 1 -n "$T/squeal.wav" synth 0.35 sawtooth 640 vol 0.08 bend 0.02,500,0.2 0,-150,0.1 \
        equalizer 500 1q +8 equalizer 2800 1.5q +12 lowpass 5000 highpass 250 fade h 0.03 0.35 0.15
    parts+=("$T/breath.wav" 0.67 "$T/squeal.wav" 0.69)
    mix "$T/bh.wav" 1.05 "${parts[@]}"
    finish "$T/bh.wav" BabyHappy.ogg
}

make_baby_cry() {
    # A short, soft "waah ... waaah": sulky rather than distressing. The pitch rises then sinks.
    local eq=(equalizer 1100 1.5q +14 equalizer 2900 2q +10 lowpass 4500 highpass 250)
    sx -r "$R" -c 1 -n "$T/c1.wav" synth 0.85 sawtooth 400 vol 0.08 bend 0.02,400,0.2 0.3,-500,0.3 \
        "${eq[@]}" tremolo 7 15 fade h 0.06 0.85 0.3
    sx -r "$R" -c 1 -n "$T/c2.wav" synth 1 sawtooth 380 vol 0.08 bend 0.02,450,0.25 0.25,-550,0.45 \
        "${eq[@]}" tremolo 6 18 fade h 0.06 1 0.4
    mix "$T/bc.wav" 2.05 "$T/c1.wav" 0 "$T/c2.wav" 1.05
    finish "$T/bc.wav" BabyCry.ogg
}

make_toy_shake() {
    # Rattle: four shakes, each a handful of bead clicks.
    local parts=() s k t jit
    mapfile -t jit < <(rnd 41 28 0 0.05)
    for s in 0 1 2 3; do
        for k in 0 1 2 3 4 5 6; do
            t=$(calc "$s * 0.15 + ${jit[$((s * 7 + k))]}")
            parts+=("$T/bead.wav" "$t")
        done
    done
    sx -r "$R" -c 1 -n "$T/bead.wav" synth 0.015 whitenoise vol 0.5 bandpass 5000 2q $(perc 0.015) vol 0.5
    mix "$T/shake.wav" 0.65 "${parts[@]}"
    finish "$T/shake.wav" ToyShake.ogg
}

make_toy_duck() {
    # Rubber duck: squeak-squeak, each a quick rise and fall (the halves overlap to hide the join).
    sx -r "$R" -c 1 -n "$T/up.wav" synth 0.09 sawtooth 1000/1500 vol 0.5 lowpass 3500 bandpass 2000 1q fade h 0.01 0.09 0.01
    sx -r "$R" -c 1 -n "$T/dn.wav" synth 0.1 sawtooth 1500:1150 vol 0.5 lowpass 3500 bandpass 2000 1q fade h 0.01 0.1 0.06
    mix "$T/sq.wav" 0.18 "$T/up.wav" 0 "$T/dn.wav" 0.08
    mix "$T/duck.wav" 0.5 "$T/sq.wav" 0 "$T/sq.wav" 0.28
    finish "$T/duck.wav" ToyDuck.ogg
}

make_toy_drum() {
    # Ba-dum on a little tom.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 0.35 sine 210/95 $(perc 0.35)
    sx -r "$R" -c 1 -n "$T/b.wav" synth 0.4 sine 170/78 $(perc 0.4)
    sx -r "$R" -c 1 -n "$T/n.wav" synth 0.04 pinknoise vol 0.5 bandpass 400 0.8q $(perc 0.04) vol 0.5
    mix "$T/drum.wav" 0.72 "$T/a.wav" 0 "$T/n.wav" 0 "$T/b.wav" 0.24 "$T/n.wav" 0.24
    finish "$T/drum.wav" ToyDrum.ogg
}

make_chips() {
    # Crinkly crisp packet: scattered crackles in a few bands, softened at the top.
    local times amps bands parts=() i
    mapfile -t times < <(rnd_times 51 24 0.5)
    mapfile -t amps < <(rnd 52 24 0.25 0.8)
    mapfile -t bands < <(rnd 53 24 1800 4500)
    for i in $(seq 0 23); do
        sx -r "$R" -c 1 -n "$T/cp_$i.wav" synth 0.014 whitenoise vol 0.5 bandpass "${bands[$i]}" 3q lowpass 6000 \
            $(perc 0.014) vol "${amps[$i]}"
        parts+=("$T/cp_$i.wav" "${times[$i]}")
    done
    sx -r "$R" -c 1 -n "$T/bed.wav" synth 0.55 pinknoise vol 0.5 bandpass 2500 1q fade h 0.05 0.55 0.25 vol 0.1
    mix "$T/chips.wav" 0.6 "${parts[@]}" "$T/bed.wav" 0
    finish "$T/chips.wav" Chips.ogg
}

make_eating() {
    # Nom, nom, nom: three chews, each a muffled munch with a tiny crunch.
    local parts=() i
    sx -r "$R" -c 1 -n "$T/chew.wav" synth 0.18 brownnoise vol 0.5 lowpass 900 fade h 0.03 0.18 0.12 vol 0.8
    sx -r "$R" -c 1 -n "$T/mm.wav" synth 0.2 sine 200/170 vol 0.5 lowpass 600 fade h 0.03 0.2 0.12 vol 0.25
    sx -r "$R" -c 1 -n "$T/crunch.wav" synth 0.03 whitenoise vol 0.5 bandpass 2500 1q $(perc 0.03) vol 0.25
    for i in 0 1 2; do
        parts+=("$T/chew.wav" "$(calc "$i * 0.38")" "$T/mm.wav" "$(calc "$i * 0.38 + 0.02")"
            "$T/crunch.wav" "$(calc "$i * 0.38 + 0.03")")
    done
    mix "$T/eat.wav" 1.25 "${parts[@]}"
    finish "$T/eat.wav" Eating.ogg
}

make_drinking() {
    # Glug, glug, glug: round bloops rising in pitch.
    local parts=() i
    for i in 0 1 2; do
        sx -r "$R" -c 1 -n "$T/gl_$i.wav" synth 0.11 sine "$(calc "170 + $i * 15")/$(calc "430 + $i * 30")" fade h 0.01 0.11 0.06
        parts+=("$T/gl_$i.wav" "$(calc "$i * 0.42")")
    done
    sx -r "$R" -c 1 -n "$T/sw.wav" synth 0.09 brownnoise vol 0.5 lowpass 700 fade h 0.01 0.09 0.06 vol 0.3
    for i in 0 1 2; do parts+=("$T/sw.wav" "$(calc "$i * 0.42 + 0.06")"); done
    mix "$T/drink.wav" 1.2 "${parts[@]}"
    finish "$T/drink.wav" Drinking.ogg
}

# --------------------------------------------------------------------------------------------------
# Mini-games

make_jump() {
    # Boing: a quick springy rise.
    sx -r "$R" -c 2 -n "$T/a.wav" synth 0.28 sine 260/780 triangle 520/1560 remix 1v0.8,2v0.2 tremolo 24 25 \
        fade h 0.005 0.28 0.12
    finish "$T/a.wav" jump.ogg
}

make_blast() {
    # Cartoon "poof": a puff of low noise and a soft thump, no sharp crack.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 0.8 brownnoise vol 0.5 lowpass 900 $(perc 0.8)
    sx -r "$R" -c 1 -n "$T/b.wav" synth 0.4 sine 100/40 $(perc 0.4) vol 0.7
    sx -r "$R" -c 1 -n "$T/c.wav" synth 0.5 pinknoise vol 0.5 bandpass 1500 1q $(perc 0.5) vol 0.25
    mix "$T/blast.wav" 0.85 "$T/a.wav" 0 "$T/b.wav" 0 "$T/c.wav" 0.01
    finish "$T/blast.wav" blast.ogg
}

sparkle() { # sparkle OUT STEP NOTES...: quick bell run over a shimmer of air.
    local out=$1 step=$2
    shift 2
    local parts=() i=0 n
    for n in "$@"; do
        bell "$T/sp_$i.wav" "$(hz "$n")" 0.4 0.4 2 4
        parts+=("$T/sp_$i.wav" "$(calc "$i * $step")")
        i=$((i + 1))
    done
    local len
    len=$(calc "($i - 1) * $step + 0.4")
    sx -r "$R" -c 1 -n "$T/shim.wav" synth "$len" whitenoise vol 0.5 highpass 6000 fade h "$(calc "$len * 0.4")" "$len" "$(calc "$len * 0.6")" vol 0.06
    mix "$out" "$len" "${parts[@]}" "$T/shim.wav" 0
}

make_object_changes() {
    sparkle "$T/oc1.wav" 0.06 C6 D6 E6 G6 A6 C7
    finish "$T/oc1.wav" extra/objectchange1.ogg
    sparkle "$T/oc2.wav" 0.06 A6 G6 E6 D6 C6 A5
    finish "$T/oc2.wav" extra/objectchange2.ogg
    sparkle "$T/oc3.wav" 0.07 G5 C6 E6 G6 E6 C6 G6
    finish "$T/oc3.wav" extra/objectchange3.ogg
}

# --------------------------------------------------------------------------------------------------
# Props' own clips, named on their audio sources in the scene data (not in the sound table).

make_chalk() {
    # Chalk meeting the board: a soft papery "tk" and a short grainy scratch, kept out of the
    # squeaky top of the band. The board restarts it for every dot drawn, so it stays short.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 0.03 sine 900/500 $(perc 0.03) vol 0.45
    sx -r "$R" -c 1 -n "$T/b.wav" synth 0.012 pinknoise vol 0.5 bandpass 1600 1q $(perc 0.012)
    sx -r "$R" -c 1 -n "$T/c.wav" synth 0.13 whitenoise vol 0.5 bandpass 2000 1.2q lowpass 3500 tremolo 55 70 \
        fade h 0.015 0.13 0.09 vol 0.5
    mix "$T/chalk.wav" 0.16 "$T/a.wav" 0 "$T/b.wav" 0 "$T/c.wav" 0.015
    finish "$T/chalk.wav" extra/chalk.ogg
}

make_duster() {
    # Felt rubbing the board: a soft "shff" one way and a lower one back, in the time of the
    # duster hint's wipe. The board plays it again each time it ends while the duster is on it.
    sx -r "$R" -c 1 -n "$T/a.wav" synth 0.3 pinknoise vol 0.5 bandpass 1100 0.7q lowpass 3000 fade h 0.1 0.3 0.16
    sx -r "$R" -c 1 -n "$T/b.wav" synth 0.3 pinknoise vol 0.5 bandpass 850 0.7q lowpass 2600 fade h 0.1 0.3 0.16 vol 0.85
    mix "$T/dus.wav" 0.6 "$T/a.wav" 0 "$T/b.wav" 0.29
    finish "$T/dus.wav" extra/duster.ogg
}

make_car_horn() {
    # Toy car horn: "beep-beep" on a soft two-tone reed, then a rest; 2 s loop. A tap leaves the
    # horn on for 5 s, so it honks three times and stops in a rest.
    local f1 f2
    f1=$(hz A4) f2=$(hz C#5)
    honk() { # honk OUT DUR RELEASE
        sx -r "$R" -c 2 -n "$1" synth "$2" square "$f1" square "$f2" remix 1v0.35,2v0.35 lowpass 1600 lowpass 2400 \
            fade h 0.008 "$2" "$3"
    }
    honk "$T/hn1.wav" 0.12 0.03
    honk "$T/hn2.wav" 0.2 0.07
    mix "$T/horn.wav" 2 "$T/hn1.wav" 0 "$T/hn2.wav" 0.17
    finish_loop "$T/horn.wav" extra/carhorn.ogg
}

make_crab_walk() {
    # Crab scuttle: little shell clicks in quick three-leg runs, four runs a second, the left and
    # right legs a tone apart, over a faint sandy shuffle; 2 s loop.
    sx -r "$R" -c 1 -n "$T/ka.wav" synth 0.014 sine 2300/1500 $(perc 0.014)
    sx -r "$R" -c 1 -n "$T/kb.wav" synth 0.014 sine 1900/1250 $(perc 0.014)
    sx -r "$R" -c 1 -n "$T/kn.wav" synth 0.008 whitenoise vol 0.5 bandpass 3000 1.5q lowpass 5000 $(perc 0.008) vol 0.5
    local jit amps parts=() s k i t leg
    mapfile -t jit < <(rnd 61 24 0 0.012)
    mapfile -t amps < <(rnd 62 24 0.55 1)
    for s in $(seq 0 7); do
        for k in 0 1 2; do
            i=$((s * 3 + k))
            t=$(calc "$s * 0.25 + $k * 0.045 + ${jit[$i]}")
            leg=$T/ka.wav
            ((s % 2 == 0)) || leg=$T/kb.wav
            sx "$leg" "$T/cw_$i.wav" vol "${amps[$i]}"
            parts+=("$T/cw_$i.wav" "$t" "$T/kn.wav" "$t")
        done
    done
    mix "$T/cw_clicks.wav" 2.1 "${parts[@]}"
    wrap_loop "$T/cw_clicks.wav" 2 "$T/cw_cl.wav"
    sx -r "$R" -c 1 -n "$T/cw_bed.wav" synth 2.6 pinknoise vol 0.5 bandpass 1200 0.8q lowpass 2500 tremolo 4 60 vol 0.1
    xfade_loop "$T/cw_bed.wav" 2 0.5 "$T/cw_bl.wav"
    sx -m -v 1 "$T/cw_cl.wav" -v 1 "$T/cw_bl.wav" "$T/crab.wav"
    finish_loop "$T/crab.wav" extra/crabwalk.ogg
}

# --------------------------------------------------------------------------------------------------
# Cheers: a bright voice over a small sparkle, or a short fanfare.

make_cheer() { # make_cheer N TEXT VOICE SPARKLE_NOTES...
    local n=$1 text=$2 voice=$3
    shift 3
    say "$T/ch_raw.wav" "$text" "$voice" 85 160
    # Room for the reverb to ring out instead of being cut off.
    sx "$T/ch_raw.wav" "$T/ch_v.wav" pitch 250 lowpass 6000 pad 0 0.35 reverb 20 50 40
    sparkle "$T/ch_s.wav" 0.07 "$@"
    sx -m -v 1 "$T/ch_v.wav" -v 0.45 "$T/ch_s.wav" "$T/cheer.wav"
    finish "$T/cheer.wav" "cheers/cheer_$n.ogg"
}

make_fanfare() { # make_fanfare N NOTES...: "ta-da!"
    local n=$1
    shift
    local parts=() i=0 note last
    for note in "$@"; do
        marimba "$T/ff_$i.wav" "$(hz "$note")" 0.5 0.6
        parts+=("$T/ff_$i.wav" "$(calc "$i * 0.11")")
        last=$note
        i=$((i + 1))
    done
    bell "$T/ff_end.wav" "$(hz "$last")" 1 0.6 2 4
    parts+=("$T/ff_end.wav" "$(calc "$i * 0.11")")
    mix "$T/ff.wav" "$(calc "$i * 0.11 + 1")" "${parts[@]}"
    finish "$T/ff.wav" "cheers/cheer_$n.ogg"
}

make_cheers() {
    make_cheer 1 "Great!" en-us+f3 C6 E6 G6
    make_cheer 2 "Well done!" en-gb+f4 G5 C6 E6 G6
    make_cheer 3 "Yay!" en-us+f2 E6 G6 C7
    make_cheer 4 "Super!" en-gb+f3 D6 G6 B6
    make_fanfare 5 C5 E5 G5 C6
    make_fanfare 6 G5 B5 D6 G6
}

# --------------------------------------------------------------------------------------------------
# Background music: 16 bars at 100 bpm (38.4 s), music box melody, soft pad, bass and shaker.

BEAT=0.6
UNIT=0.3 # an eighth note

# voice OUT INSTRUMENT "NOTE:UNITS ..." — one line of notes laid end to end; R is a rest.
voice() {
    local out=$1 inst=$2 line=$3
    local parts=() t=0 tok note units d f
    for tok in $line; do
        note=${tok%%:*}
        units=${tok##*:}
        d=$(calc "$units * $UNIT")
        if [[ $note != R ]]; then
            f=$(hz "$note")
            local key="$T/mv_${inst}_${note}_${units}.wav"
            if [[ ! -f $key ]]; then
                case $inst in
                mel)
                    local dd
                    dd=$(calc "$d + 0.6")
                    sx -r "$MR" -c 3 -n "$key" synth "$dd" sine "$f" sine "$(calc "$f * 2")" sine "$(calc "$f * 4")" \
                        remix 1v0.7,2v0.2,3v0.1 $(perc "$dd")
                    ;;
                pad)
                    sx -r "$MR" -c 2 -n "$key" synth "$(calc "$d + 0.3")" triangle "$f" triangle "$(calc "$f * 1.003")" \
                        remix 1v0.5,2v0.5 lowpass 1800 fade h 0.15 "$(calc "$d + 0.3")" 0.45
                    ;;
                bass)
                    sx -r "$MR" -c 2 -n "$key" synth "$(calc "$d + 0.1")" sine "$f" sine "$(calc "$f * 2")" \
                        remix 1v0.8,2v0.2 fade h 0.01 "$(calc "$d + 0.1")" "$(calc "$d * 0.6")"
                    ;;
                esac
            fi
            parts+=("$key" "$t")
        fi
        t=$(calc "$t + $d")
    done
    mix "$out" "$(calc "$t + 3")" "${parts[@]}"
}

make_music() {
    local mel pad1 pad2 pad3 bass
    # Melody, a bar a line.
    mel="E5:2 G5:2 C6:2 G5:2
         A5:2 G5:2 E5:4
         F5:2 A5:2 C6:2 A5:2
         G5:3 F5:1 E5:2 D5:2
         E5:2 G5:2 C6:2 E6:2
         D6:2 C6:2 A5:4
         F5:2 A5:2 G5:2 B5:2
         C6:6 R:2
         A5:2 C6:2 A5:2 F5:2
         G5:2 B5:2 D6:4
         E6:2 D6:2 C6:2 A5:2
         F5:2 E5:2 D5:2 G5:2
         E5:2 G5:2 C6:2 G5:2
         A5:2 C6:2 E6:4
         D6:2 C6:2 B5:2 D6:2
         C6:4 G5:2 E5:2"
    # Chords in half bars: C | Am | F | G | C | Am | Dm G | C | F | G | Em Am | Dm G | C | Am | F G | C
    local chords="C C Am Am F F G G C C Am Am Dm G C C F F G G Em Am Dm G C C Am Am F G C C"
    local root third fifth b1 b2 c
    pad1="" pad2="" pad3="" bass=""
    for c in $chords; do
        case $c in
        C) root=C4 third=E4 fifth=G4 b1=C3 b2=G2 ;;
        Am) root=A3 third=C4 fifth=E4 b1=A2 b2=E2 ;;
        F) root=F3 third=A3 fifth=C4 b1=F2 b2=C3 ;;
        G) root=G3 third=B3 fifth=D4 b1=G2 b2=D3 ;;
        Dm) root=D4 third=F4 fifth=A4 b1=D3 b2=A2 ;;
        Em) root=E4 third=G4 fifth=B4 b1=E2 b2=B2 ;;
        esac
        pad1+="$root:4 " pad2+="$third:4 " pad3+="$fifth:4 "
        bass+="$b1:2 R:1 $b2:1 "
    done
    voice "$T/v_mel.wav" mel "$mel"
    voice "$T/v_p1.wav" pad "$pad1"
    voice "$T/v_p2.wav" pad "$pad2"
    voice "$T/v_p3.wav" pad "$pad3"
    voice "$T/v_bass.wav" bass "$bass"

    # Shaker on every eighth, the off-beats a touch louder; a soft kick on beats one and three.
    sx -r "$MR" -c 1 -n "$T/shk.wav" synth 0.05 whitenoise vol 0.5 highpass 6000 lowpass 11000 fade h 0.01 0.05 0.035
    sx -r "$MR" -c 1 -n "$T/kick.wav" synth 0.18 sine 110/45 $(perc 0.18)
    local parts=() kparts=() i
    for i in $(seq 0 127); do
        parts+=("$T/shk.wav" "$(calc "$i * $UNIT + ($i % 2) * 0.012")")
    done
    sx "$T/shk.wav" "$T/shk_soft.wav" vol 0.55
    local sp=() j=0
    while ((j < ${#parts[@]})); do
        if (((j / 2) % 2 == 0)); then sp+=("$T/shk_soft.wav"); else sp+=("$T/shk.wav"); fi
        sp+=("${parts[$((j + 1))]}")
        j=$((j + 2))
    done
    for i in $(seq 0 31); do kparts+=("$T/kick.wav" "$(calc "$i * 2 * $BEAT")"); done
    mix "$T/v_shk.wav" 41.4 "${sp[@]}"
    mix "$T/v_kick.wav" 41.4 "${kparts[@]}"

    # Melody gets a light echo before the stereo mix.
    sx "$T/v_mel.wav" "$T/v_mel_e.wav" echo 0.8 0.7 300 0.25 reverb 20 50 50 remix 1
    local len=38.4
    # Left/right: melody a little right, pads spread, bass and kick centred, shaker a little left.
    sx -M "$T/v_mel_e.wav" "$T/v_p1.wav" "$T/v_p2.wav" "$T/v_p3.wav" "$T/v_bass.wav" "$T/v_shk.wav" "$T/v_kick.wav" \
        "$T/music_long.wav" \
        remix 1v0.32,2v0.16,3v0.08,4v0.12,5v0.3,6v0.05,7v0.22 1v0.42,2v0.08,3v0.16,4v0.12,5v0.3,6v0.03,7v0.22 \
        trim 0 41.4
    # The tails past the loop point (notes and echo) wrap onto its start.
    sx "$T/music_long.wav" "$T/m_head.wav" trim 0 "$len"
    sx "$T/music_long.wav" "$T/m_tail.wav" trim "$len"
    sx -m -v 1 "$T/m_head.wav" -v 1 "$T/m_tail.wav" "$T/music.wav" trim 0 "$len"
    sx "$T/music.wav" -C "$QUALITY" "$OUT/music/bg_music.ogg" gain -n "$PEAK"
}

# --------------------------------------------------------------------------------------------------
# manifest.json: what the audio manager's records are made from. Order is the order of the records
# (the music first, as record 0, then every named effect).

# name file loop volume
SOUND_TABLE="
Click Click.ogg false 0.8
Announcement Announcement.ogg false 0.8
WanderManchine WanderManchine.ogg false 0.8
SlideDoor SlideDoor.ogg false 0.7
Weight Weight.ogg false 0.7
Fan Fan.ogg true 0.45
Clock Clock.ogg true 0.6
AC AC.ogg true 0.4
HeartMachine HeartMachine.ogg true 0.5
TapWater TapWater.ogg true 0.5
ToyTrain ToyTrain.ogg false 0.8
Drop Drop.ogg false 0.8
FireBell FireBell.ogg true 0.5
Telephone Telephone.ogg true 0.6
Fire Fire.ogg true 0.5
MachineMovement MachineMovement.ogg false 0.7
Warning Warning.ogg false 0.7
BabyHappy BabyHappy.ogg false 0.9
BabyCry BabyCry.ogg false 0.8
ToyShake ToyShake.ogg false 0.8
ToyDuck ToyDuck.ogg false 0.8
ToyDrum ToyDrum.ogg false 0.8
Chips Chips.ogg false 0.8
Eating Eating.ogg false 0.9
Drinking Drinking.ogg false 0.9
MiniGameOpen MiniGameOpen.ogg false 0.8
MiniGameClose MiniGameClose.ogg false 0.8
MiniGameMove MiniGameMove.ogg false 0.7
MiniGameClick MiniGameClick.ogg false 0.8
jump jump.ogg false 0.7
blast blast.ogg false 0.7
Button1 Button1.ogg false 0.8
itemdrop1 itemdrop1.ogg false 0.8
cardflip cardflip.ogg false 0.8
matchcard matchcard.ogg false 0.8
wrongInput wrongInput.ogg false 0.7
"

# slot file, in the order of the slots of the clip holder
SLOT_TABLE="
button1 Button1.ogg
matchcard matchcard.ogg
fountain extra/fountain.ogg
itemdrop extra/itemdrop.ogg
itemdrop1 itemdrop1.ogg
cardflip cardflip.ogg
jump jump.ogg
blast blast.ogg
objectchange1 extra/objectchange1.ogg
objectchange2 extra/objectchange2.ogg
objectchange3 extra/objectchange3.ogg
wrongInput wrongInput.ogg
"

# file loop: the clips that props' own audio sources name in the scene data
PROP_TABLE="
extra/chalk.ogg false
extra/duster.ogg false
extra/carhorn.ogg true
extra/crabwalk.ogg true
"

make_manifest() {
    {
        echo '{'
        echo '  "music": {"name": "BgMusic", "file": "music/bg_music.ogg", "loop": true, "volume": 0.45, "playOnAwake": true},'
        echo '  "sounds": ['
        echo "$SOUND_TABLE" | awk 'NF == 4 { rows[n++] = sprintf("    {\"name\": \"%s\", \"file\": \"%s\", \"loop\": %s, \"volume\": %s}", $1, $2, $3, $4) }
            END { for (i = 0; i < n; i++) print rows[i] (i < n - 1 ? "," : "") }'
        echo '  ],'
        printf '  "cheers": ['
        local first=1 f
        for f in "$OUT"/cheers/cheer_*.ogg; do
            ((first)) || printf ', '
            printf '"cheers/%s"' "$(basename "$f")"
            first=0
        done
        echo '],'
        echo '  "audioSounds": ['
        echo "$SLOT_TABLE" | awk 'NF == 2 { rows[n++] = sprintf("    {\"slot\": \"%s\", \"file\": \"%s\"}", $1, $2) }
            END { for (i = 0; i < n; i++) print rows[i] (i < n - 1 ? "," : "") }'
        echo '  ],'
        echo '  "propClips": ['
        echo "$PROP_TABLE" | awk 'NF == 2 { rows[n++] = sprintf("    {\"file\": \"%s\", \"loop\": %s}", $1, $2) }
            END { for (i = 0; i < n; i++) print rows[i] (i < n - 1 ? "," : "") }'
        echo '  ]'
        echo '}'
    } >"$OUT/manifest.json"
}

# --------------------------------------------------------------------------------------------------

only=${ONLY:-}
run() { if [[ -z $only || " $only " == *" $1 "* ]]; then echo "  $1" >&2; "make_$1"; fi; }

run click
run announcement
run wander_machine
run slide_door
run weight
run fan
run clock
run ac
run heart_machine
run tap_water
run toy_train
run drop
run fire_bell
run telephone
run fire
run machine_movement
run warning
run baby_happy
run baby_cry
run toy_shake
run toy_duck
run toy_drum
run chips
run eating
run drinking
run minigame_open
run minigame_close
run minigame_move
run minigame_click
run jump
run blast
run button1
run itemdrop1
run cardflip
run match
run wrong
run fountain
run itemdrop
run object_changes
run chalk
run duster
run car_horn
run crab_walk
run cheers
run music
run manifest
echo "make_sounds: done -> $OUT" >&2
