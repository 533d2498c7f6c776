// Keeps the page's own files, so that the page works offline once it has been
// loaded. The network comes first, so that a changed page shows at once; each answer
// it gives is kept for the next time there is none.
"use strict";
const cacheName = "orvessa";
const pageFiles = ["./", "index.html", "page.css", "page.js", "orvessa.js", "pattern_plot.js",
  "orvessa_core.js", "orvessa_core.wasm"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(pageFiles)));
});

async function answer(request) {
  const cache = await caches.open(cacheName);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (offline) {
    // The design is in the address: any query of a kept file is that file.
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    throw offline;
  }
}

self.addEventListener("fetch", (event) => {
  if (event.request.method === "GET") event.respondWith(answer(event.request));
});
