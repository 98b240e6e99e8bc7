// Keeps the game's files so that after one visit it loads and plays with the network off:
// everything is fetched on install, then served from the cache first, the network second.
// A new build changes `build`; its files go into a new cache and the old one is dropped.
const build = '__BUILD__';
const cacheName = `tumbletot-${build}`;
const files = [
  './',
  'index.html',
  'app.js',
  'style.css',
  'manifest.webmanifest',
  'tumbletot.js',
  'tumbletot.wasm',
  'tumbletot.data',
  'icons/icon-192.png',
  'icons/icon-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(cacheName)
      .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names
        .filter((name) => name.startsWith('tumbletot-') && name !== cacheName)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The page's options live in its query string; the cached page serves every one of them.
  const ignoreSearch = event.request.mode === 'navigate';
  event.respondWith(
    caches.open(cacheName)
      .then((cache) => cache.match(event.request, { ignoreSearch }))
      .then((cached) => cached || fetch(event.request)),
  );
});
