// Offline play: every file of the build is cached on the first visit and served from the cache
// from then on; a new build (a new cache name) replaces the old cache when it takes over.
'use strict';
const CACHE = 'hospital-@BUILD@';
const FILES = ['./', 'index.html', 'page.js', 'hospital.js', 'hospital.wasm', 'hospital.data',
               'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((n) => n.startsWith('hospital-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cache first (the files of one build belong together); anything else from the network.
self.addEventListener('fetch', (event) => {
  const req = event.request;
  if (req.method !== 'GET') return;
  const url = new URL(req.url);
  if (url.origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then((c) =>
    c.match(req, { ignoreSearch: url.pathname.endsWith('/') || url.pathname.endsWith('.html') })
      .then((hit) => hit || fetch(req))));
});
