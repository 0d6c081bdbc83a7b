// The offline copy: the page's own files are kept when the worker installs, each package when it
// is first fetched. Files named with a hash never change, so they are served from the copy; the
// page and packages.json are asked of the network first so that a new build is seen.
"use strict";

const VERSION = "@VERSION@";
const SHELL = @SHELL@;
const CACHE = "playtree-" + VERSION;
const FRESH_FIRST = new Set(["./", "index.html", "playtree-web.js", "packages.json", "manifest.webmanifest"]);

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("playtree-") && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

function relativeName(url) {
  const scope = new URL(self.registration.scope);
  const name = url.pathname.substring(scope.pathname.length);
  return name === "" ? "./" : name;
}

async function fromNetworkKept(request, cache) {
  const response = await fetch(request);
  if (response.ok) cache.put(request, response.clone());
  return response;
}

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    if (FRESH_FIRST.has(relativeName(url))) {
      try {
        return await fromNetworkKept(event.request, cache);
      } catch (offline) {
        const kept = await cache.match(event.request, { ignoreSearch: true });
        if (kept) return kept;
        throw offline;
      }
    }
    return (await cache.match(event.request)) || fromNetworkKept(event.request, cache);
  }));
});
