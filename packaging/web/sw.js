// The page's service worker: keeps the page's own files, all of one
// version, so the game plays without a network once it has been played
// with one, and an installed game (a Chromebook's or a tablet's) starts
// offline. Nothing else is kept: no game state, no word list, no other
// request; anything not of the page's files goes to the network as if
// there were no worker.
//
// The build writes the version and the files in place of the two lines
// below. A new version is a new worker: it fetches all of its files before
// it takes over, then drops the old version's, so a page never mixes the
// files of two versions.
"use strict";

const VERSION = "@VERSION@";
const FILES = @FILES@;

const CACHE = "riviridovov-" + VERSION;
const scope = new URL(self.registration.scope);
const own = new Set(FILES.map(function (name) {
  return new URL(name, scope).href;
}));

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Past the browser's cache: the files as the server has them now.
    return cache.addAll(FILES.map(function (name) {
      return new Request(new URL(name, scope), {cache: "reload"});
    }));
  }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith("riviridovov-") && name !== CACHE;
    }).map(function (name) {
      return caches.delete(name);
    }));
  }).then(function () {
    return self.clients.claim();
  }));
});

self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET")
    return;
  const url = new URL(request.url);
  url.search = "";
  url.hash = "";
  let key = url.href;
  if (key === scope.href)
    key = new URL("index.html", scope).href;
  if (!own.has(key))
    return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(key).then(function (kept) {
      return kept || fetch(request);
    });
  }));
});
