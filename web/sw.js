// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every file of the site, so that the game opens offline after the first visit. The list
// and the version are written by site.mjs; the names carry their contents' hash, so that a new
// version's files never mix with an old one's: the old cache goes once the new one is whole.
"use strict";

const version = "@VERSION@";
const files = @FILES@;
const cacheName = `vadelume-${version}`;

self.addEventListener("install", event => {
    event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(files)));
});

self.addEventListener("activate", event => {
    event.waitUntil(caches.keys().then(names => Promise.all(names
        .filter(name => name.startsWith("vadelume-") && name !== cacheName)
        .map(name => caches.delete(name)))).then(() => self.clients.claim()));
});

// The kept copy first; what is not kept comes from the network, as it would without this.
self.addEventListener("fetch", event => {
    if (event.request.method !== "GET")
        return;
    event.respondWith(caches.open(cacheName)
        .then(cache => cache.match(event.request, {ignoreSearch: true}))
        .then(kept => kept || fetch(event.request)));
});
