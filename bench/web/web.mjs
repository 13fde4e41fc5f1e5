// The browser figures, each against the blank SDL2 page built with the same toolchain and
// flags (build/web-bench): what a first visit downloads (raw and gzip), the time from
// navigation to the first drawn frame and the processor a room at rest costs (the whole
// browser: page, GPU process and all), both with the browser pinned to one and to two cores,
// and a room's frame time. Writes bench/web-report.md and bench/web-report.json. Headless
// chromium draws WebGL on the processor (SwiftShader), so only the ratios carry over to a phone.
//
//   node bench/web/web.mjs [--runs N] [--frames N] [--scene NAME] [--rest-scene NAME]
//                          [--rest-seconds S]
// HOSPITAL_WEB_BENCH_CPUS=A,B: the two cores to pin to (default: the last two this process may use).
// HOSPITAL_WEB_BENCH_GAME=DIR: the build to measure (default build/web; another tree's, to compare).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const require = createRequire(path.join(root, 'tests/web/package.json'));
const puppeteer = require('puppeteer-core');
const argv = process.argv.slice(2);
const opt = (name, def) => { const i = argv.indexOf(name); return i >= 0 ? argv[i + 1] : def; };
const runs = Number(opt('--runs', 5));
const frames = Number(opt('--frames', 240));
const room = opt('--scene', '4.Nursery');
const restRoom = opt('--rest-scene', '2.MainScene');
const restSeconds = Number(opt('--rest-seconds', 8));
const port = Number(process.env.HOSPITAL_WEB_BENCH_PORT || 8228);

const sizes = (dir, files) => files.map((f) => {
  const data = fs.readFileSync(path.join(dir, f));
  return { file: f, raw: data.length, gzip: zlib.gzipSync(data, { level: 9 }).length };
});
const gameDir = path.resolve(process.env.HOSPITAL_WEB_BENCH_GAME || path.join(root, 'build/web'));
const game = sizes(gameDir,
  ['index.html', 'page.js', 'hospital.js', 'hospital.wasm', 'hospital.data', 'sw.js',
   'manifest.webmanifest', 'icon-192.png']);
const blank = sizes(path.join(root, 'build/web-bench'), ['index.html', 'blank.js', 'blank.wasm']);
const sum = (list, k) => list.reduce((a, b) => a + b[k], 0);

// One server, one port: the game at /, the blank page at /blank/.
const servers = [spawn('python3', [path.join(root, 'tools/web/serve.py'), gameDir, String(port),
                                   '--mount', `/blank=${path.join(root, 'build/web-bench')}`, '-q'],
                       { stdio: 'inherit' })];
await new Promise((r) => setTimeout(r, 800));

// The cores the browser is pinned to: taskset around chromium, so that every process it starts
// (page, GPU, utility) inherits them.
function allowedCpus() {
  const line = fs.readFileSync('/proc/self/status', 'utf8').match(/Cpus_allowed_list:\s*(\S+)/)[1];
  const cpus = [];
  for (const part of line.split(',')) {
    const [a, b] = part.split('-').map(Number);
    for (let c = a; c <= (b ?? a); c++) cpus.push(c);
  }
  return cpus;
}
const pinned = (process.env.HOSPITAL_WEB_BENCH_CPUS || allowedCpus().slice(-2).join(','))
  .split(',').map(Number);
const wrapperDir = fs.mkdtempSync(path.join(os.tmpdir(), 'hospital-bench-bin-'));
function chromiumOn(cores) {
  const file = path.join(wrapperDir, `chromium-${cores}`);
  fs.writeFileSync(file, `#!/bin/sh\nexec taskset -c ${pinned.slice(0, cores).join(',')} ` +
                         `/usr/bin/chromium "$@"\n`, { mode: 0o755 });
  return file;
}

// Processor time (user and system, in clock ticks) of a process and all its descendants.
function treeTicks(rootPid) {
  const parent = new Map(), ticks = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const s = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const f = s.slice(s.lastIndexOf(')') + 2).split(' ');  // from the state on (field 3)
      parent.set(Number(d), Number(f[1]));
      ticks.set(Number(d), Number(f[11]) + Number(f[12]));
    } catch { /* gone meanwhile */ }
  }
  let sum = 0;
  for (const [pid, t] of ticks) {
    let p = pid;
    for (let hops = 0; p > 1 && p !== rootPid && hops < 64; hops++) p = parent.get(p) ?? 0;
    if (p === rootPid) sum += t;
  }
  return sum;
}
const clockTicks = 100;  // USER_HZ on Linux

const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');

// One fresh profile per run: nothing cached, as on a first visit.
// `cores`: pinned to that many (0: not pinned). `rest`: a scene name ('' for the blank page) to
// wait for, then the browser's processor share and the page's frame rate over restSeconds.
async function measure(url, sceneWanted, cores = 0, rest = undefined) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hospital-bench-'));
  const browser = await puppeteer.launch({ executablePath: cores ? chromiumOn(cores) : '/usr/bin/chromium',
                                           headless: true, args, userDataDir: profile });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.hospital && hospital.status === 'running' &&
                                     Module._hospital_frames() > 0, { timeout: 120000, polling: 'raf' });
    // From the navigation's start to the end of the first frame's step, on the page's clock.
    const first = await page.evaluate(() => performance.now());
    let work = null;
    if (sceneWanted !== undefined) {
      if (sceneWanted) {
        await page.waitForFunction((s) => UTF8ToString(Module._hospital_scene()) === s,
                                   { timeout: 120000 }, sceneWanted);
      }
      await new Promise((r) => setTimeout(r, 1500));  // the room settles
      // Sampled at each animation frame, so the spread is per frame, not per run.
      work = await page.evaluate(async (n) => {
        const steps = [], intervals = [];
        let f = Module._hospital_frames(), w = Module._hospital_work_ms(), t = performance.now();
        while (steps.length < n) {
          await new Promise((r) => requestAnimationFrame(r));
          const f1 = Module._hospital_frames(), w1 = Module._hospital_work_ms(), t1 = performance.now();
          if (f1 > f) {
            steps.push((w1 - w) / (f1 - f));
            intervals.push((t1 - t) / (f1 - f));
            f = f1; w = w1; t = t1;
          }
        }
        return { steps, intervals };
      }, frames);
    }
    let idle = null;
    if (rest !== undefined) {
      if (rest) {
        await page.waitForFunction((s) => UTF8ToString(Module._hospital_scene()) === s,
                                   { timeout: 120000 }, rest);
      }
      await new Promise((r) => setTimeout(r, 3000));  // the room settles, its rasters are made
      const pid = browser.process().pid;
      const f0 = await page.evaluate(() => Module._hospital_frames());
      const c0 = treeTicks(pid), t0 = process.hrtime.bigint();
      await new Promise((r) => setTimeout(r, restSeconds * 1000));
      const c1 = treeTicks(pid), t1 = process.hrtime.bigint();
      const f1 = await page.evaluate(() => Module._hospital_frames());
      const seconds = Number(t1 - t0) / 1e9;
      idle = { cpu: 100 * (c1 - c0) / clockTicks / seconds, fps: (f1 - f0) / seconds };
    }
    return { first, work, idle };
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

const quantile = (xs, q) => { const s = [...xs].sort((a, b) => a - b);
                              return s[Math.min(s.length - 1, Math.floor(q * s.length))]; };
const median = (xs) => quantile(xs, 0.5);
const spread = (xs) => ({ mean: xs.reduce((a, b) => a + b, 0) / xs.length, median: median(xs), p10: quantile(xs, 0.1), p90: quantile(xs, 0.9),
                          min: Math.min(...xs), max: Math.max(...xs) });
// Interleaved rounds, the game then the blank page, on two cores and then on one.
const gameUrl = `http://127.0.0.1:${port}/`, blankUrl = `http://127.0.0.1:${port}/blank/`;
const pinnedRuns = {};
for (const cores of [2, 1]) {
  const m = pinnedRuns[cores] = { gameStart: [], blankStart: [], gameRest: [], blankRest: [] };
  for (let i = 0; i < runs; i++) {
    console.log(`[bench] browser on ${cores} core(s), round ${i + 1} of ${runs}`);
    m.gameStart.push((await measure(`${gameUrl}?fresh&nosw`, undefined, cores)).first);
    m.blankStart.push((await measure(blankUrl, undefined, cores)).first);
    m.gameRest.push((await measure(`${gameUrl}?nosw&scene=${restRoom}`, undefined, cores, restRoom)).idle);
    m.blankRest.push((await measure(blankUrl, undefined, cores, '')).idle);
  }
}
const gameRoom = await measure(`http://127.0.0.1:${port}/?nosw&scene=${room}`, room);
const blankRoom = await measure(blankUrl, '');
servers.forEach((s) => s.kill());
fs.rmSync(wrapperDir, { recursive: true, force: true });

const res = {
  download: { game, blank, gameRaw: sum(game, 'raw'), gameGzip: sum(game, 'gzip'),
              blankRaw: sum(blank, 'raw'), blankGzip: sum(blank, 'gzip') },
  cpus: pinned,
  firstFrameMs: Object.fromEntries(Object.entries(pinnedRuns).map(([cores, m]) => [cores, {
    game: spread(m.gameStart), blank: spread(m.blankStart), runs,
    gameRuns: m.gameStart, blankRuns: m.blankStart }])),
  rest: Object.fromEntries(Object.entries(pinnedRuns).map(([cores, m]) => [cores, {
    scene: restRoom, seconds: restSeconds, runs,
    game: { cpu: spread(m.gameRest.map((x) => x.cpu)), fps: spread(m.gameRest.map((x) => x.fps)) },
    blank: { cpu: spread(m.blankRest.map((x) => x.cpu)), fps: spread(m.blankRest.map((x) => x.fps)) },
    gameRuns: m.gameRest, blankRuns: m.blankRest }])),
  frame: { scene: room, frames,
           game: { step: spread(gameRoom.work.steps), interval: spread(gameRoom.work.intervals) },
           blank: { step: spread(blankRoom.work.steps), interval: spread(blankRoom.work.intervals) } },
};
fs.writeFileSync(path.join(root, 'bench/web-report.json'), JSON.stringify(res, null, 2) + '\n');
const mb = (b) => (b / 1e6).toFixed(2) + ' MB';
const r = (a, b) => (a / b).toFixed(1) + 'x';
const L = [];
const ms = (x, d = 2) => x.toFixed(d) + ' ms';
const span = (x, lo, hi, d = 2) => `${lo.toFixed(d)} to ${hi.toFixed(d)} ms`;
const ff = res.firstFrameMs, fr = res.frame;
L.push('## In the browser (headless chromium, WebGL on the processor)', '');
L.push('| figure | game | blank SDL2 page | ratio | spread (game; blank) | goal |',
       '|---|---|---|---|---|---|');
L.push(`| first visit's download, gzip | ${mb(res.download.gameGzip)} | ${mb(res.download.blankGzip)} | ` +
       `${r(res.download.gameGzip, res.download.blankGzip)} | none: the same bytes each run | under 5 MB: ` +
       `${res.download.gameGzip < 5e6 ? 'met' : 'NOT met'} |`);
L.push(`| first visit's download, raw | ${mb(res.download.gameRaw)} | ${mb(res.download.blankRaw)} | ` +
       `${r(res.download.gameRaw, res.download.blankRaw)} | none | |`);
const pct = (x) => x.toFixed(0) + '%';
const fps = (x) => x.toFixed(1) + ' fps';
for (const cores of ['2', '1']) {
  const f = ff[cores], z = res.rest[cores];
  const on = `${cores} core${cores === '1' ? '' : 's'}`;
  L.push(`| navigation to the first drawn frame, ${on} (median of ${runs} fresh profiles) | ` +
         `${ms(f.game.median, 0)} | ${ms(f.blank.median, 0)} | ${r(f.game.median, f.blank.median)} | ` +
         `min to max: ${span(f.game, f.game.min, f.game.max, 0)}; ${span(f.blank, f.blank.min, f.blank.max, 0)} | ` +
         `<= 2x: ${f.game.median <= 2 * f.blank.median ? 'met' : 'NOT met'} |`);
  const restGoal = cores === '2'
    ? `<= 1.5x: ${z.game.cpu.median <= 1.5 * z.blank.cpu.median ? 'met' : 'NOT met'}` : '';
  L.push(`| ${z.scene} at rest, the whole browser's processor, ${on} (median of ${runs} runs of ` +
         `${z.seconds} s) | ${pct(z.game.cpu.median)} | ${pct(z.blank.cpu.median)} | ` +
         `${r(z.game.cpu.median, z.blank.cpu.median)} | min to max: ${pct(z.game.cpu.min)} to ` +
         `${pct(z.game.cpu.max)}; ${pct(z.blank.cpu.min)} to ${pct(z.blank.cpu.max)} | ${restGoal} |`);
  L.push(`| ${z.scene} at rest, animation frames, ${on} (median) | ${fps(z.game.fps.median)} | ` +
         `${fps(z.blank.fps.median)} | ${r(z.game.fps.median, z.blank.fps.median)} | min to max: ` +
         `${fps(z.game.fps.min)} to ${fps(z.game.fps.max)}; ${fps(z.blank.fps.min)} to ` +
         `${fps(z.blank.fps.max)} | ${cores === '1' ? `at least the blank page's: ${z.game.fps.median >= z.blank.fps.median - 0.5 ? 'met' : 'NOT met'}` : ''} |`);
}
// The page's clock moves in steps of 0.1 ms, so the step's figure is the mean (a median of
// such readings is a multiple of 0.1 ms).
L.push(`| ${room}: the step of a frame (mean of ${frames} frames) | ${ms(fr.game.step.mean)} | ` +
       `${ms(fr.blank.step.mean)} | ${r(fr.game.step.mean, fr.blank.step.mean)} | ` +
       `p10 to p90: ${span(0, fr.game.step.p10, fr.game.step.p90)}; ${span(0, fr.blank.step.p10, fr.blank.step.p90)} | |`);
L.push(`| ${room}: animation frame interval (mean) | ${ms(fr.game.interval.mean)} | ` +
       `${ms(fr.blank.interval.mean)} | ${r(fr.game.interval.mean, fr.blank.interval.mean)} | ` +
       `p10 to p90: ${span(0, fr.game.interval.p10, fr.game.interval.p90)}; ` +
       `${span(0, fr.blank.interval.p10, fr.blank.interval.p90)} | |`);
L.push('', `Pinned with taskset to core(s) ${pinned.join(' and ')} (one core: the first); ` +
       'navigation and rest alternate the game and the blank page in each round. The processor ' +
       'share counts every process of the browser (100% is one core busy).');
L.push('', 'The step is timed on the page\'s clock, which moves in steps of 0.1 ms: hence means, ' +
       'with the spread of the single frames\' readings. Only the ratios carry over to a phone.');
L.push('', 'Download by file (gzip): ' +
       game.map((f) => `${f.file} ${(f.gzip / 1e3).toFixed(0)} kB`).join(', ') + '.', '');
fs.writeFileSync(path.join(root, 'bench/web-report.md'), L.join('\n') + '\n');
console.log(L.join('\n'));
