// The offline copy: the page's own files and the first screen's packages are kept when the worker
// installs, each other package when it is first fetched (or, if that was before the worker took
// over, when the page names it). Files named with a hash never change, so they are served from
// the copy; the page's own files are asked of the network first so that a new build is seen.
"use strict";

const VERSION = "@VERSION@";
const SHELL = @SHELL@;
const CACHE = "playtree-" + VERSION;
const FRESH_FIRST = new Set(["./", "index.html", "playtree-loader.js", "playtree-web.js", "profile-store.js", "manifest.webmanifest"]);

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("playtree-") && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The page registers the worker once its first screen is up and then names what it fetched before
// the worker took over: kept too, from the browser's cache where it is still there.
self.addEventListener("message", (event) => {
  const files = event.data && Array.isArray(event.data.keep) ? event.data.keep : [];
  event.waitUntil(caches.open(CACHE).then(async (cache) => {
    for (const file of files) {
      if (!(await cache.match(file))) await cache.add(file).catch(() => {});
    }
  }));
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
