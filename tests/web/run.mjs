// The browser build's tests in the system's chromium (headless, no browser is downloaded):
// the scripted plays through the page's harness, the stores across reloads, the screen shapes
// with touch, and offline play from the service worker's cache.
//
//   node tests/web/run.mjs [--out DIR] [--only NAME]
// Needs build/web (tools/build-web.sh). Prints one line per test and "N passed, N failed".
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const argv = process.argv.slice(2);
const opt = (name, def) => { const i = argv.indexOf(name); return i >= 0 ? argv[i + 1] : def; };
const outDir = path.resolve(opt('--out', path.join(root, 'build/web-test')));
const only = opt('--only', '');
const port = Number(process.env.HOSPITAL_WEB_TEST_PORT || 8128);
const base = `http://127.0.0.1:${port}/`;
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
fs.mkdirSync(outDir, { recursive: true });

// --- the server (tools/web/serve.py, as tools/serve-web.sh runs it) -----------------------
let server = null;
async function startServer() {
  server = spawn('python3', [path.join(root, 'tools/web/serve.py'), path.join(root, 'build/web'),
                             String(port), '--mount', `/tests=${path.join(root, 'tests')}`, '-q'],
                 { stdio: 'inherit' });
  for (let i = 0; i < 100; i++) {
    try { if ((await fetch(base + 'index.html')).ok) return; } catch { /* not up yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the server did not start');
}
async function stopServer() {
  if (!server) return;
  const s = server; server = null;
  s.kill('SIGTERM');
  await new Promise((r) => s.once('exit', r));
}

// --- the browser ------------------------------------------------------------------------
async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hospital-chromium-'));
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--no-first-run', '--disable-quic', '--autoplay-policy=no-user-gesture-required',
                '--disable-background-timer-throttling', '--disable-renderer-backgrounding'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args,
                                           userDataDir: profile, protocolTimeout: 600000 });
  browser.profile = profile;
  return browser;
}

async function newPage(browser, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.lines.push('pageerror: ' + e.message));
  return page;
}

const until = async (page, fn, what, seconds = 120, ...args) => {
  try {
    await page.waitForFunction(fn, { timeout: seconds * 1000, polling: 100 }, ...args);
  } catch (e) {
    throw new Error(`no ${what} (${e.message}); page said:\n  ` +
                    page.lines.slice(-15).join('\n  '));
  }
};

// Runs a script through the page's harness (which needs the test hooks); returns its result line.
async function runScript(page, script, query = '') {
  page.lines = [];
  await page.goto(`${base}?test&script=/tests/${script}${query}`, { waitUntil: 'load' });
  await until(page, () => window.hospital && hospital.lines.some((l) => /^script: \d+ passed/.test(l)),
              `the result of ${script}`, 600);
  return page.evaluate(() => hospital.lines.find((l) => /^script: \d+ passed/.test(l)));
}

const expectPassed = (line, what) => {
  if (!/^script: \d+ passed, 0 failed$/.test(line || '')) throw new Error(`${what}: ${line}`);
};

const scene = (page) => page.evaluate(() => UTF8ToString(Module._hospital_scene()));
const toPage = (page, x, y) => page.evaluate((x, y) =>
  [Module._hospital_reference_to_page(x, y, 0), Module._hospital_reference_to_page(x, y, 1)], x, y);

// Waits for a scene, closing the advert that the loading screen may show by its button (where
// the scripted plays press it); `nudge` runs every few seconds while another scene stays (a tap
// a busy machine let go unseen is made again).
async function playUntil(page, target, nudge = null) {
  const start = Date.now();
  let loadingSince = null;
  let nudged = 0;
  while (Date.now() - start < 120000) {
    const name = await scene(page);
    if (name === target) return;
    if (name === '0.LoadingScene') {
      loadingSince = loadingSince || Date.now();
      if (Date.now() - loadingSince > 5000) await tapReference(page, 1420, 80);
    } else {
      loadingSince = null;
      if (nudge && Date.now() - nudged > 4000) {
        nudged = Date.now();
        await nudge(name);
      }
    }
    await new Promise((r) => setTimeout(r, 500));
  }
  await page.screenshot({ path: path.join(outDir, `stuck-before-${target}.png`) });
  throw new Error(`no ${target} after two minutes; scene ${await scene(page)}`);
}

// From the page's start to the main menu, by touch.
async function bootToMenu(page, query = '?fresh') {
  page.lines = [];
  await page.goto(base + query, { waitUntil: 'load' });
  await until(page, () => window.hospital && hospital.status === 'running' &&
                          Module._hospital_frames() > 2, 'the first frames');
  await playUntil(page, '1.MainMenu');
}

// The game's state (the scripted play's dump with the network's reachability), or where an
// object's taps land in the page's CSS pixels.
const state = (page) => page.evaluate(() => JSON.parse(UTF8ToString(Module._hospital_state(0))));
const pointOf = (page, objectPath) => page.evaluate((p) => {
  const px = JSON.parse(UTF8ToString(Module._hospital_state(allocateUTF8(p))));
  return px && [px[0] / devicePixelRatio, px[1] / devicePixelRatio];
}, objectPath);
// Its drawn rectangle in CSS pixels: left, top, right, bottom.
const rectOf = (page, objectPath) => page.evaluate((p) => {
  const px = JSON.parse(UTF8ToString(Module._hospital_state(allocateUTF8(p))));
  return px && [px[2], px[3], px[2] + px[4], px[3] + px[5]].map((v) => v / devicePixelRatio);
}, objectPath);
function findObject(st, objectPath) {
  for (const sc of st.scenes) {
    let list = sc.objects, found = null;
    for (const name of objectPath.split('/')) {
      found = (list || []).find((o) => o.name === name);
      if (!found) break;
      list = found.children;
    }
    if (found) return found;
  }
  return null;
}
const shown = async (page, objectPath) => {
  const o = findObject(await state(page), objectPath);
  return !!(o && o.activeInHierarchy);
};
async function tapObject(page, objectPath) {
  const p = await pointOf(page, objectPath);
  if (!p) throw new Error(`no ${objectPath} on the screen`);
  await page.touchscreen.touchStart(p[0], p[1]);
  await new Promise((r) => setTimeout(r, 100));
  await page.touchscreen.touchEnd();
}
const untilShown = async (page, objectPath, on, seconds = 10) => {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await shown(page, objectPath) === on) return;
    await new Promise((r) => setTimeout(r, 150));
  }
  throw new Error(`${objectPath} ${on ? 'not shown' : 'still shown'} after ${seconds} s`);
};

// Straight into a scene (no loading screen), with frames running.
async function open(page, query) {
  page.lines = [];
  await page.goto(base + query, { waitUntil: 'load' });
  await until(page, () => window.hospital && hospital.status === 'running' &&
                          Module._hospital_frames() > 20, 'the first frames', 60);
}

// A screenshot that is not one colour: its PNG is far bigger than a flat picture's.
async function shot(page, name, minBytes = 30000) {
  const file = path.join(outDir, name);
  await new Promise((r) => setTimeout(r, 400));
  await page.screenshot({ path: file });
  const size = fs.statSync(file).size;
  if (size < minBytes) throw new Error(`${name} looks blank (${size} bytes)`);
  return file;
}

// A finger's tap as a child makes it: down for a tenth of a second, then up.
async function tapReference(page, x, y) {
  const [px, py] = await toPage(page, x, y);
  await page.touchscreen.touchStart(px, py);
  await new Promise((r) => setTimeout(r, 100));
  await page.touchscreen.touchEnd();
}

// --- the tests --------------------------------------------------------------------------
const tests = [];
const test = (name, fn) => tests.push({ name, fn });

test('boot', async (browser) => {
  const page = await newPage(browser, { width: 1024, height: 768 });
  await bootToMenu(page);
  await shot(page, 'tablet-1024x768-menu.png');
  const errors = page.lines.filter((l) => /^error: |pageerror/.test(l));
  if (errors.length) throw new Error('errors on the way:\n  ' + errors.join('\n  '));
  // The script harness reaches the same menu through the loading screen.
  expectPassed(await runScript(page, 'scripts/shell_flow.txt', '&fresh'), 'shell_flow');
});

test('nursery_play', async (browser) => {
  const page = await newPage(browser, { width: 1024, height: 768 });
  expectPassed(await runScript(page, 'scripts/nursery_play.txt', '&fresh'), 'nursery_play');
});

test('purchase_then_reload', async (browser) => {
  const page = await newPage(browser, { width: 1024, height: 768 });
  expectPassed(await runScript(page, 'scripts/locked_items.txt', '&fresh'), 'locked_items');
  expectPassed(await runScript(page, 'scripts/restart/locked_items_after_restart.txt'),
               'after the reload');
});

test('win_then_reload', async (browser) => {
  const page = await newPage(browser, { width: 1024, height: 768 });
  // The reload follows the result line at once: nothing waits for the store.
  expectPassed(await runScript(page, 'scripts/burger_win.txt', '&fresh'), 'burger_win');
  expectPassed(await runScript(page, 'web/scripts/coins_after_win.txt'), 'after the reload');
});

test('damaged_store', async (browser) => {
  // A damaged quick copy is left aside with one line; the game starts as on a first visit.
  const page = await newPage(browser, { width: 1024, height: 768 });
  await page.goto(base + '?nosw', { waitUntil: 'load' });
  await page.evaluate(() => {
    localStorage.setItem('hospital-store', '{"files": {"settings.db": "1:1"}}');
    localStorage.setItem('hospital-store:settings.db', '%%% not base64 %%%');
  });
  expectPassed(await runScript(page, 'scripts/shell_flow.txt'), 'shell_flow');
  const lines = page.lines.filter((l) => /quick copy of the stores is damaged/.test(l));
  if (lines.length !== 1) throw new Error(`${lines.length} lines about the damaged copy`);
});

// --- the stores' two copies: the folder in IndexedDB and the quick copy in localStorage ----
// A state written by a script, then both copies written out before anything else happens.
async function writeState(page, script, query = '') {
  expectPassed(await runScript(page, `web/scripts/${script}.txt`, query), script);
  await until(page, () => hospital.status === 'exited', `the stores written after ${script}`, 60);
}
// A page of the same origin without the game, which holds no store open.
const leaveGame = (page) => page.goto(base + 'manifest.webmanifest', { waitUntil: 'load' });
const quickCopy = (page) => page.evaluate(() => Object.fromEntries(Object.keys(localStorage)
  .filter((k) => k.startsWith('hospital-store')).map((k) => [k, localStorage.getItem(k)])));
// Bytes that are nothing the game wrote, as a damaged disk gives them.
const garbage = (n) => Array.from({ length: n }, (_, i) => (i * 73 + 11) & 255);
// The quick copy's data (not its head, which names what is there): replaced by what `how` says.
const damageQuickCopy = (page, how) => page.evaluate((how, junk) => {
  const keys = Object.keys(localStorage).filter((k) => k.startsWith('hospital-store:'));
  if (!keys.length) throw new Error('no quick copy to damage');
  for (const k of keys) {
    const v = localStorage.getItem(k);
    localStorage.setItem(k, how === 'garbage' ? btoa(String.fromCharCode(...junk.slice(0, v.length)))
                          : how === 'truncated' ? v.slice(0, Math.floor(v.length / 8) * 4) : '');
  }
}, how, garbage(3000));
// The folder's settings.db in IndexedDB (IDBFS keeps a file's bytes under its path).
const damageFolder = (page) => page.evaluate((junk) => new Promise((resolve, reject) => {
  const req = indexedDB.open('/data');
  req.onerror = () => reject(req.error);
  req.onsuccess = () => {
    const db = req.result;
    const tx = db.transaction(['FILE_DATA'], 'readwrite');
    const files = tx.objectStore('FILE_DATA');
    const get = files.get('/data/settings.db');
    get.onsuccess = () => {
      if (!get.result) { tx.abort(); return; }
      get.result.contents = new Uint8Array(junk.slice(0, get.result.contents.length));
      files.put(get.result, '/data/settings.db');
    };
    tx.oncomplete = () => { db.close(); resolve(); };
    tx.onabort = () => { db.close(); reject(new Error('no settings.db in IndexedDB')); };
  };
}), garbage(65536));
const deleteFolder = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const req = indexedDB.deleteDatabase('/data');
  req.onsuccess = () => resolve();
  req.onerror = () => reject(req.error);
}));
const linesLike = (page, re) => page.lines.filter((l) => re.test(l));
const expectOneLine = (page, re, what) => {
  const found = linesLike(page, re);
  if (found.length !== 1)
    throw new Error(`${found.length} lines about ${what}; page said:\n  ` + page.lines.join('\n  '));
};

for (const how of ['garbage', 'truncated', 'empty']) {
  test(`quick_copy_${how}`, async (browser) => {
    // A damaged quick copy is set aside with one line; the folder holds all of the state.
    const page = await newPage(browser, { width: 1024, height: 768 });
    await writeState(page, 'store_first', '&fresh');
    await leaveGame(page);
    await damageQuickCopy(page, how);
    expectPassed(await runScript(page, 'web/scripts/store_expect_first.txt'), 'after the reload');
    expectOneLine(page, /quick copy of the stores is damaged/, 'the damaged copy');
  });
}

test('quick_copy_full', async (browser) => {
  // A full localStorage refuses the quick copy of a newer state: the older copy is removed, so
  // the newer state in IndexedDB comes back on the reload instead of a rollback.
  const page = await newPage(browser, { width: 1024, height: 768 });
  await writeState(page, 'store_first', '&fresh');
  const full = await page.evaluateOnNewDocument(() => {
    const set = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (String(key).startsWith('hospital-store'))
        throw new DOMException('the quota has been exceeded', 'QuotaExceededError');
      return set.call(this, key, value);
    };
  });
  await writeState(page, 'store_second');
  const refused = linesLike(page, /quick copy of the stores could not be written/);
  await page.removeScriptToEvaluateOnNewDocument(full.identifier);
  expectPassed(await runScript(page, 'web/scripts/store_expect_second.txt'), 'after the reload');
  // Said once, not at every write.
  if (refused.length !== 1) throw new Error(`${refused.length} lines about the refused copy`);
});

test('quick_copy_older', async (browser) => {
  // An intact quick copy older than the folder (left by a write that went wrong) loses to it.
  const page = await newPage(browser, { width: 1024, height: 768 });
  await writeState(page, 'store_first', '&fresh');
  const older = await quickCopy(page);
  await writeState(page, 'store_second');
  await leaveGame(page);
  await page.evaluate((older) => {
    for (const [k, v] of Object.entries(older)) localStorage.setItem(k, v);
  }, older);
  expectPassed(await runScript(page, 'web/scripts/store_expect_second.txt'), 'after the reload');
});

test('quick_copy_newer', async (browser) => {
  // The tab went before IndexedDB took the newer state: the quick copy brings its settings back.
  const page = await newPage(browser, { width: 1024, height: 768 });
  await writeState(page, 'store_first', '&fresh');
  const lost = await page.evaluateOnNewDocument(() => {
    IDBObjectStore.prototype.put = () => { throw new DOMException('gone', 'AbortError'); };
  });
  await writeState(page, 'store_second');
  await page.removeScriptToEvaluateOnNewDocument(lost.identifier);
  expectPassed(await runScript(page, 'web/scripts/store_expect_second.txt'), 'after the reload');
  expectOneLine(page, /quick copy of the stores is newer than the browser store \(generation \d+ over \d+\)/,
                'the newer copy');
});

for (const [how, damage, said] of [
  ['deleted', deleteFolder, /quick copy of the stores is newer than the browser store \(generation \d+ over none\)/],
  ['damaged', damageFolder, /browser store is damaged \(settings\.db not as written\): settings\.db set aside as settings\.db\.corrupt-1; the settings come from the quick copy/],
]) {
  test(`folder_${how}`, async (browser) => {
    // IndexedDB lost its copy: the quick copy alone brings the settings back, with one line.
    const page = await newPage(browser, { width: 1024, height: 768 });
    await writeState(page, 'store_first', '&fresh');
    await leaveGame(page);
    await damage(page);
    expectPassed(await runScript(page, 'web/scripts/store_expect_first.txt'), 'after the reload');
    expectOneLine(page, said, `the ${how} folder`);
    if (linesLike(page, /Settings store .* was damaged/).length)
      throw new Error('the settings store found a damaged file after the quick copy won');
  });
}

test('both_damaged', async (browser) => {
  // Nothing checks out: one line says so and the game starts as on a first visit.
  const page = await newPage(browser, { width: 1024, height: 768 });
  await writeState(page, 'store_first', '&fresh');
  await leaveGame(page);
  await damageQuickCopy(page, 'garbage');
  await damageFolder(page);
  expectPassed(await runScript(page, 'web/scripts/store_expect_fresh.txt'), 'after the reload');
  expectOneLine(page, /neither copy of the stores checks out/, 'both copies');
});

test('phone_shapes', async (browser) => {
  const page = await newPage(browser, { width: 844, height: 390, deviceScaleFactor: 2,
                                        isMobile: true, hasTouch: true, isLandscape: true });
  await bootToMenu(page);
  await shot(page, 'phone-844x390-menu.png');
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true,
                           hasTouch: true, isLandscape: false });
  await shot(page, 'phone-390x844-portrait.png', 5000);
  const covered = await page.evaluate(() =>
    getComputedStyle(document.getElementById('turn')).display !== 'none');
  if (!covered) throw new Error('no turn picture in portrait');
  const before = await page.evaluate(() => Module._hospital_frames());
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 2, isMobile: true,
                           hasTouch: true, isLandscape: true });
  await until(page, (n) => Module._hospital_frames() > n + 10, 'frames after turning', 30, before);
  const gone = await page.evaluate(() =>
    getComputedStyle(document.getElementById('turn')).display === 'none');
  if (!gone) throw new Error('the turn picture stays in landscape');
  await shot(page, 'phone-844x390-turned.png');
  // By touch at the phone's shape: adverts accepted on the consent panel, the privacy button's
  // parental gate shown and cancelled, then the play button through the loading screen to the hall.
  await untilShown(page, 'Canvas/ConsentPanel', true);
  await tapObject(page, 'Canvas/ConsentPanel/Card/AcceptBtn');
  await untilShown(page, 'Canvas/ConsentPanel', false);
  if ((await state(page)).settings.PolicyOff !== 100) throw new Error('adverts not accepted');
  await tapObject(page, 'Canvas/BtnCanvas/PrivacyBtn');
  await untilShown(page, 'Canvas/ParentalGate', true);
  await shot(page, 'phone-844x390-gate.png');
  await tapObject(page, 'Canvas/ParentalGate/Card/CancelBtn');
  await untilShown(page, 'Canvas/ParentalGate', false);
  if (await shown(page, 'Canvas/PolicyPanel')) throw new Error('the privacy panel past a cancelled gate');
  await tapObject(page, 'Canvas/BtnCanvas/PlayBtn');
  await playUntil(page, '2.MainScene');
  await new Promise((r) => setTimeout(r, 2500));
  await shot(page, 'phone-844x390-hall.png');
});

// A link cannot drive the game: without ?test a ?script= is not run and the state shows no
// answer to the parental gate; with ?test both work as the harness needs.
test('test_hooks', async (browser) => {
  const page = await newPage(browser, { width: 1024, height: 768 });
  for (const testing of [false, true]) {
    const query = `?fresh&scene=1.MainMenu&script=/tests/scripts/parental_gate.txt`;
    if (testing) {
      // The harness solves the gate through the answer keys it may read.
      expectPassed(await runScript(page, 'scripts/parental_gate.txt', '&fresh'), 'parental_gate');
      continue;
    }
    await open(page, query);
    await new Promise((r) => setTimeout(r, 3000));
    if (page.lines.some((l) => /^script: /.test(l))) throw new Error('a script ran without ?test');
    if (!page.lines.some((l) => /a script runs only with \?test/.test(l)))
      throw new Error('no line said the script was not run');
    if (await scene(page) !== '1.MainMenu') throw new Error('the game does not play as usual');
  }
  for (const testing of [false, true]) {
    await open(page, `?fresh&scene=1.MainMenu${testing ? '&test' : ''}`);
    await untilShown(page, 'Canvas/ConsentPanel', true);
    await tapObject(page, 'Canvas/ConsentPanel/Card/AcceptBtn');
    await untilShown(page, 'Canvas/ConsentPanel', false);
    await tapObject(page, 'Canvas/BtnCanvas/WebBtn');
    await untilShown(page, 'Canvas/ParentalGate', true);
    const gate = findObject(await state(page), 'Canvas/ParentalGate');
    const fields = gate.components.find((c) => c.kind === 'ParentalGate').fields;
    if (('answerKeys' in fields) !== testing)
      throw new Error(`the answer keys ${testing ? 'missing with' : 'shown without'} ?test`);
  }
});

test('offline_reload', async (browser) => {
  const page = await newPage(browser, { width: 1024, height: 768 });
  await page.goto(base, { waitUntil: 'load' });
  await until(page, async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    if (!reg || !reg.active) return false;
    const names = await caches.keys();
    for (const n of names) if (await (await caches.open(n)).match('hospital.data')) return true;
    return false;
  }, 'the offline copy', 120);
  await stopServer();
  try {
    await page.reload({ waitUntil: 'load' });
    await until(page, () => window.hospital && hospital.status === 'running' &&
                            Module._hospital_frames() > 10, 'frames offline', 120);
    await shot(page, 'offline-1024x768.png');
  } finally {
    await startServer();
  }
});

// The share of pixels (0..1) that differ by more than a little between two PNG screenshots.
const differing = (page, a, b) => page.evaluate(async (a, b) => {
  const read = async (b64) => {
    const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
    const c = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = c.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    return g.getImageData(0, 0, bitmap.width, bitmap.height).data;
  };
  const [x, y] = [await read(a), await read(b)];
  if (x.length !== y.length) return 1;
  let n = 0;
  for (let i = 0; i < x.length; i += 4)
    if (Math.abs(x[i] - y[i]) + Math.abs(x[i + 1] - y[i + 1]) + Math.abs(x[i + 2] - y[i + 2]) > 24) n++;
  return n / (x.length / 4);
}, a, b);

test('kept_picture', async (browser) => {
  // Frames draw what changed straight into the page's drawing buffer, which the browser keeps:
  // after seconds of such frames the picture matches one drawn whole (coming back to the tab
  // draws the next frame whole).
  const page = await newPage(browser, { width: 1024, height: 768 });
  await open(page, '?nosw&scene=2.MainScene');
  const kept = await page.evaluate(() => Module.ctx.getContextAttributes().preserveDrawingBuffer);
  if (!kept) throw new Error('the drawing buffer is not kept: every frame copies the whole canvas');
  await new Promise((r) => setTimeout(r, 3000));
  const partial = await page.screenshot({ encoding: 'base64' });
  const other = await browser.newPage();
  await other.bringToFront();
  await until(page, () => document.hidden, 'a hidden tab', 10);
  await page.bringToFront();
  const frames = await page.evaluate(() => Module._hospital_frames());
  await until(page, (n) => Module._hospital_frames() > n + 2, 'frames once shown', 30, frames);
  const whole = await page.screenshot({ encoding: 'base64' });
  // The hall's decorations float: a few percent of the screen moves on its own.
  const share = await differing(page, partial, whole);
  if (share > 0.1) throw new Error(`${(100 * share).toFixed(0)}% of the picture differs from a whole frame`);
});

test('hidden_pauses', async (browser) => {
  const page = await newPage(browser, { width: 1024, height: 768 });
  await open(page, '?nosw&scene=4.Nursery');
  // Another tab in front hides this one, as a phone's home button does.
  const other = await browser.newPage();
  await other.bringToFront();
  await until(page, () => document.hidden, 'a hidden tab', 10);
  const before = (await state(page)).time;
  await new Promise((r) => setTimeout(r, 1500));
  const hidden = await state(page);
  if (hidden.time !== before) throw new Error(`game time ran while hidden: ${before} -> ${hidden.time}`);
  const audio = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext &&
                                          Module.SDL2.audioContext.state);
  if (audio && audio !== 'suspended') throw new Error(`sound ${audio} while hidden`);
  await page.bringToFront();
  const shownAt = Date.now();
  const frames = await page.evaluate(() => Module._hospital_frames());
  await until(page, (n) => Module._hospital_frames() > n + 20, 'frames once shown', 30, frames);
  const after = await state(page);
  const seconds = (Date.now() - shownAt) / 1000;
  // On from where it stopped: the time away is not played (not even the longest step).
  if (!(after.time > hidden.time)) throw new Error('game time does not run again once shown');
  if (after.time - hidden.time > seconds + 0.1)
    throw new Error(`${(after.time - hidden.time).toFixed(2)} s of game time in ${seconds} s shown`);
  if (after.background) throw new Error('the game stays in the background');
});

test('device_clock', async (browser) => {
  // The page shows the device's time (headless runs show a fixed clock): the device says 15:42.
  const page = await newPage(browser, { width: 1024, height: 768 });
  await page.evaluateOnNewDocument(() => {
    const now = Date.now.bind(Date);
    const shift = new Date(2026, 2, 4, 15, 42, 0).getTime() - now();
    Date.now = () => now() + shift;
  });
  await open(page, '?nosw&scene=2.MainScene');
  const clock = findObject(await state(page), 'Canvas/DigitalClock/Time');
  const text = clock && clock.components.map((c) => c.fields && c.fields.text)
    .find((t) => typeof t === 'string');
  if (text !== '15 42') throw new Error(`the hall's clock reads '${text}', the device 15:42`);
});

test('offline_online', async (browser) => {
  // The rewarded offer asks the network: offline it answers with the no-internet notice.
  const page = await newPage(browser, { width: 1024, height: 768, hasTouch: true });
  await open(page, '?nosw&scene=4.Nursery');
  const offer = 'Canvas/RewardedOffer';
  // Drifting over another button of the room, the offer gives way (takes no taps, shown faded):
  // the tap waits until it takes taps again.
  const takesTaps = async () => {
    const o = findObject(await state(page), `${offer}/VideoAdButton`);
    const b = o && o.components.find((c) => c.kind === 'Button');
    return !!(o && o.activeInHierarchy && b && b.fields.interactable);
  };
  const ask = async () => {
    // The button drifts: a tap a busy machine placed behind it is made again.
    for (let i = 0; ; i++) {
      await untilShown(page, `${offer}/VideoAdButton`, true);
      for (const end = Date.now() + 30000; !(await takesTaps()) && Date.now() < end;)
        await new Promise((r) => setTimeout(r, 100));
      await tapObject(page, `${offer}/VideoAdButton`);
      try { await untilShown(page, `${offer}/VideoAdPopUp`, true, 3); break; } catch (e) {
        if (i === 3) throw e;
      }
    }
    await tapObject(page, `${offer}/VideoAdPopUp/Frame/YesBtn`);
    await untilShown(page, `${offer}/VideoAdPopUp`, false);
  };
  const reach = async () => (await state(page)).reachability;
  if (await reach() === 'NotReachable') throw new Error('offline before going offline');
  await page.setOfflineMode(true);
  await until(page, () => !navigator.onLine, 'the browser offline', 10);
  if (await reach() !== 'NotReachable') throw new Error(`offline, the game says ${await reach()}`);
  await ask();
  await untilShown(page, `${offer}/NoInternet`, true);
  await shot(page, 'offline-no-internet-1024x768.png');
  await tapObject(page, `${offer}/NoInternet/Frame/OkBtn`);
  await untilShown(page, `${offer}/NoInternet`, false);
  await page.setOfflineMode(false);
  await until(page, () => navigator.onLine, 'the browser online', 10);
  if (await reach() === 'NotReachable') throw new Error('online again, the game is still offline');
  await ask();
  await new Promise((r) => setTimeout(r, 500));
  if (await shown(page, `${offer}/NoInternet`)) throw new Error('no-internet notice while online');
});

test('back_key', async (browser) => {
  // The menu's back key opens the exit question and a second one closes it: Escape and the
  // browser's back (a history pop) both reach it.
  const page = await newPage(browser, { width: 1024, height: 768 });
  await open(page, '?nosw&scene=1.MainMenu');
  const exit = 'Canvas/ExitPanel';
  await untilShown(page, exit, false);
  await page.keyboard.press('Escape');
  await untilShown(page, exit, true, 5);
  await page.keyboard.press('Escape');
  await untilShown(page, exit, false, 5);
  await page.evaluate(() => history.back());
  await untilShown(page, exit, true, 5);
  await page.evaluate(() => history.back());
  await untilShown(page, exit, false, 5);
});

test('safe_area', async (browser) => {
  // A notch's strip on the left and a home bar's at the bottom (?safe=L,T,R,B in CSS pixels),
  // each wider than the menu's own margin there: every button moves wholly out of them.
  const phone = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
                  isLandscape: true };
  const page = await newPage(browser, phone);
  const buttons = ['PlayBtn', 'SettingBtn', 'PrivacyBtn', 'ExitBtn', 'RateBtn', 'MoreGamesBtn', 'WebBtn']
    .map((b) => 'Canvas/BtnCanvas/' + b);
  const rects = async () => {
    const out = {};
    for (const b of buttons) {
      out[b] = await rectOf(page, b);
      if (!out[b] || !(out[b][2] > out[b][0] && out[b][3] > out[b][1]))
        throw new Error(`${b} has no drawn rectangle: ${out[b]}`);
    }
    return out;
  };
  await open(page, '?nosw&scene=1.MainMenu');
  const plain = Object.values(await rects());
  const left = Math.ceil(Math.min(...plain.map((r) => r[0]))) + 20;
  const bottom = Math.ceil(phone.height - Math.max(...plain.map((r) => r[3]))) + 10;
  await open(page, `?nosw&scene=1.MainMenu&safe=${left},0,0,${bottom}`);
  await tapObject(page, 'Canvas/ConsentPanel/Card/AcceptBtn');
  await untilShown(page, 'Canvas/ConsentPanel', false);
  const inset = await rects();
  const edge = 0.5;  // a rounded pixel
  for (const b of buttons) {
    const r = inset[b];
    if (r[0] < left - edge || r[3] > phone.height - bottom + edge || r[1] < -edge ||
        r[2] > phone.width + edge)
      throw new Error(`${b} at ${r.map((v) => v.toFixed(1))} reaches into the strips ` +
                      `(left ${left}, bottom ${bottom})`);
  }
  // The strips painted over the screenshot, to look at.
  await page.evaluate((l, b) => {
    for (const css of [`left:0;top:0;width:${l}px;height:100%`, `left:0;bottom:0;width:100%;height:${b}px`]) {
      const d = document.createElement('div');
      d.style.cssText = `position:fixed;${css};background:rgba(255,0,0,0.35);pointer-events:none;z-index:9`;
      document.body.appendChild(d);
    }
  }, left, bottom);
  await shot(page, 'phone-844x390-safe-area.png');
});

// --- run --------------------------------------------------------------------------------
let passed = 0, failed = 0;
await startServer();
try {
  for (const t of tests) {
    if (only && t.name !== only) continue;
    const browser = await launch();
    const started = Date.now();
    try {
      await t.fn(browser);
      passed++;
      console.log(`web test ${t.name}: passed (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (e) {
      failed++;
      console.log(`web test ${t.name}: FAILED: ${e.message}`);
    } finally {
      await browser.close();
      fs.rmSync(browser.profile, { recursive: true, force: true });
    }
  }
} finally {
  await stopServer();
}
console.log(`web tests: ${passed} passed, ${failed} failed (screenshots in ${outDir})`);
process.exit(failed ? 1 : 0);
