// The site's service worker. At the first visit it keeps every file of this build, so that the
// page opens and works with no network; a school's own units (units/) are kept as they are
// fetched. Its cache is named after the build, and the build's file list is written into this
// file when the site is made (tools/precache.mjs): a new build is a new worker to the browser,
// which replaces the old files at the next visit. Nothing is sent anywhere.
const kBuild = '@BUILD@';
const kFiles = [/* @FILES@ */];
const kCache = `kaznel-${kBuild}`;
const kBuildPaths = new Set(kFiles.map((file) => new URL(file, self.registration.scope).pathname));

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(kCache)
      .then((cache) => cache.addAll(kFiles))
      .then(() => self.skipWaiting()),
  );
});

// The old builds' caches go; what they kept of a school's units moves into this one, so that
// the units still open with no network until they are fetched again.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    for (const name of await caches.keys()) {
      if (!name.startsWith('kaznel-') || name === kCache) continue;
      const old = await caches.open(name);
      for (const request of await old.keys()) {
        if (kBuildPaths.has(new URL(request.url).pathname) || await cache.match(request)) continue;
        const response = await old.match(request);
        if (response) await cache.put(request, response);
      }
      await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(kBuildPaths.has(url.pathname) ? fromBuild(request) : fromNetwork(request));
});

// The page names a school's unit files that it fetched before this worker was there.
self.addEventListener('message', (event) => {
  const keep = event.data?.keep;
  if (!Array.isArray(keep)) return;
  event.waitUntil(caches.open(kCache).then((cache) => Promise.all(keep
    .map((file) => new URL(file, self.registration.scope))
    .filter((url) => url.origin === self.location.origin)
    .map((url) => fetch(url).then((response) => response.ok && cache.put(url, response))
      .catch(() => {})))));
});

// The build's own files never change within a build: the kept copy answers.
async function fromBuild(request) {
  const kept = await caches.match(request, { cacheName: kCache, ignoreSearch: true });
  return kept ?? fetch(request);
}

// Anything else (a school's units, which it may change at any time): the network first, and
// the last copy seen when there is none.
async function fromNetwork(request) {
  const cache = await caches.open(kCache);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (error) {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    throw error;
  }
}
