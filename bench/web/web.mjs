// The browser figures, each against the blank SDL2 page built with the same toolchain and
// flags (build/web-bench): what a first visit downloads (raw and gzip), the time from
// navigation to the first drawn frame, and a room's frame time. Writes bench/web-report.md and
// bench/web-report.json. Headless chromium draws WebGL on the processor (SwiftShader), so only
// the ratios carry over to a phone.
//
//   node bench/web/web.mjs [--runs N] [--frames N] [--scene NAME]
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
const port = Number(process.env.HOSPITAL_WEB_BENCH_PORT || 8228);

const sizes = (dir, files) => files.map((f) => {
  const data = fs.readFileSync(path.join(dir, f));
  return { file: f, raw: data.length, gzip: zlib.gzipSync(data, { level: 9 }).length };
});
const game = sizes(path.join(root, 'build/web'),
  ['index.html', 'page.js', 'hospital.js', 'hospital.wasm', 'hospital.data', 'sw.js',
   'manifest.webmanifest', 'icon-192.png']);
const blank = sizes(path.join(root, 'build/web-bench'), ['index.html', 'blank.js', 'blank.wasm']);
const sum = (list, k) => list.reduce((a, b) => a + b[k], 0);

function serve(dir, p) {
  return spawn('python3', [path.join(root, 'tools/web/serve.py'), dir, String(p), '-q'],
               { stdio: 'inherit' });
}
const servers = [serve(path.join(root, 'build/web'), port), serve(path.join(root, 'build/web-bench'), port + 1)];
await new Promise((r) => setTimeout(r, 800));

const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');

// One fresh profile per run: nothing cached, as on a first visit.
async function measure(url, sceneWanted) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hospital-bench-'));
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                           args, userDataDir: profile });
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
    return { first, work };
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
const gameStart = [], blankStart = [];
for (let i = 0; i < runs; i++) {
  gameStart.push((await measure(`http://127.0.0.1:${port}/?fresh&nosw`)).first);
  blankStart.push((await measure(`http://127.0.0.1:${port + 1}/`)).first);
}
const gameRoom = await measure(`http://127.0.0.1:${port}/?nosw&scene=${room}`, room);
const blankRoom = await measure(`http://127.0.0.1:${port + 1}/`, '');
servers.forEach((s) => s.kill());

const res = {
  download: { game, blank, gameRaw: sum(game, 'raw'), gameGzip: sum(game, 'gzip'),
              blankRaw: sum(blank, 'raw'), blankGzip: sum(blank, 'gzip') },
  firstFrameMs: { game: spread(gameStart), blank: spread(blankStart), runs,
                  gameRuns: gameStart, blankRuns: blankStart },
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
L.push(`| navigation to the first drawn frame (median of ${runs} fresh profiles) | ${ms(ff.game.median, 0)} | ` +
       `${ms(ff.blank.median, 0)} | ${r(ff.game.median, ff.blank.median)} | ` +
       `min to max: ${span(ff.game, ff.game.min, ff.game.max, 0)}; ${span(ff.blank, ff.blank.min, ff.blank.max, 0)} | |`);
// The page's clock moves in steps of 0.1 ms, so the step's figure is the mean (a median of
// such readings is a multiple of 0.1 ms).
L.push(`| ${room}: the step of a frame (mean of ${frames} frames) | ${ms(fr.game.step.mean)} | ` +
       `${ms(fr.blank.step.mean)} | ${r(fr.game.step.mean, fr.blank.step.mean)} | ` +
       `p10 to p90: ${span(0, fr.game.step.p10, fr.game.step.p90)}; ${span(0, fr.blank.step.p10, fr.blank.step.p90)} | |`);
L.push(`| ${room}: animation frame interval (mean) | ${ms(fr.game.interval.mean)} | ` +
       `${ms(fr.blank.interval.mean)} | ${r(fr.game.interval.mean, fr.blank.interval.mean)} | ` +
       `p10 to p90: ${span(0, fr.game.interval.p10, fr.game.interval.p90)}; ` +
       `${span(0, fr.blank.interval.p10, fr.blank.interval.p90)} | |`);
L.push('', 'The step is timed on the page\'s clock, which moves in steps of 0.1 ms: hence means, ' +
       'with the spread of the single frames\' readings. Only the ratios carry over to a phone.');
L.push('', 'Download by file (gzip): ' +
       game.map((f) => `${f.file} ${(f.gzip / 1e3).toFixed(0)} kB`).join(', ') + '.', '');
fs.writeFileSync(path.join(root, 'bench/web-report.md'), L.join('\n') + '\n');
console.log(L.join('\n'));
