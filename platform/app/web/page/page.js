// The page around the game: the emscripten module's set-up, the browser's persistent store,
// the page's lifecycle (hidden, shown, leaving) and the test harness's hooks.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  // A scripted play (?script=) runs only with the test hooks (?test): a link must not drive a
  // child's game. The hooks also let the state show what only tests may see.
  const testing = params.has('test');
  const scripted = testing && params.has('script');
  const canvas = document.getElementById('canvas');
  const DATA = '/data';

  // What tests and tools read: the state of the run and the store.
  const hospital = window.hospital = {
    status: 'loading',     // loading, running, exited
    exitCode: null,
    firstFrame: null,      // performance.now() of the first drawn frame
    lines: [],             // everything the game printed
    pendingWrites: 0,      // store writes not yet in the browser's store
    saved: Promise.resolve(),
  };

  // --- the persistent store ----------------------------------------------------------------
  // The data folder lives in IndexedDB (IDBFS), whose writes finish some time later. So that a
  // tab closed or reloaded right after a commit loses nothing, the settings (whole numbers:
  // coins, unlocks, consent) are also copied into localStorage at once, which is written before
  // the call returns. Only they go there, never a store's files, so that a full localStorage
  // stays rare. Both copies carry a generation, counted up at every write, and a checksum: on
  // load the newest copy that checks out wins. A quick copy that cannot be written is removed,
  // never left behind to win with older values.
  const QUICK = 'hospital-store';            // {generation, checksum} of the data below
  const QUICK_DATA = QUICK + ':settings';    // the settings as JSON, as the game gives them
  const QUICK_ASIDE = QUICK + '-damaged';    // the last damaged quick copy, for a look
  const STAMP = 'stores.stamp';              // in the folder: {generation, files: {name: crc}}
  const SETTINGS = 'settings.db';
  let generation = 0;
  let quickFailed = false;
  let quickData = '';      // the last settings the game gave: it gives none once it has ended
  let syncing = false;
  let again = false;
  let settle = [];

  const CRC_TABLE = (() => {
    const t = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      t[n] = c >>> 0;
    }
    return t;
  })();
  function crc32(bytes) {
    let c = 0xffffffff;
    for (let i = 0; i < bytes.length; i++) c = CRC_TABLE[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
    return ((c ^ 0xffffffff) >>> 0).toString(16).padStart(8, '0');
  }
  const quickChecksum = (gen, data) => crc32(new TextEncoder().encode(gen + '\n' + data));

  // The stores' files at the folder's top (the raster cache below it is not a store) with
  // their checksums.
  function storeFiles() {
    const files = {};
    for (const name of FS.readdir(DATA)) {
      if (name === '.' || name === '..' || name === STAMP) continue;
      const path = DATA + '/' + name;
      if (FS.isFile(FS.stat(path).mode)) files[name] = crc32(FS.readFile(path));
    }
    return files;
  }

  function quickKeys() {
    return Object.keys(localStorage).filter((k) => k === QUICK || k.startsWith(QUICK + ':'));
  }
  function removeQuickCopy() {
    for (const key of quickKeys()) localStorage.removeItem(key);
  }

  // Called after the game changed a store, and when the page goes away.
  function writeQuickCopy() {
    const now = Module._hospital_quick_copy ? UTF8ToString(Module._hospital_quick_copy()) : '';
    if (now) quickData = now;
    const data = quickData;
    if (!data) { removeQuickCopy(); return; }
    try {
      // The data first: the head with its checksum is what makes it count.
      localStorage.setItem(QUICK_DATA, data);
      localStorage.setItem(QUICK, JSON.stringify({
        generation: generation, checksum: quickChecksum(generation, data) }));
      quickFailed = false;
    } catch (e) {
      // Full or refused: IndexedDB alone keeps the stores, a moment later. Removing takes no room.
      removeQuickCopy();
      if (!quickFailed)
        console.error('error: the quick copy of the stores could not be written (' + e +
                      '): removed, the browser store alone keeps them');
      quickFailed = true;
    }
  }

  // The quick copy as {generation, data}, null when there is none; throws why it is damaged.
  function readQuickCopy() {
    const head = localStorage.getItem(QUICK), data = localStorage.getItem(QUICK_DATA);
    if (head === null && data === null) return null;
    let h = null;
    try { h = JSON.parse(head); } catch (e) { throw new Error('its head is not readable'); }
    if (!h || !Number.isSafeInteger(h.generation) || h.generation < 1 ||
        typeof h.checksum !== 'string')
      throw new Error('no generation and checksum');
    if (data === null) throw new Error('no data');
    if (quickChecksum(h.generation, data) !== h.checksum)
      throw new Error('its checksum does not match');
    return { generation: h.generation, data: data };
  }
  function setQuickCopyAside() {
    const copy = {};
    for (const key of quickKeys()) copy[key] = localStorage.getItem(key);
    removeQuickCopy();
    try { localStorage.setItem(QUICK_ASIDE, JSON.stringify(copy)); } catch (e) { /* no room */ }
  }

  // What IndexedDB gave: its generation (-1 for nothing usable; 0 for a folder of a page that
  // kept no stamp) and the files that are not as they were written.
  function checkFolder() {
    const names = FS.readdir(DATA);
    if (!names.includes(STAMP))
      return { generation: names.includes(SETTINGS) ? 0 : -1, damaged: [] };
    let stamp = null;
    try { stamp = JSON.parse(new TextDecoder().decode(FS.readFile(DATA + '/' + STAMP))); } catch (e) {}
    if (!stamp || !Number.isSafeInteger(stamp.generation) || typeof stamp.files !== 'object' ||
        !stamp.files)
      return { generation: -1, damaged: [STAMP] };
    const now = storeFiles();
    const damaged = Object.keys(stamp.files).filter((n) => now[n] !== stamp.files[n]);
    return { generation: damaged.includes(SETTINGS) ? -1 : stamp.generation, damaged: damaged };
  }

  // Renames a damaged file the way the settings store names its damaged copies, so that the
  // store keeps only the newest few.
  function setFileAside(name) {
    let n = 0;
    for (const other of FS.readdir(DATA)) {
      const m = other.startsWith(name + '.corrupt-') && /^(\d+)/.exec(other.slice(name.length + 9));
      if (m) n = Math.max(n, Number(m[1]));
    }
    const aside = name + '.corrupt-' + (n + 1);
    FS.rename(DATA + '/' + name, DATA + '/' + aside);
    return aside;
  }

  // Picks the newer of the two copies that check out; the game restores the quick copy's
  // settings (Module.hospitalRestore) when it wins.
  function chooseCopy() {
    const folder = checkFolder();
    let quick = null, quickDamage = '';
    try { quick = readQuickCopy(); } catch (e) { quickDamage = e.message; }
    if (quickDamage) setQuickCopyAside();
    generation = Math.max(generation, folder.generation, quick ? quick.generation : 0);
    const folderDamage = folder.damaged.join(', ') + ' not as written';
    if (quick && quick.generation > folder.generation) {
      Module.hospitalRestore = quick.data;
      if (folder.damaged.length) {
        const aside = folder.damaged.includes(SETTINGS) && FS.readdir(DATA).includes(SETTINGS)
          ? setFileAside(SETTINGS) : '';
        console.error('error: the browser store is damaged (' + folderDamage + ')' +
                      (aside ? ': ' + SETTINGS + ' set aside as ' + aside : '') +
                      '; the settings come from the quick copy');
      } else {
        console.log('the quick copy of the stores is newer than the browser store (generation ' +
                    quick.generation + ' over ' + (folder.generation < 0 ? 'none' : folder.generation) +
                    '): its settings are used');
      }
    } else if (quickDamage && folder.damaged.length) {
      console.error('error: neither copy of the stores checks out (the quick copy: ' + quickDamage +
                    ', set aside; the browser store: ' + folderDamage +
                    '): the stores keep what they can still read, the rest starts fresh');
    } else if (quickDamage) {
      console.error('error: the quick copy of the stores is damaged (' + quickDamage +
                    '): set aside, the browser store is used');
    } else if (folder.damaged.length) {
      console.error('error: the browser store is damaged (' + folderDamage +
                    ') and there is no newer quick copy: the stores keep what they can still read');
    }
  }

  function persist() {
    if (hospital.status === 'loading') return hospital.saved;
    generation++;
    writeQuickCopy();
    if (syncing) { again = true; return hospital.saved; }
    syncing = true;
    hospital.pendingWrites++;
    hospital.saved = new Promise((resolve) => settle.push(resolve));
    try {
      FS.writeFile(DATA + '/' + STAMP, JSON.stringify({ generation: generation, files: storeFiles() }));
    } catch (e) {
      console.error('error: the browser store\'s stamp could not be written: ' + e);
    }
    FS.syncfs(false, (err) => {
      syncing = false;
      hospital.pendingWrites--;
      if (err) console.error('error: the browser store could not be written: ' + err);
      if (again) { again = false; persist(); return; }
      const done = settle; settle = [];
      done.forEach((f) => f());
    });
    return hospital.saved;
  }

  function mountStore() {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    ENV.HOSPITAL_DATA_DIR = DATA;
    ENV.HOSPITAL_SCRIPT_OUT = '/out';
    FS.mkdir('/out');
    Module.addRunDependency('store');
    FS.syncfs(true, (err) => {
      if (err) {
        // A damaged or missing store starts fresh; the game's own stores say what they found.
        console.error('error: the browser store could not be read (' + err + '): starting fresh');
      }
      if (params.has('fresh')) {
        // The game's --fresh-data empties the folder; the copies' marks go with it.
        removeQuickCopy();
        localStorage.removeItem(QUICK_ASIDE);
        if (FS.readdir(DATA).includes(STAMP)) FS.unlink(DATA + '/' + STAMP);
      } else {
        try {
          chooseCopy();
        } catch (e) {
          // The game still starts; its stores say what they found.
          console.error('error: the copies of the stores could not be compared: ' + e);
        }
      }
      Module.removeRunDependency('store');
    });
  }

  // --- the test harness: a script by URL (?script=...), fresh data (?fresh) ----------------
  const args = [];
  function fetchScript() {
    const url = params.get('script');
    if (!scripted || !url) return;
    Module.addRunDependency('script');
    fetch(url, { cache: 'no-store' }).then((r) => {
      if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
      return r.text();
    }).then((text) => {
      FS.writeFile('/script.txt', text);
      Module.removeRunDependency('script');
    }).catch((e) => {
      console.error('error: cannot fetch the script ' + url + ': ' + e);
      FS.writeFile('/script.txt', '');
      Module.removeRunDependency('script');
    });
  }
  if (params.has('script') && !testing)
    console.error('error: a script runs only with ?test: the game plays as usual');
  if (scripted) args.push('--headless', '--script', '/script.txt');
  if (testing) args.push('--test-hooks');
  if (params.has('fresh')) args.push('--fresh-data');
  if (params.has('seed')) args.push('--seed', params.get('seed'));
  if (params.has('scene')) args.push('--scene', params.get('scene'));

  function show(line, isError) {
    hospital.lines.push(line);
    (isError ? console.error : console.log)(line);
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [mountStore, fetchScript],
    print: (line) => show(line, false),
    printErr: (line) => show(line, true),
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) document.getElementById('fill').style.width = (100 * m[1] / m[2]) + '%';
    },
    onRuntimeInitialized: () => { hospital.status = 'running'; },
    onExit: (code) => { hospital.status = 'exited'; hospital.exitCode = code; },
    postRun: [() => {
      // A script has run to its end inside main(); what it wrote goes to the store.
      if (scripted) {
        persist().then(() => {
          hospital.status = 'exited';
          hospital.exitCode = hospital.exitCode === null ? 0 : hospital.exitCode;
        });
      }
      watchFirstFrame();
    }],
    hospitalPersist: persist,
    hospitalSafeArea: safeArea,
  };

  // The safe-area insets (left, top, right, bottom) in device pixels, read once a frame from an
  // invisible element padded by them; ?safe=L,T,R,B (CSS pixels) stands in for a notch.
  let safeProbe = null;
  const safeOverride = (params.get('safe') || '').split(',').map(Number);
  function safeArea() {
    const ratio = window.devicePixelRatio || 1;
    if (safeOverride.length === 4 && safeOverride.every((v) => v >= 0))
      return safeOverride.map((v) => v * ratio);
    if (!safeProbe) {
      safeProbe = document.createElement('div');
      safeProbe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;' +
        'visibility:hidden;pointer-events:none;padding:env(safe-area-inset-top) ' +
        'env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
      document.body.appendChild(safeProbe);
    }
    const cs = getComputedStyle(safeProbe);
    return [cs.paddingLeft, cs.paddingTop, cs.paddingRight, cs.paddingBottom]
      .map((v) => (parseFloat(v) || 0) * ratio);
  }

  // The loading cover goes once the game has drawn.
  function watchFirstFrame() {
    const cover = document.getElementById('loading');
    const check = () => {
      if (scripted || Module._hospital_frames && Module._hospital_frames() > 0) {
        if (hospital.firstFrame === null) hospital.firstFrame = performance.now();
        cover.style.opacity = '0';
        setTimeout(() => { cover.style.display = 'none'; }, 300);
        return;
      }
      requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
  }

  // --- lifecycle ---------------------------------------------------------------------------
  // A hidden tab gets no animation frames, so the game's own pause is applied when it is shown
  // again; sound and the store are handled here at once.
  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }
  document.addEventListener('visibilitychange', () => {
    const ctx = audioContext();
    if (document.hidden) {
      if (ctx && ctx.state === 'running') ctx.suspend();
      if (hospital.status === 'running') persist();
    } else if (ctx && ctx.state === 'suspended' && gestured) {
      ctx.resume();
    }
  });
  window.addEventListener('pagehide', () => { if (hospital.status === 'running') persist(); });

  // --- gestures: sound, fullscreen, no scrolling or menus ----------------------------------
  let gestured = false;
  function firstGesture() {
    gestured = true;
    const ctx = audioContext();
    if (ctx && ctx.state !== 'running') ctx.resume();
    const el = document.documentElement;
    if (!document.fullscreenElement && el.requestFullscreen && !params.has('nofullscreen')) {
      el.requestFullscreen({ navigationUI: 'hide' }).then(() => {
        if (screen.orientation && screen.orientation.lock)
          return screen.orientation.lock('landscape');
      }).catch(() => {});
    }
  }
  for (const type of ['pointerup', 'touchend', 'keydown']) {
    window.addEventListener(type, () => { if (!gestured || !audioContextRunning()) firstGesture(); },
                            { capture: true, passive: true });
  }
  function audioContextRunning() { const c = audioContext(); return !c || c.state === 'running'; }
  for (const type of ['contextmenu', 'gesturestart', 'dblclick', 'selectstart']) {
    document.addEventListener(type, (e) => e.preventDefault());
  }
  document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });
  document.addEventListener('wheel', (e) => { if (e.ctrlKey) e.preventDefault(); },
                            { passive: false });

  // The browser's back gesture reaches the game as its back key: a history entry is kept to
  // be popped, and each pop becomes an Escape press.
  if (!scripted) {
    history.pushState({ hospital: true }, '');
    window.addEventListener('popstate', () => {
      history.pushState({ hospital: true }, '');
      if (Module._hospital_back) Module._hospital_back();
    });
  }

  // --- installable and offline ------------------------------------------------------------
  if ('serviceWorker' in navigator && !params.has('nosw')) {
    navigator.serviceWorker.register('sw.js').catch((e) => {
      console.log('no offline copy: ' + e);
    });
  }
})();
