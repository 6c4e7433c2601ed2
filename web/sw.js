// Keeps the game's files so that after one visit it starts and plays with the network off. Each
// build's worker keeps its own whole set under its version: it is installed only when every file
// arrived as the build made it, and takes over only once no page of the old one is open, so a
// start always runs one build, never parts of two.
const BUILD = /*BUILD*/;
const CACHE = `icecream-${BUILD.version}`;

async function verified(response, expected) {
  if (!response.ok) throw new Error(`${response.url}: ${response.status}`);
  const bytes = await response.clone().arrayBuffer();
  const hash = Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', bytes)))
    .map((b) => b.toString(16).padStart(2, '0')).join('');
  if (bytes.byteLength !== expected.size || hash !== expected.sha256) throw new Error(`${response.url} is damaged`);
  return response;
}

// The hashed files come from the browser's cache where the page just loaded them (their names
// change with their content); the page itself is asked for anew.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(Object.entries(BUILD.keep).map(
    ([file, expected]) => fetch(file, { cache: file === './' ? 'no-cache' : 'default' })
      .then((r) => verified(r, expected)).then((r) => cache.put(file, r))))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('icecream-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page from this build's set; its files from the set, and the packs fetched once needed
// added to it as they come.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  if (request.mode === 'navigate' && (name === '' || name === 'index.html')) {
    event.respondWith(caches.open(CACHE).then((cache) => cache.match('./'))
      .then((kept) => kept || fetch(request)));
    return;
  }
  if (name === null || !(name in BUILD.keep || name in BUILD.later)) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(name);
    if (kept) return kept;
    const response = await fetch(request);
    // Only a pack that arrived whole is kept; the page tells the player about a damaged one.
    if (name in BUILD.later) await verified(response, BUILD.later[name]).then((r) => cache.put(name, r.clone()), () => {});
    return response;
  }));
});
