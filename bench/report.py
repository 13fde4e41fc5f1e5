#!/usr/bin/env python3
"""Runs every benchmark of the game against its baseline and writes bench/report.md and
bench/report.svg. Called by bench/run after the release build; standard library only."""
import argparse
import datetime
import json
import os
import platform
import re
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUDGET_US = 16700.0
MIB = 1024 * 1024


def progress(text):
    print(f"[bench {time.strftime('%H:%M:%S')}] {text}", flush=True)


def env():
    e = dict(os.environ)
    e["SDL_VIDEODRIVER"] = "dummy"
    e["SDL_AUDIODRIVER"] = "dummy"
    e["SDL_FRAMEBUFFER_ACCELERATION"] = "0"
    return e


# ---- the scenes ---------------------------------------------------------------------------------

def scene_names():
    return sorted(f[:-5] for f in os.listdir(os.path.join(ROOT, "scenes")) if f.endswith(".json"))


def scene_text(name):
    with open(os.path.join(ROOT, "scenes", name + ".json"), encoding="utf-8") as f:
        return f.read()


def plan_cases(games):
    """Every room, the menu, the loading screen, every mini-game over the room holding the game
    panel, and the remaining scenes (showcases) as they stand."""
    names = scene_names()
    rooms = [n for n in names if re.match(r"^[2-9]\.", n)]
    host = None
    for n in (["2.MainScene"] if "2.MainScene" in rooms else []) + rooms:
        if '"MiniGameSelection"' in scene_text(n):
            host = n
            break
    game_scenes = {name: number for number, name in games.items()}
    cases = []
    if "0.LoadingScene" in names:
        cases.append(("loading screen", "0.LoadingScene", None, 0))
    if "1.MainMenu" in names:
        cases.append(("menu", "1.MainMenu", None, 0))
    for r in rooms:
        cases.append(("room", r, None, 0))
    for name, number in sorted(game_scenes.items(), key=lambda kv: kv[1]):
        if name in names:
            cases.append(("mini-game", name, host or (rooms[0] if rooms else None), number))
    taken = {c[1] for c in cases}
    for n in names:
        if n not in taken:
            cases.append(("other", n, None, 0))
    return cases, host


def run_scene(build, kind, scene, over, game, frames, warmup):
    cmd = [os.path.join(build, "bench", "scene_bench"), scene, "--frames", str(frames),
           "--warmup", str(warmup)]
    if over:
        cmd += ["--over", over, "--game", str(game)]
    p = subprocess.run(cmd, cwd=ROOT, env=env(), capture_output=True, text=True, timeout=900)
    if p.returncode != 0:
        return {"scene": scene, "error": (p.stderr or p.stdout).strip()[-500:]}
    r = json.loads(p.stdout)
    r["kind"] = kind
    return r


# ---- engine benchmarks ---------------------------------------------------------------------------

def gbench(build, exe, filt=None):
    cmd = [os.path.join(build, "bench", exe), "--benchmark_format=json"]
    if filt:
        cmd.append("--benchmark_filter=" + filt)
    p = subprocess.run(cmd, cwd=ROOT, env=env(), capture_output=True, text=True, timeout=900)
    if p.returncode != 0:
        raise RuntimeError(f"{exe} failed: {p.stderr[-500:]}")
    out = p.stdout
    return json.loads(out[out.index("{"): out.rindex("}") + 1])["benchmarks"]


def physics_boxes(build):
    b = gbench(build, "physics_bench", "BM_FallingBoxesOursOverRaw")[0]
    return {"ours_ms": b["ours_ms"], "raw_ms": b["raw_ms"], "ratio": b["ratio"],
            "stages": {k: b[k] for k in ("sync_ms", "step_ms", "overlaps_ms", "events_ms")}}


def chalk_cast(build):
    rows = gbench(build, "blackboard_bench")
    return [{k: r[k] for k in ("name", "hits", "ours_us", "geometry_us", "per_hit_us", "ratio", "per_hit_ratio")}
            for r in rows]


def renderer_vs_plain(build):
    rows = gbench(build, "render_bench")
    ours = [r["ms_per_frame"] for r in rows if r["name"].startswith("BM_OurRenderer")]
    plain = [r["ms_per_frame"] for r in rows if r["name"].startswith("BM_PlainSdlLoop")]
    # Each side runs twice, interleaved; the better run of each counts.
    return {"ours_ms": min(ours), "plain_ms": min(plain), "ratio": min(ours) / min(plain)}


# ---- whole process -------------------------------------------------------------------------------

def spawn_timed(cmd):
    """Launch to the child's 'first frame drawn NS' line (same steady clock), and its peak RSS."""
    t0 = time.monotonic_ns()
    p = subprocess.Popen(cmd, cwd=ROOT, env=env(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         text=True)
    first = None
    for line in p.stdout:
        m = re.match(r"first frame drawn (\d+)", line)
        if m and first is None:
            first = int(m.group(1))
    _, status, usage = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    if first is None:
        raise RuntimeError(f"{' '.join(cmd)}: no first frame (exit {p.returncode})")
    return (first - t0) / 1e6, usage.ru_maxrss * 1024


def start_times(build, runs):
    """Warm: a data folder whose raster cache an earlier start filled (every start after the first).
    Cold: a new data folder each run (the first start after installing)."""
    game = os.path.join(build, "hospital")
    out = {}

    def summary(ms):
        return {"median_ms": statistics.median(ms), "min_ms": min(ms), "max_ms": max(ms)}

    for label, extra in (("loading screen", []), ("main menu", ["--scene", "1.MainMenu"])):
        base = [game, "--headless", "--draw", "--frames", "1", "--report-first-frame"] + extra
        warm = tempfile.mkdtemp(prefix="bench-start-")
        try:
            spawn_timed(base + ["--data-dir", warm])  # fills the page cache and the raster cache
            out[label] = summary([spawn_timed(base + ["--data-dir", warm])[0] for _ in range(runs)])
        finally:
            shutil.rmtree(warm, ignore_errors=True)
        cold = []
        for _ in range(runs):
            d = tempfile.mkdtemp(prefix="bench-start-")
            try:
                cold.append(spawn_timed(base + ["--data-dir", d])[0])
            finally:
                shutil.rmtree(d, ignore_errors=True)
        out[label + " (cold)"] = summary(cold)
    b = os.path.join(build, "bench", "start_baseline")
    spawn_timed([b])
    out["baseline"] = summary([spawn_timed([b])[0] for _ in range(runs)])
    return out


# ---- in a real window (Xvfb) -----------------------------------------------------------------------

def window_env(display):
    e = dict(os.environ)
    e.pop("SDL_VIDEODRIVER", None)
    e["DISPLAY"] = display
    e["SDL_AUDIODRIVER"] = "dummy"
    return e


def start_xvfb():
    """A private X server; returns (process, display) or (None, None) when Xvfb is missing."""
    if not shutil.which("Xvfb"):
        return None, None
    r, w = os.pipe()
    p = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
                         pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    with os.fdopen(r) as f:
        num = f.readline().strip()
    return p, ":" + num


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_rss(pid):
    """The process's peak resident memory so far (VmHWM), in bytes; None when unreadable."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) * 1024
    except OSError:
        pass
    return None


def at_rest(cmd, display, seconds, settle):
    """CPU share of one core and presented frames a second over `seconds`, after `settle`."""
    p = subprocess.Popen(cmd, cwd=ROOT, env=window_env(display), stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True)
    time.sleep(settle)
    c0, t0 = cpu_seconds(p.pid), time.monotonic()
    time.sleep(seconds)
    c1, t1 = cpu_seconds(p.pid), time.monotonic()
    peak = peak_rss(p.pid)
    p.terminate()
    out, _ = p.communicate(timeout=30)
    m = re.search(r"frames (\d+) presented (\d+) seconds ([0-9.]+)", out)
    fps = float(m.group(2)) / float(m.group(3)) if m else None
    loops = float(m.group(1)) / float(m.group(3)) if m else None
    return {"cpu_pct": 100.0 * (c1 - c0) / (t1 - t0), "presented_fps": fps, "loop_fps": loops,
            "peak_bytes": peak}


def window_start(cmd, display):
    t0 = time.monotonic_ns()
    p = subprocess.Popen(cmd, cwd=ROOT, env=window_env(display), stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True)
    first = None
    for line in p.stdout:
        m = re.match(r"first frame drawn (\d+)", line)
        if m:
            first = int(m.group(1))
            break
    p.terminate()
    p.communicate(timeout=30)
    if first is None:
        raise RuntimeError(f"{' '.join(cmd)}: no first frame")
    return (first - t0) / 1e6


# Measured at rest in a window: every room, the menu and the six games.
REST_SCENES = (("hall", "2.MainScene"), ("laboratory", "3.Laboratory"), ("nursery", "4.Nursery"),
               ("test room", "5.TestScene"), ("ward", "6.WardScene"), ("main menu", "1.MainMenu"),
               ("AvoidBomb", "AvoidBomb"), ("BurgerGame", "BurgerGame"), ("ColorMatch", "ColorMatch"),
               ("FindDiference", "FindDiference"), ("Match With Drag", "Match With Drag"),
               ("MatchCard", "MatchCard"))


def window_figures(build, seconds, runs, repeats, package=None):
    """The game at rest in a real window against a blank SDL2 window, and start to first frame."""
    xvfb, display = start_xvfb()
    if not xvfb:
        return {"error": "Xvfb is not installed"}
    game = os.path.join(build, "hospital")
    blank = [os.path.join(build, "bench", "blank_window")]
    out = {"seconds": seconds, "rest": {}, "start": {}}
    try:
        cases = [("blank window", blank)]
        for label, scene in REST_SCENES:
            d = tempfile.mkdtemp(prefix="bench-window-")
            cases.append((label, [game, "--scene", scene, "--report-first-frame", "--data-dir", d]))
        for rep in range(repeats):
            for label, cmd in cases:
                progress(f"  at rest {seconds} s in a window: {label} ({rep + 1}/{repeats})")
                out["rest"].setdefault(label, []).append(at_rest(cmd, display, seconds, settle=5))
        starts = [("blank window", blank), ("loading screen", [game, "--report-first-frame"])]
        # The package's binary, as it ships: its libraries linked in, nothing to resolve at start.
        if package and os.path.exists(package):
            starts.append(("loading screen, package build", [package, "--report-first-frame"]))
        for label, cmd in starts:
            ms = []
            for _ in range(runs):
                d = tempfile.mkdtemp(prefix="bench-window-")
                try:
                    ms.append(window_start(cmd + (["--data-dir", d] if cmd[0] != blank[0] else []), display))
                finally:
                    shutil.rmtree(d, ignore_errors=True)
            out["start"][label] = {"median_ms": statistics.median(ms), "min_ms": min(ms), "max_ms": max(ms)}
    finally:
        xvfb.terminate()
        xvfb.wait()
    return out


def peak_memory(build, scene, frames):
    data = tempfile.mkdtemp(prefix="bench-mem-")
    try:
        _, rss = spawn_timed([os.path.join(build, "hospital"), "--headless", "--draw", "--scene", scene,
                              "--frames", str(frames), "--report-first-frame", "--data-dir", data])
        _, base = spawn_timed([os.path.join(build, "bench", "start_baseline")])
    finally:
        shutil.rmtree(data, ignore_errors=True)
    return {"scene": scene, "peak_bytes": rss, "baseline_bytes": base}


def tree_bytes(path):
    total = 0
    for d, _, files in os.walk(path):
        for f in files:
            total += os.path.getsize(os.path.join(d, f))
    return total


# What a package ships besides the game and its data: the libraries the game links that a phone
# does not provide (the C and C++ runtimes, the window system and the sound server are the
# system's), and the font.
SHIPPED_LIBS = re.compile(r"lib(SDL2(_image|_ttf|_mixer)?-2\.0|box2d|sqlite3|freetype|harfbuzz|png16|z)\.so")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def shipped_libraries(exe):
    """The shared libraries of SHIPPED_LIBS the binary needs, with their sizes; and ldd's text."""
    libs = {}
    ldd = subprocess.run(["ldd", exe], capture_output=True, text=True).stdout
    for line in ldd.splitlines():
        m = re.match(r"\s*(\S+) => (\S+)", line)
        if m and SHIPPED_LIBS.match(m.group(1)):
            libs[m.group(1)] = os.path.getsize(os.path.realpath(m.group(2)))
    return libs, ldd


def package_size(dist, link_map):
    """The package folder tools/package.sh wrote: its files, the shared libraries it would still
    have to carry, and the archive a store would download (a zip, as phone packages are)."""
    exe = os.path.join(dist, "hospital")
    parts = {"binary (libraries linked in, stripped)": os.path.getsize(exe)}
    assets = os.path.join(dist, "assets")
    parts["sprites (SVG, minified)"] = tree_bytes(os.path.join(assets, "sprites"))
    parts["sounds (OGG)"] = tree_bytes(os.path.join(assets, "sounds"))
    parts["fonts (cut to the texts)"] = tree_bytes(os.path.join(assets, "fonts"))
    parts["texts and settings"] = tree_bytes(assets) - sum(list(parts.values())[1:])
    parts["scenes (compact)"] = tree_bytes(os.path.join(dist, "scenes"))
    libs, ldd = shipped_libraries(exe)
    parts["shared libraries shipped"] = sum(libs.values())
    system = [re.match(r"\s*(\S+)", l).group(1) for l in ldd.splitlines() if "=>" in l]
    fd, archive = tempfile.mkstemp(suffix=".zip")
    os.close(fd)
    try:
        with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
            for d, _, files in os.walk(dist):
                for f in sorted(files):
                    z.write(os.path.join(d, f), os.path.relpath(os.path.join(d, f), dist))
        zipped = os.path.getsize(archive)
    finally:
        os.remove(archive)
    return {"parts": parts, "total": sum(parts.values()), "zip": zipped, "libraries": libs,
            "system": system, "in_binary": link_map_sizes(link_map, parts[next(iter(parts))]),
            "folder": os.path.relpath(dist, ROOT)}


def link_map_sizes(path, binary):
    """Bytes of the binary each static library left after the linker dropped unused sections."""
    if not os.path.exists(path):
        return {}
    sizes = {}
    pending = None
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    start = lines.index("Linker script and memory map") if "Linker script and memory map" in lines else 0
    for line in lines[start:]:
        m = re.match(r"^ (\.\S+)\s*$", line)
        if m:
            pending = m.group(1)
            continue
        m = re.match(r"^ (\.\S+)?\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S+)", line)
        if not m:
            continue
        section, pending = m.group(1) or pending, None
        if (not section or int(m.group(2), 16) == 0 or section.startswith((".debug", ".comment"))
                or section.startswith((".bss", ".tbss"))):
            continue
        lib = re.search(r"lib([^/]+)\.a\(", m.group(4))
        if lib and lib.group(1) in ("hospital_game", "hospital_platform"):
            lib = None
        key = lib.group(1) if lib else "ltrans" if "ltrans" in m.group(4) else None
        if key:
            sizes[key] = sizes.get(key, 0) + int(m.group(3), 16)
    if sizes:
        sizes["the game (link-time optimised, with the C++ library's templates)"] = sizes.pop("ltrans", 0)
        sizes["exception tables, relocations, symbols, start-up"] = max(0, binary - sum(sizes.values()))
    return sizes


def installed_size(build):
    exe = os.path.join(build, "hospital")
    stripped = tempfile.mktemp(prefix="hospital-stripped-")
    try:
        shutil.copy(exe, stripped)
        if shutil.which("strip"):
            subprocess.run(["strip", stripped], check=True)
        binary = os.path.getsize(stripped)
    finally:
        if os.path.exists(stripped):
            os.remove(stripped)
    parts = {"binary (stripped)": binary}
    parts["assets/"] = tree_bytes(os.path.join(ROOT, "assets"))
    sys.path.insert(0, os.path.join(ROOT, "tools", "scenegen"))
    import minify  # noqa: E402
    compact = tempfile.mkdtemp(prefix="bench-scenes-")
    try:
        parts["scenes/ (compact, as packaged)"] = minify.minify(os.path.join(ROOT, "scenes"), compact)
    finally:
        shutil.rmtree(compact, ignore_errors=True)
    libs, ldd = shipped_libraries(exe)
    parts["shared libraries shipped"] = sum(libs.values())
    if os.path.exists(FONT):
        parts["font"] = os.path.getsize(FONT)
    sprites = tree_bytes(os.path.join(ROOT, "assets", "sprites"))
    sounds = tree_bytes(os.path.join(ROOT, "assets", "sounds"))
    return {"parts": parts, "total": sum(parts.values()), "sprites": sprites, "sounds": sounds,
            "libraries": libs, "scenes_indented": tree_bytes(os.path.join(ROOT, "scenes")),
            "unstripped_binary": os.path.getsize(exe)}


# ---- the report ----------------------------------------------------------------------------------

def fmt_us(v):
    return f"{v / 1000:.2f} ms" if v >= 1000 else f"{v:.0f} µs" if v >= 10 else f"{v:.1f} µs"


def verdict(ok):
    return "reached" if ok else "**not reached**"


def scene_label(r):
    """A measured case's name in the tables: the scene, and the room it runs over if any."""
    return r["scene"] + (f" over {r['over']}" if r["over"] else "")


def make_report(res, args):
    L = []
    w = L.append
    w("# Performance report")
    w("")
    w(f"Written by `bench/run` on {res['when']} ({res['machine']}); release build, headless, software "
      "drawing through SDL's framebuffer path (`SDL_FRAMEBUFFER_ACCELERATION=0`). Every figure has "
      "its baseline measured in the same run; ratios are ours over the baseline. Frame figures are "
      f"over {args.frames} frames after a warm-up of {args.warmup}; the budget is 16.7 ms (60 Hz).")
    w("")
    w("Baselines: a frame of a scene is set against an **empty runtime frame** (the same app, every "
      "subsystem, an empty scene) and against **raw Box2D 2.4** stepping the same bodies (every solid "
      "collider of the scene as a body of its type; triggers kept out of Box2D as ours are, a plain box "
      "tree queried against the world and each other after each step) for as many physics ticks "
      "as one frame holds. A drawn frame is set against a plain SDL2 loop drawing the same images at the "
      "same places.")
    w("")
    rows = [r for r in res["scenes"] if "error" not in r]
    goals = res["goals"]

    w("## Goals")
    w("")
    w("| figure | ours | baseline | ratio | goal | |")
    w("|---|---|---|---|---|---|")
    for g in goals:
        w(f"| {g['figure']} | {g['ours']} | {g['baseline']} | {g['ratio']} | {g['goal']} | {verdict(g['ok'])} |")
    w("")

    w("## One frame of each scene, without drawing")
    w("")
    w("Physics ticks and every hook (input, starts, physics hooks and events, frame hooks, delayed "
      "calls, routines, tweens, animations, audio, the overlay hooks); nothing drawn. Share: median "
      "over the 16.7 ms budget. vs empty: over the empty runtime frame. vs raw Box2D: over raw "
      "Box2D's median step times the ticks per frame, same bodies.")
    w("")
    w("| scene | kind | objects | bodies (sleeping) | at rest median / p99 | share | vs empty | vs raw Box2D | "
      "30 falling median / p99 | share | vs raw Box2D |")
    w("|---|---|---|---|---|---|---|---|---|---|---|")
    for r in rows:
        c = r["counts"]
        tpf = r["physics_ticks_per_frame"]
        raw_rest = r["raw_rest"]["median_us"] * tpf
        raw_fall = r["raw_falling"]["median_us"] * tpf
        name = scene_label(r)
        w(f"| {name} | {r['kind']} | {c['objects']} | {c['bodies']} ({c['sleeping_bodies']}) | "
          f"{fmt_us(r['rest']['median_us'])} / {fmt_us(r['rest']['p99_us'])} | "
          f"{100 * r['rest']['median_us'] / BUDGET_US:.2f}% | "
          f"{r['rest']['median_us'] / r['empty_rest']['median_us']:.1f}x | "
          f"{r['rest']['median_us'] / raw_rest:.1f}x | "
          f"{fmt_us(r['falling']['median_us'])} / {fmt_us(r['falling']['p99_us'])} | "
          f"{100 * r['falling']['median_us'] / BUDGET_US:.2f}% | "
          f"{r['falling']['median_us'] / raw_fall:.1f}x |")
    e = rows[0]["empty_rest"] if rows else None
    if e:
        w("")
        w(f"Empty runtime frame (baseline, from the first scene's process): {fmt_us(e['median_us'])} median, "
          f"{fmt_us(e['p99_us'])} p99. Scenes with fewer than 30 draggable items of their own drop plain "
          "0.6 x 0.6 boxes to make up the 30.")
    w("")

    w("## Our physics tick on each scene's world against raw Box2D")
    w("")
    w("One tick of our layer (transform sync, step, our overlap pass, events and their hooks) against "
      "`b2World::Step` on the same bodies, median per tick.")
    w("")
    w("| scene | bodies in Box2D (sensors) | at rest: ours / raw | ratio | 30 falling: ours / raw | ratio |")
    w("|---|---|---|---|---|---|")
    for r in rows:
        name = scene_label(r)
        w(f"| {name} | {r['raw_bodies']} ({r['raw_sensors']}) | "
          f"{fmt_us(r['ours_physics_rest']['median_us'])} / {fmt_us(r['raw_rest']['median_us'])} | "
          f"{r['ours_physics_rest']['median_us'] / r['raw_rest']['median_us']:.2f}x | "
          f"{fmt_us(r['ours_physics_falling']['median_us'])} / {fmt_us(r['raw_falling']['median_us'])} | "
          f"{r['ours_physics_falling']['median_us'] / r['raw_falling']['median_us']:.2f}x |")
    pb = res["physics_boxes"]
    w("")
    w(f"200 falling + 100 resting boxes, 3,000 steps (`physics_bench`): ours {pb['ours_ms']:.1f} ms, raw "
      f"Box2D {pb['raw_ms']:.1f} ms, ratio **{pb['ratio']:.2f}x** (stages: sync {pb['stages']['sync_ms']:.1f}, "
      f"step {pb['stages']['step_ms']:.1f}, overlaps {pb['stages']['overlaps_ms']:.1f}, events "
      f"{pb['stages']['events_ms']:.1f} ms).")
    w("")
    w("The chalk's ray cast over a blackboard (`blackboard_bench`), per cast: ours (draw-order keys for the "
      "tied hits, in one batch) against the same cast without draw-order keys (baseline), and a key per tied "
      "hit each walking the canvas (the former way):")
    w("")
    w("| case | hits | ours | baseline | ratio | a walk per hit | its ratio |")
    w("|---|---|---|---|---|---|---|")
    for r in res["chalk_cast"]:
        case = r["name"].replace("BM_ChalkCast/", "").split("/min_time")[0]
        w(f"| {case} | {r['hits']:.0f} | {fmt_us(r['ours_us'])} | {fmt_us(r['geometry_us'])} | {r['ratio']:.2f}x | "
          f"{fmt_us(r['per_hit_us'])} | {r['per_hit_ratio']:.0f}x |")
    w("")

    w("## One frame of each scene with drawing")
    w("")
    w("Software renderer, 1500 x 1000 target, every frame drawn in full. Baseline: a plain SDL2 loop drawing "
      "the same images at the same places as the scene's frame (exact-size rasters on whole pixels, opaque "
      "ones copied, unblended clear; `bench/PlainReplay.h`), in the same process.")
    w("")
    w("| scene | draw calls | ours median / p99 | plain median / p99 | ratio median / p99 | share of 16.7 ms (p99) |")
    w("|---|---|---|---|---|---|")
    for r in rows:
        name = scene_label(r)
        d, p = r["draw"], r.get("plain_draw", {})
        if not p.get("n"):
            continue
        w(f"| {name} | {r['counts']['draw_calls']} | {fmt_us(d['median_us'])} / {fmt_us(d['p99_us'])} | "
          f"{fmt_us(p['median_us'])} / {fmt_us(p['p99_us'])} | {d['median_us'] / p['median_us']:.2f}x / "
          f"{d['p99_us'] / p['p99_us']:.2f}x | {100 * d['p99_us'] / BUDGET_US:.0f}% |")
    w("")
    w("In play only what changed since the last presented frame is drawn again (the changed areas, the "
      "whole frame replayed clipped to them); a frame equal to the last is not drawn at all. The same "
      "scenes, as they play by themselves (floating decorations, drifting offer button), no input:")
    w("")
    w("| scene | full redraw median / p99 | in play median / p99 | pixels redrawn (mean share) |")
    w("|---|---|---|---|")
    for r in rows:
        d, q = r["draw"], r.get("draw_in_play", {})
        if not q.get("n"):
            continue
        w(f"| {scene_label(r)} | {fmt_us(d['median_us'])} / {fmt_us(d['p99_us'])} | "
          f"{fmt_us(q['median_us'])} / {fmt_us(q['p99_us'])} | {100 * q.get('redrawn_share', 0):.1f}% |")
    rv = res["renderer"]
    w("")
    w(f"Our renderer against a plain SDL2 loop drawing the same 300 textures at the same places "
      f"(`render_bench`): ours {rv['ours_ms']:.2f} ms, plain {rv['plain_ms']:.2f} ms, ratio **{rv['ratio']:.2f}x**.")
    w("")

    wf = res.get("window", {})
    if "rest" in wf:
        w("## In a real window (Xvfb)")
        w("")
        w(f"Each process measured for {wf['seconds']} s after 5 s to settle: CPU share of one core, the loop's "
          "frames a second and the frames actually presented. Baseline: a blank SDL2 window with the game's "
          "renderer flags, capped at the display rate (`blank_window`), in the same run.")
        w("")
        w("| process | CPU (each run) | loop frames/s | presented/s |")
        w("|---|---|---|---|")
        for label, runs in wf["rest"].items():
            cpu = ", ".join("%.1f%%" % x["cpu_pct"] for x in runs)
            loop = ", ".join("%.1f" % (x["loop_fps"] or 0) for x in runs)
            shown = ", ".join("%.1f" % (x["presented_fps"] or 0) for x in runs)
            w(f"| {label} | {cpu} | {loop} | {shown} |")
        w("")
        for label, v in wf.get("start", {}).items():
            w(f"- start to first frame in a window, {label}: {v['median_ms']:.1f} ms median "
              f"({v['min_ms']:.1f} / {v['max_ms']:.1f})")
        w("")
    w("## Start-up, memory, size")
    w("")
    st = res["start"]
    w(f"Whole process, launch to the first drawn frame, median of {args.start_runs} runs (min / max):")
    w("")
    w("| start | median | min / max | vs plain SDL2 start |")
    w("|---|---|---|---|")
    for k in ("loading screen", "loading screen (cold)", "main menu", "main menu (cold)", "baseline"):
        v = st[k]
        label = "plain SDL2 program (baseline)" if k == "baseline" else k
        w(f"| {label} | {v['median_ms']:.1f} ms | {v['min_ms']:.1f} / {v['max_ms']:.1f} ms | "
          f"{v['median_ms'] / st['baseline']['median_ms']:.1f}x |")
    w("")
    w("Warm: a start whose raster cache (big vector rasters kept in the data folder) an earlier start "
      "filled, as every start after the first. Cold: a new data folder each run, as the first start "
      "after installing. The main menu is started directly (`--scene 1.MainMenu`); in play it follows "
      "the loading screen, whose bar fills for 7 seconds by design.")
    w("")
    m = res["memory"]
    w(f"Peak resident memory in the busiest room ({m['scene']}, most objects), {args.mem_frames} drawn "
      f"frames: **{m['peak_bytes'] / MIB:.1f} MiB**; the plain SDL2 program: {m['baseline_bytes'] / MIB:.1f} MiB.")
    w("")
    s, old = res["size"], res.get("size_shared")
    if "zip" in s:
        w(f"The whole package: the folder `tools/package.sh` writes (`{s['folder']}`), as an install holds it. "
          "The libraries are built from Debian's source packages with only what the game uses and linked in "
          "statically, size-optimised with link-time optimisation and unused sections dropped; the data is "
          "reduced at package time (compact scenes, minified SVG, fonts cut to the texts of every language). "
          "Left to the system: " + (", ".join(s["system"]) or "nothing") + ".")
        w("")
        w("| part | size |")
        w("|---|---|")
        for k, v in s["parts"].items():
            w(f"| {k} | {v / 1e6:.3f} MB |")
        w(f"| **installed, total** | **{s['total'] / 1e6:.2f} MB** |")
        w(f"| download: the folder as a zip (deflate, level 9) | {s['zip'] / 1e6:.2f} MB |")
        w("")
        if s.get("in_binary"):
            w("What each library left in the binary (from the link map; the game's own code is one "
              "link-time-optimised unit):")
            w("")
            w("| in the binary | size |")
            w("|---|---|")
            for k, v in sorted(s["in_binary"].items(), key=lambda kv: -kv[1]):
                if v >= 1000:
                    w(f"| {k} | {v / 1e6:.3f} MB |")
            w("")
    if old:
        w(f"Counted the former way (the release binary `{old['build']}` stripped, Debian's shared libraries "
          + ", ".join(sorted(old.get("libraries", {}))) + ", the full DejaVu Sans Bold, assets as in the "
          "repository, compact scenes):")
        w("")
        w("| part | size |")
        w("|---|---|")
        for k, v in old["parts"].items():
            w(f"| {k} | {v / 1e6:.2f} MB |")
        w(f"| **total** | **{old['total'] / 1e6:.2f} MB** |")
        w("")
    errors = [r for r in res["scenes"] if "error" in r]
    if errors:
        w("## Scenes that could not be measured")
        w("")
        for r in errors:
            w(f"- {r['scene']}: {r['error']}")
        w("")
    web = os.path.join(ROOT, "bench", "web-report.md")
    if os.path.exists(web):
        with open(web, encoding="utf-8") as f:
            w(f.read().rstrip())
            w("")
    if os.path.exists(os.path.join(ROOT, "bench", "notes.md")):
        with open(os.path.join(ROOT, "bench", "notes.md"), encoding="utf-8") as f:
            w(f.read().rstrip())
            w("")
    w("![figures](report.svg)")
    w("")
    return "\n".join(L)


def goals_of(res):
    rows = [r for r in res["scenes"] if "error" not in r]
    rooms = [r for r in rows if r["kind"] == "room"]
    G = []

    def add(figure, ours, baseline, ratio, goal, ok):
        G.append({"figure": figure, "ours": ours, "baseline": baseline, "ratio": ratio, "goal": goal, "ok": ok})

    if rooms:
        worst = max(rooms, key=lambda r: r["rest"]["median_us"])
        add(f"room frame at rest, no drawing (worst: {worst['scene']})", fmt_us(worst["rest"]["median_us"]),
            "16.7 ms budget", f"{100 * worst['rest']['median_us'] / BUDGET_US:.2f}%", "< 2%",
            worst["rest"]["median_us"] < 0.02 * BUDGET_US)
        worst = max(rooms, key=lambda r: r["falling"]["median_us"])
        add(f"room frame, 30 falling (worst: {worst['scene']})", fmt_us(worst["falling"]["median_us"]),
            "16.7 ms budget", f"{100 * worst['falling']['median_us'] / BUDGET_US:.2f}%", "< 5%",
            worst["falling"]["median_us"] < 0.05 * BUDGET_US)
        worst = max(rooms, key=lambda r: r["ours_physics_rest"]["median_us"] / r["raw_rest"]["median_us"])
        ratio = worst["ours_physics_rest"]["median_us"] / worst["raw_rest"]["median_us"]
        add(f"room at rest, physics tick vs raw Box2D with the same sleeping sensors (worst: {worst['scene']}, "
            f"{worst['raw_sensors']} sensors)", fmt_us(worst["ours_physics_rest"]["median_us"]),
            fmt_us(worst["raw_rest"]["median_us"]), f"{ratio:.2f}x", "<= 2x", ratio <= 2.0)
        worst = max(rooms, key=lambda r: r["ours_physics_falling"]["median_us"] / r["raw_falling"]["median_us"])
        ratio = worst["ours_physics_falling"]["median_us"] / worst["raw_falling"]["median_us"]
        add(f"physics tick on a real room, 30 falling (worst: {worst['scene']})",
            fmt_us(worst["ours_physics_falling"]["median_us"]), fmt_us(worst["raw_falling"]["median_us"]),
            f"{ratio:.2f}x", "<= 1.15x", ratio <= 1.15)
    pb = res["physics_boxes"]
    add("physics, 200 falling + 100 resting boxes", f"{pb['ours_ms']:.1f} ms", f"{pb['raw_ms']:.1f} ms",
        f"{pb['ratio']:.2f}x", "<= 1.10x", pb["ratio"] <= 1.10)
    rv = res["renderer"]
    add("renderer vs plain SDL2 loop", f"{rv['ours_ms']:.2f} ms", f"{rv['plain_ms']:.2f} ms", f"{rv['ratio']:.2f}x",
        "<= 1.25x", rv["ratio"] <= 1.25)
    st = res["start"]
    for k in ("loading screen", "main menu", "loading screen (cold)", "main menu (cold)"):
        add(f"start to first frame: {k}", f"{st[k]['median_ms']:.1f} ms", f"{st['baseline']['median_ms']:.1f} ms",
            f"{st[k]['median_ms'] / st['baseline']['median_ms']:.1f}x", "< 100 ms", st[k]["median_ms"] < 100)
    drawn = [r for r in rows if r.get("plain_draw", {}).get("n")]
    if drawn:
        worst = max(drawn, key=lambda r: r["draw"]["median_us"] / r["plain_draw"]["median_us"])
        ratio = worst["draw"]["median_us"] / worst["plain_draw"]["median_us"]
        add(f"drawn frame vs plain SDL2 loop, median (worst: {scene_label(worst)})",
            fmt_us(worst["draw"]["median_us"]), fmt_us(worst["plain_draw"]["median_us"]), f"{ratio:.2f}x",
            "<= 1.25x", ratio <= 1.25)
        worst = max(drawn, key=lambda r: r["draw"]["p99_us"] / r["plain_draw"]["p99_us"])
        ratio = worst["draw"]["p99_us"] / worst["plain_draw"]["p99_us"]
        add(f"drawn frame vs plain SDL2 loop, p99 (worst: {scene_label(worst)})",
            fmt_us(worst["draw"]["p99_us"]), fmt_us(worst["plain_draw"]["p99_us"]), f"{ratio:.2f}x",
            "<= 1.25x", ratio <= 1.25)
    if rows:
        worst = max(rows, key=lambda r: r["draw"]["median_us"])
        add(f"drawn frame, median (worst: {scene_label(worst)})", fmt_us(worst["draw"]["median_us"]),
            "half the 16.7 ms budget", f"{worst['draw']['median_us'] / BUDGET_US:.2f} of budget", "< 0.5",
            worst["draw"]["median_us"] < 0.5 * BUDGET_US)
        worst = max(rows, key=lambda r: r["draw"]["p99_us"])
        add(f"drawn frame, p99 (worst: {scene_label(worst)})", fmt_us(worst["draw"]["p99_us"]),
            "half the 16.7 ms budget", f"{worst['draw']['p99_us'] / BUDGET_US:.2f} of budget", "< 0.5",
            worst["draw"]["p99_us"] < 0.5 * BUDGET_US)
    played = [r for r in rows if r.get("draw_in_play", {}).get("n")]
    if played:
        worst = max(played, key=lambda r: r["draw_in_play"]["median_us"])
        add(f"drawn frame in play, only changes redrawn, median (worst: {scene_label(worst)})",
            fmt_us(worst["draw_in_play"]["median_us"]), "half the 16.7 ms budget",
            f"{worst['draw_in_play']['median_us'] / BUDGET_US:.2f} of budget", "< 0.5",
            worst["draw_in_play"]["median_us"] < 0.5 * BUDGET_US)
    wf = res.get("window", {})
    if "rest" in wf and "blank window" in wf["rest"]:
        blank = wf["rest"]["blank window"]
        bcpu = statistics.median(x["cpu_pct"] for x in blank)
        bfps = statistics.median(x["presented_fps"] or 0 for x in blank)
        for label, _ in REST_SCENES:
            runs = wf["rest"].get(label, [])
            if not runs:
                continue
            cpu = statistics.median(x["cpu_pct"] for x in runs)
            spread = f" ({min(x['cpu_pct'] for x in runs):.1f}-{max(x['cpu_pct'] for x in runs):.1f})"
            add(f"CPU at rest in a window, {label}", f"{cpu:.1f}%{spread}", f"{bcpu:.1f}% blank window",
                f"{cpu / bcpu:.2f}x" if bcpu > 0 else "-", "<= 1.25x", bcpu > 0 and cpu <= 1.25 * bcpu)
            loop = statistics.median(x["loop_fps"] or 0 for x in runs)
            shown = statistics.median(x["presented_fps"] or 0 for x in runs)
            add(f"frame rate at rest in a window, {label} (loop; presented {shown:.1f}/s)", f"{loop:.1f}/s",
                f"{bfps:.1f}/s blank window", f"{loop / bfps:.2f}x" if bfps > 0 else "-", "<= 1.2x",
                bfps > 0 and loop <= 1.2 * bfps)
        bmem = [x["peak_bytes"] for x in blank if x.get("peak_bytes")]
        hmem = [x["peak_bytes"] for x in wf["rest"].get("hall", []) if x.get("peak_bytes")]
        if bmem and hmem:
            b, h = statistics.median(bmem), statistics.median(hmem)
            add("peak memory in a window, hall",
                f"{h / MIB:.1f} MiB ({min(hmem) / MIB:.0f}-{max(hmem) / MIB:.0f})",
                f"{b / MIB:.1f} MiB blank window", f"{h / b:.2f}x", "<= 1.3x", h <= 1.3 * b)
    if "start" in wf and "blank window" in wf["start"]:
        b = wf["start"]["blank window"]["median_ms"]
        o = wf["start"]["loading screen"]
        add("start to first frame in a window (cold)", f"{o['median_ms']:.1f} ms ({o['min_ms']:.0f}-{o['max_ms']:.0f})",
            f"{b:.1f} ms blank window", f"{o['median_ms'] / b:.2f}x", "<= 1.25x", o["median_ms"] <= 1.25 * b)
        if "loading screen, package build" in wf["start"]:
            o = wf["start"]["loading screen, package build"]
            add("start to first frame in a window (cold), package build",
                f"{o['median_ms']:.1f} ms ({o['min_ms']:.0f}-{o['max_ms']:.0f})", f"{b:.1f} ms blank window",
                f"{o['median_ms'] / b:.2f}x", "<= 1.25x", o["median_ms"] <= 1.25 * b)
    m = res["memory"]
    add(f"peak memory, busiest room ({m['scene']})", f"{m['peak_bytes'] / MIB:.1f} MiB",
        f"{m['baseline_bytes'] / MIB:.1f} MiB", f"{m['peak_bytes'] / m['baseline_bytes']:.1f}x", "< 64 MiB",
        m["peak_bytes"] < 64 * MIB)
    s = res["size"]
    zipped = f"; zip {s['zip'] / 1e6:.2f} MB" if "zip" in s else ""
    add(f"whole package, installed (binary with its libraries, assets, compact scenes, fonts{zipped})",
        f"{s['total'] / 1e6:.2f} MB", "8 MB budget", f"{s['total'] / 8e6:.2f}", "< 8 MB", s["total"] < 8e6)
    return G


# ---- the plot ------------------------------------------------------------------------------------

def esc(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def svg_plot(res):
    """Horizontal bars, one panel per figure: ours against its baseline, the ratio beside."""
    rows = [r for r in res["scenes"] if "error" not in r]
    panels = []

    def label(r):
        return r["scene"] + (" (game)" if r["over"] else "")

    panels.append(("Frame without drawing, at rest (median, µs; baseline: empty runtime frame)",
                   [(label(r), r["rest"]["median_us"], r["empty_rest"]["median_us"]) for r in rows]))
    panels.append(("Frame without drawing, 30 falling (median, µs; baseline: raw Box2D, same bodies)",
                   [(label(r), r["falling"]["median_us"], r["raw_falling"]["median_us"] * r["physics_ticks_per_frame"])
                    for r in rows]))
    panels.append(("Physics tick on the scene's world (median, µs; baseline: raw Box2D)",
                   [(label(r), r["ours_physics_falling"]["median_us"], r["raw_falling"]["median_us"]) for r in rows]))
    panels.append(("Frame with drawing (median, ms; baseline: plain SDL2 loop, same images and places)",
                   [(label(r), r["draw"]["median_us"] / 1000, r.get("plain_draw", {}).get("median_us", 0) / 1000)
                    for r in rows]))
    pb, rv, st, m, s = res["physics_boxes"], res["renderer"], res["start"], res["memory"], res["size"]
    panels.append(("Engine figures (ours vs baseline)", [
        ("physics 200+100 boxes, ms", pb["ours_ms"], pb["raw_ms"]),
        ("renderer 300 sprites, ms", rv["ours_ms"], rv["plain_ms"]),
        ("start: loading screen, ms", st["loading screen"]["median_ms"], st["baseline"]["median_ms"]),
        ("start: main menu, ms", st["main menu"]["median_ms"], st["baseline"]["median_ms"]),
        ("start, cold: loading screen, ms", st["loading screen (cold)"]["median_ms"], st["baseline"]["median_ms"]),
        ("start, cold: main menu, ms", st["main menu (cold)"]["median_ms"], st["baseline"]["median_ms"]),
        ("peak memory, MiB", m["peak_bytes"] / MIB, m["baseline_bytes"] / MIB),
        ("whole package installed, MB (baseline: 8 MB budget)", s["total"] / 1e6, 8.0),
    ]))
    W, left, barw, bh = 1000, 330, 520, 9
    y = 40
    out = []
    for title, items in panels:
        out.append(f'<text x="10" y="{y}" font-size="14" font-weight="bold">{esc(title)}</text>')
        y += 12
        top = max([max(a, b) for _, a, b in items] + [1e-9])
        for name, ours, base in items:
            out.append(f'<text x="{left - 6}" y="{y + 13}" font-size="11" text-anchor="end">{esc(name)}</text>')
            out.append(f'<rect x="{left}" y="{y + 2}" width="{barw * ours / top:.1f}" height="{bh}" fill="#e4572e"/>')
            out.append(f'<rect x="{left}" y="{y + 2 + bh}" width="{barw * base / top:.1f}" height="{bh}" fill="#76b041"/>')
            ratio = ours / base if base > 0 else 0
            out.append(f'<text x="{left + barw + 8}" y="{y + 14}" font-size="11">{ours:.3g} vs {base:.3g}  ({ratio:.2f}x)</text>')
            y += 2 * bh + 6
        y += 22
    legend = (f'<rect x="{left}" y="8" width="12" height="10" fill="#e4572e"/><text x="{left + 16}" y="17" font-size="11">ours</text>'
              f'<rect x="{left + 60}" y="8" width="12" height="10" fill="#76b041"/><text x="{left + 76}" y="17" font-size="11">baseline</text>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{y}" font-family="sans-serif">'
            f'<rect width="100%" height="100%" fill="white"/>{legend}' + "".join(out) + "</svg>\n")


WEB_HEADING = "## In the browser"


def splice_web(out):
    """Puts a fresh bench/web-report.md in place of report.md's browser section (or before the notes),
    leaving the native figures of the last full run as they are."""
    with open(os.path.join(ROOT, "bench", "web-report.md"), encoding="utf-8") as f:
        web = f.read().rstrip() + "\n\n"
    when = datetime.datetime.now().strftime("%Y-%m-%d %H:%M")
    web += (f"(This section measured {when} by `bench/run --web-only`; the others come from the last "
            "full run.)\n\n")
    path = os.path.join(out, "report.md")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    start = text.find(WEB_HEADING)
    if start >= 0:
        end = text.find("\n## ", start + 1)
        end = len(text) if end < 0 else end + 1
    else:
        notes_path = os.path.join(ROOT, "bench", "notes.md")
        first_note = open(notes_path, encoding="utf-8").readline() if os.path.exists(notes_path) else ""
        start = text.find(first_note) if first_note.strip() else -1
        if start < 0:
            start = text.find("![figures]")
        if start < 0:
            start = len(text)
        end = start
    with open(path, "w", encoding="utf-8") as f:
        f.write(text[:start] + web + text[end:])
    jpath = os.path.join(out, "report.json")
    with open(jpath, encoding="utf-8") as f:
        res = json.load(f)
    with open(os.path.join(ROOT, "bench", "web-report.json"), encoding="utf-8") as f:
        res["web"] = json.load(f)
    with open(jpath, "w", encoding="utf-8") as f:
        json.dump(res, f, indent=1)
    progress(f"wrote the browser section of {os.path.relpath(path, ROOT)}")
    return 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--web-only", action="store_true",
                    help="replace only the browser section (from bench/web-report.md) in the report")
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    ap.add_argument("--frames", type=int, default=600)
    ap.add_argument("--warmup", type=int, default=120)
    ap.add_argument("--start-runs", type=int, default=20)
    ap.add_argument("--mem-frames", type=int, default=600)
    ap.add_argument("--scenes", help="comma-separated: measure only these scenes (quick look)")
    ap.add_argument("--package", default=os.path.join(ROOT, "build", "package"),
                    help="tools/package.sh's build: its dist/ folder is measured for size")
    ap.add_argument("--rest-seconds", type=int, default=20, help="CPU at rest in a window: seconds measured")
    ap.add_argument("--rest-repeats", type=int, default=2)
    ap.add_argument("--out", default=os.path.join(ROOT, "bench"))
    args = ap.parse_args()
    if args.web_only:
        return splice_web(args.out)

    listing = subprocess.run([os.path.join(args.build, "bench", "scene_bench"), "--list"], cwd=ROOT,
                             env=env(), capture_output=True, text=True, check=True)
    games = {int(k): v for k, v in json.loads(listing.stdout)["games"].items()}
    cases, host = plan_cases(games)
    if args.scenes:
        keep = set(args.scenes.split(","))
        cases = [c for c in cases if c[1] in keep]
    res = {"when": datetime.datetime.now().strftime("%Y-%m-%d %H:%M"),
           "machine": f"{platform.machine()}, {os.cpu_count()} cores, {platform.platform()}",
           "host": host, "scenes": []}
    for i, (kind, scene, over, game) in enumerate(cases):
        progress(f"scene {i + 1}/{len(cases)}: {scene}" + (f" over {over}" if over else ""))
        r = run_scene(args.build, kind, scene, over, game, args.frames, args.warmup)
        if "error" in r:
            progress(f"  failed: {r['error']}")
        else:
            progress(f"  rest {fmt_us(r['rest']['median_us'])}, falling {fmt_us(r['falling']['median_us'])}, "
                     f"drawn {fmt_us(r['draw']['median_us'])}")
        res["scenes"].append(r)
    progress("physics: 200 falling + 100 resting boxes against raw Box2D")
    res["physics_boxes"] = physics_boxes(args.build)
    progress("the chalk's ray cast over a blackboard of dots")
    res["chalk_cast"] = chalk_cast(args.build)
    progress("renderer against a plain SDL2 loop")
    res["renderer"] = renderer_vs_plain(args.build)
    progress(f"start to first frame, {args.start_runs} runs each")
    res["start"] = start_times(args.build, args.start_runs)
    progress("in a real window (Xvfb): at rest and start to first frame")
    res["window"] = window_figures(args.build, args.rest_seconds, max(3, args.start_runs // 4),
                                   args.rest_repeats, os.path.join(args.package, "dist", "hospital"))
    rooms = [r for r in res["scenes"] if r.get("kind") == "room" and "error" not in r]
    busiest = max(rooms, key=lambda r: r["counts"]["objects"])["scene"] if rooms else "1.MainMenu"
    progress(f"peak memory in {busiest}")
    res["memory"] = peak_memory(args.build, busiest, args.mem_frames)
    dist = os.path.join(args.package, "dist")
    # The former count beside the package's: the release binary with Debian's shared libraries.
    res["size_shared"] = installed_size(args.build)
    res["size_shared"]["build"] = os.path.relpath(args.build, ROOT)
    if os.path.exists(os.path.join(dist, "hospital")):
        res["size"] = package_size(dist, os.path.join(args.package, "hospital.map"))
    else:
        progress(f"no package in {dist} (tools/package.sh writes it): the release build is counted")
        res["size"] = res["size_shared"]
    res["goals"] = goals_of(res)
    web_json = os.path.join(ROOT, "bench", "web-report.json")
    if os.path.exists(os.path.join(ROOT, "bench", "web-report.md")) and os.path.exists(web_json):
        with open(web_json, encoding="utf-8") as f:
            res["web"] = json.load(f)

    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, "report.json"), "w", encoding="utf-8") as f:
        json.dump(res, f, indent=1)
    with open(os.path.join(args.out, "report.md"), "w", encoding="utf-8") as f:
        f.write(make_report(res, args))
    with open(os.path.join(args.out, "report.svg"), "w", encoding="utf-8") as f:
        f.write(svg_plot(res))
    progress(f"wrote {os.path.relpath(os.path.join(args.out, 'report.md'), ROOT)} and report.svg")
    for g in res["goals"]:
        progress(f"  {g['figure']}: {g['ours']} vs {g['baseline']} ({g['ratio']}; goal {g['goal']}) "
                 f"{'ok' if g['ok'] else 'NOT REACHED'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
