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
  // tab closed or reloaded right after a commit loses nothing, the stores' files (the folder's
  // top level; they are small) are also copied into localStorage at once, which is written
  // before the call returns; the copy's list of files goes last and is what makes it count.
  const JOURNAL = 'hospital-store';
  let journalStamps = {};
  let syncing = false;
  let again = false;
  let settle = [];

  function toBase64(bytes) {
    let s = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }
  function fromBase64(text) {
    const s = atob(text);
    const out = new Uint8Array(s.length);
    for (let i = 0; i < s.length; i++) out[i] = s.charCodeAt(i);
    return out;
  }
  function storeFiles() {
    const files = {};
    for (const name of FS.readdir(DATA)) {
      if (name === '.' || name === '..') continue;
      const st = FS.stat(DATA + '/' + name);
      if (FS.isFile(st.mode)) files[name] = st.mtime.getTime() + ':' + st.size;
    }
    return files;
  }
  // Called after the game changed a store (it looks at the files' times once a frame), so every
  // file is copied as it is now: a byte-for-byte copy needs no comparison that could miss.
  function writeJournal() {
    const files = storeFiles();
    try {
      for (const name of Object.keys(files))
        localStorage.setItem(JOURNAL + ':' + name, toBase64(FS.readFile(DATA + '/' + name)));
      localStorage.setItem(JOURNAL, JSON.stringify({ files: files }));
      for (const name of Object.keys(journalStamps))
        if (!(name in files)) localStorage.removeItem(JOURNAL + ':' + name);
      journalStamps = files;
    } catch (e) {
      // Full or refused: IndexedDB alone keeps the stores, a moment later.
      console.error('error: the quick copy of the stores could not be written: ' + e);
    }
  }
  // The copy wins over what IndexedDB had: it is never older.
  function readJournal() {
    const text = localStorage.getItem(JOURNAL);
    if (!text) return;
    try {
      const files = JSON.parse(text).files;
      const restored = {};
      for (const name of Object.keys(files)) {
        const data = localStorage.getItem(JOURNAL + ':' + name);
        if (data === null) throw new Error('no copy of ' + name);
        restored[name] = fromBase64(data);
      }
      for (const name of Object.keys(storeFiles()))
        if (!(name in files)) FS.unlink(DATA + '/' + name);
      for (const name of Object.keys(restored)) FS.writeFile(DATA + '/' + name, restored[name]);
      journalStamps = storeFiles();
    } catch (e) {
      console.error('error: the quick copy of the stores is damaged (' + e + '): not used');
    }
  }

  function persist() {
    if (hospital.status === 'loading') return hospital.saved;
    writeJournal();
    if (syncing) { again = true; return hospital.saved; }
    syncing = true;
    hospital.pendingWrites++;
    hospital.saved = new Promise((resolve) => settle.push(resolve));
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
        for (const key of Object.keys(localStorage))
          if (key === JOURNAL || key.startsWith(JOURNAL + ':')) localStorage.removeItem(key);
      } else {
        readJournal();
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
    // The game's --fresh-data empties the folder; the quick copy goes with it (above).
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
