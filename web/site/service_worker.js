// The site's service worker: keeps every file of the site on the first visit, so that the page
// (and the app installed from it) opens without a network afterwards. A file is answered from
// the kept copy first; the network is asked only for what was never kept. A new site (another
// kCacheName) replaces the old copy when it activates.
"use strict";

const kCacheName = "humix-site-1";
// Every file the page loads (index.html's scripts, styles and images, the manifest's icons).
const kSiteFiles = [
  "./", "index.html", "style.css", "humix_web.js", "site_data.js", "chart.js", "window_view.js",
  "reference_view.js", "app.js", "MAINICON.png", "KALIDRON.bmp", "icon-192.png", "icon-512.png",
  "manifest.webmanifest",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCacheName).then((cache) => cache.addAll(kSiteFiles))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== kCacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  // The address's fragment and query do not choose another file.
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((kept) => kept ?? fetch(event.request)));
});
